// The graphics editor joins zebo. So far it offers the graph button of a
// result window: the graph is read and every error of its data reported;
// the window that shows it comes with the renderers.
#include "graphics/anmeldung.h"

#include <string>

#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "graphics/grafik_lesen.h"

namespace zebo {

namespace {

bool oeffne_grafik(int id, int zeile) {
    grafik::grafik g;
    if (!grafik_lesen_ab(id, zeile, g)) return false;
    warnung("Grafikdaten gelesen (Zeilen: " + std::to_string(g.werte.size()) + ", Spalten: " +
            std::to_string(g.kopf.spalten_zahl) + ")\nDas Grafik-Fenster ist in dieser Version noch nicht vorhanden");
    return false;
}

}  // namespace

void grafik_anmelden() {
    teil t;
    t.name = "grafik";
    t.grafik_oeffnen = oeffne_grafik;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
