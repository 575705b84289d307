/*
 * Implements the frame's tool bar: buttons of three kinds are created as children, registered by
 * command id in one map, and each click goes to the frame as N_BEFEHL with source Q_LEISTE.
 * Standard buttons are placed left to right from naechstes_x_, while text and owner-drawn buttons
 * take the rectangle the caller gives. The bar filters its buttons' events so that tool-tip text
 * is fetched from the frame. trenne clears the frame handle in the bar and in its owner-drawn
 * buttons, after which none of them sends anything.
 */
#include "plattform/qt/qt_leiste.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include "plattform/kern/kern.h"
#include "plattform/qt/qt_geraet.h"

namespace plattform::qt {
namespace {

constexpr int TRENNER_BREITE = 8;
// The dynamic property that holds a button's command id, which eventFilter reads back.
const char* const BEFEHL = "zebo_befehl";

// SB_NEU and any other value fall through to the generic file icon.
QStyle::StandardPixmap qt_standard_bild(standard_bild b) {
    switch (b) {
        case SB_OEFFNEN: return QStyle::SP_DialogOpenButton;
        case SB_SPEICHERN: return QStyle::SP_DialogSaveButton;
        case SB_NEU: break;
    }
    return QStyle::SP_FileIcon;
}

// Converts edge coordinates into Qt's position-plus-size form.
QRect qt_rechteck(rechteck r) { return QRect(r.links, r.oben, r.breite(), r.hoehe()); }

}  // namespace

eigen_knopf::eigen_knopf(hwnd rahmen, int befehl, QWidget* eltern)
    : QAbstractButton(eltern), rahmen_(rahmen), befehl_(befehl) {}

void eigen_knopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    // The background is always filled, so without a frame the button stays blank.
    if (rahmen_ == 0) return;
    // The device wraps this active painter, so the frame draws straight into the button during
    // this paint.
    QtGeraet g(p);
    zeichne_element z;
    z.befehl = befehl_;
    z.gedrueckt = isDown() || isChecked();
    z.lage = rechteck{0, 0, width(), height()};
    z.geraet = &g;
    // z lives on the stack, so the address passed in lparam is valid only while this call runs.
    sende(rahmen_, N_ZEICHNE_ELEMENT, 0, reinterpret_cast<lparam>(&z));
}

werkzeug_leiste::werkzeug_leiste(hwnd rahmen, QWidget* eltern) : QWidget(eltern), rahmen_(rahmen) {
    setAutoFillBackground(true);
}

void werkzeug_leiste::trenne() {
    rahmen_ = 0;
    for (auto& [befehl, k] : knoepfe_)
        if (auto* e = qobject_cast<eigen_knopf*>(k)) e->trenne();
}

void werkzeug_leiste::nimm_auf(QAbstractButton* k, int befehl) {
    k->setFocusPolicy(Qt::NoFocus);  // the text window keeps the keyboard
    k->setProperty(BEFEHL, befehl);
    k->installEventFilter(this);
    connect(k, &QAbstractButton::clicked, this, [this, befehl] {
        if (rahmen_ != 0) kern::liefere(rahmen_, N_BEFEHL, befehl_wparam(befehl, Q_LEISTE), 0);
    });
    // A second button with the same id replaces the map entry, but the earlier button stays on the
    // bar.
    knoepfe_[befehl] = k;
    k->show();
}

void werkzeug_leiste::standardknopf(standard_bild b, int befehl) {
    auto* k = new QToolButton(this);
    k->setAutoRaise(true);
    k->setIcon(style()->standardIcon(qt_standard_bild(b)));
    // The square's side is the bar height minus 1 px at the top and bottom, and at least 16. For
    // example, a height of 24 gives a 22×22 button at y=1. Buttons added before a later
    // setze_hoehe keep their size.
    const int seite = std::max(height() - 2, 16);
    k->setGeometry(naechstes_x_, 1, seite, seite);
    naechstes_x_ += seite;
    nimm_auf(k, befehl);
}

void werkzeug_leiste::trenner() { naechstes_x_ += TRENNER_BREITE; }

void werkzeug_leiste::textknopf(int befehl, const std::string& text, rechteck lage) {
    auto* k = new QPushButton(QString::fromUtf8(text.c_str()), this);
    k->setAutoDefault(false);
    k->setGeometry(qt_rechteck(lage));
    nimm_auf(k, befehl);
}

void werkzeug_leiste::eigenknopf(int befehl, rechteck lage) {
    auto* k = new eigen_knopf(rahmen_, befehl, this);
    k->setGeometry(qt_rechteck(lage));
    nimm_auf(k, befehl);
}

QAbstractButton* werkzeug_leiste::knopf(int befehl) const {
    auto it = knoepfe_.find(befehl);
    return it == knoepfe_.end() ? nullptr : it->second;
}

void werkzeug_leiste::setze_hoehe(int h) {
    // Negative heights clamp to 0, and a height of 0 hides the bar.
    setFixedHeight(std::max(h, 0));
    setVisible(h > 0);
}

// Tool tips are asked of the frame each time, as the classic tool tip control does.
bool werkzeug_leiste::eventFilter(QObject* o, QEvent* e) {
    // Events that are not tool tips, and any event after trenne, get the default handling.
    if (e->type() != QEvent::ToolTip || rahmen_ == 0) return QWidget::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    std::string text;
    // The frame writes the tip into the string through the pointer; an empty answer hides any tip
    // already shown.
    sende(rahmen_, N_TOOLTIP_TEXT, o->property(BEFEHL).toInt(), reinterpret_cast<lparam>(&text));
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromUtf8(text.c_str()), w);
    // Returning true consumes the event, so Qt shows no tip of its own.
    return true;
}

}  // namespace plattform::qt
