// Opening, activating, painting and closing text windows.
#include <algorithm>
#include <filesystem>

#include "dienste/teile.h"
#include "resources/befehle.h"
#include "tests/textwin/umgebung.h"

namespace zebo::test {
namespace {

using Fenster = Umgebung;
namespace kl = plattform::kopflos;

// Expected text of the question close_window asks when the slot's geaendert flag is 1; the tests
// compare whole box texts, so any change to the dialog wording must be made here too.
const std::string frage_geaendert =
    "Im Fenster wurde eine Änderung vorgenommen\nDer Text wurde jedoch nicht gespeichert\n\n"
    "Wollen Sie trotzdem das Fenster schliessen ?";
// Question asked when geaendert is 98; the GrafikGeaendert tests pair this text with that value
// and answer it with cancel, no or yes.
const std::string frage_98 =
    "Eine Grafik wurde im Grafik-Editor bearbeitet\nund (möglicherweise verändert) in die Ergebnisliste "
    "eingesetzt\n\nWollen Sie das Ergebnisfenster vor dem Schliessen speichern ?";
// Question asked when geaendert is 99; the tests run it through the same cancel, no and yes flow
// as 98, and only the text differs.
const std::string frage_99 =
    "Zebo hat im Ergebnisfenster die Grösse der Grafiken angepasst\nEs ist empfehlenswert das "
    "Ergebnisfenster vor dem Schliessen zu speichern\n\nWollen Sie das Ergebnisfenster zuvor speichern ?";

// Fills every one of the N slots, expecting ids 0 to N-1 in order, then checks that one more open
// returns -1 with a message while the open count and the number of child windows stay at N.
TEST_F(Fenster, NeuntesFensterBeiAchtSlots) {
    for (int i = 0; i < N; ++i) EXPECT_EQ(oeffne_fenster("f" + std::to_string(i) + ".zeb"), i);
    EXPECT_EQ(tabelle().offene_fenster, N);
    EXPECT_EQ(tabelle().hoechste_id, N - 1);
    // Clears the recorded boxes so that letzte_box below can only be the refusal.
    kl::boxen_leeren();
    EXPECT_EQ(oeffne_fenster("neun.zeb"), -1);
    EXPECT_EQ(letzte_box(), "Es ist kein Fenster mehr frei");
    EXPECT_EQ(tabelle().offene_fenster, N);
    EXPECT_EQ(plattform::alle_fenster("ZEBO.Child").size(), static_cast<std::size_t>(N));
}

// A new window takes the lowest slot, carries its full path as title, keeps its id in window word
// 0, belongs to the frame, gets the focus and becomes the active window.
TEST_F(Fenster, NeuesFensterLageTitelWortUndFokus) {
    const int id = oeffne_fenster("/home/x/prog.zeb");
    ASSERT_EQ(id, 0);
    const WindowSlot& s = tabelle().slots[id];
    const plattform::hwnd h = s.fenster_hwnd;
    EXPECT_EQ(s.benutzt, 1);
    EXPECT_EQ(plattform::titel(h), "/home/x/prog.zeb");
    EXPECT_EQ(plattform::fenster_wort(h, 0), id);
    EXPECT_EQ(fenster_id(h), id);
    EXPECT_EQ(plattform::besitzer(h), rahmen);
    EXPECT_EQ(plattform::fokus(), h);
    EXPECT_EQ(tabelle().aktives_fenster, id);
    const plattform::rechteck bereich = plattform::text_bereich(rahmen);
    const plattform::rechteck lage = plattform::fenster_rechteck(h);
    EXPECT_EQ(lage.links, bereich.links);
    // The window starts 3 units below the top of the frame's text area, at its left edge and with
    // its full width.
    EXPECT_EQ(lage.oben, bereich.oben + 3);
    EXPECT_EQ(lage.breite(), bereich.breite());
    // The caret sits before the first character of the first line.
    EXPECT_EQ(kl::caret().besitzer, h);
    EXPECT_TRUE(kl::caret().sichtbar);
    EXPECT_EQ(kl::caret().x, tabelle().linker_rand);
}

TEST_F(Fenster, ZweitesFensterLaesstUeberlappendAnordnen) {
    oeffne_fenster("a.zeb");
    kl::pumpe();
    // Command 172 goes to the frame only when a second window opens, never for the first one.
    EXPECT_EQ(std::count(rahmen_befehle().begin(), rahmen_befehle().end(), 172), 0);
    oeffne_fenster("b.zeb");
    kl::pumpe();
    EXPECT_EQ(std::count(rahmen_befehle().begin(), rahmen_befehle().end(), 172), 1);
}

TEST_F(Fenster, GleicherNameWarntUndOeffnetTrotzdem) {
    oeffne_fenster("a.zeb");
    // A duplicate name is only warned about: the second window still opens, here in slot 1, and
    // both count as open.
    EXPECT_EQ(oeffne_fenster("a.zeb"), 1);
    EXPECT_EQ(letzte_box(), "ACHTUNG\n\nEin Fenster mit dem Namen\n\na.zeb\n\nist schon vorhanden");
    EXPECT_EQ(tabelle().offene_fenster, 2);
}

// A 256-byte name is refused whole, named in the message, and leaves slot 0 unused; 255 bytes is
// the longest name accepted and is stored uncut.
TEST_F(Fenster, ZuLangerNameWirdAbgelehntNieGekuerzt) {
    const std::string lang(256, 'n');
    EXPECT_EQ(oeffne_fenster(lang), -1);
    EXPECT_NE(letzte_box().find(lang), std::string::npos);
    EXPECT_EQ(tabelle().offene_fenster, 0);
    EXPECT_EQ(tabelle().slots[0].benutzt, 0);
    const int id = oeffne_fenster(std::string(255, 'n'));
    ASSERT_EQ(id, 0);
    EXPECT_EQ(tabelle().slots[id].dateiname.size(), 255u);
}

TEST_F(Fenster, SichtbareFensterOhneMinimierte) {
    oeffne_fenster("a.zeb");
    const int b = oeffne_fenster("b.zeb");
    oeffne_fenster("c.zeb");
    // Minimised windows are left out of the count, and closing the minimised one leaves the count
    // at 2.
    EXPECT_EQ(zaehle_sichtbare_fenster(), 3);
    plattform::zeige_fenster(tabelle().slots[b].fenster_hwnd, plattform::ZM_MINIMIERT);
    EXPECT_EQ(zaehle_sichtbare_fenster(), 2);
    close_window(b);
    EXPECT_EQ(zaehle_sichtbare_fenster(), 2);
}

TEST_F(Fenster, ZustandWechseltMitDemFokus) {
    const int a = fenster_mit("a.zeb", {"a0", "a1", "a2", "a3", "a4"});
    tabelle().akt.crs_zeile = 3;
    tabelle().akt.crs_spalte = 2;
    const int b = fenster_mit("b.zeb", {"b0"});
    EXPECT_EQ(tabelle().slots[a].crs_zeile, 3);
    EXPECT_EQ(tabelle().akt.letzte_zeile, 0);
    EXPECT_EQ(tabelle().px_mat[0], tabelle().slots[b].px_cub[0]);

    plattform::setze_fokus(tabelle().slots[a].fenster_hwnd);
    EXPECT_EQ(tabelle().aktives_fenster, a);
    EXPECT_EQ(tabelle().akt.crs_zeile, 3);
    EXPECT_EQ(tabelle().akt.crs_spalte, 2);
    EXPECT_EQ(tabelle().akt.letzte_zeile, 4);
    EXPECT_EQ(text_von(a, 4), "a4");
    tabellen_heil();
}

TEST_F(Fenster, CursorHinterDemTextGehtAufZeileEinsSpalteEins) {
    const int a = fenster_mit("a.zeb", {"0", "1", "2", "3", "4", "5"});
    tabelle().akt.crs_zeile = 5;
    tabelle().akt.crs_spalte = 0;
    fenster_mit("b.zeb", {"b"});
    entferne_zeilen(a, 1, 5);  // while a is not active
    plattform::setze_fokus(tabelle().slots[a].fenster_hwnd);
    EXPECT_EQ(tabelle().akt.crs_zeile, 1);
    EXPECT_EQ(tabelle().akt.crs_spalte, 1);
    EXPECT_EQ(tabelle().slots[a].crs_zeile, 1);
    EXPECT_EQ(tabelle().slots[a].crs_spalte, 1);
}

TEST_F(Fenster, CursorWirdInDenSichtbarenBereichGeklemmt) {
    std::vector<std::string> zeilen(100, "x");
    const int a = fenster_mit("a.zeb", zeilen);
    auto& akt = tabelle().akt;
    // Without visible rows the view would give the cursor no range to be moved into.
    ASSERT_GT(akt.sichtbare_zeilen, 0);
    akt.oberste_zeile = 10;
    akt.crs_zeile = 2;         // above the view
    akt.linke_spalte = 5;
    akt.crs_spalte = 200;      // right of the view
    fenster_mit("b.zeb", {"b"});
    plattform::setze_fokus(tabelle().slots[a].fenster_hwnd);
    EXPECT_EQ(akt.crs_zeile, 10);
    EXPECT_EQ(akt.crs_spalte, akt.letzte_sichtbare_spalte - 1);
    EXPECT_EQ(tabelle().slots[a].crs_zeile, 10);
}

// File name, first line, maskenmodus and lauf_art decide whether IDM_RECHNE is enabled and whether
// the write lock and the mask mode check mark are set.
TEST_F(Fenster, LaufbefehlUndSchreibsperreNachArt) {
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        int maskenmodus, lauf_art;
        bool lauf_an, sperre;
    };
    const Fall faelle[] = {
        {"p.zeb", {"#ZebPrg"}, 0, 0, true, false},
        {"p.grf", {"#ZebPrg"}, 0, 0, false, false},
        {"e.erg", {"x", "ZEBO-Ergebnisdatei"}, 0, 1, false, false},
        {"m.msk", {"#MskPrg"}, 1, 0, true, true},
        {"k.GRF", {"#KrzPrg"}, 1, 0, false, true},
        {"b.zeb", {"#BspPrg"}, 0, 1, true, false},  // an example program runs whatever lauf_art says
    };
    const int neutral = fenster_mit("n.txt", {"text"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int id = fenster_mit(f.name, f.zeilen);
        tabelle().slots[id].maskenmodus = f.maskenmodus;
        tabelle().slots[id].lauf_art = f.lauf_art;
        // Focusing the neutral text window first shows run enabled and lock off, so what follows
        // can only come from the case's own window.
        plattform::setze_fokus(tabelle().slots[neutral].fenster_hwnd);
        EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen, IDM_RECHNE));
        EXPECT_FALSE(tabelle().schreibsperre);
        plattform::setze_fokus(tabelle().slots[id].fenster_hwnd);
        EXPECT_EQ(plattform::menue_ist_aktiv(rahmen, IDM_RECHNE), f.lauf_an);
        EXPECT_EQ(tabelle().schreibsperre, f.sperre);
        EXPECT_EQ(plattform::menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN), f.sperre);
        close_window(id);  // closing a window in mask mode switches the lock off again
        EXPECT_FALSE(tabelle().schreibsperre);
    }
}

// Lines are drawn at x 4 and y equal to row times zeilen_hoehe, and the stored OEM byte comes out
// as the UTF-8 bytes of the same letter.
TEST_F(Fenster, ZeichnenZeigtDieSichtbarenZeilen) {
    // OEM byte 0x84 is the "ä" of code page 850.
    const int id = fenster_mit("a.zeb", {"erste", "zweite \x84"});
    const plattform::hwnd h = tabelle().slots[id].fenster_hwnd;
    kl::zeichnungen_leeren(h);
    plattform::sende(h, plattform::N_ZEICHNEN);
    const auto& z = kl::zeichnungen(h);
    const int hoehe = tabelle().zeilen_hoehe;
    const std::string zeile0 = "text_aus 4 0 erste";
    const std::string zeile1 = "text_aus 4 " + std::to_string(hoehe) + " zweite \xC3\xA4";
    EXPECT_NE(std::find(z.begin(), z.end(), zeile0), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), zeile1), z.end());
}

// ------------------------------------------------------------------ closing

// The frame registers its subsystems at every start; a part registered
// twice must still hear of a closing window once.
TEST_F(Fenster, SchliessHakenZweimalAngemeldetHoertEinmal) {
    // Two parts both named "probe" are registered, each counting calls; a count of exactly one
    // after a close shows the name holds a single hook.
    int gemeldet = 0;
    for (int mal = 0; mal < 2; ++mal) {
        teil t;
        t.name = "probe";
        t.schliessen = [&gemeldet](int) { ++gemeldet; };
        melde_teil_an(std::move(t));
    }
    const int id = fenster_mit("a.zeb", {"x"});
    close_window(id);
    // Unregistered after the close so the hook cannot fire in later tests.
    melde_teil_ab("probe");
    EXPECT_EQ(gemeldet, 1);
}

// Answering no keeps the window open with geaendert still 1; answering yes closes it, and the two
// boxes are the two questions, nothing else.
TEST_F(Fenster, GeaenderterTextFragtNeinBehaeltJaSchliesst) {
    const int id = fenster_mit("a.zeb", {"x"});
    tabelle().slots[id].geaendert = 1;
    kl::boxen_leeren();
    kl::antworte(plattform::ID_NEIN);
    EXPECT_EQ(close_window(id), 0);
    EXPECT_EQ(letzte_box(), frage_geaendert);
    EXPECT_TRUE(ist_offen(id));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);

    kl::antworte(plattform::ID_JA);
    EXPECT_EQ(close_window(id), 1);
    EXPECT_FALSE(ist_offen(id));
    EXPECT_EQ(box_zahl(), 2u);
}

// Each case closes without any box even though most carry a change flag: help files, mask mode,
// the data entry slot, a running replace over files, the help result file with 99, and an
// unchanged window.
TEST_F(Fenster, OhneFrageGeschlossen) {
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        int geaendert;
        int maskenmodus;
        bool dateneingabe;
        bool suche_ueber_dateien;
    };
    const Fall faelle[] = {
        {"hilfe.hlp", {"#HlpPrg"}, 1, 0, false, false},
        {"maske.msk", {"#MskPrg"}, 1, 1, false, false},
        {"daten.emk", {"#EmkPrg"}, 1, 0, true, false},
        {"a.zeb", {"#ZebPrg"}, 1, 0, false, true},
        {"/x/PROGS/ZeboHilfe.hlp", {"x", "ZEBO-Ergebnisdatei"}, 99, 0, false, false},
        {"a.zeb", {"#ZebPrg"}, 0, 0, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int id = fenster_mit(f.name, f.zeilen);
        tabelle().slots[id].geaendert = f.geaendert;
        tabelle().slots[id].maskenmodus = f.maskenmodus;
        if (f.dateneingabe) tabelle().eingabemasken_slot = id;
        suche_ueber_dateien_aktiv = f.suche_ueber_dateien;
        kl::boxen_leeren();
        EXPECT_EQ(close_window(id), 1);
        EXPECT_EQ(box_zahl(), 0u) << letzte_box();
        // Every close, not only of the data entry window, leaves eingabemasken_slot at -99.
        EXPECT_EQ(tabelle().eingabemasken_slot, -99);
        // Reset so the flag cannot carry into the next case.
        suche_ueber_dateien_aktiv = false;
    }
}

// For both 98 and 99, cancel keeps the window and its flag; no closes it and the file is never
// written.
TEST_F(Fenster, GrafikGeaendertAbbrechenBehaeltNeinVerwirft) {
    TempOrdner ordner;
    for (const auto& [geaendert, frage] : {std::pair{98, frage_98}, {99, frage_99}}) {
        const std::string pfad = ordner.datei("e" + std::to_string(geaendert) + ".erg");
        const int id = fenster_mit(pfad, {"x", "ZEBO-Ergebnisdatei"});
        tabelle().slots[id].geaendert = geaendert;
        kl::antworte(plattform::ID_ABBRECHEN);
        EXPECT_EQ(close_window(id), 0);
        EXPECT_EQ(letzte_box(), frage);
        EXPECT_TRUE(ist_offen(id));
        EXPECT_EQ(tabelle().slots[id].geaendert, geaendert);

        kl::antworte(plattform::ID_NEIN);
        EXPECT_EQ(close_window(id), 1);
        EXPECT_FALSE(std::filesystem::exists(pfad));  // No discards
    }
}

// Yes writes the window before closing: trailing blanks of "Kopf  " are dropped, each line ends in
// CR LF, and no temporary file remains in the folder.
TEST_F(Fenster, GrafikGeaendertJaSpeichertUndSchliesst) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("e.erg");
    const int id = fenster_mit(pfad, {"Kopf  ", "ZEBO-Ergebnisdatei", "", "Ende"});
    tabelle().slots[id].geaendert = 98;
    kl::antworte(plattform::ID_JA);
    EXPECT_EQ(close_window(id), 1);
    EXPECT_EQ(lies_datei(pfad), "Kopf\r\nZEBO-Ergebnisdatei\r\n\r\nEnde\r\n");
    EXPECT_EQ(ordner.anzahl(), 1u);  // no temporary file left behind
}

// The file cannot be created in a folder that does not exist, so the close fails: the window stays
// open, the flag stays 98, and the second box is the open error after the question.
TEST_F(Fenster, GrafikGeaendertJaMitFehlgeschlagenemSpeichernBehaelt) {
    const std::string pfad = "/nicht/vorhanden/e.erg";
    const int id = fenster_mit(pfad, {"x", "ZEBO-Ergebnisdatei"});
    tabelle().slots[id].geaendert = 98;
    kl::boxen_leeren();
    kl::antworte(plattform::ID_JA);
    EXPECT_EQ(close_window(id), 0);
    EXPECT_TRUE(ist_offen(id));
    EXPECT_EQ(tabelle().slots[id].geaendert, 98);
    ASSERT_EQ(box_zahl(), 2u);
    EXPECT_EQ(letzte_box(), "Datei kann nicht geöffnet werden\n\n" + pfad +
                                "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
}

// Closing the last window disables Save, returns the focus to the frame and resets the counters to
// 0 and -1, the slot's line pointers to null and its marks to -1.
TEST_F(Fenster, LetztesFensterSchliessenGibtDemRahmenDenFokus) {
    const int id = fenster_mit("a.zeb", {"a", "b"});
    ASSERT_TRUE(plattform::menue_ist_aktiv(rahmen, IDM_SPEICHERN));
    kl::boxen_leeren();
    EXPECT_EQ(close_window(id), 1);
    EXPECT_EQ(box_zahl(), 0u) << letzte_box();  // the heap check found the tables sound
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen, IDM_SPEICHERN));
    EXPECT_EQ(plattform::fokus(), rahmen);
    EXPECT_TRUE(plattform::alle_fenster("ZEBO.Child").empty());
    const auto& t = tabelle();
    EXPECT_EQ(t.offene_fenster, 0);
    EXPECT_EQ(t.hoechste_id, -1);
    EXPECT_EQ(t.aktives_fenster, -1);
    EXPECT_EQ(t.slots[id].letzte_zeile, -1);
    EXPECT_TRUE(std::all_of(t.slots[id].px_cub.begin(), t.slots[id].px_cub.end(),
                            [](zeile z) { return z == nullptr; }));
    EXPECT_TRUE(std::all_of(t.slots[id].marken.begin(), t.slots[id].marken.end(),
                            [](int m) { return m == -1; }));
}

// The closing hook receives the closed id; afterwards the window that got the focus becomes
// active, akt takes its last line, and hoechste_id falls back to b.
TEST_F(Fenster, NachDemSchliessenWirdDasFokusfensterAktiv) {
    const int a = fenster_mit("a.zeb", {"a0", "a1"});
    const int b = fenster_mit("b.zeb", {"b0"});
    const int c = fenster_mit("c.zeb", {"c0"});
    int gemeldet = -1;
    teil t;
    t.name = "probe";
    t.schliessen = [&gemeldet](int id) { gemeldet = id; };
    melde_teil_an(std::move(t));
    EXPECT_EQ(close_window(c), 1);
    melde_teil_ab("probe");
    EXPECT_EQ(gemeldet, c);
    const int jetzt = tabelle().aktives_fenster;
    EXPECT_TRUE(jetzt == a || jetzt == b);
    EXPECT_EQ(fenster_id(plattform::fokus()), jetzt);
    EXPECT_EQ(tabelle().akt.letzte_zeile, tabelle().slots[jetzt].letzte_zeile);
    EXPECT_EQ(tabelle().hoechste_id, b);
    tabellen_heil();
    // The freed slot is the lowest free one again.
    EXPECT_EQ(oeffne_fenster("d.zeb"), c);
}

// Value 0 stands for the close box notification; the others are sent as menu commands, and each
// path must also destroy the platform window.
TEST_F(Fenster, SchliessboxUndBefehleSchliessen) {
    for (unsigned befehl : {0u, 59u, 178u}) {
        const int id = fenster_mit("a.zeb", {"a"});
        const plattform::hwnd h = tabelle().slots[id].fenster_hwnd;
        if (befehl == 0)
            plattform::sende(h, plattform::N_SCHLIESSEN);
        else
            plattform::sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(befehl, plattform::Q_MENUE));
        EXPECT_FALSE(ist_offen(id)) << befehl;
        EXPECT_FALSE(plattform::ist_fenster(h));
    }
}

}  // namespace
}  // namespace zebo::test
