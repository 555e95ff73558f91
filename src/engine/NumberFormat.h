// The number at the start of a value, cut into its parts and written with
// digit groups, the currency symbol, or the ФОРМАТ: form.
#pragma once

#include "platform/CString.h"

// Integer digits of the leading number ("-5" keeps its sign); empty when the
// value does not start with a number.
CString GetIntegerPart(CString value);
// At most two fraction digits of the leading number, "0" when it has none
// within its last three characters; empty when there is no number.
CString GetFractionPart(CString value);
// Digit groups, the decimal separator and two fraction digits
// ("1&nbsp;234,50"); empty when there is no number.
CString FormatGrouped(const CString& value);
// FormatGrouped with the currency symbol of MoneyWords.
CString FormatMoneyNumber(const CString& value);

class CDaty;

// The value kinds FormatCustom tells apart (a command's kind code).
constexpr int kFormatKindDate = 51;
constexpr int kFormatKindNumber = 57;

// The ФОРМАТ: form by the value's kind: a number is grouped; a date is
// written from `date` as «DD» month YYYY&nbsp;г.; any other text has its
// address abbreviations bound to what follows them by a no-break space.
CString FormatCustom(CString value, int kind, const CDaty& date);
