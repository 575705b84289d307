// The delivered content of the button actions: the delivered masks together
// use every kind of button, and what each button reads is there: the option
// box files with their end line and the labels of their buttons, the lists
// and sections of ZEBO_RSC, the files of the hidden result parts.
#include <filesystem>
#include <set>
#include <string>

#include "dienste/basis.h"
#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "masks/marker.h"
#include "masks/resource_listen.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

namespace fs = std::filesystem;

class GeliefertKnoepfe : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        setze_basis_ordner(ordner);
    }
    // The end line of a box ("#", the shading marker or "&", "#" at columns 3 to 5).
    static bool hat_box_ende(const std::vector<std::string>& zeilen) {
        for (const std::string& z : zeilen)
            if (z.size() > 5 && z[3] == '#' && z[5] == '#' && (z[4] == '&' || z[4] == '\xF6')) return true;
        return false;
    }
    // The end line of a result part: two characters, the second the shading marker.
    static bool hat_teil_ende(const std::vector<std::string>& zeilen) {
        for (const std::string& z : zeilen)
            if (z.size() == 2 && z[1] == '\xF6') return true;
        return false;
    }
    // Checks what the buttons of a text read; adds their kinds to `arten`.
    void pruefe_knoepfe(const fs::path& datei, std::set<int>& arten) {
        const auto zeilen = lies_zeilen(datei);
        ASSERT_FALSE(zeilen.empty()) << datei;
        const std::string name = datei.filename().string();
        for (const std::string& z : zeilen) {
            EXPECT_LE(z.size(), 120u) << name << ": " << z;
            for (int m : masken::knopf_spalten) {
                if (!masken::ist_knopf(z, m, 0x9D) || z.size() < static_cast<std::size_t>(m + 4)) continue;
                const char a = z[m + 1], b = z[m + 2], l = z[m + 3];
                const int art = masken::knopf_art(l);
                arten.insert(art);
                if (l == 'r') arten.insert(20);
                const auto n = masken::dekodiere_knopfziffer(a, b);
                std::string text;
                if (l == 'p' || l == 'q') {
                    ASSERT_TRUE(n) << name << ": " << z;
                    const fs::path ink = fs::path(ordner) / "ZEBO_MSK" / ("inklud" + masken::kodiere_knopfziffer(*n) + ".ink");
                    EXPECT_TRUE(hat_box_ende(lies_zeilen(ink))) << ink;
                    EXPECT_EQ(masken::lies_abschnitt("inkknopf.rsc", *n, text), 1) << name << ": " << z;
                    if (l == 'p') pruefe_knoepfe(ink, arten);
                } else if (l == 's' || l == 't') {
                    ASSERT_TRUE(n) << name << ": " << z;
                    EXPECT_TRUE(hat_teil_ende(lies_zeilen(datei.string() + "." + masken::kodiere_knopfziffer(*n)))) << z;
                } else if (l == 'n') {
                    ASSERT_TRUE(n) << name << ": " << z;
                    EXPECT_EQ(masken::lies_abschnitt("param2.rsc", *n, text), 1) << name << ": " << z;
                    EXPECT_FALSE(text.empty()) << z;
                } else if (art == 1 || art == 13) {
                    const auto liste = masken::lies_resource_liste(art == 1 ? "param.rsc" : "param3.rsc",
                                                                   (a - '0') * 10 + (b - '0'));
                    ASSERT_TRUE(liste) << z;
                    EXPECT_FALSE(liste->eintraege.empty()) << name << ": " << z;
                }
            }
        }
    }
    const std::string ordner = std::string(ZEBO_QUELLEN) + "/resources/basis";
};

TEST_F(GeliefertKnoepfe, JedeArtKommtVorUndFindetWasSieLiest) {
    std::set<int> arten;
    for (const auto& e : fs::directory_iterator(fs::path(ordner) / "ZEBO_MSK"))
        if (e.path().extension() == ".Msk") pruefe_knoepfe(e.path(), arten);
    for (int art = 1; art <= 23; ++art) EXPECT_TRUE(arten.count(art)) << "Knopfart " << art;
    EXPECT_TRUE(plattform::kopflos::boxen().empty()) << plattform::kopflos::letzte_box_text();
}

}  // namespace
}  // namespace zebo::test
