// The question a picker (snippet list, calendar, calculator) is opened for:
// its current answer, which the picker starts from, and its prompt, which
// becomes the picker's title.
#pragma once

#include "platform/CString.h"

class CKveldDoc;

struct PickerQuestion {
    bool found = false;
    CString value;    // the answer as it stands
    CString caption;  // the prompt, expanded when it holds "{"
};

// The question named exactly `name` (letter case and blanks count). The page
// on screen is searched first, since the picker's button and the field it
// fills are there; a name used on several pages therefore starts from the
// answer the user sees. When that page has no question of that name (or the
// document is on screen), the last question of that name on any page is
// taken. On one page the last question of that name wins.
//
// A prompt that holds "{" is expanded against the document; in the result
// "&quot;" becomes a double quote and "<B>" and "</B>" are removed.
PickerQuestion FindPickerQuestion(CKveldDoc& doc, const CString& name);
