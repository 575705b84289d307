// The platform's file dialog: the workbench's filter texts as they stand, the
// preselected filter, several patterns per filter, and the choice coming back.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

TEST_F(QtTest, DateiDialogZeigtDieFiltertexteUndFiltertNachIhrenMustern) {
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "zebo-qt-dateidialog";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "BILD.EMF") << "x";

    datei_dialog_wahl w;
    w.titel = "Grafik als Metafile laden";
    w.filter = {{"Beliebig  (*.*)", "*.*"}, {"Metafile  (*.wmf;*.emf)", "*.wmf;*.emf"}};
    w.filter_index = 2;
    w.ordner = ordner.string();
    QStringList texte;
    int vorausgewaehlt = -1;
    // Acts once the dialog is up (a modal loop is running), then chooses the file.
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        QFileDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
        if (!d) return;
        uhr.stop();
        if (auto* kombi = d->findChild<QComboBox*>("fileTypeCombo")) {
            for (int i = 0; i < kombi->count(); ++i) texte << kombi->itemText(i);
            vorausgewaehlt = kombi->currentIndex();
        }
        d->selectFile(QString::fromStdString((ordner / "BILD.EMF").string()));
        QMetaObject::invokeMethod(d, "accept");
    });
    uhr.start(20);
    EXPECT_TRUE(datei_dialog(0, w));
    // Qt collapses runs of blanks in the shown text; the words and patterns stand as written.
    EXPECT_EQ(texte, (QStringList{"Beliebig (*.*)", "Metafile (*.wmf;*.emf)"}));
    EXPECT_EQ(vorausgewaehlt, 1);
    EXPECT_EQ(w.filter_index, 2);
    EXPECT_EQ(w.name, (ordner / "BILD.EMF").string());
    std::filesystem::remove_all(ordner);
}
