#include "engine/ConditionCore.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/Chars.h"
#include "platform/OleDate.h"
#include "wording/TextHelpers.h"

const wchar_t kTrueLiteral[] = L"\"#TRUE#\"";
const wchar_t kFalseLiteral[] = L"\"#FALSE#\"";

namespace {

// The keywords of conditions and conditional statements with their codes.
struct KeywordEntry {
    const wchar_t* keyword;
    int code;
};

const KeywordEntry kKeywords[] = {
    {L"AND", kKeywordAnd},   {L"OR", kKeywordOr},     {L"NOT", kKeywordNot},    {L"IF", kKeywordIf},
    {L"THEN", kKeywordThen}, {L"ELSE", kKeywordElse}, {L"И", kKeywordAnd},      {L"ИЛИ", kKeywordOr},
    {L"НЕ", kKeywordNot},    {L"ЕСЛИ", kKeywordIf},   {L"ТО", kKeywordThen},    {L"ИНАЧЕ", kKeywordElse},
    {L"И НЕ", kKeywordAndNot},
};

// Logical operators of a condition in the order they are searched, with the
// length of the operator and the blank behind it (the text goes on after it).
enum LogicalOperator { kNoOperator = 0, kAnd = 1, kOr = 2, kAndNot = 3, kOrNot = 4 };

struct LogicalSearch {
    const wchar_t* keyword;
    LogicalOperator op;
    int skip;
};

const LogicalSearch kLogicalSearches[] = {
    {L" И НЕ ", kAndNot, 6},
    {L" ИЛИ НЕ ", kOrNot, 8},
    {L" И ", kAnd, 3},
    {L" ИЛИ ", kOr, 5},
};

bool Combine(LogicalOperator op, bool a, bool b) {
    switch (op) {
    case kAnd: return a && b;
    case kOr: return a || b;
    case kAndNot: return a && !b;
    case kOrNot: return a || !b;
    case kNoOperator: break;
    }
    return b;
}

// Two literals joined without blanks, decided at once.
struct CompactJoin {
    const wchar_t* join;
    LogicalOperator op;
};

const CompactJoin kCompactJoins[] = {
    {L"И", kAnd},
    {L"ИНЕ", kAndNot},
    {L"ИЛИ", kOr},
    {L"ИЛИНЕ", kOrNot},
};

// The comparison operators of an atom in the order they are tried.
struct ComparisonSearch {
    const wchar_t* text;
    int code;
    bool replaceByBlank; // every occurrence becomes one blank
    bool asKeyword;      // searched outside quotes as a whole word
};

const ComparisonSearch kComparisonSearches[] = {
    {L">=", kCompareGreaterOrEqual, true, false}, {L"=>", kCompareGreaterOrEqual, true, false},
    {L"=<", kCompareLessOrEqual, true, false},    {L"<=", kCompareLessOrEqual, true, false},
    {L">", kCompareGreater, false, false},        {L"<", kCompareLess, false, false},
    {L"!=", kCompareNotEqual, true, false},       {L" НЕ ", kCompareNotEqual, true, true},
    {L"=", kCompareEqual, false, false},
};

// Half a second, in days: dates closer than this are equal.
constexpr double kDateEpsilon = 5.787037037037037e-06;

// A date before 30 December 1899 keeps its time of day counting forward from
// a negative day number; this makes such values ordered like the others.
double LinearDate(double d) {
    if (d < -kDateEpsilon) {
        double c = std::ceil(d);
        return 2 * c - d;
    }
    return d;
}

bool WithinEpsilon(double left, double right) {
    return left - kDateEpsilon < right && right < left + kDateEpsilon;
}

bool Contains(const CString& text, const CString& part) { return part.IsEmpty() || text.Find(part) != -1; }

// How each comparison decides numbers, dates and texts.
struct ComparisonRule {
    int code;
    bool (*numbers)(double left, double right);
    bool (*dates)(double left, double right);
    bool (*texts)(const CString& left, const CString& right);
};

const ComparisonRule kComparisonRules[] = {
    {kCompareEqual, [](double l, double r) { return l == r; },
     [](double l, double r) { return WithinEpsilon(l, r); },
     [](const CString& l, const CString& r) { return l == r; }},
    {kCompareNotEqual, [](double l, double r) { return l != r; },
     [](double l, double r) { return !WithinEpsilon(l, r); },
     [](const CString& l, const CString& r) { return l != r; }},
    {kCompareGreater, [](double l, double r) { return l > r; },
     [](double l, double r) { return LinearDate(l) > LinearDate(r); },
     [](const CString& l, const CString& r) { return Contains(r, l); }},
    {kCompareGreaterOrEqual, [](double l, double r) { return l >= r; },
     [](double l, double r) { return LinearDate(l) > LinearDate(r) || WithinEpsilon(l, r); },
     [](const CString& l, const CString& r) { return Contains(r, l); }},
    {kCompareLess, [](double l, double r) { return l < r; },
     [](double l, double r) { return LinearDate(l) < LinearDate(r); },
     [](const CString& l, const CString& r) { return Contains(l, r); }},
    {kCompareLessOrEqual, [](double l, double r) { return l <= r; },
     [](double l, double r) { return LinearDate(l) < LinearDate(r) || WithinEpsilon(l, r); },
     [](const CString& l, const CString& r) { return Contains(l, r); }},
};

// 1 January 1900, 00:00: the value of a text that does not read as a date.
constexpr double kUnreadableDate = 2.0;

double ReadConditionDate(const CString& text) {
    double date = 0.0;
    return VarDateFromStr(text, &date) == S_OK ? date : kUnreadableDate;
}

// The year words that follow a date in words, in any letter case: an
// answer keeps the case it was typed in ("15 февраля 2021 г."), a literal of
// the condition arrives upper-cased, and a one-letter name such as X puts its
// value in title case ("15 Февраля 2021 Года").
const wchar_t* const kYearWords[] = {L"Г.", L"г.", L"ГОДА", L"года", L"Года"};

void PrepareDate(CString& value) {
    for (const wchar_t* word : kYearWords)
        value.Replace(word, L"");
    value.Remove(L'\x00B6');
}

void CleanDate(CString& value) {
    value.Replace(L"&nbsp;", L"");
    value.Remove(L'"');
}

void PrepareNumber(CString& value) { value.Replace(L',', L'.'); }

// The first position of the character outside double quotes, or -1.
int FindOutsideQuotes(const CString& text, wchar_t wanted) {
    bool quoted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == L'"')
            quoted = !quoted;
        else if (!quoted && text[i] == wanted)
            return i;
    }
    return -1;
}

// `text` with `start` cut off its front, or nothing when it does not begin so.
bool CutFront(std::wstring_view& text, std::wstring_view start) {
    if (text.substr(0, start.size()) != start)
        return false;
    text.remove_prefix(start.size());
    return true;
}

// The truth of a compact text of literals ("НЕ" + literal, or two literals
// joined by И, ИНЕ, ИЛИ or ИЛИНЕ); -1 for any other shape. The shapes are
// compared piece by piece on the text as it stands.
int CompactTruth(const CString& compact) {
    const wchar_t* const literals[] = {kTrueLiteral, kFalseLiteral};
    for (const wchar_t* literal : literals) {
        std::wstring_view rest(compact.str());
        if (CutFront(rest, L"НЕ") && rest == literal)
            return literal == kTrueLiteral ? 0 : 1;
    }
    for (const CompactJoin& join : kCompactJoins)
        for (const wchar_t* first : literals)
            for (const wchar_t* second : literals) {
                std::wstring_view rest(compact.str());
                if (CutFront(rest, first) && CutFront(rest, join.join) && rest == second)
                    return Combine(join.op, first == kTrueLiteral, second == kTrueLiteral) ? 1 : 0;
            }
    return -1;
}

// "НЕ " before a literal, folded into the other literal.
const wchar_t kNotFalse[] = L"НЕ \"#FALSE#\"";
const wchar_t kNotTrue[] = L"НЕ \"#TRUE#\"";

// The text after its first `count` characters (nothing when it is shorter).
std::wstring_view After(std::wstring_view text, int count) {
    return text.substr(std::min(static_cast<size_t>(count), text.size()));
}

} // namespace

int FindKeyword(const CString& text, const CString& keyword) { return FindKeywordInPart(text.str(), keyword.str()); }

int FindKeyword(const CString& text, const wchar_t* keyword) { return FindKeywordInPart(text.str(), keyword); }

int FindKeywordInPart(std::wstring_view text, std::wstring_view keyword) {
    const bool leadingBlank = !keyword.empty() && keyword[0] == L' ';
    if (leadingBlank) {
        keyword.remove_prefix(std::min(keyword.find_first_not_of(L' '), keyword.size()));
        keyword.remove_suffix(keyword.size() - (keyword.find_last_not_of(L' ') + 1));
    }
    int code = kKeywordNone;
    for (const KeywordEntry& entry : kKeywords)
        if (!keyword.empty() && entry.keyword[0] == keyword[0] && keyword == entry.keyword)
            code = entry.code;
    if (code == kKeywordNone)
        return -1;
    // Only a letter that upper-cases to `first` can start the keyword: that
    // is `first` or its lower-case form. Quoted runs are passed over whole.
    const wchar_t first = keyword[0];
    const wchar_t firstLower = CharLowerW(first);
    const wchar_t* const chars = text.data();
    const size_t length = text.size();
    for (size_t i = 0; i < length; ++i) {
        const wchar_t ch = chars[i];
        if (ch == L'"') {
            const wchar_t* close = std::wmemchr(chars + i + 1, L'"', length - i - 1);
            if (close == nullptr)
                return -1;
            i = static_cast<size_t>(close - chars);
            continue;
        }
        if ((ch != first && ch != firstLower) || CharUpperW(ch) != first)
            continue;
        const int position = static_cast<int>(i);
        if (MatchLatinConditionKeywordInPart(text, position) == code ||
            MatchCyrillicConditionKeywordInPart(text, position) == code)
            return leadingBlank ? position - 1 : position;
    }
    return -1;
}

CString ReduceConditionGroups(CString text, ConditionStep<int(const CString&)> evalCondition) {
    int close = FindOutsideQuotes(text, L')');
    while (close != -1) {
        CString head = text.Left(close + 1);
        int open = -1;
        bool quoted = false;
        for (int i = head.GetLength() - 1; i >= 0; --i) {
            if (head[i] == L'"')
                quoted = !quoted;
            else if (!quoted && head[i] == L'(') {
                open = i;
                break;
            }
        }
        CString group = open == -1 ? head : head.Mid(open);
        CString inner = group.Mid(1, group.GetLength() - 2);
        const wchar_t* literal = evalCondition(inner) ? kTrueLiteral : kFalseLiteral;
        text.Replace(group, literal);
        close = FindOutsideQuotes(text, L')');
    }
    return text;
}

int EvaluateConditionText(const CString& condition, ConditionStep<CString(const CString&)> reduce,
                          ConditionStep<int(CString)> evalAtom) {
    CString text = condition;
    if (FindOutsideQuotes(text, L'(') != -1) {
        text = reduce(text);
        text.MakeUpper();
        CString compact = text;
        compact.Remove(L' ');
        int truth = CompactTruth(compact);
        if (truth != -1)
            return truth;
    }
    text.MakeUpper();
    text.Replace(kNotFalse, kTrueLiteral);
    text.Replace(kNotTrue, kFalseLiteral);

    int result = 0;
    LogicalOperator previous = kNoOperator;
    bool first = true;
    std::wstring_view rest(text.str());
    for (;;) {
        LogicalOperator found = kNoOperator;
        int position = -1;
        int skip = 0;
        for (const LogicalSearch& search : kLogicalSearches) {
            position = FindKeywordInPart(rest, search.keyword);
            if (position != -1) {
                found = search.op;
                skip = search.skip;
                break;
            }
        }
        CString atom(found == kNoOperator ? rest : rest.substr(0, static_cast<size_t>(position)));
        rest = found == kNoOperator ? std::wstring_view() : After(rest, position + skip);
        int truth = evalAtom(std::move(atom));
        result = first ? truth : (Combine(previous, result != 0, truth != 0) ? 1 : 0);
        first = false;
        previous = found;
        if (found == kNoOperator)
            return result;
    }
}

bool HasLogicalOperator(const CString& atom) {
    for (const LogicalSearch& search : kLogicalSearches)
        if (FindKeyword(atom, search.keyword) != -1)
            return true;
    return false;
}

int FindComparison(CString& atom, int& position) {
    for (const ComparisonSearch& search : kComparisonSearches) {
        int found = search.asKeyword ? FindKeyword(atom, search.text) : atom.Find(search.text);
        if (found == -1)
            continue;
        if (search.replaceByBlank)
            atom.Replace(search.text, L" ");
        position = found;
        return search.code;
    }
    return 0;
}

bool ReadBareAtom(CString& atom, int& code, int& position) {
    atom.TrimLeft();
    if (atom.IsEmpty())
        return false;
    code = kCompareBare;
    if (atom.Left(3) == L"НЕ ") {
        atom = atom.Mid(3);
        code = kCompareNegatedBare;
    } else if (atom[0] == L'!') {
        atom = atom.Mid(1);
        code = kCompareNegatedBare;
    }
    position = atom.GetLength() + 1;
    return true;
}

CString ComparisonText(CString value) {
    value.Remove(L' ');
    value.MakeUpper();
    value.Remove(L'"');
    return value;
}

int CompareConditionValues(int code, int leftType, CString left, int rightType, CString right) {
    enum { kTexts, kNumbers, kDates } kind = kTexts;
    double leftValue = 0.0;
    double rightValue = 0.0;
    if (leftType == kOperandNumber || (leftType != kOperandDate && rightType == kOperandNumber)) {
        if (leftType == kOperandNumber) {
            left.Remove(L'"');
            right.Remove(L'"');
        }
        PrepareNumber(left);
        PrepareNumber(right);
        leftValue = StringToDouble(left);
        rightValue = StringToDouble(right);
        kind = kNumbers;
    } else if (leftType == kOperandDate || rightType == kOperandDate) {
        PrepareDate(left);
        PrepareDate(right);
        CleanDate(left);
        CleanDate(right);
        leftValue = ReadConditionDate(left);
        rightValue = ReadConditionDate(right);
        kind = kDates;
    }
    left = ComparisonText(std::move(left));
    right = ComparisonText(std::move(right));
    for (const ComparisonRule& rule : kComparisonRules) {
        if (rule.code != code)
            continue;
        bool holds = kind == kNumbers ? rule.numbers(leftValue, rightValue)
                     : kind == kDates ? rule.dates(leftValue, rightValue)
                                      : rule.texts(left, right);
        return holds ? 1 : 0;
    }
    return 0;
}
