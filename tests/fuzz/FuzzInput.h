// How the fuzz targets read their bytes: texts are 8-bit Windows-1251 (every
// byte is a character, a Russian letter is one byte, so the fuzzer's
// mutations stay readable), the byte 0x1F followed by four bytes is one
// wchar_t of any value (characters far outside Unicode included), and the
// byte 0x1E separates the pieces of an input (a template and its answers).
// A failed check prints what differed and aborts, which libFuzzer reports as
// a crash with the input kept.
#pragma once

#include "platform/CString.h"
#include "platform/Clock.h"
#include "platform/Convert.h"
#include "wording/ExprEval.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <sys/time.h>
#include <unistd.h>

namespace fuzz {

constexpr char kPieceSeparator = '\x1E';
constexpr char kWideEscape = '\x1F';

inline CString Text(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    size_t run = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != kWideEscape) continue;
        text += Cp1251ToWide(bytes.substr(run, i - run));
        std::uint32_t value = 0;
        for (size_t k = 1; k <= 4 && i + k < bytes.size(); ++k)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * (k - 1));
        text += static_cast<wchar_t>(value);
        i += 4;
        run = i + 1;
    }
    if (run < bytes.size()) text += Cp1251ToWide(bytes.substr(run));
    return CString(std::move(text));
}

inline std::vector<std::string_view> Pieces(std::string_view bytes) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = bytes.find(kPieceSeparator, start);
        pieces.push_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Every target runs on one fixed date and time, so that an input gives the
// same result whenever it is run again.
inline const bool kFixedClock = (SetClock([] { return ClockReading{2026, 3, 15, 12, 30, 0}; }), true);

inline std::string_view Bytes(const std::uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The process-wide state that one input could leave for the next: the
// calculator's variables.
inline void ResetProcessState() { GetExprState() = ExprState(); }

// How much processor time one input may take before it counts as a hang.
// Processor time, not the time on the clock, so that an input's verdict does
// not depend on how loaded the machine is (libFuzzer's own -timeout, which
// counts the clock, is only a far backstop in scripts/fuzz.sh).
inline constexpr int kCpuSecondsPerInput = 10;

inline void OnCpuTimeOut(int) {
    static const char message[] = "fuzz check failed: the input took more than its processor time\n";
    (void)!write(2, message, sizeof message - 1);
    std::abort();
}

// Begins one input: its processor time counted from here (the process's,
// every thread's), and the process state reset. Past kCpuSecondsPerInput the
// target aborts, which libFuzzer reports as a crash with the input kept.
inline void BeginInput() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = OnCpuTimeOut;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGPROF, &action, nullptr) == 0;
    }();
    if (installed) {
        itimerval limit{};
        limit.it_value.tv_sec = kCpuSecondsPerInput;
        setitimer(ITIMER_PROF, &limit, nullptr);
    }
    ResetProcessState();
}

[[noreturn]] inline void Fail(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

inline void Expect(bool holds, const char* what, const CString& a = CString(), const CString& b = CString()) {
    if (!holds) Fail(what, "first:  " + WideToUtf8(a.str()) + "\nsecond: " + WideToUtf8(b.str()));
}

}  // namespace fuzz
