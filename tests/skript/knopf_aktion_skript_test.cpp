// zebo --skript with the buttons of the delivered mask "Varianz.Msk": counting,
// clearing and restoring all fields, an option box opened and closed, a file
// name put into a field through the file dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class KnopfSkript : public SkriptUmgebung {};

TEST_F(KnopfSkript, ZaehlenLeerenUndZurueckholen) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/Varianz.Msk\n"
        "klick 28 4\n"   // "13e": 2 -> 3
        "klick 28 4\n"   // 3 -> 1
        "klick 29 6\n"   // the back half of "80r": 95 -> 94
        "klick 7 4\n"    // "FFd": every field of the data region is cleared
        "zeige\n"
        "klick 7 4\n"    // and comes back
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    const auto zweites = l.aus.rfind("TEXT \"");
    ASSERT_NE(zweites, std::string::npos) << l.aus;
    const std::string geleert = l.aus.substr(0, zweites), zurueck = l.aus.substr(zweites);
    EXPECT_TRUE(enthaelt(geleert, "Nachkommastellen (1 bis 3)             [1];")) << l.aus;
    EXPECT_TRUE(enthaelt(geleert, "Konfidenzniveau in Prozent             [94];")) << l.aus;
    EXPECT_TRUE(enthaelt(geleert, "FFd Hole alle Eingaben wieder zurueck")) << l.aus;
    EXPECT_TRUE(enthaelt(geleert, "01¡Ø01d Abhängige Variable = [ ] \\")) << l.aus;
    EXPECT_TRUE(enthaelt(zurueck, "FFd Leere alle Eingabefelder")) << l.aus;
    EXPECT_TRUE(enthaelt(zurueck, "01¡Ø01d Abhängige Variable = [V4]\\")) << l.aus;
}

TEST_F(KnopfSkript, OptionsboxOeffnenUndSchliessen) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/Varianz.Msk\n"
        "dialog 1470 OK\n"
        "klick 36 4\n"   // "01p": the box opens
        "zeige\n"
        "klick 36 4\n"   // "01q": and closes
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    const auto zweites = l.aus.rfind("TEXT \"");
    const std::string offen = l.aus.substr(0, zweites), zu = l.aus.substr(zweites);
    EXPECT_TRUE(enthaelt(offen, "01q Loesche wieder diese Box (dann Voreinstellungen wieder gueltig)")) << l.aus;
    EXPECT_TRUE(enthaelt(offen, "21d Ausreißer weglassen ab |z| = [3,5];")) << l.aus;
    EXPECT_TRUE(enthaelt(zu, "01p Oeffne Box: Weitere Optionen der Ausgabe")) << l.aus;
    EXPECT_FALSE(enthaelt(zu, "Ausreißer")) << l.aus;
}

TEST_F(KnopfSkript, DateinameAusDemDateidialog) {
    const programm_lauf l = fuehre_aus(
        "lade ZEBO_MSK/Varianz.Msk\n"
        "antworte ok\n"  // "Selektieren Sie jetzt über die Datei-Auswahlbox ..."
        "datei /tmp/umkodierung.txt\n"
        "klick 18 4\n"   // "01c": the file of recodings
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Umkodierungen aus Datei = [Inkludiere Datei 15 \"/tmp/umkodierung.txt\";]\n"))
        << l.aus;
}

}  // namespace
}  // namespace zebo::test
