// When a question's buttons may take the user's input. A question that a
// page raises in its own mouse or key handler appears in the middle of what
// the user is doing and receives the rest of it: the second click of a
// double-click, the next keys typed (an arrow or Tab moves to another
// button, a space presses it), a key still held down. So the buttons take
// nothing until the user has had the question before their eyes:
//
// - a second (kShownMs) after it appeared;
// - half a second (kPauseMs) after the last key or button pressed while the
//   buttons were held, so someone typing or clicking on does not answer;
// - every key and mouse button down when it appeared, or pressed while the
//   buttons were held, released again. A key held since before is known by
//   its repeats or by its release; the caller names the buttons and
//   modifier keys the system reports down.
//
// A press the buttons do not take is swallowed whole: its repeats and its
// release are swallowed too, later on. A press they take is let through
// with its repeats and release. Times are milliseconds of any steady clock.
// No toolkit here: the dialog feeds it the events it receives.
#pragma once

#include <cstdint>
#include <set>

class DeliberateAnswer {
public:
    static constexpr std::int64_t kShownMs = 1000;
    static constexpr std::int64_t kPauseMs = 500;

    // The question appears at `now` with these mouse buttons (a bit each)
    // and keys down.
    DeliberateAnswer(std::int64_t now, unsigned buttonsDown, const std::set<int>& keysDown = {});

    // A key or mouse button pressed or released over the question (each
    // event once): true when the question may act on it.
    bool KeyPressed(std::int64_t now, int key, bool repeat);
    bool KeyReleased(std::int64_t now, int key, bool repeat);
    bool ButtonPressed(std::int64_t now, unsigned button);
    bool ButtonReleased(std::int64_t now, unsigned button);

    // What the system reports down now: a button or key released where the
    // question did not see it (over another window) counts as released.
    void ButtonsDown(unsigned buttons);
    void KeyUp(int key);

    // True when a press now would be taken.
    bool Ready(std::int64_t now) const;
    // Keys or buttons are down that the question waits to see released.
    bool Holding() const { return m_heldButtons != 0 || !m_heldKeys.empty(); }
    // Milliseconds until Ready may turn true (0: it is, or it waits for a
    // release, not for time).
    std::int64_t WaitMs(std::int64_t now) const;

private:
    std::int64_t m_shownAt;
    std::int64_t m_lastHeldPress;
    unsigned m_heldButtons;
    unsigned m_takenButtons = 0;
    std::set<int> m_heldKeys;
    std::set<int> m_takenKeys;
};
