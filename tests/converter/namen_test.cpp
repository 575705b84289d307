/*
 * Checks the converter's name rules. laengenregel trims blanks, then, depending on the adjustment
 * mode, cuts the text to the limit, keeps it, or passes it to a namens_rueckfrage object whose
 * answer is still bound by the limit. The two replacement functions turn separator characters into
 * dots.
 */
#include "converter/namen.h"

#include <gtest/gtest.h>

namespace zebo::konverter {
namespace {

// Stands in for the question dialog: records every proposal it is asked about and always answers
// with the text given at construction.
struct antwortet : namens_rueckfrage {
    std::string antwort;
    std::vector<std::string> gefragt;
    explicit antwortet(std::string a) : antwort(std::move(a)) {}
    std::string korrigiere(const std::string& vorschlag) override {
        gefragt.push_back(vorschlag);
        return antwort;
    }
};

TEST(Namen, Laengenregel) {
    struct fall {
        const char* text;
        int laenge, anpassung;
        const char* ergebnis;
    };
    const fall faelle[] = {
        {"  Alter  ", 5, abschneiden, "Alter"},        // blanks do not count
        {"Nettoeinkommen", 5, abschneiden, "Netto"},
        {"Nettoeinkommen", 5, uebernehmen, "Nettoeinkommen"},
        {"Nettoeinkommen", 5, rueckfragen, "Netto"},  // no question interface: cut
        {"     ", 5, abschneiden, ""},
        {"abc", 0, abschneiden, ""},
        {"abc", -3, abschneiden, ""},
    };
    // No question interface is passed, so the rueckfragen case falls back to cutting.
    for (const auto& f : faelle)
        EXPECT_EQ(laengenregel(f.text, f.laenge, f.anpassung, nullptr), f.ergebnis) << f.text;
}

TEST(Namen, RueckfrageHaeltDieGrenzenDesDialogs) {
    antwortet kurz("Einkommen");
    EXPECT_EQ(laengenregel(" Nettoeinkommen ", 10, rueckfragen, &kurz), "Einkommen");
    ASSERT_EQ(kurz.gefragt.size(), 1u);
    EXPECT_EQ(kurz.gefragt[0], "Nettoeinkommen");
    antwortet zu_lang("Monatseinkommen");  // the field takes no more than the proposal ...
    EXPECT_EQ(laengenregel("Alter in Jahren", 20, rueckfragen, &zu_lang), "Alter in Jahren");
    // "Monatseinkommen" has 15 characters; with limit 10 the answer is cut to its first 10,
    // "Monatseink".
    EXPECT_EQ(laengenregel("Einkommen netto", 10, rueckfragen, &zu_lang), "Monatseink");  // ... and "Ok" cuts
    antwortet nie("x");
    EXPECT_EQ(laengenregel("kurz", 10, rueckfragen, &nie), "kurz");
    EXPECT_TRUE(nie.gefragt.empty());
}

TEST(Namen, ZeichenErsetzung) {
    std::string name = "a;b:c+d-e*f/g<h>i,j!k=l(m)n&o|p~q#r%s\"t'u v";
    ersetze_in_variablennamen(name);
    EXPECT_EQ(name, "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.u v");
    std::string label = "ja; nein, 1:2 (x)";
    ersetze_in_wertelabel(label);
    EXPECT_EQ(label, "ja. nein. 1.2 (x)");
}

}  // namespace
}  // namespace zebo::konverter
