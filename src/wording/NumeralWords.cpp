#include "wording/NumeralWords.h"

#include "platform/Chars.h"
#include "wording/CaseColumns.h"
#include "wording/TextHelpers.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

// nullptr: the word stays as it is in that case.
struct NumeralWordRow {
    std::wstring_view word;
    const wchar_t* forms[kObliqueCases]; // Р Д В Т П
};

// Whole words, tested in this order.
const NumeralWordRow kNumeralWords[] = {
    {L"тысяч", {L"тысяч", L"тысячам", nullptr, L"тысячами", L"тысячах"}},
    {L"тысячи", {L"тысяч", L"тысячам", nullptr, L"тысячами", L"тысячах"}},
    {L"тысяча", {L"тысячи", L"тысяче", L"тысячу", L"тысячей", L"тысяче"}},
    {L"миллион", {L"миллиона", L"миллиону", nullptr, L"миллионом", L"миллионе"}},
    {L"миллиона", {L"миллионов", L"миллионам", nullptr, L"миллионами", L"миллионах"}},
    {L"миллионов", {L"миллионов", L"миллионам", nullptr, L"миллионами", L"миллионах"}},
    {L"миллиард", {L"миллиарда", L"миллиарду", nullptr, L"миллиардом", L"миллиарде"}},
    {L"миллиарда", {L"миллиардов", L"миллиардам", nullptr, L"миллиардами", L"миллиардах"}},
    {L"миллиардов", {L"миллиардов", L"миллиардам", nullptr, L"миллиардами", L"миллиардах"}},
    {L"один", {L"одного", L"одному", nullptr, L"одним", L"одном"}},
    {L"одна", {L"одной", L"одной", L"одну", L"одной", L"одной"}},
    {L"два", {L"двух", L"двум", nullptr, L"двумя", L"двух"}},
    {L"две", {L"двух", L"двум", nullptr, L"двумя", L"двух"}},
    {L"три", {L"трех", L"трем", nullptr, L"тремя", L"трех"}},
    {L"четыре", {L"четырех", L"четырем", nullptr, L"четырьмя", L"четырех"}},
    {L"пять", {L"пяти", L"пяти", nullptr, L"пятью", L"пяти"}},
    {L"шесть", {L"шести", L"шести", nullptr, L"шестью", L"шести"}},
    {L"семь", {L"семи", L"семи", nullptr, L"семью", L"семи"}},
    {L"восемь", {L"восьми", L"восьми", nullptr, L"восьмью", L"восьми"}},
    {L"девять", {L"девяти", L"девяти", nullptr, L"девятью", L"девяти"}},
    {L"десять", {L"десяти", L"десяти", nullptr, L"десятью", L"десяти"}},
    {L"сорок", {L"сорока", L"сорока", nullptr, L"сорока", L"сорока"}},
    {L"восемьдесят", {L"восьмидесяти", L"восьмидесяти", nullptr, L"восьмьюдесятью", L"восьмидесяти"}},
    {L"девяносто", {L"девяноста", L"девяноста", nullptr, L"девяноста", L"девяноста"}},
    {L"сто", {L"ста", L"ста", nullptr, L"ста", L"ста"}},
    {L"двести", {L"двухсот", L"двумстам", nullptr, L"двумястами", L"двухстах"}},
    {L"триста", {L"трехсот", L"тремстам", nullptr, L"тремястами", L"трехстах"}},
    {L"четыреста", {L"четырехсот", L"четыремстам", nullptr, L"четырьмястами", L"четырехстах"}},
    {L"восемьсот", {L"восьмисот", L"восьмистам", nullptr, L"восьмьюстами", L"восьмистах"}},
    {L"полтора", {L"полутора", L"полутора", nullptr, L"полутора", L"полутора"}},
    {L"полторы", {L"полутора", L"полутора", nullptr, L"полутора", L"полутора"}},
    {L"полтораста", {L"полутораста", L"полутораста", nullptr, L"полутораста", L"полутораста"}},
    {L"оба", {L"обоих", L"обоим", nullptr, L"обоими", L"обоих"}},
    {L"обе", {L"обеих", L"обеим", nullptr, L"обеими", L"обеих"}},
    {L"двое", {L"двоих", L"двоим", nullptr, L"двоими", L"двоих"}},
    {L"трое", {L"троих", L"троим", nullptr, L"троими", L"троих"}},
    {L"четверо", {L"четверых", L"четверым", nullptr, L"четверыми", L"четверых"}},
    {L"пятеро", {L"пятерых", L"пятерым", nullptr, L"пятерыми", L"пятерых"}},
    {L"шестеро", {L"шестерых", L"шестерым", nullptr, L"шестерыми", L"шестерых"}},
    {L"семеро", {L"семерых", L"семерым", nullptr, L"семерыми", L"семерых"}},
    {L"восьмеро", {L"восьмерых", L"восьмерым", nullptr, L"восьмерыми", L"восьмерых"}},
    {L"девятеро", {L"девятерых", L"девятерым", nullptr, L"девятерыми", L"девятерых"}},
    {L"десятеро", {L"десятерых", L"десятерым", nullptr, L"десятерыми", L"десятерых"}},
};

// The words of a decimal in words (одна целая пять десятых: одной целой
// пяти десятых), after the whole words. They are nouns of a number written
// in words, never numerals that count the noun behind them.
const NumeralWordRow kFractionWords[] = {
    {L"целая", {L"целой", L"целой", L"целую", L"целой", L"целой"}},
    {L"целых", {L"целых", L"целым", nullptr, L"целыми", L"целых"}},
    {L"десятая", {L"десятой", L"десятой", L"десятую", L"десятой", L"десятой"}},
    {L"десятых", {L"десятых", L"десятым", nullptr, L"десятыми", L"десятых"}},
    {L"сотая", {L"сотой", L"сотой", L"сотую", L"сотой", L"сотой"}},
    {L"сотых", {L"сотых", L"сотым", nullptr, L"сотыми", L"сотых"}},
    {L"тысячная", {L"тысячной", L"тысячной", L"тысячную", L"тысячной", L"тысячной"}},
    {L"тысячных", {L"тысячных", L"тысячным", nullptr, L"тысячными", L"тысячных"}},
};

// Ending rules, tested in this order after the whole words: the ending is
// dropped and the form appended.
const NumeralWordRow kNumeralEndings[] = {
    {L"ьсот", {L"исот", L"истам", nullptr, L"ьюстами", L"истах"}},           // пятьсот ... девятьсот
    {L"цать", {L"цати", L"цати", nullptr, L"цатью", L"цати"}},               // одиннадцать ... тридцать
    {L"ьдесят", {L"идесяти", L"идесяти", nullptr, L"ьюдесятью", L"идесяти"}}, // пятьдесят ... семьдесят
};

} // namespace

namespace {

// The numeral tables are in lower case. A numeral written with a capital
// ("Восемьсот" at the start of a sentence) is declined as its lower-case form
// and given its capital back, so that it never meets an ending rule meant for
// another stem ("Восемисот"). A numeral in capitals is left as it is.
// The letters after the first are read where they stand.
bool IsCapitalized(const CString& word) {
    const std::wstring_view text(word.str());
    if (text.size() < 2 || !IsCharUpperW(text[0])) return false;
    for (const wchar_t ch : text.substr(1))
        if (CharLowerW(ch) != ch) return false;
    return true;
}

// The form is written over the word in the room it has.
CString DeclineLowerNumeral(CString word, int column) {
    std::wstring& text = word.str();
    for (const NumeralWordRow& row : kNumeralWords) {
        if (text != row.word) continue;
        if (row.forms[column]) text.assign(row.forms[column]);
        return word;
    }
    for (const NumeralWordRow& row : kFractionWords) {
        if (text != row.word) continue;
        if (row.forms[column]) text.assign(row.forms[column]);
        return word;
    }
    for (const NumeralWordRow& row : kNumeralEndings) {
        if (!std::wstring_view(text).ends_with(row.word)) continue;
        if (row.forms[column]) {
            text.resize(text.size() - row.word.size());
            text += row.forms[column];
        }
        return word;
    }
    return word;
}

} // namespace

CString DeclineNumeralWord(CString word, int nCase) {
    word.TrimRight();
    const int column = ObliqueColumn(nCase);
    if (column < 0) return word;
    if (!IsCapitalized(word)) return DeclineLowerNumeral(std::move(word), column);
    const CString lower = CharLowerW(word);
    const CString declined = DeclineLowerNumeral(lower, column);
    return declined == lower ? word : CapitalizeFirst(declined);
}

bool IsFractionWord(std::wstring_view word) {
    for (const NumeralWordRow& row : kFractionWords)
        if (word == row.word) return true;
    return false;
}
