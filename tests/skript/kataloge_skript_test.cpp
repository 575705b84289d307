// zebo --skript with the delivered catalogs: a procedure chosen in
// "Welches Verfahren wollen Sie rechnen ?" loads its mask; the coefficient
// catalog shows a coefficient's help page, refuses a heading and loads an
// example program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class KatalogSkript : public SkriptUmgebung {};

TEST_F(KatalogSkript, VerfahrenLaedtMaske) {
    const programm_lauf l = fuehre_aus(
        "dialog 970 973=\"  Kreuztabellen mit Chi-Quadrat-Test              03;03;\" OK\n"
        "dialog 971 973=\"Prog09m    Kreuztabelle mit Chi-Quadrat-Test und Kontingenzkoeffizient\" "
        "\"Lade selektiertes Programm\"\n"
        "befehl 27\n"
        "position\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_FALSE(enthaelt(l.aus, "UNBENUTZT")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Prog09m.Msk\" ")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, " sperre\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Tabelle: Zeilen mit Spalten mit Kontrolle = [Geschlecht mit Gruppe];")) << l.aus;
}

TEST_F(KatalogSkript, KoeffizientMitInfoUndOberbegriff) {
    const programm_lauf l = fuehre_aus(
        // The help page of -30 (KOEFFIZ2.HLP) must hold this line, or the answer fails.
        "dialog 435 436=\"Chi-Quadrat nach Pearson\" 437\n"
        "erwarte \"Dies ist ein Oberbegriff\\nkein selektierbarer Koeffizient\"\n"
        "antworte ok\n"
        "dialog 972 973=\"  Chi-Quadrat nach Pearson\" 974=Prog09b klick=\"Info zu Programm\" "
        "973=Zusammenhangsmaße 974=Prog09b \"Lade Prog\"\n"
        "befehl 28\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_FALSE(enthaelt(l.aus, "UNBENUTZT")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Prog09b.ZEB\" ")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "Kreuztabelle: Geschlecht mit Gruppe; Chi_Quadrat;")) << l.aus;
}

}  // namespace
}  // namespace zebo::test
