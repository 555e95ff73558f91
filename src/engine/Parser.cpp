// The expander core: the scanner that finds the expressions of a template
// text, the depth-first evaluation of nested braces, the one-character codes
// and comments, the clean-up of each result, and the dispatch of a parsed
// command to its evaluator.
#include "engine/Parser.h"

#include "engine/ConditionalPlan.h"
#include "engine/ExpansionState.h"
#include "engine/Tables.h"
#include "engine/TextSlots.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "platform/TextReplacement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
// nesting, where the inner text starts) for every complete group, nesting
// being 1 for a group without groups inside it. A "}" that closes nothing and
// a "{" that is never closed end the text.
template <class OnText, class OnGroup>
void ScanBraceGroups(const CString& text, OnText onText, OnGroup onGroup) {
    const wchar_t* const chars = text.GetString();
    int opens = 0;
    int closes = 0;
    int nesting = 0;
    int start = 0;
    int run = 0; // the start of the run of plain characters not yet given
    bool inQuotes = false;
    const int length = text.GetLength();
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
                onGroup(text.Mid(start, i - start), inQuotes, nesting, start);
                opens = closes = nesting = 0;
                run = i + 1;
            }
        }
    }
    if (opens == 0) flush(length);
}

#ifdef ORDOVELL_EXPANSION_TRACE
// A verification build writes every expansion, text and result, to the file
// named by ORDOVELL_EXPANSION_TRACE_FILE, so that two versions of the
// expander can be compared over the whole test suite.
void Trace(const CString& text, const CString& result) {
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
#else
inline void Trace(const CString&, const CString&) {}
#endif

CString Traced(const CString& text, CString result) {
    Trace(text, result);
    return result;
}

} // namespace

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

namespace {

// A top-level group's value as the text takes it: the markers resolved and,
// in the interactive document, a value that shows text highlighted. The
// output bound counts the text from `from`, where the expansion began.
void AppendGroupValue(const CParser& parser, CString& out, CString& value, size_t from = 0) {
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

} // namespace

// ---------------------------------------------------------------------------
// The plan of a text: what the scan of the text finds, in order (runs of
// plain text and brace groups, the text cut where the scan stops), with the
// expression of every group that holds no braces already read: its constant
// value, its parsed command or its planned statements. A group with groups
// inside holds the plan of its own text; the expression its inner values make
// is read at each expansion, as it depends on them. Every expansion runs a
// plan: a block's is kept with its record, the plans of the texts given to
// Parse and ExpandBraces with the parser's state, and an expression made at
// the expansion is planned for its one evaluation.
// ---------------------------------------------------------------------------

class CExpansionPlan {
public:
    enum class Step {
        Run,           // plain text: source[start, start + length)
        Nested,        // a group with groups inside: `inner` evaluated, then its expression,
                       // read as `conditional` when that is planned and the values allow
        Unplanned,     // a group nested deeper than any expansion may go: refused
        Constant,      // the value is `text`
        PageBreak,     // the value is `text`, and the page breaks after the block
        QuotedCommand, // `command` evaluated, between quotes
        Cell,          // a table cell of the look `cell`, between quotes
        Command,       // `command` evaluated
        Conditional,   // a conditional statement: `conditional` evaluated
        Statements,    // `statements` executed
    };
    struct Piece {
        Step step = Step::Run;
        int start = 0;
        int length = 0;
        int nesting = 0;
        bool inQuotes = false;
        CString text;
        std::shared_ptr<const CMyCommand> command;
        std::shared_ptr<const CStatementsPlan> statements;
        std::shared_ptr<const CCellLook> cell;
        std::shared_ptr<const CConditionalPlan> conditional;
        std::vector<Piece> inner;
    };

    // Texts up to this length are kept with their plans; a longer one is
    // planned for each expansion.
    static constexpr int kMaxPlannedLength = 1 << 18;

    CExpansionPlan(const CString& text, CCellLookTable& looks);

    CString source;
    std::vector<Piece> pieces;
};

struct CCellLookTable {
    // Cleared when it holds this many, so that a hostile template's many
    // different cells cannot make it grow without end.
    static constexpr size_t kMaxKept = 4096;
    std::unordered_map<std::wstring, std::shared_ptr<const CCellLook>> looks;
};

namespace {

using Piece = CExpansionPlan::Piece;
using Step = CExpansionPlan::Step;

// The table where the cells a parser plans share their looks: cells written
// alike in many blocks (a table copied from one clause to the next) then
// write their opening from one text, which the cell before has just read,
// instead of one text of their own each.
CCellLookTable& CellLooks(CExpansionState& state) {
    if (!state.cellLooks) state.cellLooks = std::make_shared<CCellLookTable>();
    return *state.cellLooks;
}

std::shared_ptr<const CCellLook> LookOfCell(const CString& expression, const CMyCommand& parsed,
                                            CCellLookTable& table) {
    auto& looks = table.looks;
    if (const auto found = looks.find(expression.str()); found != looks.end()) return found->second;
    if (looks.size() >= CCellLookTable::kMaxKept) looks.clear();
    auto look = std::make_shared<const CCellLook>(CellLookOf(parsed));
    looks.emplace(expression.str(), look);
    return look;
}

// How far an expression is planned: a kept plan reads its conditional
// statements once; an expression made at the expansion is evaluated once,
// and its conditional statement is read as it is evaluated.
enum class PlanFor { Keeping, OneEvaluation };

// The piece of a group without braces inside: what its expression gives.
Piece PlanExpression(const CString& expression, CCellLookTable& looks, PlanFor use) {
    Piece piece;
    piece.nesting = 1;
    piece.step = Step::Constant;
    // Most expressions come without surrounding blanks: those are not copied.
    CString trimmed;
    const bool blanks = IsWideSpace(expression.GetAt(0)) ||
                        (!expression.IsEmpty() && IsWideSpace(expression.GetAt(expression.GetLength() - 1)));
    if (blanks) {
        trimmed = expression;
        trimmed.Trim();
    }
    const CString& expr = blanks ? trimmed : expression;
    if (expr.IsEmpty()) {
        piece.text = L"\"&nbsp;\"";
        return piece;
    }
    if (expr.GetLength() == 1) {
        piece.text = expr;
        for (const OneCharacterCode& code : kOneCharacterCodes) {
            if (expr[0] != code.ch) continue;
            piece.text = code.value;
            if (code.pageBreak) piece.step = Step::PageBreak;
            break;
        }
        return piece;
    }
    if (expr[0] == L'!') return piece;

    std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(expr);
    for (const KindRouteRow& row : kKindRoutes) {
        if (row.kind != parsed->m_nKind) continue;
        if (parsed->m_nKind == kKindCell) {
            piece.step = Step::Cell;
            piece.cell = LookOfCell(expr, *parsed, looks);
            return piece;
        }
        switch (row.route) {
        case KindRoute::QuotedCommand: piece.step = Step::QuotedCommand; break;
        case KindRoute::Command:
            piece.step = Step::Command;
            if (use == PlanFor::Keeping && parsed->m_nKind == kKindConditional &&
                (piece.conditional = PlanConditional(parsed->m_strText)))
                piece.step = Step::Conditional;
            break;
        case KindRoute::Literal: piece.text = parsed->m_strLiteral; return piece;
        }
        piece.command = std::move(parsed);
        return piece;
    }
    piece.step = Step::Statements;
    piece.statements = CParser::PlanStatementsOf(expr);
    return piece;
}

// The outer expression of a group with groups inside, when it is a
// conditional statement whose inner values all stand in text its branches
// copy: read once from the text the inner values make, each value's place
// held by a placeholder. Each value must come between its own quotes ("x",
// as statements, quoted commands and cells give it at this level) and stand
// inside the quotes of the outer text, so that no keyword, comma or operator
// of the outer text can be found in it; null when the text cannot be planned
// so. `pieces` are the group's planned pieces, its text standing in the
// plan's source from `offset` on.
std::shared_ptr<const CConditionalPlan> PlanOuterConditional(const CString& text, int offset,
                                                             const std::vector<Piece>& pieces) {
    CString skeleton;
    size_t slots = 0;
    for (const Piece& piece : pieces) {
        if (piece.step == Step::Run) {
            const std::wstring_view run(text.GetString() + (piece.start - offset), static_cast<size_t>(piece.length));
            if (TextSlots::HoldsPlaceholder(run)) return nullptr;
            skeleton.str() += run;
            continue;
        }
        if (piece.step != Step::Statements && piece.step != Step::QuotedCommand && piece.step != Step::Cell)
            return nullptr;
        if (slots == TextSlots::kMax) return nullptr;
        // As EvalPlannedInner puts the value "x" in the text.
        if (piece.inQuotes) skeleton += L'"';
        skeleton += L'"';
        skeleton += static_cast<wchar_t>(TextSlots::kFirst + slots++);
        skeleton += L'"';
        if (piece.inQuotes) skeleton += L'"';
    }
    bool quoted = false;
    for (const wchar_t ch : skeleton.str()) {
        if (ch == L'"') quoted = !quoted;
        else if (TextSlots::IsPlaceholder(ch) && !quoted) return nullptr;
    }
    // Read as PlanExpression reads it. The values stand between quotes, never
    // at the ends nor within the five characters that tell a conditional.
    skeleton.Trim();
    if (skeleton.GetLength() <= 1 || skeleton[0] == L'!') return nullptr;
    const std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(skeleton);
    if (parsed->m_nKind != kKindConditional) return nullptr;
    const std::wstring& command = parsed->m_strText.str();
    const auto first = std::find_if(command.begin(), command.end(), TextSlots::IsPlaceholder);
    if (first - command.begin() < 5) return nullptr;
    return PlanConditional(parsed->m_strText, true);
}

// The pieces of `text`, which stands in the plan's source from `offset` on.
void PlanPieces(const CString& text, int offset, std::vector<Piece>& pieces, CCellLookTable& looks) {
    const wchar_t* const begin = text.GetString();
    ScanBraceGroups(
        text,
        [&](const wchar_t* run, size_t count) {
            Piece piece;
            piece.start = offset + static_cast<int>(run - begin);
            piece.length = static_cast<int>(count);
            pieces.push_back(std::move(piece));
        },
        [&](const CString& inner, bool inQuotes, int nesting, int start) {
            Piece piece;
            if (nesting == 1) {
                piece = PlanExpression(inner, looks, PlanFor::Keeping);
            } else if (nesting < CParser::kMaxExpansionDepth) {
                piece.step = Step::Nested;
                PlanPieces(inner, offset + start, piece.inner, looks);
                piece.conditional = PlanOuterConditional(inner, offset + start, piece.inner);
            } else {
                piece.step = Step::Unplanned;
            }
            piece.nesting = nesting;
            piece.inQuotes = inQuotes;
            pieces.push_back(std::move(piece));
        });
}

// The value of a planned expression. At the top of an expansion (top) a
// value's quotes go with the markers at once, so no quotes are put around it.
CString EvalPlannedExpression(CParser& parser, const Piece& piece, bool top) {
    CExpansionState& state = parser.State();
    switch (piece.step) {
    case Step::PageBreak:
        if (parser.m_pDoc) parser.m_pDoc->m_build.m_bPageBreak = 1;
        return piece.text;
    case Step::Cell: {
        state.Step(); // the evaluation of the cell's command
        CString cell = parser.MakeCellOfLook(*piece.cell);
        return top ? cell : Quoted(cell);
    }
    case Step::QuotedCommand: return top ? parser.EvalParsed(*piece.command) : Quoted(parser.EvalParsed(*piece.command));
    case Step::Command: return parser.EvalParsed(*piece.command);
    case Step::Conditional: {
        const ExpansionLevel level(state); // the evaluation of the command, as EvalParsed takes it
        return EvalPlannedConditional(parser, *piece.conditional);
    }
    case Step::Statements: return parser.ExecPlannedStatements(*piece.statements, top);
    default: return piece.text;
    }
}

// A planned group's value: its inner groups' values put into its text, and
// the expression they make evaluated.
CString EvalPlannedGroup(CParser& parser, const CString& source, const Piece& piece, bool top);

// Where the value of an inner group stands in the text EvalPlannedInner makes.
struct ValuePlace {
    size_t start = 0;
    size_t length = 0;
};

// The text of a group with groups inside, each inner group replaced by its
// value (between quotes where the group stands in quotes; an empty value
// stands nowhere); with `places`, also where each value stands in it.
CString EvalPlannedInner(CParser& parser, const CString& source, const Piece& group,
                         std::vector<ValuePlace>* places = nullptr) {
    CExpansionState& state = parser.State();
    const ExpansionLevel level(state);
    CString out;
    for (const Piece& piece : group.inner) {
        if (piece.step == Step::Run) {
            CExpansionState::Append(out, source.GetString() + piece.start, static_cast<size_t>(piece.length));
            continue;
        }
        state.RefuseDeeperThanTheBound(piece.nesting);
        const CString value = EvalPlannedGroup(parser, source, piece, false);
        if (places) places->push_back(ValuePlace{out.str().size() + (piece.inQuotes ? 1 : 0), value.str().size()});
        if (value.IsEmpty()) continue;
        if (piece.inQuotes) CExpansionState::Append(out, L"\"", 1);
        CExpansionState::Append(out, value);
        if (piece.inQuotes) CExpansionState::Append(out, L"\"", 1);
    }
    return out;
}

// A value that reads in the outer text as the placeholder it fills did: held
// between its own quotes, and between them nothing that the reading of the
// text or of its statements treats apart from other characters.
bool FillsItsSlot(std::wstring_view value) {
    if (value.size() < 2 || value.front() != L'"' || value.back() != L'"') return false;
    const std::wstring_view inside = value.substr(1, value.size() - 2);
    for (const wchar_t ch : inside) {
        switch (ch) {
        case L'"':
        case L'{':
        case L'}':
        case L'\r':
        case L'\n':
        case L'~': return false;
        default:
            if (TextSlots::IsPlaceholder(ch)) return false;
        }
    }
    return inside.find(L"&ASSIGN;") == std::wstring_view::npos;
}

// A group with groups inside whose outer expression is a planned conditional
// statement: read from the plan when every value fills its slot, else from
// the text the values make.
CString EvalOuterConditional(CParser& parser, const CString& source, const Piece& group) {
    std::vector<ValuePlace> places;
    const CString text = EvalPlannedInner(parser, source, group, &places);
    TextSlots slots;
    slots.values.reserve(places.size());
    for (const ValuePlace& place : places) {
        const std::wstring_view value(text.GetString() + place.start, place.length);
        if (!FillsItsSlot(value)) return parser.EvalExpression(text);
        slots.values.push_back(value.substr(1, value.size() - 2));
    }
    const ExpansionLevel level(parser.State()); // the evaluation of the command, as EvalParsed takes it
    return EvalPlannedConditional(parser, *group.conditional, &slots);
}

CString EvalPlannedGroup(CParser& parser, const CString& source, const Piece& piece, bool top) {
    if (piece.step == Step::Nested) {
        if (piece.conditional) return EvalOuterConditional(parser, source, piece);
        return parser.EvalExpression(EvalPlannedInner(parser, source, piece));
    }
    if (piece.step == Step::Unplanned) throw CExpansionDepthException(L"Braces nest too deep.");
    // The step the group's own text takes, as a text without groups that
    // gives itself.
    parser.State().Step();
    return EvalPlannedExpression(parser, piece, top);
}

// Appends the expansion of a planned text to `out`; the bound on its text
// counts from `from`, where it begins.
void ExpandPlanOnto(CParser& parser, const CString& source, const std::vector<Piece>& pieces, CString& out,
                    size_t from) {
    CExpansionState& state = parser.State();
    const ExpansionLevel level(state);
    // Whether the block font's cell texts hold no marker, read at the first
    // cell that asks: only the renderer publishes the block font, between
    // blocks, so it stays through the expansion (-1 not read yet).
    int plainFont = -1;
    for (const Piece& piece : pieces) {
        if (piece.step == Step::Run) {
            CExpansionState::CheckRoom(out.str().size() - from, static_cast<size_t>(piece.length));
            out.str().append(source.GetString() + piece.start, static_cast<size_t>(piece.length));
            continue;
        }
        state.RefuseDeeperThanTheBound(piece.nesting);
        if (parser.m_pDoc && piece.step == Step::Cell && piece.cell->plain &&
            (plainFont < 0 ? (plainFont = parser.IsPlainCellFont()) : plainFont) != 0) {
            // A cell without a marker goes into the text at once, as its
            // value would after resolving them (in the block font texts the
            // document's table state keeps), after the steps of the group's
            // text and of the cell's command.
            state.Step();
            state.Step();
            parser.AppendPlainCellOfLook(out, *piece.cell, from);
            continue;
        }
        CString value = EvalPlannedGroup(parser, source, piece, true);
        AppendGroupValue(parser, out, value, from);
    }
}

// The plan of a text given to Parse or ExpandBraces, kept with the parser's
// state while it lives (up to kMaxTextPlans texts, none longer than
// kMaxPlannedLength).
std::shared_ptr<const CExpansionPlan> PlanOfText(CExpansionState& state, const CString& text) {
    auto& plans = state.textPlans;
    if (const auto found = plans.find(text.str()); found != plans.end()) return found->second;
    auto plan = std::make_shared<const CExpansionPlan>(text, CellLooks(state));
    if (text.GetLength() <= CExpansionPlan::kMaxPlannedLength) {
        if (plans.size() >= CExpansionState::kMaxTextPlans ||
            state.textPlanChars > CExpansionState::kMaxTextPlanChars) {
            plans.clear();
            state.textPlanChars = 0;
        }
        plans.emplace(plan->source.str(), plan);
        state.textPlanChars += text.str().size();
    }
    return plan;
}

} // namespace

CExpansionPlan::CExpansionPlan(const CString& text, CCellLookTable& looks) : source(text) {
    PlanPieces(source, 0, pieces, looks);
}

CString CParser::ExpandBraces(const CString& text) {
    const std::shared_ptr<const CExpansionPlan> plan = PlanOfText(m_state, text);
    CString out;
    out.str().reserve(static_cast<size_t>(text.GetLength()) * 2);
    ExpandPlanOnto(*this, plan->source, plan->pieces, out, 0);
    return out;
}

void CParser::ParseBlockInto(const CPun& record, CString& out) {
    const CString& text = record.m_strValue;
    out.Empty();
    if (text.GetLength() <= CExpansionPlan::kMaxPlannedLength)
        out.str().reserve(static_cast<size_t>(text.GetLength()) * 2);
    ParseBlockOnto(record, out);
}

void CParser::ParseBlockOnto(const CPun& record, CString& out) {
    const CString& text = record.m_strValue;
    if (text.GetLength() > CExpansionPlan::kMaxPlannedLength) {
        out += Parse(text);
        return;
    }
    // The expansion begins here: the bound on its text counts from here, and
    // a failure takes back what it appended. Nothing on the block path reads
    // the source back: it stays with the record, and only Parse keeps a copy.
    const size_t from = out.str().size();
    try {
        // The kept plan serves while the record's text reads as the plan's
        // source. The text is compared at every build rather than the plan
        // dropped where the text is written: the text is a public field that
        // the archive, the editors and the library write in many places,
        // some through references, and one write that forgot the plan would
        // give a wrong page. The comparison costs about 1 % of a rebuild of a
        // long contract (a whole compare of each unchanged block's text).
        if (!record.m_expansionPlan || record.m_expansionPlan->source != text)
            record.m_expansionPlan = std::make_shared<const CExpansionPlan>(text, CellLooks(m_state));
        const CExpansionPlan& plan = *record.m_expansionPlan;
        ExpandPlanOnto(*this, plan.source, plan.pieces, out, from);
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        out.str().resize(from);
        out += ExpansionErrorForm(text);
        return;
    }
#ifdef ORDOVELL_EXPANSION_TRACE
    Trace(text, CString(out.str().substr(from)));
#endif
}

CString CParser::EvalNested(const CString& expression) {
    Piece group;
    PlanPieces(expression, 0, group.inner, CellLooks(m_state));
    return EvalPlannedInner(*this, expression, group);
}

CString CParser::EvalExpression(const CString& expression) {
    return EvalPlannedExpression(*this, PlanExpression(expression, CellLooks(m_state), PlanFor::OneEvaluation), false);
}
