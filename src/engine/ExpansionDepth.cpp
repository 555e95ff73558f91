#include "engine/ExpansionDepth.h"

#include "platform/BuildInterrupt.h"

namespace {
// Expansion runs on the user-interface thread only; the counter is per thread
// so that tests running parsers on other threads stay independent.
thread_local int t_nDepth = 0;
// The steps of the expansion that began at depth 0.
thread_local size_t t_nSteps = 0;
} // namespace

ExpansionDepthGuard::ExpansionDepthGuard() {
    // Every expansion is a step of the build: a pending close ends it here.
    PollBuildInterrupt();
    if (t_nDepth >= CParser::kMaxExpansionDepth)
        throw CExpansionDepthException(L"Expansion nests too deep: an answer or variable refers to itself.");
    if (t_nDepth == 0) t_nSteps = 0;
    if (++t_nSteps > CParser::kMaxExpansionSteps)
        throw CExpansionSizeException(L"The expansion takes more steps than its bound.");
    ++t_nDepth;
}

ExpansionDepthGuard::~ExpansionDepthGuard() { --t_nDepth; }

int ExpansionDepthGuard::Depth() { return t_nDepth; }

void CheckRoomWithinBound(size_t length, size_t count) {
    if (count > CParser::kMaxExpansionOutput || length > CParser::kMaxExpansionOutput - count)
        throw CExpansionSizeException(L"The expansion grows past its bound.");
}

void CheckRoomWithinBound(const CString& out, size_t count) { CheckRoomWithinBound(out.str().size(), count); }

void AppendWithinBound(CString& out, const wchar_t* text, size_t count) {
    CheckRoomWithinBound(out, count);
    out.str().append(text, count);
}

void CheckWithinBound(const CString& text) {
    if (text.str().size() > CParser::kMaxExpansionOutput)
        throw CExpansionSizeException(L"The expansion grows past its bound.");
}
