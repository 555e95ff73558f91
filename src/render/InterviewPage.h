// The interview page and the menu page as HTML, and the roads that carry a
// page's fields back into the interview.
//
// An interview page is a form built from one section of the interview tree:
// one row per question (a text field, a text area, a group of check boxes or
// radio buttons, or a section caption), its prompt above it and a picker
// button beside one-line fields. The page's script reports every change
// through window.external (PageBridge.h); the roads below read the page back
// by each field's id and name (the question's index on the page) and each
// option's class (the option's index), evaluate the interview conditions and
// say what the page must change.
//
// Captions, option labels and page names are template HTML and go into the
// page as HTML. Answers, option values and question names go into
// attributes, text areas and script strings escaped for the place they
// stand in, so that the page reads back the stored text unchanged and none
// of them can become markup or script.
#pragma once

#include "engine/HtmlEscape.h"
#include "platform/CString.h"
#include "render/DocumentRenderer.h"
#include "render/PageBridge.h"

#include <memory>
#include <string_view>
#include <vector>

class CKveldDoc;
class CParser;
class CPar;
class CRaz;

// Question kinds (the type of the question's header record).
enum QuestionKind : WORD {
    kQuestionMemo = 0,         // multi-line text
    kQuestionDate = 1,         // one-line text with the calendar
    kQuestionList = 2,         // one-line text with the snippet list (also 5 and 9)
    kQuestionNumber = 3,       // one-line text with the calculator
    kQuestionListDb = 4,       // one-line text with the snippet list
    kQuestionListOther = 5,
    kQuestionCheckBoxes = 6,
    kQuestionRadioButtons = 7,
    kQuestionListLine = 9,
    kQuestionSectionCaption = 10,
};

// One-line and multi-line text kinds: the questions with a text field.
bool IsTextQuestion(WORD kind);
bool IsChoiceQuestion(WORD kind);

// The highest page number the builders serve as an interview page.
constexpr int kMaxInterviewPage = 100;

// The whole interview page n (1 to 100); any other n gives the document page
// for the screen.
CString GetPageHtml(CKveldDoc& doc, int n, const PageSwitches& switches,
                    const RenderOptions& options = RenderOptions());
// The body of interview page n, for a rebuild in place; any other n gives the
// document page for the screen.
CString GetInterviewPageBody(CKveldDoc& doc, int n, const PageSwitches& switches,
                             const RenderOptions& options = RenderOptions());

// The line under a question whose answer a place of the document could not
// read as a figure or a date: «Документ не может прочесть ответ «12.500»: в
// документе он показан красным, а в условиях сравнивается как текст.»
CString UnreadAnswerLine(const CString& answer);
// A script for interview page n (1 to 100) that shows UnreadAnswerLine under
// each text question whose answer is among `unread` (the answers a build of
// the document could not read) and takes it away from every other; empty for
// any other n.
CString UnreadAnswerLinesScript(const CKveldDoc& doc, int n, const std::vector<CString>& unread);

// The menu page with page n highlighted (0 the document).
CString GetMenuHtml(const CKveldDoc& doc, int n, bool panesSeparated);
CString GetMenuButtonsHtml(const CKveldDoc& doc, int n, bool panesSeparated);

// The length of a text as a page's call writes it (a JSON string's
// content: a quote, a backslash and a control character take more).
size_t CallTextLength(const CString& text);
// For each question of interview section `section`: whether its answer is
// held back from the page's calls, the longest answers first, until the
// page's answers and option texts as a call writes them fit
// kPageAnswersLimit (PageBridge.h). A held-back answer's field shows its
// beginning read-only, with the class kHeldBackClass, and is never read
// back: the answer stays as stored.
std::vector<bool> HeldBackAnswers(const CKveldDoc& doc, int section);
inline constexpr wchar_t kHeldBackClass[] = L"ordovell-held-back";
// How many characters of a held-back answer its field shows.
inline constexpr int kHeldBackShown = 4000;

// The rows of one interview page.
class CInterviewFormBuilder {
public:
    CInterviewFormBuilder(CKveldDoc& doc, int section, bool showFindByINN);
    ~CInterviewFormBuilder();

    // The text itself when it holds no "{", else its expansion.
    CString ExpandText(const CString& text);

    CString BuildQuestionCaption(int i);
    CString BuildEditRow(int i);
    CString BuildMemoRow(int i);
    CString BuildRadioRow(int i);
    CString BuildCheckRow(int i);
    CString BuildHeaderRow(int i);
    // The row of question i by its kind; empty for a kind without a row.
    CString BuildRow(int i);

private:
    // The opening of the row of text question i up to its field's number: the
    // row, the cell, the caption, the frame and the field's tag (`field`, as
    // "<input id="). The question's header, or null (nothing written) when
    // there is no question i.
    const CPun* OpenFieldRow(CString& html, int i, std::wstring_view cell, std::wstring_view frame,
                             std::wstring_view field);
    CString BuildChoiceRow(int i, bool radio);
    const CPar* Question(int i) const;
    bool WantsSearchLink(const CString& key) const;

    // The field of question i: its answer as the field shows it, and the
    // attributes of a held-back answer's field.
    CString ShownAnswer(int i, const CString& answer, CString& html) const;

    CKveldDoc& m_doc;
    int m_nSection;
    bool m_bShowFindByINN;
    std::unique_ptr<CParser> m_parser;
    std::vector<bool> m_heldBack;
};

// Escaping for the places a stored text stands in (EscapeHtmlText of
// engine/HtmlEscape.h for a single-quoted attribute value).
// A text area's content: EscapeHtmlText, and a leading line feed doubled, since the
// parser drops the first one after the opening tag.
CString EscapeTextAreaContent(const CString& text);
// A text inside a double-quoted script string that itself stands inside an
// attribute value.
CString EscapeScriptStringInAttribute(const CString& text);
// The same for a string of a script of its own, not HTML-escaped.
CString EscapeScriptString(const CString& text);

// --- The roads of the page's fields back into the interview ---------------
// Every road does nothing unless an interview page is current in the
// document and P >= 1; the ones that read or change the page also do nothing
// when P is beyond the interview. Page P is section P - 1 of the interview.

// Reads every field of the page into page P's questions and options: a text
// field by its id and name ("id" + index), an option by its name (the
// question's index) and class (the option's index).
void CollectAnswers(CKveldDoc& doc, int page, const PageSnapshot& snapshot);
// Stores the focused text field's value into its question.
void StoreActiveValue(CKveldDoc& doc, int page, const PageSnapshot& snapshot);
// The prompts of page P that hold "{", expanded afresh, as inner HTML of
// their caption elements.
std::vector<PageEdit> RefreshCaptions(CKveldDoc& doc, int page, const PageSnapshot& snapshot);
// The display style of every question row of the page from the states.
std::vector<PageEdit> RefreshRowVisibility(CKveldDoc& doc, int page, const PageSnapshot& snapshot);
// Evaluates the conditions of the whole interview and sets the states of
// questions and options; a question of page P that changes its state runs
// one more full pass at once. A pass given up with CBuildInterrupted
// (platform/BuildInterrupt.h) puts every state back as it was before it
// throws on.
void EvaluateConditions(CKveldDoc& doc, int page);
// One plain full pass (given up in the same way).
void EvaluateConditionsAll(CKveldDoc& doc);

// True for the document library: its path holds "Библиотека.ordv".
bool IsLibraryDocument(const CKveldDoc& doc);
