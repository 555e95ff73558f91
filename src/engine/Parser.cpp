// The expander core: the scanner that finds the expressions of a template
// text, the depth-first evaluation of nested braces, the one-character codes
// and comments, the clean-up of each result, and the dispatch of a parsed
// command to its evaluator.
#include "engine/Parser.h"

#include "engine/ExpansionDepth.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "platform/TextReplacement.h"

#include <algorithm>

#ifdef ORDOVELL_EXPANSION_TRACE
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Convert.h"
#endif

namespace {

// Codes of one character between braces.
struct OneCharacterCode {
    wchar_t ch;
    const wchar_t* value;
    bool pageBreak; // the renderer breaks the page after the paragraph
};
const OneCharacterCode kOneCharacterCodes[] = {
    {L'/', L"\"<br>\"", false},
    {L'\\', L"\"<br>\"", false},
    {L'%', L"", true},
    {L'|', L"&#8204;", false},
    {L'-', L"\"<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;-&nbsp;\"", false},
    {L'.', L"\"<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\"", false},
};

// How the expression evaluator treats a parsed command of each kind; kinds
// not listed go to the statement executor.
enum class KindRoute {
    QuotedCommand, // evaluated, the HTML put between double quotes
    Command,       // evaluated
    Literal,       // the command's literal text
};
struct KindRouteRow {
    int kind;
    KindRoute route;
};
const KindRouteRow kKindRoutes[] = {
    {kKindBlock, KindRoute::QuotedCommand},        {kKindJournalTable, KindRoute::QuotedCommand},
    {kKindCell, KindRoute::QuotedCommand},         {kKindRow, KindRoute::QuotedCommand},
    {kKindTable, KindRoute::QuotedCommand},        {kKindEndOfTable, KindRoute::QuotedCommand},
    {kKindLinkRow, KindRoute::QuotedCommand},      {kKindHeadingRow, KindRoute::QuotedCommand},
    {kKindImage, KindRoute::Command},              {kKindRecordCount, KindRoute::Command},
    {kKindPeriod, KindRoute::Command},             {kKindConditional, KindRoute::Command},
    {kKindLiteral, KindRoute::Literal},
};

// Markers resolved in every top-level result, in this order.
const TextReplacement kMarkerReplacements[] = {
    {L"\"", L""},
    {L"\u00B6", L""},
    {L"\u2021", L"&quot;"},
    {L"&ASSIGN;", L""},
};

const wchar_t kHighlightOpen[] = L"<SPAN STYLE='color:#00007D'>";
const wchar_t kHighlightClose[] = L"</SPAN>";
const wchar_t kErrorOpen[] = L"<FONT COLOR=red>";
const wchar_t kErrorClose[] = L"</FONT>";

CString Quoted(const CString& value) { return CString(L'"') + value + L'"'; }

// Walks the brace groups of a text: calls onText(characters, count) for every
// run of characters outside the groups and onGroup(inner text, inside quotes,
// nesting) for every complete group, nesting being 1 for a group without
// groups inside it. A "}" that closes nothing and a "{" that is never closed
// end the text.
template <class OnText, class OnGroup>
void ScanBraceGroups(const CString& text, OnText onText, OnGroup onGroup) {
    const wchar_t* chars = text.GetString();
    int opens = 0;
    int closes = 0;
    int nesting = 0;
    int start = 0;
    int run = 0; // the start of the run of plain characters not yet given
    bool inQuotes = false;
    int length = text.GetLength();
    const auto flush = [&](int end) {
        if (end > run) onText(chars + run, static_cast<size_t>(end - run));
    };
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = chars[i];
        if (ch == L'"') inQuotes = !inQuotes;
        if (ch == L'{') {
            if (opens == 0) {
                flush(i);
                start = i + 1;
            }
            ++opens;
            nesting = std::max(nesting, opens - closes);
        } else if (ch == L'}') {
            if (opens == 0) {
                flush(i);
                return;
            }
            ++closes;
            if (closes == opens) {
                onGroup(text.Mid(start, i - start), inQuotes, nesting);
                // Read again: the group's evaluation may have changed the text.
                chars = text.GetString();
                length = text.GetLength();
                opens = closes = nesting = 0;
                run = i + 1;
            }
        }
    }
    if (opens == 0) flush(length);
}

// A group whose braces nest deeper than the expansion may still go is refused
// before any of it is copied: each level would copy and scan the rest again.
void RefuseDeeperThanTheBound(int nesting) {
    if (ExpansionDepthGuard::Depth() + nesting > CParser::kMaxExpansionDepth)
        throw CExpansionDepthException(L"Braces nest too deep.");
}

#ifdef ORDOVELL_EXPANSION_TRACE
// A verification build writes every expansion, text and result, to the file
// named by ORDOVELL_EXPANSION_TRACE_FILE, so that two versions of the
// expander can be compared over the whole test suite.
CString Traced(const CString& text, CString result) {
    // Only the first thread that expands writes: expansions of other threads
    // (a test building documents on several at once) would interleave in an
    // order no two runs share.
    static const std::thread::id tracer = std::this_thread::get_id();
    if (std::this_thread::get_id() != tracer) return result;
    static std::ofstream trace = [] {
        const char* path = std::getenv("ORDOVELL_EXPANSION_TRACE_FILE");
        return path ? std::ofstream(path, std::ios::binary | std::ios::trunc) : std::ofstream();
    }();
    if (trace.is_open()) trace << "IN\n" << WideToUtf8(text.str()) << "\nOUT\n" << WideToUtf8(result.str()) << "\n";
    return result;
}
#else
inline CString Traced(const CString&, CString result) { return result; }
#endif

} // namespace

CString ExpansionErrorForm(const CString& text) { return kErrorOpen + text + kErrorClose; }

CString CParser::Parse(const CString& text) {
    m_strSource = text;
    try {
        return Traced(text, ExpandBraces(text));
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        return ExpansionErrorForm(text);
    }
}

CString CParser::ParseWithPage(const CString& text, int nPage) {
    m_nPage = nPage;
    try {
        return Traced(text, ExpandBraces(text));
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        return ExpansionErrorForm(text);
    }
}

CString CParser::ExpandBraces(const CString& text) {
    ExpansionDepthGuard guard;
    CString out;
    out.str().reserve(static_cast<size_t>(text.GetLength()) * 2);
    ScanBraceGroups(
        text, [&](const wchar_t* run, size_t count) { AppendWithinBound(out, run, count); },
        [&](const CString& inner, bool, int nesting) {
            RefuseDeeperThanTheBound(nesting);
            CString value = EvalExpression(EvalNested(inner));
            ApplyReplacements(value, kMarkerReplacements);
            if (m_pDoc && m_pDoc->m_bInteractive == 1) {
                value.TrimLeft();
                if (!value.IsEmpty() && value != L"&nbsp;" && value.Find(L'<') < 0)
                    value = kHighlightOpen + value + kHighlightClose;
            }
            AppendWithinBound(out, value);
        });
    return out;
}

CString CParser::EvalNested(const CString& expression) {
    // Each nested brace group takes a level: braces nested deeper than the
    // bound are refused instead of being copied and scanned once per level.
    ExpansionDepthGuard guard;
    CString out;
    ScanBraceGroups(
        expression, [&](const wchar_t* run, size_t count) { AppendWithinBound(out, run, count); },
        [&](const CString& inner, bool inQuotes, int nesting) {
            RefuseDeeperThanTheBound(nesting);
            const CString value = EvalExpression(EvalNested(inner));
            if (value.IsEmpty()) return;
            if (inQuotes) AppendWithinBound(out, L"\"", 1);
            AppendWithinBound(out, value);
            if (inQuotes) AppendWithinBound(out, L"\"", 1);
        });
    return out;
}

CString CParser::EvalExpression(const CString& expression) {
    // Most expressions come without surrounding blanks: those are not copied.
    CString trimmed;
    const bool blanks = IsWideSpace(expression.GetAt(0)) ||
                        (!expression.IsEmpty() && IsWideSpace(expression.GetAt(expression.GetLength() - 1)));
    if (blanks) {
        trimmed = expression;
        trimmed.Trim();
    }
    const CString& expr = blanks ? trimmed : expression;
    if (expr.IsEmpty()) return L"\"&nbsp;\"";
    if (expr.GetLength() == 1) {
        for (const OneCharacterCode& code : kOneCharacterCodes) {
            if (expr[0] != code.ch) continue;
            if (code.pageBreak && m_pDoc) m_pDoc->m_build.m_bPageBreak = 1;
            return code.value;
        }
        return expr;
    }
    if (expr[0] == L'!') return CString();

    const std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(expr);
    for (const KindRouteRow& row : kKindRoutes) {
        if (row.kind != parsed->m_nKind) continue;
        switch (row.route) {
        case KindRoute::QuotedCommand: return Quoted(EvalParsed(*parsed));
        case KindRoute::Command: return EvalParsed(*parsed);
        case KindRoute::Literal: return parsed->m_strLiteral;
        }
    }
    return ExecAssignments(expr);
}
