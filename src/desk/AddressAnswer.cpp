#include "desk/AddressAnswer.h"

using namespace question_key;

namespace {

constexpr unsigned kModifiers = kShiftModifier | kControlModifier | kAltModifier | kMetaModifier;

}  // namespace

AddressAnswer::AddressAnswer(std::int64_t now, unsigned buttonsDown, const std::set<int>& keysDown)
    : m_hold(now, buttonsDown, keysDown), m_down(keysDown) {}

QuestionAct AddressAnswer::KeyPressed(std::int64_t now, int key, unsigned modifiers, bool repeat) {
    const bool othersDown = !m_down.empty() && !(m_down.size() == 1 && m_down.count(key));
    // (A repeat of a key never seen pressed holds the question: no Alt it
    // meets is taken.)
    if (!repeat) m_down.insert(key);
    const bool taken = m_hold.KeyPressed(now, key, repeat);
    if (key == kEscape) return QuestionAct::Cancel;
    if (key == kAlt) {
        // Alt starts a chord of its own only as a new press, on its own,
        // once the question takes keys.
        if (!repeat) m_cleanAlt = taken && !othersDown && (modifiers & kModifiers & ~kAltModifier) == 0;
        return taken ? QuestionAct::PassOn : QuestionAct::Swallow;
    }
    const bool openKey = key == kLatinO || key == kCyrillicO;
    const bool chord = m_cleanAlt && m_down.count(kAlt) && (modifiers & kModifiers) == kAltModifier;
    // Any other key while Alt is down spoils its chord.
    if (!(openKey && chord && !repeat)) m_cleanAlt = false;
    if (!taken) return QuestionAct::Swallow;
    // A taken key's repeats do what its press did, but never open.
    if (key == kReturn || key == kEnter) return QuestionAct::Cancel;
    if (repeat) return QuestionAct::PassOn;
    if (openKey && chord) return QuestionAct::Open;
    return QuestionAct::PassOn;
}

bool AddressAnswer::KeyReleased(std::int64_t now, int key, bool repeat) {
    // The release of a key never seen pressed: it was down all along, so
    // down with Alt if Alt is.
    if (!m_down.count(key) && key != kAlt) m_cleanAlt = false;
    if (!repeat) {
        m_down.erase(key);
        if (key == kAlt) m_cleanAlt = false;
    }
    return m_hold.KeyReleased(now, key, repeat);
}

OpenHint AddressAnswer::Hint(std::int64_t now) const {
    if (OpenReady(now)) return OpenHint::Ready;
    if (m_hold.Holding()) return OpenHint::Release;
    if (!Ready(now)) return OpenHint::Wait;
    return m_pointerOnOpen ? OpenHint::MoveOffAndBack : OpenHint::ComeOnto;
}

QuestionAct AddressAnswer::ButtonPressed(std::int64_t now, unsigned button, bool onOpen) {
    PointerAt(now, onOpen);
    if (onOpen && Ready(now) && !OpenReady(now) && !(m_swallowedButtons & button)) {
        // Meant for whatever lay there before the question: swallowed, and
        // its release with it.
        m_swallowedButtons |= button;
        return QuestionAct::Swallow;
    }
    return m_hold.ButtonPressed(now, button) ? QuestionAct::PassOn : QuestionAct::Swallow;
}

bool AddressAnswer::ButtonReleased(std::int64_t now, unsigned button) {
    if (m_swallowedButtons & button) {
        m_swallowedButtons &= ~button;
        return false;
    }
    return m_hold.ButtonReleased(now, button);
}

void AddressAnswer::PointerAt(std::int64_t now, bool onOpen) {
    if (!onOpen) {
        m_armed = false;
        m_awayWhileReady = Ready(now);
    } else if (!m_pointerOnOpen) {
        // Came onto the button: from beside it, seen there after the hold.
        m_armed = m_awayWhileReady;
    }
    m_pointerOnOpen = onOpen;
}

void AddressAnswer::ButtonsDown(unsigned buttons) {
    m_hold.ButtonsDown(buttons);
    m_swallowedButtons &= buttons;
}

void AddressAnswer::KeyUp(int key) {
    m_hold.KeyUp(key);
    if (m_down.erase(key) && key == kAlt) m_cleanAlt = false;
}
