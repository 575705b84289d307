// Loading and saving a text of 100 MB in 1,000,000 lines. The text is written
// once to /tmp (kept for comparisons with wc -l and cp on the same file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "shell/rahmen_zustand.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace {

// Each line is 98 characters plus CRLF, 100 bytes, so the source holds 100,000,000 bytes.
constexpr int zeilen = 1000000;
const std::string quelle = "/tmp/zebo-datei-bench.txt";
const std::string ziel = "/tmp/zebo-datei-bench-kopie.txt";

void schreibe_quelle() {
    if (std::filesystem::exists(quelle)) return;
    std::ofstream aus(quelle, std::ios::binary);
    std::string zeile;
    for (int i = 0; i < zeilen; ++i) {
        zeile = "Zeile " + std::to_string(i) + " ";
        zeile.resize(98, static_cast<char>('a' + i % 26));
        aus << zeile << "\r\n";
    }
}

void richte_ein() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    schreibe_quelle();
    if (!zebo::test::richte_kopflosen_rahmen_ein(4, 120)) std::abort();
}

// Aborts unless the window opened and its last line index is 999,999, so a load that drops or
// splits lines cannot pass as fast.
int lade() {
    const int id = zebo::oeffne_datei_fenster(quelle);
    if (id < 0 || zebo::letzte_zeile_von(id) != zeilen - 1) std::abort();
    return id;
}

// The changed flag is cleared first, so closing treats the window as unchanged.
void schliesse(int id) {
    zebo::tabelle().slots[id].geaendert = 0;
    zebo::close_window(id);
}

void BM_laden(benchmark::State& state) {
    richte_ein();
    for (auto _ : state) {
        const int id = lade();
        // Only the load is timed. Closing the window is left out of the measurement.
        state.PauseTiming();
        schliesse(id);
        state.ResumeTiming();
    }
    // Throughput is counted in bytes of the source file for each timed load.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(quelle)));
}
BENCHMARK(BM_laden)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_speichern(benchmark::State& state) {
    richte_ein();
    // The window is loaded once, outside the timed loop, and saved again in every pass.
    const int id = lade();
    for (auto _ : state) {
        std::string pfad = ziel;
        if (zebo::speichere_datei(0, pfad, 0, zebo::letzte_zeile_von(id)) != 1) std::abort();
    }
    // Bytes are counted from the source file, not from the copy that was written.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(quelle)));
    schliesse(id);
    std::filesystem::remove(ziel);
}
BENCHMARK(BM_speichern)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
