// The recording device of the headless backend.
#include "plattform/kopflos/aufzeichner.h"

#include <algorithm>

namespace plattform::kopflos {
namespace {

// Every code point is this many units wide on a headless device, both in text_breite and in the
// screen metrics.
constexpr int ZELLEN_BREITE = 8;

// Writes the colour as "r,g,b", for example "255,0,0".
std::string als_text(farbe f) {
    return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b);
}

std::string als_text(int a, int b, int c, int d) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
           std::to_string(d);
}

// Puts a space before each point, so "polylinie" plus the result for (1,2),(3,4) gives "polylinie
// 1,2 3,4". With no points, only the bare word is left.
std::string als_text(const std::vector<punkt>& p) {
    std::string s;
    for (const auto& q : p) s += " " + std::to_string(q.x) + "," + std::to_string(q.y);
    return s;
}

// "?" covers a value outside the listed enumerators; the other enum writers below do the same.
const char* als_text(linien_art a) {
    switch (a) {
        case linien_art::durchgezogen: return "durchgezogen";
        case linien_art::gestrichelt: return "gestrichelt";
        case linien_art::gepunktet: return "gepunktet";
        case linien_art::strich_punkt: return "strich_punkt";
        case linien_art::keine: return "keine";
    }
    return "?";
}

const char* als_text(schraffur_art a) {
    switch (a) {
        case schraffur_art::waagrecht: return "waagrecht";
        case schraffur_art::senkrecht: return "senkrecht";
        case schraffur_art::diagonal_fallend: return "diagonal_fallend";
        case schraffur_art::diagonal_steigend: return "diagonal_steigend";
        case schraffur_art::kreuz: return "kreuz";
        case schraffur_art::diagonal_kreuz: return "diagonal_kreuz";
    }
    return "?";
}

const char* als_text(text_waagrecht w) {
    switch (w) {
        case text_waagrecht::links: return "links";
        case text_waagrecht::mitte: return "mitte";
        case text_waagrecht::rechts: return "rechts";
    }
    return "?";
}

const char* als_text(text_senkrecht s) {
    switch (s) {
        case text_senkrecht::oben: return "oben";
        case text_senkrecht::grundlinie: return "grundlinie";
        case text_senkrecht::unten: return "unten";
    }
    return "?";
}

// Writes two points as "x,y x,y", used for the start and end of arcs and pie slices.
std::string als_text(punkt a, punkt b) {
    return std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(b.x) + "," + std::to_string(b.y);
}

}  // namespace

// Counts every byte that is not of the form 10xxxxxx. "aä" is the bytes 61 C3 A4, and it counts 2.
int code_punkte(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;  // continuation bytes belong to the code point before
    return n;
}

// Without a target the recorder makes a private list, so schreibe never writes through null. Those
// lines are then seen only by this object.
Aufzeichner::Aufzeichner(std::shared_ptr<std::vector<std::string>> ziel, geraete_masse m)
    : ziel_(std::move(ziel)), masse_(m) {
    if (!ziel_) ziel_ = std::make_shared<std::vector<std::string>>();
}

void Aufzeichner::schreibe(std::string zeile) { ziel_->push_back(std::move(zeile)); }

void Aufzeichner::setze_stift(farbe f, int breite, linien_art art) {
    schreibe("setze_stift " + als_text(f) + " " + std::to_string(breite) + " " + als_text(art));
}
void Aufzeichner::setze_pinsel(farbe f) { schreibe("setze_pinsel " + als_text(f)); }
void Aufzeichner::kein_pinsel() { schreibe("kein_pinsel"); }
void Aufzeichner::setze_schrift(const schrift_wahl& s) {
    // The height is kept for masse() on a printer. A height of 0 or less keeps the screen cell.
    druck_schrift_hoehe_ = s.hoehe;
    // kursiv and unterstrichen appear only when set, so the number of words in the line varies.
    schreibe("setze_schrift " + s.name + " " + std::to_string(s.hoehe) + " " + std::to_string(s.breite) +
             " " + std::to_string(s.gewicht) + (s.kursiv ? " kursiv" : "") +
             (s.unterstrichen ? " unterstrichen" : "") + " " + std::to_string(s.winkel));
}
void Aufzeichner::setze_textfarbe(farbe f) { schreibe("setze_textfarbe " + als_text(f)); }
void Aufzeichner::setze_text_hintergrund(farbe f, bool deckend) {
    schreibe("setze_text_hintergrund " + als_text(f) + (deckend ? " deckend" : " transparent"));
}
// Lines are written as "linie x1 y1 x2 y2".
void Aufzeichner::linie(punkt a, punkt b) { schreibe("linie " + als_text(a.x, a.y, b.x, b.y)); }
void Aufzeichner::polylinie(const std::vector<punkt>& p) { schreibe("polylinie" + als_text(p)); }
void Aufzeichner::polygon(const std::vector<punkt>& p) { schreibe("polygon" + als_text(p)); }
void Aufzeichner::rechteck_zeichnen(int l, int o, int r, int u) { schreibe("rechteck " + als_text(l, o, r, u)); }
void Aufzeichner::fuelle_rechteck(int l, int o, int r, int u, farbe f) {
    schreibe("fuelle_rechteck " + als_text(l, o, r, u) + " " + als_text(f));
}
void Aufzeichner::ellipse(int l, int o, int r, int u) { schreibe("ellipse " + als_text(l, o, r, u)); }
void Aufzeichner::bogen(int l, int o, int r, int u, punkt anfang, punkt ende) {
    schreibe("bogen " + als_text(l, o, r, u) + " " + als_text(anfang, ende));
}
void Aufzeichner::torte(int l, int o, int r, int u, punkt anfang, punkt ende) {
    schreibe("torte " + als_text(l, o, r, u) + " " + als_text(anfang, ende));
}
void Aufzeichner::setze_schraffur(farbe f, schraffur_art art) {
    schreibe("setze_schraffur " + als_text(f) + " " + als_text(art));
}
void Aufzeichner::setze_text_ausrichtung(text_waagrecht w, text_senkrecht s) {
    schreibe(std::string("setze_text_ausrichtung ") + als_text(w) + " " + als_text(s));
}
void Aufzeichner::text_aus(int x, int y, std::string_view utf8) {
    // The text goes in raw after the position. Spaces in it are not marked, so the text is the
    // rest of the line.
    schreibe("text_aus " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(utf8));
}
// "Hallo" has 5 code points, which gives 40.
int Aufzeichner::text_breite(std::string_view utf8) { return ZELLEN_BREITE * code_punkte(utf8); }
// On a printer, a font height of 32 gives width 16, height 32 and ascent 32*13/16 = 26. A height
// of 1 gives width max(1,0) = 1 and ascent 0.
schrift_masse Aufzeichner::masse() {
    // On a printer's page the cell follows the font, so that a page's lines depend on it.
    if (masse_.art == geraete_art::drucker && druck_schrift_hoehe_ > 0)
        return schrift_masse{std::max(1, druck_schrift_hoehe_ / 2), druck_schrift_hoehe_, druck_schrift_hoehe_ * 13 / 16, 0};
    // Screen devices, and printers before any font with a positive height, get the fixed 8 by 16
    // cell with ascent 13.
    return schrift_masse{ZELLEN_BREITE, 16, 13, 0};
}
void Aufzeichner::zeichne_bild(int x, int y, const bild& b) {
    // Only position and size are recorded, never pixel data.
    schreibe("zeichne_bild " + als_text(x, y, b.breite, b.hoehe));
}
void Aufzeichner::zeichne_bild_gestreckt(int l, int o, int r, int u, const bild& b) {
    // The target rectangle comes first, then the image's own size written as "WxH".
    schreibe("zeichne_bild_gestreckt " + als_text(l, o, r, u) + " " + std::to_string(b.breite) + "x" + std::to_string(b.hoehe));
}
void Aufzeichner::setze_ausschnitt(int l, int o, int r, int u) { schreibe("setze_ausschnitt " + als_text(l, o, r, u)); }
void Aufzeichner::ausschnitt_aus() { schreibe("ausschnitt_aus"); }
// Page boundaries are recorded as lines of their own, so tests can split the recording into pages.
void Aufzeichner::seite_anfang() { schreibe("seite_anfang"); }
void Aufzeichner::seite_ende() { schreibe("seite_ende"); }
void Aufzeichner::verwerfen() { schreibe("verwerfen"); }

}  // namespace plattform::kopflos
