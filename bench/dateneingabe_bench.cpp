// The edit mode's data file: reading 200,000 records of seven values (about
// 9 MB) and writing them back through a temporary file, each beside a plain
// command on the same file in the same run (wc -l to read, dd with fsync to
// write), so that the ratio is what is quoted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dataentry/datendatei.h"
#include "plattform/kopflos/kopflos.h"

namespace {

using namespace zebo::dateneingabe;

constexpr int saetze = 200000;
const std::string datei = "/tmp/zebo-dateneingabe-bench.fre";
const std::string kopie = "/tmp/zebo-dateneingabe-bench-kopie.fre";

const std::string& text() {
    static const std::string t = [] {
        std::string s;
        for (int i = 0; i < saetze; ++i)
            s += datensatz_text({std::to_string(10 + i % 80), std::to_string(1 + i % 2), "1", std::to_string(1 + i % 6),
                                 std::to_string(1 + i % 5), "3", "'Bemerkung Nr. " + std::to_string(i) + "'"});
        return s;
    }();
    return t;
}

void richte_ein() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    plattform::kopflos::installiere();
    if (!schreibe_neu(datei, text())) std::abort();
}

void BM_wc_l(benchmark::State& state) {
    richte_ein();
    const std::string befehl = "wc -l " + datei + " >/dev/null";
    for (auto _ : state)
        if (std::system(befehl.c_str()) != 0) std::abort();
}

void BM_lesen(benchmark::State& state) {
    richte_ein();
    for (auto _ : state) {
        std::string inhalt;
        std::vector<datensatz> s;
        if (!lies_datei(datei, inhalt) || !lies_datensaetze(inhalt, 7, 0, s) || s.size() != saetze) std::abort();
        benchmark::DoNotOptimize(s.data());
    }
}

void BM_dd_fsync(benchmark::State& state) {
    richte_ein();
    const std::string befehl = "dd if=" + datei + " of=" + kopie + " bs=1M conv=fsync status=none";
    for (auto _ : state)
        if (std::system(befehl.c_str()) != 0) std::abort();
}

void BM_schreiben(benchmark::State& state) {
    richte_ein();
    std::string inhalt;
    std::vector<datensatz> s;
    if (!lies_datei(datei, inhalt) || !lies_datensaetze(inhalt, 7, 0, s)) std::abort();
    for (auto _ : state) {
        std::string neu;
        for (const datensatz& d : s) neu += datensatz_text(d);
        if (!schreibe_neu(kopie, neu)) std::abort();
    }
}

BENCHMARK(BM_wc_l)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dd_fsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_schreiben)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
