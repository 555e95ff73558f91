// Built-in names: the values the system answers itself before a name is
// looked up among the interview answers and the document variables: the
// document date and its parts, the clause number, the document period, the
// format version.
#include "engine/Parser.h"

#include <bit>
#include <cstdint>
#include <cwchar>
#include <string_view>
#include <vector>

#include "engine/ClauseNumbers.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "platform/DateLocale.h"
#include "platform/DatePatterns.h"
#include "wording/DateWords.h"
#include "wording/NumberWordsEn.h"

namespace {

enum class Builtin {
    DocumentDate,     // the date, reformatted by the format code (3 long, else short)
    FormatVersion,    // "40952"
    ClauseNumber,     // the number of the clause being rendered
    DateOfDocument,   // the date in the short locale format, then reformatted
    StartDate,        // the period start of the page header
    EndDate,          // the period end of the page header
    DocumentNumber,   // nothing sets it: empty
    NumberOfSection,  // "0"
    Day,              // code 1: Russian ordinal word; else two digits
    DayTh,            // code 1: Russian ordinal word; else "1st"
    DayInWords,       // Russian ordinal word
    DayOfWeek,        // Russian weekday
    Month,            // code 1: genitive month name; else two digits
    Year,             // code 1: English words; else four or two digits
    DayOrdinalWord,   // Russian ordinal word of the day of the month
    YearRu,           // code 1: Russian ordinal words; else as Year
};

struct BuiltinName {
    const wchar_t* name;
    Builtin builtin;
};

// Compared exactly.
constexpr BuiltinName kBuiltinNames[] = {
    {L"ДАТАСОСТАВЛЕНИЯ", Builtin::DocumentDate},
    {L"ДАТАДОКУМЕНТА", Builtin::DocumentDate},
    {L"ВЕРСИЯФОРМАТА", Builtin::FormatVersion},
    {L"НОМЕРПУНКТА", Builtin::ClauseNumber},
    {L"DATEOFDOCUMENT", Builtin::DateOfDocument},
    {L"TODAY", Builtin::DateOfDocument},
    {L"STARTDATE", Builtin::StartDate},
    {L"ENDDATE", Builtin::EndDate},
    {L"НОМЕРДОКУМЕНТА", Builtin::DocumentNumber},
    {L"NUMBEROFDOCUMENT", Builtin::DocumentNumber},
    {L"DOCUMENTNUMBER", Builtin::DocumentNumber},
    {L"NUMBEROFSECTION", Builtin::NumberOfSection},
    {L"DAY", Builtin::Day},
    {L"DAYTH", Builtin::DayTh},
    {L"DAYINWORDS", Builtin::DayInWords},
    {L"DAYOFWEEK", Builtin::DayOfWeek},
    {L"MONTH", Builtin::Month},
    {L"YEAR", Builtin::Year},
    {L"ТЕКУЩИЙДЕНЬ", Builtin::Day},
    {L"ТЕКУЩИЙДЕНЬНЕДЕЛИ", Builtin::DayOrdinalWord},
    {L"ТЕКУЩИЙМЕСЯЦ", Builtin::Month},
    {L"ТЕКУЩИЙГОД", Builtin::YearRu},
};

// The rows by the first letter of their names: nearly every name a template
// looks up is no built-in one, and its first letter alone tells it (its
// bucket is empty) or leaves a row or two to compare.
constexpr size_t kBuckets = 64;
constexpr size_t Bucket(wchar_t first) { return static_cast<size_t>(first) % kBuckets; }

// For each bucket, a bit for each length of a row's name in it.
struct BucketLengths {
    std::uint64_t lengths[kBuckets] = {};
};
constexpr BucketLengths LengthsByBucket() {
    BucketLengths held;
    for (const BuiltinName& row : kBuiltinNames) {
        size_t length = 0;
        while (row.name[length] != L'\0') ++length;
        held.lengths[Bucket(row.name[0])] |= std::uint64_t{1} << length;
    }
    return held;
}

class BuiltinIndex {
public:
    // Whether a row's name in the bucket of the name's first letter is as
    // long as the name, or ends where a null character stands in it.
    static bool MayHold(std::wstring_view name) {
        static constexpr BucketLengths kHeld = LengthsByBucket();
        if (name.empty()) return false;
        for (std::uint64_t lengths = kHeld.lengths[Bucket(name[0])]; lengths != 0; lengths &= lengths - 1) {
            const size_t length = static_cast<size_t>(std::countr_zero(lengths));
            if (length == name.size() || (length < name.size() && name[length] == L'\0')) return true;
        }
        return false;
    }

    BuiltinIndex() {
        for (const BuiltinName& row : kBuiltinNames)
            m_buckets[Bucket(row.name[0])].push_back({&row, std::wcslen(row.name)});
    }
    // The row whose name the name is, compared up to the name's end or a
    // null character in it.
    const BuiltinName* Find(std::wstring_view name) const {
        if (!MayHold(name)) return nullptr;
        for (const Row& row : m_buckets[Bucket(name[0])])
            if (name.size() >= row.length && (name.size() == row.length || name[row.length] == L'\0') &&
                name.compare(0, row.length, row.row->name) == 0)
                return row.row;
        return nullptr;
    }

private:
    struct Row {
        const BuiltinName* row;
        size_t length;
    };
    std::vector<Row> m_buckets[kBuckets];
};

const wchar_t kFormatVersion[] = L"40952";
const wchar_t kSectionNumber[] = L"0";

// Modes of CDaty::FormatDay.
constexpr int kDayWithSuffix = 1;
constexpr int kDayOrdinalWord = 2;
// FormatDate: the configured choice of pattern.
constexpr int kConfiguredPattern = -1;

// The year halves worded one by one: 2021 is "2000" and "21".
struct YearHalves {
    CString century;
    CString rest;
};
YearHalves SplitYear(const CString& year) {
    YearHalves halves{year.Left(2), year.Right(2)};
    if (halves.century == L"20") halves.century = L"2000";
    return halves;
}

// "two thousand twenty-one", "nineteen ninety-nine".
CString YearInWordsEn(const COleDateTime& date) {
    const YearHalves halves = SplitYear(date.Format(L"%Y"));
    return NumberInWordsEn(halves.century, kEnglishFractionKept) + L" " +
           NumberInWordsEn(halves.rest, kEnglishFractionKept);
}

// The whole year as a Russian ordinal in the genitive with "года":
// "две тысячи двадцать шестого года".
CString YearInWordsRu(const COleDateTime& date) {
    return OrdinalDateInWordsRu(date.Format(L"%Y"), kOrdinalGenitiveYear);
}

// Four digits when the name was written in capitals or with a leading
// capital ("YEAR", "Year"), else two ("year").
CString YearDigits(const COleDateTime& date, int letterCase) {
    const bool full = letterCase == kLetterCaseUpper || letterCase == kLetterCaseCapitalised;
    return date.Format(full ? L"%Y" : L"%y");
}

// A period date of the page header in the long or short pattern; empty when
// no period is set (0) or the date cannot be written.
CString PeriodDate(double value, WORD longDateFlag) {
    if (value == 0.0) return CString();
    const CString pattern = GetDateFormatPattern(longDateFlag != 0 ? 1 : 0);
    return GetDateFormatW(COleDateTime(value), 0, pattern);
}

} // namespace

namespace {

// The value of the built-in name a command names, else nothing: out of
// line, so that the lookup of a name whose first letter begins none stays
// small.
[[gnu::noinline]] CString BuiltinValue(CKveldDoc& doc, std::wstring_view name, const CMyCommand& cmd) {
    static const BuiltinIndex index;
    const BuiltinName* found = index.Find(name);
    if (!found) return CString();
    const COleDateTime& date = doc.m_dateDocument;
    const CDaty& daty = doc.m_date;
    const CPun& header = doc.m_body.m_shellPage.m_header;
    const bool inWords = cmd.m_nFormat == kFormatInWords;
    switch (found->builtin) {
    case Builtin::DocumentDate: return FormatDate(date.Format(L"%d.%m.%Y"), cmd.m_nFormat);
    case Builtin::FormatVersion: return kFormatVersion;
    case Builtin::ClauseNumber: return GetClauseNumber(doc, static_cast<WORD>(doc.m_build.m_nRenderItemType));
    case Builtin::DateOfDocument:
        return FormatDate(GetDateFormatW(date, DATE_SHORTDATE, nullptr),
                          cmd.m_nFormat == 0 ? kConfiguredPattern : cmd.m_nFormat);
    case Builtin::StartDate: return PeriodDate(header.m_dParam1, header.m_nState);
    case Builtin::EndDate: return PeriodDate(header.m_dParam2, header.m_nState);
    case Builtin::DocumentNumber: return CString();
    case Builtin::NumberOfSection: return kSectionNumber;
    case Builtin::Day: return inWords ? daty.FormatDay(kDayOrdinalWord) : date.Format(L"%d");
    case Builtin::DayTh: return daty.FormatDay(inWords ? kDayOrdinalWord : kDayWithSuffix);
    case Builtin::DayInWords: return daty.FormatDay(kDayOrdinalWord);
    case Builtin::DayOfWeek: return daty.FormatKeyword(L"DAYOFWEEK");
    case Builtin::Month: return inWords ? daty.FormatMonthInWords() : date.Format(L"%m");
    case Builtin::Year: return inWords ? YearInWordsEn(date) : YearDigits(date, cmd.m_nLetterCase);
    case Builtin::DayOrdinalWord: return daty.FormatDay(kDayOrdinalWord);
    case Builtin::YearRu: return inWords ? YearInWordsRu(date) : YearDigits(date, cmd.m_nLetterCase);
    }
    return CString();
}

} // namespace

CString CParser::GetBuiltinVariable(const CMyCommand& cmd) {
    if (!m_pDoc) return CString();
    std::wstring_view name = cmd.m_strName.str();
    while (!name.empty() && IsWideSpace(name.front())) name.remove_prefix(1);
    if (!BuiltinIndex::MayHold(name)) return CString();
    return BuiltinValue(*m_pDoc, name, cmd);
}
