/*
 * A progress report that stays silent until the delay has passed, then shows whole percentages in
 * the frame's status bar and hides the bar again when it is destroyed. melde calls melde_schritt
 * only once `erledigt` reaches naechste_, so the clock is read once per step. The delay is one
 * setting shared by every instance.
 */
#include "dienste/fortschritt.h"

#include <algorithm>

#include "dienste/rahmen_dienste.h"
#include "plattform/plattform.h"

namespace zebo {

namespace {

std::chrono::milliseconds g_verzoegerung{500};

}  // namespace

void setze_fortschritt_verzoegerung(std::chrono::milliseconds verzoegerung) { g_verzoegerung = verzoegerung; }

// Both values are kept at least 1, so the percentage never divides by zero and naechste_ always
// moves forward.
fortschritt::fortschritt(std::int64_t gesamt, std::int64_t schritt)
    : gesamt_(std::max<std::int64_t>(gesamt, 1)),
      schritt_(std::max<std::int64_t>(schritt, 1)),
      naechste_(schritt_),
      beginn_(std::chrono::steady_clock::now()) {}

fortschritt::~fortschritt() {
    if (gezeigt_ >= 0) plattform::statusleiste_fortschritt(rahmen_fenster(), -1);
}

void fortschritt::melde_schritt(std::int64_t erledigt) {
    naechste_ = erledigt + schritt_;
    // naechste_ has already moved on, so an early return here still waits a whole step before the
    // next look at the clock.
    if (gezeigt_ < 0 && std::chrono::steady_clock::now() - beginn_ < g_verzoegerung) return;
    // For example, 30 done of 200 gives 15; clamping keeps overshoot at 100.
    const auto prozent = static_cast<int>(std::clamp<std::int64_t>(erledigt * 100 / gesamt_, 0, 100));
    if (prozent == gezeigt_) return;
    gezeigt_ = prozent;
    plattform::statusleiste_fortschritt(rahmen_fenster(), prozent);
}

}  // namespace zebo
