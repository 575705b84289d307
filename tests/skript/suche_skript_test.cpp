// Search and replace through zebo --skript: F5 and F6 in a program, a replace
// that asks before each replacement, a replace over a folder (the search
// list opened for want of a window), and the path adjustment on the
// delivered base folder.
#include <string>

#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class SucheSkript : public SkriptUmgebung {};

TEST_F(SucheSkript, SuchenUndWiederholen) {
    const programm_lauf l = fuehre_aus(
        "lade PROGS/DEMO1.ZEB\n"
        "dialog 400 401=DEMO-WARNUNG OK\n"
        "taste F5\n"
        "taste F6\n"
        // A key that became a command swallows the character it makes; F6 makes
        // none, and "tippe" sends characters without their keys: a key between.
        "taste Rechts\n"
        "taste Links\n"
        "tippe \"!\"\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "\nDEMO-WARNUNG  (eine Warnung)\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\nDEMO-WARNUNG!  (noch eine Warnung)\n")) << l.aus;
}

TEST_F(SucheSkript, ErsetzenMitRueckfrage) {
    const programm_lauf l = fuehre_aus(
        "lade PROGS/DEMO1.ZEB\n"
        "dialog 400 401=DEMO 402=PROBE 406=an OK\n"
        "dialog 680 Ersetzen\n"
        "dialog 680 \"Nicht Ersetzen\"\n"
        "dialog 680 Abbruch\n"
        "taste Umschalt+F5\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The first match is in the comment (replaced), the second skipped, at the third the run ends.
    EXPECT_TRUE(enthaelt(l.aus, "\n; erzeugt für die Schlüsselworte PROBE-... Warnungen")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\nDEMO-WARNUNG  (eine Warnung)\nDEMO-FEHLER   (ein Fehler)\n")) << l.aus;
}

TEST_F(SucheSkript, ErsetzenInAllenDateienEinesVerzeichnis) {
    fs::create_directories(basis_ / "PROGS" / "umfrage");
    schreibe("PROGS/umfrage/a.zeb", "#ZebPrg\r\nLIES ALTDATEN\r\n");
    schreibe("PROGS/umfrage/B.ZEB", "LIES altdaten\r\n");
    schreibe("PROGS/umfrage/c.txt", "LIES ALTDATEN\r\n");
    const programm_lauf l = fuehre_aus(
        "dialog 400 401=ALTDATEN 402=NEUDATEN 404=an OK\n"
        "antworte ok\n"  // how the file choice goes on
        "antworte ok\n"  // FERTIG
        "datei PROGS/umfrage/a.zeb\n"
        "dialog 1250 1251=*.zeb OK\n"
        "befehl 166\n");
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(lies("PROGS/umfrage/a.zeb"), "#ZebPrg\r\nLIES NEUDATEN\r\n");
    EXPECT_EQ(lies("PROGS/umfrage/B.ZEB"), "LIES NEUDATEN\r\n");  // "nicht unterscheiden" is preset
    EXPECT_EQ(lies("PROGS/umfrage/c.txt"), "LIES ALTDATEN\r\n");
    EXPECT_TRUE(enthaelt(l.aus, "BOX ok \"ZEBO\" \"FERTIG\\nAlle Dateien des Verzeichnisses wurden durchsucht\""))
        << l.aus;
}

TEST_F(SucheSkript, PfadeDerGeliefertenDateienAnpassen) {
    const std::string basis = basis_.string();
    const programm_lauf l = fuehre_aus(
        "antworte ok\n"  // the flicker notice
        "antworte ok\n"  // FERTIG
        "befehl 169\n"
        "antworte ok\n"  // the flicker notice
        "antworte ok\n"  // group 2
        "antworte ok\n"  // group 3
        "antworte ok\n"  // group 4
        "antworte ok\n"  // nothing to do
        "befehl 169\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "\"FERTIG\\nPfadname der Zebo-Programme auf Zebo-Verzeichnis\\n" + basis +
                                    "\\nangepasst\"")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "ist nicht notwendig\\n\\nDie Pfade sind korrekt\"")) << l.aus;
    const std::string algo = "ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN/";
    EXPECT_TRUE(enthaelt(lies(algo + "MITTELW.ZEB"), "DATEI      " + basis + "/TESTDAT/UMFRAGE.DAT\r\n"));
    EXPECT_FALSE(enthaelt(lies(algo + "KORREL.ZEB"), "/opt/zebo/basis"));
    EXPECT_EQ(lies("ZEBO_MSK/AA.msk").substr(0, basis.size() + 2), basis + "\r\n");
}

}  // namespace
}  // namespace zebo::test
