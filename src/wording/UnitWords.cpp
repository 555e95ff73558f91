/*
 * Picks the Russian form of a unit word by scanning a constant table whose rows are chosen by
 * keyword and plural category and whose columns are grammatical cases. FormatUnitWord upper-cases
 * the keyword, strips quotes from the number, turns number and case code into a row and a column,
 * and returns that cell. IsUnitKeyword searches the same table, so a new keyword becomes known to
 * both at once. The table is the only data kept between calls and is never written, so calls may
 * come in any order.
 */
#include "wording/UnitWords.h"

#include "declension/CaseCodes.h"
#include "platform/Chars.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

namespace {

// Columns И Р Д В Т П.
enum UnitCaseColumn { kUnitNominative = 0, kUnitGenitive, kUnitDative, kUnitAccusative, kUnitInstrumental,
                      // Each forms list in the table follows this order. kUnitCases must stay
                      // last, because it is the length of those lists; a list with fewer strings
                      // would end in null pointers.
                      kUnitPrepositional, kUnitCases };

// The forms of one keyword for the categories firstCategory to lastCategory.
struct UnitWordRow {
    // Stored in upper case, since both lookups upper-case their argument before an exact
    // comparison.
    const wchar_t* keyword;
    // Both bounds are inclusive PluralCategory values: СУТКИ has one row for 1 to 2, as its few
    // and many forms coincide.
    int firstCategory;
    int lastCategory;
    const wchar_t* forms[kUnitCases];
};

// The rows of each keyword cover categories 0 to 2 without gap or overlap, so a known keyword
// finds exactly one row. Category 0 must hold the singular genitive in its second column, which
// numbers with a fraction also use.
const UnitWordRow kUnitWords[] = {
    {L"ЧАС", 0, 0, {L"час", L"часа", L"часу", L"час", L"часом", L"часе"}},
    {L"ЧАС", 1, 1, {L"часа", L"часов", L"часам", L"часа", L"часами", L"часах"}},
    {L"ЧАС", 2, 2, {L"часов", L"часов", L"часам", L"часов", L"часами", L"часах"}},
    {L"ДЕНЬ", 0, 0, {L"день", L"дня", L"дню", L"день", L"днём", L"дне"}},
    {L"ДЕНЬ", 1, 1, {L"дня", L"дней", L"дням", L"дня", L"днями", L"днях"}},
    {L"ДЕНЬ", 2, 2, {L"дней", L"дней", L"дням", L"дней", L"днями", L"днях"}},
    {L"БАНКОВСКИЙДЕНЬ", 0, 0, {L"банковский день", L"банковского дня", L"банковскому дню", L"банковский день", L"банковским днем", L"банковском дне"}},
    {L"БАНКОВСКИЙДЕНЬ", 1, 1, {L"банковских дня", L"банковских дней", L"банковским дням", L"банковских дня", L"банковскими днями", L"банковских днях"}},
    {L"БАНКОВСКИЙДЕНЬ", 2, 2, {L"банковских дней", L"банковских дней", L"банковским дням", L"банковских дней", L"банковскими днями", L"банковских днях"}},
    {L"КАЛЕНДАРНЫЙДЕНЬ", 0, 0, {L"календарный день", L"календарного дня", L"календарному дню", L"календарный день", L"календарным днем", L"календарном дне"}},
    {L"КАЛЕНДАРНЫЙДЕНЬ", 1, 1, {L"календарных дня", L"календарных дней", L"календарным дням", L"календарных дня", L"календарными днями", L"календарных днях"}},
    {L"КАЛЕНДАРНЫЙДЕНЬ", 2, 2, {L"календарных дней", L"календарных дней", L"календарным дням", L"календарных дней", L"календарными днями", L"календарных днях"}},
    {L"РАБОЧИЙДЕНЬ", 0, 0, {L"рабочий день", L"рабочего дня", L"рабочему дню", L"рабочий день", L"рабочим днем", L"рабочем дне"}},
    {L"РАБОЧИЙДЕНЬ", 1, 1, {L"рабочих дня", L"рабочих дней", L"рабочим дням", L"рабочих дня", L"рабочими днями", L"рабочих днях"}},
    {L"РАБОЧИЙДЕНЬ", 2, 2, {L"рабочих дней", L"рабочих дней", L"рабочим дням", L"рабочих дней", L"рабочими днями", L"рабочих днях"}},
    {L"СУТКИ", 0, 0, {L"сутки", L"суток", L"суткам", L"сутки", L"сутками", L"сутках"}},
    {L"СУТКИ", 1, 2, {L"суток", L"суток", L"суткам", L"суток", L"сутками", L"сутках"}},
    {L"НЕДЕЛЯ", 0, 0, {L"неделя", L"недели", L"неделе", L"неделю", L"неделей", L"неделе"}},
    {L"НЕДЕЛЯ", 1, 1, {L"недели", L"недель", L"неделям", L"недели", L"неделями", L"неделях"}},
    {L"НЕДЕЛЯ", 2, 2, {L"недель", L"недель", L"неделям", L"недель", L"неделями", L"неделях"}},
    {L"МЕСЯЦ", 0, 0, {L"месяц", L"месяца", L"месяцу", L"месяц", L"месяцем", L"месяце"}},
    {L"МЕСЯЦ", 1, 1, {L"месяца", L"месяцев", L"месяцам", L"месяца", L"месяцами", L"месяцах"}},
    {L"МЕСЯЦ", 2, 2, {L"месяцев", L"месяцев", L"месяцам", L"месяцев", L"месяцами", L"месяцах"}},
    {L"ГОД", 0, 0, {L"год", L"года", L"году", L"год", L"годом", L"годе"}},
    {L"ГОД", 1, 1, {L"года", L"лет", L"годам", L"года", L"годами", L"годах"}},
    {L"ГОД", 2, 2, {L"лет", L"лет", L"годам", L"лет", L"годами", L"годах"}},
    {L"ПРОЦЕНТ", 0, 0, {L"процент", L"процента", L"проценту", L"процент", L"процентом", L"проценте"}},
    {L"ПРОЦЕНТ", 1, 1, {L"процента", L"процентов", L"процентам", L"процента", L"процентами", L"процентах"}},
    {L"ПРОЦЕНТ", 2, 2, {L"процентов", L"процентов", L"процентам", L"процентов", L"процентами", L"процентах"}},
    {L"РУБЛЬ", 0, 0, {L"рубль", L"рубля", L"рублю", L"рубль", L"рублем", L"рубле"}},
    {L"РУБЛЬ", 1, 1, {L"рубля", L"рублей", L"рублям", L"рубля", L"рублями", L"рублях"}},
    {L"РУБЛЬ", 2, 2, {L"рублей", L"рублей", L"рублям", L"рублей", L"рублями", L"рублях"}},
    {L"КОПЕЙКА", 0, 0, {L"копейка", L"копейки", L"копейке", L"копейку", L"копейкой", L"копейке"}},
    {L"КОПЕЙКА", 1, 1, {L"копейки", L"копеек", L"копейкам", L"копейки", L"копейками", L"копейках"}},
    {L"КОПЕЙКА", 2, 2, {L"копеек", L"копеек", L"копейкам", L"копеек", L"копейками", L"копейках"}},
};

// Case codes skip 5 while columns run without a gap, so subtracting one would not do: instrumental
// is code 6 but column 4.
int UnitColumn(int nCase) {
    switch (nCase) {
    case kCaseGenitive: return kUnitGenitive;
    case kCaseDative: return kUnitDative;
    case kCaseAccusative: return kUnitAccusative;
    case kCaseInstrumental: return kUnitInstrumental;
    case kCasePrepositional: return kUnitPrepositional;
    default: return kUnitNominative;
    }
}

// True when a figure's number (ReadFigure) has a decimal point or comma
// followed by a digit (1,5; 2.25; 1,0).
bool HasFraction(const CString& number) {
    const std::wstring_view digits = number.str();
    const size_t separator = digits.find_first_of(L".,");
    // Only the first separator counts. The bound check makes "1." no fraction, so it goes on to
    // GetPluralCategory, where the final point gives many.
    return separator != std::wstring_view::npos && separator + 1 < digits.size() &&
           IsAsciiDigit(digits[separator + 1]);
}

} // namespace

int GetPluralCategory(CString text) {
    const int length = text.GetLength();
    const wchar_t last = length > 0 ? text.GetAt(length - 1) : 0;
    // A single character stands in as its own predecessor, so "2" compares 2 with 1 and is few,
    // while "12" is many.
    const wchar_t before = length > 1 ? text.GetAt(length - 2) : last;
    switch (last) {
    case L'1':
        if (text == L"1") return kPluralOne;
        return before == L'1' ? kPluralMany : kPluralOne;
    case L'2':
    case L'3':
    case L'4': return before == L'1' ? kPluralMany : kPluralFew;
    default: return kPluralMany;
    }
}

// The whole word must match after upper-casing: "день" is found, the inflected "дня" is not.
bool IsUnitKeyword(CString unit) {
    unit = CharUpperW(unit);
    for (const UnitWordRow& row : kUnitWords)
        if (unit == row.keyword) return true;
    return false;
}

CString FormatUnitWord(CString unit, CString number, int nCase) {
    unit = CharUpperW(unit);
    // A closing quote would otherwise be the last character and make "21" in quotes many instead
    // of one.
    number.Trim(L'"');
    const bool fraction = HasFraction(number);
    // The fraction is tested first because the last characters alone would make 1,2 few. Category
    // one with the genitive column overrides nCase: 1,5 with МЕСЯЦ in the instrumental still gives
    // "месяца", whereas 3 gives "месяцами".
    const int category = fraction ? kPluralOne : GetPluralCategory(number);
    const int column = fraction ? kUnitGenitive : UnitColumn(nCase);
    for (const UnitWordRow& row : kUnitWords)
        if (unit == row.keyword && category >= row.firstCategory && category <= row.lastCategory)
            return row.forms[column];
    return unit;
}
