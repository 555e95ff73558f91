// The counter over the entry field of the keypad dialogs (the calculator
// picker and the requisites search): how many digits the text holds, so an
// INN, a BIC or an account number can be checked for its length.
#pragma once

#include "platform/CString.h"

// " " and the number of characters of the text other than ",", ".", blanks,
// operators and parentheses.
CString DigitCountCaption(const CString& text);
