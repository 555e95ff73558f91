// A question's buttons take only input the user meant for them: nothing
// within a second of its appearance, nothing while keys or clicks go on,
// nothing of a key or button held since before it appeared.
#include "desk/DeliberateAnswer.h"
#include "DeskTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The first five kinds are input reaching the question itself, each answered with taken or
// refused. The last two replay what the system says about buttons and keys, so that something
// released out of the question's sight stops counting as held.
enum Kind { KeyDown, KeyUp, KeyRepeat, ButtonDown, ButtonUp, SystemButtons, SystemKeyUp };

// One event in a case. Its time is in milliseconds from the question's appearance, since the test
// below shows each question at 0.
struct Step {
    std::int64_t at;
    Kind kind;
    int code;     // a key, a button's bit, or the buttons the system reports down
    bool taken;   // what the question answers (ignored for the system's reports)
};

using namespace test_input;

constexpr int kShift = 0x01000020;

// Feeds one step to the matching call and returns its answer. The system's reports answer nothing,
// so their own expected value is handed back and the comparison passes; their effect shows only in
// the steps after them.
bool Apply(DeliberateAnswer& answer, const Step& step) {
    switch (step.kind) {
    case KeyDown: return answer.KeyPressed(step.at, step.code, false);
    case KeyRepeat: return answer.KeyPressed(step.at, step.code, true);
    case KeyUp: return answer.KeyReleased(step.at, step.code, false);
    case ButtonDown: return answer.ButtonPressed(step.at, static_cast<unsigned>(step.code));
    case ButtonUp: return answer.ButtonReleased(step.at, static_cast<unsigned>(step.code));
    // The code is the whole set of buttons still down, so 0 says that none is held.
    case SystemButtons: answer.ButtonsDown(static_cast<unsigned>(step.code)); return step.taken;
    case SystemKeyUp: answer.KeyUp(step.code); return step.taken;
    }
    return false;
}

// A refused press starts the pause again: in "clicking on keeps it waiting" the click at 1100 is
// past the first second but only 400 after the one at 700, so it is refused, while 1700 is 600
// after the last and is taken. A release does not start it again: the button let go at 1600 does
// not stop the press at 1650. Nor does a taken press, or Tab at 1250 would be lost after Shift at
// 1200.
TEST(DeliberateAnswer, TakesOnlyInputMeantForTheQuestion) {
    const struct {
        const char* what;
        unsigned buttonsAtShow;
        // Keys already down when the question appears. While one stays down other keys are refused
        // too, as Tab at 1500 is under a held Shift.
        std::set<int> keysAtShow;
        std::vector<Step> steps;
    } cases[] = {
        {"the second click of a double-click", kLeftButton, {},
         {{0, SystemButtons, 0, false}, {150, ButtonDown, kLeftButton, false}, {230, ButtonUp, kLeftButton, false}}},
        {"the double-click's button still down when it appears", kLeftButton, {},
         {{1200, ButtonDown, kLeftButton, false}, {1300, ButtonUp, kLeftButton, false},
          // released now: the next click, after a pause, is the user's
          {1900, ButtonDown, kLeftButton, true}, {1950, ButtonUp, kLeftButton, true}}},
        {"a button released over another window", kLeftButton, {},
         {{400, SystemButtons, 0, false}, {1100, ButtonDown, kLeftButton, true}}},
        {"a deliberate click after a second", 0, {},
         {{999, ButtonDown, kLeftButton, false}, {1020, ButtonUp, kLeftButton, false},
          {1600, ButtonDown, kLeftButton, true}, {1700, ButtonUp, kLeftButton, true}}},
        {"clicking on keeps it waiting", 0, {},
         {{300, ButtonDown, kLeftButton, false}, {350, ButtonUp, kLeftButton, false},
          {700, ButtonDown, kLeftButton, false}, {750, ButtonUp, kLeftButton, false},
          {1100, ButtonDown, kLeftButton, false}, {1150, ButtonUp, kLeftButton, false},
          {1700, ButtonDown, kRightButton, true}}},
        {"a click held from before the second, released after it", 0, {},
         {{900, ButtonDown, kLeftButton, false}, {1600, ButtonUp, kLeftButton, false},
          {1650, ButtonDown, kLeftButton, true}}},
        {"Left then space typed on", 0, {},
         {{100, KeyDown, kLeft, false}, {160, KeyUp, kLeft, false}, {300, KeyDown, kSpace, false},
          {360, KeyUp, kSpace, false}}},
        {"Tab and space typed after a second without a pause", 0, {},
         {{700, KeyDown, kTab, false}, {760, KeyUp, kTab, false}, {1050, KeyDown, kTab, false},
          {1100, KeyUp, kTab, false}, {1300, KeyDown, kSpace, false}, {1350, KeyUp, kSpace, false}}},
        {"Shift+Tab after a pause is the user's", 0, {},
         {{1200, KeyDown, kShift, true}, {1250, KeyDown, kTab, true}, {1300, KeyUp, kTab, true},
          {1320, KeyUp, kShift, true}}},
        {"a key held since before repeats into it", 0, {},
         {{200, KeyRepeat, kSpace, false}, {1500, KeyRepeat, kSpace, false}, {1530, KeyUp, kSpace, false},
          // its release is swallowed too; a new press after a pause is taken
          {2100, KeyDown, kSpace, true}, {2150, KeyUp, kSpace, true}}},
        {"a key pressed early and held past the second", 0, {},
         {{800, KeyDown, kSpace, false}, {1400, KeyRepeat, kSpace, false}, {1450, KeyUp, kSpace, false}}},
        {"a modifier down at its appearance", 0, {kShift},
         {{1500, KeyDown, kTab, false}, {1550, KeyUp, kTab, false}, {1600, KeyUp, kShift, false},
          {2200, KeyDown, kTab, true}}},
        {"a modifier released where the question did not see it", 0, {kShift},
         {{300, SystemKeyUp, kShift, false}, {1100, KeyDown, kTab, true}}},
        {"a taken key's repeats are the user's too", 0, {},
         {{1100, KeyDown, kTab, true}, {1600, KeyRepeat, kTab, true}, {1700, KeyUp, kTab, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, because held keys and the last press carry over from step to
        // step; the steps must run in order of time.
        DeliberateAnswer answer(0, c.buttonsAtShow, c.keysAtShow);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.at);
            EXPECT_EQ(Apply(answer, step), step.taken);
        }
    }
}

TEST(DeliberateAnswer, SaysHowLongItStillWaits) {
    // Appearing at 10 000 rather than 0 shows that the waits count from the appearance, not from
    // the clock's zero.
    DeliberateAnswer answer(10'000, 0);
    EXPECT_FALSE(answer.Ready(10'000));
    EXPECT_EQ(answer.WaitMs(10'000), DeliberateAnswer::kShownMs);
    EXPECT_FALSE(answer.KeyPressed(10'900, kTab, false));
    // Two waits run here: 50 ms are left of the first second, and the pause since the press at 10
    // 900 has used up 50 ms. The longer one is reported.
    EXPECT_EQ(answer.WaitMs(10'950), DeliberateAnswer::kPauseMs - 50);
    EXPECT_FALSE(answer.Ready(11'399));  // the Tab is still down
    // The press was refused, so its release is refused as well, and the Tab no longer counts as
    // held.
    EXPECT_FALSE(answer.KeyReleased(11'000, kTab, false));
    // This is 500 ms after the press but only 400 after the release: the pause counts from the
    // press.
    EXPECT_TRUE(answer.Ready(11'400));
    EXPECT_EQ(answer.WaitMs(11'400), 0);
}

}  // namespace
