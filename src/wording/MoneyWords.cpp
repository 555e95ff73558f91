#include "wording/MoneyWords.h"

CMoneyWords MoneyWords;

void InitMoneyWords() {
    MoneyWords.m_strSymbol = L"руб.";
    MoneyWords.m_chGroupSep = L'<';
    MoneyWords.m_chDecimalSep = L',';
    MoneyWords.m_strUnitOne = L"рубль";
    MoneyWords.m_strUnitMany = L"рублей";
    MoneyWords.m_strUnitFew = L"рубля";
    MoneyWords.m_strSubunitOne = L"копейка";
    MoneyWords.m_strSubunitMany = L"копеек";
    MoneyWords.m_strSubunitFew = L"копейки";
    MoneyWords.m_nSymbolPos = 2;
    MoneyWords.m_strUnitOneEn = L"rouble";
    MoneyWords.m_strUnitManyEn = L"roubles";
    MoneyWords.m_strSubunitOneEn = L"kopeck";
    MoneyWords.m_strSubunitManyEn = L"kopecks";
}

void FreeMoneyWords() {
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
