// Template arithmetic on dates. Command evaluation writes every date value
// between two "¶" marks; a marked date followed by an operator and a number of
// days is moved by that many days, and otherwise every marked date becomes
// its serial day number so that the difference of two dates is a number of
// days.
#pragma once

#include "platform/CString.h"

// The date mark.
constexpr wchar_t kDateMark = L'\x00B6';

// The text with its first marked date moved by the whole number of days after
// the "+" or "*" (forward) or "-" or "/" (back) that follows it, written
// back, marked, in the long date pattern when the date held a letter, else
// in the short one. Empty when the text is not of that form.
CString ShiftMarkedDate(CString text);

// The text with every marked date replaced by its day number (30 December
// 1899 is 0); a marked text that is no date becomes 0, a date out of range -1.
CString ReplaceDateMarks(CString text);
