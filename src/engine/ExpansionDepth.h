// The bound on nested expansion. An answer may hold expressions that name
// other answers, and a template can make an answer name itself; every nested
// expansion and command evaluation takes one level, and a text that goes
// deeper than CParser::kMaxExpansionDepth is given up with
// CExpansionDepthException, which CParser::Parse turns into its red form.
// The texts an expansion builds are bounded the same way by
// CParser::kMaxExpansionOutput.
#pragma once

#include "engine/Parser.h"

class ExpansionDepthGuard {
public:
    ExpansionDepthGuard();
    ~ExpansionDepthGuard();
    ExpansionDepthGuard(const ExpansionDepthGuard&) = delete;
    ExpansionDepthGuard& operator=(const ExpansionDepthGuard&) = delete;

    // The current nesting level (0 outside any expansion).
    static int Depth();
};

// Appends to a text that an expansion builds; a text that would grow past
// CParser::kMaxExpansionOutput throws CExpansionSizeException instead.
void AppendWithinBound(CString& out, const wchar_t* text, size_t count);
inline void AppendWithinBound(CString& out, const CString& text) {
    AppendWithinBound(out, text.GetString(), text.str().size());
}
// Throws as AppendWithinBound would for `count` more characters, appending
// nothing: for a text put together from several pieces.
void CheckRoomWithinBound(const CString& out, size_t count);
// The same for a text of `length` characters.
void CheckRoomWithinBound(size_t length, size_t count);
// Throws as AppendWithinBound would when the text were appended to an empty
// one: for a text taken as it is instead.
void CheckWithinBound(const CString& text);
