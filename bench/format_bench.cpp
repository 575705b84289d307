// Reformatting a whole text and expanding the tabs of a text: both must grow
// linearly with the text. The texts are also written to /tmp, so that
// bench/vergleich.sh can time fmt and awk on the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "editing/format_werte.h"
#include "editing/formatieren.h"
#include "editing/tabulatoren.h"
#include "editing/zeilen_ersetzen.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/ids_formatieren.h"
#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "textwin/fenster_tabelle.h"

namespace {

using namespace zebo;

// Paragraphs of nine lines of about 70 characters, each followed by an empty line.
std::string absatz_zeile(int i) {
    static const char* const worte[] = {"Mittelwert", "und", "Streuung", "der", "Stichprobe", "werden",
                                        "fuer", "jede", "Gruppe", "getrennt", "berechnet", "Varianz"};
    std::string z;
    // Words are appended from index i % 12 until the line reaches at least 64 characters. Every
    // tenth line (i % 10 == 9) is empty, which ends a paragraph of nine lines.
    for (int k = 0; z.size() < 64; ++k) z += std::string(worte[(i + k) % 12]) + " ";
    return i % 10 == 9 ? std::string() : z;
}

// For example, i = 1234 gives "V234\t12.5\t\t1234\tx", with one doubled tab.
std::string tab_zeile(int i) { return "V" + std::to_string(i % 1000) + "\t12.5\t\t" + std::to_string(i) + "\tx"; }

// Lines end in a bare LF.
void schreibe_datei(const std::string& pfad, int zeilen, std::string (*zeile)(int)) {
    std::ofstream aus(pfad, std::ios::binary);
    for (int i = 0; i < zeilen; ++i) aus << zeile(i) << '\n';
}

// Same scheme as in the block benchmark: the frame is set up by the first call only, and each size
// gets its own window path.
int fenster_mit(int zeilen, std::string (*zeile)(int)) {
    static bool fertig = false;
    if (!fertig && !test::richte_kopflosen_rahmen_ein(4, 120)) std::abort();
    fertig = true;
    const int id = oeffne_fenster("/tmp/zebo-format-bench-" + std::to_string(zeilen));
    if (id < 0) std::abort();
    for (int i = 0; i < zeilen; ++i) {
        const auto k = haenge_zeile_an(id);
        if (k < 0) std::abort();
        schreibe_an(id, k, 0, zeile(i));
    }
    return id;
}

void schliesse(int id) {
    tabelle().slots[id].geaendert = 0;
    close_window(id);
}

void BM_formatieren(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    // Only the largest size writes the file used by the comparison script.
    if (zeilen == 100000) schreibe_datei("/tmp/zebo-format-bench.txt", zeilen, absatz_zeile);
    const int id = fenster_mit(zeilen, absatz_zeile);
    auto& f = editieren::format_werte();
    f.umbruch_an = true;
    f.bereich = editieren::format_bereich::ganzer_text;
    int k = 0;
    for (auto _ : state) {
        // k = 1 gives 60 and k = 2 gives 72. Alternating means no pass finds the text already
        // shaped for its margin.
        f.rechter_rand = ++k % 2 ? 60 : 72;  // each pass reshapes every paragraph
        plattform::kopflos::antworte(plattform::ID_JA);
        editieren::formatiere_text(id);
    }
    // Reports the line count after the last pass, since reflowing changes the number of lines.
    state.counters["zeilen"] = letzte_zeile_von(id) + 1;
    schliesse(id);
}
BENCHMARK(BM_formatieren)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_expandieren(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    if (zeilen == 1000000) schreibe_datei("/tmp/zebo-tab-bench.txt", zeilen, tab_zeile);
    const int id = fenster_mit(zeilen, tab_zeile);
    for (auto _ : state) {
        // Scripts the expand dialog with width 8 and OK. Then presets OK for the next query.
        plattform::kopflos::skript_dialog(IDD_EXPANDIEREN, [](plattform::hwnd dlg) {
            plattform::kopflos::tippe_text(dlg, IDC_EXPANDIEREN_WEITE, "8");
            plattform::kopflos::klicke(dlg, IDC_EXPANDIEREN_OK);
        });
        plattform::kopflos::antworte(plattform::ID_OK);
        editieren::expandiere_text(id);
        state.PauseTiming();
        // Puts the original tab lines back outside the timing, so every pass expands real tabs.
        for (int i = 0; i < zeilen; ++i) editieren::schreibe_zeile(id, i, tab_zeile(i));
        state.ResumeTiming();
    }
    schliesse(id);
}
BENCHMARK(BM_expandieren)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
