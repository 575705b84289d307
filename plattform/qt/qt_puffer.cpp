/*
 * Keeps a window's backing image in a shared QImage and hands out drawing devices on it.
 * zeichen_stelle adds an invalid flag that leads to N_ZEICHNEN, and it asks the showing widget to
 * repaint when a device is released.
 */
#include "plattform/qt/qt_puffer.h"

#include <QPainter>

#include "plattform/qt/qt_geraet.h"

namespace plattform::qt {

// Starts as a 1×1 white image, so the image is never null.
bild_puffer::bild_puffer() : bild_(std::make_shared<QImage>(1, 1, QImage::Format_RGB32)) {
    bild_->fill(Qt::white);
}

void bild_puffer::setze_groesse(QSize s) {
    // A width or height below 1 is raised to 1.
    s = s.expandedTo(QSize(1, 1));
    if (s == bild_->size()) return;
    QImage neu(s, QImage::Format_RGB32);
    neu.fill(Qt::white);
    {
        QPainter p(&neu);
        p.drawImage(0, 0, *bild_);
    }
    *bild_ = std::move(neu);  // same object: devices that hold it stay valid
}

void bild_puffer::scrolle(int dx, int dy, QRect bereich) {
    QRect r = bereich.isEmpty() ? bild_->rect() : (bereich & bild_->rect());
    if (r.isEmpty()) return;
    // The region is copied first because the source and the destination overlap.
    const QImage teil = bild_->copy(r);
    QPainter p(bild_.get());
    // The clip drops pixels that move out of r and leaves everything outside r as it was.
    p.setClipRect(r);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::white);
    p.drawImage(r.topLeft() + QPoint(dx, dy), teil);
}

std::unique_ptr<Geraet> bild_puffer::geraet(std::function<void()> nachher) const {
    auto g = std::make_unique<QtGeraet>(bild_.get());
    g->bei_ende([halt = bild_, nachher = std::move(nachher)] {
        if (nachher) nachher();
    });
    return g;
}

void zeichen_stelle::invalidiere() {
    ungueltig_ = true;
    if (anzeige_) anzeige_->update();
}

void zeichen_stelle::zeige() {
    if (anzeige_) anzeige_->update();
}

void zeichen_stelle::zeichne_falls_ungueltig() {
    if (!ungueltig_ || h_ == 0) return;
    // The flag is cleared before the send, so an invalidiere during the paint marks the image
    // again.
    ungueltig_ = false;
    // Tells device callbacks made during N_ZEICHNEN not to ask for another update.
    im_zeichnen_ = true;
    sende(h_, N_ZEICHNEN);
    im_zeichnen_ = false;
}

std::unique_ptr<Geraet> zeichen_stelle::geraet() {
    QPointer<QWidget> w = anzeige_;
    return puffer_.geraet([this, w] {
        // Inside the paint the image is shown right after; elsewhere ask for a paint.
        if (w && !im_zeichnen_) w->update();
    });
}

}  // namespace plattform::qt
