// Copying and then deleting a block of 100,000 lines in windows of 200,000
// and 1,000,000 lines: the cost must follow the block, not the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "editing/block.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"

namespace {

// Every pass copies and deletes this many lines, whichever window size is run, so a rising time
// between the two sizes points at the window rather than the block.
constexpr int block_zeilen = 100000;

// The headless frame is set up only by the first call; later calls reuse it. The path carries the
// line count, so the two sizes get different windows. Each line holds 98 'x'.
int fenster_mit_zeilen(int zeilen) {
    static bool fertig = false;
    if (!fertig && !zebo::test::richte_kopflosen_rahmen_ein(4, 120)) std::abort();
    fertig = true;
    const int id = zebo::oeffne_fenster("/tmp/zebo-block-bench-" + std::to_string(zeilen));
    if (id < 0) std::abort();
    const std::string text(98, 'x');
    for (int i = 0; i < zeilen; ++i) {
        const auto k = zebo::haenge_zeile_an(id);
        if (k < 0) std::abort();
        zebo::schreibe_an(id, k, 0, text);
    }
    return id;
}

void BM_block_kopieren_und_loeschen(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    const int id = fenster_mit_zeilen(zeilen);
    auto& m = zebo::markierungen();
    for (auto _ : state) {
        m.block = {id, 1000, 1000 + block_zeilen - 1};
        zebo::tabelle().akt.crs_zeile = zeilen - 10;  // behind the block
        if (zebo::editieren::kopiere_block(id, false) != 1) std::abort();
        // Presets the yes answer on the headless platform before the delete, which may ask for
        // one.
        plattform::kopflos::antworte(plattform::ID_JA);
        zebo::editieren::loesche_block(id);
    }
    // Each copy was deleted again, so the window must be back to its starting length, for example
    // last index 199999 for 200,000 lines.
    if (zebo::letzte_zeile_von(id) != zeilen - 1) std::abort();
    // Closing then sees the window as unchanged.
    zebo::tabelle().slots[id].geaendert = 0;
    zebo::close_window(id);
}
BENCHMARK(BM_block_kopieren_und_loeschen)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
