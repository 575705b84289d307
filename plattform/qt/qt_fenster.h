// The native windows: the frame and the top-level windows (a QMainWindow
// with tool bar, body and status bar), the frame's MDI area that shows the
// frame's own drawing, and the text windows (MDI sub-windows).
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plattform/qt/qt_inhalt.h"
#include "plattform/qt/qt_leiste.h"
#include "plattform/qt/qt_menue.h"
#include "plattform/qt/qt_puffer.h"

namespace plattform::qt {

// The frame's area for text windows; its background is what the frame draws.
class mdi_bereich : public QMdiArea {
    Q_OBJECT
public:
    mdi_bereich(hwnd rahmen, QWidget* eltern);
    zeichen_stelle& stelle() { return stelle_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    zeichen_stelle stelle_;
};

class haupt_fenster : public QMainWindow {
    Q_OBJECT
public:
    // The frame gets an MDI area as its body, a top-level window a client with scroll bars.
    haupt_fenster(hwnd h, bool ist_rahmen, unsigned stil, unsigned klassen_stil, QWidget* eltern);

    hwnd handle() const { return h_; }
    void trenne();

    QWidget* mitte() const { return mitte_; }
    // Tool bars, stacked from the top in the order made. The first one exists
    // from the start (hidden, without an id) so that it can be sized early.
    werkzeug_leiste* leiste() const { return leisten_.front().second; }
    werkzeug_leiste* leiste(int id) const;  // nullptr when none has the id
    // The bar of that id; a new one below the others, or the first while it has no id.
    werkzeug_leiste* erzeuge_leiste(int id);
    const std::vector<std::pair<int, werkzeug_leiste*>>& leisten() const { return leisten_; }
    mdi_bereich* bereich() const { return bereich_; }   // frame only
    fenster_inhalt* inhalt() const { return inhalt_; }  // top-level windows only
    menue_befehle& menues() { return menues_; }
    // The drawing place: the frame's image behind the MDI area, else the client's.
    zeichen_stelle& stelle();

    void zeige_statusleiste(const std::string& text);
    void setze_statustext(const std::string& text);
    const std::string& statustext() const { return statustext_; }

    std::function<void()> bei_groesse;
    std::function<void(bool)> bei_aktivierung;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    hwnd h_;
    QWidget* mitte_;
    QVBoxLayout* spalte_;
    std::vector<std::pair<int, werkzeug_leiste*>> leisten_;
    mdi_bereich* bereich_ = nullptr;
    fenster_inhalt* inhalt_ = nullptr;
    QStatusBar* status_;
    QLabel* status_label_;
    std::string statustext_;
    menue_befehle menues_;
};

class kind_fenster : public QMdiSubWindow {
    Q_OBJECT
public:
    kind_fenster(hwnd h, unsigned stil, unsigned klassen_stil);
    hwnd handle() const { return h_; }
    void trenne();
    fenster_inhalt* inhalt() const { return inhalt_; }

    std::function<void()> bei_groesse;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    hwnd h_;
    fenster_inhalt* inhalt_;
};

}  // namespace plattform::qt
