// Giving up a long build. A document build, a print or Word page build and
// the evaluation of the interview's conditions can take long on a hostile
// template; the program stays able to close meanwhile. The thread that builds
// installs a check (the desktop's says whether a close or a termination
// signal is pending); the expander and the condition evaluator poll it every
// kBuildInterruptPollInterval steps, and when it answers true the build ends
// with CBuildInterrupted.
//
// CBuildInterrupted passes every handler that turns an expansion's failure
// into its red form: it reaches the caller of the top-level build
// (GetDocumentHtml, GetWordHtml, GetPrintHtml, CParser::Parse,
// EvalInterviewCondition and the page builders over them), which has no page
// to show. An interrupted build changes no answer of the interview; the
// document variables it was assigning are left as far as it got, and every
// build sets them afresh.
#pragma once

#include "platform/Exceptions.h"

#include <functional>

// How many steps (expansions, condition atoms) go between two calls of the
// check.
inline constexpr unsigned kBuildInterruptPollInterval = 2048;

class CBuildInterrupted : public CException {
public:
    CBuildInterrupted() : CException(L"The build was interrupted.") {}
};

// Installs the check of the calling thread; an empty one (the default) never
// interrupts. The check is called on the building thread.
void SetBuildInterruptCheck(std::function<bool()> check);

// Counts one step of a build; every kBuildInterruptPollInterval-th step asks
// the check and throws CBuildInterrupted when it says stop.
void PollBuildInterrupt();

// Asks the check at once (a builder between two pages, say).
void CheckBuildInterrupt();

// Installs a check for the life of a scope, restoring the earlier one.
class BuildInterruptScope {
public:
    explicit BuildInterruptScope(std::function<bool()> check);
    ~BuildInterruptScope();
    BuildInterruptScope(const BuildInterruptScope&) = delete;
    BuildInterruptScope& operator=(const BuildInterruptScope&) = delete;

private:
    std::function<bool()> m_previous;
};
