// Reading and writing a graph of 60 × 60 values with every section of the
// view state (options, per-point lists, placed labels, 3D-lettering records,
// free texts, arrows, selection, fonts). One iteration handles the graph 100
// times, as printing a result with 100 graphs would. The graph file and the
// same bytes 100 times over (for the reference commands of vergleich.sh) are
// written once to /tmp.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics/format/grafik_dateien.h"
#include "graphics/format/grafik_leser.h"

namespace {

using namespace zebo::grafik;

// Each iteration reads or writes the graph this many times.
constexpr int wiederholungen = 100;
const std::string datei = "/tmp/zebo-grafik-bench.grf";
const std::string hundertfach = "/tmp/zebo-grafik-bench-100.grf";

grafik volle_grafik() {
    grafik g;
    grafik_kopf& k = g.kopf;
    // The view section (ansicht_da) and every option are filled, so each section of the format is
    // read and written.
    k = {6, 2, 1, 1, 60, 60};
    k.ansicht_da = 1;
    k.optionen_zahl = optionen_anzahl;
    for (int i = 0; i < optionen_anzahl; ++i) g.optionen[static_cast<std::size_t>(i)] = i % 7;
    g.optionen[option_3d_schrift] = 1;
    g.titel = {"Mittelwerte je Region und Jahr", "Erhebung 2026"};
    for (int i = 0; i < 60; ++i) {
        g.spalten_namen.push_back("Jahr " + std::to_string(1960 + i));
        g.zeilen_namen.push_back("Region " + std::to_string(i + 1));
        std::vector<double> zeile;
        // Values run linearly, for example -1000 for cell [0][0]. Cell [3][7] is then set to
        // kein_wert, so a missing value is also part of the data.
        for (int j = 0; j < 60; ++j) zeile.push_back((i * 60 + j) * 1.2345 - 1000);
        g.werte.push_back(zeile);
    }
    g.werte[3][7] = kein_wert;
    g.punkt_liste1.assign(3600, -3);
    g.punkt_liste2.assign(3600, 123456u);
    // The sizes of the label and object arrays are taken from the header, so they stay consistent
    // with it.
    const grafik_groessen gg = groessen_von(k);
    g.beschriftung.assign(static_cast<std::size_t>(gg.beschriftungen), beschriftungs_satz{});
    g.zusatz_objekte.assign(static_cast<std::size_t>(gg.objekte), objekt_satz{});
    // Only every third label and every fifth object record is filled. The rest keep their default
    // values.
    for (std::size_t i = 0; i < g.beschriftung.size(); i += 3) g.beschriftung[i] = {10, 20, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};
    for (std::size_t i = 0; i < g.zusatz_objekte.size(); i += 5) g.zusatz_objekte[i].fill(7);
    for (int i = 0; i < 24; ++i) g.freie_texte.push_back({"Anmerkung " + std::to_string(i), i * 10, i * 20, 1});
    for (int i = 0; i < 24; ++i) g.pfeile.push_back({i, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // Odd numbers 1 to 59, thirty entries.
    for (int i = 1; i <= 60; i += 2) g.auswahl.push_back(i);
    g.schrift = {{{"Arial", 0xff}, {"Times New Roman", 0xff00}, {"Courier New", 0}, {"Verdana", 0xffffff}}};
    return g;
}

// Dialog answers for writing: a fixed output path, yes to every question, and an abort on any
// message, so a write that reports a problem stops the run.
class antworten final : public schreib_dialoge {
public:
    std::optional<std::string> dateiname(const std::string&) override { return "/tmp/zebo-grafik-bench-aus.grf"; }
    bool ja(const std::string&) override { return true; }
    void meldung(const std::string&) override { std::abort(); }
};

std::string lies_datei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// The flag is set only after both files are written. The second file holds the same text 100 times
// in a row.
void schreibe_testdaten() {
    static bool fertig = false;
    if (fertig) return;
    const std::string text = datei_text(volle_grafik(), schreib_art::grafik_datei, 120);
    std::ofstream(datei, std::ios::binary) << text;
    std::ofstream aus(hundertfach, std::ios::binary);
    for (int i = 0; i < wiederholungen; ++i) aus << text;
    fertig = true;
}

void BM_grafik_lesen(benchmark::State& state) {
    schreibe_testdaten();
    for (auto _ : state) {
        for (int i = 0; i < wiederholungen; ++i) {
            // Each read loads the file from disk again and splits it into lines, so file input
            // counts in the time.
            const zeilen_tabelle z(zerlege_in_zeilen(lies_datei(datei)));
            grafik g;
            // Aborts unless the read succeeds and yields all 60 rows of values.
            if (!lies_grafik(z, 0, {}, g).ok() || g.werte.size() != 60) std::abort();
            benchmark::DoNotOptimize(g);
        }
    }
}
BENCHMARK(BM_grafik_lesen)->Unit(benchmark::kMillisecond);

void BM_grafik_schreiben(benchmark::State& state) {
    schreibe_testdaten();
    const grafik g = volle_grafik();
    antworten d;
    for (auto _ : state)
        for (int i = 0; i < wiederholungen; ++i)
            if (grafik_schreiben(g, schreib_art::grafik_datei, {}, d) != 1) std::abort();
}
BENCHMARK(BM_grafik_schreiben)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
