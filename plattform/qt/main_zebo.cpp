// The program zebo: the workbench's Parts on the Qt backend.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "plattform/backend.h"
#include "plattform/qt/qt_backend.h"
#include "plattform/qt/qt_dialog.h"
#include "resources/resourcen.h"
#include "shell/programm.h"

namespace {

// Everything the user sees is German, the platform's own buttons and dialogs
// included, whatever the system's locale is.
void lade_deutsche_uebersetzung(QApplication& app, QTranslator& qt_texte) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qt_texte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_texte);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator qt_texte;
    lade_deutsche_uebersetzung(app, qt_texte);
    plattform::qt::setze_bitmap_quelle([](int id) { return &zebo::res::bitmap(id); });
    plattform::setze_backend(std::make_unique<plattform::qt::QtBackend>());
    const int code = zebo::zebo_hauptprogramm();
    // The windows go before the application object does.
    plattform::setze_backend(nullptr);
    return code;
}
