#include "wording/UnitWords.h"

#include <gtest/gtest.h>

namespace {

TEST(GetPluralCategoryTest, Table) {
    const struct {
        const wchar_t* text;
        int category;
    } cases[] = {
        {L"1", kPluralOne},    {L"21", kPluralOne},  {L"101", kPluralOne},  {L"01", kPluralOne},
        {L"-1", kPluralOne},   {L"11", kPluralMany}, {L"111", kPluralMany}, {L"2", kPluralFew},
        {L"4", kPluralFew},    {L"22", kPluralFew},  {L"12", kPluralMany},  {L"113", kPluralMany},
        {L"0", kPluralMany},   {L"5", kPluralMany},  {L"10", kPluralMany},  {L"1.5", kPluralMany},
        {L"2.5", kPluralMany}, {L"1.0", kPluralMany}, {L"1 ", kPluralMany}, {L"", kPluralMany},
        {L"abc", kPluralMany}, {L"\"", kPluralMany},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPluralCategory(c.text), c.category) << c.text;
}

// Each keyword with a number of each category in the six cases И Р Д В Т П.
struct UnitForms {
    const wchar_t* unit;
    const wchar_t* number;
    const wchar_t* forms[6];
};

const int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};

TEST(FormatUnitWordTest, EveryKeyword) {
    const UnitForms rows[] = {
        {L"ЧАС", L"1", {L"час", L"часа", L"часу", L"час", L"часом", L"часе"}},
        {L"ЧАС", L"3", {L"часа", L"часов", L"часам", L"часа", L"часами", L"часах"}},
        {L"ЧАС", L"5", {L"часов", L"часов", L"часам", L"часов", L"часами", L"часах"}},
        {L"ДЕНЬ", L"21", {L"день", L"дня", L"дню", L"день", L"днём", L"дне"}},
        {L"ДЕНЬ", L"22", {L"дня", L"дней", L"дням", L"дня", L"днями", L"днях"}},
        {L"ДЕНЬ", L"11", {L"дней", L"дней", L"дням", L"дней", L"днями", L"днях"}},
        {L"БАНКОВСКИЙДЕНЬ", L"1", {L"банковский день", L"банковского дня", L"банковскому дню", L"банковский день", L"банковским днем", L"банковском дне"}},
        {L"БАНКОВСКИЙДЕНЬ", L"2", {L"банковских дня", L"банковских дней", L"банковским дням", L"банковских дня", L"банковскими днями", L"банковских днях"}},
        {L"БАНКОВСКИЙДЕНЬ", L"5", {L"банковских дней", L"банковских дней", L"банковским дням", L"банковских дней", L"банковскими днями", L"банковских днях"}},
        {L"КАЛЕНДАРНЫЙДЕНЬ", L"1", {L"календарный день", L"календарного дня", L"календарному дню", L"календарный день", L"календарным днем", L"календарном дне"}},
        {L"КАЛЕНДАРНЫЙДЕНЬ", L"3", {L"календарных дня", L"календарных дней", L"календарным дням", L"календарных дня", L"календарными днями", L"календарных днях"}},
        {L"КАЛЕНДАРНЫЙДЕНЬ", L"30", {L"календарных дней", L"календарных дней", L"календарным дням", L"календарных дней", L"календарными днями", L"календарных днях"}},
        {L"РАБОЧИЙДЕНЬ", L"1", {L"рабочий день", L"рабочего дня", L"рабочему дню", L"рабочий день", L"рабочим днем", L"рабочем дне"}},
        {L"РАБОЧИЙДЕНЬ", L"4", {L"рабочих дня", L"рабочих дней", L"рабочим дням", L"рабочих дня", L"рабочими днями", L"рабочих днях"}},
        {L"РАБОЧИЙДЕНЬ", L"10", {L"рабочих дней", L"рабочих дней", L"рабочим дням", L"рабочих дней", L"рабочими днями", L"рабочих днях"}},
        {L"СУТКИ", L"1", {L"сутки", L"суток", L"суткам", L"сутки", L"сутками", L"сутках"}},
        {L"СУТКИ", L"2", {L"суток", L"суток", L"суткам", L"суток", L"сутками", L"сутках"}},
        {L"СУТКИ", L"5", {L"суток", L"суток", L"суткам", L"суток", L"сутками", L"сутках"}},
        {L"НЕДЕЛЯ", L"1", {L"неделя", L"недели", L"неделе", L"неделю", L"неделей", L"неделе"}},
        {L"НЕДЕЛЯ", L"2", {L"недели", L"недель", L"неделям", L"недели", L"неделями", L"неделях"}},
        {L"НЕДЕЛЯ", L"5", {L"недель", L"недель", L"неделям", L"недель", L"неделями", L"неделях"}},
        {L"МЕСЯЦ", L"1", {L"месяц", L"месяца", L"месяцу", L"месяц", L"месяцем", L"месяце"}},
        {L"МЕСЯЦ", L"3", {L"месяца", L"месяцев", L"месяцам", L"месяца", L"месяцами", L"месяцах"}},
        {L"МЕСЯЦ", L"12", {L"месяцев", L"месяцев", L"месяцам", L"месяцев", L"месяцами", L"месяцах"}},
        {L"ГОД", L"1", {L"год", L"года", L"году", L"год", L"годом", L"годе"}},
        {L"ГОД", L"2", {L"года", L"лет", L"годам", L"года", L"годами", L"годах"}},
        {L"ГОД", L"5", {L"лет", L"лет", L"годам", L"лет", L"годами", L"годах"}},
        {L"ПРОЦЕНТ", L"1", {L"процент", L"процента", L"проценту", L"процент", L"процентом", L"проценте"}},
        {L"ПРОЦЕНТ", L"3", {L"процента", L"процентов", L"процентам", L"процента", L"процентами", L"процентах"}},
        {L"ПРОЦЕНТ", L"0", {L"процентов", L"процентов", L"процентам", L"процентов", L"процентами", L"процентах"}},
        {L"РУБЛЬ", L"1", {L"рубль", L"рубля", L"рублю", L"рубль", L"рублем", L"рубле"}},
        {L"РУБЛЬ", L"2", {L"рубля", L"рублей", L"рублям", L"рубля", L"рублями", L"рублях"}},
        {L"РУБЛЬ", L"7", {L"рублей", L"рублей", L"рублям", L"рублей", L"рублями", L"рублях"}},
        {L"КОПЕЙКА", L"1", {L"копейка", L"копейки", L"копейке", L"копейку", L"копейкой", L"копейке"}},
        {L"КОПЕЙКА", L"2", {L"копейки", L"копеек", L"копейкам", L"копейки", L"копейками", L"копейках"}},
        {L"КОПЕЙКА", L"5", {L"копеек", L"копеек", L"копейкам", L"копеек", L"копейками", L"копейках"}},
    };
    for (const UnitForms& row : rows)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(FormatUnitWord(row.unit, row.number, kCaseCodes[i]), CString(row.forms[i]))
                << row.unit << " " << row.number << " case " << kCaseCodes[i];
}

TEST(FormatUnitWordTest, UnitNumberAndCaseEdges) {
    const struct {
        const wchar_t* unit;
        const wchar_t* number;
        int nCase;
        const wchar_t* result;
    } cases[] = {
        {L"Неделя", L"2", 1, L"недели"}, // any letter case of the keyword
        {L"неделя", L"5", 1, L"недель"},
        {L"Неделя", L"2", 2, L"недель"},
        {L"час", L"1", 0, L"час"},        // no case: the nominative
        {L"час", L"5", 5, L"часов"},      // 5 is no case of this table
        {L"час", L"5", 9, L"часов"},
        {L"ЧАС", L"\"3\"", 1, L"часа"},   // quotes around the number go first
        {L"ЧАС", L"1 ", 1, L"часов"},     // the last character is a blank
        {L"ЧАС", L"", 1, L"часов"},
        {L"ЧАС", L"много", 1, L"часов"},
        {L"Минута", L"1", 1, L"МИНУТА"},  // no keyword: upper-cased
        {L"Минута", L"5", 7, L"МИНУТА"},
        {L"", L"5", 2, L""},
        {L"РАБОЧИЙ ДЕНЬ", L"1", 1, L"РАБОЧИЙ ДЕНЬ"}, // keywords hold no blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUnitWord(c.unit, c.number, c.nCase), CString(c.result))
            << c.unit << " " << c.number << " " << c.nCase;
}

// After a number with a fraction the unit stays in the genitive singular.
TEST(FormatUnitWordTest, FractionTakesTheGenitiveSingular) {
    for (const wchar_t* number : {L"1,5", L"1.5", L"2,25", L"0,5", L"1,0", L"\"3,5\""})
        for (int code : kCaseCodes) {
            EXPECT_EQ(FormatUnitWord(L"ЧАС", number, code), CString(L"часа")) << number << " " << code;
            EXPECT_EQ(FormatUnitWord(L"РАБОЧИЙДЕНЬ", number, code), CString(L"рабочего дня")) << number;
        }
    EXPECT_EQ(FormatUnitWord(L"ПРОЦЕНТ", L"0,5", 1), CString(L"процента"));
    EXPECT_EQ(FormatUnitWord(L"ЧАС", L"5.", 1), CString(L"часов")); // a point with no digit after it
}

} // namespace
