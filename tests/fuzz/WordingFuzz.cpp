// The readers of dates, numbers and sums, and what they write out in words,
// on any text. The first byte chooses the codes (grammatical case, mode);
// the rest is the value.
#include "FuzzInput.h"

#include "engine/NumberFormat.h"
#include "platform/OleDate.h"
#include "wording/CommandCodes.h"
#include "wording/DateWords.h"
#include "wording/Daty.h"
#include "wording/NumberDigits.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"
#include "wording/TextHelpers.h"
#include "wording/UnitWords.h"

// Runs one fuzz input through the date, number and wording functions and discards their results,
// so a wrong wording goes unnoticed and what shows is a crash, hang or sanitizer report. Each
// reader gets the same text, whether or not it looks like a date or number. CDaty must take the
// text before its Format calls, and FormatCustom reuses that object.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const int codes = data[0];
    const int grammaticalCase = codes % 8;
    const CString value = fuzz::Text(fuzz::Bytes(data + 1, size - 1));

    // Dates.
    double date = 0.0;
    VarDateFromStr(value, &date);
    COleDateTime parsed;
    parsed.ParseDateTime(value);
    CDaty daty;
    daty.SetFromText(value);
    daty.FormatDay(codes % 3);
    daty.FormatDayOfWeek();
    daty.FormatMonthInWords();
    daty.FormatYear();
    daty.FormatKeyword(value);
    IsDateText(value);
    DateInWords(value, grammaticalCase);
    FormatDate(value, codes & 1 ? 3 : 0);
    OrdinalDateInWordsRu(value, 1 + (codes >> 3) % 2);
    // The high four bits pick the kind: byte 21 gives 21 >> 4 = 1, hence kKindNumber; remainder 2
    // passes neither kind.
    FormatCustom(value, (codes >> 4) % 3 == 0 ? kKindDate : (codes >> 4) % 3 == 1 ? kKindNumber : 0,
                 daty);

    // Numbers and sums.
    StringToDouble(value);
    // Runs 0 to 3 regardless of the text's length, so it can exceed a short or empty value.
    FindNumberEnd(value, codes % 4);
    NormalizeKopecks(value);
    DigitGroups groups;
    ReadDigitGroups(value, groups);
    IntegerInWordsRu(value);
    DecimalInWordsRu(value, codes & 1);
    NumberInWords(value, (codes >> 1) & 1 ? kKindDate : 0, (codes >> 2) & 1);
    IntegerInWordsEn(value);
    DecimalInWordsEn(value);
    NumberInWordsEn(value, codes % 4);
    GetIntegerPart(value);
    GetFractionPart(value);
    FormatGrouped(value);
    FormatMoneyNumber(value);
    GetPluralCategory(value);
    FormatUnitWord(L"рубль", value, grammaticalCase);
    // Swaps the roles: arbitrary text as the unit word, with a fixed number.
    FormatUnitWord(value, L"21", grammaticalCase);
    return 0;
}
