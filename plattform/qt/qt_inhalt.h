// The inside of a text or top-level window: the client widget with the
// window's own vertical and horizontal scroll bars.
#pragma once

#include <QScrollBar>
#include <QWidget>

#include "plattform/qt/qt_flaeche.h"

namespace plattform::qt {

class fenster_inhalt : public QWidget {
    Q_OBJECT
public:
    // Scroll bars exist when the style asks for them (WS_VSCROLL, WS_HSCROLL).
    fenster_inhalt(hwnd h, unsigned stil, unsigned klassen_stil, QWidget* eltern);

    flaeche* client() const { return client_; }
    QScrollBar* leiste(achse a) const { return a == ACHSE_V ? senkrecht_ : waagrecht_; }
    void trenne();

private:
    QScrollBar* baue_leiste(Qt::Orientation o, bool da);
    void melde(QScrollBar* b, int aktion);

    hwnd h_;
    flaeche* client_;
    QScrollBar* senkrecht_;
    QScrollBar* waagrecht_;
};

// The scroll code of a QAbstractSlider action (SB_*); -1 when none.
int scroll_code(int slider_aktion);

}  // namespace plattform::qt
