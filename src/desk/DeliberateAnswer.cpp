/*
 * Sorts presses into held and taken: one that comes before Ready goes into the held set, a later
 * one into the taken set, and its repeats and release get the same verdict. Held entries keep
 * Ready false, so releases must be reported, through ButtonsDown or KeyUp when no event came.
 */
#include "desk/DeliberateAnswer.h"

#include <algorithm>
#include <limits>

// Half the minimum stands for no held press yet; the full minimum would overflow in now -
// m_lastHeldPress.
DeliberateAnswer::DeliberateAnswer(std::int64_t now, unsigned buttonsDown, const std::set<int>& keysDown)
    : m_shownAt(now),
      m_lastHeldPress(std::numeric_limits<std::int64_t>::min() / 2),
      m_heldButtons(buttonsDown),
      m_heldKeys(keysDown) {}

bool DeliberateAnswer::Ready(std::int64_t now) const {
    return m_heldButtons == 0 && m_heldKeys.empty() && now - m_shownAt >= kShownMs &&
           now - m_lastHeldPress >= kPauseMs;
}

std::int64_t DeliberateAnswer::WaitMs(std::int64_t now) const {
    // Shown at 0, held press at 800, now 900: the larger of 100 and 400 gives 400, so Ready at
    // 1300.
    return std::max<std::int64_t>({0, m_shownAt + kShownMs - now, m_lastHeldPress + kPauseMs - now});
}

bool DeliberateAnswer::KeyPressed(std::int64_t now, int key, bool repeat) {
    if (m_takenKeys.count(key)) return true;
    if (m_heldKeys.count(key)) {
        // Held on: its repeats keep the question waiting.
        m_lastHeldPress = now;
        return false;
    }
    // A repeat of a key whose press the question never saw was held since
    // before it appeared.
    if (!repeat && Ready(now)) {
        m_takenKeys.insert(key);
        return true;
    }
    m_heldKeys.insert(key);
    m_lastHeldPress = now;
    return false;
}

bool DeliberateAnswer::KeyReleased(std::int64_t, int key, bool repeat) {
    if (m_takenKeys.count(key)) {
        if (!repeat) m_takenKeys.erase(key);
        return true;
    }
    // A repeat's release is followed by the next repeat: still held.
    if (!repeat) m_heldKeys.erase(key);
    return false;
}

bool DeliberateAnswer::ButtonPressed(std::int64_t now, unsigned button) {
    if (m_takenButtons & button) return true;
    if (!(m_heldButtons & button) && Ready(now)) {
        m_takenButtons |= button;
        return true;
    }
    m_heldButtons |= button;
    m_lastHeldPress = now;
    return false;
}

bool DeliberateAnswer::ButtonReleased(std::int64_t, unsigned button) {
    if (m_takenButtons & button) {
        m_takenButtons &= ~button;
        return true;
    }
    m_heldButtons &= ~button;
    return false;
}

void DeliberateAnswer::ButtonsDown(unsigned buttons) {
    // The mask only clears bits; a button newly reported down is not added.
    m_heldButtons &= buttons;
    m_takenButtons &= buttons;
}

void DeliberateAnswer::KeyUp(int key) { m_heldKeys.erase(key); }
