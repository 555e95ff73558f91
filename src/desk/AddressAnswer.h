// What the question before an address leaves the program makes of the
// user's keys and clicks. A page can raise the question in the middle of the
// user's typing or clicking and knows what a typist types next, so:
//
// - Typing answers nothing but "Отмена": the keys a form is filled with
//   (letters, digits, blanks, Tab, Shift+Tab, arrows, Enter, space) never
//   reach "Открыть", which takes no keyboard focus. Escape cancels at any
//   time, Enter once the question takes keys.
// - From the keyboard the address is opened with Alt+О (the letter О in the
//   Russian layout, O in the Latin one), a chord typing never makes: Alt
//   pressed on its own once the question takes keys, no other key down
//   then or pressed while it is down (a layout switch by Alt+Shift spoils
//   it), then the letter's own press, not its auto-repeat. Of the keys down
//   when it appeared the question learns only the modifiers: a repeat or a
//   release of a key it never saw pressed shows that key was down.
// - A click opens it only when the pointer has come onto "Открыть" since the
//   question took input: from a spot beside the button to the button, with
//   the pointer seen beside it after the hold. A click where the pointer was
//   resting, or by a pointer that never moved, is swallowed whole.
//
// The hold itself (desk/DeliberateAnswer.h) applies to everything else.
// Key codes and modifiers are the toolkit's own (the dialog checks that they
// agree); times are milliseconds of any steady clock.
#pragma once

#include "desk/DeliberateAnswer.h"

#include <cstdint>
#include <set>

namespace question_key {
// The toolkit's codes of the keys the question tells apart.
constexpr int kEscape = 0x01000000;
constexpr int kReturn = 0x01000004;
constexpr int kEnter = 0x01000005;  // on the keypad
constexpr int kShift = 0x01000020;
constexpr int kControl = 0x01000021;
constexpr int kMeta = 0x01000022;
constexpr int kAlt = 0x01000023;
constexpr int kLatinO = 0x4F;
constexpr int kCyrillicO = 0x041E;
// Modifier flags as the toolkit reports them with a key.
constexpr unsigned kShiftModifier = 0x02000000;
constexpr unsigned kControlModifier = 0x04000000;
constexpr unsigned kAltModifier = 0x08000000;
constexpr unsigned kMetaModifier = 0x10000000;
}  // namespace question_key

// What the greyed "Открыть" waits for, as its tooltip tells the user.
enum class OpenHint {
    Ready,           // nothing: it takes a click
    Wait,            // time: the hold after the question appeared or a press
    Release,         // keys or mouse buttons still down
    ComeOnto,        // the pointer to come onto it
    MoveOffAndBack,  // the pointer rests on it: off and back onto it
};

// What the question does with a key or a mouse button's press.
enum class QuestionAct {
    Swallow,  // nothing: the event goes nowhere
    PassOn,   // the focused widget or the one clicked acts as usual
    Cancel,   // the question closes as "Отмена"
    Open,     // the question closes as "Открыть"
};

class AddressAnswer {
public:
    AddressAnswer(std::int64_t now, unsigned buttonsDown, const std::set<int>& keysDown = {});

    QuestionAct KeyPressed(std::int64_t now, int key, unsigned modifiers, bool repeat);
    // True when the release goes on to the widget.
    bool KeyReleased(std::int64_t now, int key, bool repeat);
    // A mouse button pressed over the question; `onOpen`: over "Открыть".
    // Its position is taken for where the pointer is first.
    QuestionAct ButtonPressed(std::int64_t now, unsigned button, bool onOpen);
    bool ButtonReleased(std::int64_t now, unsigned button);

    // Where the pointer is seen (a move over the question, or a look at the
    // pointer now and then): on "Открыть" or beside it.
    void PointerAt(std::int64_t now, bool onOpen);
    // What the system reports down now (see DeliberateAnswer).
    void ButtonsDown(unsigned buttons);
    void KeyUp(int key);

    // The hold has passed: keys and clicks beside "Открыть" are taken.
    bool Ready(std::int64_t now) const { return m_hold.Ready(now); }
    // "Открыть" takes a click now (it shows itself ready only then).
    bool OpenReady(std::int64_t now) const { return m_armed && Ready(now); }
    OpenHint Hint(std::int64_t now) const;

private:
    DeliberateAnswer m_hold;
    std::set<int> m_down;         // keys down, as far as the question knows
    bool m_cleanAlt = false;      // Alt down on its own since its taken press
    bool m_pointerOnOpen = false;
    bool m_awayWhileReady = false;  // the pointer was last seen beside the button after the hold
    bool m_armed = false;
    unsigned m_swallowedButtons = 0;
};
