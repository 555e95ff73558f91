// The bound on nested expansion. An answer may hold expressions that name
// other answers, and a template can make an answer name itself; every nested
// expansion and command evaluation takes one level, and a text that goes
// deeper than CParser::kMaxExpansionDepth is given up with
// CExpansionDepthException, which CParser::Parse turns into its red form.
// The texts an expansion builds are bounded the same way by
// CParser::kMaxExpansionOutput.
#pragma once

#include "engine/Parser.h"
#include "platform/BuildInterrupt.h"

class ExpansionDepthGuard {
public:
    // Every expansion is a step of the build: a pending close ends it here.
    ExpansionDepthGuard() {
        PollBuildInterrupt();
        if (t_depth >= CParser::kMaxExpansionDepth) ThrowTooDeep();
        if (t_depth == 0) t_steps = 0;
        if (++t_steps > CParser::kMaxExpansionSteps) ThrowTooManySteps();
        ++t_depth;
    }
    ~ExpansionDepthGuard() { --t_depth; }
    ExpansionDepthGuard(const ExpansionDepthGuard&) = delete;
    ExpansionDepthGuard& operator=(const ExpansionDepthGuard&) = delete;

    // The current nesting level (0 outside any expansion).
    static int Depth() { return t_depth; }

private:
    [[noreturn]] static void ThrowTooDeep();
    [[noreturn]] static void ThrowTooManySteps();

    // Expansion runs on the user-interface thread only; the counters are per
    // thread so that tests running parsers on other threads stay independent.
    // The guard is taken for every value of a build, so they are read here,
    // where the compiler sees them, rather than behind a call.
    static inline thread_local int t_depth = 0;
    // The steps of the expansion that began at depth 0.
    static inline thread_local size_t t_steps = 0;
};

// Throws CExpansionSizeException: the text an expansion builds would grow
// past CParser::kMaxExpansionOutput.
[[noreturn]] void ThrowPastTheOutputBound();

// Throws as AppendWithinBound would for `count` more characters on a text of
// `length` characters, appending nothing: for a text put together from
// several pieces.
inline void CheckRoomWithinBound(size_t length, size_t count) {
    if (count > CParser::kMaxExpansionOutput || length > CParser::kMaxExpansionOutput - count)
        ThrowPastTheOutputBound();
}
inline void CheckRoomWithinBound(const CString& out, size_t count) { CheckRoomWithinBound(out.str().size(), count); }

// Appends to a text that an expansion builds; a text that would grow past
// CParser::kMaxExpansionOutput throws CExpansionSizeException instead.
inline void AppendWithinBound(CString& out, const wchar_t* text, size_t count) {
    CheckRoomWithinBound(out, count);
    out.str().append(text, count);
}
inline void AppendWithinBound(CString& out, const CString& text) {
    AppendWithinBound(out, text.GetString(), text.str().size());
}

// Throws as AppendWithinBound would when the text were appended to an empty
// one: for a text taken as it is instead.
inline void CheckWithinBound(const CString& text) {
    if (text.str().size() > CParser::kMaxExpansionOutput) ThrowPastTheOutputBound();
}
