// The figure of a value (ReadFigure) written with digit groups, the currency
// symbol, or the ФОРМАТ: form.
#pragma once

#include "platform/CString.h"
#include "wording/CommandCodes.h"
#include "wording/NumberDigits.h"

#include <string>
#include <unordered_set>
#include <vector>

// Digit groups, the decimal separator and two fraction digits, rounded to
// kopecks ("1&nbsp;234,50"), of the value's figure read as a count; empty
// when the value is not read as a figure.
CString FormatGrouped(const CString& value);
// The same of the figure read as a sum of money, with the currency symbol of
// MoneyWords (the symbol alone when the value is not read).
CString FormatMoneyNumber(const CString& value);

// A figure's place for a value that holds a digit but is not read whole as
// a figure ("1.234.56", "около 1 500"): the value as typed, escaped, in the
// expander's red form, so that the user sees it before the document goes
// out. A value that is already wholly a red form (a result computed from
// such a value) stays as it is.
CString UnreadFigureForm(const CString& value);

// The answers that a place of a document could not read as a figure, noted
// while one is alive on the thread (a build of the document); nothing is
// noted when none is. The interview names them under their questions.
class UnreadAnswers {
public:
    UnreadAnswers();
    ~UnreadAnswers();
    UnreadAnswers(const UnreadAnswers&) = delete;
    UnreadAnswers& operator=(const UnreadAnswers&) = delete;

    // Whether the value, as typed, was noted.
    bool Holds(const CString& value) const;
    const std::vector<CString>& Values() const { return m_values; }

    // Notes a value that holds a digit but is not read whole (a red form,
    // computed from one, is not an answer and is not noted).
    static void Note(const CString& value);
    // Whether one is alive on the thread: what only it needs is skipped
    // when none is.
    static bool Active();

private:
    std::vector<CString> m_values;
    std::unordered_set<std::wstring> m_seen;
    UnreadAnswers* m_outer;
};

class CDaty;

// The ФОРМАТ: form by the value's kind: a number is grouped; a date is
// written from `date` as «DD» month YYYY&nbsp;г.; any other text has its
// address abbreviations bound to what follows them by a no-break space.
CString FormatCustom(CString value, int kind, const CDaty& date);
