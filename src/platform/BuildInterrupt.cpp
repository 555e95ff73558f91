/*
 * Keeps one check and one step counter per thread, so polling needs no lock and one thread's check
 * does not interrupt another's build.
 */
#include "platform/BuildInterrupt.h"

#include <utility>

namespace {
thread_local std::function<bool()> t_check;
thread_local unsigned t_steps = 0;
} // namespace

void SetBuildInterruptCheck(std::function<bool()> check) {
    t_check = std::move(check);
    t_steps = 0;
}

void CheckBuildInterrupt() {
    if (t_check && t_check()) throw CBuildInterrupted();
}

void PollBuildInterrupt() {
    if (++t_steps < kBuildInterruptPollInterval) return;
    t_steps = 0;
    CheckBuildInterrupt();
}

// The current check is moved into m_previous before the body installs the new one.
BuildInterruptScope::BuildInterruptScope(std::function<bool()> check) : m_previous(std::move(t_check)) {
    SetBuildInterruptCheck(std::move(check));
}

BuildInterruptScope::~BuildInterruptScope() { SetBuildInterruptCheck(std::move(m_previous)); }
