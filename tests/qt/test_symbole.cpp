// Every window of zebo and of zebosps shows the program's own icon, drawn in
// code: the frame by its class, text windows, graphics windows and dialogs
// by their frame, and the program (task bar, boxes) by the first frame.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>

#include <functional>
#include <ostream>
#include <string>

#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "plattform/qt/qt_dialog.h"
#include "plattform/qt/qt_start.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

// Renders the icon at 32 by 32 and converts it to ARGB32, the format the bitmap overload below
// also yields, so images from both overloads can be compared with ==.
QImage als_bild(const QIcon& symbol) {
    return symbol.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Wraps the bild's pixel buffer as 32-bit pixels with a stride of breite * 4 bytes (a
// 32-pixel-wide bitmap gives 128 bytes per row); copy() detaches the result so it no longer points
// into b.pixel.
QImage als_bild(const bild& b) {
    QImage img(reinterpret_cast<const uchar*>(b.pixel.data()), b.breite, b.hoehe, b.breite * 4,
               QImage::Format_ARGB32);
    return img.copy();
}

// One program under test: name labels the test instance, quelle maps a bitmap id to that program's
// bitmap, and symbol_id is the id of its icon.
struct programm_fall {
    const char* name;
    std::function<const bild*(int)> quelle;
    int symbol_id;
};
// Lets gtest print a case by its name alone, since the std::function member has no printable form.
void PrintTo(const programm_fall& f, std::ostream* aus) { *aus << f.name; }

}  // namespace

// Resets the bitmap source to nullptr before the base teardown, so a later test does not draw
// icons from this case's source.
class SymbolTest : public QtTest, public ::testing::WithParamInterface<programm_fall> {
protected:
    void TearDown() override {
        qt::setze_bitmap_quelle(nullptr);
        QtTest::TearDown();
    }
};

// The two lambdas give both programs' bitmap lookups the same signature: zebo's returns a
// reference, so its address is taken, while zebosps's already returns a pointer.
const programm_fall programme[] = {
    {"zebo", [](int id) { return &zebo::res::bitmap(id); }, zebo::BMP_ICON},
    {"zebosps", [](int id) { return zebo::zebosps::bitmap(id); }, zebo::zebosps::IDB_SYMBOL},
};

// Not parameterized: both icons must be 32 by 32 and must differ from each other.
TEST(Symbole, ZeboUndZebospsHabenVerschiedeneSymbole) {
    const QImage zebo_symbol = als_bild(*programme[0].quelle(programme[0].symbol_id));
    const QImage zebosps_symbol = als_bild(*programme[1].quelle(programme[1].symbol_id));
    EXPECT_EQ(zebo_symbol.size(), QSize(32, 32));
    EXPECT_EQ(zebosps_symbol.size(), QSize(32, 32));
    EXPECT_NE(zebo_symbol, zebosps_symbol);
}

TEST_P(SymbolTest, FensterZeigenDasSymbolIhresProgrammsNichtDasVonQt) {
    const programm_fall& f = GetParam();
    qt::setze_bitmap_quelle(f.quelle);
    // Only the frame class carries the icon id; the text and graphics classes pass 0, so any icon
    // they show must come from their frame.
    registriere_klasse({"S.Rahmen", standard_prozedur, 0, 1, fenster_art::rahmen, f.symbol_id, 0});
    registriere_klasse({"S.Kind", standard_prozedur, 0, 1, fenster_art::text_kind, 0, 0});
    registriere_klasse({"S.Grafik", standard_prozedur, 0, 1, fenster_art::eigenstaendig, 0, 0});
    const hwnd r = erzeuge_fenster("S.Rahmen", "ZEBO", WS_STANDARD, {0, 0, 900, 700}, 0);
    const hwnd k = erzeuge_fenster("S.Kind", "A", WS_STANDARD | WS_SICHTBAR, {0, 30, 300, 230}, r);
    const hwnd g = erzeuge_fenster("S.Grafik", "Grafik", WS_STANDARD, {50, 50, 400, 300}, k);
    ASSERT_TRUE(r && k && g);
    dialog_vorlage v{1, "Dialog", 100, 40, {}, ""};
    // The dialog is parented to the frame's widget, which is where its icon has to come from.
    qt::vorlagen_dialog dlg(0, v, nullptr, qt().widget(r));

    const QImage unser = als_bild(*f.quelle(f.symbol_id));
    // Qt style's default title-bar icon, which each window's icon must not equal.
    const QImage qt_logo = als_bild(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    const std::pair<const char*, QWidget*> fenster[] = {
        {"Rahmen", qt().widget(r)}, {"Textfenster", qt().widget(k)}, {"Grafik", qt().widget(g)}, {"Dialog", &dlg}};
    for (const auto& [was, w] : fenster) {
        ASSERT_NE(w, nullptr) << was;
        const QImage gezeigt = als_bild(w->windowIcon());
        EXPECT_EQ(gezeigt, unser) << was;
        EXPECT_NE(gezeigt, qt_logo) << was;
    }
    // The application-wide icon, used by the task bar and message boxes, must match as well.
    EXPECT_EQ(als_bild(QApplication::windowIcon()), unser);
}

// Names each instance after programm_fall::name, giving test names ending in zebo and zebosps.
INSTANTIATE_TEST_SUITE_P(BeideProgramme, SymbolTest, ::testing::ValuesIn(programme),
                         [](const auto& info) { return std::string(info.param.name); });
