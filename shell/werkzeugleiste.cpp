/*
 * Builds the frame's tool bar from three tables: standard buttons first, then the created text
 * buttons laid out left to right, with the cursor display among them, then the three owner-drawn
 * arrangement buttons. A running x carries each button's left edge to the next. Each text button's
 * command is IDM_KNOPF_RECHNE plus its index. tooltip_text searches the same tables by command,
 * and zeichne_eigenknopf paints the owner-drawn buttons, handing the cursor display to the text
 * window.
 */
#include "shell/werkzeugleiste.h"

#include <array>

#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

// A text button of the bar; with erzeugt false it is skipped when the bar is built.
struct text_knopf {
    int index;
    const char* beschriftung;
    const char* tooltip;
    bool erzeugt;
};

// Command = 217 + index. Index 3 ("Kurz") is not created; index 6 is the cursor display.
constexpr std::array<text_knopf, 10> text_knoepfe{{
    {0, "Rechne", "Rechne Zebo-Prog aus aktivem Fenster", true},
    {1, "Letzt-Prog", "Lade zuletzt gerechnetes Zebo-Programm", true},
    {2, "alle Progs", "Zeige Liste aller in Zebo vorhandene Masken- und Beispiel-Programme", true},
    {3, "Kurz", "Zeige in Zebo vorhandene Kurz-Programme", false},
    {4, "stat.Tafelwert", "Berechnet statistische Tafelwerte", true},
    {5, "Verfahren", "Zeige in Zebo vorhandene Verfahren", true},
    {6, " ", "Zeigt Zeilen- und Spaltenposition des Cursors", true},
    {7, "Grafik", "Zeigt in Zebo vorhandene Grafiktypen", true},
    {8, "Data Mining", "Zeige in Zebo vorhandene Data-Mining-Programme", true},
    {9, "Zeige Daten", "Zeige Datenmatrix aus aktivem Zebo-Maskenprogramm-Fenster", true},
}};

struct eigen_knopf {
    int befehl;
    int bild_normal, bild_gedrueckt;
    const char* tooltip;
};

// The window arrangement buttons, each painted from a normal and a pressed bitmap.
constexpr std::array<eigen_knopf, 3> eigen_knoepfe{{
    {IDM_KNOPF_UEBERLAPPEND, BMP_UEBERLAPPEND, BMP_UEBERLAPPEND_GEDRUECKT, "Fenster überlappend"},
    {IDM_NEBENEINANDER, BMP_NEBENEINANDER, BMP_NEBENEINANDER_GEDRUECKT, "Fenster nebeneinander"},
    {IDM_UNTEREINANDER, BMP_UNTEREINANDER, BMP_UNTEREINANDER_GEDRUECKT, "Fenster untereinander"},
}};

struct standard_tooltip {
    int befehl;
    const char* text;
};

// Tool tips of the three standard buttons, which have no table of their own.
constexpr std::array<standard_tooltip, 3> standard_tooltips{{
    {IDM_KNOPF_NEU, "Neue Datei anlegen"},
    {IDM_KNOPF_LADEN, "Lade Datei"},
    {IDM_KNOPF_SPEICHERN, "Speichern"},
}};

constexpr int cursor_anzeige_index = 6;
// "Z", a blank, the largest line number a window can have (10 digits),
// "  S", three digits, and half a cell of margin on each side.
constexpr int cursor_anzeige_zeichen = 19;

// Measures one character in a fresh measuring device; with a null font the device's own font is
// measured.
int zeichen_breite(const plattform::schrift_wahl* schrift) {
    auto g = plattform::mess_geraet();
    if (schrift) g->setze_schrift(*schrift);
    return g->masse().zeichen_breite;
}

}  // namespace

void erzeuge_leiste(plattform::hwnd rahmen) {
    const int hoehe = leisten_hoehe_ohne_knoepfe;
    plattform::erzeuge_werkzeugleiste(rahmen, ID_WERKZEUGLEISTE);
    plattform::setze_leisten_hoehe(rahmen, hoehe);
    plattform::leiste_standardknopf(rahmen, plattform::SB_NEU, IDM_KNOPF_NEU);
    plattform::leiste_standardknopf(rahmen, plattform::SB_OEFFNEN, IDM_KNOPF_LADEN);
    plattform::leiste_standardknopf(rahmen, plattform::SB_SPEICHERN, IDM_KNOPF_SPEICHERN);
    plattform::leiste_trenner(rahmen);

    // Captions are measured in the frame's own device (its default font).
    auto geraet = plattform::hole_geraet(rahmen);
    plattform::schrift_wahl oem_fest;
    oem_fest.name = "Terminal";
    const int oem_breite = zeichen_breite(&oem_fest);
    // The first text button starts past the three standard buttons and the separator: with hoehe
    // 23, x = 3 * 23 + 12 = 81.
    int x = 3 * hoehe + 12;
    for (const auto& k : text_knoepfe) {
        if (!k.erzeugt) continue;
        // The cursor display is sized by the Terminal font, not by its blank caption: with a
        // character width of 8 it is 19 * 8 = 152 wide. Other buttons are their caption's width
        // plus 12.
        const int breite = k.index == cursor_anzeige_index ? cursor_anzeige_zeichen * oem_breite
                                                           : geraet->text_breite(k.beschriftung) + 12;
        // Every button starts at y 1 and is 23 high, ending at 24 within the final bar height of
        // 26.
        const plattform::rechteck lage{x, 1, x + breite, 1 + knopf_hoehe};
        if (k.index == cursor_anzeige_index) {
            // The text window paints the cursor position into it.
            plattform::leiste_eigenknopf(rahmen, IDM_KNOPF_CURSOR_ANZEIGE, lage);
            plattform::leiste_knopf_text(rahmen, IDM_KNOPF_CURSOR_ANZEIGE, k.beschriftung);
        } else {
            plattform::leiste_textknopf(rahmen, IDM_KNOPF_RECHNE + k.index, k.beschriftung, lage);
        }
        x += breite;
    }
    // Each arrangement button is two characters of the default font plus margins: with a width of
    // 8, 2 * (8 + 4) = 24.
    const int eigen_breite = 2 * (zeichen_breite(nullptr) + 4);
    for (const auto& k : eigen_knoepfe) {
        plattform::leiste_eigenknopf(rahmen, k.befehl, plattform::rechteck{x, 1, x + eigen_breite, 1 + knopf_hoehe});
        x += eigen_breite;
    }
    // The bar is raised from 23 to 26 only after all buttons are placed.
    plattform::setze_leisten_hoehe(rahmen, leisten_hoehe_mit_knoepfen);
}

// Text buttons are searched first, and the loop does not check erzeugt, so index 3's command still
// finds its tooltip.
std::string tooltip_text(int befehl) {
    for (const auto& k : text_knoepfe)
        if (IDM_KNOPF_RECHNE + k.index == befehl) return k.tooltip;
    for (const auto& k : eigen_knoepfe)
        if (k.befehl == befehl) return k.tooltip;
    for (const auto& k : standard_tooltips)
        if (k.befehl == befehl) return k.text;
    return {};
}

void zeichne_eigenknopf(const plattform::zeichne_element& e) {
    if (!e.geraet) return;
    if (e.befehl == IDM_KNOPF_CURSOR_ANZEIGE) return zeichne_cursor_anzeige(e);
    for (const auto& k : eigen_knoepfe) {
        if (k.befehl != e.befehl) continue;
        // Picks the pressed or normal bitmap by the button's state and centres it: a 16-pixel
        // bitmap in a 24-pixel button starts 4 pixels in.
        const plattform::bild& b = res::bitmap(e.gedrueckt ? k.bild_gedrueckt : k.bild_normal);
        e.geraet->zeichne_bild(e.lage.links + (e.lage.breite() - b.breite) / 2,
                               e.lage.oben + (e.lage.hoehe() - b.hoehe) / 2, b);
        return;
    }
}

}  // namespace zebo
