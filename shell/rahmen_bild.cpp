// Painting the frame's client area: the picture 250, before the first
// maximisation the two hint lines, and the system's name.
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "dienste/farben.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

using namespace plattform;

namespace {

const char* const system_name = "ZEBO Virodizud-System";
const char* const hinweis_1 = "Klicken Sie auf den Maximierungsknopf";
const char* const hinweis_2 = "(im Eck oben rechts)";
constexpr int hinweis_abstand_links = 128;

// Sets the global alte_plattform to 1 for a platform major version below 4 outside the NT family,
// otherwise 0; it runs on every paint.
void lies_plattform_version() {
    RahmenZustand& z = rahmen_zustand();
    z.version = version();
    alte_plattform = z.version.haupt < 4 && !z.version.nt_familie ? 1 : 0;
}

// Before the first maximisation the picture always shows; afterwards only while there are no
// tables or no open window.
bool bild_zeigen() {
    if (!rahmen_zustand().erste_maximierung_erledigt) return true;
    return !tabelle().gebaut || tabelle().offene_fenster == 0;
}

}  // namespace

void zeichne_rahmen(hwnd h) {
    const rechteck c = client_rechteck(h);
    auto g = hole_geraet(h);
    g->fuelle_rechteck(c.links, c.oben, c.rechts, c.unten, farben::weiss);
    g->setze_textfarbe(farben::schwarz);
    g->setze_text_hintergrund(farben::weiss, false);
    // Integer midpoints of the client area; the picture is centred on them.
    const int mitte_x = (c.links + c.rechts) / 2;
    const int mitte_y = (c.oben + c.unten) / 2;
    const int zeile = g->masse().hoehe;

    // Below the picture (when there is one) the hints, then the system's name.
    int y = mitte_y;
    if (bild_zeigen()) {
        const bild& b = res::bitmap(BMP_RAHMEN_BILD);
        g->zeichne_bild(mitte_x - b.breite / 2, mitte_y - b.hoehe / 2, b);
        y = mitte_y - b.hoehe / 2 + b.hoehe + zeile;
    }
    if (!rahmen_zustand().erste_maximierung_erledigt) {
        g->text_aus(mitte_x - hinweis_abstand_links, y, hinweis_1);
        g->text_aus(mitte_x - hinweis_abstand_links, y + zeile, hinweis_2);
        // Two hint lines plus one blank line before the system's name.
        y += 3 * zeile;
    }
    g->text_aus(mitte_x - g->text_breite(system_name) / 2, y, system_name);
    lies_plattform_version();
}

}  // namespace zebo
