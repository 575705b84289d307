// The progress of a long load or save in the frame's status bar. Short work
// shows nothing: the bar appears only once the work has run for about half a
// second, and is updated at most once per step of work (a few MB), so that
// reporting costs nothing measurable. The bar is hidden when the work ends.
#pragma once

#include <chrono>
#include <cstdint>

namespace zebo {

class fortschritt {
public:
    // `gesamt`: the whole work in any unit (bytes, lines); `schritt`: the
    // work between two looks at the clock.
    fortschritt(std::int64_t gesamt, std::int64_t schritt);
    ~fortschritt();
    fortschritt(const fortschritt&) = delete;
    fortschritt& operator=(const fortschritt&) = delete;

    // `erledigt` of `gesamt` are done.
    void melde(std::int64_t erledigt) {
        if (erledigt >= naechste_) melde_schritt(erledigt);
    }

private:
    void melde_schritt(std::int64_t erledigt);

    std::int64_t gesamt_, schritt_, naechste_;
    std::chrono::steady_clock::time_point beginn_;
    int gezeigt_ = -1;  // the percentage on the bar, -1 while it is hidden
};

// The time after which the bar appears (500 ms; tests set 0).
void setze_fortschritt_verzoegerung(std::chrono::milliseconds verzoegerung);

}  // namespace zebo
