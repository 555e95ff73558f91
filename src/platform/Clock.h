// "Now" for the whole program, replaceable so that tests run on a fixed date.
#pragma once

#include <functional>

struct ClockReading {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time from the installed clock (the system clock unless
// SetClock installed another).
ClockReading ClockNow();
void SetClock(std::function<ClockReading()> clock);
void ResetClock();
