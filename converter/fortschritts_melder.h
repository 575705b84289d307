// Reports the progress of a conversion to umgebung::fortschritt: only once
// the conversion has run for about half a second (short work shows nothing),
// at most once per few MB of input, and -1 at its end when it reported.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zebo::konverter {

class fortschritts_melder {
public:
    fortschritts_melder(const std::function<void(int)>& ausgabe, std::int64_t gesamt);
    ~fortschritts_melder();
    fortschritts_melder(const fortschritts_melder&) = delete;
    fortschritts_melder& operator=(const fortschritts_melder&) = delete;

    // `erledigt` bytes of `gesamt` are read.
    void melde(std::int64_t erledigt) {
        if (erledigt >= naechste_) melde_schritt(erledigt);
    }

    static constexpr std::int64_t schritt = 4 << 20;
    // The time after which progress is shown (500 ms; tests set 0).
    static void setze_verzoegerung(std::chrono::milliseconds verzoegerung);

private:
    void melde_schritt(std::int64_t erledigt);

    const std::function<void(int)>& ausgabe_;
    std::int64_t gesamt_, naechste_ = schritt;
    std::chrono::steady_clock::time_point beginn_;
    int gemeldet_ = -1;
};

}  // namespace zebo::konverter
