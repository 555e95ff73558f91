// The currency record: the symbol, separators and unit words that every
// routine writing a sum of money reads. Filled once before the program
// starts and never changed afterwards.
#pragma once

#include "platform/CString.h"

struct CMoneyWords {
    CString m_strSymbol;      // written beside an amount: "руб."
    wchar_t m_chGroupSep = 0; // between digit groups; written out as "&nbsp;"
    wchar_t m_chDecimalSep = 0;
    CString m_strUnitOne;  // after 1, 21, 31 ...
    CString m_strUnitMany; // after 0, 5 to 20, 25 ...
    CString m_strUnitFew;  // after 2 to 4, 22 to 24 ...
    CString m_strSubunitOne;
    CString m_strSubunitMany;
    CString m_strSubunitFew;
    int m_nSymbolPos = 0; // 0 before the amount, 1 right after, else after a "&nbsp;"

    // The same currency in English sums: singular after exactly one, plural otherwise.
    CString m_strUnitOneEn;
    CString m_strUnitManyEn;
    CString m_strSubunitOneEn;
    CString m_strSubunitManyEn;
};

extern CMoneyWords MoneyWords;

// True while the Russian unit and subunit words of MoneyWords are the ones
// InitMoneyWords writes ("рубль", "рублей", "рубля", "копейка", "копеек",
// "копейки").
bool HasBuiltInRussianUnitWords();

// Fills MoneyWords; runs during static initialisation.
void InitMoneyWords();
// Releases the texts of MoneyWords; runs when the process ends.
void FreeMoneyWords();
