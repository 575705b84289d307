/*
 * Sets up Qt for the Qt tests: one QApplication lives for the whole test program as a global gtest
 * environment, and the QtTest fixture resets the core, installs the Qt backend and registers two
 * window classes. Both classes share a procedure that appends each message to log before handing
 * it to standard_prozedur, so tests can create a frame and child windows, let Qt process events,
 * and then filter the log by window and message.
 */
#include "tests/qt/qt_umgebung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "plattform/backend.h"

namespace qt_test {
namespace {

// The QApplication lives for the whole test program, with the German texts
// the program loads.
class qt_programm : public ::testing::Environment {
public:
    // Chooses the offscreen platform unless the caller set one, so tests run without a display;
    // when no German translation is found the texts stay untranslated.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QApplication(argc_, argv_);
        if (texte_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app_->installTranslator(&texte_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    // QApplication keeps a reference to argc and uses argv, so both live as members as long as the
    // application.
    int argc_ = 1;
    char name_[8] = "test_qt";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
    QTranslator texte_;
};

// Registering during static initialisation adds the environment before the tests run; gtest takes
// ownership of it.
[[maybe_unused]] auto* const umgebung = ::testing::AddGlobalTestEnvironment(new qt_programm);

}  // namespace

void QtTest::SetUp() {
    // Resetting before and after each test keeps windows and classes from one test out of the
    // next.
    plattform::kern_zuruecksetzen();
    plattform::setze_backend(std::make_unique<plattform::qt::QtBackend>());
    auto protokoll = [this](plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp) {
        log.push_back({h, msg, wp, lp});
        return plattform::standard_prozedur(h, msg, wp, lp);
    };
    plattform::fenster_klasse rahmen{"T.Rahmen", protokoll, 0, 1, plattform::fenster_art::rahmen};
    plattform::fenster_klasse kind{"T.Kind", protokoll, plattform::KS_DOPPELKLICK, 1,
                                   plattform::fenster_art::text_kind};
    plattform::registriere_klasse(rahmen);
    plattform::registriere_klasse(kind);
}

void QtTest::TearDown() {
    // The backend is removed before the core is reset.
    plattform::setze_backend(nullptr);
    plattform::kern_zuruecksetzen();
}

// Valid only while the backend installed in SetUp is still set.
plattform::qt::QtBackend& QtTest::qt() { return static_cast<plattform::qt::QtBackend&>(plattform::backend()); }

plattform::hwnd QtTest::erzeuge_rahmen() {
    auto h = plattform::erzeuge_fenster("T.Rahmen", "ZEBO V15", plattform::WS_STANDARD,
                                        {0, 0, 900, 700}, 0);
    plattform::zeige_fenster(h, plattform::ZM_NORMAL);
    verarbeite_ereignisse();
    return h;
}

plattform::hwnd QtTest::erzeuge_kind(plattform::hwnd rahmen, const std::string& titel,
                                     plattform::rechteck lage) {
    return plattform::erzeuge_fenster("T.Kind", titel,
                                      plattform::WS_STANDARD | plattform::WS_VSCROLL |
                                          plattform::WS_HSCROLL | plattform::WS_SICHTBAR,
                                      lage, rahmen);
}

// Several passes, because handling one event can post further events.
void QtTest::verarbeite_ereignisse() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::vector<nachricht_eintrag> QtTest::von(plattform::hwnd h, unsigned msg) const {
    std::vector<nachricht_eintrag> r;
    for (const auto& e : log)
        if (e.h == h && e.msg == msg) r.push_back(e);
    return r;
}

std::vector<unsigned> QtTest::folge(plattform::hwnd h) const {
    std::vector<unsigned> r;
    for (const auto& e : log)
        if (e.h == h) r.push_back(e.msg);
    return r;
}

}  // namespace qt_test
