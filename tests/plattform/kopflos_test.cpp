// The headless backend: boxes, dialog scripts, geometry, focus, menus, tool bar, drawing.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include "plattform/backend.h"
#include "plattform/kern/kern.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

namespace {

// Fixture: a frame class and a text-child class whose shared procedure logs every message before
// the standard handling.
class KopflosTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        registriere("Rahmen", fenster_art::rahmen);
        registriere("Kind", fenster_art::text_kind);
    }

    void registriere(const std::string& name, fenster_art art) {
        fenster_klasse k;
        k.name = name;
        k.art = art;
        k.prozedur = [this](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
            log.push_back({h, m, wp, lp});
            return standard_prozedur(h, m, wp, lp);
        };
        registriere_klasse(k);
    }

    // All four coordinates are STANDARD_POS. The next test expects the frame's client area to be
    // 1280 wide, the headless screen width.
    hwnd neuer_rahmen() { return erzeuge_fenster("Rahmen", "ZEBO V15", WS_STANDARD, {STANDARD_POS, STANDARD_POS, STANDARD_POS, STANDARD_POS}, 0); }
    // rechteck holds left, top, right, bottom, so the default child is 400 wide and 274 high.
    hwnd neues_kind(hwnd r, rechteck lage = {0, 26, 400, 300}) {
        return erzeuge_fenster("Kind", "k", WS_STANDARD | WS_VSCROLL | WS_HSCROLL, lage, r);
    }

    struct eintrag {
        hwnd h;
        unsigned msg;
        wparam wp;
        lparam lp;
    };
    std::vector<eintrag> nur(unsigned msg) const {
        std::vector<eintrag> r;
        for (const auto& e : log)
            if (e.msg == msg) r.push_back(e);
        return r;
    }
    std::vector<eintrag> log;
};

// ------------------------------------------------------------------ boxes
TEST_F(KopflosTest, BoxenWerdenAufgezeichnetUndAusDerSchlangeBeantwortet) {
    // With no answers queued, a box returns its first button: OK or Yes.
    EXPECT_EQ(meldungs_box(0, "Text eins", "ZEBO", MB_OK | MB_AUSRUFE), ID_OK);
    EXPECT_EQ(meldungs_box(0, "Frage", "ZEBO", MB_JA_NEIN | MB_FRAGE), ID_JA);
    EXPECT_EQ(meldungs_box(0, "Drei", "ZEBO", MB_JA_NEIN_ABBRECHEN), ID_JA);
    // Queued answers wait for a box that offers them. The OK box leaves Nein queued, the Yes/No
    // box takes Nein, and the three-button box takes Abbrechen.
    kopflos::antworte(ID_NEIN);
    kopflos::antworte(ID_ABBRECHEN);
    // An OK box cannot answer No: the answer waits for the question.
    EXPECT_EQ(meldungs_box(7, "Warnung", "ZEBO", MB_OK), ID_OK);
    EXPECT_EQ(meldungs_box(0, "Frage 2", "ZEBO", MB_JA_NEIN | MB_TASK), ID_NEIN);
    EXPECT_EQ(meldungs_box(0, "Drei 2", "ZEBO", MB_JA_NEIN_ABBRECHEN), ID_ABBRECHEN);
    EXPECT_EQ(kopflos::offene_antworten(), 0);
    // Each box is recorded with its type, title, owner, text and the answer it gave.
    const auto& b = kopflos::boxen();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0].art, MB_OK | MB_AUSRUFE);
    EXPECT_EQ(b[0].titel, "ZEBO");
    EXPECT_EQ(b[3].besitzer, 7);
    EXPECT_EQ(b[4].antwort, ID_NEIN);
    EXPECT_EQ(kopflos::letzte_box_text(), "Drei 2");
    // boxen_leeren drops the records, after which letzte_box_text is empty.
    kopflos::boxen_leeren();
    EXPECT_EQ(kopflos::letzte_box_text(), "");
}

// ---------------------------------------------------------------- dialogs
dialog_vorlage beispiel_dialog() {
    dialog_vorlage v;
    v.id = 257;
    v.titel = "ZEBO";
    // The edit text is padded with spaces, and the list's text is ignored. The true flag on 270
    // and 272 begins a radio group, so 271 shares 270's group and 272 stands apart.
    v.elemente = {
        {steuer_art::statisch, 300, "Wie viele Fenster"},
        {steuer_art::eingabe, 258, " 8 "},
        {steuer_art::haken, 262, "Haken"},
        {steuer_art::radio, 270, "r1", 0, 0, 0, 0, true},
        {steuer_art::radio, 271, "r2"},
        {steuer_art::radio, 272, "s1", 0, 0, 0, 0, true},
        {steuer_art::liste, 280, "ignoriert"},
        {steuer_art::standardknopf, 260, " OK "},
    };
    return v;
}

// dialog_box sends N_INIT_DIALOG, then runs the script for id 257. Each script action notifies the
// procedure, and clicking 260 ends the dialog with the edit's number.
TEST_F(KopflosTest, DialogSkriptLiestSchreibtUndKlickt) {
    std::vector<std::pair<int, int>> befehle;
    bool init = false;
    auto prozedur = [&](hwnd d, unsigned m, wparam wp, lparam) -> bool {
        if (m == N_INIT_DIALOG) {
            init = true;
            dlg_liste_hinzu(d, 280, "eins");
            dlg_liste_hinzu(d, 280, "zwei");
            dlg_setze_haken(d, 272, true);
            return true;
        }
        if (m == N_BEFEHL) {
            befehle.push_back({lo_wort(wp), hi_wort(wp)});
            // The edit text is converted with std::stoi: " 8 " would give 8, but the script typed
            // "12", so the result is 12.
            if (lo_wort(wp) == 260) dlg_ende(d, std::stoi(dlg_text(d, 258)));
            return true;
        }
        return false;
    };
    kopflos::skript_dialog(257, [&](hwnd d) {
        EXPECT_TRUE(init);
        EXPECT_EQ(dlg_text(d, 258), " 8 ");
        EXPECT_EQ(dlg_text(d, 280), "");  // a list's template text is no line
        // tippe_text replaces the edit's text and notifies EN_GEAENDERT.
        EXPECT_TRUE(kopflos::tippe_text(d, 258, "12"));
        EXPECT_TRUE(kopflos::klicke(d, 262));
        EXPECT_TRUE(kopflos::klicke(d, 271));
        EXPECT_TRUE(kopflos::waehle_zeile(d, 280, 1, true));
        dlg_aktivieren(d, 262, false);
        // Clicking a disabled control returns false and sends nothing, which leaves exactly five
        // commands.
        EXPECT_FALSE(kopflos::klicke(d, 262));  // disabled: the user cannot
        EXPECT_TRUE(kopflos::klicke(d, 260));
    });
    EXPECT_EQ(dialog_box(beispiel_dialog(), 0, prozedur), 12);
    EXPECT_EQ(befehle, (std::vector<std::pair<int, int>>{
                           {258, EN_GEAENDERT}, {262, BN_GEKLICKT}, {271, BN_GEKLICKT}, {280, LBN_DOPPELKLICK}, {260, BN_GEKLICKT}}));
    // letzter_dialog keeps the controls' state after the dialog has closed.
    const auto* d = kopflos::letzter_dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->beendet);
    EXPECT_EQ(d->ergebnis, 12);
    EXPECT_TRUE(d->elemente.at(262).haken);
    EXPECT_FALSE(d->elemente.at(262).aktiv);
    EXPECT_FALSE(d->elemente.at(270).haken);
    EXPECT_TRUE(d->elemente.at(271).haken);
    EXPECT_TRUE(d->elemente.at(272).haken);  // another group
    EXPECT_EQ(d->elemente.at(280).zeilen, (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(d->elemente.at(280).auswahl, 1);
    EXPECT_EQ(kopflos::gezeigte_dialoge(), std::vector<int>{257});
}

TEST_F(KopflosTest, DialogOhneSkriptOderOhneEndeGibtAbbrechen) {
    int inits = 0;
    // The procedure answers only N_INIT_DIALOG and counts it. Nothing ends the dialog, so every
    // show returns ID_ABBRECHEN.
    auto prozedur = [&](hwnd, unsigned m, wparam, lparam) -> bool { return m == N_INIT_DIALOG && ++inits; };
    EXPECT_EQ(dialog_box(beispiel_dialog(), 0, prozedur), ID_ABBRECHEN);
    // The first show has no script, so id 257 is listed as unscripted.
    EXPECT_EQ(kopflos::unskriptierte_dialoge(), std::vector<int>{257});
    kopflos::skript_dialog(257, [](hwnd d) { dlg_setze_text(d, 258, "x"); });
    EXPECT_EQ(dialog_box(beispiel_dialog(), 0, prozedur), ID_ABBRECHEN);
    // A script is used for one show only. The second show was scripted, so the unscripted list
    // keeps its single entry.
    EXPECT_EQ(kopflos::unskriptierte_dialoge().size(), 1u);  // the script was used once
    EXPECT_EQ(kopflos::letzter_dialog(257)->elemente.at(258).text, "x");
    EXPECT_EQ(inits, 2);
    // schliesse_dialog also ends with ID_ABBRECHEN.
    kopflos::skript_dialog(257, [](hwnd d) { kopflos::schliesse_dialog(d); });
    EXPECT_EQ(dialog_box(beispiel_dialog(), 0, prozedur), ID_ABBRECHEN);
}

TEST_F(KopflosTest, VerschachtelteDialogeHabenEigeneZustaende) {
    dialog_vorlage innen;
    innen.id = 710;
    innen.elemente = {{steuer_art::statisch, 711, "innen"}};
    kopflos::skript_dialog(710, [](hwnd d) { dlg_ende(d, 3); });
    int innen_ergebnis = 0;
    // The outer script's click sends N_BEFEHL, and the procedure then opens the inner dialog from
    // inside the outer one.
    kopflos::skript_dialog(257, [&](hwnd d) { kopflos::klicke(d, 260); });
    auto prozedur = [&](hwnd d, unsigned m, wparam wp, lparam) -> bool {
        if (m == N_BEFEHL) {
            // The inner dialog ends through its own script with 3, and its state is kept
            // separately from the outer dialog's.
            innen_ergebnis = dialog_box(innen, 0, [](hwnd, unsigned, wparam, lparam) { return false; });
            dlg_ende(d, ID_OK);  // the outer dialog is still reachable after the inner one
        }
        return true;
    };
    EXPECT_EQ(dialog_box(beispiel_dialog(), 0, prozedur), ID_OK);
    EXPECT_EQ(innen_ergebnis, 3);
    // Dialogs are listed in the order they were shown: the outer one, then the inner one.
    EXPECT_EQ(kopflos::gezeigte_dialoge(), (std::vector<int>{257, 710}));
    EXPECT_EQ(kopflos::letzter_dialog(710)->elemente.at(711).text, "innen");
}

// ---------------------------------------------------------------- geometry
TEST_F(KopflosTest, RahmenMetrikenUndTextBereich) {
    hwnd r = neuer_rahmen();
    // The client height is 1024 - 20 - 20 - 8 = 976, the same height the maximise message reports.
    EXPECT_EQ(client_rechteck(r), (rechteck{0, 0, 1280, 1024 - 20 - 20 - 8}));
    zeige_fenster(r, ZM_MAXIMIERT);
    auto groessen = nur(N_GROESSE);
    ASSERT_EQ(groessen.size(), 1u);
    // The size message carries its kind in wp, the width in the low word of lp and the height in
    // the high word.
    EXPECT_EQ(groessen[0].wp, G_MAXIMIERT);
    EXPECT_EQ(lo_wort(groessen[0].lp), 1280);
    EXPECT_EQ(hi_wort(groessen[0].lp), 976);
    EXPECT_TRUE(ist_maximiert(r));
    EXPECT_EQ(text_bereich(r), (rechteck{0, 0, 1280, 976}));
    // The bar takes 23 at the top, and the status bar takes 20 at the bottom, giving a text area
    // from 23 to 956.
    EXPECT_EQ(erzeuge_werkzeugleiste(r, 1230), 23);
    erzeuge_statusleiste(r, 1235, "Info zu Menü-Einträgen");
    EXPECT_EQ(text_bereich(r), (rechteck{0, 23, 1280, 956}));
    setze_leisten_hoehe(r, 26);
    EXPECT_EQ(text_bereich(r).oben, 26);
    EXPECT_EQ(statusleiste_text(r), "Info zu Menü-Einträgen");
    // Minimising sends a size message with lp 0. Restoring returns the window to maximised,
    // because it was maximised before.
    zeige_fenster(r, ZM_MINIMIERT);
    EXPECT_EQ(nur(N_GROESSE).back().wp, G_MINIMIERT);
    EXPECT_EQ(nur(N_GROESSE).back().lp, 0);
    zeige_fenster(r, ZM_WIEDERHERSTELLEN);  // back to maximised, as it was
    EXPECT_TRUE(ist_maximiert(r));
    EXPECT_EQ(nur(N_GROESSE).back().wp, G_MAXIMIERT);
    struct fall {
        metrik m;
        int wert;
    };
    // Fixed headless metrics that the geometry assertions above are built on.
    for (auto f : {fall{M_TITEL_HOEHE, 20}, fall{M_RAHMEN_BREITE, 4}, fall{M_RAHMEN_HOEHE, 4}, fall{M_MENUE_HOEHE, 20},
                   fall{M_VSCROLL_BREITE, 16}, fall{M_HSCROLL_HOEHE, 16}, fall{M_BILDSCHIRM_BREITE, 1280},
                   fall{M_BILDSCHIRM_HOEHE, 1024}})
        EXPECT_EQ(system_metrik(f.m), f.wert);
    EXPECT_EQ(farb_tiefe(), 32);
}

TEST_F(KopflosTest, TextFensterGeometrieUndZeigeZustaende) {
    hwnd r = neuer_rahmen();
    zeige_fenster(r, ZM_MAXIMIERT);
    erzeuge_werkzeugleiste(r, 1230);
    hwnd k = neues_kind(r);
    EXPECT_EQ(fenster_rechteck(k), (rechteck{0, 26, 400, 300}));
    // 400 - 2*4 - 16 wide, 274 - 2*4 - 20 - 16 high.
    EXPECT_EQ(client_rechteck(k), (rechteck{0, 0, 376, 230}));
    EXPECT_FALSE(ist_sichtbar(k));
    log.clear();
    zeige_fenster(k, ZM_NORMAL);  // first show: a size message
    ASSERT_EQ(nur(N_GROESSE).size(), 1u);
    EXPECT_EQ(nur(N_GROESSE)[0].wp, G_WIEDERHERGESTELLT);
    zeige_fenster(k, ZM_NORMAL);  // nothing changes: none
    EXPECT_EQ(nur(N_GROESSE).size(), 1u);
    // A maximised child fills the frame's text area. Its client area loses only the scroll bars:
    // 1280 - 16 wide, and 976 - 23 - 16 = 937 high.
    zeige_fenster(k, ZM_MAXIMIERT);
    EXPECT_EQ(fenster_rechteck(k), text_bereich(r));
    EXPECT_EQ(client_rechteck(k), (rechteck{0, 0, 1280 - 16, 976 - 23 - 16}));
    // Moving a maximised child keeps it maximised but stores the rectangle for the next restore.
    bewege_fenster(k, {10, 40, 210, 240});
    EXPECT_EQ(nur(N_GROESSE).back().wp, G_MAXIMIERT);
    zeige_fenster(k, ZM_WIEDERHERSTELLEN);
    EXPECT_EQ(fenster_rechteck(k), (rechteck{10, 40, 210, 240}));
    // The restored client width is 200 minus the 8 of the borders and the 16 of the vertical
    // scroll bar.
    EXPECT_EQ(lo_wort(nur(N_GROESSE).back().lp), 200 - 8 - 16);
    log.clear();
    // Moving the window by 10 at the same size still sends one N_GROESSE and one N_BEWEGT.
    bewege_fenster(k, {20, 40, 220, 240});
    ASSERT_EQ(nur(N_GROESSE).size(), 1u);
    EXPECT_EQ(nur(N_BEWEGT).size(), 1u);
    zeige_fenster(k, ZM_MINIMIERT);
    EXPECT_TRUE(ist_minimiert(k));
    // A minimised child has an empty client rectangle.
    EXPECT_EQ(client_rechteck(k), rechteck{});
    zeige_fenster(k, ZM_VERSTECKEN);
    EXPECT_FALSE(ist_sichtbar(k));
}

// ------------------------------------------------------------------- focus
TEST_F(KopflosTest, FokusWechselUndNachfolgerBeimZerstoeren) {
    hwnd r = neuer_rahmen();
    hwnd a = neues_kind(r), b = neues_kind(r), c = neues_kind(r);
    EXPECT_EQ(aktives_kind(r), 0);
    setze_fokus(a);
    setze_fokus(c);
    // Focus goes a, then c, then b, which gives two losses. Each loss carries the new window in
    // wp, and each gain carries the old window in wp.
    setze_fokus(b);
    EXPECT_EQ(fokus(), b);
    EXPECT_EQ(aktives_kind(r), b);
    auto verloren = nur(N_FOKUS_VERLOREN);
    ASSERT_EQ(verloren.size(), 2u);
    EXPECT_EQ(verloren[1].h, c);
    EXPECT_EQ(verloren[1].wp, b);
    EXPECT_EQ(nur(N_FOKUS_ERHALTEN).back().wp, c);
    log.clear();
    zerstoere_fenster(b);  // the most recently focused remaining one: c
    EXPECT_EQ(fokus(), c);
    EXPECT_EQ(aktives_kind(r), c);
    ASSERT_EQ(nur(N_FOKUS_ERHALTEN).size(), 1u);
    EXPECT_EQ(nur(N_FOKUS_ERHALTEN)[0].h, c);
    zerstoere_fenster(a);  // not focused: the focus stays
    EXPECT_EQ(fokus(), c);
    zerstoere_fenster(c);  // the last one: the frame gets the focus
    EXPECT_EQ(fokus(), r);
    EXPECT_EQ(aktives_kind(r), 0);
    log.clear();
    // Destroying the focused frame leaves no focus and sends no gain message.
    zerstoere_fenster(r);
    EXPECT_EQ(fokus(), 0);
    EXPECT_TRUE(nur(N_FOKUS_ERHALTEN).empty());
}

// ------------------------------------------------------- menus and tool bar
TEST_F(KopflosTest, MenueUndWerkzeugleisteNachBefehl) {
    hwnd r = neuer_rahmen();
    menue_vorlage m;
    m.id = 1;
    // Menu texts may carry a tab and a key name. The empty entry with the last flag set is a
    // separator.
    m.eintraege = {{"Datei", 0, {{"Laden\tF2", 50, {}}, {"", 0, {}, true}, {"Speichern ohne Backup\tF3", 54, {}}}}};
    setze_menue(r, m);
    ASSERT_NE(kopflos::menue(r), nullptr);
    EXPECT_TRUE(menue_ist_aktiv(r, 50));
    EXPECT_FALSE(menue_hat_haken(r, 50));
    EXPECT_FALSE(menue_ist_aktiv(r, 999));  // not in the menu
    menue_aktivieren(r, 54, false);
    menue_haken(r, 50, true);
    EXPECT_FALSE(menue_ist_aktiv(r, 54));
    EXPECT_TRUE(menue_hat_haken(r, 50));
    // A disabled entry cannot be chosen: waehle_menue returns false and sends no command. Choosing
    // 50 sends befehl_wparam(50, Q_MENUE).
    EXPECT_FALSE(kopflos::waehle_menue(r, 54));
    EXPECT_TRUE(kopflos::waehle_menue(r, 50));
    ASSERT_EQ(nur(N_BEFEHL).size(), 1u);
    EXPECT_EQ(nur(N_BEFEHL)[0].wp, befehl_wparam(50, Q_MENUE));

    erzeuge_werkzeugleiste(r, 1230);
    // Calls without a bar id go to the frame's bar 1230.
    leiste_standardknopf(r, SB_SPEICHERN, 229);
    leiste_trenner(r);
    leiste_textknopf(r, 217, "Rechne", {81, 1, 141, 24});
    leiste_eigenknopf(r, 245, {500, 1, 524, 24});
    leiste_knopf_aktivieren(r, 217, false);
    leiste_knopf_text(r, 217, "Rechne!");
    // Buttons are listed in creation order, and the separator does not count as a button, leaving
    // three.
    auto k = kopflos::knoepfe(r);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_TRUE(k[0].standard);
    EXPECT_EQ(k[1].text, "Rechne!");
    EXPECT_EQ(k[1].lage, (rechteck{81, 1, 141, 24}));
    EXPECT_FALSE(leiste_knopf_ist_aktiv(r, 217));
    EXPECT_TRUE(k[2].eigen);
    EXPECT_EQ(kopflos::trenner_zahl(r), 1);
    EXPECT_FALSE(kopflos::klicke_knopf(r, 217));
    EXPECT_TRUE(kopflos::klicke_knopf(r, 229));
    EXPECT_EQ(nur(N_BEFEHL).back().wp, befehl_wparam(229, Q_LEISTE));
    // The frame receives N_ZEICHNE_ELEMENT, and the button's redraw counter goes to 1.
    leiste_knopf_neu_zeichnen(r, 245);  // the frame paints it
    auto element = nur(N_ZEICHNE_ELEMENT);
    ASSERT_EQ(element.size(), 1u);
    EXPECT_EQ(kopflos::finde_knopf(r, 245)->neu_gezeichnet, 1);
}

// ----------------------------------------------------------------- drawing
TEST_F(KopflosTest, AufzeichnungUndNeuZeichnen) {
    fenster_klasse k;
    k.name = "Maler";
    k.prozedur = [](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
        if (m == N_ZEICHNEN) {
            auto g = hole_geraet(h);
            g->fuelle_rechteck(0, 0, 10, 10, farbe{255, 255, 255});
            g->text_aus(4, 0, "Hallo");
        }
        return standard_prozedur(h, m, wp, lp);
    };
    registriere_klasse(k);
    hwnd h = erzeuge_fenster("Maler", "", 0, {0, 0, 100, 100}, 0);
    // A new window starts out invalid. aktualisiere paints only while the window is invalid, so
    // the second call draws nothing.
    EXPECT_TRUE(kopflos::ist_ungueltig(h));
    aktualisiere(h);
    aktualisiere(h);  // valid now: no second paint
    EXPECT_EQ(kopflos::zeichnungen(h), (std::vector<std::string>{"fuelle_rechteck 0 0 10 10 255,255,255", "text_aus 4 0 Hallo"}));
    kopflos::zeichnungen_leeren(h);
    // invalidiere makes the window due again, so the next aktualisiere repaints both lines.
    invalidiere(h);
    aktualisiere(h);
    EXPECT_EQ(kopflos::zeichnungen(h).size(), 2u);
    auto g = mess_geraet();
    // Text width is 8 per code point. "Größe" has 5 code points, giving 40, although it is 7 UTF-8
    // bytes.
    EXPECT_EQ(g->text_breite("Größe"), 5 * 8);  // code points, not bytes
    auto mm = g->masse();
    EXPECT_EQ(mm.zeichen_breite, 8);
    EXPECT_EQ(mm.hoehe, 16);
    EXPECT_EQ(mm.aufstieg, 13);
    EXPECT_EQ(mm.externer_abstand, 0);
}

// ------------------------------------------ caret, scroll bars, timers, misc
TEST_F(KopflosTest, CaretScrollZeitgeberUndKleinkram) {
    hwnd r = neuer_rahmen();
    hwnd k = neues_kind(r);
    erzeuge_caret(k, 8, 16);
    setze_caret_pos(k, 24, 32);
    zeige_caret(k, true);
    // The caret records its owner, position and visibility. zerstoere_caret resets the owner to 0.
    EXPECT_EQ(kopflos::caret().besitzer, k);
    EXPECT_EQ(kopflos::caret().x, 24);
    EXPECT_TRUE(kopflos::caret().sichtbar);
    zerstoere_caret(k);
    EXPECT_EQ(kopflos::caret().besitzer, 0);

    setze_scroll_bereich(k, ACHSE_V, 0, 100);
    // The scroll position is clamped to the range 0..100, so 150 reads as 100 and -3 reads as 0.
    setze_scroll_pos(k, ACHSE_V, 150);
    EXPECT_EQ(scroll_pos(k, ACHSE_V), 100);  // kept within the range
    setze_scroll_pos(k, ACHSE_V, -3);
    EXPECT_EQ(scroll_pos(k, ACHSE_V), 0);
    scroll_leiste_aktivieren(k, ACHSE_H, false);
    EXPECT_FALSE(kopflos::scroll_leiste(k, ACHSE_H).aktiv);

    setze_zeitgeber(k, 5, 500);
    EXPECT_EQ(kopflos::zeitgeber_intervall(k, 5), 500);
    // While the timer is set, feuere_zeitgeber sends N_ZEITGEBER with the timer id in wp. After
    // beende_zeitgeber it returns false.
    EXPECT_TRUE(kopflos::feuere_zeitgeber(k, 5));
    EXPECT_EQ(nur(N_ZEITGEBER).back().wp, 5);
    beende_zeitgeber(k, 5);
    EXPECT_FALSE(kopflos::feuere_zeitgeber(k, 5));

    piep();
    piep();
    EXPECT_EQ(kopflos::piep_zahl(), 2);
    setze_mauszeiger_pos(30, 40);
    EXPECT_EQ(kopflos::mauszeiger_pos(), (punkt{30, 40}));
    warte_cursor(true);
    EXPECT_TRUE(kopflos::warte_cursor_an());
    EXPECT_TRUE(version().nt_familie);
}

// pumpe polls the watched descriptors. The callback runs only when the descriptor is readable, and
// messages it posts are dispatched in the same pump.
TEST_F(KopflosTest, PumpeBedientBeobachteteDeskriptoren) {
    int paar[2];
    // The socket is non-blocking, so the read loop in the callback stops once the datagram is used
    // up instead of blocking.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0, paar), 0);
    hwnd r = neuer_rahmen();
    int gelesen = 0;
    backend().beobachte_fd(paar[0], [&] {
        char c;
        while (read(paar[0], &c, 1) == 1) {
            ++gelesen;
            poste(r, N_BEFEHL, c, 0);
        }
    });
    EXPECT_TRUE(kopflos::pumpe());
    EXPECT_EQ(gelesen, 0);  // nothing readable: the callback does not run
    ASSERT_EQ(write(paar[1], "x", 1), 1);
    EXPECT_TRUE(kopflos::pumpe());
    EXPECT_EQ(gelesen, 1);
    ASSERT_EQ(nur(N_BEFEHL).size(), 1u);  // what the callback posted ran in the same pump
    EXPECT_EQ(nur(N_BEFEHL)[0].wp, 'x');
    close(paar[0]);
    close(paar[1]);
    // After both ends are closed, pumping must still succeed, with the watched descriptor dropped.
    EXPECT_TRUE(kopflos::pumpe());  // a closed descriptor is dropped quietly
}

TEST_F(KopflosTest, TippeTasteSetztModifikatorenNurWaehrendDesDrueckens) {
    hwnd r = neuer_rahmen();
    int mods_beim_druecken = -1;
    fenster_klasse k;
    k.name = "Taste";
    k.prozedur = [&](hwnd, unsigned m, wparam, lparam) -> lresult {
        // A key with Alt arrives as N_SYSTASTE_RUNTER, and the modifiers read during delivery are
        // MOD_ALT. Afterwards they are back to 0.
        if (m == N_SYSTASTE_RUNTER) mods_beim_druecken = modifikatoren();
        return 0;
    };
    registriere_klasse(k);
    hwnd h = erzeuge_fenster("Taste", "", 0, {}, r);
    kopflos::tippe_taste(h, 'D', MOD_ALT);
    EXPECT_EQ(mods_beim_druecken, MOD_ALT);
    EXPECT_EQ(modifikatoren(), 0);
}

}  // namespace
