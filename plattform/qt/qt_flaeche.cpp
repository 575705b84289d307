/*
 * Shows a backing image, draws a blinking caret by inverting a rectangle, and passes key, mouse
 * and wheel events to its handle while attached. fange_tasten takes shortcut overrides and key
 * presses from Qt, so Tab and shortcuts reach the window, except Alt with a visible, enabled menu
 * bar mnemonic. The caret must be made with caret_erzeugen before caret_position and caret_zeigen
 * have any effect. blinker_ toggles blink_phase_, which paintEvent reads.
 */
#include "plattform/qt/qt_flaeche.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include "plattform/qt/qt_eingabe.h"

namespace plattform::qt {

namespace {

// Alt and a letter underlined in a menu of the window's menu bars (the bar and
// the one at its right end).
bool ist_menue_kuerzel(const QWidget* w, const QKeyEvent& k) {
    // Only these modifiers count. Example: Alt+Shift+F masks to Alt|Shift, which is not Alt alone,
    // so it goes to the window.
    constexpr Qt::KeyboardModifiers TASTEN =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((k.modifiers() & TASTEN) != Qt::AltModifier || !w) return false;
    const QKeySequence taste(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(k.key())));
    // Searching the whole window finds every menu bar in it.
    for (const QMenuBar* leiste : w->window()->findChildren<QMenuBar*>())
        for (const QAction* a : leiste->actions())
            if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == taste) return true;
    return false;
}

}  // namespace

bool fange_tasten(QWidget* w, QEvent* e, const std::function<void(QKeyEvent&)>& druecke) {
    if (e->type() == QEvent::ShortcutOverride) {
        // Returning false leaves the event to Qt, which then fires the menu bar's shortcut.
        if (ist_menue_kuerzel(w, *static_cast<QKeyEvent*>(e))) return false;  // the menu bar's shortcut takes it
        // An accepted override stops Qt from firing a shortcut, so the key arrives as a KeyPress.
        e->accept();  // deliver it as a key press: the core translates accelerators
        return true;
    }
    if (e->type() == QEvent::KeyPress) {  // also Tab, which would move the focus
        druecke(*static_cast<QKeyEvent*>(e));
        return true;
    }
    return false;
}

flaeche::flaeche(hwnd h, unsigned klassen_stil, QWidget* eltern)
    : QWidget(eltern), stelle_(h, this), doppelklick_(klassen_stil & KS_DOPPELKLICK) {
    // The image covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Each tick flips the phase, so half the flash time gives a full blink per flash period; 500
    // ms is used when the platform reports no flashing (0 or less).
    const int halb = QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500;
    blinker_.setInterval(halb);
    connect(&blinker_, &QTimer::timeout, this, &flaeche::blinke);
}

bool flaeche::event(QEvent* e) {
    if (fange_tasten(this, e, [this](QKeyEvent& k) { keyPressEvent(&k); })) return true;
    return QWidget::event(e);
}

void flaeche::paintEvent(QPaintEvent*) {
    stelle_.zeichne_falls_ungueltig();
    QPainter p(this);
    p.drawImage(0, 0, stelle_.puffer().bild());
    if (caret_sichtbar() && blink_phase_) {
        // XOR with white inverts the pixels, so a second paint without the caret restores them.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret_, Qt::white);  // inverts the character under it
    }
}

void flaeche::resizeEvent(QResizeEvent*) {
    // The image follows the widget size and must be redrawn in full.
    stelle_.puffer().setze_groesse(size());
    stelle_.invalidiere();
    if (bei_groesse && handle() != 0) bei_groesse(size());
}

void flaeche::keyPressEvent(QKeyEvent* e) {
    if (handle() != 0) liefere_taste(handle(), *e, true);
}
void flaeche::keyReleaseEvent(QKeyEvent* e) {
    if (handle() != 0 && !e->isAutoRepeat()) liefere_taste(handle(), *e, false);
}
void flaeche::mousePressEvent(QMouseEvent* e) {
    if (handle() != 0) liefere_maus(handle(), *e, doppelklick_);
}
void flaeche::mouseReleaseEvent(QMouseEvent* e) {
    if (handle() != 0) liefere_maus(handle(), *e, doppelklick_);
}
void flaeche::mouseDoubleClickEvent(QMouseEvent* e) {
    if (handle() != 0) liefere_maus(handle(), *e, doppelklick_);
}
void flaeche::mouseMoveEvent(QMouseEvent* e) {
    if (handle() != 0) liefere_maus(handle(), *e, doppelklick_);
}
void flaeche::wheelEvent(QWheelEvent* e) {
    if (handle() != 0) liefere_rad(handle(), *e);
}

void flaeche::caret_erzeugen(int breite, int hoehe) {
    // Repaints the old area before the rectangle changes, else the old caret would stay on screen.
    update(caret_);
    // Keeps the old top-left corner and at least 1×1 pixels.
    caret_ = QRect(caret_.topLeft(), QSize(std::max(breite, 1), std::max(hoehe, 1)));
    caret_da_ = true;
    caret_an_ = false;  // a new caret is hidden until shown
}

void flaeche::caret_position(int x, int y) {
    if (!caret_da_) return;
    update(caret_);
    caret_.moveTo(x, y);
    blink_phase_ = true;  // a moved caret shows at once
    update(caret_);
}

void flaeche::caret_zeigen(bool an) {
    if (!caret_da_) return;
    caret_an_ = an;
    blink_phase_ = true;
    if (an)
        blinker_.start();
    else
        blinker_.stop();
    update(caret_);
}

void flaeche::caret_zerstoeren() {
    // Stops the timer and repaints the area without the caret.
    caret_zeigen(false);
    caret_da_ = false;
}

void flaeche::blinke() {
    blink_phase_ = !blink_phase_;
    update(caret_);
}

}  // namespace plattform::qt
