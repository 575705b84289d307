// The backing image of a window: the procedure draws into it through a
// Geraet at any time, the widget shows it at its next paint.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "plattform/plattform.h"

namespace plattform::qt {

class bild_puffer {
public:
    bild_puffer();
    QImage& bild() { return *bild_; }
    const QImage& bild() const { return *bild_; }
    // Keeps the content, fills new area white.
    void setze_groesse(QSize s);
    // Moves the pixels of `bereich` (empty = all) by dx, dy; the uncovered strip becomes white.
    void scrolle(int dx, int dy, QRect bereich);
    // A device on the image; `nachher` runs when it goes away. The device
    // keeps the image alive, so it may outlive the window safely.
    std::unique_ptr<Geraet> geraet(std::function<void()> nachher) const;

private:
    std::shared_ptr<QImage> bild_;
};

// A window's drawing place: its image, whether the procedure must repaint it
// (N_ZEICHNEN), and the widget that shows it.
class zeichen_stelle {
public:
    zeichen_stelle(hwnd h, QWidget* anzeige) : h_(h), anzeige_(anzeige) {}
    void trenne() { h_ = 0; }  // the window is gone: no more messages
    hwnd handle() const { return h_; }
    bild_puffer& puffer() { return puffer_; }

    void invalidiere();
    // The image changed without the procedure's help (scrolling): show it.
    void zeige();
    // Sends N_ZEICHNEN now when the image is invalid.
    void zeichne_falls_ungueltig();
    std::unique_ptr<Geraet> geraet();

private:
    hwnd h_;
    QPointer<QWidget> anzeige_;
    bild_puffer puffer_;
    bool ungueltig_ = true;
    bool im_zeichnen_ = false;
};

}  // namespace plattform::qt
