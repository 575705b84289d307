// Window classes, records, words, send/post and the loop of the core.
#include <gtest/gtest.h>

#include <unistd.h>

#include "plattform/backend.h"
#include "plattform/kern/kern.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

namespace {

// One logged message: the window, the message number and both parameters.
struct protokoll_eintrag {
    hwnd h;
    unsigned msg;
    wparam wp;
    lparam lp;
};

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override { kopflos::installiere(); }

    // A class whose procedure logs every message and then runs `reaktion`.
    void registriere(const std::string& name, int woerter = 0,
                     std::function<lresult(hwnd, unsigned, wparam, lparam)> reaktion = nullptr) {
        fenster_klasse k;
        k.name = name;
        // extra_woerter is the number of words each window of the class gets; the word test below
        // checks its range.
        k.extra_woerter = woerter;
        k.prozedur = [this, reaktion](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
            log.push_back({h, m, wp, lp});
            // If a reaktion is given, its result replaces the standard handling. Without one,
            // every message goes on to standard_prozedur.
            if (reaktion) return reaktion(h, m, wp, lp);
            return standard_prozedur(h, m, wp, lp);
        };
        // registriere_klasse returns 1 on success and 0 for a duplicate name. ASSERT inside this
        // void helper only leaves the helper.
        ASSERT_EQ(registriere_klasse(k), 1);
    }

    std::vector<unsigned> nachrichten_an(hwnd h) const {
        std::vector<unsigned> r;
        for (const auto& e : log)
            if (e.h == h) r.push_back(e.msg);
        return r;
    }

    std::vector<protokoll_eintrag> log;
};

// A second class with the same name is refused, and an unknown class name yields handle 0.
TEST_F(FensterTest, KlasseNurEinmalRegistrierbar) {
    registriere("A");
    fenster_klasse k;
    k.name = "A";
    EXPECT_EQ(registriere_klasse(k), 0);
    EXPECT_EQ(erzeuge_fenster("Unbekannt", "t", 0, {}, 0), 0);
}

// The last argument of erzeuge_fenster reaches the creation message as lp. Handles increase,
// ownership is recorded, and alle_fenster lists windows in creation order.
TEST_F(FensterTest, ErzeugenSendetErzeugenMitParameterUndVergibtEindeutigeHandles) {
    registriere("A");
    hwnd a = erzeuge_fenster("A", "Titel", WS_STANDARD, {0, 0, 100, 100}, 0, 4711);
    hwnd b = erzeuge_fenster("A", "Zwei", WS_STANDARD, {0, 0, 100, 100}, a);
    ASSERT_NE(a, 0);
    ASSERT_GT(b, a);
    // Handles carry the process id so that they are unique across processes.
    EXPECT_EQ(a >> 16, static_cast<hwnd>(getpid()));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].msg, N_ERZEUGEN);
    EXPECT_EQ(log[0].lp, 4711);
    EXPECT_EQ(titel(a), "Titel");
    EXPECT_EQ(klasse_von(b), "A");
    EXPECT_EQ(besitzer(b), a);
    EXPECT_EQ(alle_fenster("A"), (std::vector<hwnd>{a, b}));
    setze_titel(a, "Neu");
    EXPECT_EQ(titel(a), "Neu");
}

// Returning -1 from creation rejects the window: the handle is 0 and the class lists no window.
// Still, exactly two messages were logged, creation and destroy.
TEST_F(FensterTest, ErzeugenMinusEinsVerwirftDasFenster) {
    registriere("Nein", 0, [](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
        return m == N_ERZEUGEN ? -1 : standard_prozedur(h, m, wp, lp);
    });
    EXPECT_EQ(erzeuge_fenster("Nein", "", 0, {}, 0), 0);
    EXPECT_TRUE(alle_fenster("Nein").empty());
    // It got its destroy message like every window that goes.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].msg, N_ZERSTOEREN);
}

// A class with 0 words still accepts index 0. For "Zwei", indices 0 and 1 work, while -1 and 2
// read 0. Writes out of range are ignored, and handle 0 always reads 0.
TEST_F(FensterTest, FensterWoerterMitGrenzen) {
    registriere("Null", 0);
    registriere("Zwei", 2);
    hwnd n = erzeuge_fenster("Null", "", 0, {}, 0);
    hwnd z = erzeuge_fenster("Zwei", "", 0, {}, 0);
    setze_fenster_wort(n, 0, 7);  // every window has at least one word
    EXPECT_EQ(fenster_wort(n, 0), 7);
    setze_fenster_wort(n, 1, 8);  // out of range: ignored
    EXPECT_EQ(fenster_wort(n, 1), 0);
    setze_fenster_wort(z, 1, -5);
    EXPECT_EQ(fenster_wort(z, 1), -5);
    EXPECT_EQ(fenster_wort(z, -1), 0);
    EXPECT_EQ(fenster_wort(z, 2), 0);
    EXPECT_EQ(fenster_wort(0, 0), 0);
}

// Destroying an owner destroys the windows it owns first, deepest first: enkel, then knecht, then
// herr. Afterwards the dead handle answers nothing.
TEST_F(FensterTest, ZerstoerenBesesseneZuerstUndToteHandlesSchweigen) {
    registriere("A");
    hwnd herr = erzeuge_fenster("A", "", 0, {}, 0);
    hwnd knecht = erzeuge_fenster("A", "", 0, {}, herr);
    hwnd enkel = erzeuge_fenster("A", "", 0, {}, knecht);
    log.clear();
    zerstoere_fenster(herr);
    std::vector<hwnd> reihenfolge;
    for (const auto& e : log)
        if (e.msg == N_ZERSTOEREN) reihenfolge.push_back(e.h);
    EXPECT_EQ(reihenfolge, (std::vector<hwnd>{enkel, knecht, herr}));
    EXPECT_FALSE(ist_fenster(herr));
    EXPECT_FALSE(ist_fenster(enkel));
    log.clear();
    // For a dead handle, sende returns 0, poste returns false, a second destroy logs nothing, the
    // title reads empty, and it cannot own a new window.
    EXPECT_EQ(sende(herr, N_BEFEHL, 1, 0), 0);
    EXPECT_FALSE(poste(herr, N_BEFEHL, 1, 0));
    zerstoere_fenster(herr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(titel(herr), "");
    EXPECT_EQ(erzeuge_fenster("A", "", 0, {}, herr), 0);  // a dead owner
}

TEST_F(FensterTest, SchliessenZerstoertUeberDieStandardProzedur) {
    registriere("A");
    hwnd h = erzeuge_fenster("A", "", 0, {}, 0);
    // N_SCHLIESSEN left to standard_prozedur destroys the window.
    sende(h, N_SCHLIESSEN);
    EXPECT_FALSE(ist_fenster(h));
}

TEST_F(FensterTest, SendenIstWiedereintrittsfaehigUndDarfDasFensterZerstoeren) {
    int tiefe = 0, max_tiefe = 0;
    registriere("R", 0, [&](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
        if (m == N_BEFEHL) {
            ++tiefe;
            max_tiefe = std::max(max_tiefe, tiefe);
            // Each N_BEFEHL with wp above 0 sends itself wp-1 and adds 1. wp 5 therefore nests
            // calls for wp 5 down to 0, reaching depth 6 and returning 5.
            lresult r = wp > 0 ? sende(h, N_BEFEHL, wp - 1, 0) + 1 : 0;
            --tiefe;
            return r;
        }
        if (m == N_ZEITGEBER) {
            // The timer branch destroys its own window mid-call, and its return value 42 must
            // still come back through sende.
            zerstoere_fenster(h);  // the procedure outlives its window for this call
            return 42;
        }
        return standard_prozedur(h, m, wp, lp);
    });
    hwnd h = erzeuge_fenster("R", "", 0, {}, 0);
    EXPECT_EQ(sende(h, N_BEFEHL, 5, 0), 5);
    EXPECT_EQ(max_tiefe, 6);
    EXPECT_EQ(sende(h, N_ZEITGEBER, 1, 0), 42);
    EXPECT_FALSE(ist_fenster(h));
}

// Posted messages wait in order across windows, and nothing runs until the loop turns.
// poste_ende(7) makes the loop return 7, and the message posted after it is never dispatched.
TEST_F(FensterTest, PostenInReihenfolgeUndEndeBeendetDieSchleife) {
    registriere("A");
    hwnd a = erzeuge_fenster("A", "", 0, {}, 0);
    hwnd b = erzeuge_fenster("A", "", 0, {}, 0);
    log.clear();
    EXPECT_TRUE(poste(a, N_BEFEHL, 1, 10));
    EXPECT_TRUE(poste(b, N_BEFEHL, 2, 20));
    EXPECT_TRUE(poste(a, N_BEFEHL, 3, 30));
    EXPECT_TRUE(log.empty());  // nothing runs before the loop turns
    poste_ende(7);
    poste(a, N_BEFEHL, 4, 40);  // after the quit: not dispatched
    EXPECT_EQ(nachrichten_schleife(), 7);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].wp, 1);
    EXPECT_EQ(log[1].h, b);
    EXPECT_EQ(log[2].lp, 30);
}

TEST_F(FensterTest, NachrichtAnZerstoertesFensterWirdVerworfen) {
    registriere("A");
    hwnd a = erzeuge_fenster("A", "", 0, {}, 0);
    // A message posted before its window is destroyed is dropped when pumped. pumpe still returns
    // true.
    poste(a, N_BEFEHL, 1, 0);
    zerstoere_fenster(a);
    log.clear();
    EXPECT_TRUE(kopflos::pumpe());
    EXPECT_TRUE(log.empty());
}

TEST_F(FensterTest, LeererKopflosLaufEndetStattZuBlockieren) {
    // With nothing queued, the headless loop returns kopflos::LEERLAUF instead of waiting.
    EXPECT_EQ(nachrichten_schleife(), kopflos::LEERLAUF);
}

TEST_F(FensterTest, SelbstPostendeNachrichtVerhungertDieSchleifeNicht) {
    int zaehler = 0;
    // The procedure re-posts on every command until the 50th, then quits with 3.
    registriere("P", 0, [&](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
        if (m == N_BEFEHL) {
            if (++zaehler == 50) poste_ende(3);
            else poste(h, N_BEFEHL, 0, 0);
        }
        return 0;
    });
    hwnd h = erzeuge_fenster("P", "", 0, {}, 0);
    poste(h, N_BEFEHL, 0, 0);
    // verarbeite_wartende handles only what was queued when the turn began. The message re-posted
    // during the turn waits, so the count is 1, and the loop later brings it to 50.
    EXPECT_TRUE(kern::verarbeite_wartende());  // one turn: only what was queued
    EXPECT_EQ(zaehler, 1);
    EXPECT_EQ(nachrichten_schleife(), 3);
    EXPECT_EQ(zaehler, 50);
}

// Registered numbers are at least N_REGISTRIERT and differ per name. Lookup ignores letter case,
// the first spelling is kept as the name, unregistered numbers have no name, and numbers survive
// installiere.
TEST_F(FensterTest, RegistrierteNachrichten) {
    unsigned a = registriere_nachricht("ZeboFertig");
    unsigned b = registriere_nachricht("commdlg_help");
    EXPECT_GE(a, static_cast<unsigned>(N_REGISTRIERT));
    EXPECT_NE(a, b);
    EXPECT_EQ(registriere_nachricht("ZeboFertig"), a);
    EXPECT_EQ(registriere_nachricht("zebofertig"), a);  // names ignore letter case
    EXPECT_EQ(nachricht_name(a), "ZeboFertig");
    EXPECT_EQ(nachricht_name(N_BEFEHL), "");
    EXPECT_EQ(nachricht_name(N_REGISTRIERT + 100000), "");
    kopflos::installiere();  // a fresh start keeps the numbers
    EXPECT_EQ(registriere_nachricht("commdlg_help"), b);
}

TEST_F(FensterTest, ZuruecksetzenVerwirftFensterUndKlassen) {
    registriere("A");
    hwnd a = erzeuge_fenster("A", "", 0, {}, 0);
    poste(a, N_BEFEHL);
    // kern_zuruecksetzen drops windows, queued messages and classes, so "A" can be registered
    // again with result 1.
    kern_zuruecksetzen();
    EXPECT_FALSE(ist_fenster(a));
    EXPECT_FALSE(kern::hat_wartende());
    fenster_klasse k;
    k.name = "A";
    EXPECT_EQ(registriere_klasse(k), 1);
}

}  // namespace
