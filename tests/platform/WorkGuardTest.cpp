/*
 * Checks how CWorkGuard tracks work in progress, passes on a cancel request and holds back an
 * action until no work is left. A CWorkInProgress counts from its construction to its destruction,
 * so scopes and reset() set the order of events.
 */
#include "platform/WorkGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

TEST(WorkGuardTest, CancelReachesTheWorkRunningAndTheCloseWaitsForTheLast) {
    CWorkGuard guard;
    std::vector<const char*> events;
    {
        CWorkInProgress print(guard, [&] { events.push_back("print cancelled"); });
        std::optional<CWorkInProgress> dialog;
        dialog.emplace(guard);
        EXPECT_TRUE(guard.Busy());
        EXPECT_FALSE(print.CancelRequested());
        guard.RequestCancel();
        guard.RequestCancel();  // each action runs once
        EXPECT_TRUE(print.CancelRequested());
        guard.WhenIdle([&] { events.push_back("closed"); });
        dialog.reset();
        EXPECT_EQ(events, (std::vector<const char*>{"print cancelled"}));
    }
    EXPECT_EQ(events, (std::vector<const char*>{"print cancelled", "closed"}));
    EXPECT_FALSE(guard.Busy());
    // A kept window works normally again; an idle guard closes at once.
    guard.Resume();
    EXPECT_FALSE(guard.CancelRequested());
    bool now = false;
    guard.WhenIdle([&] { now = true; });
    EXPECT_TRUE(now);
}

TEST(WorkGuardTest, AnActionThatEndsOtherWorkIsSafe) {
    CWorkGuard guard;
    auto inner = std::make_unique<CWorkInProgress>(guard, [] {});
    // The action destroys other work while the guard is still running its actions; outer itself
    // lives on, so the guard stays busy.
    CWorkInProgress outer(guard, [&] { inner.reset(); });
    guard.RequestCancel();
    EXPECT_EQ(inner, nullptr);
    EXPECT_TRUE(guard.Busy());
}

TEST(WorkGuardTest, TheProgramEndingCancelsEveryGuard) {
    CWorkGuard a, b;
    EXPECT_FALSE(a.CancelRequested());
    RequestProgramEnd();
    EXPECT_TRUE(ProgramEndRequested());
    EXPECT_TRUE(a.CancelRequested());
    EXPECT_TRUE(b.CancelRequested());
    // The request to end is shared by the guards, so it is withdrawn here; left set, it would
    // reach guards in later tests.
    CancelProgramEnd();
    EXPECT_FALSE(b.CancelRequested());
}
