// A device that draws nothing and records every call as one readable line,
// e.g. "text_aus 4 0 Hallo" or "fuelle_rechteck 0 0 10 10 255,255,255".
// Metrics are fixed: cells of 8 x 16 pixels, ascent 13; a text is 8 pixels
// per UTF-8 code point wide; on a printer's page the cell is as high as the
// font set last and half as wide. The device's size and kind are given at its
// creation (a window's client area, a printer's page).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plattform/geraet.h"

namespace plattform::kopflos {

class Aufzeichner final : public Geraet {
public:
    // Lines go into `ziel` (shared, so the device may outlive its window).
    explicit Aufzeichner(std::shared_ptr<std::vector<std::string>> ziel, geraete_masse m = {});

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
    geraete_masse abmessungen() override { return masse_; }
    void seite_anfang() override;
    void seite_ende() override;
    void verwerfen() override;

    const std::vector<std::string>& zeilen() const { return *ziel_; }

private:
    void schreibe(std::string zeile);
    std::shared_ptr<std::vector<std::string>> ziel_;
    geraete_masse masse_;
    int druck_schrift_hoehe_ = 0;
};

// The number of code points of a UTF-8 text.
int code_punkte(std::string_view utf8);

}  // namespace plattform::kopflos
