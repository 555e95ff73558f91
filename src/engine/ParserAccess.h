// What the engine's plan runners reach of a parser beyond its public
// routines: its expansion state and the evaluation helpers behind those
// routines. The runners are the plan of a text (ExpansionPlan.cpp), the
// conditional plan (Conditions.cpp) and the statements plan
// (Statements.cpp); the engine's tests reach the same through here. Each
// forwarder gives what the parser's own helper gives, inline.
#pragma once

#include <cstddef>

#include "engine/ExpansionState.h"
#include "engine/Parser.h"
#include "platform/CString.h"

class ParserAccess {
public:
    // The state of the parser's expansions: the counters every evaluation
    // pays its charge to, and what the parser has read and keeps.
    static CExpansionState& State(CParser& parser) { return parser.m_state; }

    // EvalCommand on a copy of a parsed command (CMyCommand::ParsedOf) made
    // on the parser's document; the parsed command stays unchanged.
    static CString EvalParsed(CParser& parser, const CMyCommand& parsed) { return parser.EvalParsed(parsed); }
    // EvalCommand working on the caller's command, which it changes.
    static CString EvalCommandInPlace(CParser& parser, CMyCommand& cmd) { return parser.EvalCommandInPlace(cmd); }

    // MakeCell of a command whose look (CellLookOf) was read before.
    static CString MakeCellOfLook(CParser& parser, const CCellLook& look) { return parser.MakeCellOfLook(look); }
    // Whether the texts cells write for the current block font hold no
    // marker (made again first when the font changed).
    static bool IsPlainCellFont(CParser& parser) { return parser.IsPlainCellFont(); }
    // Appends a cell whose look holds no marker, in a block font
    // IsPlainCellFont has just found plain; the output bound counts from
    // `from` on.
    static void AppendPlainCellOfLook(CParser& parser, CString& out, const CCellLook& look, size_t from) {
        parser.AppendPlainCellOfLook(out, look, from);
    }

    // What a value reads as, kept while the parser lives.
    static ValueKind KindOfValue(CParser& parser, const CString& value, bool number = true) {
        return parser.KindOfValue(value, number);
    }
};
