// The conditions of interview questions and options: a question is hidden
// while its condition holds, an option is available while its condition
// holds. Same syntax and operators as the document's conditions, but an
// operand is only a quoted text, a written number or the answer of a question
// found by name on the interview pages.
#pragma once

#include "platform/CString.h"

class CShell;

// The data-entry pane owns one and points it at its document's interview
// before each pass over the conditions.
struct InterviewConditionEvaluator {
    CString m_strCondition;      // the condition of the latest call
    CShell* m_pInterview = nullptr;
};

// 1 when the condition holds over the interview's answers, else 0 (also for a
// condition whose parentheses nest deeper than kMaxConditionNesting).
int EvalInterviewCondition(InterviewConditionEvaluator* evaluator, const CString& condition);

CString ReduceInterviewParentheses(InterviewConditionEvaluator* evaluator, const CString& condition);
int EvalInterviewAtom(InterviewConditionEvaluator* evaluator, CString atom);
CString EvalInterviewOperand(InterviewConditionEvaluator* evaluator, const CString& atom, int position, int& type,
                             bool left);
// The answer of the first question of that name (blanks and letter case do
// not matter) with its double quotes removed; empty for a hidden question, for
// the text of an option that is not available, and for an unknown name.
CString FindInterviewAnswer(InterviewConditionEvaluator* evaluator, const CString& name);
// 69 quoted text, 57 written number, 0 name.
int ClassifyOperand(CString operand);
// FindKeyword with the keyword as a plain text.
int FindConditionKeyword(const CString& text, const wchar_t* keyword);
