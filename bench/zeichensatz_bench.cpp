// Throughput of the code-page conversions over a large mixed text (German
// prose with umlauts and box frames), reported as bytes per second.
#include "zeichensatz/zeichensatz.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string oem_text(std::size_t groesse) {
    // "Größe ┌──┐ Übermaß" in OEM bytes, repeated
    const std::string stueck = "Gr\x94\xE1" "e \xDA\xC4\xC4\xBF \x9A" "berma\xE1 \xB3 Zeile mit Text\r\n";
    std::string text;
    text.reserve(groesse + stueck.size());
    while (text.size() < groesse) text += stueck;
    text.resize(groesse);
    return text;
}

void oem_nach_ansi_in_place(benchmark::State& state) {
    std::string text = oem_text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        zebo::oem_nach_ansi(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void oem_nach_utf8_und_zurueck(benchmark::State& state) {
    const std::string text = oem_text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string zurueck = zebo::utf8_nach_oem(zebo::oem_nach_utf8(text));
        benchmark::DoNotOptimize(zurueck.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(oem_nach_ansi_in_place)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(oem_nach_utf8_und_zurueck)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
