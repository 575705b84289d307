// zebo --skript with the delivered program masks: the write lock on load and
// with F4, typing inside and outside fields, the help of a button, the
// calculator and "Zeige Daten" with its jump into the data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class MaskenSkript : public SkriptUmgebung {};

TEST_F(MaskenSkript, SchreibsperreTippenUndKnopfhilfe) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/Regress.Msk\n"
        "position\n"
        "cursor 9 28\n"          // before the 6 of "Vereinbare Variable = [6]"
        "taste Entf\n"
        "tippe \"12\"\n"
        "cursor 9 5\n"           // on the label: no field
        "antworte ok\n"
        "tippe \"x\"\n"
        "antworte ok\n"
        "klick 8 4 strg\n"       // the button "Datei einsetzen" with Ctrl: its help
        "taste F4\n"
        "position\n"
        "cursor 9 4\n"
        "taste Rechts\n"        // a key first: the script's typing has no key of its own
        "tippe \"x\"\n"
        "taste F4\n"
        "position\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "POSITION 1 1 1 sperre\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "BOX ok \"ZEBO\" \"Kein Eingabefeld\"\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "BOX ok \"ZEBO\" \"Datei einsetzen\\n\\nEs wird eine Dialogbox")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, " frei\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\n  ¡ xVereinbare Variable = [12];\n")) << l.aus;
    const auto letzte = l.aus.rfind("POSITION");
    EXPECT_TRUE(enthaelt(l.aus.substr(letzte), " sperre\n")) << l.aus;
}

// The button above the first region clears the fields of the region below it
// and, pressed again, brings their entries back; its text says which comes next.
TEST_F(MaskenSkript, LeereAlleEingabefelderUndHoleSieZurueck) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/TTest.Msk\n"
        "klick 5 4\n"
        "zeige\n"
        "klick 5 4\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    const auto zweite = l.aus.find("TEXT \"", l.aus.find("TEXT \"") + 1);
    ASSERT_NE(zweite, std::string::npos) << l.aus;
    const std::string geleert = l.aus.substr(0, zweite), zurueck = l.aus.substr(zweite);
    EXPECT_TRUE(enthaelt(geleert, "FFd Hole alle Eingaben wieder zurueck")) << l.aus;
    EXPECT_TRUE(enthaelt(geleert, "Gruppe 1: Wert    = [ ];")) << l.aus;
    EXPECT_TRUE(enthaelt(geleert, "Gruppe 2: Wert    = [ ];")) << l.aus;
    EXPECT_TRUE(enthaelt(zurueck, "FFd Leere alle Eingabefelder")) << l.aus;
    EXPECT_TRUE(enthaelt(zurueck, "Gruppe 1: Wert    = [1];")) << l.aus;
    EXPECT_TRUE(enthaelt(zurueck, "Gruppe 2: Wert    = [2];")) << l.aus;
}

TEST_F(MaskenSkript, ZuVieleFelderBeimLaden) {
    std::string maske = "#KrzPrg\r\n";
    for (int i = 0; i < 200; ++i) maske += "  \xAD Feld [" + std::to_string(i) + "];\r\n";
    maske += "  \xAD Feld [zu viel];\r\nletzte Zeile\r\n";
    std::ofstream(basis_ / "PROGS" / "gross.msk", std::ios::binary) << maske;
    const programm_lauf l = fuehre_aus(
        "antworte ok\n"
        "lade PROGS/gross.msk\n"
        "position\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "BOX ok \"ZEBO\" \"*** Zu viele Masken-Editierfelder\"\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "POSITION 1 1 1 sperre\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\" 201\n")) << l.aus;  // the header and the 200 lines with fields
    EXPECT_FALSE(enthaelt(l.aus, "zu viel")) << l.aus;
}

TEST_F(MaskenSkript, KalkulatorRechnet) {
    const programm_lauf l = fuehre_aus(
        "befehl 36\n"
        "position\n"
        "antworte ok\n"
        "befehl 36\n"
        "antworte ok\n"          // "Ergebnis ist geladen"
        "taste F9\n"
        "warte-auf-lauf 30\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "POSITION 1 1 1 sperre\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\"Es ist schon ein Kalkulator-Fenster vorhanden\\nVerwenden Sie dieses\"")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Kalkulat.ERG\" ")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Rechne  = [(12,5 + 7,5) * 3 / 4];")) << l.aus;
}

TEST_F(MaskenSkript, ZeigeDatenSpringtZurDatenmatrix) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/Deskript.Msk\n"
        "antworte 1\n"           // "Analysevariable"
        "befehl 226\n"
        "warte-auf-lauf 30\n"
        "position\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "BOX auswahl \"Auswahl\" \"Daten und Variablennamen\\naus der aktuellen Programm-Maske")) << l.aus;
    const auto text = l.aus.find("TEXT \"");
    ASSERT_NE(text, std::string::npos) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Datenanzeige fuer Daten-Nummer 5")) << l.aus;
    // The line "Einheit        Alter" is the first visible line, the cursor below it.
    const std::string ergebnis = l.aus.substr(l.aus.find('\n', text) + 1);
    int nummer = 0;
    std::size_t pos = 0;
    for (int n = 1; pos < ergebnis.size(); ++n) {
        const std::size_t ende = ergebnis.find('\n', pos);
        if (ergebnis.compare(pos, ende - pos, "Einheit        Alter") == 0) nummer = n;
        pos = ende + 1;
    }
    ASSERT_GT(nummer, 0) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "POSITION " + std::to_string(nummer + 1) + " 1 " + std::to_string(nummer) + " ")) << l.aus;
}

}  // namespace
}  // namespace zebo::test
