#include "wording/TextHelpers.h"

#include "platform/Chars.h"
#include "platform/OleDate.h"
#include "platform/TextMemo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first character upper-cased, the rest lower-cased.
CString UpperFirstLowerRest(std::wstring_view text) {
    CString out(text);
    std::wstring& chars = out.str();
    if (chars.empty()) return out;
    chars[0] = CharUpperW(chars[0]);
    for (size_t i = 1; i < chars.size(); ++i) chars[i] = CharLowerW(chars[i]);
    return out;
}

// One condition keyword. `tail` is what must follow the keyword's separator
// for the row to apply (only the two-word "И НЕ" has one).
struct ConditionKeywordRow {
    int code;
    const wchar_t* word;
    const wchar_t* tail;
};

const ConditionKeywordRow kLatinConditionKeywords[] = {
    {kKeywordAnd, L"AND", L""}, {kKeywordOr, L"OR", L""},     {kKeywordNot, L"NOT", L""},
    {kKeywordIf, L"IF", L""},   {kKeywordThen, L"THEN", L""}, {kKeywordElse, L"ELSE", L""},
};

// "И НЕ" comes before "И" so that the longer form wins.
const ConditionKeywordRow kCyrillicConditionKeywords[] = {
    {kKeywordAndNot, L"И", L"НЕ "}, {kKeywordAnd, L"И", L""},   {kKeywordOr, L"ИЛИ", L""},
    {kKeywordNot, L"НЕ", L""},      {kKeywordIf, L"ЕСЛИ", L""}, {kKeywordThen, L"ТО", L""},
    {kKeywordElse, L"ИНАЧЕ", L""},
};

bool IsKeywordSeparator(wchar_t ch) {
    return ch == L' ' || ch == L'\r' || ch == L':';
}

bool IsKeywordStart(std::wstring_view text, int position) {
    if (position == 0) return true;
    const wchar_t before = text[static_cast<size_t>(position - 1)];
    return before == L'\n' || before == L' ' || before == L'{';
}

// The keyword and its separator must lie within `window` characters from the
// position; characters past the end of the text read as 0, which is no
// separator, so a keyword at the very end is not recognised. The letters are
// upper-cased where they stand, without a copy of the text.
template <size_t N>
int MatchConditionKeyword(int position, std::wstring_view text, int window,
                          const ConditionKeywordRow (&rows)[N]) {
    const int length = static_cast<int>(text.size());
    if (position < 0 || position >= length) return kKeywordNone;
    if (!IsKeywordStart(text, position)) return kKeywordNone;
    const int available = std::min(window, length - position);
    const auto upperAt = [&](int k) -> wchar_t {
        return k < available ? CharUpperW(text[static_cast<size_t>(position + k)]) : L'\0';
    };
    // Matches `word` from `start` on; answers the position after it, or -1.
    const auto matches = [&](const wchar_t* word, int start) {
        for (; *word != 0; ++word, ++start)
            if (upperAt(start) != *word) return -1;
        return start;
    };
    for (const ConditionKeywordRow& row : rows) {
        const int separator = matches(row.word, 0);
        if (separator == -1 || !IsKeywordSeparator(upperAt(separator))) continue;
        if (matches(row.tail, separator + 1) == -1) continue;
        return row.code;
    }
    return kKeywordNone;
}

const wchar_t* const kWeekdayNames[] = {
    L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday", L"Sunday",
};

// Beyond this many fraction digits a double cannot change any more.
constexpr int kMaxFractionDigits = 300;

} // namespace

bool IsDigitChar(wchar_t ch) {
    return ch == 0 || IsAsciiDigit(ch);
}

bool IsAllUpperCase(const CString& text) {
    bool hasLetter = false;
    for (wchar_t ch : text.str()) {
        if (!IsCharAlphaW(ch)) continue;
        if (!IsCharUpperW(ch)) return false;
        hasLetter = true;
    }
    return hasLetter;
}

int GetCapitalizationKind(CString text) {
    text.TrimLeft();
    int kind = 0;
    if (text.GetLength() > 2 && IsCharUpperW(text.GetAt(0))) {
        kind = 2;
        if (IsCharUpperW(text.GetAt(1))) kind = IsCharLowerW(text.GetAt(2)) ? 1 : 2;
    }
    if (text.FindOneOf(L"\"'*,/\\") >= 0) return 0;
    return kind;
}

CString CapitalizeFirst(const CString& text) {
    const std::wstring& chars = text.str();
    if (chars.find(L'"') == std::wstring::npos) {
        // No quote to fold or keep: the text from its first non-blank.
        size_t first = 0;
        while (first < chars.size() && IsWideSpace(chars[first])) ++first;
        return UpperFirstLowerRest(std::wstring_view(chars).substr(first));
    }
    CString quoted = text;
    quoted.Replace(L"\"  ", L"\"");
    if (quoted.GetAt(0) == L'"') {
        quoted.TrimLeft(L'"');
        quoted.TrimLeft();
        return L'"' + UpperFirstLowerRest(quoted.str());
    }
    quoted.TrimLeft();
    return UpperFirstLowerRest(quoted.str());
}

CString FirstWord(CString text) {
    text.Trim();
    const int blank = text.Find(L' ');
    return blank < 0 ? text : text.Left(blank);
}

CString SpacesToBars(CString text) {
    text.Trim(L' ');
    while (text.Replace(L"  ", L" ") > 0) {
    }
    text.Replace(L' ', L'|');
    return text;
}

CString StripWeekdayNames(CString text) {
    for (const wchar_t* name : kWeekdayNames)
        if (text.str().find(name[0]) != std::wstring::npos) text.Replace(name, L"");
    text.Trim(L',');
    text.Trim();
    return text;
}

int FindListComma(const CString& text, int from) {
    bool inQuotes = false;
    for (int i = std::max(from, 0); i < text.GetLength(); ++i) {
        const wchar_t ch = text.GetAt(i);
        if (ch == L'"') {
            inQuotes = !inQuotes;
        } else if (ch == L',' && !inQuotes && !IsDigitChar(text.GetAt(i + 1))) {
            // At the end GetAt gives 0, which counts as a digit: a trailing
            // comma separates nothing.
            return i;
        }
    }
    return -1;
}

bool MayStartWithNumber(const CString& text) {
    // Most values start with a letter: no number, whatever follows.
    const std::wstring& chars = text.str();
    size_t first = 0;
    while (first < chars.size() && chars[first] == L'"') ++first;
    if (first == chars.size()) return false;
    const wchar_t ch = chars[first];
    return IsAsciiDigit(ch) || ch == L'.' || ch == L'$' || ch == L',' || ch == L'-';
}

namespace {

// The characters a number is made of.
bool IsNumberChar(wchar_t ch) { return IsAsciiDigit(ch) || ch == L'.' || ch == L'$' || ch == L',' || ch == L'-'; }

} // namespace

CNumberEndReader::CNumberEndReader(const CString& text) {
    const std::wstring& chars = text.str();
    // A percentage ("10 %") is no number; quotes are read past.
    bool quoted = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == L'"') quoted = true;
        if (chars[i] == L'0' && i + 2 < chars.size() && chars[i + 1] == L' ' && chars[i + 2] == L'%') {
            m_percentage = true;
            return;
        }
    }
    if (quoted) {
        m_unquoted = chars;
        std::erase(m_unquoted, L'"');
        m_chars = m_unquoted;
    } else {
        m_chars = chars;
    }
}

int CNumberEndReader::At(int start) {
    const int length = static_cast<int>(m_chars.size());
    if (m_percentage || start < 0 || start >= length || !IsNumberChar(m_chars[start])) return -1;
    if (start < m_runFrom || start >= m_runEnd) ReadRunFrom(start);
    // A second point in the run from the start gives no number.
    return start <= m_secondLastPoint ? -1 : m_runResult;
}

void CNumberEndReader::ReadRunFrom(int start) {
    const int length = static_cast<int>(m_chars.size());
    m_runFrom = start;
    m_lastPoint = m_secondLastPoint = -1;
    int end = start;
    for (; end < length && IsNumberChar(m_chars[end]); ++end) {
        if (m_chars[end] != L'.') continue;
        m_secondLastPoint = m_lastPoint;
        m_lastPoint = end;
    }
    m_runEnd = end;
    // What follows the run ends the number, or makes it none: a colon or a
    // letter, or a colon after blanks ("12 :30" is a time, not a number).
    const wchar_t next = end < length ? m_chars[end] : L'\0';
    if (end == length) {
        m_runResult = length - 1;
    } else if (next == L':' || IsCharAlphaW(next)) {
        m_runResult = -1;
    } else if (next == L' ') {
        int after = end;
        while (after < length && m_chars[after] == L' ') ++after;
        m_runResult = after < length && m_chars[after] == L':' ? -1 : end - 1;
    } else {
        m_runResult = end - 1;
    }
}

int FindNumberEnd(const CString& text, int start) {
    if (start == 0 && !MayStartWithNumber(text)) return -1;
    return CNumberEndReader(text).At(start);
}

namespace {

// The reading of StringToDouble, the same for wide and narrow texts.
template <class Char> double ReadDecimal(std::basic_string_view<Char> text) {
    const size_t length = text.size();
    size_t i = 0;
    bool negative = false;
    if (length > 0 && (text[0] == Char('-') || text[0] == Char('+'))) {
        negative = text[0] == Char('-');
        i = 1;
    }
    double integer = 0;
    for (; i < length && text[i] != Char('.'); ++i)
        integer = integer * 10 + (text[i] - Char('0'));
    if (i < length) ++i; // the point
    double fraction = 0;
    int digits = 0;
    for (; i < length && digits < kMaxFractionDigits; ++i, ++digits)
        fraction = fraction * 10 + (text[i] - Char('0'));
    // Without fraction digits the fraction is 0 and its scale 1: no power is taken.
    const double value = digits == 0 ? integer + fraction : integer + fraction / std::pow(10.0, digits);
    return negative ? -value : value;
}

} // namespace

double StringToDouble(const CString& text) { return ReadDecimal(std::wstring_view(text.str())); }

double StringToDouble(std::string_view text) { return ReadDecimal(text); }

CString NormalizeKopecks(CString text) {
    if (text.IsEmpty()) return L"00";
    if (text.GetLength() == 1) return text + L'0';
    // Callers cut the fraction to two digits; a longer text keeps its first two.
    return text.Left(2);
}

void CollapseBlanks(CString& text) {
    std::wstring& chars = text.str();
    if (chars.find(L"  ") == std::wstring::npos) return;
    size_t out = 0;
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] != L' ' || out == 0 || chars[out - 1] != L' ') chars[out++] = chars[i];
    chars.resize(out);
}

namespace {

bool ReadsAsDate(CString text) {
    text.Remove(L'\u00B6');
    text.Remove(L'"');
    // A blank, not nothing, in place of "&nbsp;": 1&nbsp;февраля&nbsp;2021 reads.
    text.Replace(L"&nbsp;", L" ");
    const int length = text.GetLength();
    if (length < 6 || length > 32) return false;
    if (length <= 10) {
        int points = 0, hyphens = 0, commas = 0;
        bool letters = false;
        for (wchar_t ch : text.str()) {
            points += ch == L'.';
            hyphens += ch == L'-';
            commas += ch == L',';
            letters = letters || IsCharAlphaW(ch);
        }
        if (points == 1 || hyphens == 1 || (commas > 0 && !letters)) return false;
    }
    if (text.Find(L':') >= 0) return false;
    text = CharLowerW(text);
    text.Replace(L"евраля", L"евраль");
    text.Replace(L"г.", L"");
    text.Replace(L"года", L" ");
    double date = 0;
    return VarDateFromStr(text, &date) == S_OK;
}

// The answers of texts already asked: the test reads nothing but the text.
thread_local TextMemo<bool> t_dateTextAnswers;

// Whether two ASCII digits stand between `p` and `end`. Most texts hold none
// and are read to their end, four characters at a time where the processor
// compares four at once.
bool HoldsTwoDigits(const wchar_t* p, const wchar_t* const end) {
    int digits = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // ch - '0' below 10 as unsigned numbers: compared as signed ones with the
    // sign bit turned over.
    const __m128i zero = _mm_set1_epi32(L'0');
    const __m128i signBit = _mm_set1_epi32(INT_MIN);
    const __m128i limit = _mm_set1_epi32(INT_MIN + 10);
    for (; end - p >= 4; p += 4) {
        __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        chars = _mm_xor_si128(_mm_sub_epi32(chars, zero), signBit);
        const int found = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(chars, limit)));
        if (found == 0) continue;
        constexpr int kBitsSet[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        digits += kBitsSet[found];
        if (digits >= 2) return true;
    }
#endif
    for (; p != end; ++p)
        if (IsAsciiDigit(*p) && ++digits == 2) return true;
    return false;
}

// The kept answer: out of line, so that the quick test below stays small.
[[gnu::noinline]] bool KeptDateAnswer(const CString& text) {
    return t_dateTextAnswers.Get(text.str(), {}, [&] { return ReadsAsDate(text); });
}

} // namespace

// A date is six characters long at least once its marks are out (taking
// them out never lengthens a text). The day and the year take two digits at
// least, and the three parts of a date need two characters besides to part
// them (quotes and date marks go before the text is read).
bool MayBeDateText(const CString& text) {
    const std::wstring& chars = text.str();
    if (chars.size() < 6) return false;
    if (!HoldsTwoDigits(chars.data(), chars.data() + chars.size())) return false;
    int others = 0;
    for (const wchar_t ch : chars)
        if (!IsAsciiDigit(ch) && ch != L'"' && ch != L'\u00B6' && ++others == 2) return true;
    return false;
}

bool IsDateText(const CString& text) { return MayBeDateText(text) && KeptDateAnswer(text); }

int MatchLatinConditionKeyword(int position, const CString& text) {
    return MatchLatinConditionKeywordInPart(text.str(), position);
}

int MatchCyrillicConditionKeyword(int position, const CString& text) {
    return MatchCyrillicConditionKeywordInPart(text.str(), position);
}

int MatchLatinConditionKeywordInPart(std::wstring_view text, int position) {
    return MatchConditionKeyword(position, text, 5, kLatinConditionKeywords);
}

int MatchCyrillicConditionKeywordInPart(std::wstring_view text, int position) {
    return MatchConditionKeyword(position, text, 6, kCyrillicConditionKeywords);
}
