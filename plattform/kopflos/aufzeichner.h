// A device that draws nothing and records every call as one readable line,
// e.g. "text_aus 4 0 Hallo" or "fuelle_rechteck 0 0 10 10 255,255,255".
// Metrics are fixed: cells of 8 x 16 pixels, ascent 13; a text is 8 pixels
// per UTF-8 code point wide.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plattform/geraet.h"

namespace plattform::kopflos {

class Aufzeichner final : public Geraet {
public:
    // Lines go into `ziel` (shared, so the device may outlive its window).
    explicit Aufzeichner(std::shared_ptr<std::vector<std::string>> ziel);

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
    void text_aus(int x, int y, std::string_view utf8) override;
    int text_breite(std::string_view utf8) override;
    schrift_masse masse() override;
    void zeichne_bild(int x, int y, const bild& b) override;
    void setze_ausschnitt(int links, int oben, int rechts, int unten) override;
    void ausschnitt_aus() override;

    const std::vector<std::string>& zeilen() const { return *ziel_; }

private:
    void schreibe(std::string zeile);
    std::shared_ptr<std::vector<std::string>> ziel_;
};

// The number of code points of a UTF-8 text.
int code_punkte(std::string_view utf8);

}  // namespace plattform::kopflos
