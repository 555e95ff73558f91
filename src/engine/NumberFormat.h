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
CString FormatGrouped(CString value);
// FormatGrouped with the currency symbol of MoneyWords.
CString FormatMoneyNumber(CString value);
