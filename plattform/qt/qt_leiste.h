// The frame's tool bar: a plain widget of settable height whose buttons are
// placed by pixel. Clicks become N_BEFEHL (source tool bar); tool tips and
// owner-drawn buttons are asked of the frame's procedure.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <map>
#include <string>

#include "plattform/plattform.h"

namespace plattform::qt {

// A button the frame paints itself (N_ZEICHNE_ELEMENT) through a Geraet.
class eigen_knopf : public QAbstractButton {
    Q_OBJECT
public:
    eigen_knopf(hwnd rahmen, int befehl, QWidget* eltern);
    void trenne() { rahmen_ = 0; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    hwnd rahmen_;
    int befehl_;
};

class werkzeug_leiste : public QWidget {
    Q_OBJECT
public:
    werkzeug_leiste(hwnd rahmen, QWidget* eltern);
    void trenne();

    void standardknopf(standard_bild b, int befehl);
    void trenner();
    void textknopf(int befehl, const std::string& text, rechteck lage);
    void eigenknopf(int befehl, rechteck lage);

    QAbstractButton* knopf(int befehl) const;
    void setze_hoehe(int h);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void nimm_auf(QAbstractButton* k, int befehl);

    hwnd rahmen_;
    std::map<int, QAbstractButton*> knoepfe_;
    int naechstes_x_ = 0;  // where the next standard button goes
};

}  // namespace plattform::qt
