// Conditional statements (IF … THEN … ELSE, ЕСЛИ … ТО … ИНАЧЕ) and the
// conditions of the document, whose operands are evaluated like expressions.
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
int SkipLength(const wchar_t* keyword) { return CString(keyword).GetLength() + 1; }

// An empty value the bare operand treats as no value.
const wchar_t kEmptyDate[] = L"01.01.2002г.";

} // namespace

CString CParser::EvalIfElse(CString text) {
    CString chain = text;
    CString elseText;
    for (const wchar_t* word : kElseWords) {
        int p = FindKeyword(text, word);
        if (p == -1)
            continue;
        elseText = text.Mid(p + SkipLength(word));
        chain = text.Left(p);
        chain.TrimRight();
        chain.TrimRight(L':');
        chain.TrimRight();
        break;
    }
    while (chain.GetAt(0) != kDecided) {
        CString next = EvalIfStep(chain);
        // A text that is no chain at all would never be decided.
        chain = next == chain ? CString(kDecided) : next;
    }
    chain.Remove(kDecided);
    chain.TrimLeft();
    CString taken = chain.IsEmpty() ? elseText : chain;
    taken.Replace(L"&ASSIGN;", L"");
    return taken.IsEmpty() ? CString() : ExecAssignments(taken);
}

CString CParser::EvalIfStep(CString text) {
    text.SetAt(0, CharUpperW(text.GetAt(0)));
    switch (text.GetAt(0)) {
    case L'Е':
    case L'И':
        return EvalIfRussian(text);
    case L'I':
    case L'E':
        return EvalIfEnglish(text);
    default:
        return text;
    }
}

namespace {

// One link of a chain: the branch text ("~" + text) when its condition holds,
// else the rest of the chain (or "~" when nothing is left).
template <class Condition>
CString EvalChainLink(CString text, const ChainWords& words, Condition&& condition) {
    int p = FindKeyword(text, words.ifWord);
    if (p == -1)
        return CString(kDecided);
    int ifSkip = SkipLength(words.ifWord);
    CString rest = text.Mid(p + ifSkip);
    rest.TrimLeft();
    rest.TrimLeft(L':');
    rest.TrimLeft();

    CString link = rest;
    CString continuation;
    int q = FindKeyword(rest, words.ifWord);
    if (q != -1) {
        link = rest.Left(q);
        continuation = CString(words.continuation) + rest.Mid(q + ifSkip);
    }
    link.TrimRight();

    CString test = link;
    CString branch;
    int t = FindKeyword(link, words.thenWord);
    if (t != -1) {
        branch = link.Mid(t + SkipLength(words.thenWord));
        test = link.Left(t);
        test.TrimRight();
        test.TrimLeft(L':');
        test.TrimLeft();
    }
    if (condition(test))
        return CString(kDecided) + branch;
    continuation.TrimLeft();
    return continuation.IsEmpty() ? CString(kDecided) : continuation;
}

} // namespace

CString CParser::EvalIfEnglish(CString text) {
    return EvalChainLink(text, kEnglishChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

CString CParser::EvalIfRussian(CString text) {
    return EvalChainLink(text, kRussianChain, [this](const CString& c) { return EvalCondition(c) != 0; });
}

int CParser::EvalCondition(CString condition) {
    return EvaluateConditionText(
        condition, [this](const CString& text) { return ReduceParentheses(text); },
        [this](const CString& atom) { return EvalAtom(atom); });
}

CString CParser::ReduceParentheses(CString condition) {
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
    return CompareConditionValues(code, leftType, left, rightType, right);
}

CString CParser::EvalOperand(CString atom, int position, int& type, bool left) {
    CString operand = left ? atom.Left(position) : atom.Mid(position + 1);
    CMyCommand command(m_pDoc);
    command.Parse(operand);
    CString value = EvalCommand(command);
    if (IsDateText(value)) {
        type = kOperandDate;
    } else if (command.m_nKind == kKindNumber) {
        value = command.m_strLiteral;
    } else if (command.m_nKind == kKindQuoted) {
        value = command.m_strLiteral;
        type = IsDateText(value) ? kOperandDate : kOperandQuoted;
    } else {
        type = FindNumberEnd(value, 0) != -1 ? kOperandNumber : command.m_nKind;
    }
    value.Trim(L' ');
    return value;
}
