#include "converter/listen.h"

#include <gtest/gtest.h>

#include "converter/fehlende_werte.h"

namespace zebo::konverter {
namespace {

variablen_tabelle mit_typen(const std::string& typen) {
    variablen_tabelle t(static_cast<int>(typen.size()));
    for (std::size_t i = 0; i < typen.size(); ++i) t.zeile(static_cast<int>(i) + 1)->typ = typen[i] - '0';
    return t;
}

bool numerisch(const variable& v) { return v.typ == 2; }

TEST(Listen, VariablenListeFasstLaeufeZusammen) {
    const auto t = mit_typen("2221002220");
    EXPECT_EQ(variablen_liste(t, 10, numerisch), "1:3,7:9");
    EXPECT_EQ(variablen_liste(t, 10, [](const variable& v) { return v.typ == 1; }), "4");
    EXPECT_EQ(variablen_liste(t, 10, [](const variable& v) { return v.typ == 3; }), "");
    EXPECT_EQ(variablen_liste(t, 2, numerisch), "1:2");  // only variables 1..n count
}

TEST(Listen, VariablenListeBrichtNach60ZeichenNachDemKomma) {
    std::string typen;
    for (int i = 0; i < 40; ++i) typen += "20";  // every second variable of 80
    const std::string liste = variablen_liste(mit_typen(typen), 80, numerisch);
    // "1,3,5,7,9," is 10 characters and every further item adds 3: before
    // item 45 the text has 61 characters, so the break comes there.
    const auto umbruch = liste.find('\n');
    ASSERT_NE(umbruch, std::string::npos);
    EXPECT_EQ(umbruch, 61u);
    EXPECT_EQ(liste.substr(umbruch - 3, 10), "43,\n    45");
    // 40 items take 119 characters with the break: the limit 120 is not reached.
    EXPECT_EQ(liste.size(), 119u);
    EXPECT_EQ(liste.find('\n', umbruch + 1), std::string::npos);
    EXPECT_EQ(liste.substr(liste.size() - 3), ",79");
}

TEST(Listen, LaufListeMitUmbruchVorSpalte70) {
    variablen_tabelle t(40);
    const int breiten[] = {8, 8, 8, 1, 12, 12};
    for (int i = 0; i < 6; ++i) t.zeile(i + 1)->breite = breiten[i];
    auto breite = [](const variable& v) { return v.breite; };
    EXPECT_EQ(lauf_liste(t, 6, breite, true), "3*8,1,2*12");
    // 30 alternating widths 10 and 20: items of 2 characters; the counter starts at 10.
    for (int i = 1; i <= 30; ++i) t.zeile(i)->breite = i % 2 ? 10 : 20;
    const std::string liste = lauf_liste(t, 30, breite, true);
    // 10 + 2 for the first item, 3 for each further: past 70 after 21 items.
    EXPECT_EQ(liste.substr(0, 62), "10,20,10,20,10,20,10,20,10,20,10,20,10,20,10,20,10,20,10,20,10");
    EXPECT_EQ(liste.substr(62, 14), ",\n           2");
    EXPECT_EQ(lauf_liste(t, 30, breite, false).find('\n'), std::string::npos);
}

TEST(FehlendeWerte, GleicheWerteInFolgeBildenEineZeile) {
    variablen_tabelle t(6);
    auto kw = [&](int i, int wert) {
        t.zeile(i)->hat_kw = 1;
        t.zeile(i)->kw_wert = wert;
    };
    kw(3, 9);
    kw(4, 9);
    EXPECT_EQ(fehlende_werte_zeilen(t, 6), "\nV3:4(9=KW)");
    variablen_tabelle u(6);
    t = u;
    kw(3, 9);
    kw(5, 9);
    kw(6, -1);
    EXPECT_EQ(fehlende_werte_zeilen(t, 6), "\nV3(9=KW)\nV5(9=KW)\nV6(-1=KW)");
}

}  // namespace
}  // namespace zebo::konverter
