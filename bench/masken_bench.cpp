// Painting a program mask must cost about what plain text costs: one screen
// of 60 lines of a mask (title box, shaded regions, mask lines with fields
// and buttons, a picture) against 60 lines of plain program text, both in a
// window of 80 columns and 60 rows on the headless recording device.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace {

using namespace plattform;

// The window is 80 columns wide and 60 rows high.
constexpr int spalten = 80, zeilen = 60;

// Single bytes spliced into the mask lines below.
const std::string K = "\x9D", M = "\xAD", A = "\xF8", E = "\xA8";

// There are 4 header lines, then groups of 8 while fewer than 52 lines exist, giving six groups (4
// + 6 × 8 = 52). A picture line, 6 lines of explanation and 1 closing line bring the total to 60,
// the same as the plain text.
std::vector<std::string> maske() {
    std::vector<std::string> z{"#KrzPrg   05   Deskriptive Statistik",
                               " \xDA" + std::string(70, '\xC4') + "\xBF",
                               " \xB3        Deskriptive Statistik: Lage- und Streuungsmasse" + std::string(14, ' ') + "\xB3",
                               " \xC0" + std::string(70, '\xC4') + "\xD9"};
    while (z.size() < 52) {
        z.push_back("  " + A + "  Daten");
        z.push_back("  " + M + K + "00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];");
        z.push_back("  " + M + " Vereinbare Variable = [6];");
        z.push_back("  " + M + K + "00f Analyse-Variable = [V2:4];");
        z.push_back("  " + M + K + "00a Mittelwert und Standardabweichung  [1];");
        z.push_back("  " + M + K + "19r Nachkommastellen                   [2];");
        z.push_back("  " + M + K + "02d Titel = [Deskriptive Statistik der Beispieldaten];");
        z.push_back("  " + E);
    }
    z.push_back("  Mittelwert = Summe / n                " + K + "00@ Verteil.bmp");
    for (int k = 0; k < 6; ++k) z.push_back("  Erlaeuterung zum Bild");
    z.push_back(std::string(40, ' ') + "@2");
    return z;
}

std::vector<std::string> klartext() {
    std::vector<std::string> z{"#ZebPrg   Deskriptive Statistik"};
    while (z.size() < 60) z.push_back("    Datendatei = \"./TESTDAT/Beispiel.fre\"; Vereinbare Variable = 6;");
    return z;
}

hwnd fenster_mit(const std::vector<std::string>& text, bool als_maske) {
    // Returns handle 0 if the headless frame cannot be set up.
    if (!zebo::test::richte_kopflosen_rahmen_ein(8, 120)) return 0;
    // The base folder is resources/basis, two levels above this source file.
    zebo::setze_basis_ordner((std::filesystem::path(__FILE__).parent_path().parent_path() / "resources" / "basis").string());
    const int id = zebo::oeffne_fenster("bench.msk");
    for (const std::string& z : text) zebo::schreibe_an(id, zebo::haenge_zeile_an(id), 0, z);
    // The mask flags and the write lock are set for the mask only. The plain text runs with all
    // three off.
    zebo::tabelle().slots[id].maskenmodus = als_maske ? 1 : 0;
    zebo::tabelle().slots[id].haelt_maske = als_maske ? 1 : 0;
    zebo::tabelle().schreibsperre = als_maske;
    const hwnd h = zebo::tabelle().slots[id].fenster_hwnd;
    // The client size is 644 × 960 (4 + 80 × 8 by 60 × 16), so 80 columns and 60 rows fit.
    sende(h, N_GROESSE, 0, mache_lparam(4 + spalten * 8, zeilen * 16));
    zebo::berechne_abgeleitete_werte();
    // Processes the pending resize before the first paint.
    kopflos::pumpe();
    return h;
}

void seite_malen(benchmark::State& state, bool als_maske) {
    const hwnd h = fenster_mit(als_maske ? maske() : klartext(), als_maske);
    sende(h, N_ZEICHNEN);  // the picture is read once
    // The drawings recorded by the first paint are discarded before the timed passes.
    kopflos::zeichnungen_leeren(h);
    for (auto _ : state) {
        sende(h, N_ZEICHNEN);
        // Clearing after every pass keeps the recorded drawings from piling up across iterations.
        kopflos::zeichnungen_leeren(h);
    }
    state.SetLabel(als_maske ? "Maske, 60 Zeilen" : "Klartext, 60 Zeilen");
}

// The two entry points differ only in the flag passed to seite_malen.
void maske_malen(benchmark::State& state) { seite_malen(state, true); }
void klartext_malen(benchmark::State& state) { seite_malen(state, false); }

BENCHMARK(klartext_malen);
BENCHMARK(maske_malen);

}  // namespace

BENCHMARK_MAIN();
