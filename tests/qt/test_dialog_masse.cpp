// Every dialog template of zebo and zebosps, built by the Qt backend at the
// font it really uses: no text may clip, neither in the template's layout nor
// after the program sets a longer text.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <vector>

#include "converter/fenster/ressourcen.h"
#include "plattform/qt/qt_dialog.h"
#include "resources/resourcen.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

struct vorlage_von {
    std::string programm;
    const dialog_vorlage* vorlage;
};

// Dialog ids are below 2000 in both programs.
std::vector<vorlage_von> alle_vorlagen() {
    std::vector<vorlage_von> alle;
    for (int id = 1; id < 2000; ++id) {
        if (const auto* v = zebo::res::dialog(id)) alle.push_back({"zebo", v});
        if (const auto* v = zebo::zebosps::vorlage(id)) alle.push_back({"zebosps", v});
    }
    return alle;
}

// A label shows its text whole: every line fits its width, and its wrapped
// height (should Qt wrap it after all) fits its height.
void pruefe_beschriftung(const QLabel* l, const QWidget* dialog, const std::string& wo) {
    const QString text = l->text();
    SCOPED_TRACE(wo + " \"" + text.toStdString() + "\"");
    EXPECT_LE(qt::breiteste_zeile(l->fontMetrics(), text), l->width());
    EXPECT_LE(l->sizeHint().width(), l->width());
    EXPECT_LE(l->sizeHint().height(), l->height());
    if (l->wordWrap()) {
        EXPECT_LE(l->heightForWidth(l->width()), l->height());
    }
    EXPECT_TRUE(dialog->rect().contains(l->geometry())) << "ausserhalb des Dialogs";
}

}  // namespace

TEST_F(QtTest, KeinStatischerTextIstBreiterAlsSeinElement) {
    const auto alle = alle_vorlagen();
    const auto von_zebosps =
        std::count_if(alle.begin(), alle.end(), [](const auto& a) { return a.programm == "zebosps"; });
    ASSERT_EQ(von_zebosps, 5);  // 100, 200, 300, 400, 900
    ASSERT_GE(alle.size() - von_zebosps, 12u);
    for (const auto& [programm, v] : alle) {
        qt::vorlagen_dialog d(0, *v, nullptr, nullptr);
        const std::string wo = programm + " Dialog " + std::to_string(v->id);
        int beschriftet = 0;
        for (const QLabel* l : d.findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            pruefe_beschriftung(l, &d, wo);
            ++beschriftet;
        }
        for (const QAbstractButton* k : d.findChildren<QAbstractButton*>()) {
            if (!qobject_cast<const QCheckBox*>(k) && !qobject_cast<const QRadioButton*>(k)) continue;
            SCOPED_TRACE(wo + " \"" + k->text().toStdString() + "\"");
            EXPECT_LE(k->sizeHint().width(), k->width());
            EXPECT_TRUE(d.rect().contains(k->geometry()));
        }
        // The title stays whole, bold as window managers draw it, beside the title bar's symbol and buttons.
        QFont titel_schrift = QApplication::font();
        titel_schrift.setBold(true);
        EXPECT_GE(d.width(), QFontMetrics(titel_schrift).horizontalAdvance(d.windowTitle()) + 150) << wo;
        // The statics of the template are the dialog's labels with text.
        int im_vorlage = 0;
        for (const auto& s : v->elemente) im_vorlage += s.art == steuer_art::statisch && !s.text.empty();
        EXPECT_EQ(beschriftet, im_vorlage) << wo;
    }
}

// The choice boxes fill their lines at run time; a long line widens the dialog.
TEST_F(QtTest, LangerTextZurLaufzeitVergroessertElementUndDialog) {
    const dialog_vorlage* v = zebo::res::dialog(710);
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->elemente.empty());
    const int id = v->elemente.front().id;
    qt::vorlagen_dialog d(0, *v, nullptr, nullptr);
    const int vorher = d.width();
    const std::string lang(140, 'W');
    d.setze_text(id, lang);
    auto* l = qobject_cast<QLabel*>(d.element(id));
    ASSERT_NE(l, nullptr);
    pruefe_beschriftung(l, &d, "zebo Dialog 710");
    EXPECT_GT(d.width(), vorher);
}
