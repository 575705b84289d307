// Search over all files of a folder: 1,000 programs of 100 KB (100 MB) in one
// folder, searched for a word that does not occur, as "Suchen in allen
// Dateien eines Verzeichnis" does it: a file whose bytes cannot hold a match
// is not loaded; the last benchmark loads every file into a window, searches
// and closes it. bench/vergleich.sh times `grep -rF` on the same folder.
// The folder is written once to /tmp and kept.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editing/such_zustand.h"
#include "editing/suche_dateien.h"
#include "tests/gemeinsam/kopfloser_rahmen.h"

namespace {

const std::string ordner = "/tmp/zebo-suche-bench";
constexpr int dateien = 1000;
constexpr int zeilen_je_datei = 1000;

void schreibe_ordner() {
    if (std::filesystem::exists(ordner + "/p0999.zeb")) return;
    std::filesystem::create_directories(ordner);
    for (int d = 0; d < dateien; ++d) {
        char name[32];
        std::snprintf(name, sizeof name, "/p%04d.zeb", d);
        std::ofstream aus(ordner + name, std::ios::binary);
        aus << "#ZebPrg   Programm " << d << "\r\n";
        std::string zeile;
        for (int i = 1; i < zeilen_je_datei; ++i) {
            zeile = "LIES V" + std::to_string(i) + " AUS DATEI" + std::to_string(d) + " ; Wert ";
            zeile.resize(98, static_cast<char>('a' + (d + i) % 26));
            aus << zeile << "\r\n";
        }
    }
}

void richte_ein(bool klein_gross, const std::string& wort = "QUARTILSABSTAND", bool ganze_worte = false) {
    static bool fertig = false;
    if (!fertig) {
        fertig = true;
        schreibe_ordner();
        if (!zebo::test::richte_kopflosen_rahmen_ein(8, 120)) std::abort();
    }
    auto& z = zebo::editieren::such_zustand();
    z.muster = {};
    z.muster.wort = wort;
    z.muster.klein_gross = klein_gross;
    z.muster.zeichenfolge = !ganze_worte;
    if (zebo::bereite_vor(z.muster) != zebo::suchwort_fehler::keiner) std::abort();
    z.ersetzen = false;
    z.wo = zebo::editieren::such_ort::verzeichnis;
}

void suche(benchmark::State& state, bool klein_gross, const std::string& wort = "QUARTILSABSTAND",
           bool ganze_worte = false) {
    richte_ein(klein_gross, wort, ganze_worte);
    const auto liste = zebo::editieren::dateien_des_ordners(ordner, "*.zeb");
    if (liste.size() != dateien) std::abort();
    for (auto _ : state) {
        if (!zebo::editieren::lauf_ueber_dateien(liste, false)) std::abort();
        if (zebo::tabelle().offene_fenster != 0) std::abort();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dateien) * zeilen_je_datei * 100);
}

void BM_suche_verzeichnis(benchmark::State& state) { suche(state, false); }
void BM_suche_verzeichnis_klein_gross(benchmark::State& state) { suche(state, true); }
// "AUS DATEI" stands in every file but always before a digit, so no whole word:
// every file is loaded into a window, searched and closed.
void BM_suche_verzeichnis_alle_geladen(benchmark::State& state) { suche(state, false, "AUS DATEI", true); }

}  // namespace

BENCHMARK(BM_suche_verzeichnis)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_suche_verzeichnis_klein_gross)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_suche_verzeichnis_alle_geladen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
