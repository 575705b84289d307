// The sources keep to the layer table; the check itself finds what breaks it.
#include "tests/schichten/schichten.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

namespace zebo::schichten {
namespace {

// Writes one "file:line: include (reason)" line per violation, so a failed expectation lists every
// one.
std::string als_text(const std::vector<verstoss>& v) {
    std::ostringstream s;
    for (const verstoss& x : v) s << x.datei << ":" << x.zeile << ": " << x.include << " (" << x.grund << ")\n";
    return s.str();
}

// Runs the check over the real source tree at ZEBO_QUELLEN.
TEST(Schichten, DieQuellenHaltenSichAnDieTabelle) {
    const auto v = pruefe(ZEBO_QUELLEN, projekt_tabelle());
    EXPECT_TRUE(v.empty()) << als_text(v);
}

TEST(Schichten, QtNurImQtBackend) {
    const auto v = qt_ausserhalb_des_backends(ZEBO_QUELLEN);
    EXPECT_TRUE(v.empty()) << als_text(v);
}

// For each folder, a depth-first walk follows the allowed edges. Reaching the start again would
// mean a cycle. For example, plattform/kopflos leads to plattform and plattform/kern, and from
// there only to zeichensatz, which has no edges.
TEST(Schichten, JederOrdnerDerTabelleDarfNurTiefereOrdnerEinbinden) {
    // No cycle: following the allowed edges never comes back to the start.
    const tabelle t = projekt_tabelle();
    for (const auto& [start, _] : t) {
        std::vector<std::string> offen(t.at(start).begin(), t.at(start).end());
        std::set<std::string> gesehen;
        while (!offen.empty()) {
            const std::string o = offen.back();
            offen.pop_back();
            ASSERT_NE(o, start) << "Kreis über " << start;
            // A folder already seen, or a target the table does not list, adds no further edges.
            if (!gesehen.insert(o).second || !t.count(o)) continue;
            offen.insert(offen.end(), t.at(o).begin(), t.at(o).end());
        }
    }
}

// Each test builds a scratch tree in a per-process temp folder, which is removed before and after.
class SchichtenVorlage : public ::testing::Test {
protected:
    void SetUp() override {
        wurzel_ = fs::temp_directory_path() / ("zebo_schichten_" + std::to_string(::getpid()));
        fs::remove_all(wurzel_);
    }
    void TearDown() override { fs::remove_all(wurzel_); }

    void datei(const std::string& relativ, const std::string& inhalt) {
        fs::create_directories((wurzel_ / relativ).parent_path());
        std::ofstream(wurzel_ / relativ) << inhalt;
    }

    fs::path wurzel_;
};

TEST_F(SchichtenVorlage, NachObenUndSeitwaertsWirdMitDateiUndZeileGemeldet) {
    struct fall {
        const char* datei;
        const char* include;
        bool erlaubt;
    };
    const fall faelle[] = {
        {"textwin/a.cpp", "runs/lauf.h", false},           // up
        {"textwin/b.cpp", "shell/rahmen.h", false},        // up
        {"dienste/c.cpp", "textwin/fenster_tabelle.h", false},
        {"runs/d.cpp", "editing/block.h", false},          // sideways
        {"plattform/e.cpp", "resources/befehle.h", false},
        {"converter/kommandozeile/f.cpp", "converter/fenster/fenster_umgebung.h", false},
        {"textwin/g.cpp", "tests/gemeinsam/hilfe.h", false},
        {"runs/h.cpp", "textwin/fenster_tabelle.h", true},  // down
        {"shell/i.cpp", "runs/lauf.h", true},
        {"textwin/j.cpp", "textwin/ansicht.h", true},      // own folder
        {"plattform/qt/k.cpp", "plattform/kern/kern.h", true},
        {"converter/zebo_seite/l.cpp", "converter/spss_block.h", true},
    };
    for (const fall& f : faelle)
        datei(f.datei, std::string("// x\n#include <vector>\n#include \"") + f.include + "\"\n");
    const auto v = pruefe(wurzel_, projekt_tabelle());
    for (const fall& f : faelle) {
        const auto treffer = std::find_if(v.begin(), v.end(), [&](const verstoss& x) { return x.datei == f.datei; });
        if (f.erlaubt) {
            EXPECT_EQ(treffer, v.end()) << f.datei << " -> " << f.include;
        } else {
            ASSERT_NE(treffer, v.end()) << f.datei << " -> " << f.include;
            EXPECT_EQ(treffer->zeile, 3);
            EXPECT_EQ(treffer->include, f.include);
        }
    }
}

// bench lies outside the layers but not outside this check, and "  #  include <QString>" still
// matches. <queue> starts with a lower-case q and is not a Qt header. The sort is needed because
// directory order is unspecified.
TEST_F(SchichtenVorlage, QtAusserhalbDesBackendsWirdGemeldet) {
    datei("bench/start/a.cpp", "#include <QApplication>\n");
    datei("textwin/b.cpp", "// x\n  #  include <QString>\n");
    datei("plattform/qt/c.cpp", "#include <QWidget>\n");
    datei("tests/qt/d.cpp", "#include <QTest>\n");
    datei("shell/e.cpp", "#include <queue>\n");
    auto v = qt_ausserhalb_des_backends(wurzel_);
    std::sort(v.begin(), v.end(), [](const verstoss& a, const verstoss& b) { return a.datei < b.datei; });
    ASSERT_EQ(v.size(), 2u) << als_text(v);
    EXPECT_EQ(v[0].datei, "bench/start/a.cpp");
    EXPECT_EQ(v[1].datei, "textwin/b.cpp");
    EXPECT_EQ(v[1].zeile, 2);
    EXPECT_EQ(v[1].include, "QString");
}

TEST_F(SchichtenVorlage, EinUnbekannterOrdnerMussInDieTabelle) {
    datei("neuer_teil/a.cpp", "#include \"textwin/datei.h\"\n");
    datei("tests/egal/b.cpp", "#include \"shell/rahmen.h\"\n");
    const auto v = pruefe(wurzel_, projekt_tabelle());
    ASSERT_EQ(v.size(), 1u) << als_text(v);
    EXPECT_EQ(v[0].datei, "neuer_teil/a.cpp");
}

}  // namespace
}  // namespace zebo::schichten
