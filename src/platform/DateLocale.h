// The user's date locale (Russian): month and weekday names, the long and
// short date patterns the locale offers, and the formatting of a date with a
// Windows date pattern.
#pragma once

#include "platform/CString.h"
#include "platform/OleDate.h"

#include <vector>

// Kinds of date pattern.
constexpr unsigned long DATE_SHORTDATE = 0x1;
constexpr unsigned long DATE_LONGDATE = 0x2;

// Names of the locale, month 1 to 12 and weekday Sunday first.
extern const wchar_t* const kLocaleMonthNames[12];         // Январь (standing alone)
extern const wchar_t* const kLocaleMonthNamesGenitive[12]; // января (next to a day)
extern const wchar_t* const kLocaleMonthAbbreviations[12]; // янв
extern const wchar_t* const kLocaleMonthAbbreviationsGenitive[12];
extern const wchar_t* const kLocaleDayNames[7];         // воскресенье
extern const wchar_t* const kLocaleDayAbbreviations[7]; // Вс

// The locale's patterns of one kind (DATE_LONGDATE, else short), the
// preferred one first: long "d MMMM yyyy 'г.'", short "dd.MM.yyyy".
std::vector<CString> GetLocaleDateFormats(unsigned long flags);

// Hands each pattern of the kind to `proc` in the locale's order until it
// returns false; then a null pattern ends the enumeration.
bool EnumDateFormatsW(bool (*proc)(const wchar_t* pattern), unsigned long flags);

// Lets tests stand in another locale's pattern lists; ResetLocaleDateFormats
// brings back the locale's own.
void SetLocaleDateFormats(std::vector<CString> longFormats, std::vector<CString> shortFormats);
void ResetLocaleDateFormats();

// Changes whenever SetLocaleDateFormats or ResetLocaleDateFormats changes
// the lists: a list read under one value is still the locale's while the
// value stays.
unsigned LocaleDateFormatsVersion();

// Writes the date part of `date` with a Windows date pattern:
//   d 1, dd 01, ddd Пн, dddd понедельник; M 2, MM 02, MMM фев, MMMM Февраль
//   (февраля, and the genitive short form, when the pattern holds d or dd);
//   y 1 (year without century, no leading zero), yy 01, yyyy 2001;
//   text between single quotes as it stands ('' is one quote); any other
//   character as it stands.
// With a null pattern the locale's first pattern of the kind named by flags
// is used. A date that cannot be converted gives the empty text.
CString GetDateFormatW(const COleDateTime& date, unsigned long flags, const wchar_t* pattern);
