// The window table under load: a window gets 1,000,000 lines through the
// provide-line operation, each with a short text, and is closed again (which
// checks the tables and frees every line). Reports lines per second and the
// peak resident set size of the process.
#include <sys/resource.h>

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

// A headless frame and tables of 8 windows with lines of 120 characters.
bool richte_ein() { return zebo::test::richte_kopflosen_rahmen_ein(8, 120); }

double spitzen_rss_mb() {
    struct rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void zeilen_anhaengen_und_schliessen(benchmark::State& state) {
    if (!richte_ein()) {
        state.SkipWithError("tables could not be built");
        return;
    }
    const std::int64_t zeilen = state.range(0);
    const std::string text = "    Zeile mit kurzem Text";
    for (auto _ : state) {
        const int id = zebo::oeffne_fenster("bench.zeb");
        for (std::int64_t i = 0; i < zeilen; ++i) {
            if (!zebo::stelle_zeile_bereit(id, i)) {
                state.SkipWithError("provide line failed");
                break;
            }
            zebo::schreibe_an(id, i, 0, text);
            zebo::setze_letzte_zeile(id, static_cast<std::int32_t>(i));
        }
        zebo::close_window(id);
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
    state.counters["peak_rss_mb"] = spitzen_rss_mb();
    zebo::rahmen_zuruecksetzen();
}

}  // namespace

BENCHMARK(zeilen_anhaengen_und_schliessen)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
