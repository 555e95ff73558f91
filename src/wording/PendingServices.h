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
// A surname in a case (1 masculine, any other gender feminine); until the
// surname rules land, the surname as it came.
CString DeclineSurname(CString surname, int gender, int grammaticalCase);
// One numeral word in a case; until the numeral rules land, the word as it came.
CString DeclineNumeralWord(CString word, int grammaticalCase);

} // namespace pending
