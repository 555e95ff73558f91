// TEMPORARY: stand-ins for services that other parts of the wording layer
// provide and that have not arrived yet. Each goes when its real routine
// lands.
#pragma once

#include "platform/CString.h"
#include "platform/OleDate.h"
#include "wording/TextHelpers.h"

// In their own namespace so that they never clash with the real routines.
namespace pending {

// The user's date reader; false when the text is no date.
bool ReadDateText(const CString& text, COleDateTime& date);
// The date written with a date pattern (d, dd, M, MM, MMMM, yyyy, quoted literals).
CString FormatDateWithPattern(const COleDateTime& date, const CString& pattern);
// The user's long (1) or short (0) date pattern.
CString GetDateFormatPattern(int mode);
// One word put into a grammatical case, its initial capital kept.
CString DeclineWordKeepCase(CString word, int grammaticalCase, int hint);

} // namespace pending
