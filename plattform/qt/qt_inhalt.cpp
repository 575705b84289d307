/*
 * Builds a window's inner widget: the client area sits in a zero-margin grid, with a vertical bar
 * to its right and a horizontal bar below it. The bars' slider actions are turned into N_VSCROLL
 * or N_HSCROLL messages to the window handle h_. After trenne clears that handle, neither the bars
 * nor the client send anything more.
 */
#include "plattform/qt/qt_inhalt.h"

#include <QAbstractSlider>
#include <QGridLayout>

namespace plattform::qt {

// Qt's SliderNoAction and any other value give -1, which melde takes as "send nothing".
int scroll_code(int slider_aktion) {
    switch (slider_aktion) {
        case QAbstractSlider::SliderSingleStepSub: return SB_ZEILE_HOCH;
        case QAbstractSlider::SliderSingleStepAdd: return SB_ZEILE_RUNTER;
        case QAbstractSlider::SliderPageStepSub: return SB_SEITE_HOCH;
        case QAbstractSlider::SliderPageStepAdd: return SB_SEITE_RUNTER;
        case QAbstractSlider::SliderToMinimum: return SB_ANFANG;
        case QAbstractSlider::SliderToMaximum: return SB_ENDE;
        case QAbstractSlider::SliderMove: return SB_DAUMEN_ZIEHEN;
        default: return -1;
    }
}

fenster_inhalt::fenster_inhalt(hwnd h, unsigned stil, unsigned klassen_stil, QWidget* eltern)
    : QWidget(eltern), h_(h), client_(new flaeche(h, klassen_stil, this)) {
    // Both bars are always created, and the style bits only decide whether they are visible, so
    // leiste() never returns null.
    senkrecht_ = baue_leiste(Qt::Vertical, stil & WS_VSCROLL);
    waagrecht_ = baue_leiste(Qt::Horizontal, stil & WS_HSCROLL);
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(0);
    gitter->addWidget(client_, 0, 0);
    gitter->addWidget(senkrecht_, 0, 1);
    gitter->addWidget(waagrecht_, 1, 0);
    // Keyboard focus given to this widget passes on to the client area.
    setFocusProxy(client_);
}

QScrollBar* fenster_inhalt::baue_leiste(Qt::Orientation o, bool da) {
    auto* b = new QScrollBar(o, this);
    b->setFocusPolicy(Qt::NoFocus);
    // The range stays empty until the window sets one.
    b->setRange(0, 0);
    b->setVisible(da);
    connect(b, &QAbstractSlider::actionTriggered, this, [this, b](int aktion) { melde(b, aktion); });
    // When a dragged thumb is released, its final position goes out as SB_DAUMEN_POSITION and then
    // SB_FERTIG follows; h_ is checked again because handling the first message may have called
    // trenne.
    connect(b, &QAbstractSlider::sliderReleased, this, [this, b] {
        if (h_ == 0) return;
        const unsigned msg = b == senkrecht_ ? N_VSCROLL : N_HSCROLL;
        sende(h_, msg, SB_DAUMEN_POSITION, b->sliderPosition());
        if (h_ != 0) sende(h_, msg, SB_FERTIG, 0);
    });
    return b;
}

// The window decides where the bar stands (setze_scroll_pos), as on the
// classic platform: a step or page click does not move the thumb by itself.
void fenster_inhalt::melde(QScrollBar* b, int aktion) {
    const int code = scroll_code(aktion);
    if (code < 0 || h_ == 0) return;
    // Qt has already moved sliderPosition by the action but not yet changed value. For example,
    // with value 10 and page step 5, a page-down click sends 15 with SB_SEITE_RUNTER, and the next
    // line puts the thumb back to 10.
    const int daumen = b->sliderPosition();
    if (code != SB_DAUMEN_ZIEHEN) b->setSliderPosition(b->value());
    sende(h_, b == senkrecht_ ? N_VSCROLL : N_HSCROLL, code, daumen);
}

void fenster_inhalt::trenne() {
    h_ = 0;
    client_->trenne();
}

}  // namespace plattform::qt
