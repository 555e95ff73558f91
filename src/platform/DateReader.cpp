// The date reader of the user's locale: VarDateFromStr and
// COleDateTime::ParseDateTime.
#include "platform/Chars.h"
#include "platform/DateLocale.h"
#include "platform/OleDate.h"
#include "platform/TextMemo.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Month words the reader knows besides the locale's own names.
struct MonthWord {
    const wchar_t* word;
    int month;
};

const MonthWord kEnglishMonthWords[] = {
    {L"january", 1},   {L"february", 2},  {L"march", 3},  {L"april", 4},     {L"may", 5},
    {L"june", 6},      {L"july", 7},      {L"august", 8}, {L"september", 9}, {L"october", 10},
    {L"november", 11}, {L"december", 12}, {L"jan", 1},    {L"feb", 2},       {L"mar", 3},
    {L"apr", 4},       {L"jun", 6},       {L"jul", 7},    {L"aug", 8},       {L"sep", 9},
    {L"sept", 9},      {L"oct", 10},      {L"nov", 11},   {L"dec", 12},
};

// Years of one or two digits: below this they are in the 2000s, else the 1900s.
constexpr int kTwoDigitYearPivot = 30;
// Digit runs are read up to this value; longer ones only need to be "too big".
constexpr long long kNumberCap = 1000000000LL;

enum class TokenKind { Number, Word, DateSeparator, Colon, Comma, Blank };

// A token points into the text being read, which outlives it.
struct Token {
    TokenKind kind;
    std::wstring_view text;
    long long value = 0; // numbers only
    int digits = 0;      // numbers only
};

bool IsSeparator(const Token& t) {
    return t.kind == TokenKind::Blank || t.kind == TokenKind::Comma || t.kind == TokenKind::DateSeparator;
}
bool IsSoftSeparator(const Token* t) {
    return !t || t->kind == TokenKind::Blank || t->kind == TokenKind::Comma;
}

// Splits the text; false when it holds a character no date uses.
bool Tokenize(const CString& text, std::vector<Token>& tokens) {
    const int length = text.GetLength();
    tokens.reserve(std::min<size_t>(static_cast<size_t>(length), 16));
    for (int i = 0; i < length;) {
        const wchar_t ch = text.GetAt(i);
        Token token{TokenKind::Blank, std::wstring_view()};
        int next = i + 1;
        if (IsAsciiDigit(ch)) {
            token.kind = TokenKind::Number;
            for (next = i; next < length && IsAsciiDigit(text.GetAt(next)); ++next) {
                token.value = std::min(kNumberCap, token.value * 10 + (text.GetAt(next) - L'0'));
                ++token.digits;
            }
        } else if (IsCharAlphaW(ch)) {
            token.kind = TokenKind::Word;
            while (next < length && IsCharAlphaW(text.GetAt(next)))
                ++next;
        } else if (ch == L'.' || ch == L'/' || ch == L'-') {
            token.kind = TokenKind::DateSeparator;
        } else if (ch == L':') {
            token.kind = TokenKind::Colon;
        } else if (ch == L',') {
            token.kind = TokenKind::Comma;
        } else if (IsWideSpace(ch)) {
            while (next < length && IsWideSpace(text.GetAt(next)))
                ++next;
        } else {
            return false;
        }
        token.text = std::wstring_view(text.str()).substr(static_cast<size_t>(i), static_cast<size_t>(next - i));
        tokens.push_back(token);
        i = next;
    }
    return true;
}

// Whether the word is the name in any letter case.
bool SameWordNoCase(std::wstring_view word, const wchar_t* name) {
    size_t i = 0;
    for (; i < word.size() && name[i]; ++i)
        if (CharLowerW(word[i]) != CharLowerW(name[i])) return false;
    return i == word.size() && !name[i];
}

int MonthOfWord(std::wstring_view word) {
    const wchar_t* const* lists[] = {kLocaleMonthNames, kLocaleMonthNamesGenitive, kLocaleMonthAbbreviations,
                                     kLocaleMonthAbbreviationsGenitive};
    for (const wchar_t* const* list : lists)
        for (int m = 0; m < 12; ++m)
            if (SameWordNoCase(word, list[m])) return m + 1;
    for (const MonthWord& w : kEnglishMonthWords)
        if (SameWordNoCase(word, w.word)) return w.month;
    return 0;
}

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

bool IsTimeNumber(const Token& t, int maximum) {
    return t.kind == TokenKind::Number && t.digits <= 2 && t.value <= maximum;
}

// Takes "h:mm" or "h:mm:ss" out of the tokens. False when a colon is there
// but does not make a time standing apart from the date.
bool ExtractTime(std::vector<Token>& tokens, TimeOfDay& time) {
    size_t colon = 0;
    while (colon < tokens.size() && tokens[colon].kind != TokenKind::Colon)
        ++colon;
    if (colon == tokens.size()) return true;
    if (colon == 0 || colon + 1 >= tokens.size()) return false;
    const size_t first = colon - 1;
    size_t end = colon + 2; // one past the minutes
    if (!IsTimeNumber(tokens[first], 23) || !IsTimeNumber(tokens[colon + 1], 59)) return false;
    time.hour = static_cast<int>(tokens[first].value);
    time.minute = static_cast<int>(tokens[colon + 1].value);
    if (end < tokens.size() && tokens[end].kind == TokenKind::Colon) {
        if (end + 1 >= tokens.size() || !IsTimeNumber(tokens[end + 1], 59)) return false;
        time.second = static_cast<int>(tokens[end + 1].value);
        end += 2;
    }
    const Token* before = first > 0 ? &tokens[first - 1] : nullptr;
    const Token* after = end < tokens.size() ? &tokens[end] : nullptr;
    if (!IsSoftSeparator(before) || !IsSoftSeparator(after)) return false;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                 tokens.begin() + static_cast<std::ptrdiff_t>(end));
    for (const Token& t : tokens)
        if (t.kind == TokenKind::Colon) return false;
    return true;
}

// The numbers and the month word of the date, with the separators between them.
struct DateElements {
    std::vector<const Token*> items;
    // separators[i] stands between items[i] and items[i + 1]: what the
    // separator tokens there hold together.
    struct Separators {
        size_t length = 0; // characters
        wchar_t first = 0;
    };
    std::vector<Separators> separators;
};

bool CollectElements(const std::vector<Token>& tokens, DateElements& elements) {
    size_t first = 0, last = tokens.size();
    while (first < last && IsSoftSeparator(&tokens[first]))
        ++first;
    while (last > first && IsSoftSeparator(&tokens[last - 1]))
        --last;
    // A date has three parts: room for them and one more is made at once.
    elements.items.reserve(4);
    elements.separators.reserve(4);
    DateElements::Separators run;
    for (size_t i = first; i < last; ++i) {
        const Token& t = tokens[i];
        if (IsSeparator(t)) {
            if (run.length == 0) run.first = t.text[0];
            run.length += t.text.size();
            continue;
        }
        if (!elements.items.empty()) {
            if (run.length == 0) return false; // 1февраля2021 runs together
            elements.separators.push_back(run);
        } else if (run.length != 0) {
            return false; // the date starts with ".", "/" or "-"
        }
        run = DateElements::Separators();
        elements.items.push_back(&t);
    }
    return run.length == 0; // no ".", "/" or "-" after the last part
}

struct CalendarFields {
    const Token* day = nullptr;
    int month = 0;
    const Token* year = nullptr;
};

bool IsNumericSeparator(const DateElements::Separators& run) {
    return run.length == 1 && (run.first == L'.' || run.first == L'/' || run.first == L'-');
}

// Three numbers: day.month.year, or year-month-day when the first number
// has three or more digits.
bool ReadNumericDate(const DateElements& e, CalendarFields& f) {
    for (const DateElements::Separators& run : e.separators)
        if (!IsNumericSeparator(run)) return false;
    const bool yearFirst = e.items[0]->digits >= 3;
    const Token* month = e.items[1];
    if (month->digits > 2) return false;
    f.day = yearFirst ? e.items[2] : e.items[0];
    f.year = yearFirst ? e.items[0] : e.items[2];
    f.month = static_cast<int>(month->value);
    return true;
}

// A month word and two numbers: the number of three or more digits is the
// year; with two short numbers the first is the day. The word may not come
// last (2021 1 March).
bool ReadNamedDate(const DateElements& e, CalendarFields& f) {
    std::vector<const Token*> numbers;
    for (size_t i = 0; i < e.items.size(); ++i) {
        if (e.items[i]->kind == TokenKind::Number) {
            numbers.push_back(e.items[i]);
            continue;
        }
        if (i == e.items.size() - 1) return false;
        f.month = MonthOfWord(e.items[i]->text);
    }
    if (f.month == 0 || numbers.size() != 2) return false;
    const bool yearFirst = numbers[0]->digits >= 3;
    f.day = yearFirst ? numbers[1] : numbers[0];
    f.year = yearFirst ? numbers[0] : numbers[1];
    return true;
}

int YearOf(const Token& year) {
    const int value = static_cast<int>(year.value);
    if (year.digits > 2) return value;
    return value < kTwoDigitYearPivot ? 2000 + value : 1900 + value;
}

struct DateReading {
    HRESULT result;
    double date;
};

DateReading ReadDate(const CString& text) {
    std::vector<Token> tokens;
    TimeOfDay time;
    DateElements elements;
    if (!Tokenize(text, tokens) || !ExtractTime(tokens, time) || !CollectElements(tokens, elements))
        return {DISP_E_TYPEMISMATCH, 0.0};
    if (elements.items.size() != 3) return {DISP_E_TYPEMISMATCH, 0.0};

    int words = 0;
    for (const Token* t : elements.items)
        words += t->kind == TokenKind::Word;
    CalendarFields f;
    const bool read = words == 0 ? ReadNumericDate(elements, f) : words == 1 && ReadNamedDate(elements, f);
    if (!read || f.day->digits > 2) return {DISP_E_TYPEMISMATCH, 0.0};

    const int year = YearOf(*f.year);
    if (year < 100 || year > 9999) return {DISP_E_OVERFLOW, 0.0};
    // An impossible day or month (31.02.2021, 01.13.2021) makes no date.
    const COleDateTime result(year, f.month, static_cast<int>(f.day->value), time.hour, time.minute,
                              time.second);
    if (result.GetStatus() != COleDateTime::valid) return {DISP_E_TYPEMISMATCH, 0.0};
    return {S_OK, result.m_dt};
}

// The reader reads nothing but the text: the texts already read are kept.
thread_local TextMemo<DateReading> t_dateReadings;

} // namespace

HRESULT VarDateFromStr(const CString& text, double* date) {
    const DateReading reading = t_dateReadings.Get(text.str(), {}, [&] { return ReadDate(text); });
    if (reading.result == S_OK && date) *date = reading.date;
    return reading.result;
}

bool COleDateTime::ParseDateTime(const CString& text) {
    double value = 0.0;
    const HRESULT hr = VarDateFromStr(text, &value);
    if (hr != S_OK) {
        m_dt = hr == DISP_E_TYPEMISMATCH ? 0.0 : -1.0;
        m_status = invalid;
        return false;
    }
    m_dt = value;
    m_status = valid;
    return true;
}
