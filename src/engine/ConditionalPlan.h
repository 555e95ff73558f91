// Conditional statements read once: the plan of a conditional statement's
// text, kept with the template, and its evaluation at each build.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/CString.h"

class CParser;
struct CConditionalPlan;

// Texts up to this length, with up to this many links, are planned; a longer
// chain is read from its text at every build.
inline constexpr int kMaxPlannedConditionalLength = 16384;
inline constexpr size_t kMaxPlannedConditionalLinks = 64;

// The plan of a conditional statement's text (as the parsed command holds
// it), or null when the text is read at every build instead.
std::shared_ptr<const CConditionalPlan> PlanConditional(const CString& text);

// What EvalIfElse gives for the planned text: the same evaluations of the
// same operands in the same order, and the statements of the branch taken.
CString EvalPlannedConditional(CParser& parser, const CConditionalPlan& plan);
