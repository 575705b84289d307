// The platform's file dialog: the workbench's filter texts as they stand and the
// preselected filter.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <string>

#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

TEST_F(QtTest, DateiDialogZeigtDieFiltertexteUndDieVorauswahl) {
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "zebo-qt-dateidialog";
    std::filesystem::create_directories(ordner);

    datei_dialog_wahl w;
    w.speichern = true;
    w.titel = "Grafik als Metafile speichern";
    w.filter = {{"Beliebig  (*.*)", "*.*"}, {"Metafile  (*.wmf;*.emf)", "*.wmf;*.emf"}};
    w.filter_index = 2;
    w.ordner = ordner.string();
    QStringList texte;
    int vorausgewaehlt = -1;
    // Reads the filter box once the dialog is up, then cancels it (cancelling is
    // immediate; accepting a name depends on the folder listing and is not tested here).
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            if (auto* kombi = d->findChild<QComboBox*>("fileTypeCombo")) {
                for (int i = 0; i < kombi->count(); ++i) texte << kombi->itemText(i);
                vorausgewaehlt = kombi->currentIndex();
            }
            uhr.stop();
            QMetaObject::invokeMethod(d, "reject");
        }
    });
    uhr.start(20);
    EXPECT_FALSE(datei_dialog(0, w));
    // Qt collapses runs of blanks in the shown text; the words and patterns stand as written.
    EXPECT_EQ(texte, (QStringList{"Beliebig (*.*)", "Metafile (*.wmf;*.emf)"}));
    EXPECT_EQ(vorausgewaehlt, 1);
    std::filesystem::remove_all(ordner);
}
