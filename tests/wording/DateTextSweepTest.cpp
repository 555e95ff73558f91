// Every date and text routine takes whatever a template or an answer holds:
// cut, damaged and random texts must give an answer, never a crash or a read
// outside the text (the sanitizer build checks the latter).
#include "platform/OleDate.h"
#include "wording/Daty.h"
#include "wording/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts one text through the routines one after another. Most results are dropped, because
// returning at all is what is tested; only the status of the date reading and the range of
// FindNumberEnd are checked.
void RunEveryRoutine(const CString& text) {
    double date = 0;
    const HRESULT hr = VarDateFromStr(text, &date);
    EXPECT_TRUE(hr == S_OK || hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW);
    IsDateText(text);
    CDaty daty;
    daty.SetFromText(text);
    for (const wchar_t* keyword :
         {L"DAY", L"DAYTH", L"DAYOFWEEK", L"DAYINWORDS", L"MONTH", L"MONTHINWORDS", L"YEAR"})
        daty.FormatKeyword(keyword);
    IsAllUpperCase(text);
    GetCapitalizationKind(text);
    CapitalizeFirst(text);
    FirstWord(text);
    SpacesToBars(text);
    StripWeekdayNames(text);
    FindListComma(text);
    StringToDouble(text);
    NormalizeKopecks(text);
    // The index starts one before the text and ends past it. A result must be -1 or a position
    // inside the text, so an empty text allows -1 alone.
    for (int i = -1; i <= text.GetLength() + 1; ++i) {
        const int end = FindNumberEnd(text, i);
        EXPECT_GE(end, -1);
        EXPECT_LT(end, text.GetLength());
        MatchLatinConditionKeyword(i, text);
        MatchCyrillicConditionKeyword(i, text);
    }
}

TEST(DateTextSweepTest, EveryCutOfRealisticTexts) {
    const wchar_t* const seeds[] = {
        L"01.02.2021 12:30:45",
        L"\"1&nbsp;февраля&nbsp;2021&nbsp;г.\"",
        L"Monday, 21st day of March, 2020",
        L"\u00B615 февраля 2021 года\u00B6+30",
        L"{ЕСЛИ X И НЕ Y ТО \"a,b\",c ИНАЧЕ 1,000.50 $}",
        L"IF a AND b OR NOT c THEN 100 % ELSE 12 :30",
    };
    for (const wchar_t* seed : seeds) {
        const CString text(seed);
        // Both ends of the range count: cut 0 and the full length give the empty and the whole
        // text. Cuts between them split entities, numbers and keywords in the middle.
        for (int cut = 0; cut <= text.GetLength(); ++cut) {
            RunEveryRoutine(text.Left(cut));
            RunEveryRoutine(text.Mid(cut));
        }
    }
}

TEST(DateTextSweepTest, RandomTextsFromDateCharacters) {
    const std::wstring alphabet = L"0123456789./-,: \t\"'\u00B6&;nbspгода.ИНЕSTRDMAYJanМарт\u00A0$%{}\r\n";
    // The fixed start value gives the same 3000 texts on every run, so a failure can be repeated.
    // Lengths run from 0 to 23.
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (int n = 0; n < 3000; ++n) {
        std::wstring text;
        const unsigned length = next() % 24;
        for (unsigned i = 0; i < length; ++i)
            text += alphabet[next() % alphabet.size()];
        RunEveryRoutine(CString(text));
    }
}

TEST(DateTextSweepTest, EmbeddedZeroCharacters) {
    std::wstring text = L"01.02.2021";
    text[2] = L'\0';
    RunEveryRoutine(CString(text));
    // The explicit lengths keep the zero character in the string; built from the literal alone it
    // would end there. In the second text the number ends at index 1, its last digit.
    EXPECT_EQ(FindListComma(CString(std::wstring(L"a,\0b", 4))), -1);
    EXPECT_EQ(FindNumberEnd(CString(std::wstring(L"12\0", 3)), 0), 1);
}

} // namespace
