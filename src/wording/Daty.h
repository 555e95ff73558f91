// The date helper of documents and commands: one date and its parts written
// the way templates ask for them (day as digits, with an English suffix or as
// a Russian ordinal word, weekday and month in Russian words, month number,
// year).
#pragma once

#include "platform/CString.h"
#include "platform/OleDate.h"

class CDaty {
public:
    // Holds the current date and time.
    CDaty();
    CDaty(const CDaty&) = default;
    CDaty& operator=(const CDaty&) = default;
    virtual ~CDaty();

    // "DAY", "DAYTH", "DAYOFWEEK", "DAYINWORDS", "MONTH", "MONTHINWORDS",
    // "YEAR" (also "year" and "Year"), matched exactly; any other text gives
    // the empty text.
    CString FormatKeyword(CString keyword) const;
    // Mode 0 two digits ("01"), 1 the number with an English suffix ("1st"),
    // 2 the Russian ordinal word ("первое"); any other mode as 0.
    CString FormatDay(int mode) const;
    // The weekday in Russian, nominative, lower case.
    CString FormatDayOfWeek() const;
    // The month in the Russian genitive.
    CString FormatMonthInWords() const;
    // The year in digits.
    CString FormatYear() const;
    // Reads the date from a text such as "01.02.2021", "1 февраля 2021 г.",
    // "1st day of March 2021" or "Monday, 1 March 2021". A text that cannot
    // be read leaves the date invalid, and every part above is then empty.
    void SetFromText(const CString& text);

    COleDateTime m_date;
};
