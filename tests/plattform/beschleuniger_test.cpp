// Accelerator translation: virtual-key and character entries, off while a box or dialog runs.
#include <gtest/gtest.h>

#include "plattform/kern/kern.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

namespace {

// Fixture: a frame window and a child it owns, both of class "Ziel", whose procedure records
// commands, key-downs and characters in three vectors. The accelerator table is set on the frame,
// and every key below is sent to the child, so translation goes through the frame's table.
class BeschleunigerTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        fenster_klasse k;
        k.name = "Ziel";
        k.prozedur = [this](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
            // A command's word parameter is split into its low word (the command id) and its high
            // word (its source), so a test can check that a command came from the accelerator
            // table.
            if (m == N_BEFEHL) befehle.push_back({lo_wort(wp), hi_wort(wp)});
            // Plain and system key-downs both land in tasten. A key that matched no entry shows up
            // here, while a translated key does not.
            if (m == N_TASTE_RUNTER || m == N_SYSTASTE_RUNTER) tasten.push_back(static_cast<int>(wp));
            if (m == N_ZEICHEN) zeichen.push_back(static_cast<int>(wp));
            return 0;
        };
        registriere_klasse(k);
        rahmen = erzeuge_fenster("Ziel", "", 0, {}, 0);
        kind = erzeuge_fenster("Ziel", "", 0, {}, rahmen);
        // Each entry holds a key, a modifier mask, a command id and a flag that marks a character
        // entry, which matches the character code rather than the virtual key.
        tabelle.eintraege = {
            {TASTE_F1 + 2, 0, 54, false},               // F3
            {TASTE_F1 + 2, MOD_SHIFT, 55, false},       // Shift+F3
            {'D', MOD_ALT, 143, false},                 // Alt+D
            {'A', MOD_STRG | MOD_ALT, 116, false},      // Ctrl+Alt+A
            {25, MOD_STRG, 140, true},                  // Ctrl+Y, a character entry
        };
        // The table is passed by address. The Ctrl+M test appends an entry after this call and
        // still expects it to fire, so the fixture member must stay alive and unmoved for as long
        // as keys are translated.
        setze_beschleuniger(&tabelle, rahmen);
    }

    struct befehl {
        int id, quelle;
        // The defaulted == compares id and source, so EXPECT_EQ on the vectors checks the order
        // and the source of every command.
        bool operator==(const befehl&) const = default;
    };
    std::vector<befehl> befehle;
    std::vector<int> tasten, zeichen;
    beschleuniger_tabelle tabelle;
    hwnd rahmen = 0, kind = 0;
};

// Entries match only their exact modifier set. Ctrl+F3 misses the plain F3 entry, and Alt+Shift+D
// misses Alt+D. Ctrl+Y finds nothing here because its entry is a character entry.
TEST_F(BeschleunigerTest, TastenEintraegeVerlangenGenauDieModifikatoren) {
    struct fall {
        int taste, mods, befehl;  // befehl 0: the key reaches the window
    };
    const fall faelle[] = {
        {TASTE_F1 + 2, 0, 54},          {TASTE_F1 + 2, MOD_SHIFT, 55},
        {TASTE_F1 + 2, MOD_STRG, 0},    {'D', MOD_ALT, 143},
        {'D', 0, 0},                    {'D', MOD_ALT | MOD_SHIFT, 0},
        {'A', MOD_STRG | MOD_ALT, 116}, {'Y', MOD_STRG, 0},  // Ctrl+Y is a character entry
    };
    for (const auto& f : faelle) {
        // Both logs are cleared for each case, so each expectation sees only that one key press.
        befehle.clear();
        tasten.clear();
        kopflos::tippe_taste(kind, f.taste, f.mods);
        // A hit must give exactly one accelerator command and no key-down. A miss must give
        // exactly the key-down and no command.
        if (f.befehl) {
            EXPECT_EQ(befehle, (std::vector<befehl>{{f.befehl, Q_BESCHLEUNIGER}})) << f.taste << "/" << f.mods;
            EXPECT_TRUE(tasten.empty()) << f.taste;
        } else {
            EXPECT_TRUE(befehle.empty()) << f.taste << "/" << f.mods;
            EXPECT_EQ(tasten, std::vector<int>{f.taste});
        }
    }
}

// A character entry matches the delivered character code only while Ctrl is held. With Ctrl, 25
// and 13 give commands 140 and 90. Without Ctrl, 'y' and 13 reach the window as characters.
TEST_F(BeschleunigerTest, ZeichenEintragGreiftAufDenSteuercodeNurMitStrg) {
    tabelle.eintraege.push_back({13, MOD_STRG, 90, true});  // Ctrl+M
    // kern::liefere takes no modifiers of its own, so the modifier state seen by translation is
    // set beforehand with setze_modifikatoren.
    kopflos::setze_modifikatoren(MOD_STRG);
    kern::liefere(kind, N_ZEICHEN, 25, 0);
    kern::liefere(kind, N_ZEICHEN, 13, 0);
    kopflos::setze_modifikatoren(0);
    kern::liefere(kind, N_ZEICHEN, 'y', 0);
    kern::liefere(kind, N_ZEICHEN, 13, 0);  // Enter: the same code as Ctrl+M, but a key of the text
    EXPECT_EQ(befehle, (std::vector<befehl>{{140, Q_BESCHLEUNIGER}, {90, Q_BESCHLEUNIGER}}));
    EXPECT_EQ(zeichen, (std::vector<int>{'y', 13}));
}

// Once a key-down has been translated, the character from that same press is dropped. The next
// key-down starts a new press, so its character arrives. The result is one command and only 'e'.
TEST_F(BeschleunigerTest, ZeichenEinerUebersetztenTasteKommtNichtAn) {
    kopflos::setze_modifikatoren(MOD_ALT);
    kern::liefere(kind, N_SYSTASTE_RUNTER, 'D', 0);
    kern::liefere(kind, N_ZEICHEN, 'd', 0);  // the same key press: swallowed
    kopflos::setze_modifikatoren(0);
    kern::liefere(kind, N_TASTE_RUNTER, 'E', 0);
    kern::liefere(kind, N_ZEICHEN, 'e', 0);  // a new key press: typed
    EXPECT_EQ(befehle.size(), 1u);
    EXPECT_EQ(zeichen, std::vector<int>{'e'});
}

TEST_F(BeschleunigerTest, GetipptesZeichenNachEinerBefehlstasteOhneZeichenKommtAn) {
    // F3 is a command and types nothing; the headless typing that follows
    // brings no key-down of its own, and its first character must not be lost.
    kopflos::druecke_taste(kind, TASTE_F1 + 2, 0, 0);
    // tippe_zeichen brings a character with no key-down before it, so it must not count as part of
    // the translated F3 press.
    kopflos::tippe_zeichen(kind, 'a');
    EXPECT_EQ(befehle.size(), 1u);
    EXPECT_EQ(zeichen, std::vector<int>{'a'});
}

// Translation also applies to a key-down that was posted and is only dispatched when the queue is
// pumped, not just to keys delivered directly.
TEST_F(BeschleunigerTest, GepostetTastenWerdenAuchUebersetzt) {
    poste(kind, N_TASTE_RUNTER, TASTE_F1 + 2, 0);
    kopflos::pumpe();
    EXPECT_EQ(befehle, (std::vector<befehl>{{54, Q_BESCHLEUNIGER}}));
}

// On a command, the Box procedure opens a dialog whose script types F3 into the child. While that
// dialog is modal, the key must reach the child as a key-down and produce no command.
TEST_F(BeschleunigerTest, AusWaehrendEinDialogLaeuft) {
    // Inside a box and a dialog the keys go to the window itself.
    fenster_klasse k;
    k.name = "Box";
    k.prozedur = [&](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
        if (m == N_BEFEHL) {
            dialog_vorlage v;
            v.id = 77;
            // The script is bound to dialog id 77 before the box opens, and it runs while the
            // dialog is shown.
            kopflos::skript_dialog(77, [&](hwnd) { kopflos::tippe_taste(kind, TASTE_F1 + 2, 0); });
            // The dialog procedure returns false for every message, so it handles nothing itself.
            dialog_box(v, h, [](hwnd, unsigned, wparam, lparam) { return false; });
        }
        return 0;
    };
    registriere_klasse(k);
    hwnd box = erzeuge_fenster("Box", "", 0, {}, 0);
    // sende runs the procedure synchronously, so the dialog and the keystroke typed by its script
    // have finished by the time it returns.
    sende(box, N_BEFEHL, 1, 0);
    EXPECT_TRUE(befehle.empty());
    EXPECT_EQ(tasten, std::vector<int>{TASTE_F1 + 2});
    // Modal mode must be over once the dialog returns, otherwise the next F3 would not be
    // translated.
    EXPECT_FALSE(kern::modal_aktiv());
    kopflos::tippe_taste(kind, TASTE_F1 + 2, 0);  // afterwards on again
    EXPECT_EQ(befehle, (std::vector<befehl>{{54, Q_BESCHLEUNIGER}}));
}

TEST_F(BeschleunigerTest, OhneZielfensterKeineUebersetzung) {
    // Destroying the frame also removes the table set on it. The new unowned window then finds no
    // table, so F3 reaches it as a plain key-down.
    zerstoere_fenster(rahmen);
    hwnd anderes = erzeuge_fenster("Ziel", "", 0, {}, 0);
    kopflos::tippe_taste(anderes, TASTE_F1 + 2, 0);
    EXPECT_TRUE(befehle.empty());
    EXPECT_EQ(tasten, std::vector<int>{TASTE_F1 + 2});
}

}  // namespace
