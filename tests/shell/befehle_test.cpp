// Command dispatch, the exit confirmation, the tool bar and the heap check.
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "dienste/teile.h"
#include "shell/rahmen.h"
#include "textwin/heap_pruefung.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

TEST_F(RahmenTest, F3WithoutAWindowSaysThereIsNoActiveWindow) {
    starte();
    kopflos::boxen_leeren();
    // With no window open, this key reaches the frame and shows the "no active window" box under
    // the title ZEBO.
    kopflos::tippe_taste(rahmen_, plattform::TASTE_F1 + 2);
    kopflos::pumpe();
    EXPECT_EQ(kopflos::letzte_box_text(), "Es ist kein aktives Fenster vorhanden");
    EXPECT_EQ(kopflos::boxen().back().titel, "ZEBO");
    // The tool-bar "Speichern" forwards 54 the same way.
    kopflos::boxen_leeren();
    // Q_LEISTE marks the command as coming from the tool bar.
    befehl(IDM_KNOPF_SPEICHERN, plattform::Q_LEISTE);
    EXPECT_EQ(kopflos::letzte_box_text(), "Es ist kein aktives Fenster vorhanden");
}

TEST_F(RahmenTest, TextWindowCommandsGoToTheActiveWindow) {
    starte();
    oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    plattform::hwnd h = hwnd_von(b);
    ASSERT_EQ(tabelle().aktives_fenster, b);
    kopflos::boxen_leeren();
    // Closing through the text window needs no confirmation for an unchanged file, so no box
    // appears.
    befehl(IDM_FENSTER_LOESCHEN);  // handled by the text window: closes B
    EXPECT_FALSE(plattform::ist_fenster(h));
    EXPECT_EQ(tabelle().offene_fenster, 1);
    EXPECT_TRUE(kopflos::boxen().empty());
}

// A part that only records the frame commands it gets; registered under the
// name of a real part it replaces that part until the frame's reset.
void melde_probe_an(const std::string& name, std::vector<int> befehle,
                    std::vector<std::pair<std::string, int>>& gerufen) {
    // The part claims only the listed frame commands and records each one it receives together
    // with its name.
    teil t;
    t.name = name;
    t.rahmen_befehle = std::move(befehle);
    // gerufen is captured by reference, so it must outlive the registration; the name is copied,
    // so each probe keeps its own.
    t.rahmen_befehl = [&gerufen, name](int b) { gerufen.emplace_back(name, b); };
    melde_teil_an(std::move(t));
}

TEST_F(RahmenTest, CommandsOfPartsReachTheirOwner) {
    struct fall {
        int befehl;
        const char* teil;
    };
    // The cases are sent in this order, and the recorded calls are later matched against them
    // index by index.
    const fall faelle[] = {
        {IDM_NEUE_DATEI, "textfenster"},        {IDM_KNOPF_LADEN, "textfenster"},
        {IDM_DATEI_PLATTE_LOESCHEN, "textfenster"}, {IDM_RECHNE, "lauf"},
        {IDM_KNOPF_ZEIGE_DATEN, "lauf"},        {IDM_LADE_ERGEBNIS, "lauf"},
        {IDM_KNOPF_VERFAHREN, "katalog"},       {IDM_ALLE_PROGRAMME, "katalog"},
        {IDM_KNOPF_GRAFIK, "grafik"},           {IDM_SPSS_IMPORT_EXPORT, "konverter"},
        {IDM_EINSTELLUNGEN, "einstellungen"},   {IDM_ANSI_CODE, "einstellungen"},
        {IDM_DATEN_BEA, "dateneingabe"},
    };
    starte();
    // The probe stands in for the catalogs' own record.
    melde_teil_ab("auswahl_kataloge");
    std::vector<std::pair<std::string, int>> gerufen;
    // Each probe is registered with exactly the commands its part should own, taken from the
    // table.
    for (const char* name : {"textfenster", "lauf", "katalog", "grafik", "konverter", "einstellungen", "dateneingabe"}) {
        std::vector<int> befehle;
        for (const fall& f : faelle)
            if (std::string(f.teil) == name) befehle.push_back(f.befehl);
        melde_probe_an(name, befehle, gerufen);
    }
    kopflos::boxen_leeren();
    for (const fall& f : faelle) befehl(f.befehl);
    // These probes are removed again before gerufen goes out of scope.
    for (const char* name : {"katalog", "grafik", "dateneingabe"}) melde_teil_ab(name);
    // One record per command means each command reached exactly one part.
    ASSERT_EQ(gerufen.size(), std::size(faelle));
    for (std::size_t i = 0; i < gerufen.size(); ++i) {
        EXPECT_EQ(gerufen[i].first, faelle[i].teil) << faelle[i].befehl;
        EXPECT_EQ(gerufen[i].second, faelle[i].befehl);
    }
    EXPECT_TRUE(kopflos::boxen().empty());
}

// Commands of parts that are not built yet do nothing: no box, no window.
TEST_F(RahmenTest, CommandsWithoutOwnerDoNothing) {
    starte();
    kopflos::boxen_leeren();
    // The graphics button currently has no registered owner, so dispatch does nothing.
    for (int b : {IDM_KNOPF_GRAFIK}) befehl(b);
    EXPECT_TRUE(kopflos::boxen().empty());
    EXPECT_EQ(tabelle().offene_fenster, 0);
}

TEST_F(RahmenTest, LoadIsRefusedWhileARunOverFilesIsActive) {
    starte();
    std::vector<std::pair<std::string, int>> gerufen;
    melde_probe_an("textfenster", {IDM_LADEN}, gerufen);
    // The flag is checked before the load command reaches its part; it is cleared right after, so
    // the second load gets through.
    suche_ueber_dateien_aktiv = true;
    befehl(IDM_LADEN);
    suche_ueber_dateien_aktiv = false;
    EXPECT_TRUE(gerufen.empty());
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Suchen/Ersetzen noch aktiv\n\nDruecken Sie die Esc-Taste,\nnachdem Sie diese Box verlassen haben\n\n"
              "Das Suchen/Ersetzen ist dann deaktiviert");
    befehl(IDM_LADEN);
    EXPECT_EQ(gerufen.size(), 1u);
}

TEST_F(RahmenTest, MissingDataEntryProgramShowsItsMessageAndHelp) {
    // The help file's section runs from the "#4" marker up to, but not including, "#5".
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "ZEBOMENU.HLP", {"#4", "Dateneingabe", "#5"});
    starte();
    kopflos::boxen_leeren();
    // When the data-entry program is missing, the command shows the error and then the help list
    // for that section.
    befehl(IDM_TEMRIN);
    EXPECT_EQ(kopflos::letzte_box_text(), "Programm \"Temrin\" im Ordner ZEBO_EMK nicht gefunden");
    ASSERT_NE(kopflos::letzter_dialog(IDD_HILFE_LISTE), nullptr);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_HILFE_LISTE)->elemente.at(IDC_HILFE_LISTE).zeilen,
              (std::vector<std::string>{"#4", "Dateneingabe"}));
}

TEST_F(RahmenTest, TableFrameItemTogglesItsCheck) {
    starte();
    EXPECT_FALSE(tabellen_rahmen_an());
    befehl(IDM_TABELLEN_RAHMEN);
    EXPECT_TRUE(tabellen_rahmen_an());
    befehl(IDM_TABELLEN_RAHMEN);
    EXPECT_FALSE(tabellen_rahmen_an());
}

// ------------------------------------------------------------ exit

TEST_F(RahmenTest, ExitNamesTheChangedWindowAndNoKeepsRunning) {
    struct fall {
        int geaendert;
        const char* grund;
    };
    // The value of geaendert chooses the reason line in the exit question: 1, 98 or 99.
    const fall faelle[] = {{1, "\n\nwurde eine Änderung vorgenommen."},
                           {98, "\n\nwurde eine Grafik verändert"},
                           {99, "\n\nwurde die Grösse einer Grafik angepasst."}};
    starte();
    oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.geaendert);
        tabelle().slots[b].geaendert = f.geaendert;
        kopflos::boxen_leeren();
        // Answering No each round keeps the frame alive for the next case.
        kopflos::antworte(plattform::ID_NEIN);
        // Closing the frame through its close notice asks the same question as the exit command.
        plattform::sende(rahmen_, plattform::N_SCHLIESSEN);
        kopflos::pumpe();
        ASSERT_EQ(kopflos::boxen().size(), 1u);
        // The question names the changed window's file name, indented by two spaces.
        EXPECT_EQ(kopflos::boxen()[0].text, "In mindestens einem Fenster\n\n  " + tabelle().slots[b].dateiname +
                                                f.grund + "\nDie Änderung wurde nicht gesichert" +
                                                "\n\nWollen Sie trotzdem ZEBO verlassen ?");
        EXPECT_TRUE(plattform::ist_fenster(rahmen_));
    }
    // Yes ends the program.
    kopflos::antworte(plattform::ID_JA);
    befehl(IDM_VERLASSEN);
    EXPECT_FALSE(plattform::ist_fenster(rahmen_));
}

TEST_F(RahmenTest, ExitWithoutChangesAsksPlainly) {
    starte();
    const int a = oeffne("A.ZEB");
    // A mask in mask mode counts as unchanged here, so the plain question appears.
    tabelle().slots[a].maskenmodus = 1;  // masks in mask mode are not asked about
    tabelle().slots[a].geaendert = 1;
    kopflos::boxen_leeren();
    kopflos::antworte(plattform::ID_NEIN);
    befehl(IDM_VERLASSEN);
    EXPECT_EQ(kopflos::letzte_box_text(), "Wollen Sie Zebo verlassen");
    EXPECT_TRUE(plattform::ist_fenster(rahmen_));
    tabelle().slots[a].geaendert = 0;
    kopflos::antworte(plattform::ID_JA);
    // With nothing changed and Yes given, the close destroys the frame at once.
    plattform::sende(rahmen_, plattform::N_SCHLIESSEN);
    EXPECT_FALSE(plattform::ist_fenster(rahmen_));
    // pumpe returns false once the quit message is reached.
    EXPECT_FALSE(kopflos::pumpe());  // the quit was posted
}

// ------------------------------------------------------------ tool bar

TEST_F(RahmenTest, ToolBarButtonsCaptionsPositionsAndTips) {
    starte();
    ASSERT_TRUE(kopflos::hat_werkzeugleiste(rahmen_));
    // The tool bar is 26 high, which matches the text area top used in the geometry test.
    EXPECT_EQ(plattform::leisten_hoehe(rahmen_), 26);
    EXPECT_EQ(kopflos::finde_knopf(rahmen_, IDM_KNOPF_KURZ), nullptr);
    for (int id : {IDM_KNOPF_NEU, IDM_KNOPF_LADEN, IDM_KNOPF_SPEICHERN}) {
        ASSERT_NE(kopflos::finde_knopf(rahmen_, id), nullptr);
        EXPECT_TRUE(kopflos::finde_knopf(rahmen_, id)->standard);
    }
    struct fall {
        int befehl;
        const char* text;
        int breite;
    };
    // Headless measures: 8 pixels a character in every font.
    const fall text_knoepfe[] = {{217, "Rechne", 6 * 8 + 12},        {218, "Letzt-Prog", 10 * 8 + 12},
                                 {219, "alle Progs", 10 * 8 + 12},   {221, "stat.Tafelwert", 14 * 8 + 12},
                                 {222, "Verfahren", 9 * 8 + 12},     {223, " ", 19 * 8},
                                 {224, "Grafik", 6 * 8 + 12},        {225, "Data Mining", 11 * 8 + 12},
                                 {226, "Zeige Daten", 11 * 8 + 12}};
    // Text buttons begin at 3 * 23 + 12 = 81 and follow each other with no gap. A button is 8 per
    // character plus 12 wide, except 223, which has a fixed 19 * 8. For example "Rechne" spans 81
    // to 141, and every button runs from y 1 to y 24.
    int x = 3 * 23 + 12;
    for (const fall& f : text_knoepfe) {
        SCOPED_TRACE(f.befehl);
        const kopflos::knopf* k = kopflos::finde_knopf(rahmen_, f.befehl);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->text, f.text);
        EXPECT_EQ(k->lage, (plattform::rechteck{x, 1, x + f.breite, 24}));
        x += f.breite;
    }
    // The three owner-drawn arrangement buttons follow, each 2 * (8 + 4) = 24 wide.
    for (int id : {IDM_KNOPF_UEBERLAPPEND, IDM_NEBENEINANDER, IDM_UNTEREINANDER}) {
        const kopflos::knopf* k = kopflos::finde_knopf(rahmen_, id);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->eigen);
        EXPECT_EQ(k->lage, (plattform::rechteck{x, 1, x + 2 * (8 + 4), 24}));
        x += 2 * (8 + 4);
    }

    const std::pair<int, const char*> tips[] = {
        {217, "Rechne Zebo-Prog aus aktivem Fenster"},
        {219, "Zeige Liste aller in Zebo vorhandene Masken- und Beispiel-Programme"},
        {223, "Zeigt Zeilen- und Spaltenposition des Cursors"},
        {226, "Zeige Datenmatrix aus aktivem Zebo-Maskenprogramm-Fenster"},
        {245, "Fenster überlappend"}, {173, "Fenster nebeneinander"}, {174, "Fenster untereinander"},
        {227, "Neue Datei anlegen"}, {228, "Lade Datei"}, {229, "Speichern"}};
    for (const auto& [id, text] : tips) {
        std::string tip;
        // The frame fills the std::string whose address is passed in the lparam.
        plattform::sende(rahmen_, plattform::N_TOOLTIP_TEXT, id, reinterpret_cast<plattform::lparam>(&tip));
        EXPECT_EQ(tip, text) << id;
    }
}

TEST_F(RahmenTest, OwnerDrawnButtonsPaintTheirPicture) {
    starte();
    const plattform::bild& normal = res::bitmap(BMP_NEBENEINANDER);
    const plattform::bild& gedrueckt = res::bitmap(BMP_NEBENEINANDER_GEDRUECKT);
    for (bool druck : {false, true}) {
        auto g = plattform::hole_geraet(rahmen_);
        // The drawing record is cleared so that only this paint is counted.
        kopflos::zeichnungen_leeren(rahmen_);
        plattform::zeichne_element e;
        e.befehl = IDM_NEBENEINANDER;
        // The button is 24 wide and 23 high, so the picture is centred in it. For example, a 16 x
        // 15 picture would be drawn at 100 + 4 = 104, 4.
        e.lage = {100, 0, 124, 23};
        e.geraet = g.get();
        e.gedrueckt = druck;
        plattform::sende(rahmen_, plattform::N_ZEICHNE_ELEMENT, 0, reinterpret_cast<plattform::lparam>(&e));
        // A pressed button draws the second bitmap with the same centring.
        const plattform::bild& b = druck ? gedrueckt : normal;
        ASSERT_EQ(kopflos::zeichnungen(rahmen_).size(), 1u);
        EXPECT_EQ(kopflos::zeichnungen(rahmen_)[0],
                  "zeichne_bild " + std::to_string(100 + (24 - b.breite) / 2) + " " +
                      std::to_string((23 - b.hoehe) / 2) + " " + std::to_string(b.breite) + " " +
                      std::to_string(b.hoehe));
    }
}

// ------------------------------------------------------------ heap check

TEST_F(RahmenTest, HeapCheckReportsADamagedTable) {
    starte();
    oeffne("A.ZEB");
    kopflos::boxen_leeren();
    // With its second argument true the check reports even when nothing is wrong, and returns 1.
    EXPECT_EQ(heap_pruefung("Test", true), 1);
    EXPECT_EQ(kopflos::letzte_box_text(), "Heap_OK Test");
    tabelle().offene_fenster += 1;  // the count no longer matches the slots in use
    // A mismatch returns 0 and shows a box naming the place passed in.
    EXPECT_EQ(heap_pruefung("in close_window"), 0);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Heap_BADNODE in close_window\n\nZebo neu starten !!\nFenster in anderer Reihenfolge laden");
    tabelle().offene_fenster -= 1;
    kopflos::boxen_leeren();
    // Without that argument a passing check shows no box.
    EXPECT_EQ(heap_pruefung("still"), 1);
    EXPECT_TRUE(kopflos::boxen().empty());
}

}  // namespace zebo::test
