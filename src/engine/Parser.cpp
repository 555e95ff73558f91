// The expander core: the parser's entry points of an expansion (a text, an
// expression), the clean-up of each top-level result and the red form of a
// text that fails. What the scan of a text finds, and its running, is the
// plan (ExpansionPlan.h), and so is the expansion of a document block.
#include "engine/Parser.h"

#include "engine/ExpansionPlan.h"
#include "engine/ExpansionState.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/TextReplacement.h"

#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef ORDOVELL_EXPANSION_TRACE
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Convert.h"
#endif

namespace {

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

CString Traced([[maybe_unused]] const CString& text, CString result) {
#ifdef ORDOVELL_EXPANSION_TRACE
    TraceExpansion(text, result);
#endif
    return result;
}

} // namespace

#ifdef ORDOVELL_EXPANSION_TRACE
void TraceExpansion(const CString& text, const CString& result) {
    // Only the first thread that expands writes: expansions of other threads
    // (a test building documents on several at once) would interleave in an
    // order no two runs share.
    static const std::thread::id tracer = std::this_thread::get_id();
    if (std::this_thread::get_id() != tracer) return;
    static std::ofstream trace = [] {
        const char* path = std::getenv("ORDOVELL_EXPANSION_TRACE_FILE");
        return path ? std::ofstream(path, std::ios::binary | std::ios::trunc) : std::ofstream();
    }();
    if (trace.is_open()) trace << "IN\n" << WideToUtf8(text.str()) << "\nOUT\n" << WideToUtf8(result.str()) << "\n";
}
#endif

CString ExpansionErrorForm(const CString& text) { return kErrorOpen + text + kErrorClose; }

namespace {

const std::wstring_view kAssignMark = L"&ASSIGN;";

bool IsMarkerStart(wchar_t ch) { return ch == L'"' || ch == L'&' || ch == L'\u00B6' || ch == L'\u2021'; }

// Whether resolving the markers may change the value: it holds a quote, a
// date mark, a kept quote or the assignment mark itself (an ampersand
// elsewhere, as in "&nbsp;", changes nothing; and without the three
// characters, which the rows before it take out or replace, no assignment
// mark can be formed). Most values hold none; they are read four characters
// at a time where the processor compares four at once.
bool MayChangeByMarkers(std::wstring_view value) {
    const wchar_t* p = value.data();
    const wchar_t* const end = p + value.size();
    const auto changes = [end](const wchar_t* at) {
        return *at != L'&' || std::wstring_view(at, static_cast<size_t>(end - at)).starts_with(kAssignMark);
    };
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i quote = _mm_set1_epi32(L'"');
    const __m128i ampersand = _mm_set1_epi32(L'&');
    const __m128i dateMark = _mm_set1_epi32(0xB6);
    const __m128i keptQuote = _mm_set1_epi32(0x2021);
    for (; end - p >= 4; p += 4) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(chars, quote), _mm_cmpeq_epi32(chars, ampersand)),
                                          _mm_or_si128(_mm_cmpeq_epi32(chars, dateMark), _mm_cmpeq_epi32(chars, keptQuote)));
        for (int found = _mm_movemask_ps(_mm_castsi128_ps(hits)); found != 0; found &= found - 1)
            if (changes(p + __builtin_ctz(static_cast<unsigned>(found)))) return true;
    }
#endif
    for (; p != end; ++p)
        if (IsMarkerStart(*p) && changes(p)) return true;
    return false;
}

} // namespace

bool MayHoldMarkers(std::wstring_view text) {
    for (const TextReplacement& row : kMarkerReplacements)
        if (text.find(row.from[0]) != std::wstring_view::npos) return true;
    return false;
}

CString CParser::Parse(const CString& text) {
    m_strSource = text;
    return ExpandOrErrorForm(text);
}

CString CParser::ParseWithPage(const CString& text, int nPage) {
    m_nPage = nPage;
    return ExpandOrErrorForm(text);
}

CString CParser::ExpandOrErrorForm(const CString& text) {
    // A build of its own outside a page, by the text's length.
    const BuildBound bound(text.str());
    try {
        return Traced(text, ExpandBraces(text));
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        return ExpansionErrorForm(text);
    }
}

// A top-level group's value as the text takes it: the markers resolved and,
// in the interactive document, a value that shows text highlighted. The
// output bound counts the text from `from`, where the expansion began.
void AppendGroupValue(const CParser& parser, CString& out, CString& value, size_t from) {
    if (value.str() == kAssignMark) return; // an assignment's value, resolved to nothing
    if (MayChangeByMarkers(value.str())) ApplyReplacements(value, kMarkerReplacements);
    if (parser.m_pDoc && parser.m_pDoc->m_bInteractive == 1) {
        value.TrimLeft();
        if (!value.IsEmpty() && value != L"&nbsp;" && value.Find(L'<') < 0)
            value = kHighlightOpen + value + kHighlightClose;
    }
    CExpansionState::CheckRoom(out.str().size() - from, value.str().size());
    out += value;
}

CString CParser::ExpandBraces(const CString& text) {
    const std::shared_ptr<const CExpansionPlan> plan = PlanOfText(m_state, text);
    CString out;
    out.str().reserve(static_cast<size_t>(text.GetLength()) * 2);
    ExpandPlanOnto(*this, *plan, out, 0);
    return out;
}

CString CParser::EvalNested(const CString& expression) { return EvalGroupsOf(*this, expression); }

CString CParser::EvalExpression(const CString& expression) { return EvalExpressionOnce(*this, expression); }
