// The text view must not slow down with the length of the text: painting one
// screen and scrolling one line in a window of 1,000,000 lines against one of
// 100 lines (80 columns, 50 rows, headless recording device).
#include <benchmark/benchmark.h>

#include <string>

#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace {

using namespace plattform;

constexpr int spalten = 80, zeilen = 50;

// A headless frame with one window of `n` lines, its view in the middle of the text.
hwnd fenster_mit(std::int64_t n) {
    if (!zebo::test::richte_kopflosen_rahmen_ein(8, 120)) return 0;
    const int id = zebo::oeffne_fenster("bench.zeb");
    const std::string text = "    Zeile mit einem kurzen Text, wie ein Programm ihn hat";
    zebo::tabelle().wachstums_faktor = n / zebo::zeilen_block + 1;
    for (std::int64_t i = 0; i < n; ++i) zebo::schreibe_an(id, zebo::haenge_zeile_an(id), 0, text);
    zebo::tabelle().wachstums_faktor = 1;
    const hwnd h = zebo::tabelle().slots[id].fenster_hwnd;
    sende(h, N_GROESSE, 0, mache_lparam(4 + spalten * 8, zeilen * 16));
    auto& a = zebo::tabelle().akt;
    a.oberste_zeile = static_cast<std::int32_t>(n / 2);
    a.crs_zeile = a.oberste_zeile;
    zebo::berechne_abgeleitete_werte();
    kopflos::pumpe();
    return h;
}

void eine_seite_malen(benchmark::State& state) {
    const hwnd h = fenster_mit(state.range(0));
    for (auto _ : state) {
        sende(h, N_ZEICHNEN);
        kopflos::zeichnungen_leeren(h);
    }
    state.SetLabel(std::to_string(state.range(0)) + " Zeilen");
}

// Down at the last visible line and Up at the first: each scrolls by one line.
void eine_zeile_rollen(benchmark::State& state) {
    const hwnd h = fenster_mit(state.range(0));
    auto& a = zebo::tabelle().akt;
    for (auto _ : state) {
        a.crs_zeile = a.letzte_sichtbare_zeile;
        kopflos::tippe_taste(h, TASTE_RUNTER);
        kopflos::zeichne_ungueltige();
        a.crs_zeile = a.oberste_zeile;
        kopflos::tippe_taste(h, TASTE_HOCH);
        kopflos::zeichne_ungueltige();
        kopflos::zeichnungen_leeren(h);
    }
    state.SetLabel(std::to_string(state.range(0)) + " Zeilen, 2 Schritte");
}

BENCHMARK(eine_seite_malen)->Arg(100)->Arg(1000000);
BENCHMARK(eine_zeile_rollen)->Arg(100)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
