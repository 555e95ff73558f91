// Every counting numeral with the noun it counts, in the six cases: one row
// per numeral the counting rules name, before a thing and before a person,
// and each collective numeral before a noun with no singular, where it
// declines as its cardinal. Every form is a word of the Russian word list.
#include "RussianFormsTables.h"
#include "RussianWordList.h"

#include "platform/Convert.h"
#include "wording/PhraseDeclension.h"

#include <gtest/gtest.h>

namespace {

using russianforms::Forms6;

constexpr int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};

constexpr Forms6 kCountingRows[] = {
    // один, одна, одно agree with the noun in the singular.
    {L"одно заявление",
     {L"одно заявление", L"одного заявления", L"одному заявлению", L"одно заявление", L"одним заявлением",
      L"одном заявлении"}},
    {L"одна сотрудница",
     {L"одна сотрудница", L"одной сотрудницы", L"одной сотруднице", L"одну сотрудницу", L"одной сотрудницей",
      L"одной сотруднице"}},
    // два, две, три, четыре, оба, обе: the genitive singular after them,
    // and before a person the genitive for the accusative.
    {L"четыре экземпляра",
     {L"четыре экземпляра", L"четырех экземпляров", L"четырем экземплярам", L"четыре экземпляра",
      L"четырьмя экземплярами", L"четырех экземплярах"}},
    {L"три свидетеля",
     {L"три свидетеля", L"трех свидетелей", L"трем свидетелям", L"трех свидетелей", L"тремя свидетелями",
      L"трех свидетелях"}},
    {L"четыре свидетеля",
     {L"четыре свидетеля", L"четырех свидетелей", L"четырем свидетелям", L"четырех свидетелей",
      L"четырьмя свидетелями", L"четырех свидетелях"}},
    {L"две сотрудницы",
     {L"две сотрудницы", L"двух сотрудниц", L"двум сотрудницам", L"двух сотрудниц", L"двумя сотрудницами",
      L"двух сотрудницах"}},
    {L"обе сотрудницы",
     {L"обе сотрудницы", L"обеих сотрудниц", L"обеим сотрудницам", L"обеих сотрудниц", L"обеими сотрудницами",
      L"обеих сотрудницах"}},
    // The collective numerals before persons decline as themselves.
    {L"четверо детей",
     {L"четверо детей", L"четверых детей", L"четверым детям", L"четверых детей", L"четверыми детьми",
      L"четверых детях"}},
    {L"шестеро детей",
     {L"шестеро детей", L"шестерых детей", L"шестерым детям", L"шестерых детей", L"шестерыми детьми",
      L"шестерых детях"}},
    {L"восьмеро детей",
     {L"восьмеро детей", L"восьмерых детей", L"восьмерым детям", L"восьмерых детей", L"восьмерыми детьми",
      L"восьмерых детях"}},
    {L"девятеро детей",
     {L"девятеро детей", L"девятерых детей", L"девятерым детям", L"девятерых детей", L"девятерыми детьми",
      L"девятерых детях"}},
    {L"десятеро детей",
     {L"десятеро детей", L"десятерых детей", L"десятерым детям", L"десятерых детей", L"десятерыми детьми",
      L"десятерых детях"}},
    // ...and before a noun with no singular as their cardinals.
    {L"трое суток", {L"трое суток", L"трех суток", L"трем суткам", L"трое суток", L"тремя сутками", L"трех сутках"}},
    {L"шестеро суток",
     {L"шестеро суток", L"шести суток", L"шести суткам", L"шестеро суток", L"шестью сутками", L"шести сутках"}},
    {L"семеро суток",
     {L"семеро суток", L"семи суток", L"семи суткам", L"семеро суток", L"семью сутками", L"семи сутках"}},
    {L"восьмеро суток",
     {L"восьмеро суток", L"восьми суток", L"восьми суткам", L"восьмеро суток", L"восьмью сутками", L"восьми сутках"}},
    {L"девятеро суток",
     {L"девятеро суток", L"девяти суток", L"девяти суткам", L"девятеро суток", L"девятью сутками", L"девяти сутках"}},
    {L"десятеро суток",
     {L"десятеро суток", L"десяти суток", L"десяти суткам", L"десятеро суток", L"десятью сутками", L"десяти сутках"}},
    // Numerals that are nouns govern the genitive of what follows them.
    {L"два миллиона рублей",
     {L"два миллиона рублей", L"двух миллионов рублей", L"двум миллионам рублей", L"два миллиона рублей",
      L"двумя миллионами рублей", L"двух миллионах рублей"}},
    {L"три миллиарда рублей",
     {L"три миллиарда рублей", L"трех миллиардов рублей", L"трем миллиардам рублей", L"три миллиарда рублей",
      L"тремя миллиардами рублей", L"трех миллиардах рублей"}},
    {L"пять тысяч рублей",
     {L"пять тысяч рублей", L"пяти тысяч рублей", L"пяти тысячам рублей", L"пять тысяч рублей",
      L"пятью тысячами рублей", L"пяти тысячах рублей"}},
};

// The instrumental of восемь the word list lacks: the dictionaries give both
// восемью and восьмью, and the numeral words write the second.
constexpr std::wstring_view kFormsTheDictionaryLacks[] = {L"восьмью"};

TEST(CountingNumerals, EveryNumeralWithItsNounInTheSixCases) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    for (const Forms6& row : kCountingRows)
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(WideToUtf8(DeclinePhrase(row.word, PhraseModePhrase, PhraseMasculine, kCaseCodes[i], 0).str()),
                      WideToUtf8(row.forms[i]))
                << WideToUtf8(row.word) << " case " << kCaseCodes[i];
            EXPECT_TRUE(list.Unknown(row.forms[i], kFormsTheDictionaryLacks).empty()) << WideToUtf8(row.forms[i]);
        }
}

} // namespace
