// The plan of a conditional statement's text (its reading), and its
// evaluation, which every conditional statement goes through (EvalIfElse
// reads its text into a plan and evaluates that). A reading is kept with the
// plan of a template text, or per thread by its text; a statement longer than
// kMaxPlannedConditionalLength is read again at each evaluation.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/CString.h"

class CParser;
struct CConditionalPlan;
struct TextSlots;

// Texts up to this length, with up to this many links, are planned to be
// kept with a template text's plan; any other statement is read by
// EvalIfElse when it is evaluated: its reading is kept per thread by its text
// when the text is no longer than this (until the memo, full, drops all it
// holds), and a longer text is read again at each evaluation.
inline constexpr int kMaxPlannedConditionalLength = 16384;
inline constexpr size_t kMaxPlannedConditionalLinks = 64;

// The plan of a conditional statement's text (as the parsed command holds
// it) to be kept, or null when EvalIfElse reads it at its evaluation instead
// (a text or a chain too long, a reading that fails). With slots, the text
// holds placeholders (TextSlots) that values fill at each build: it is
// planned only when they all stand in text a branch copies, never in a
// condition, a name or an assigned variable.
std::shared_ptr<const CConditionalPlan> PlanConditional(const CString& text, bool withSlots = false);

// The value of the planned statement (with its placeholders filled by
// `slots`): its links' conditions decided in order, and the statements of the
// branch taken executed.
CString EvalPlannedConditional(CParser& parser, const CConditionalPlan& plan, const TextSlots* slots = nullptr);
