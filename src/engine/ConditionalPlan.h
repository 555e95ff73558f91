// Conditional statements read once: the plan of a conditional statement's
// text, kept with the template, and its evaluation at each build.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/CString.h"

class CParser;
struct CConditionalPlan;
struct TextSlots;

// Texts up to this length, with up to this many links, are planned; a longer
// chain is read from its text at every build.
inline constexpr int kMaxPlannedConditionalLength = 16384;
inline constexpr size_t kMaxPlannedConditionalLinks = 64;

// The plan of a conditional statement's text (as the parsed command holds
// it), or null when the text is read at every build instead. With slots, the
// text holds placeholders (TextSlots) that values fill at each build: it is
// planned only when they all stand in text a branch copies, never in a
// condition, a name or an assigned variable.
std::shared_ptr<const CConditionalPlan> PlanConditional(const CString& text, bool withSlots = false);

// What EvalIfElse gives for the planned text (with its placeholders filled by
// `slots`): the same evaluations of the same operands in the same order, and
// the statements of the branch taken.
CString EvalPlannedConditional(CParser& parser, const CConditionalPlan& plan, const TextSlots* slots = nullptr);
