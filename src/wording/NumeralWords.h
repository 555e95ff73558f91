// One cardinal numeral word (as written by the number words) put into a
// grammatical case. The phrase front end declines a number in words word by
// word with it; words it does not know pass through unchanged.
#pragma once

#include "platform/CString.h"

#include <string_view>

// White space is removed from the end of the word; the nominative, 0 and any
// code that is no case give the word back. Words are compared exactly, in
// lower case.
CString DeclineNumeralWord(CString word, int nCase);

// Whether the word (in lower case) is a word of a decimal in words that
// DeclineNumeralWord declines ("целая", "десятых"): no numeral that
// counts a noun behind it.
bool IsFractionWord(std::wstring_view word);
