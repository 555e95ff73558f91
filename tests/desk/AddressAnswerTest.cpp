// The address question's answers: typing in a form, however timed, gives at
// most "Отмена"; Alt+О pressed as a chord of its own opens; a click opens
// only after the pointer came onto "Открыть" once the hold had passed.
#include "desk/AddressAnswer.h"
#include "DeskTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace question_key;
using namespace test_input;

// KeyRepeat is a press the keyboard repeats while the key stays down. SystemKeyUp is a release
// reported through KeyUp, apart from the question's own key events.
enum Kind { KeyDown, KeyRepeat, KeyUp, ButtonDown, ButtonUp, PointerOn, PointerAway, SystemKeyUp };

// One event at a time in milliseconds, with the question shown at 0. The meaning of the code
// depends on the kind: a key for key events, and for ButtonDown nonzero when the press lands on
// the opening button. The modifiers matter for presses and repeats only; a release is passed on
// without them.
struct Step {
    std::int64_t at;
    Kind kind;
    int code = 0;
    unsigned modifiers = 0;
};

const char* Name(QuestionAct act) {
    switch (act) {
    case QuestionAct::Swallow: return "swallow";
    case QuestionAct::PassOn: return "pass on";
    case QuestionAct::Cancel: return "cancel";
    case QuestionAct::Open: return "open";
    }
    // Reached only by a value that is none of the enumerators; without it the function could end
    // without returning anything.
    return "?";
}

// What each step does; releases and pointer reports give "pass on" or
// "swallow" by what goes on to the widgets.
std::vector<std::string> Answers(AddressAnswer& answer, const std::vector<Step>& steps) {
    // One entry per step, so an expected list must be as long as its list of steps.
    std::vector<std::string> acts;
    for (const Step& s : steps) {
        // Stays as it is for SystemKeyUp, which returns no answer: the "swallow" in such a row
        // says nothing about the key.
        QuestionAct act = QuestionAct::Swallow;
        switch (s.kind) {
        case KeyDown: act = answer.KeyPressed(s.at, s.code, s.modifiers, false); break;
        case KeyRepeat: act = answer.KeyPressed(s.at, s.code, s.modifiers, true); break;
        case KeyUp: act = answer.KeyReleased(s.at, s.code, false) ? QuestionAct::PassOn : QuestionAct::Swallow; break;
        case ButtonDown: act = answer.ButtonPressed(s.at, kLeftButton, s.code != 0); break;
        case ButtonUp: act = answer.ButtonReleased(s.at, kLeftButton) ? QuestionAct::PassOn : QuestionAct::Swallow; break;
        // The position is reported first and readiness asked after it, so "pass on" here means
        // that a click at this moment would open. PointerAway gives "swallow" whatever the state,
        // so its entry only keeps the lists in step.
        case PointerOn: answer.PointerAt(s.at, true); act = answer.OpenReady(s.at) ? QuestionAct::PassOn : QuestionAct::Swallow; break;
        case PointerAway: answer.PointerAt(s.at, false); act = QuestionAct::Swallow; break;
        case SystemKeyUp: answer.KeyUp(s.code); break;
        }
        acts.push_back(Name(act));
    }
    return acts;
}

// One key typed: down and up, `held` ms apart.
void Type(std::vector<Step>& steps, std::int64_t& at, int key, unsigned modifiers = 0, int held = 40) {
    // Moves the caller's clock on by the time held and 60 ms more, so a key typed with the default
    // takes 100 ms and the next one starts after its release. The modifiers are only stated; no
    // press of Shift itself is added.
    steps.push_back({at, KeyDown, key, modifiers});
    steps.push_back({at + held, KeyUp, key, modifiers});
    at += held + 60;
}

// Typing that a form takes, from the question's appearance at 0, a pause
// before it: however long the pause, nothing opens.
TEST(AddressAnswer, TypingInAFormNeverOpens) {
    // The values lie on both sides of the moment the hold ends, and the last is long enough for a
    // typist who stopped to think.
    const std::vector<std::int64_t> pauses = {0, 200, 499, 500, 700, 1000, 1300, 1500, 2000, 5000};
    const struct {
        const char* what;
        std::vector<std::pair<int, unsigned>> keys;
    } runs[] = {
        {"Tab, a word, space", {{kTab, 0}, {'R', kShiftModifier}, {'O', 0}, {'M', 0}, {kSpace, 0}}},
        {"Shift+Tab, space", {{kShift, kShiftModifier}, {kBacktab, kShiftModifier}, {kSpace, 0}}},
        {"Left, space", {{kLeft, 0}, {kSpace, 0}}},
        {"Right, Enter", {{kRight, 0}, {kReturn, 0}}},
        {"«ООО Ромашка» in the Russian layout", {{kCyrillicO, kShiftModifier}, {kCyrillicO, kShiftModifier}, {kCyrillicO, kShiftModifier},
                                                 {kSpace, 0}, {0x0420, kShiftModifier}, {kCyrillicO, 0}}},
        {"OOO Romashka in the Latin layout", {{kLatinO, kShiftModifier}, {kLatinO, kShiftModifier}, {kLatinO, kShiftModifier}, {kSpace, 0}}},
        {"a sum with a blank between digit groups", {{'1', 0}, {kSpace, 0}, {'0', 0}, {'0', 0}, {'0', 0}, {kTab, 0}}},
        {"the keypad's Enter", {{kEnter, 0x20000000}}},
    };
    for (const std::int64_t pause : pauses) {
        for (const auto& run : runs) {
            SCOPED_TRACE(std::string(run.what) + " after " + std::to_string(pause) + " ms");
            // A new object for each run, since the keys and the times it remembers would otherwise
            // carry over from the run before.
            AddressAnswer answer(0, 0);
            std::vector<Step> steps;
            std::int64_t at = 50;
            // The typist types on into the question, then pauses.
            Type(steps, at, 'A');
            Type(steps, at, kSpace);
            // Two keys from 50 on have brought the clock to 250. A pause of 700 therefore puts the
            // next key at 950, still inside the hold that ends at 1000, and a pause of 1000 puts
            // it at 1250, after it.
            at += pause;
            for (const auto& [key, modifiers] : run.keys) {
                // Shift goes down and stays down while the rest is typed, as it does in a real
                // Shift+Tab, so it gets no release here; that follows after the last key.
                if (key == kShift) {
                    steps.push_back({at, KeyDown, kShift, kShiftModifier});
                    at += 30;
                    continue;
                }
                Type(steps, at, key, modifiers);
            }
            if (run.keys.front().first == kShift) steps.push_back({at, KeyUp, kShift});
            // Only opening is ruled out. Cancelling is a fair outcome, as for the run that ends in
            // Enter once the hold is over.
            for (const std::string& act : Answers(answer, steps)) EXPECT_NE(act, "open");
        }
    }
}

TEST(AddressAnswer, KeysAnswerAsTheyShould) {
    // The rows fix what makes the chord: Alt pressed anew after the hold with no other key down,
    // then a fresh press of О with no Ctrl or Shift involved. Alt at 1200 and О at 1300 open; with
    // Alt at 800 the О at 1500 is swallowed, although the hold is over by then, because Alt has
    // been down since it. Swallowing covers releases as well: Enter pressed at 300 does nothing,
    // and neither does its release at 340.
    const struct {
        const char* what;
        // The keys already down when the question appears, handed to the constructor because their
        // presses came before it could see them.
        std::set<int> keysAtShow;
        std::vector<Step> steps;
        std::vector<std::string> acts;
    } cases[] = {
        {"Escape at once", {}, {{10, KeyDown, kEscape}}, {"cancel"}},
        {"Enter during the hold waits", {}, {{300, KeyDown, kReturn}, {340, KeyUp, kReturn}}, {"swallow", "swallow"}},
        {"Enter after the hold cancels", {}, {{1200, KeyDown, kReturn}}, {"cancel"}},
        {"Alt+О after the hold opens", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "open"}},
        {"Alt+O in the Latin layout opens", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1300, KeyDown, kLatinO, kAltModifier}},
         {"pass on", "open"}},
        {"Alt+О during the hold", {},
         {{600, KeyDown, kAlt, kAltModifier}, {700, KeyDown, kCyrillicO, kAltModifier}},
         {"swallow", "swallow"}},
        {"Alt pressed during the hold, О after it", {},
         {{800, KeyDown, kAlt, kAltModifier}, {1500, KeyDown, kCyrillicO, kAltModifier}},
         {"swallow", "swallow"}},
        {"Alt held since before the question", {kAlt},
         {{1500, KeyDown, kCyrillicO, kAltModifier}, {1600, KeyUp, kCyrillicO}},
         {"swallow", "swallow"}},
        // A layout switch by Alt+Shift, the first letter typed while Alt is
        // still down.
        {"Alt+Shift, then О before Alt is up", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1230, KeyDown, kShift, kAltModifier | kShiftModifier},
          {1260, KeyUp, kShift, kAltModifier}, {1280, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "pass on", "pass on", "pass on"}},
        {"Shift+Alt, then О", {},
         {{1200, KeyDown, kShift, kShiftModifier}, {1230, KeyDown, kAlt, kAltModifier | kShiftModifier},
          {1260, KeyUp, kShift, kAltModifier}, {1280, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "pass on", "pass on", "pass on"}},
        {"Ctrl+Alt+О (AltGr elsewhere)", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1230, KeyDown, kCyrillicO, kAltModifier | kControlModifier}},
         {"pass on", "pass on"}},
        {"О down before Alt", {},
         {{1200, KeyDown, kCyrillicO, 0}, {1230, KeyDown, kAlt, kAltModifier}, {1260, KeyRepeat, kCyrillicO, kAltModifier}},
         {"pass on", "pass on", "pass on"}},
        {"Alt released where the question did not see it", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1250, SystemKeyUp, kAlt}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "swallow", "pass on"}},
        // An auto-repeat of a key whose press the question never saw: held
        // since before, it answers nothing and keeps the question waiting.
        {"Enter's repeat, its press unseen", {},
         {{1200, KeyRepeat, kReturn}, {1250, KeyRepeat, kReturn}, {1300, KeyUp, kReturn}, {1900, KeyDown, kReturn}},
         {"swallow", "swallow", "swallow", "cancel"}},
        {"О's repeat under a fresh Alt, its press unseen", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1300, KeyRepeat, kCyrillicO, kAltModifier}},
         {"pass on", "swallow"}},
        {"Tab's repeat, its press unseen", {}, {{1200, KeyRepeat, kTab}}, {"swallow"}},
        // Alt begins the chord only with no other key down.
        {"a letter still down when Alt is pressed", {},
         {{1200, KeyDown, 0x41}, {1250, KeyDown, kAlt, kAltModifier}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "pass on", "pass on"}},
        {"a key held since before, its repeat before Alt", {},
         {{1200, KeyRepeat, 0x41}, {1250, KeyDown, kAlt, kAltModifier}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"swallow", "swallow", "swallow"}},
        // Of a key down since before the question only its release tells.
        {"a key held since before, released under Alt", {},
         {{1200, KeyDown, kAlt, kAltModifier}, {1250, KeyUp, 0x41, kAltModifier}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"pass on", "swallow", "pass on"}},
        {"a key held since before, released before Alt", {},
         {{1200, KeyUp, 0x41}, {1250, KeyDown, kAlt, kAltModifier}, {1300, KeyDown, kCyrillicO, kAltModifier}},
         {"swallow", "pass on", "open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddressAnswer answer(0, 0, c.keysAtShow);
        EXPECT_EQ(Answers(answer, c.steps), c.acts);
    }
}

// What the greyed button's tooltip asks for, after each run of events: the
// state the button is in now.
TEST(AddressAnswer, TheGreyedButtonSaysWhatItWaitsFor) {
    // The rows follow the order in which things block the button. A key or button still down from
    // before the end of the hold asks for its release, and that release begins a short wait of its
    // own: let go at 1300, the key still gives Wait at 1350. Once nothing is held, the pointer
    // decides: beside the button it has to come onto it, and resting there since the hold it has
    // to leave first and return.
    const struct {
        const char* what;
        std::set<int> keysAtShow;
        std::vector<Step> steps;
        // When the hint is asked for, later than every step of the row, so that time passing
        // without an event counts too.
        std::int64_t at;
        OpenHint hint;
    } cases[] = {
        {"just shown", {}, {}, 100, OpenHint::Wait},
        {"just shown, the pointer on it", {}, {{50, PointerOn}}, 100, OpenHint::Wait},
        {"Shift held since before", {kShift}, {{1100, PointerAway}}, 1500, OpenHint::Release},
        {"a key pressed in the hold, still down", {}, {{300, KeyDown, 0x41}}, 1500, OpenHint::Release},
        {"a key pressed in the hold, just released", {}, {{900, KeyDown, 0x41}, {1300, KeyUp, 0x41}}, 1350, OpenHint::Wait},
        {"a button pressed in the hold, still down", {}, {{300, ButtonDown, 0}}, 1500, OpenHint::Release},
        {"after the hold, the pointer beside it", {}, {{1100, PointerAway}}, 1200, OpenHint::ComeOnto},
        {"after the hold, the pointer resting on it since before", {}, {{400, PointerOn}, {1100, PointerOn}}, 1200,
         OpenHint::MoveOffAndBack},
        {"a pointer never seen, after the hold", {}, {}, 1500, OpenHint::ComeOnto},
        {"moved onto it after the hold", {}, {{1100, PointerAway}, {1200, PointerOn}}, 1300, OpenHint::Ready},
        {"moved onto it and off again", {}, {{1100, PointerAway}, {1200, PointerOn}, {1250, PointerAway}}, 1300,
         OpenHint::ComeOnto},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddressAnswer answer(0, 0, c.keysAtShow);
        // The answers are dropped; the steps run only to bring the object into the state the hint
        // describes.
        Answers(answer, c.steps);
        EXPECT_EQ(answer.Hint(c.at), c.hint);
        // Ties the tooltip to the behaviour: the hint may say Ready exactly when a click would be
        // let through.
        EXPECT_EQ(answer.Hint(c.at) == OpenHint::Ready, answer.OpenReady(c.at));
    }
}

// A click on "Открыть" (code 1) or beside it (0), and where the pointer is
// seen; the hold ends at 1000.
TEST(AddressAnswer, AClickOpensOnlyAfterThePointerCameOntoOpen) {
    // What counts is being seen beside the button after 1000 and then on it. Away at 900 and on at
    // 1200 is not enough, as the first came too early, while away at 1100 and on at 1200 is. The
    // press itself reports a position: away at 1100 and a press on the button at 1300 is let
    // through with no pointer report between. Clicking repeatedly without leaving the button
    // changes nothing.
    const struct {
        const char* what;
        std::vector<Step> steps;
        // A click never gives "open" in these rows; "pass on" lets the press reach the widgets. A
        // press that is swallowed takes its release with it, so no widget gets half a click.
        std::vector<std::string> acts;
    } cases[] = {
        {"moved onto Открыть after the hold, then clicked",
         {{1100, PointerAway}, {1400, PointerOn}, {1500, ButtonDown, 1}, {1550, ButtonUp}},
         {"swallow", "pass on", "pass on", "pass on"}},
        {"a pointer that never moved, clicking where Открыть appeared", {{1500, ButtonDown, 1}, {1550, ButtonUp}},
         {"swallow", "swallow"}},
        {"resting on Открыть since the hold, clicked again and again",
         {{400, PointerOn}, {1100, PointerOn}, {1500, ButtonDown, 1}, {1550, ButtonUp}, {2500, ButtonDown, 1}, {2550, ButtonUp}},
         {"swallow", "swallow", "swallow", "swallow", "swallow", "swallow"}},
        {"onto it during the hold, off and on again after it",
         {{400, PointerOn}, {1100, PointerAway}, {1200, PointerOn}, {1300, ButtonDown, 1}},
         {"swallow", "swallow", "pass on", "pass on"}},
        {"beside it only before the hold ended, on it after",
         {{900, PointerAway}, {1200, PointerOn}, {1300, ButtonDown, 1}},
         {"swallow", "swallow", "swallow"}},
        {"seen beside it after the hold, the click's own position on it",
         {{1100, PointerAway}, {1300, ButtonDown, 1}, {1350, ButtonUp}},
         {"swallow", "pass on", "pass on"}},
        {"on it and off again", {{1100, PointerAway}, {1200, PointerOn}, {1300, PointerAway}, {1400, ButtonDown, 0}},
         {"swallow", "pass on", "swallow", "pass on"}},
        {"a click beside Открыть after the hold is the user's", {{1300, ButtonDown, 0}, {1350, ButtonUp}},
         {"pass on", "pass on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddressAnswer answer(0, 0);
        EXPECT_EQ(Answers(answer, c.steps), c.acts);
    }
}

}  // namespace
