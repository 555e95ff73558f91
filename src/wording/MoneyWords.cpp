/*
 * Holds the single rouble and kopeck record, filled by a file-scope object's constructor during
 * static initialisation and reset by its destructor. One table of Russian unit words drives both
 * the filling and the check for built-in wording, so the two cannot drift apart.
 */
#include "wording/MoneyWords.h"

#include <string_view>

CMoneyWords MoneyWords;

namespace {

struct RussianUnitWord {
    CString CMoneyWords::*field;
    std::wstring_view word;
};
// Being constexpr, the rows are ready before any constructor runs, which the filling at start-up
// relies on.
constexpr RussianUnitWord kRussianUnitWords[] = {
    {&CMoneyWords::m_strUnitOne, L"рубль"},      {&CMoneyWords::m_strUnitMany, L"рублей"},
    {&CMoneyWords::m_strUnitFew, L"рубля"},      {&CMoneyWords::m_strSubunitOne, L"копейка"},
    {&CMoneyWords::m_strSubunitMany, L"копеек"}, {&CMoneyWords::m_strSubunitFew, L"копейки"},
};

} // namespace

// Compares exactly, case included; the symbol, separators and English words play no part.
bool HasBuiltInRussianUnitWords() {
    for (const RussianUnitWord& row : kRussianUnitWords)
        if ((MoneyWords.*row.field).str() != row.word) return false;
    return true;
}

void InitMoneyWords() {
    MoneyWords.m_strSymbol = L"руб.";
    MoneyWords.m_chGroupSep = L'<';
    MoneyWords.m_chDecimalSep = L',';
    for (const RussianUnitWord& row : kRussianUnitWords)
        MoneyWords.*row.field = CString(row.word);
    // Neither 0 nor 1, so the symbol follows a "&nbsp;": 1500&nbsp;руб.
    MoneyWords.m_nSymbolPos = 2;
    MoneyWords.m_strUnitOneEn = L"rouble";
    MoneyWords.m_strUnitManyEn = L"roubles";
    MoneyWords.m_strSubunitOneEn = L"kopeck";
    MoneyWords.m_strSubunitManyEn = L"kopecks";
}

void FreeMoneyWords() {
    // Also zeroes the separators and symbol position, after which HasBuiltInRussianUnitWords
    // returns false.
    MoneyWords = CMoneyWords();
}

namespace {
// Defined after MoneyWords in this file, so it is built after it and
// destroyed before it.
struct MoneyWordsLifetime {
    MoneyWordsLifetime() { InitMoneyWords(); }
    ~MoneyWordsLifetime() { FreeMoneyWords(); }
} g_moneyWordsLifetime;
} // namespace
