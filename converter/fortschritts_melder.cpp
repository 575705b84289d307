/*
 * Cheap inline checks in melde defer to melde_schritt only at each 4 MiB step. melde_schritt sets
 * the next step, waits for the shared delay before the first report, and passes a changed
 * percentage to ausgabe_. The destructor ends with -1 only after a report has been made.
 */
#include "converter/fortschritts_melder.h"

#include <algorithm>

namespace zebo::konverter {

namespace {

// Shared by every reporter; setze_verzoegerung changes it for all reports made after the call.
std::chrono::milliseconds g_verzoegerung{500};

}  // namespace

void fortschritts_melder::setze_verzoegerung(std::chrono::milliseconds verzoegerung) {
    g_verzoegerung = verzoegerung;
}

fortschritts_melder::fortschritts_melder(const std::function<void(int)>& ausgabe, std::int64_t gesamt)
    : ausgabe_(ausgabe), gesamt_(std::max<std::int64_t>(gesamt, 1)), beginn_(std::chrono::steady_clock::now()) {
    if (!ausgabe_) naechste_ = INT64_MAX;  // nobody listens: never look at the clock
}

fortschritts_melder::~fortschritts_melder() {
    if (gemeldet_ >= 0) ausgabe_(-1);
}

void fortschritts_melder::melde_schritt(std::int64_t erledigt) {
    naechste_ = erledigt + schritt;
    // The delay is checked only until the first report; after that, every 4 MiB step may report at
    // once.
    if (gemeldet_ < 0 && std::chrono::steady_clock::now() - beginn_ < g_verzoegerung) return;
    // Example: 6 MiB of 8 MiB read gives 6*100/8 = 75. gesamt_ is at least 1, so there is no
    // division by zero, and the clamp keeps a read past the expected total at 100.
    const auto prozent = static_cast<int>(std::clamp<std::int64_t>(erledigt * 100 / gesamt_, 0, 100));
    if (prozent == gemeldet_) return;
    gemeldet_ = prozent;
    ausgabe_(prozent);
}

}  // namespace zebo::konverter
