// The client widget of text and top-level windows: shows the backing image,
// carries the caret and turns keyboard and mouse into messages.
#pragma once

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "plattform/qt/qt_puffer.h"

namespace plattform::qt {

class flaeche : public QWidget {
    Q_OBJECT
public:
    flaeche(hwnd h, unsigned klassen_stil, QWidget* eltern);

    zeichen_stelle& stelle() { return stelle_; }
    void trenne() { stelle_.trenne(); }
    hwnd handle() const { return stelle_.handle(); }

    // Called with the new client size after every resize (the owner sends N_GROESSE).
    std::function<void(QSize)> bei_groesse;

    void caret_erzeugen(int breite, int hoehe);
    void caret_position(int x, int y);
    void caret_zeigen(bool an);
    void caret_zerstoeren();
    bool caret_sichtbar() const { return caret_da_ && caret_an_; }
    QRect caret_rechteck() const { return caret_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void blinke();

    zeichen_stelle stelle_;
    bool doppelklick_;
    QRect caret_;
    bool caret_da_ = false;
    bool caret_an_ = false;
    bool blink_phase_ = true;
    QTimer blinker_;
};

// Keys that Qt would use for its own purposes (focus chain, shortcuts) go to
// the window instead; only Alt with a letter the menu bar of `w`'s window
// underlines opens that menu. Returns true when `e` was handled.
bool fange_tasten(QWidget* w, QEvent* e, const std::function<void(QKeyEvent&)>& druecke);

}  // namespace plattform::qt
