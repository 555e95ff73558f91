// Conditional statements (IF … THEN … ELSE, ЕСЛИ … ТО … ИНАЧЕ) and the
// conditions of the document, whose operands are evaluated like expressions.
#include <algorithm>
#include <cwchar>
#include <string_view>
#include <utility>

#include "engine/ConditionCore.h"
#include "engine/Parser.h"
#include "platform/Chars.h"
#include "wording/TextHelpers.h"

namespace {

// A chain whose branch has been decided begins with this mark.
constexpr wchar_t kDecided = L'~';

// The words of one link of a chain in one language.
struct ChainWords {
    const wchar_t* ifWord;
    const wchar_t* thenWord;
    const wchar_t* continuation; // starts the untried rest of the chain
};

const ChainWords kEnglishChain = {L"IF", L"THEN", L"IF: "};
const ChainWords kRussianChain = {L"ЕСЛИ", L"ТО", L"ЕСЛИ: "};

// The else keywords, ИНАЧЕ searched first; either closes a chain of either language.
const wchar_t* const kElseWords[] = {L"ИНАЧЕ", L"ELSE"};

// A keyword and the one separator after it.
int SkipLength(const wchar_t* keyword) { return static_cast<int>(std::wcslen(keyword)) + 1; }

// An empty value the bare operand treats as no value.
const wchar_t kEmptyDate[] = L"01.01.2002г.";

// The trims of CString, on a part of a text.
std::wstring_view TrimLeftSpace(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && IsWideSpace(text[i]))
        ++i;
    return text.substr(i);
}

std::wstring_view TrimRightSpace(std::wstring_view text) {
    size_t n = text.size();
    while (n > 0 && IsWideSpace(text[n - 1]))
        --n;
    return text.substr(0, n);
}

std::wstring_view TrimLeftChar(std::wstring_view text, wchar_t ch) {
    size_t i = 0;
    while (i < text.size() && text[i] == ch)
        ++i;
    return text.substr(i);
}

} // namespace

CString CParser::EvalIfElse(const CString& text) {
    CString chain;
    CString elseText;
    bool split = false;
    for (const wchar_t* word : kElseWords) {
        int p = FindKeyword(text, word);
        if (p == -1)
            continue;
        elseText = text.Mid(p + SkipLength(word));
        chain = text.Left(p);
        chain.TrimRight();
        chain.TrimRight(L':');
        chain.TrimRight();
        split = true;
        break;
    }
    if (!split)
        chain = text;
    while (chain.GetAt(0) != kDecided) {
        CString next = EvalIfStep(chain);
        // A text that is no chain at all would never be decided.
        chain = next == chain ? CString(kDecided) : std::move(next);
    }
    // The mark leaves the text with every other '~' in it.
    if (chain.Find(kDecided, 1) == -1)
        chain.Delete(0);
    else
        chain.Remove(kDecided);
    chain.TrimLeft();
    CString taken = chain.IsEmpty() ? std::move(elseText) : std::move(chain);
    taken.Replace(L"&ASSIGN;", L"");
    return taken.IsEmpty() ? CString() : ExecAssignments(std::move(taken));
}

CString CParser::EvalIfStep(const CString& text) {
    // Only the choice of language reads the first letter upper-cased: a
    // link's results never hold it.
    const wchar_t start = CharUpperW(text.GetAt(0));
    switch (start) {
    case L'Е':
    case L'И':
        return EvalIfRussian(text);
    case L'I':
    case L'E':
        return EvalIfEnglish(text);
    default: {
        CString same = text;
        same.SetAt(0, start);
        return same;
    }
    }
}

namespace {

// One link of a chain: the branch text ("~" + text) when its condition holds,
// else the rest of the chain (or "~" when nothing is left). The link is cut
// into parts of the text; only the condition and the result are copied.
template <class Condition>
CString EvalChainLink(std::wstring_view text, const ChainWords& words, Condition&& condition) {
    int p = FindKeywordInPart(text, words.ifWord);
    if (p == -1)
        return CString(kDecided);
    int ifSkip = SkipLength(words.ifWord);
    std::wstring_view rest = TrimLeftSpace(TrimLeftChar(TrimLeftSpace(After(text, p + ifSkip)), L':'));

    std::wstring_view link = rest;
    std::wstring_view continuation;
    int q = FindKeywordInPart(rest, words.ifWord);
    if (q != -1) {
        link = rest.substr(0, static_cast<size_t>(q));
        continuation = After(rest, q + ifSkip);
    }
    link = TrimRightSpace(link);

    std::wstring_view test = link;
    std::wstring_view branch;
    int t = FindKeywordInPart(link, words.thenWord);
    if (t != -1) {
        branch = After(link, t + SkipLength(words.thenWord));
        test = TrimLeftSpace(TrimLeftChar(TrimRightSpace(link.substr(0, static_cast<size_t>(t))), L':'));
    }
    if (condition(CString(test))) {
        CString taken;
        taken.str().reserve(branch.size() + 1);
        taken += kDecided;
        taken.str() += branch;
        return taken;
    }
    if (q == -1)
        return CString(kDecided);
    CString next(words.continuation);
    next.str() += continuation;
    return next;
}

} // namespace

CString CParser::EvalIfEnglish(const CString& text) {
    return EvalChainLink(text.str(), kEnglishChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

CString CParser::EvalIfRussian(const CString& text) {
    return EvalChainLink(text.str(), kRussianChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

int CParser::EvalCondition(const CString& condition) {
    return EvaluateConditionText(
        condition, [this](const CString& text) { return ReduceParentheses(text); },
        [this](CString atom) { return EvalAtom(std::move(atom)); });
}

CString CParser::ReduceParentheses(const CString& condition) {
    return ReduceConditionGroups(condition, [this](const CString& inner) { return EvalCondition(inner); });
}

int CParser::EvalAtom(CString atom) {
    if (atom == kTrueLiteral)
        return 1;
    if (atom == kFalseLiteral)
        return 0;
    if (HasLogicalOperator(atom))
        return EvalCondition(atom);
    int position = 0;
    int code = FindComparison(atom, position);
    if (code == 0 && !ReadBareAtom(atom, code, position))
        return 0;
    int leftType = kOperandText;
    CString left = EvalOperand(atom, position, leftType, true);
    if (code == kCompareBare || code == kCompareNegatedBare) {
        // A date arrives between its marks; the empty date is still empty.
        left.Remove(L'"');
        left.Remove(L' ');
        left.Remove(L'\x00B6');
        bool empty = left.IsEmpty() || left == L"0" || left.CompareNoCase(kEmptyDate) == 0;
        return (code == kCompareBare) != empty ? 1 : 0;
    }
    int rightType = kOperandText;
    CString right = EvalOperand(atom, position, rightType, false);
    return CompareConditionValues(code, leftType, std::move(left), rightType, std::move(right));
}

CString CParser::EvalOperand(const CString& atom, int position, int& type, bool left) {
    CString operand = left ? atom.Left(position) : atom.Mid(position + 1);
    const std::shared_ptr<const CMyCommand> command = CMyCommand::ParsedOf(operand);
    const int kind = command->m_nKind;
    CString literal;
    if (kind == kKindNumber || kind == kKindQuoted)
        literal = command->m_strLiteral;
    CString value = EvalParsed(*command);
    if (IsDateText(value)) {
        type = kOperandDate;
    } else if (kind == kKindNumber) {
        value = std::move(literal);
    } else if (kind == kKindQuoted) {
        value = std::move(literal);
        type = IsDateText(value) ? kOperandDate : kOperandQuoted;
    } else {
        type = FindNumberEnd(value, 0) != -1 ? kOperandNumber : kind;
    }
    value.Trim(L' ');
    return value;
}
