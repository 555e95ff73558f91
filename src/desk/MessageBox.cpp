/*
 * Sends each message box either to the installed handler or, without one, to a record with
 * prepared answers, all held in one shared state.
 */
#include "desk/MessageBox.h"

#include <deque>

namespace {

struct MessageBoxState {
    MessageBoxLog::Handler handler;
    std::vector<RecordedMessage> recorded;
    std::deque<int> answers;
};

MessageBoxState& State() {
    static MessageBoxState state;
    return state;
}

} // namespace

int AfxMessageBox(const CString& text, unsigned type) {
    MessageBoxState& s = State();
    // A handled box is neither recorded nor does it use up a queued answer.
    if (s.handler) return s.handler(text, type);
    s.recorded.push_back({text, type});
    if (!s.answers.empty()) {
        int answer = s.answers.front();
        s.answers.pop_front();
        return answer;
    }
    // The low four bits hold the buttons: MB_YESNO with MB_ICONQUESTION is 0x24, which masks to
    // 0x4 and answers IDNO.
    switch (type & 0xF) {
    case MB_YESNO:
        return IDNO;
    case MB_OKCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

void MessageBoxLog::SetHandler(Handler handler) { State().handler = std::move(handler); }

std::vector<RecordedMessage> MessageBoxLog::Take() {
    std::vector<RecordedMessage> out;
    out.swap(State().recorded);
    return out;
}

void MessageBoxLog::QueueAnswer(int answer) { State().answers.push_back(answer); }

void MessageBoxLog::Reset() {
    MessageBoxState& s = State();
    s.handler = nullptr;
    s.recorded.clear();
    s.answers.clear();
}
