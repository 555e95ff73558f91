// One parsed expression of the template language: what stands between a pair
// of curly braces once the one-character codes and comments are set aside.
//
// Parsing reads the command's kind from keywords and from the shape of the
// text, splits the modifiers (everything up to the last colon) from the name,
// turns the modifier keywords into a format code, a grammatical case, a
// letter-case style and a selection, and reads the way the name is written as
// a letter-case style. Every evaluator of the expander reads this record.
#pragma once

#include "declension/CaseCodes.h"
#include "platform/CString.h"
#include "wording/CommandCodes.h"
#include "wording/Daty.h"

#include <memory>
#include <optional>

class CKveldDoc;

// Letter-case styles (m_nLetterCase; also m_nIndex for a person's initials).
enum LetterCaseStyle {
    kLetterCaseNone = 0,
    kLetterCaseAbbreviation = 6,
    kLetterCaseInitials = 7,
    kLetterCaseUpper = 102,
    kLetterCaseCapitalised = 103,
    kLetterCaseLower = 104,
    kLetterCaseTitle = 105,
};

// Whether a letter-case style gives a value as it is (no style, or a code
// that names none).
inline bool KeepsLetterCase(int style) {
    switch (style) {
    case kLetterCaseAbbreviation:
    case kLetterCaseInitials:
    case kLetterCaseUpper:
    case kLetterCaseCapitalised:
    case kLetterCaseLower:
    case kLetterCaseTitle: return false;
    default: return true;
    }
}

// Whether a letter-case style is put on a value without reading its command:
// none, capitals, a capital first, lower case or English title case.
inline bool IsPlainLetterCase(int style) {
    switch (style) {
    case kLetterCaseAbbreviation:
    case kLetterCaseInitials: return false;
    default: return true;
    }
}

// Selections (m_nSelect).
enum SelectionKind {
    kSelectNone = 0,
    kSelectLines = 107,
    kSelectCharacter = 109,
    kSelectGivenFirst = 110,
    kSelectGivenOnly = 111,
    kSelectInitialsWithGiven = 114,
};

// The fields parsing sets: all that an expression's text gives, nothing of
// an evaluation (the document, the date helper). They are copied, reset and
// compared as one record, so a command taken up again for another expression
// keeps nothing of its last use, and a field added here is carried by every
// copy without being listed again.
struct CParsedFields {
    static constexpr int kCellParams = 7;

    CString m_strName;
    CString m_strText;
    CString m_strModifiers;
    CString m_strLiteral;
    int m_nKind = 0;
    int m_nLetterCase = 0;
    int m_nFormat = 0;
    int m_nCase = 0;
    int m_nAnimacy = 0;
    int m_nSelect = 0;
    int m_nIndex = 0;
    int m_nIndex2 = 0;
    CString m_strCell[kCellParams];
    int m_bRussian = 1;
    // "ПРЕДЛОЖЕНИЕ:": the value ends a sentence of the text, so it is given a
    // full stop unless it already ends in a mark that closes or carries on a
    // sentence (after its letter case, initials and selection).
    bool m_bSentence = false;

    bool operator==(const CParsedFields&) const = default;

    // Calls f(text) for every text field (to weigh what a command holds).
    template <class F>
    void ForEachText(F f) const {
        f(m_strName);
        f(m_strText);
        f(m_strModifiers);
        f(m_strLiteral);
        for (const CString& cell : m_strCell) f(cell);
    }
};

class CMyCommand : public CParsedFields {
public:

    explicit CMyCommand(CKveldDoc* pDoc = nullptr);
    CMyCommand(const CMyCommand&) = default;
    CMyCommand(CMyCommand&&) = default;
    CMyCommand& operator=(const CMyCommand&) = default;
    CMyCommand& operator=(CMyCommand&&) = default;
    virtual ~CMyCommand() = default;

    // The construction defaults: texts empty, numbers 0, Russian output,
    // the date helper at the current date and time.
    void Reset();
    // Reset without the date helper.
    void ResetParsed();

    // Fills the record from one expression text. Parsing reads nothing but
    // the text, so a record that was just reset takes what an earlier parse
    // of the same text found (ParsedOf keeps it, by the text).
    void Parse(const CString& expression);
    // The parsed fields of another command (all but the document and the
    // date helper, which stay this command's own).
    void CopyParsed(const CMyCommand& other) { Fields() = other.Fields(); }
    // The kind the expression parses to, without a command to parse into.
    static int KindOf(const CString& expression);
    // The expression parsed (no document, the date helper of its first parse):
    // the record Parse copies, shared and never changed.
    static std::shared_ptr<const CMyCommand> ParsedOf(const CString& expression);
    // Parse without the kept results.
    void ParseText(const CString& expression);
    // True while every field that parsing sets holds its reset value.
    bool IsReset() const;

    // The stages of Parse, open to the evaluators that re-read modifiers.
    void TakeSentenceKeyword();
    void ParseFormat();
    void ParseCase();
    void ParseCellParams(CString text);
    bool ParseStyleTags(CString text);
    CString StripIndex(CString name);

    // The parsed fields as one record.
    CParsedFields& Fields() { return *this; }
    const CParsedFields& Fields() const { return *this; }

    CKveldDoc* m_pDoc = nullptr;
    CDaty m_date;
};

// A command to evaluate, as CMyCommand(pDoc) followed by CopyParsed(parsed)
// makes it: on the document, with the date helper at the current date and
// time. Evaluation changes a few of a command's fields, so a kept parsed
// command is never evaluated itself. The commands of finished evaluations
// are kept (on each thread) and handed out again, so that copying the parsed
// texts into one reuses the memory its texts already hold.
class CWorkingCommand {
public:
    CWorkingCommand(CKveldDoc* pDoc, const CMyCommand& parsed);
    ~CWorkingCommand();
    CWorkingCommand(const CWorkingCommand&) = delete;
    CWorkingCommand& operator=(const CWorkingCommand&) = delete;

    CMyCommand& operator*() { return *m_command; }
    CMyCommand* operator->() { return m_command.get(); }

private:
    std::unique_ptr<CMyCommand> m_command;
};

// The command one evaluation works on. Made on a kept parsed command, it
// reads that command until the evaluation first changes a field (the kind a
// value shows, its format, the case an agreement word drops) and only then
// copies it into a CWorkingCommand on the document: most names are looked up
// and written out as parsed, without a copy. A parsed command of the date
// kind is copied at once, as its date helper reads the clock of the
// evaluation. Made on a caller's command, it reads and changes that command.
class CEvaluatedCommand {
public:
    CEvaluatedCommand(CKveldDoc* pDoc, const CMyCommand& parsed) : m_read(&parsed), m_pDoc(pDoc) {
        if (parsed.m_nKind == kKindDate) Changed();
    }
    explicit CEvaluatedCommand(CMyCommand& cmd) : m_read(&cmd), m_write(&cmd), m_pDoc(cmd.m_pDoc) {}
    CEvaluatedCommand(const CEvaluatedCommand&) = delete;
    CEvaluatedCommand& operator=(const CEvaluatedCommand&) = delete;

    // The command as it stands: a reference taken here is read before the
    // next call of Changed, which may put another command in its place.
    const CMyCommand& operator*() const { return *m_read; }
    const CMyCommand* operator->() const { return m_read; }
    // The command to change (the working copy, made at the first call).
    CMyCommand& Changed();
    // The document the command is evaluated on.
    CKveldDoc* Doc() const { return m_pDoc; }
    // Whether the changes stay with a caller's command after the evaluation
    // (rather than with a working copy that only the evaluation reads).
    bool ChangesCaller() const { return m_write && !m_working; }

private:
    const CMyCommand* m_read;
    CMyCommand* m_write = nullptr;
    CKveldDoc* m_pDoc;
    std::optional<CWorkingCommand> m_working;
};

// Predicates on a name (each works on its own copy).
// The part after the last dot starts with a non-capital and has a capital
// later on ("фИо").
bool HasInnerCapital(CString name);
// The part after the last dot, trailing digits stripped, starts and ends with
// a capital and its second character is not one ("ИстеЦ").
bool IsCapitalEndsName(CString name);
// The text starts with the keyword IF or ЕСЛИ followed by a separator.
bool IsConditionalText(CString text);
