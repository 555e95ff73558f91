// English cardinal numbers, decimal numbers and sums of money in words.
// Runs of two or three blanks in the output belong to it.
#pragma once

#include "platform/CString.h"

// The cardinal words of a text of digits (21 gives "twenty-one"); the empty
// text for zero; a number of more than twelve digits stays in digits.
CString IntegerInWordsEn(CString value);

// " point " and one word per digit ("05" gives " point zero five"), or the
// empty text.
CString DecimalInWordsEn(CString digits);

// The modes of NumberInWordsEn.
enum : int {
    kEnglishNumber = 0,        // number with its fraction digits
    kEnglishMoney = 1,         // sum of roubles and kopecks
    kEnglishIntegerText = 2,   // the integer words of the whole text
    kEnglishFractionKept = -1, // integer words followed by the fraction digits
};

// The number at the start of the value in words, by mode (any mode other
// than 0, 1 and 2 keeps the fraction digits as they stand). A number (mode 0)
// goes on with the words that follow it in the value.
CString NumberInWordsEn(CString value, int mode);
