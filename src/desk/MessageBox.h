// Modal message boxes: the desktop's one way of telling the user something.
// Nothing below the desktop can raise one: the engine's layers hand what is
// to be told back to the desktop in their results. The desktop program installs a handler that
// shows a real dialog; without one (the tests) every message is recorded and
// answered from a queue of prepared answers.
#pragma once

#include "platform/CString.h"

#include <functional>
#include <vector>

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int AfxMessageBox(const CString& text, unsigned type = MB_OK);

struct RecordedMessage {
    CString text;
    unsigned type = MB_OK;
};

class MessageBoxLog {
public:
    using Handler = std::function<int(const CString& text, unsigned type)>;
    // Installs the handler that shows real dialogs; an empty one restores recording.
    static void SetHandler(Handler handler);
    // Messages recorded since the last Take, oldest first; the record is emptied.
    static std::vector<RecordedMessage> Take();
    // The answer to give to the next recorded box. Without a queued answer an
    // OK box answers IDOK, an OK/Cancel box IDCANCEL and a yes/no box IDNO.
    static void QueueAnswer(int answer);
    static void Reset();
};
