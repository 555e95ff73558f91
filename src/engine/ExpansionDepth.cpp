#include "engine/ExpansionDepth.h"

#include "platform/BuildInterrupt.h"

namespace {
// Expansion runs on the user-interface thread only; the counter is per thread
// so that tests running parsers on other threads stay independent.
thread_local int t_nDepth = 0;
} // namespace

ExpansionDepthGuard::ExpansionDepthGuard() {
    // Every expansion is a step of the build: a pending close ends it here.
    PollBuildInterrupt();
    if (t_nDepth >= CParser::kMaxExpansionDepth)
        throw CExpansionDepthException(L"Expansion nests too deep: an answer or variable refers to itself.");
    ++t_nDepth;
}

ExpansionDepthGuard::~ExpansionDepthGuard() { --t_nDepth; }

int ExpansionDepthGuard::Depth() { return t_nDepth; }
