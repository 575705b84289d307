// Excel conversion of a generated table: 200,000 rows of 20 columns (about
// 30 MB of tab-separated text with numbers, decimal commas, texts and empty
// cells), converted in a temporary folder. Reports bytes of input per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "converter/excel_leser.h"

namespace {

struct still : zebo::konverter::meldungen {
    int zeige(const std::string&, const std::string&, int) override { return 1; }
};

std::string erzeuge_tabelle(const std::string& pfad, int zeilen, int spalten) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    std::string zeile;
    for (int s = 1; s <= spalten; ++s) zeile += "Spalte" + std::to_string(s) + (s < spalten ? "\t" : "\r\n");
    std::fputs(zeile.c_str(), f);
    for (int z = 0; z < zeilen; ++z) {
        zeile.clear();
        for (int s = 0; s < spalten; ++s) {
            switch ((z + s) % 5) {
                case 0: zeile += std::to_string(100000 + z * 7 % 99991); break;
                case 1: zeile += std::to_string(z % 1000) + "," + std::to_string(z % 97); break;
                case 2: zeile += "Müller, Hans " + std::to_string(z % 13); break;
                case 3: break;  // empty cell
                default: zeile += "-" + std::to_string(s * 3) + "," + std::to_string(z % 10); break;
            }
            zeile += s + 1 < spalten ? "\t" : "\r\n";
        }
        std::fputs(zeile.c_str(), f);
    }
    std::fclose(f);
    return pfad;
}

// The table is written once and kept (for comparisons with awk on the same file).
const std::string tabelle = "/tmp/zebo-konverter-bench.txt";

void BM_excel_konvertierung(benchmark::State& state) {
    if (!std::filesystem::exists(tabelle)) erzeuge_tabelle(tabelle, 200000, 20);
    std::string muster = (std::filesystem::temp_directory_path() / "konverter_benchXXXXXX").string();
    const std::string ordner = mkdtemp(muster.data());
    const std::string eingabe = ordner + "/tabelle.txt";
    std::filesystem::copy_file(tabelle, eingabe);
    const auto groesse = std::filesystem::file_size(eingabe);
    still boxen;
    zebo::konverter::umgebung u{boxen};
    for (auto _ : state) {
        zebo::konverter::konverter_einstellungen e;
        e.namensquelle = 1;
        e.eingabedatei = eingabe;
        e.programmdatei = ordner + "/tabelle.zeb";
        if (zebo::konverter::konvertiere_excel(e, u) != 0) state.SkipWithError("conversion failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * groesse));
    state.counters["MB"] = static_cast<double>(groesse) / 1e6;
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_excel_konvertierung)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
