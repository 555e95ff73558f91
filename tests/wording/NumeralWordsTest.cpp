/*
 * Checks how Russian numeral words are put into the cases, one word at a time through
 * DeclineNumeralWord and as whole phrases through DeclinePhrase in numeral mode. The larger tables
 * give a word with its five oblique forms, and the shared ExpectObliqueForms tries each form
 * against its case code. Smaller tables name a single code per row, for input that must come back
 * unchanged, for capitals and for phrases. Nothing is shared between the tests but the row type
 * and its helper, so a row can be added to a table without touching the others.
 */
#include "wording/NumeralWords.h"
#include "wording/PhraseDeclension.h"

#include "ObliqueFormsChecks.h"

namespace {

// One word in the five oblique cases Р Д В Т П.
struct NumeralForms {
    const wchar_t* word;
    // The position decides the case: forms[0] is checked with code 2, forms[1] with 3, forms[2]
    // with 4, forms[3] with 6 and forms[4] with 7. A row with fewer than five forms still compiles
    // and leaves null pointers at its end, so list all five.
    const wchar_t* forms[5];
};

void ExpectForms(const NumeralForms& row) {
    ExpectObliqueForms(DeclineNumeralWord, row.word, row.forms);
}

TEST(DeclineNumeralWordTest, WholeWords) {
    // The count forms are words of their own here: тысячи (after two to four) and тысяч (after
    // five and more) both take the plural forms, as in тысячам and тысячами, but in the accusative
    // each comes back as typed. Only the feminine singulars тысяча and одна change in the
    // accusative, to тысячу and одну.
    const NumeralForms rows[] = {
        {L"тысяч", {L"тысяч", L"тысячам", L"тысяч", L"тысячами", L"тысячах"}},
        {L"тысячи", {L"тысяч", L"тысячам", L"тысячи", L"тысячами", L"тысячах"}},
        {L"тысяча", {L"тысячи", L"тысяче", L"тысячу", L"тысячей", L"тысяче"}},
        {L"миллион", {L"миллиона", L"миллиону", L"миллион", L"миллионом", L"миллионе"}},
        {L"миллиона", {L"миллионов", L"миллионам", L"миллиона", L"миллионами", L"миллионах"}},
        {L"миллионов", {L"миллионов", L"миллионам", L"миллионов", L"миллионами", L"миллионах"}},
        {L"миллиард", {L"миллиарда", L"миллиарду", L"миллиард", L"миллиардом", L"миллиарде"}},
        {L"миллиарда", {L"миллиардов", L"миллиардам", L"миллиарда", L"миллиардами", L"миллиардах"}},
        {L"миллиардов", {L"миллиардов", L"миллиардам", L"миллиардов", L"миллиардами", L"миллиардах"}},
        {L"один", {L"одного", L"одному", L"один", L"одним", L"одном"}},
        {L"одна", {L"одной", L"одной", L"одну", L"одной", L"одной"}},
        {L"два", {L"двух", L"двум", L"два", L"двумя", L"двух"}},
        {L"три", {L"трех", L"трем", L"три", L"тремя", L"трех"}},
        {L"четыре", {L"четырех", L"четырем", L"четыре", L"четырьмя", L"четырех"}},
        {L"пять", {L"пяти", L"пяти", L"пять", L"пятью", L"пяти"}},
        {L"шесть", {L"шести", L"шести", L"шесть", L"шестью", L"шести"}},
        {L"семь", {L"семи", L"семи", L"семь", L"семью", L"семи"}},
        {L"восемь", {L"восьми", L"восьми", L"восемь", L"восьмью", L"восьми"}},
        {L"девять", {L"девяти", L"девяти", L"девять", L"девятью", L"девяти"}},
        {L"десять", {L"десяти", L"десяти", L"десять", L"десятью", L"десяти"}},
        {L"сорок", {L"сорока", L"сорока", L"сорок", L"сорока", L"сорока"}},
        {L"восемьдесят", {L"восьмидесяти", L"восьмидесяти", L"восемьдесят", L"восьмьюдесятью", L"восьмидесяти"}},
    };
    for (const NumeralForms& row : rows)
        ExpectForms(row);
}

// A decimal in words declines word by word: the whole, "целая", the
// fraction and its unit (одной целой пяти десятых).
TEST(DeclineNumeralWordTest, DecimalsInWords) {
    // The accusative column shows that each word is judged by itself: in "две целых одна сотая"
    // the plural pair stays and the singular pair changes, which gives "две целых одну сотую".
    const NumeralForms rows[] = {
        {L"одна целая пять десятых",
         {L"одной целой пяти десятых", L"одной целой пяти десятым", L"одну целую пять десятых",
          L"одной целой пятью десятыми", L"одной целой пяти десятых"}},
        {L"две целых одна сотая",
         {L"двух целых одной сотой", L"двум целым одной сотой", L"две целых одну сотую",
          L"двумя целыми одной сотой", L"двух целых одной сотой"}},
        {L"двенадцать целых тридцать пять сотых",
         {L"двенадцати целых тридцати пяти сотых", L"двенадцати целым тридцати пяти сотым",
          L"двенадцать целых тридцать пять сотых", L"двенадцатью целыми тридцатью пятью сотыми",
          L"двенадцати целых тридцати пяти сотых"}},
        {L"пять десятых", {L"пяти десятых", L"пяти десятым", L"пять десятых", L"пятью десятыми", L"пяти десятых"}},
        {L"одна десятая", {L"одной десятой", L"одной десятой", L"одну десятую", L"одной десятой", L"одной десятой"}},
    };
    // The lambda fits the five-argument DeclinePhrase to the text and code that ExpectObliqueForms
    // passes. The gender is fixed as masculine although rows hold feminine words, so одна must
    // become одной by the word itself and not by that argument.
    for (const NumeralForms& row : rows)
        ExpectObliqueForms([](const wchar_t* text, int nCase) { return DeclinePhrase(text, PhraseModeNumeral, PhraseMasculine, nCase, 0); },
                           row.word, row.forms);
}

TEST(DeclineNumeralWordTest, EndingRules) {
    // In the hundreds and tens both halves decline: шестьсот gives шести + стам in the dative and
    // шестью + стами in the instrumental, and пятьдесят gives пятидесяти and пятьюдесятью. The
    // words in -дцать change at the end only, as двадцать to двадцати.
    const NumeralForms rows[] = {
        {L"шестьсот", {L"шестисот", L"шестистам", L"шестьсот", L"шестьюстами", L"шестистах"}},
        {L"семьсот", {L"семисот", L"семистам", L"семьсот", L"семьюстами", L"семистах"}},
        {L"девятьсот", {L"девятисот", L"девятистам", L"девятьсот", L"девятьюстами", L"девятистах"}},
        {L"одиннадцать", {L"одиннадцати", L"одиннадцати", L"одиннадцать", L"одиннадцатью", L"одиннадцати"}},
        {L"двадцать", {L"двадцати", L"двадцати", L"двадцать", L"двадцатью", L"двадцати"}},
        {L"тридцать", {L"тридцати", L"тридцати", L"тридцать", L"тридцатью", L"тридцати"}},
        {L"пятьдесят", {L"пятидесяти", L"пятидесяти", L"пятьдесят", L"пятьюдесятью", L"пятидесяти"}},
        {L"семьдесят", {L"семидесяти", L"семидесяти", L"семьдесят", L"семьюдесятью", L"семидесяти"}},
    };
    for (const NumeralForms& row : rows)
        ExpectForms(row);
}

// Forms that dictionaries give where the word list once left gaps.
TEST(DeclineNumeralWordTest, CorrectedForms) {
    // Here too the accusative is the word as typed. The words сто and девяносто have one other
    // form, in -а, for the remaining four cases. In двести, триста and четыреста both halves
    // decline, so the dative of двести is двум + стам. The pair оба and обе must keep their
    // genders apart: обоих against обеих.
    const NumeralForms rows[] = {
        {L"две", {L"двух", L"двум", L"две", L"двумя", L"двух"}},
        {L"пятьсот", {L"пятисот", L"пятистам", L"пятьсот", L"пятьюстами", L"пятистах"}},
        {L"восемьсот", {L"восьмисот", L"восьмистам", L"восемьсот", L"восьмьюстами", L"восьмистах"}},
        {L"сто", {L"ста", L"ста", L"сто", L"ста", L"ста"}},
        {L"девяносто", {L"девяноста", L"девяноста", L"девяносто", L"девяноста", L"девяноста"}},
        {L"двести", {L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"}},
        {L"триста", {L"трехсот", L"тремстам", L"триста", L"тремястами", L"трехстах"}},
        {L"четыреста", {L"четырехсот", L"четыремстам", L"четыреста", L"четырьмястами", L"четырехстах"}},
        // One form for every oblique case but the accusative.
        {L"полтора", {L"полутора", L"полутора", L"полтора", L"полутора", L"полутора"}},
        {L"полторы", {L"полутора", L"полутора", L"полторы", L"полутора", L"полутора"}},
        {L"полтораста", {L"полутораста", L"полутораста", L"полтораста", L"полутораста", L"полутораста"}},
        {L"оба", {L"обоих", L"обоим", L"оба", L"обоими", L"обоих"}},
        {L"обе", {L"обеих", L"обеим", L"обе", L"обеими", L"обеих"}},
        {L"двое", {L"двоих", L"двоим", L"двое", L"двоими", L"двоих"}},
        {L"трое", {L"троих", L"троим", L"трое", L"троими", L"троих"}},
        {L"четверо", {L"четверых", L"четверым", L"четверо", L"четверыми", L"четверых"}},
    };
    for (const NumeralForms& row : rows)
        ExpectForms(row);
}

TEST(DeclineNumeralWordTest, WordsOutsideTheListAndCodesThatAreNoCase) {
    // A word that is not known comes back as it was, whatever the case code. That holds for одно
    // even though один and одна decline, and for ДВА because a word all in capitals is not matched
    // with its lower-case form.
    for (const wchar_t* word : {L"ноль", L"одно", L"рублей", L"", L"ДВА"})
        for (int code : kObliqueCaseCodes)
            EXPECT_EQ(DeclineNumeralWord(word, code), CString(word)) << word;
    // Code 1 is the nominative and the other three name no case; all of them must return the word
    // unchanged and not an empty text.
    for (int code : {1, 0, -3, 8})
        EXPECT_EQ(DeclineNumeralWord(L"пять", code), CString(L"пять")) << code;
    // The word тысяча is used because its accusative differs from the typed form. With пять the
    // result would be the same whether 5 was read as the accusative or ignored.
    EXPECT_EQ(DeclineNumeralWord(L"тысяча", 5), CString(L"тысячу")); // 5 as the accusative
}

TEST(DeclineNumeralWordTest, WhiteSpaceAndLetterCase) {
    // Blanks are dropped at the end of the word only, before it is looked up.
    EXPECT_EQ(DeclineNumeralWord(L"два  ", 2), CString(L"двух"));
    EXPECT_EQ(DeclineNumeralWord(L"два ", 1), CString(L"два")); // trimmed even in the nominative
    // A leading blank stays and keeps the word from being recognised, so even the genitive returns
    // the text as given. A caller that splits a phrase has to pass each word without the blank
    // before it.
    EXPECT_EQ(DeclineNumeralWord(L" два", 2), CString(L" два"));
    // A capitalised numeral declines as its lower-case form and keeps its
    // capital (never "Восемисот"); one in capitals is left as it is.
    const struct {
        const wchar_t* word;
        int code;
        const wchar_t* result;
    } cases[] = {
        {L"Два", 2, L"Двух"},
        {L"Двадцать", 2, L"Двадцати"},
        {L"Восемьсот", 2, L"Восьмисот"},
        {L"Восемьсот", 7, L"Восьмистах"},
        {L"Восемьдесят", 3, L"Восьмидесяти"},
        {L"Пятьсот", 6, L"Пятьюстами"},
        {L"Ноль", 2, L"Ноль"},
        {L"ДВАДЦАТЬ", 2, L"ДВАДЦАТЬ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclineNumeralWord(c.word, c.code), CString(c.result)) << c.word;
}

// A number in words put into a case word by word through the phrase front end.
TEST(DeclineNumeralWordTest, NumeralPhrases) {
    // Each word takes the case on its own and the blanks between them stay: "сто двадцать один"
    // with code 6 becomes ста, двадцатью, одним. The row with code 4 leaves "две тысячи" as it is,
    // since neither word changes in the accusative.
    const struct {
        const wchar_t* text;
        int nCase;
        const wchar_t* result;
    } cases[] = {
        {L"двадцать пять", 2, L"двадцати пяти"},
        {L"сто двадцать один", 2, L"ста двадцати одного"},
        {L"сто двадцать один", 6, L"ста двадцатью одним"},
        {L"две тысячи", 2, L"двух тысяч"},
        {L"две тысячи", 4, L"две тысячи"},
        {L"две тысячи", 6, L"двумя тысячами"},
        {L"пятьсот", 2, L"пятисот"},
        {L"восемьсот", 7, L"восьмистах"},
        {L"триста сорок две тысячи девятьсот девяносто", 3,
         L"тремстам сорока двум тысячам девятистам девяноста"},
        {L"одна тысяча двести", 6, L"одной тысячей двумястами"},
        {L"два рубля", 2, L"двух рубля"}, // words outside the list stay as they are
    };
    // The gender argument is 1 for all rows, the feminine "одна тысяча двести" among them, so the
    // forms must follow from the words.
    for (const auto& c : cases)
        EXPECT_EQ(DeclinePhrase(c.text, PhraseModeNumeral, 1, c.nCase, 0), CString(c.result)) << c.text;
}

} // namespace
