// The plan of a text, and the running of it: what the scan of a template
// text finds, read once, and its expansion at each build. Every expansion runs
// a plan: a block's is kept with its record, the plans of the texts given to
// Parse and ExpandBraces with the parser's state, and an expression made at
// the expansion is planned for its one evaluation.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/CString.h"

class CExpansionState;
class CMyCommand;
class CParser;
class CPun;
struct CCellLook;
struct CCellLookTable;
struct CConditionalPlan;
struct CStatementsPlan;

// What the scan of a text finds, in order (runs of plain text and brace
// groups, the text cut where the scan stops), with the expression of every
// group that holds no braces already read: its constant value, its parsed
// command or its planned statements. A group with groups inside holds the
// plan of its own text; the expression its inner values make is read at each
// expansion, as it depends on them.
class CExpansionPlan {
public:
    enum class PieceKind {
        Run,           // plain text: source[start, start + length), as every piece's text stands
                       // (a group's inner text, without its braces)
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
        PieceKind kind = PieceKind::Run;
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

    // Texts given to Parse up to this length are kept with their plans; a
    // longer one is planned for each expansion. (A block's plan is kept with
    // its record whatever its length.)
    static constexpr int kMaxPlannedLength = 1 << 18;

    CExpansionPlan(const CString& text, CCellLookTable& looks);

    CString source;
    std::vector<Piece> pieces;
};

// The looks of the table cells a parser plans, by the texts of their commands.
struct CCellLookTable {
    // Cleared when it holds this many, so that a hostile template's many
    // different cells cannot make it grow without end.
    static constexpr size_t kMaxKept = 4096;
    std::unordered_map<std::wstring, std::shared_ptr<const CCellLook>> looks;
};

// A block of the document (record.m_strValue) expanded as Parse expands a
// text, giving the expansion in `out` (its text replaced, its memory reused).
// The block's plan is kept with the record (CPun::m_expansionPlan) and serves
// the next build while the text stays the same, however long the text: the
// plan is made at each build all the same, and kept it holds memory in
// proportion to the document, as the text itself does.
void ExpandBlockInto(CParser& parser, const CPun& record, CString& out);
// The same appending the expansion to `out` after the text it holds: the
// bounds of the expansion count from where it begins, and an expansion that
// fails leaves its red form there.
void ExpandBlockOnto(CParser& parser, const CPun& record, CString& out);

// The plan of a text given to Parse or ExpandBraces, kept with the parser's
// state while it lives (up to CExpansionState::kMaxTextPlans texts, none
// longer than CExpansionPlan::kMaxPlannedLength).
std::shared_ptr<const CExpansionPlan> PlanOfText(CExpansionState& state, const CString& text);
// The plan of a block's text, to be kept with the block.
std::shared_ptr<const CExpansionPlan> PlanOfBlock(CExpansionState& state, const CString& text);
// Appends the expansion of a planned text to `out`; the bound on its text
// counts from `from`, where it begins.
void ExpandPlanOnto(CParser& parser, const CExpansionPlan& plan, CString& out, size_t from);
// The brace groups inside one expression replaced by their values (EvalNested).
CString EvalGroupsOf(CParser& parser, const CString& expression);
// The value of one expression without braces, planned for this one evaluation
// (EvalExpression).
CString EvalExpressionOnce(CParser& parser, const CString& expression);

// From the expander core: appends a top-level group's value as the text takes
// it, the markers resolved and, in the interactive document, a value that
// shows text highlighted. The output bound counts the text from `from`.
void AppendGroupValue(const CParser& parser, CString& out, CString& value, size_t from = 0);

#ifdef ORDOVELL_EXPANSION_TRACE
// From the expander core, in a verification build: writes an expansion, its
// text and its result, to the file named by ORDOVELL_EXPANSION_TRACE_FILE, so
// that two versions of the expander can be compared over the whole test
// suite.
void TraceExpansion(const CString& text, const CString& result);
#endif
