// RTF export of a text of 100 MB in 1,000,000 lines with umlauts, table
// frames and backslashes, through the checked export file with fsync. The
// text is written once to /tmp (kept for the comparison with awk and dd in
// bench/vergleich.sh, which does the same per-line work on the same bytes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dienste/einstellungen.h"
#include "editing/export_datei.h"
#include "editing/rtf_export.h"
#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace {

constexpr int zeilen = 1000000;
const std::string quelle = "/tmp/zebo-rtf-bench.txt";
const std::string ziel = "/tmp/zebo-rtf-bench.rtf";

// OEM bytes: umlauts (84h, 94h, 81h), frames (B3h, C4h), a path.
void schreibe_quelle() {
    if (std::filesystem::exists(quelle)) return;
    std::ofstream aus(quelle, std::ios::binary);
    const std::string muster = "\xb3 Gr\x94\xe1" "e \xb3 H\x84ufigkeit \xb3 C:\\PROGS\\M\x81LLER.ZEB \xb3 {x} \xc4\xc4\xc4\xc4 ";
    std::string zeile;
    for (int i = 0; i < zeilen; ++i) {
        zeile = "Zeile " + std::to_string(i) + " " + muster;
        zeile.resize(98, static_cast<char>('a' + i % 26));
        aus << zeile << "\r\n";
    }
}

int fenster() {
    static int id = -1;
    if (id >= 0) return id;
    schreibe_quelle();
    if (!zebo::test::richte_kopflosen_rahmen_ein(4, 120)) std::abort();
    zebo::einstellungen().ansi_modus = false;
    id = zebo::oeffne_datei_fenster(quelle);
    if (id < 0 || zebo::letzte_zeile_von(id) != zeilen - 1) std::abort();
    return id;
}

void BM_rtf_export(benchmark::State& state) {
    const int id = fenster();
    for (auto _ : state) {
        zebo::editieren::export_datei datei(ziel);
        zebo::editieren::schreibe_rtf(id, 0, zeilen - 1, {}, [&](std::string_view s) { datei.schreibe(s); });
        if (!datei.fertig()) std::abort();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(quelle)));
}
BENCHMARK(BM_rtf_export)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
