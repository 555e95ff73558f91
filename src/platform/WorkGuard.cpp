/*
 * Each CWorkInProgress enters itself in its guard's list on construction and leaves on
 * destruction, and the last to leave runs what WhenIdle queued. A cancel request is the guard's
 * own flag or one process-wide atomic flag. Resume clears only the first, CancelProgramEnd the
 * second.
 */
#include "platform/WorkGuard.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

std::atomic<bool> g_programEnd{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the end request is raised in a signal handler");

} // namespace

void CWorkGuard::RequestCancel() {
    // Set before the actions run, so work that an action wakes already sees the cancel.
    m_cancel = true;
    // An action may end its work (and others) at once: take them first.
    std::vector<std::function<void()>> actions;
    for (CWorkInProgress* work : m_works)
        if (work->m_cancel) actions.push_back(std::exchange(work->m_cancel, nullptr));
    for (auto& action : actions) action();
}

bool CWorkGuard::CancelRequested() const { return m_cancel || ProgramEndRequested(); }

void CWorkGuard::WhenIdle(std::function<void()> then) {
    if (!then) return;
    if (!Busy()) {
        then();
        return;
    }
    m_whenIdle.push_back(std::move(then));
}

CWorkInProgress::CWorkInProgress(CWorkGuard& guard, std::function<void()> cancel)
    : m_guard(guard), m_cancel(std::move(cancel)) {
    m_guard.m_works.push_back(this);
}

CWorkInProgress::~CWorkInProgress() {
    auto& works = m_guard.m_works;
    works.erase(std::remove(works.begin(), works.end(), this), works.end());
    if (!works.empty()) return;
    // The queue is emptied first: a callback that starts and ends work of its own must not run the
    // others twice.
    std::vector<std::function<void()>> waiting = std::exchange(m_guard.m_whenIdle, {});
    for (auto& then : waiting) then();
}

void RequestProgramEnd() noexcept { g_programEnd.store(true, std::memory_order_relaxed); }

bool ProgramEndRequested() noexcept { return g_programEnd.load(std::memory_order_relaxed); }

void CancelProgramEnd() noexcept { g_programEnd.store(false, std::memory_order_relaxed); }
