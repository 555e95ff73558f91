// The roads of an interview page's fields back into the interview: reading
// the fields, storing the focused one, the conditions that hide questions
// and make options unavailable, and the edits the page needs afterwards.
//
// Fields are found by what the page builder wrote into them, never by their
// position: a text field by its id and its name ("id" followed by the same
// index), an option by its name (the question's index) and its class (the
// option's index), a row by its id ("tr" followed by the index), a caption
// as the first element with the id "caption" after its row. So a question
// of a kind without a row, a choice question without options, or a caption
// holding fields of its own cannot shift the answers into other questions.
#include "engine/InterviewCondition.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Chars.h"
#include "render/InterviewPage.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The number a page wrote as an index: decimal digits only, small enough.
int ReadIndex(const CString& text, int from = 0) {
    const int length = text.GetLength() - from;
    if (length < 1 || length > 6) return -1;
    int value = 0;
    for (int k = from; k < text.GetLength(); ++k) {
        const wchar_t ch = text.GetAt(k);
        if (ch < L'0' || ch > L'9') return -1;
        value = value * 10 + (ch - L'0');
    }
    return value;
}

bool SameUpper(const CString& text, const wchar_t* upper) { return CharUpperW(text) == upper; }

// The page P of the document when its fields may be read; null otherwise.
CRaz* ReadablePage(CKveldDoc& doc, int page) {
    if (doc.m_nCurPage < 1 || page < 1) return nullptr;
    return doc.m_body.m_shellInterview.GetRaz(page - 1);
}

// The question of page `raz` whose text field this element is, or -1.
int TextFieldQuestion(const CRaz& raz, const PageElement& element) {
    const bool field = SameUpper(element.tag, L"TEXTAREA") ||
                       (SameUpper(element.tag, L"INPUT") && SameUpper(element.type, L"TEXT"));
    // A held-back answer's field shows only its beginning.
    if (!field || element.className == kHeldBackClass) return -1;
    const int k = ReadIndex(element.id);
    if (k < 0 || k >= raz.GetParCount() || element.name.Left(2) != L"id" || ReadIndex(element.name, 2) != k)
        return -1;
    return IsTextQuestion(raz.GetPar(k)->m_header.m_nType) ? k : -1;
}

// The question index of a row element ("tr" followed by the index), or -1.
int RowQuestion(const CRaz& raz, const PageElement& element) {
    if (!SameUpper(element.tag, L"TR") || !SameUpper(element.id.Left(2), L"TR")) return -1;
    const int k = ReadIndex(element.id, 2);
    return k < raz.GetParCount() ? k : -1;
}

} // namespace

void CollectAnswers(CKveldDoc& doc, int page, const PageSnapshot& snapshot) {
    CRaz* raz = ReadablePage(doc, page);
    if (!raz) return;
    const int count = raz->GetParCount();
    // The checked option texts of each choice question, in page order, and
    // whether any of its options was on the page.
    std::vector<CString> chosen(static_cast<size_t>(count));
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (const PageElement& element : snapshot.elements) {
        const int k = TextFieldQuestion(*raz, element);
        if (k >= 0) {
            raz->GetPar(k)->m_header.m_strValue = element.value;
            continue;
        }
        if (!SameUpper(element.tag, L"INPUT") ||
            !(SameUpper(element.type, L"RADIO") || SameUpper(element.type, L"CHECKBOX")))
            continue;
        const int q = ReadIndex(element.name);
        const int j = ReadIndex(element.className);
        if (q < 0 || q >= count || j < 0) continue;
        CPar* question = raz->GetPar(q);
        if (!IsChoiceQuestion(question->m_header.m_nType) || j >= question->GetPunCount()) continue;
        question->GetPun(static_cast<WORD>(j))->m_nSelected = element.checked ? 1 : 0;
        seen[static_cast<size_t>(q)] = true;
        if (element.checked) chosen[static_cast<size_t>(q)] += element.value + L" ";
    }
    for (int q = 0; q < count; ++q) {
        if (!seen[static_cast<size_t>(q)]) continue;
        CString answer = chosen[static_cast<size_t>(q)];
        answer.TrimRight();
        raz->GetPar(q)->m_header.m_strValue = answer;
    }
}

void StoreActiveValue(CKveldDoc& doc, int page, const PageSnapshot& snapshot) {
    CRaz* raz = ReadablePage(doc, page);
    if (!raz || snapshot.active < 0 || snapshot.active >= static_cast<int>(snapshot.elements.size())) return;
    const PageElement& element = snapshot.elements[static_cast<size_t>(snapshot.active)];
    const int k = TextFieldQuestion(*raz, element);
    if (k >= 0) raz->GetPar(k)->m_header.m_strValue = element.value;
}

std::vector<PageEdit> RefreshCaptions(CKveldDoc& doc, int page, const PageSnapshot& snapshot) {
    std::vector<PageEdit> edits;
    CRaz* raz = ReadablePage(doc, page);
    if (!raz) return edits;
    // The captions of a page are one build, as when the page was built.
    const BuildBound bound(doc);
    CParser parser(&doc);
    int row = -1;  // the row whose caption is still to come
    for (size_t at = 0; at < snapshot.elements.size(); ++at) {
        const PageElement& element = snapshot.elements[at];
        const int k = RowQuestion(*raz, element);
        if (k >= 0) {
            row = k;
            continue;
        }
        if (row < 0 || !SameUpper(element.id, L"CAPTION")) continue;
        const CPun& header = raz->GetPar(row)->m_header;
        row = -1;
        if (header.m_strCaption.Find(L'{') < 0) continue;
        CString caption = parser.Parse(header.m_strCaption);
        caption.Remove(L'"');
        caption.Remove(L'\'');
        edits.push_back({PageEdit::Kind::InnerHtml, EditTarget::Caller, static_cast<int>(at), caption});
    }
    return edits;
}

std::vector<PageEdit> RefreshRowVisibility(CKveldDoc& doc, int page, const PageSnapshot& snapshot) {
    std::vector<PageEdit> edits;
    CRaz* raz = ReadablePage(doc, page);
    if (!raz) return edits;
    for (size_t at = 0; at < snapshot.elements.size(); ++at) {
        const int k = RowQuestion(*raz, snapshot.elements[at]);
        if (k < 0) continue;
        const bool hidden = raz->GetPar(k)->m_header.m_nState != 0;
        edits.push_back({PageEdit::Kind::StyleDisplay, EditTarget::Caller, static_cast<int>(at),
                         hidden ? CString(L"none") : CString()});
    }
    return edits;
}

namespace {

// Sets the option states of a choice question from their conditions; an
// option without a condition keeps its state.
void EvaluateOptions(InterviewConditionEvaluator& evaluator, CPar& question) {
    if (!IsChoiceQuestion(question.m_header.m_nType)) return;
    for (int j = 0; j < question.GetPunCount(); ++j) {
        CPun& option = *question.GetPun(static_cast<WORD>(j));
        if (option.m_strCondition.IsEmpty()) continue;
        option.m_nState = EvalInterviewCondition(&evaluator, option.m_strCondition) ? 0 : 1;
    }
}

} // namespace

namespace {

// Calls the function with the page index and each question of the interview,
// page by page in order, with an evaluator over the interview.
template <class Function> void ForEachQuestion(CKveldDoc& doc, Function function) {
    CShell& interview = doc.m_body.m_shellInterview;
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &interview;
    for (int p = 0; p < interview.GetRazCount(); ++p) {
        CRaz& raz = *interview.GetRaz(p);
        for (int q = 0; q < raz.GetParCount(); ++q) function(evaluator, p, *raz.GetPar(q));
    }
}

// The states of every question and option of the interview, to be put back
// when a pass over the conditions is interrupted.
class InterviewStates {
public:
    explicit InterviewStates(CShell& interview) : m_interview(interview) {
        Visit([this](WORD& state) { m_states.push_back(state); });
    }
    void Restore() {
        size_t i = 0;
        Visit([&](WORD& state) { state = m_states[i++]; });
    }

private:
    template <class Function> void Visit(Function function) {
        for (int p = 0; p < m_interview.GetRazCount(); ++p) {
            CRaz& raz = *m_interview.GetRaz(p);
            for (int q = 0; q < raz.GetParCount(); ++q) {
                CPar& question = *raz.GetPar(q);
                function(question.m_header.m_nState);
                for (int k = 0; k < question.GetPunCount(); ++k)
                    function(question.GetPun(static_cast<WORD>(k))->m_nState);
            }
        }
    }
    CShell& m_interview;
    std::vector<WORD> m_states;
};

// Runs a pass over the conditions: a pass either ends or, interrupted,
// leaves every state as it found it before the interruption goes on.
template <class Pass> void AllOrNothing(CKveldDoc& doc, Pass pass) {
    InterviewStates states(doc.m_body.m_shellInterview);
    try {
        pass();
    } catch (const CBuildInterrupted&) {
        states.Restore();
        throw;
    }
}

void EvaluateConditionsAllPass(CKveldDoc& doc) {
    ForEachQuestion(doc, [](InterviewConditionEvaluator& evaluator, int, CPar& question) {
        const bool holds = EvalInterviewCondition(&evaluator, question.m_header.m_strCondition) != 0;
        question.m_header.m_nState = holds ? 1 : 0;
        // The options of a question just hidden are left as they are.
        if (!holds) EvaluateOptions(evaluator, question);
    });
}

void EvaluateConditionsPass(CKveldDoc& doc, int page) {
    ForEachQuestion(doc, [&doc, page](InterviewConditionEvaluator& evaluator, int p, CPar& question) {
        const WORD before = question.m_header.m_nState;
        const WORD now = EvalInterviewCondition(&evaluator, question.m_header.m_strCondition) ? 1 : 0;
        question.m_header.m_nState = now;
        // A question of the page being edited that changes its state may
        // change what the questions before it depend on: one more full pass.
        if (before != now && p == page - 1) EvaluateConditionsAllPass(doc);
        EvaluateOptions(evaluator, question);
    });
}

} // namespace

void EvaluateConditionsAll(CKveldDoc& doc) {
    AllOrNothing(doc, [&doc] { EvaluateConditionsAllPass(doc); });
}

void EvaluateConditions(CKveldDoc& doc, int page) {
    if (doc.m_nCurPage < 1 || page < 1) return;
    AllOrNothing(doc, [&doc, page] { EvaluateConditionsPass(doc, page); });
}

size_t CallTextLength(const CString& text) {
    size_t length = 0;
    for (const wchar_t ch : text.str()) {
        if (ch == L'"' || ch == L'\\' || ch == L'\b' || ch == L'\t' || ch == L'\n' || ch == L'\f' || ch == L'\r')
            length += 2;
        else if (ch < 0x20 || (ch >= 0xD800 && ch <= 0xDFFF))
            length += 6;  // \u00XX, and a lone half of a pair
        else
            length += static_cast<unsigned>(ch) > 0xFFFF ? 2 : 1;
    }
    return length;
}

std::vector<bool> HeldBackAnswers(const CKveldDoc& doc, int section) {
    const CRaz* raz = doc.m_body.m_shellInterview.GetRaz(section);
    if (!raz) return {};
    const int count = raz->GetParCount();
    std::vector<bool> held(static_cast<size_t>(count), false);
    // What the page's calls carry: the text answers and the option texts.
    std::vector<std::pair<size_t, int>> answers;
    size_t total = 0;
    for (int q = 0; q < count; ++q) {
        const CPar& question = *raz->GetPar(q);
        if (IsTextQuestion(question.m_header.m_nType)) {
            const size_t length = CallTextLength(question.m_header.m_strValue);
            answers.push_back({length, q});
            total += length;
        } else if (IsChoiceQuestion(question.m_header.m_nType)) {
            for (int j = 0; j < question.GetPunCount(); ++j)
                total += CallTextLength(question.GetPun(static_cast<WORD>(j))->m_strValue);
        }
    }
    std::sort(answers.begin(), answers.end(), std::greater<>());
    for (const auto& [length, q] : answers) {
        if (total <= kPageAnswersLimit) break;
        held[static_cast<size_t>(q)] = true;
        total -= length;
    }
    return held;
}

bool IsLibraryDocument(const CKveldDoc& doc) { return doc.GetPathName().Find(L"Библиотека.ordv") >= 0; }
