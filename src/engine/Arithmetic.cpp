/*
 * Works on text in which dates stand between marks, either shifting the first one by a count of
 * days or turning them into plain numbers. Both paths clean the marked text with a replacement
 * table and parse it into a serial date. Shifting keeps the marks and must come first, because the
 * numbering path removes them and leaves nothing to shift.
 */
#include "engine/Arithmetic.h"

#include <cmath>

#include "platform/Chars.h"
#include "platform/OleDate.h"
#include "platform/TextReplacement.h"
#include "wording/DateWords.h"
#include "wording/TextHelpers.h"

namespace {

// How a marked date is cleaned before it is read, in this order.
const TextReplacement kShiftCleanUp[] = {
    {L"евраля", L"евраль"}, {L"г.", L""},        {L"года", L""},
    {L"th day of", L""},    {L"st day of", L""}, {L"nd day of", L""},
    {L"rd day of", L""},
};

const TextReplacement kDayNumberCleanUp[] = {
    {L"г.", L""},
    {L"года", L""},
    {L"февраля", L"февраль"},
};

template <size_t N> CString CleanDateText(CString text, const TextReplacement (&table)[N]) {
    ApplyReplacements(text, table);
    return StripWeekdayNames(text);
}

// The operators that may follow a marked date, and the way each moves it.
struct ShiftOperator {
    wchar_t op;
    int direction;
};

const ShiftOperator kShiftOperators[] = {{L'+', 1}, {L'*', 1}, {L'-', -1}, {L'/', -1}};

bool HasLetter(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsCharAlphaW(text[i]))
            return true;
    return false;
}

} // namespace

CString ShiftMarkedDate(CString text) {
    text.Remove(L'"');
    int mark = text.Find(kDateMark);
    if (mark == -1)
        return CString();
    CString before = text.Left(mark);
    CString date = text.Mid(mark + 1);
    CString rest;
    int close = date.Find(kDateMark);
    if (close != -1) {
        rest = date.Mid(close + 1);
        date = date.Left(close);
    }

    int i = 0;
    // With no closing mark rest is empty, so the scan stops at once, no operator matches and the
    // result is empty.
    while (rest[i] == L' ')
        ++i;
    int direction = 0;
    for (const ShiftOperator& shift : kShiftOperators)
        if (rest[i] == shift.op)
            direction = shift.direction;
    if (direction == 0)
        return CString();
    rest = rest.Mid(i + 1);
    rest.TrimLeft();
    int digits = 0;
    while (rest[digits] >= L'0' && rest[digits] <= L'9')
        ++digits;
    if (digits == 0)
        return CString();
    CString days = rest.Left(digits);
    rest = rest.Mid(digits);

    // Must be read before cleaning, which can remove the only letters: "15.02.2021 г." counts as
    // long form.
    bool longForm = HasLetter(date);
    date = CleanDateText(date, kShiftCleanUp);
    double value = 0.0;
    if (VarDateFromStr(date, &value) != S_OK)
        return CString();
    COleDateTime moved = COleDateTime(value) + COleDateTimeSpan(static_cast<double>(direction) * StrToIntW(days));
    CString iso = moved.Format(L"%Y-%m-%d");
    if (iso.IsEmpty()) // moved out of the calendar: no date expression
        return CString();
    // The marks go back around the new date, so in "¶date¶+10-3" the remaining "-3" can be applied
    // by another call.
    return before + kDateMark + FormatDate(iso, longForm ? kFormatLongDate : kFormatShortDate) + kDateMark + rest;
}

CString ReplaceDateMarks(CString text) {
    // Searching again from the start ends because each pass removes a mark and the inserted number
    // holds none.
    for (int mark = text.Find(kDateMark); mark != -1; mark = text.Find(kDateMark)) {
        CString date = text.Mid(mark + 1);
        int close = date.Find(kDateMark);
        if (close != -1)
            date = date.Left(close);
        // Measured before cleaning, since the cut below needs the original length, plus two for
        // the marks.
        int length = date.GetLength();
        double value = 0.0;
        HRESULT result = VarDateFromStr(CleanDateText(date, kDayNumberCleanUp), &value);
        if (result != S_OK)
            value = result == DISP_E_TYPEMISMATCH ? 0.0 : -1.0;
        CString number;
        // Truncating toward zero drops the time of day for negative serials too: -1.25 is 06:00 on
        // 29 December 1899 and gives -1.
        number.Format(L"%d", static_cast<int>(std::trunc(value)));
        text = text.Left(mark) + number + text.Mid(mark + length + 2);
    }
    return text;
}
