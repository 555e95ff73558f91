// The bound on nested expansion. An answer may hold expressions that name
// other answers, and a template can make an answer name itself; every nested
// expansion and command evaluation takes one level, and a text that goes
// deeper than CParser::kMaxExpansionDepth is given up with
// CExpansionDepthException, which CParser::Parse turns into its red form.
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
