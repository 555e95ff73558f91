/*
 * Tells the local date and time from an installed function when there is one, otherwise from the
 * system clock, keeping the last second's breakdown.
 */
#include "platform/Clock.h"

#include <ctime>

namespace {

ClockReading LocalReading(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Every expression reads the clock: the local time of one second is worked
// out once.
ClockReading SystemNow() {
    // Each thread has its own pair, so this cache takes no lock; -1 makes a thread's first call
    // work the reading out.
    thread_local std::time_t lastSecond = -1;
    thread_local ClockReading lastReading{};
    const std::time_t t = std::time(nullptr);
    if (t != lastSecond) {
        lastReading = LocalReading(t);
        lastSecond = t;
    }
    return lastReading;
}

std::function<ClockReading()>& Installed() {
    static std::function<ClockReading()> clock;
    return clock;
}

} // namespace

ClockReading ClockNow() { return Installed() ? Installed()() : SystemNow(); }
void SetClock(std::function<ClockReading()> clock) { Installed() = std::move(clock); }
void ResetClock() { Installed() = nullptr; }
