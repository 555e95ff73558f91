#include "engine/ConditionCore.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>
#include <cmath>
#include <cwchar>

#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "platform/OleDate.h"
#include "engine/NumberFormat.h"
#include "wording/NumberDigits.h"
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

// НЕ and the blank behind it, before a negated operand.
constexpr wchar_t kNotPrefix[] = L"НЕ ";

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

// The first position of the character outside double quotes, or -1.
int FindOutsideQuotes(const CString& text, wchar_t wanted) {
    const std::wstring& chars = text.str();
    bool quoted = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == L'"')
            quoted = !quoted;
        else if (!quoted && chars[i] == wanted)
            return static_cast<int>(i);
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

} // namespace

void PrepareNumber(CString& value) {
    value = JoinDigitGroups(value);
    value.Replace(L',', L'.');
}

int NumberOperandType(const CString& value, int otherwise) {
    const Figure figure = ReadFigure(value);
    if (figure.found) return kOperandNumber;
    return !figure.unread && FindNumberEnd(value, 0) != -1 ? kOperandNumber : otherwise;
}

double ConditionNumber(CString value) {
    const Figure figure = ReadFigure(value);
    if (figure.found) return StringToDouble(figure.number);
    PrepareNumber(value);
    return StringToDouble(value);
}

namespace {

// A keyword made ready for the search: its code, the letter it starts with
// (upper-case and lower-case) and whether it was given with a leading blank.
struct KeywordQuery {
    int code = kKeywordNone;
    wchar_t first = 0;
    wchar_t firstLower = 0;
    bool leadingBlank = false;
    bool latin = false;
};

KeywordQuery MakeKeywordQuery(std::wstring_view keyword) {
    KeywordQuery query;
    query.leadingBlank = !keyword.empty() && keyword[0] == L' ';
    if (query.leadingBlank) {
        while (!keyword.empty() && keyword.front() == L' ')
            keyword.remove_prefix(1);
        while (!keyword.empty() && keyword.back() == L' ')
            keyword.remove_suffix(1);
    }
    if (keyword.empty())
        return query;
    const auto sameWord = [keyword](const wchar_t* word) {
        size_t i = 0;
        for (; word[i] != 0; ++i)
            if (i == keyword.size() || keyword[i] != word[i])
                return false;
        return i == keyword.size();
    };
    for (const KeywordEntry& entry : kKeywords)
        if (sameWord(entry.keyword)) {
            query.code = entry.code;
            break;
        }
    query.first = keyword[0];
    query.firstLower = CharLowerW(query.first);
    // The Latin keywords start with a Latin letter, the others with a Cyrillic one.
    query.latin = query.first < 0x80;
    return query;
}

// The first position from `i` on of a double quote, `a` or `b`, or `length`.
size_t SkipToQuoteOr(const wchar_t* chars, size_t i, size_t length, wchar_t a, wchar_t b) {
    const wchar_t* p = chars + i;
    const wchar_t* const end = chars + length;
    for (; p != end; ++p) {
        const wchar_t c = *p;
        if (c == L'"' || c == a || c == b)
            break;
    }
    return static_cast<size_t>(p - chars);
}

// positions[k] is what FindKeyword answers for queries[k], all found in one
// pass over the text. A keyword is searched for until its first match (which
// answers -1 for a keyword with a leading blank found at the start).
template <size_t N>
void FindKeywordQueries(std::wstring_view text, const std::array<KeywordQuery, N>& queries,
                        std::array<int, N>& positions) {
    constexpr int count = static_cast<int>(N);
    int open = 0;
    std::array<bool, N> searching{};
    for (int k = 0; k < count; ++k) {
        positions[k] = -1;
        searching[k] = queries[k].code != kKeywordNone;
        open += searching[k] ? 1 : 0;
    }
    // Only a letter that upper-cases to a keyword's first letter can start
    // it: that letter or its lower-case form. Quoted runs are passed over whole.
    std::array<wchar_t, 2 * N> letters{};
    int letterCount = 0;
    const auto addLetter = [&](wchar_t letter) {
        for (int j = 0; j < letterCount; ++j)
            if (letters[j] == letter)
                return;
        letters[letterCount++] = letter;
    };
    for (int k = 0; k < count; ++k)
        if (searching[k]) {
            addLetter(queries[k].first);
            addLetter(queries[k].firstLower);
        }
    const auto isLetter = [&](wchar_t ch) {
        for (int j = 0; j < letterCount; ++j)
            if (ch == letters[j])
                return true;
        return false;
    };
    // Two letters (one first letter in its two cases) are tested at once.
    const bool twoLetters = letterCount <= 2;
    const wchar_t a = letters[0];
    const wchar_t b = letterCount == 2 ? letters[1] : letters[0];
    const wchar_t* const chars = text.data();
    const size_t length = text.size();
    for (size_t i = 0; i < length && open > 0; ++i) {
        if (twoLetters)
            i = SkipToQuoteOr(chars, i, length, a, b);
        if (i == length)
            return;
        const wchar_t ch = chars[i];
        if (ch == L'"') {
            const wchar_t* close = std::wmemchr(chars + i + 1, L'"', length - i - 1);
            if (close == nullptr)
                return;
            i = static_cast<size_t>(close - chars);
            continue;
        }
        if (!isLetter(ch))
            continue;
        const int position = static_cast<int>(i);
        int latinCode = -1;
        int cyrillicCode = -1;
        for (int k = 0; k < count; ++k) {
            const KeywordQuery& query = queries[k];
            if (!searching[k] || (ch != query.first && ch != query.firstLower) || CharUpperW(ch) != query.first)
                continue;
            int& code = query.latin ? latinCode : cyrillicCode;
            if (code == -1)
                code = query.latin ? MatchLatinConditionKeywordInPart(text, position)
                                   : MatchCyrillicConditionKeywordInPart(text, position);
            if (code != query.code)
                continue;
            positions[k] = query.leadingBlank ? position - 1 : position;
            searching[k] = false;
            --open;
        }
    }
}

// The logical operators made ready for the search, in the order of kLogicalSearches.
constexpr int kLogicalCount = static_cast<int>(std::size(kLogicalSearches));

const std::array<KeywordQuery, kLogicalCount>& LogicalQueries() {
    static const auto queries = [] {
        std::array<KeywordQuery, kLogicalCount> made;
        for (int k = 0; k < kLogicalCount; ++k)
            made[k] = MakeKeywordQuery(kLogicalSearches[k].keyword);
        return made;
    }();
    return queries;
}

// The first of the logical operators, in the order they are searched, that
// the text holds: its index in kLogicalSearches and its position, or -1.
int FindLogicalOperator(std::wstring_view text, int& position) {
    std::array<int, kLogicalCount> positions;
    FindKeywordQueries(text, LogicalQueries(), positions);
    for (int k = 0; k < kLogicalCount; ++k)
        if (positions[k] != -1) {
            position = positions[k];
            return k;
        }
    return -1;
}

// FindLogicalOperator on the rests of one condition, each a part of it that
// begins where an operator found in the part before it ends, in linear time
// for the whole condition. Every match of the operators in the condition is
// listed once; the search in a rest then takes, for each operator, its first
// listed match past the rest's start. This is what a search of the rest on
// its own finds: every rest begins outside double quotes (an operator is
// found outside them and holds none), so the rest's quotes pair as the
// condition's do; a rest's first character alone is read as the start of a
// text of its own, where a keyword may begin whatever stands before it, and
// an operator found there answers -1 as it does at the start of any text.
class LogicalOperatorSearch {
public:
    explicit LogicalOperatorSearch(std::wstring_view condition) : m_condition(condition) {
        const wchar_t* const chars = condition.data();
        const size_t length = condition.size();
        for (size_t i = 0; i < length; ++i) {
            i = SkipToQuoteOr(chars, i, length, kFirst, kFirstLower);
            if (i == length)
                break;
            if (chars[i] == L'"') {
                const wchar_t* close = std::wmemchr(chars + i + 1, L'"', length - i - 1);
                if (close == nullptr)
                    break;
                i = static_cast<size_t>(close - chars);
                continue;
            }
            const int k = OperatorOf(MatchCyrillicConditionKeywordInPart(condition, static_cast<int>(i)));
            if (k != -1)
                m_matches[k].push_back(i);
        }
    }

    // FindLogicalOperator(rest, position), the rest being a suffix of the
    // condition; the rests must be asked for in the order they begin.
    int Find(std::wstring_view rest, int& position) {
        const size_t start = m_condition.size() - rest.size();
        const int atStart = OperatorOf(MatchCyrillicConditionKeywordInPart(rest, 0));
        for (int k = 0; k < kLogicalCount; ++k) {
            if (k == atStart)
                continue;
            const std::vector<size_t>& matches = m_matches[k];
            size_t& next = m_next[k];
            while (next < matches.size() && matches[next] <= start)
                ++next;
            if (next < matches.size()) {
                // The position of the blank before the keyword.
                position = static_cast<int>(matches[next] - start) - 1;
                return k;
            }
        }
        return -1;
    }

private:
    // All the logical operators begin with this letter.
    static constexpr wchar_t kFirst = L'И';
    static constexpr wchar_t kFirstLower = L'и';

    // The index in kLogicalSearches of the operator of a keyword code, or -1.
    static int OperatorOf(int code) {
        for (int k = 0; k < kLogicalCount; ++k)
            if (LogicalQueries()[k].code != kKeywordNone && LogicalQueries()[k].code == code)
                return k;
        return -1;
    }

    std::wstring_view m_condition;
    std::array<std::vector<size_t>, kLogicalCount> m_matches;
    std::array<size_t, kLogicalCount> m_next{};
};

} // namespace

int FindKeyword(const CString& text, const CString& keyword) { return FindKeywordInPart(text.str(), keyword.str()); }

int FindKeyword(const CString& text, const wchar_t* keyword) { return FindKeywordInPart(text.str(), keyword); }

int FindKeywordInPart(std::wstring_view text, std::wstring_view keyword) {
    const std::array<KeywordQuery, 1> query = {MakeKeywordQuery(keyword)};
    std::array<int, 1> position;
    FindKeywordQueries(text, query, position);
    return position[0];
}

CString ReduceConditionGroups(CString text, ConditionCall<int(const CString&)> evalCondition) {
    // One pass from the left: every ")" outside quotes closes the last "("
    // outside quotes still open before it (or, with none open, the whole text
    // before it), and that group is replaced at once by the truth literal of
    // its inner text. The groups are decided innermost first, each inner text
    // holding only literals, and every character is copied once, so deep or
    // many groups cost time in proportion to the text.
    const std::wstring& in = text.str();
    if (FindOutsideQuotes(text, L')') == -1)
        return text;
    std::wstring out;
    out.reserve(in.size());
    std::vector<size_t> opens; // positions in `out` of the open groups
    bool quoted = false;
    for (const wchar_t ch : in) {
        if (ch == L'"')
            quoted = !quoted;
        if (quoted || (ch != L'(' && ch != L')')) {
            out += ch;
            continue;
        }
        if (ch == L'(') {
            if (opens.size() == kMaxConditionNesting)
                throw CConditionNestingException();
            opens.push_back(out.size());
            out += ch;
            continue;
        }
        // The inner text leaves out the group's first character: its "(",
        // or the first character of the text for a ")" that closes nothing.
        size_t start = 0;
        if (!opens.empty()) {
            start = opens.back();
            opens.pop_back();
        }
        PollBuildInterrupt();
        const CString inner(std::wstring_view(out).substr(std::min(start + 1, out.size())));
        out.resize(start);
        out += evalCondition(inner) ? kTrueLiteral : kFalseLiteral;
    }
    return CString(std::move(out));
}

namespace {

// The atoms of an upper-cased condition without parentheses, in order:
// onAtom(atom, the operator that joins it to the atoms before it) for each.
template <class OnAtom> void ForEachConditionAtom(CString text, OnAtom onAtom) {
    text.Replace(kNotFalse, kTrueLiteral);
    text.Replace(kNotTrue, kFalseLiteral);
    LogicalOperator previous = kNoOperator;
    std::wstring_view rest(text.str());
    LogicalOperatorSearch search(rest);
    for (;;) {
        int position = -1;
        const int index = search.Find(rest, position);
        LogicalOperator found = index == -1 ? kNoOperator : kLogicalSearches[index].op;
        const int skip = index == -1 ? 0 : kLogicalSearches[index].skip;
        CString atom(found == kNoOperator ? rest : rest.substr(0, static_cast<size_t>(position)));
        rest = found == kNoOperator ? std::wstring_view() : After(rest, position + skip);
        // ИЛИ НЕ is found as ИЛИ before a negated operand. The negation belongs
        // to the whole operand, a comparison as much as a bare name, so
        // "X = 2 ИЛИ НЕ Y = 3" holds when Y is not 3.
        if (found == kOr && rest.starts_with(kNotPrefix)) {
            found = kOrNot;
            rest.remove_prefix(std::size(kNotPrefix) - 1);
        }
        onAtom(std::move(atom), previous);
        previous = found;
        if (found == kNoOperator)
            return;
    }
}

} // namespace

int EvaluateConditionText(const CString& condition, ConditionCall<CString(const CString&)> reduce,
                          ConditionCall<int(CString)> evalAtom) {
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
    ConditionTruth truth;
    ForEachConditionAtom(std::move(text), [&](CString atom, LogicalOperator join) {
        truth.Add(join, [&] { return evalAtom(std::move(atom)); });
    });
    return truth.Get();
}

bool CutConditionAtoms(const CString& condition, std::vector<ConditionAtom>& atoms) {
    atoms.clear();
    if (FindOutsideQuotes(condition, L'(') != -1)
        return false;
    CString text = condition;
    text.MakeUpper();
    ForEachConditionAtom(std::move(text), [&](CString atom, LogicalOperator join) {
        atoms.push_back(ConditionAtom{std::move(atom), join});
    });
    return true;
}

bool JoinConditionTruths(int join, bool before, bool atom) {
    return Combine(static_cast<LogicalOperator>(join), before, atom);
}

bool HasLogicalOperator(const CString& atom) {
    int position = -1;
    return FindLogicalOperator(atom.str(), position) != -1;
}

int FindComparison(CString& atom, int& position) {
    // An operator with a character the atom lacks is not searched for; the
    // operator characters are looked for in one pass.
    const auto operatorBit = [](wchar_t ch) -> unsigned {
        switch (ch) {
        case L'<': return 1;
        case L'=': return 2;
        case L'>': return 4;
        case L'!': return 8;
        default: return 0;
        }
    };
    unsigned held = 0;
    for (const wchar_t ch : atom.str())
        held |= operatorBit(ch);
    const auto present = [&](const wchar_t* text) {
        for (; *text != 0; ++text) {
            const unsigned bit = operatorBit(*text);
            if (bit != 0 && (held & bit) == 0)
                return false;
        }
        return true;
    };
    for (const ComparisonSearch& search : kComparisonSearches) {
        int found = search.asKeyword ? FindKeyword(atom, search.text)
                    : present(search.text) ? atom.Find(search.text)
                                           : -1;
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
    // One pass: no letter upper-cases to a blank or a quote.
    std::wstring& chars = value.str();
    size_t kept = 0;
    for (const wchar_t ch : chars)
        if (ch != L' ' && ch != L'"')
            chars[kept++] = CharUpperW(ch);
    chars.resize(kept);
    return value;
}

namespace {

// Whether two texts are equal in the form ComparisonText gives them, read
// where they stand: the blanks and quotes of each are passed over and the
// other characters compared upper-cased.
bool SameComparisonText(std::wstring_view left, std::wstring_view right) {
    const auto skipped = [](wchar_t ch) { return ch == L' ' || ch == L'"'; };
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        while (i < left.size() && skipped(left[i]))
            ++i;
        while (j < right.size() && skipped(right[j]))
            ++j;
        if (i == left.size() || j == right.size())
            return i == left.size() && j == right.size();
        if (left[i] != right[j] && CharUpperW(left[i]) != CharUpperW(right[j]))
            return false;
        ++i;
        ++j;
    }
}

} // namespace

int CompareConditionValues(int code, int leftType, const CString& leftValue, int rightType, const CString& rightValue) {
    enum { kTexts, kNumbers, kDates } kind = kTexts;
    if (leftType == kOperandNumber || (leftType != kOperandDate && rightType == kOperandNumber))
        kind = kNumbers;
    // A value that holds a digit but is not read whole as a figure is never
    // a number: the two compare as texts, and a build of the document notes
    // the answer for the interview.
    if (kind == kNumbers && (IsUnreadFigure(leftValue) || IsUnreadFigure(rightValue))) {
        kind = kTexts;
        UnreadAnswers::Note(leftValue);
        UnreadAnswers::Note(rightValue);
    } else if (kind == kTexts && UnreadAnswers::Active()) {
        // An answer not read compared with a figure as a text.
        if (ReadFigure(rightValue).found) UnreadAnswers::Note(leftValue);
        if (ReadFigure(leftValue).found) UnreadAnswers::Note(rightValue);
    }
    else if (leftType == kOperandDate || rightType == kOperandDate)
        kind = kDates;
    // Texts tested for equality are compared in place, without their comparison forms.
    if (kind == kTexts && (code == kCompareEqual || code == kCompareNotEqual))
        return SameComparisonText(leftValue.str(), rightValue.str()) == (code == kCompareEqual) ? 1 : 0;
    CString left = leftValue;
    CString right = rightValue;
    double leftNumber = 0.0;
    double rightNumber = 0.0;
    if (kind == kNumbers) {
        if (leftType == kOperandNumber) {
            left.Remove(L'"');
            right.Remove(L'"');
        }
        leftNumber = ConditionNumber(std::move(left));
        rightNumber = ConditionNumber(std::move(right));
    } else if (kind == kDates) {
        PrepareDate(left);
        PrepareDate(right);
        CleanDate(left);
        CleanDate(right);
        leftNumber = ReadConditionDate(left);
        rightNumber = ReadConditionDate(right);
    } else {
        left = ComparisonText(std::move(left));
        right = ComparisonText(std::move(right));
    }
    for (const ComparisonRule& rule : kComparisonRules) {
        if (rule.code != code)
            continue;
        bool holds = kind == kNumbers ? rule.numbers(leftNumber, rightNumber)
                     : kind == kDates ? rule.dates(leftNumber, rightNumber)
                                      : rule.texts(left, right);
        return holds ? 1 : 0;
    }
    return 0;
}
