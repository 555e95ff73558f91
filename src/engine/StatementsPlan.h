// Statements read once: the statements of a text as ExecAssignments splits
// and plans them, kept by their text, and their execution, which every
// statement goes through (ExecAssignments plans its text and executes that).
#pragma once

#include <memory>

#include "platform/CString.h"

class CParser;
struct CStatementsPlan;
struct TextSlots;

// The statements of a text, split and planned (kept by their text in a memo
// of this thread).
std::shared_ptr<const CStatementsPlan> PlanStatementsOf(const CString& text);

// The planned statements executed. Bare, the values of statements that
// assign nothing and compute nothing come without the quotes around them,
// for a caller that drops every quote of the result.
CString ExecPlannedStatements(CParser& parser, const CStatementsPlan& plan, bool bare = false);

// True when the placeholders of planned statements stand only in the text
// they copy, never in a name or in the variable an assignment sets.
bool SlotsOnlyInCopiedText(const CStatementsPlan& plan);

// The statements executed as ExecPlannedStatements executes them, their
// copied text filled by the slots.
CString ExecFilledStatements(CParser& parser, const CStatementsPlan& plan, const TextSlots& slots);
