#include "platform/Clock.h"

#include <ctime>

namespace {

ClockReading SystemNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::function<ClockReading()>& Installed() {
    static std::function<ClockReading()> clock;
    return clock;
}

} // namespace

ClockReading ClockNow() { return Installed() ? Installed()() : SystemNow(); }
void SetClock(std::function<ClockReading()> clock) { Installed() = std::move(clock); }
void ResetClock() { Installed() = nullptr; }
