// The drawing device over a QPainter: the screen (a window's backing image),
// and any other paint device (printer, PDF, PNG) a caller hands in.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>

#include <functional>
#include <optional>

#include "plattform/geraet.h"

class QPaintDevice;
class QPainter;

namespace plattform::qt {

// The Qt font for a request: the classic fixed fonts and every fixed-pitch
// request become "DejaVu Sans Mono"; the pixel size is chosen so that the
// character cell (ascent + descent) is at most the height asked.
QFont qt_schrift(const schrift_wahl& s);

QColor qt_farbe(farbe f);

class QtGeraet : public Geraet {
public:
    // Opens a painter on `ziel` for every drawing call, so that several devices
    // may draw on one image one after the other.
    explicit QtGeraet(QPaintDevice* ziel, geraete_art art = geraete_art::bildschirm);
    // Draws through a painter that is already active (printer, PDF); on a paged
    // device (QPrinter, QPdfWriter) seite_anfang starts a new page.
    explicit QtGeraet(QPainter& maler, geraete_art art = geraete_art::bildschirm);
    ~QtGeraet() override;

    // Runs when the device goes away (the window then shows the new image).
    void bei_ende(std::function<void()> f) { bei_ende_ = std::move(f); }

    void setze_stift(farbe f, int breite, linien_art art) override;
    void setze_pinsel(farbe f) override;
    void kein_pinsel() override;
    void setze_schrift(const schrift_wahl& s) override;
    void setze_textfarbe(farbe f) override;
    void setze_text_hintergrund(farbe f, bool deckend) override;

    void linie(punkt a, punkt b) override;
    void polylinie(const std::vector<punkt>& p) override;
    void polygon(const std::vector<punkt>& p) override;
    void rechteck_zeichnen(int links, int oben, int rechts, int unten) override;
    void fuelle_rechteck(int links, int oben, int rechts, int unten, farbe f) override;
    void ellipse(int links, int oben, int rechts, int unten) override;
    void bogen(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) override;
    void torte(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) override;
    void setze_schraffur(farbe f, schraffur_art art) override;

    void text_aus(int x, int y, std::string_view utf8) override;
    void setze_text_ausrichtung(text_waagrecht w, text_senkrecht s) override;
    int text_breite(std::string_view utf8) override;
    schrift_masse masse() override;

    void zeichne_bild(int x, int y, const bild& b) override;
    void zeichne_bild_gestreckt(int links, int oben, int rechts, int unten, const bild& b) override;

    void setze_ausschnitt(int links, int oben, int rechts, int unten) override;
    void ausschnitt_aus() override;

    geraete_masse abmessungen() override;
    void seite_anfang() override;
    void seite_ende() override;

private:
    void zeichne(const std::function<void(QPainter&)>& f);
    void richte_ein(QPainter& p) const;

    QPaintDevice* ziel_ = nullptr;
    QPainter* fremd_ = nullptr;
    geraete_art art_;
    bool neue_seite_faellig_ = false;
    std::function<void()> bei_ende_;

    QPen stift_;
    QBrush pinsel_{Qt::NoBrush};
    QFont schrift_;
    int winkel_ = 0;  // tenths of a degree
    QColor textfarbe_ = Qt::black;
    QColor text_hintergrund_ = Qt::white;
    bool deckend_ = true;
    text_waagrecht waagrecht_ = text_waagrecht::links;
    text_senkrecht senkrecht_ = text_senkrecht::oben;
    std::optional<QRect> ausschnitt_;
};

}  // namespace plattform::qt
