// The plan of a text and its running: the scanner that finds the expressions
// of a template text, the reading of each expression once (its one-character
// code, comment, literal, command, conditional statement or statements), and
// the depth-first evaluation of the planned groups at each build; and the
// expansion of a document block, whose plan is kept with the block.
#include "engine/ExpansionPlan.h"

#include "engine/ConditionalPlan.h"
#include "engine/ExpansionState.h"
#include "engine/Parser.h"
#include "engine/ParserAccess.h"
#include "engine/StatementsPlan.h"
#include "engine/Tables.h"
#include "engine/TextSlots.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

using Piece = CExpansionPlan::Piece;
using PieceKind = CExpansionPlan::PieceKind;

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
    piece.kind = PieceKind::Constant;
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
            if (code.pageBreak) piece.kind = PieceKind::PageBreak;
            break;
        }
        return piece;
    }
    if (expr[0] == L'!') return piece;

    std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(expr);
    for (const KindRouteRow& row : kKindRoutes) {
        if (row.kind != parsed->m_nKind) continue;
        if (parsed->m_nKind == kKindCell) {
            piece.kind = PieceKind::Cell;
            piece.cell = LookOfCell(expr, *parsed, looks);
            piece.command = std::move(parsed);
            return piece;
        }
        switch (row.route) {
        case KindRoute::QuotedCommand: piece.kind = PieceKind::QuotedCommand; break;
        case KindRoute::Command:
            piece.kind = PieceKind::Command;
            if (use == PlanFor::Keeping && parsed->m_nKind == kKindConditional &&
                (piece.conditional = PlanConditional(parsed->m_strText)))
                piece.kind = PieceKind::Conditional;
            break;
        case KindRoute::Literal: piece.text = parsed->m_strLiteral; return piece;
        }
        piece.command = std::move(parsed);
        return piece;
    }
    piece.kind = PieceKind::Statements;
    piece.statements = PlanStatementsOf(expr);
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
        if (piece.kind == PieceKind::Run) {
            const std::wstring_view run(text.GetString() + (piece.start - offset), static_cast<size_t>(piece.length));
            if (TextSlots::HoldsPlaceholder(run)) return nullptr;
            skeleton.str() += run;
            continue;
        }
        if (piece.kind != PieceKind::Statements && piece.kind != PieceKind::QuotedCommand && piece.kind != PieceKind::Cell)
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
                piece.kind = PieceKind::Nested;
                PlanPieces(inner, offset + start, piece.inner, looks);
                piece.conditional = PlanOuterConditional(inner, offset + start, piece.inner);
            } else {
                piece.kind = PieceKind::Unplanned;
            }
            piece.start = offset + start;
            piece.length = inner.GetLength();
            piece.nesting = nesting;
            piece.inQuotes = inQuotes;
            pieces.push_back(std::move(piece));
        });
}

// The value of a planned expression. At the top of an expansion (top) a
// value's quotes go with the markers at once, so no quotes are put around it.
CString EvalPlannedExpression(CParser& parser, const Piece& piece, bool top) {
    CExpansionState& state = ParserAccess::State(parser);
    switch (piece.kind) {
    case PieceKind::PageBreak:
        if (parser.m_pDoc) parser.m_pDoc->m_build.m_bPageBreak = 1;
        return piece.text;
    case PieceKind::Cell: {
        // The cell's command evaluated, from the look read once.
        CString cell;
        if (state.Shortcuts()) {
            state.Pay(ExpansionCharge::Command);
            cell = ParserAccess::MakeCellOfLook(parser, *piece.cell);
        } else {
            cell = ParserAccess::EvalParsed(parser, *piece.command);
        }
        return top ? cell : Quoted(cell);
    }
    case PieceKind::QuotedCommand:
        return top ? ParserAccess::EvalParsed(parser, *piece.command)
                   : Quoted(ParserAccess::EvalParsed(parser, *piece.command));
    case PieceKind::Command: return ParserAccess::EvalParsed(parser, *piece.command);
    case PieceKind::Conditional: {
        // The conditional's command evaluated, from the reading kept with the plan.
        if (!state.Shortcuts()) return ParserAccess::EvalParsed(parser, *piece.command);
        const ExpansionLevel level(state, ExpansionCharge::Command);
        return EvalPlannedConditional(parser, *piece.conditional);
    }
    case PieceKind::Statements: return ExecPlannedStatements(parser, *piece.statements, top);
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
    CExpansionState& state = ParserAccess::State(parser);
    const ExpansionLevel level(state, ExpansionCharge::Expansion);
    CString out;
    for (const Piece& piece : group.inner) {
        if (piece.kind == PieceKind::Run) {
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
    const ExpansionLevel level(ParserAccess::State(parser), ExpansionCharge::Command);
    return EvalPlannedConditional(parser, *group.conditional, &slots);
}

CString EvalPlannedGroup(CParser& parser, const CString& source, const Piece& piece, bool top) {
    if (piece.kind == PieceKind::Unplanned) throw CExpansionDepthException(L"Braces nest too deep.");
    CExpansionState& state = ParserAccess::State(parser);
    // In full: the group's text expanded, and the expression it makes read and evaluated.
    if (!state.Shortcuts()) return parser.EvalExpression(parser.EvalNested(source.Mid(piece.start, piece.length)));
    if (piece.kind == PieceKind::Nested) {
        if (piece.conditional) return EvalOuterConditional(parser, source, piece);
        return parser.EvalExpression(EvalPlannedInner(parser, source, piece));
    }
    // The expansion of the group's text, which holds no group and gives
    // itself (its text charged as the expansion would copy it).
    state.Pay(ExpansionCharge::Expansion, static_cast<size_t>(piece.length));
    return EvalPlannedExpression(parser, piece, top);
}

// Appends the expansion of planned pieces to `out`; the bound on its text
// counts from `from`, where it begins.
void ExpandPiecesOnto(CParser& parser, const CString& source, const std::vector<Piece>& pieces, CString& out,
                      size_t from) {
    CExpansionState& state = ParserAccess::State(parser);
    const ExpansionLevel level(state, ExpansionCharge::Expansion);
    // Whether the block font's cell texts hold no marker, read at the first
    // cell that asks: only the renderer publishes the block font, between
    // blocks, so it stays through the expansion (-1 not read yet).
    int plainFont = -1;
    for (const Piece& piece : pieces) {
        if (piece.kind == PieceKind::Run) {
            CExpansionState::CheckRoom(out.str().size() - from, static_cast<size_t>(piece.length));
            out.str().append(source.GetString() + piece.start, static_cast<size_t>(piece.length));
            continue;
        }
        state.RefuseDeeperThanTheBound(piece.nesting);
        if (parser.m_pDoc && piece.kind == PieceKind::Cell && piece.cell->plain && state.Shortcuts() &&
            (plainFont < 0 ? (plainFont = ParserAccess::IsPlainCellFont(parser)) : plainFont) != 0) {
            // A cell without a marker goes into the text at once, as its
            // value would after resolving them (in the block font texts the
            // document's table state keeps), for the charges of the group's
            // text and of the cell's command.
            state.Pay(ExpansionCharge::Expansion, static_cast<size_t>(piece.length));
            state.Pay(ExpansionCharge::Command);
            ParserAccess::AppendPlainCellOfLook(parser, out, *piece.cell, from);
            continue;
        }
        CString value = EvalPlannedGroup(parser, source, piece, true);
        AppendGroupValue(parser, out, value, from);
    }
}

} // namespace

CExpansionPlan::CExpansionPlan(const CString& text, CCellLookTable& looks) : source(text) {
    PlanPieces(source, 0, pieces, looks);
}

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

std::shared_ptr<const CExpansionPlan> PlanOfBlock(CExpansionState& state, const CString& text) {
    return std::make_shared<const CExpansionPlan>(text, CellLooks(state));
}

void ExpandBlockInto(CParser& parser, const CPun& record, CString& out) {
    const CString& text = record.m_strValue;
    out.Empty();
    out.str().reserve(static_cast<size_t>(text.GetLength()) * 2);
    ExpandBlockOnto(parser, record, out);
}

void ExpandBlockOnto(CParser& parser, const CPun& record, CString& out) {
    const CString& text = record.m_strValue;
    // Outside a page, a build of its own by the text's length, as Parse's.
    const BuildBound bound(text.str());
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
            record.m_expansionPlan = PlanOfBlock(ParserAccess::State(parser), text);
        ExpandPlanOnto(parser, *record.m_expansionPlan, out, from);
    } catch (const CBuildInterrupted&) {
        throw;
    } catch (const CException&) {
        out.str().resize(from);
        out += ExpansionErrorForm(text);
        return;
    }
#ifdef ORDOVELL_EXPANSION_TRACE
    TraceExpansion(text, CString(out.str().substr(from)));
#endif
}

void ExpandPlanOnto(CParser& parser, const CExpansionPlan& plan, CString& out, size_t from) {
    ExpandPiecesOnto(parser, plan.source, plan.pieces, out, from);
}

CString EvalGroupsOf(CParser& parser, const CString& expression) {
    Piece group;
    PlanPieces(expression, 0, group.inner, CellLooks(ParserAccess::State(parser)));
    return EvalPlannedInner(parser, expression, group);
}

CString EvalExpressionOnce(CParser& parser, const CString& expression) {
    CCellLookTable& looks = CellLooks(ParserAccess::State(parser));
    return EvalPlannedExpression(parser, PlanExpression(expression, looks, PlanFor::OneEvaluation), false);
}
