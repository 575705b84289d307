// Menu 1: every command of the frame's command table is there with its text,
// nothing appears twice that should not, and keyboard- or tool-bar-only ids
// stay out of the menu.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/befehle.h"
#include "resources/resourcen.h"

namespace {

using plattform::menue_eintrag;

// A leaf of the menu: its command id and its visible text.
struct menue_punkt {
    int befehl;
    std::string text;
};

// Walks the tree depth-first and appends leaves in menu order. An entry with children is only
// descended into, so its own befehl and text are never collected. Separators are skipped, so their
// command id never counts as a menu command.
void sammle(const std::vector<menue_eintrag>& eintraege, std::vector<menue_punkt>& aus) {
    for (const auto& e : eintraege) {
        if (!e.kinder.empty()) sammle(e.kinder, aus);
        else if (!e.trenner) aus.push_back({e.befehl, e.text});
    }
}

// Always reads menu 1; menus with other ids are not examined.
std::vector<menue_punkt> alle_punkte() {
    std::vector<menue_punkt> v;
    sammle(zebo::res::menue(1).eintraege, v);
    return v;
}

// A multimap keeps every text of a command, so an id that occurs twice (28 in the quoted list)
// retains both of its texts.
std::multimap<int, std::string> nach_befehl() {
    std::multimap<int, std::string> m;
    for (const auto& p : alle_punkte()) m.emplace(p.befehl, p.text);
    return m;
}

// Looks at every text recorded for the id and succeeds on the first exact match, so a second text
// for the same id can also be found.
bool hat_text(const std::multimap<int, std::string>& m, int id, const std::string& text) {
    const auto [von, bis] = m.equal_range(id);
    for (auto it = von; it != bis; ++it)
        if (it->second == text) return true;
    return false;
}

// The menu texts the command table quotes, exactly.
const std::vector<menue_punkt> zitierte_texte = {
    {52, "Neue Datei anlegen"},
    {50, "Laden\tF2"},
    {54, "Speichern ohne Backup\tF3"},
    {55, "Speichern mit  Backup\tShift F3"},
    {56, "Speichern unter dem Namen ..."},
    {57, "Block Speichern unter dem Namen ..."},
    {58, "Block Speichern unter dem Namen ..."},
    {71, "gesamter Text"},
    {67, "Block"},
    {69, "Textrechteck"},
    {68, "Block Speichern für Textverarbeitung"},
    {70, "Textrechteck Speichern für Textverarbeitung"},
    {72, "Hilfe"},
    {73, "Hilfe"},
    {191, "Drucke Alles"},
    {192, "Drucke Block"},
    {188, "Drucke Block"},
    {53, "Datei in Fenster umbenennen"},
    {60, "Datei auf Platte/Disk umbenennen"},
    {61, "Lösche Datei auf Platte/Disk"},
    {59, "Lösche aktives Fenster"},
    {178, "Lösche aktives Fenster"},
    {63, "Änderung schon gespeichert ??"},
    {48, "Zebo arbeitet im ASCII-Code"},
    {49, "Zebo arbeitet im ANSI-Code"},
    {64, "Verlasse ZEBO"},
    {62, "Über ZEBO"},
    {140, "Lösche Zeile\tStrg Y"},
    {141, "Lösche Zeile ab Cursor\tShift Entf"},
    {142, "Restauriere Zeile\tAlt R"},
    {143, "Dupliziere Zeile\tAlt D"},
    {144, "Trenne Zeile bei Cursor\tAlt T"},
    {145, "Verbinde zwei Zeilen\tAlt B"},
    {146, "Cursor zu Zeilenanfang\tPos 1"},
    {147, "Cursor zu Zeilenende\tEnde"},
    {148, "Gehe zu 1. Zeile\tStrg Pos1"},
    {149, "Gehe zu letzter Zeile\tStrg Ende"},
    {150, "Gehe zu Zeile ...\tAlt G"},
    {82, "Anfang Block        Strg+Mausklick"},
    {84, "Ende Block           Strg+Mausklick"},
    {86, "Zeile als Block\tStrg+Z"},
    {87, "Alles als Block"},
    {88, "Markiere Alles"},
    {89, "Kopiere Block hinter Crszeile\tStrg+K"},
    {90, "Verschiebe Block hinter Crszeile\tStrg+M"},
    {92, "Lösche Block\tStrg+X  oder  Strg+L"},
    {93, "Zeige Block\tStrg+S"},
    {95, "Lösche Markierung\tStrg+O"},
    {187, "Lösche Markierungen\tEsc"},
    {180, "Markierten Text-Block in Zwischenablage\tStrg+C"},
    {183, "Kopiere Block in Zwischenablage\tStrg+C"},
    {185, "Kopiere in Zwischenablage\tAlt+C"},
    {184, "Kopiere in Zwischenablage\tStrg+Alt+U"},
    {186, "Einfügen aus Zwischenablage\tStrg+V"},
    {51, "Einfügen aus Datei"},
    {160, "Suchen"},
    {161, "Wiederhole              F6 oder 2.Maustaste"},
    {162, "Ersetzen"},
    {164, "Suchen in allen Dateien eines Verzeichnis"},
    {166, "Ersetzen in allen Dateien eines Verzeichnis"},
    {6, "Marken: Setze/Springe zu ..."},
    {1398, "Liste aller Zebo-Programme"},
    {26, "Programm-Maske laden"},
    {22, "Muster-Programm laden"},
    {29, "Beispiel-Programm laden"},
    {39, "Statistische Algorithmen in C"},
    {27, "Verfahren"},
    {28, "Index / Koeffizienten"},
    {28, "Was wird wo berechnet"},
    {35, "Statistische Tafelwerte"},
    {20, "Rechne ZEBO-Prog in aktivem Fenster\tF9"},
    {19, "Auf Platte/Disk befindliches ZEBO-Prog rechnen"},
    {30, "Lade zuletzt gerechnetes Zebo-Programm"},
    {21, "Lade abgestürztes oder nicht abgerufenes Zebo-Ergebnis"},
    {36, "Kalkulator"},
    {23, "Maskenmodus (Schreibsperre): EIN\tF4"},
    {24, "Maskenmodus (Schreibsperre): AUS\tF4"},
    {1107, "Methode II: Dateneingabemaske anlegen"},
    {1108, "Methode II: Dateneingabemaske laden - Daten eingeben"},
    {1109, "Methode II: Daten bearbeiten/verändern"},
    {1125, "Methode I : Dateneingabemaske anlegen"},
    {1126, "Methode I : Dateneingabemaske laden - Daten eingeben"},
    {212, "Methode II: SPSS oder Excel --> Zebo"},
    {213, "Methode I : SPSS <--> Zebo: Datei-Import und -Export"},
    {193, "Einfügemodus\tEinfg"},
    {194, "Überschreibemodus\tEinfg"},
    {195, "Wortumbruch"},
    {196, "Textformat einstellen"},
    {197, "Text formatieren                  F12"},
    {190, "Seitenumbruch ab Cursorzeile bis Ende"},
    {208, "Seitenumbruch an Cursorzeile setzen"},
    {189, "Seitenumbruch löschen"},
    {201, "Text komprimieren"},
    {200, "Text expandieren"},
    {210, "Text in ANSI-Code nach ASCII-Code wandeln"},
    {198, "Zeichensatz auswählen"},
    {207, "Tabellen-Rahmen zeichnen"},
    {202, "Farbe anderer Fenster weiss/blau/sandfarbig"},
    {203, "Fensterfarbe von Programm-Maske weiss/sandfarbig"},
    {204, "Einstellungen"},
    {169, "Pfade zu Programm-Masken, Muster- u. Beispielprogrammen anpassen"},
    {206, "ASCII-Code Zeichen unter Crs\tAlt Q"},
    {172, "Überlappend"},
    {173, "Nebeneinander"},
    {174, "Untereinander"},
    {175, "Minimiere alle Fenster"},
    {177, "Hole minimierte Fenster"},
    {10, "Hilfe"},
    {1388, "Wie man mit Zebo rechnet"},
    {211, "Hilfe zu Daten-Import, -Export"},
};

// Each quoted pair is checked on its own, so a repeated id such as 28 must show both texts. Tabs
// and runs of spaces count as part of the text.
TEST(Menue, ZitierteTexteStehenGenauSoImMenue) {
    const auto m = nach_befehl();
    for (const auto& [id, text] : zitierte_texte) EXPECT_TRUE(hat_text(m, id, text)) << id << " \"" << text << "\"";
}

// Ids of the command table whose texts are ours to write.
const std::vector<int> eigene_texte = {80,  100, 101, 102, 103, 104, 105, 106, 107, 115, 116, 117, 118,
                                       119, 120, 121, 122, 124, 130, 171, 176, 216, 38,  33,  34,  37,
                                       65,  108, 123, 125, 151, 158, 167, 179, 205, 211, 1124};

// Each id in eigene_texte plus 16 more (8 jump-to-mark and 8 set-mark ids, taken as offsets 0 to 7
// from the two constants) must exist and have a non-empty text. find looks only at the first text
// stored for an id.
TEST(Menue, UngezitierteBefehleHabenEinenText) {
    const auto m = nach_befehl();
    std::vector<int> ids = eigene_texte;
    for (int k = 0; k < 8; ++k) {
        ids.push_back(zebo::IDM_SPRINGE_MARKE_1 + k);
        ids.push_back(zebo::IDM_SETZE_MARKE_1 + k);
    }
    for (int id : ids) {
        const auto it = m.find(id);
        // ASSERT stops the test at the first missing id, so later ids are not reported.
        ASSERT_NE(it, m.end()) << id;
        EXPECT_FALSE(it->second.empty()) << id;
    }
}

// Each command's first text must end with its accelerator hint, including the leading tab. For ids
// 351–358 and 371–378, only the first and last of each group are listed.
TEST(Menue, TastenhinweiseFolgenDerBeschleunigerTabelle) {
    const auto m = nach_befehl();
    const std::vector<menue_punkt> hinweise = {
        {116, "\tStrg+Alt+A"}, {117, "\tStrg+Alt+E"}, {118, "\tStrg+Alt+T"}, {119, "\tStrg+Alt+K"},
        {120, "\tStrg+Alt+Z"}, {122, "\tStrg+Alt+S"}, {124, "\tStrg+Alt+O"}, {130, "\tStrg+Alt+Q"},
        {101, "\tAlt+A"},      {102, "\tAlt+E"},      {103, "\tAlt+K"},      {104, "\tAlt+V"},
        {106, "\tAlt+S"},      {107, "\tAlt+O"},      {171, "\tF7"},         {351, "\tStrg+1"},
        {358, "\tStrg+8"},     {371, "\tAlt+1"},      {378, "\tAlt+8"},
    };
    for (const auto& [id, endung] : hinweise) {
        const auto it = m.find(id);
        ASSERT_NE(it, m.end()) << id;
        const std::string& t = it->second;
        // The strict length test means the text must have something in front of the hint. It also
        // keeps t.size() - endung.size() from wrapping around as an unsigned value; compare(...)
        // == 0 is then an ends-with test.
        EXPECT_TRUE(t.size() > endung.size() && t.compare(t.size() - endung.size(), endung.size(), endung) == 0)
            << id << " \"" << t << "\"";
    }
}

TEST(Menue, HilfePunkteBeginnenWieVerabredet) {
    const auto m = nach_befehl();
    for (int id : {33, 34, 37, 65, 72, 73, 108, 123, 125, 151, 158, 167, 179, 205, 211, 1124, 1388}) {
        const auto it = m.find(id);
        ASSERT_NE(it, m.end()) << id;
        const std::string& t = it->second;
        // rfind(prefix, 0) == 0 only looks for the prefix at position 0, so it works as a
        // starts-with test.
        const bool passt = t.rfind("Hilfe", 0) == 0 || t.rfind("Anleitung", 0) == 0 ||
                           t.rfind("Tastenbelegung", 0) == 0 || t.rfind("Wie man mit Zebo rechnet", 0) == 0;
        EXPECT_TRUE(passt) << id << " \"" << t << "\"";
    }
}

TEST(Menue, KeinBefehlDoppeltAusserDemMitZweiTexten) {
    std::map<int, int> anzahl;
    // Counts how often each command id appears among the leaves, with separators already removed.
    for (const auto& p : alle_punkte()) ++anzahl[p.befehl];
    // Only IDM_KOEFFIZIENTEN may appear exactly twice; every other id must appear exactly once.
    for (const auto& [id, n] : anzahl) EXPECT_EQ(n, id == zebo::IDM_KOEFFIZIENTEN ? 2 : 1) << id;
}

TEST(Menue, TastenUndLeistenBefehleSindKeineMenuePunkte) {
    const auto m = nach_befehl();
    // Id 0 is included, but because sammle skips separators, only a real leaf with command 0 would
    // fail here.
    std::vector<int> fremd = {0, 47, 81, 83, 85, 91, 94, 163, 165, 244, 245, 246, 247, 725, 731, 732};
    // Adds the 13 ids from 217 to 229.
    for (int id = 217; id <= 229; ++id) fremd.push_back(id);
    for (int id : fremd) EXPECT_EQ(m.count(id), 0u) << id;
}

TEST(Menue, AufbauIstWohlgeformt) {
    const auto& m = zebo::res::menue(1);
    EXPECT_EQ(m.id, 1);
    ASSERT_FALSE(m.eintraege.empty());
    for (const auto& popup : m.eintraege) {
        // With befehl required to be 0, a top-level entry can never itself be a command.
        EXPECT_FALSE(popup.kinder.empty()) << popup.text;  // the bar holds popups only
        EXPECT_EQ(popup.befehl, 0) << popup.text;
    }
    // No leaf may have an empty text.
    for (const auto& p : alle_punkte()) EXPECT_FALSE(p.text.empty()) << p.befehl;
}

TEST(Menue, GrafikMenueIstPlatzhalterUndUnbekanntIstLeer) {
    // Menu 799 exists only with its id. An unknown id such as 2 gives an empty entry list rather
    // than a failure.
    EXPECT_EQ(zebo::res::menue(799).id, 799);
    EXPECT_TRUE(zebo::res::menue(2).eintraege.empty());
}

}  // namespace
