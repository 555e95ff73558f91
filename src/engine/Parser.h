// The template expander: turns a template text (HTML with expressions in
// curly braces) into HTML against one document.
//
// A CParser is made on the stack for one rendering call and bound to one
// document; it owns the state of its expansions (CExpansionState). The
// renderer, the dialogs and the print template call Parse or ParseWithPage,
// and the renderer expands a document block with ExpandBlockInto or
// ExpandBlockOnto (ExpansionPlan.h); no error of the text leaves them: a text
// whose expansion fails (CException and its kinds) comes back as the text
// itself in red. Failures no text can show, memory exhaustion above all, pass
// to the caller, and so does CBuildInterrupted (platform/BuildInterrupt.h): a
// build whose thread's interrupt check asked it to stop has no result.
//
// Public are the bounds of an expansion, the document, the source text and
// the page number, and the routines of the expansion language, each group
// defined in its own source file (the expander core, name resolution,
// command evaluation, conditions, statements, built-in names, tables,
// agreement, English forms, letter case and layout). The wording of numbers
// and dates are plain functions of the wording services. Private are the
// parser's state and the evaluation helpers behind those routines; the
// engine's plan runners (the plan of a text, the conditional plan, the
// statements plan) and the engine's tests reach them through one friend,
// ParserAccess (ParserAccess.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ExpansionState.h"
#include "engine/MyCommand.h"
#include "platform/BuildInterrupt.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"

class CKveldDoc;
struct CCellLook;
struct CKnownAnswer;
class CPar;
class CPun;
class CShell;

// Raised when an expansion passes one of its bounds; Parse turns it into the
// red form of the whole text. An evaluator that catches errors to show one
// statement in red lets this one pass: such a text has no part worth showing.
class CExpansionBoundException : public CException {
public:
    using CException::CException;
};

// Expansions nest deeper than kMaxExpansionDepth (an answer or a variable
// that refers back to itself).
class CExpansionDepthException : public CExpansionBoundException {
public:
    using CExpansionBoundException::CExpansionBoundException;
};

// An expansion's text grows past kMaxExpansionOutput, or it takes more than
// kMaxExpansionSteps steps (answers that name other answers many times over
// grow exponentially with their nesting).
class CExpansionSizeException : public CExpansionBoundException {
public:
    using CExpansionBoundException::CExpansionBoundException;
};

// The red form in which an expansion shows a text it could not expand.
CString ExpansionErrorForm(const CString& text);

// Whether a text holds a character with which a marker begins that the
// expander resolves in every top-level value (without one, resolving them
// leaves the text as it is).
bool MayHoldMarkers(std::wstring_view text);

// What a looked-up value reads as: a date (IsDateText, and the date
// CDaty::SetFromText reads from it without its date marks and quotes), else a
// number (FindNumberEnd from its start).
struct ValueKind {
    bool date = false;
    bool number = false;
    COleDateTime dateValue;
};

class CParser {
public:
    // The bounds of an expansion (ExpansionBounds).
    static constexpr int kMaxExpansionDepth = ExpansionBounds::kMaxDepth;
    static constexpr size_t kMaxExpansionOutput = ExpansionBounds::kMaxOutput;
    static constexpr size_t kMaxExpansionSteps = ExpansionBounds::kMaxSteps;

    explicit CParser(CKveldDoc* pDoc = nullptr) : m_pDoc(pDoc) {}
    virtual ~CParser() = default;

    // --- Expander core -----------------------------------------------------
    // The expansion of `text`; when it fails, "<FONT COLOR=red>" + text + "</FONT>".
    CString Parse(const CString& text);
    // As Parse, setting the page number of the page-number command instead
    // of keeping the text in m_strSource.
    CString ParseWithPage(const CString& text, int nPage);
    // The top-level scanner: every brace group replaced by its cleaned value.
    CString ExpandBraces(const CString& text);
    // The brace groups inside one expression replaced by their values.
    CString EvalNested(const CString& expression);
    // The value of one expression without braces.
    CString EvalExpression(const CString& expression);

    // --- Name resolution and document variables ----------------------------
    // The value a command's name gives: a built-in name, an answer, a
    // document variable, else the agreement word (which may change the
    // command's case and animacy).
    CString ResolveVariable(CEvaluatedCommand& cmd);
    // The answer of the question the name (as written, or as NameKey makes
    // it; a dotted name reaches sub-questions) gives, expanded.
    CString FindAnswer(const CShell& shell, const CString& name);
    bool IsQuestionName(const CMyCommand& cmd);
    void AssignVariable(const CString& name, const CString& value);
    CString GetDocVariable(const CString& name);

    // --- Command evaluation -------------------------------------------------
    CString EvalCommand(CMyCommand cmd);

    // --- Conditional statements and conditions ------------------------------
    CString EvalIfElse(const CString& text);
    CString EvalIfStep(const CString& text);
    CString EvalIfEnglish(const CString& text);
    CString EvalIfRussian(const CString& text);
    int EvalCondition(const CString& condition);
    CString ReduceParentheses(const CString& condition);
    int EvalAtom(CString atom);
    CString EvalOperand(const CString& atom, int position, int& type, bool left);

    // --- Statements and assignments ----------------------------------------
    CString ExecAssignments(const CString& text);
    CString ExecAssignment(CString statement);
    CString SubstituteNames(CString expression);
    CString Calculate(const CString& expression);

    // --- Built-in names -----------------------------------------------------
    CString GetBuiltinVariable(const CMyCommand& cmd);

    // --- Agreement with a referent -------------------------------------------
    CString AgreeWord(CMyCommand& cmd);

    // --- Tables, rows and catalogue links (MakeRow is a plain function) ------
    CString MakeTable(const CMyCommand& cmd);
    CString MakeCell(const CMyCommand& cmd);
    CString MakeLinkRow(const CMyCommand& cmd);
    CString MakeHeadingRow(const CMyCommand& cmd);

    // --- English forms --------------------------------------------------------
    CString EnglishOrdinalWords(CString value);
    CString EnglishPronoun(const CMyCommand& cmd, CString value);

    // --- Letter case, initials and name parts --------------------------------
    CString ApplyLetterCase(CString value, int nLetterCase, const CMyCommand& cmd);
    CString MakeInitials(const CString& text, int mode, const CString& name);
    CString GetStateCode(const CString& name, const CString& value);
    int GetAnswerGender(const CShell& shell, const CString& name);
    int GetVariableGender(const CString& name);

    // --- Layout commands ------------------------------------------------------
    CString FormatBlock(CString text);
    CString GetLine(CString value, int nLine, int nWidth);
    CString DropFirstLine(CString value, int nWidth);
    CString MakeImageTag(CString fileName);

    CKveldDoc* m_pDoc = nullptr;
    CString m_strSource;
    int m_nPage = 0;

private:
    friend class ParserAccess;

    // The expansion of `text`, or its error form when an expansion error is
    // thrown; a build stopped from outside passes on.
    CString ExpandOrErrorForm(const CString& text);

    // As EvalCommand, working on the caller's command (which it changes).
    CString EvalCommandInPlace(CMyCommand& cmd);
    // As EvalCommand on a copy of a parsed command (CMyCommand::ParsedOf)
    // made on this parser's document; the parsed command stays unchanged.
    CString EvalParsed(const CMyCommand& parsed);
    // The constructs (literals, conditions, blocks, images, tables and the
    // page's numbers): what they give reads the command without changing it.
    // A row works on the table state of pCommandDoc, the command's document.
    CString EvalConstruct(const CMyCommand& cmd, CKveldDoc* pCommandDoc);
    // A command's evaluation after its parse: a construct, or the value its name
    // gives, formatted, declined, put into its letter case and selected.
    CString RunCommand(CEvaluatedCommand& command);

    // MakeCell of a command whose look (CellLookOf) was read before.
    CString MakeCellOfLook(const CCellLook& look);
    // Appends that cell to a text, within the expansion's output bound.
    void AppendCellOfLook(CString& out, const CCellLook& look);
    // Whether the texts cells write for the current block font hold no
    // marker (made again first when the font changed).
    bool IsPlainCellFont();
    // AppendCellOfLook of a cell whose look holds no marker, in a block font
    // IsPlainCellFont has just found plain, in the block font texts it made;
    // the output bound counts from `from` on.
    void AppendPlainCellOfLook(CString& out, const CCellLook& look, size_t from = 0);

    // The first question of the document's interview whose name has the
    // name's key (as NameKey makes it: the name may be given as written or as
    // its key); null when none has it. The interview's names are indexed on
    // first use (or the index of another parser of the build is taken) and
    // the index is kept while this parser lives and no tree
    // gains, loses or replaces a page or a question (TreeStructureGeneration):
    // a rendering call reads the interview and never renames its questions.
    const CPar* FindInterviewQuestion(std::wstring_view name);
    // What a value reads as (ValueKind). Each value that could be either a
    // date or a number is read once while this parser lives and then kept: a
    // build names the same answers many times. Without `number`, only whether
    // the value is a date is sure to be answered.
    ValueKind KindOfValue(const CString& value, bool number = true);
    // ResolveVariable, also giving (when `kindWanted`) the value's kind as
    // KindOfValue reads it: an answer's is read once while it stays the same.
    CString ResolveVariableOfKind(CEvaluatedCommand& cmd, ValueKind& kind, bool kindWanted);
    // FindAnswer, except that an interview's answer which expands to itself
    // is not copied: `known` is pointed at what the index keeps of it, and
    // the result is empty.
    CString FindAnswerOrKnown(const CShell& shell, const CString& name, CKnownAnswer*& known);
    // The index of the document's interview, made anew when a tree has
    // changed its structure since it was made.
    CQuestionIndex& InterviewIndex();
    void RenewInterviewIndex(std::uint64_t generation);
    // The first document variable whose name, upper-cased without its bars,
    // is the key; null when none is. The variables are indexed once for the
    // build (CExpansionState::BuildReads), which reads those added since.
    CPun* FindDocVariable(std::wstring_view key);

    // The state of this parser's expansions: every evaluation pays its
    // charge there and keeps what it has read.
    CExpansionState m_state;
};
