// Progress of long loads and saves in the frame's status bar: percentages that
// grow, and the bar hidden at the end; short work shows no bar at all.
#include "dienste/fortschritt.h"
#include "tests/textwin/datei_umgebung.h"

namespace zebo::test {
namespace {

class Fortschritt : public DateiUmgebung {
protected:
    void TearDown() override {
        setze_fortschritt_verzoegerung(std::chrono::milliseconds(500));
        DateiUmgebung::TearDown();
    }

    // What the bar was given since `ab` values were recorded.
    std::vector<int> fortschritte_ab(std::size_t ab) const {
        const auto alle = plattform::kopflos::statusleisten_fortschritte(rahmen);
        return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(ab, alle.size())), alle.end()};
    }

    // 12 MB in lines of 100 characters: a few steps of progress.
    std::string grosse_datei() {
        std::string inhalt;
        const std::string zeile = std::string(98, 'x') + "\r\n";
        inhalt.reserve(12'000'000);
        while (inhalt.size() < 12'000'000) inhalt += zeile;
        return datei_mit("gross.txt", inhalt);
    }
};

void erwarte_steigend_dann_versteckt(const std::vector<int>& werte) {
    ASSERT_GE(werte.size(), 3u);
    EXPECT_EQ(werte.back(), -1);
    for (std::size_t k = 0; k + 1 < werte.size(); ++k) {
        EXPECT_GE(werte[k], 0);
        EXPECT_LE(werte[k], 100);
        if (k > 0) {
            EXPECT_GT(werte[k], werte[k - 1]);
        }
    }
}

TEST_F(Fortschritt, LadenUndSpeichernMeldenSteigendeProzenteUndVerstecktenBalken) {
    setze_fortschritt_verzoegerung(std::chrono::milliseconds(0));
    const std::string pfad = grosse_datei();
    std::size_t ab = plattform::kopflos::statusleisten_fortschritte(rahmen).size();
    const int id = lade(pfad);
    ASSERT_EQ(ergebnis, 1);
    {
        SCOPED_TRACE("laden");
        erwarte_steigend_dann_versteckt(fortschritte_ab(ab));
    }
    ab = plattform::kopflos::statusleisten_fortschritte(rahmen).size();
    ASSERT_EQ(speichere_zeilen(id, 0, letzte_zeile_von(id), temp.datei("kopie.txt")), 1);
    {
        SCOPED_TRACE("speichern");
        erwarte_steigend_dann_versteckt(fortschritte_ab(ab));
    }
}

TEST_F(Fortschritt, ArbeitKuerzerAlsDieVerzoegerungZeigtKeinenBalken) {
    setze_fortschritt_verzoegerung(std::chrono::hours(1));
    const std::string pfad = grosse_datei();
    const std::size_t ab = plattform::kopflos::statusleisten_fortschritte(rahmen).size();
    const int id = lade(pfad);
    ASSERT_EQ(ergebnis, 1);
    ASSERT_EQ(speichere_zeilen(id, 0, letzte_zeile_von(id), temp.datei("kopie.txt")), 1);
    EXPECT_TRUE(fortschritte_ab(ab).empty());
}

}  // namespace
}  // namespace zebo::test
