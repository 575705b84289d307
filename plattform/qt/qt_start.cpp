/*
 * Creates the Qt application, sets the German locale, and loads Qt's German translations when they
 * are found. It then installs the Qt backend, runs the program, and removes the backend again.
 */
#include "plattform/qt/qt_start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "plattform/backend.h"
#include "plattform/qt/qt_backend.h"

namespace plattform::qt {

int fuehre_mit_qt_aus(int argc, char** argv, const std::function<int()>& programm) {
    QApplication app(argc, argv);
    QTranslator qt_texte;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qt_texte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_texte);
    setze_backend(std::make_unique<QtBackend>());
    const int code = programm();
    // The backend is removed while app still exists, because app is a local that is destroyed on
    // return.
    setze_backend(nullptr);
    return code;
}

}  // namespace plattform::qt
