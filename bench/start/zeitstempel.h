// What the start-up programs print: the wall-clock time in ns since the epoch,
// comparable with `date +%s%N` taken by the caller before the exec.
#pragma once

#include <cstdio>
#include <ctime>

namespace zebo_bench {

inline void drucke_zeitstempel() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

}  // namespace zebo_bench
