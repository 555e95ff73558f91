#include "engine/MyCommand.h"

#include "engine/HeldWords.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Keyword tables of the modifier vocabulary.
// ---------------------------------------------------------------------------

// What a format keyword does to the command.
enum class FormatEffect {
    Format,     // the format code becomes `value`
    InWords,    // the current format becomes its in-words form
    LetterCase, // the letter-case style becomes `value`
    Select,     // the selection becomes `value`
};

// What a format keyword does after its own effect.
enum class FollowUp {
    None,
    InitialsGivenName, // "ИМЯ:" (not ".ИМЯ:") gives selection 114 and is removed
    InWordsFraction,   // "FRACTION:" gives format 10, else "ALIQUOT:" format 11
};

constexpr int kKeepLanguage = -1;
constexpr int kRussian = 1;
constexpr int kEnglish = 0;

struct FormatKeyword {
    const wchar_t* keyword;
    const wchar_t* unlessPresent; // the row applies only while this text is absent
    FormatEffect effect;
    int value;
    int language; // kKeepLanguage, kRussian or kEnglish
    bool removed;
    FollowUp followUp;
};

// Table A: the Russian keywords (and a few Latin ones), first match.
const FormatKeyword kFormatTableA[] = {
    {L"ВАЛЮТАПРОПИСЬЮ:", nullptr, FormatEffect::Format, kFormatCurrencyInWords, kKeepLanguage, true, FollowUp::None},
    {L"ДРОБЬПРОПИСЬЮ:", nullptr, FormatEffect::Format, kFormatFractionInWords, kKeepLanguage, true, FollowUp::None},
    {L"ЦЕЛАЯЧАСТЬ:", nullptr, FormatEffect::Format, kFormatInteger, kKeepLanguage, true, FollowUp::None},
    {L"ЦЕЛОЕ:", nullptr, FormatEffect::Format, kFormatInteger, kKeepLanguage, true, FollowUp::None},
    {L"ДРОБНАЯЧАСТЬ:", nullptr, FormatEffect::Format, kFormatFraction, kKeepLanguage, true, FollowUp::None},
    {L"ДРОБЬ:", nullptr, FormatEffect::Format, kFormatFraction, kKeepLanguage, true, FollowUp::None},
    {L"ВАЛЮТА:", nullptr, FormatEffect::Format, kFormatCurrency, kRussian, true, FollowUp::None},
    {L"ФОРМАТ:", nullptr, FormatEffect::Format, kFormatCustom, kKeepLanguage, true, FollowUp::None},
    {L"DOLLARS:", nullptr, FormatEffect::Format, kFormatDollars, kKeepLanguage, true, FollowUp::None},
    {L"ДЛИННАЯ:", nullptr, FormatEffect::Format, kFormatLongDate, kKeepLanguage, true, FollowUp::None},
    {L"КОРОТКАЯ:", nullptr, FormatEffect::Format, kFormatShortDate, kKeepLanguage, true, FollowUp::None},
    {L"КРАТКАЯ:", nullptr, FormatEffect::Format, kFormatShortDate, kKeepLanguage, true, FollowUp::None},
    {L"ДЕНЬ:", nullptr, FormatEffect::Format, kFormatDay, kKeepLanguage, true, FollowUp::None},
    {L"ДЕНЬПРОПИСЬЮ:", nullptr, FormatEffect::Format, kFormatDayInWords, kKeepLanguage, true, FollowUp::None},
    {L"DAYTH:", nullptr, FormatEffect::Format, kFormatDayTh, kKeepLanguage, true, FollowUp::None},
    {L"ДЕНЬНЕДЕЛИ:", nullptr, FormatEffect::Format, kFormatDayOfWeek, kKeepLanguage, true, FollowUp::None},
    {L"МЕСЯЦПРОПИСЬЮ:", nullptr, FormatEffect::Format, kFormatMonthInWords, kKeepLanguage, true, FollowUp::None},
    {L"МЕСЯЦ:", nullptr, FormatEffect::Format, kFormatMonth, kKeepLanguage, true, FollowUp::None},
    {L"ГОД:", nullptr, FormatEffect::Format, kFormatYear, kKeepLanguage, true, FollowUp::None},
    {L"ГОДПРОПИСЬЮ:", nullptr, FormatEffect::Format, kFormatYearInWords, kKeepLanguage, true, FollowUp::None},
    {L"ПРОПИСЬЮ:", nullptr, FormatEffect::InWords, kFormatNone, kKeepLanguage, false, FollowUp::None},
    {L"ИНИЦИАЛЫ:", nullptr, FormatEffect::LetterCase, kLetterCaseInitials, kKeepLanguage, true, FollowUp::InitialsGivenName},
    {L"АББРЕВИАТУРА:", nullptr, FormatEffect::LetterCase, kLetterCaseAbbreviation, kKeepLanguage, true, FollowUp::None},
    {L"ФАМИЛИЯ:", nullptr, FormatEffect::Format, kFormatSurname, kKeepLanguage, true, FollowUp::None},
    {L"ИМЯ:", L".ИМЯ:", FormatEffect::Format, kFormatGivenName, kKeepLanguage, true, FollowUp::None},
    {L"ОТЧЕСТВО:", nullptr, FormatEffect::Format, kFormatPatronymic, kKeepLanguage, true, FollowUp::None},
    {L"ПОЛНОЕНАЗВАНИЕ:", nullptr, FormatEffect::Format, kFormatFullName, kKeepLanguage, true, FollowUp::None},
    {L"ИОФ:", nullptr, FormatEffect::Select, kSelectGivenFirst, kKeepLanguage, true, FollowUp::None},
    {L"ИО:", L"ФИО:", FormatEffect::Select, kSelectGivenOnly, kKeepLanguage, true, FollowUp::None},
};

// Table B: the English keywords, first match.
const FormatKeyword kFormatTableB[] = {
    {L"CURRENCYINWORDS:", nullptr, FormatEffect::Format, kFormatCurrencyInWords, kEnglish, true, FollowUp::None},
    {L"DOLLARSINWORDS:", nullptr, FormatEffect::Format, kFormatCurrencyInWords, kEnglish, true, FollowUp::None},
    {L"CURRENCY:", nullptr, FormatEffect::Format, kFormatCurrency, kEnglish, true, FollowUp::None},
    {L"DOLLARS:", nullptr, FormatEffect::Format, kFormatDollars, kEnglish, true, FollowUp::None},
    {L"ORDINAL:", nullptr, FormatEffect::Format, kFormatOrdinal, kEnglish, true, FollowUp::None},
    {L"ORDINALINWORDS:", nullptr, FormatEffect::Format, kFormatOrdinalInWords, kEnglish, true, FollowUp::None},
    {L"LONG:", nullptr, FormatEffect::Format, kFormatLongDate, kKeepLanguage, true, FollowUp::None},
    {L"SHORT:", nullptr, FormatEffect::Format, kFormatShortDate, kKeepLanguage, true, FollowUp::None},
    {L"CUSTOMDATE:", nullptr, FormatEffect::Format, kFormatCustomDate, kKeepLanguage, true, FollowUp::None},
    {L"DAY:", nullptr, FormatEffect::Format, kFormatDay, kKeepLanguage, true, FollowUp::None},
    {L"DAYINWORDS:", nullptr, FormatEffect::Format, kFormatDayInWords, kKeepLanguage, true, FollowUp::None},
    {L"DAYTH:", nullptr, FormatEffect::Format, kFormatDayTh, kKeepLanguage, true, FollowUp::None},
    {L"DAYOFWEEK:", nullptr, FormatEffect::Format, kFormatDayOfWeek, kKeepLanguage, true, FollowUp::None},
    {L"MONTHINWORDS:", nullptr, FormatEffect::Format, kFormatMonthInWords, kKeepLanguage, true, FollowUp::None},
    {L"MONTH:", nullptr, FormatEffect::Format, kFormatMonth, kKeepLanguage, true, FollowUp::None},
    {L"YEAR:", nullptr, FormatEffect::Format, kFormatYear, kKeepLanguage, true, FollowUp::None},
    {L"YEARINWORDS:", nullptr, FormatEffect::Format, kFormatYearInWords, kKeepLanguage, true, FollowUp::None},
    {L"FIRST:", nullptr, FormatEffect::Format, kFormatSurname, kKeepLanguage, true, FollowUp::None},
    {L"MIDDLE:", nullptr, FormatEffect::Format, kFormatGivenName, kKeepLanguage, true, FollowUp::None},
    {L"LAST:", nullptr, FormatEffect::Format, kFormatPatronymic, kKeepLanguage, true, FollowUp::None},
    {L"INITIALS:", nullptr, FormatEffect::LetterCase, kLetterCaseInitials, kKeepLanguage, true, FollowUp::None},
    {L"ABBREVIATION:", nullptr, FormatEffect::LetterCase, kLetterCaseAbbreviation, kKeepLanguage, true, FollowUp::None},
    {L"ABBR:", nullptr, FormatEffect::LetterCase, kLetterCaseAbbreviation, kKeepLanguage, true, FollowUp::None},
    {L"INWORDS:", nullptr, FormatEffect::Format, kFormatInWords, kEnglish, true, FollowUp::InWordsFraction},
    {L"ALIQUOT:", nullptr, FormatEffect::Format, kFormatInteger, kKeepLanguage, true, FollowUp::None},
    {L"FRACTION:", nullptr, FormatEffect::Format, kFormatFraction, kKeepLanguage, true, FollowUp::None},
};

// "ПРОПИСЬЮ:": the in-words form of the current format; any other -> 1.
struct InWordsForm {
    int format;
    int inWords;
};
const InWordsForm kInWordsForms[] = {
    {kFormatFraction, kFormatFractionWords}, {kFormatInteger, kFormatIntegerWords},
    {kFormatYear, kFormatYearInWords},       {kFormatMonth, kFormatMonthInWords},
    {kFormatDayTh, kFormatDayInWords},       {kFormatCurrency, kFormatCurrencyInWords},
};
constexpr int kInWordsDefault = kFormatInWords;

// After "INWORDS:": the first of these present sets the format and is removed.
struct KeywordFormat {
    const wchar_t* keyword;
    int format;
};
const KeywordFormat kInWordsFractionForms[] = {
    {L"FRACTION:", kFormatFractionWords},
    {L"ALIQUOT:", kFormatIntegerWords},
};

// Table C: the English pronouns, only as the whole remaining modifier text.
const KeywordFormat kPronounFormats[] = {
    {L"HE:", kFormatHe},
    {L"HIS:", kFormatHis},
    {L"HIM:", kFormatHim},
    {L"HIMSELF:", kFormatHimself},
};

// Grammatical cases, tried as a prefix and then as ":X:" in this order.
struct CaseKeyword {
    wchar_t letter;
    int nCase;
};
const CaseKeyword kCaseKeywords[] = {
    {L'И', kCaseNominative}, {L'Р', kCaseGenitive},     {L'Д', kCaseDative},
    {L'В', kCaseAccusative}, {L'Т', kCaseInstrumental}, {L'П', kCasePrepositional},
};

// Names of a text without a colon that are commands of their own, compared
// exactly and in this order.
struct NamedCommand {
    const wchar_t* name;
    int kind;
    int language; // kKeepLanguage, kRussian or kEnglish
};
const NamedCommand kNamedCommands[] = {
    {L"ТАБЛИЦАЖУРНАЛА", kKindJournalTable, kKeepLanguage},
    {L"ТАБЛИЦАОПИСИДЕЛА", kKindJournalTable, kKeepLanguage},
    {L"LISTOFDOCUMENTS", kKindJournalTable, kKeepLanguage},
    {L"TABLEOFARCHIVE", kKindJournalTable, kKeepLanguage},
    {L"TABLEOFREGISTER", kKindJournalTable, kKeepLanguage},
    {L"ТАБЛИЦАКОНТРОЛЯ", kKindControlTable, kKeepLanguage},
    {L"ПЕРИОДЖУРНАЛА", kKindPeriod, kRussian},
    {L"PERIODOFARCHIVE", kKindPeriod, kEnglish},
    {L"PERIODOFREGISTER", kKindPeriod, kEnglish},
    {L"КОЛИЧЕСТВОЗАПИСЕЙ", kKindRecordCount, kKeepLanguage},
    {L"AMOUNTOFRECORDS", kKindRecordCount, kKeepLanguage},
    {L"NUMBEROFRECORDS", kKindRecordCount, kKeepLanguage},
    {L"ENDOFTABLE", kKindEndOfTable, kKeepLanguage},
    {L"КОНЕЦТАБЛИЦЫ", kKindEndOfTable, kKeepLanguage},
};

// Table commands recognised in a text with a colon, in this order.
struct TableCommand {
    const wchar_t* keywords[2];
    int kind;
};
const TableCommand kTableCommands[] = {
    {{L"CELL:", L"ЯЧЕЙКА:"}, kKindCell},
    {{L"ROW:", L"СТРОКА:"}, kKindRow},
    {{L"TABLE:", L"ТАБЛИЦА:"}, kKindTable},
    {{L":TABLE", L":ТАБЛИЦА"}, kKindEndOfTable},
};

// A row becomes a catalogue row when its text holds one of these (in order).
const KeywordFormat kCatalogueRows[] = {
    {L"ССЫЛКА", kKindLinkRow},
    {L"ЗАГОЛОВОК", kKindHeadingRow},
};

// The sentence keyword: a modifier of its own, at the start of the modifiers
// or after a colon ("Р:ПРЕДЛОЖЕНИЕ:", never "КОММЕРЧЕСКОЕПРЕДЛОЖЕНИЕ:").
const wchar_t kSentenceKeyword[] = L"ПРЕДЛОЖЕНИЕ:";

// Modifiers that make a BLOCK command.
const wchar_t* const kBlockKeywords[] = {L"БЛОК", L"BLOCK"};

// File endings of an image command (compared upper-cased).
const wchar_t* const kImageEndings[] = {L".GIF", L".JPG", L".BMP", L".PNG"};

// Party words tested on the last dotted part of the name; the first word the
// name holds decides.
const KeywordFormat kPartyWords[] = {
    {L"ФИЗЛИЦО", kKindPerson},
    {L"ФИЗИЧЕСКОЕЛИЦО", kKindPerson},
    {L"ЮРЛИЦО", kKindLegalEntity},
    {L"ЮРИДИЧЕСКОЕЛИЦО", kKindLegalEntity},
};

// Kinds read from words the name holds, first match (overrides the party words).
const KeywordFormat kNameKinds[] = {
    {L"ФИО", kKindPerson},          {L"ФАМИЛИЯ", kKindSurname},     {L"ИМЯ", kKindGivenName},
    {L"ДОЛЖНОСТЬ", kKindPosition},  {L"ДАТА", kKindDate},           {L"DATE", kKindDate},
    {L"PAGENUMBER", kKindPageNumber}, {L"НОМЕРСТРАНИЦЫ", kKindPageNumber},
};

// Full-name words whose spelling sets the letter case of a person's initials.
const wchar_t* const kInitialsLowerSpellings[] = {L"фИо", L"фИзлицо"};
const wchar_t* const kInitialsUpperSpellings[] = {L"ФИО", L"ФИЗЛИЦО"};

// Style letters of the bold, italic and underline commands.
struct StyleLetter {
    wchar_t latin;
    wchar_t cyrillic;
    const wchar_t* openTag;
    const wchar_t* closeTag;
};
const StyleLetter kStyleLetters[] = {
    {L'B', L'Ж', L"\"<B>\"", L"\"</B>\""},
    {L'I', L'К', L"\"<I>\"", L"\"</I>\""},
    {L'U', L'Ч', L"\"<U>\"", L"\"</U>\""},
};
constexpr int kStyleTextMax = 6;

// Names of one character (or none) that become literals when the command has
// no modifiers. Any other one-character name stays a name.
struct ShortLiteral {
    const wchar_t* name;
    const wchar_t* literal;
};
const ShortLiteral kShortLiterals[] = {
    {L"/", L"<br>"},
    {L"\\", L"<br>"},
    {L"%", L"<p style='page-break-before: always'>"},
    {L"", L"&nbsp;"},
};

// ---------------------------------------------------------------------------

CString Upper(CString text) {
    text.MakeUpper();
    return text;
}

// The part of a name after its last dot (the whole name without one).
CString LastDottedPart(const CString& name) { return name.Mid(name.ReverseFind(L'.') + 1); }

// The part of a name from its last dot on (the whole name without one).
CString FromLastDot(const CString& name) {
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Mid(dot);
}

// Applies the first applicable row of a format table that the modifiers hold.
// Returns false when no row applied.
bool ApplyFormatTable(CMyCommand& cmd, std::span<const FormatKeyword> table) {
    CString& mods = cmd.m_strModifiers;
    for (const FormatKeyword& row : table) {
        if (!Holds(mods, row.keyword)) continue;
        if (row.unlessPresent && Holds(mods, row.unlessPresent)) continue;
        switch (row.effect) {
        case FormatEffect::Format: cmd.m_nFormat = row.value; break;
        case FormatEffect::LetterCase: cmd.m_nLetterCase = row.value; break;
        case FormatEffect::Select: cmd.m_nSelect = row.value; break;
        case FormatEffect::InWords: {
            int inWords = kInWordsDefault;
            for (const InWordsForm& form : kInWordsForms)
                if (form.format == cmd.m_nFormat) inWords = form.inWords;
            cmd.m_nFormat = inWords;
            break;
        }
        }
        if (row.language != kKeepLanguage) cmd.m_bRussian = row.language;
        if (row.removed) mods.Replace(row.keyword, L"");
        switch (row.followUp) {
        case FollowUp::None: break;
        case FollowUp::InitialsGivenName:
            if (Holds(mods, L"ИМЯ:") && !Holds(mods, L".ИМЯ:")) {
                cmd.m_nSelect = kSelectInitialsWithGiven;
                mods.Replace(L"ИМЯ:", L"");
            }
            break;
        case FollowUp::InWordsFraction:
            for (const KeywordFormat& form : kInWordsFractionForms) {
                if (Holds(mods, form.keyword)) {
                    cmd.m_nFormat = form.format;
                    mods.Replace(form.keyword, L"");
                    break;
                }
            }
            break;
        }
        return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------

// The date helper already holds the current date and time: one clock reading.
CMyCommand::CMyCommand(CKveldDoc* pDoc) : m_pDoc(pDoc) { ResetParsed(); }

void CMyCommand::Reset() {
    m_date = CDaty();
    ResetParsed();
}

void CMyCommand::ResetParsed() {
    // Assigned from a reset record, so that the texts keep their memory.
    static const CParsedFields reset;
    Fields() = reset;
}

// ---------------------------------------------------------------------------
// Parsed commands kept between document builds. Every typed answer rebuilds
// the whole document and expands every expression again; the parse of an
// expression reads only its text (no document, no answer, no clock), so its
// result is a pure function of the text and is kept, keyed by that text.
// The document and the date helper are never kept: a command taken from
// here keeps its own. A kept command is shared, so dropping the kept ones
// cannot pull away one that is being read.
// ---------------------------------------------------------------------------

namespace {

using KeptCommand = std::shared_ptr<const CMyCommand>;

// Expressions are kept up to 4,096 characters and a million characters in
// all, counting the texts of the parsed fields.
struct ParsedCommandLimits {
    static constexpr bool kKeptWithMemosOff = true; // a plan of the template, not a worded value
    static constexpr size_t kMaxResults = size_t{1} << 16;
    static constexpr size_t kMaxKeyChars = 4096;
    static constexpr size_t kMaxChars = size_t{1} << 20;

    static size_t Weight(const KeptCommand& command) {
        size_t chars = 64;
        command->ForEachText([&](const CString& text) { chars += text.str().size(); });
        return chars;
    }
};

thread_local TextMemo<KeptCommand, ParsedCommandLimits> t_parsedCommands;

KeptCommand Parsed(const CString& expression) {
    return t_parsedCommands.Get(expression.str(), {}, [&] {
        auto command = std::make_shared<CMyCommand>();
        command->ParseText(expression);
        return KeptCommand(std::move(command));
    });
}

} // namespace

bool CMyCommand::IsReset() const {
    static const CParsedFields reset;
    return Fields() == reset;
}

void CMyCommand::Parse(const CString& expression) {
    if (!IsReset()) {
        ParseText(expression);
        return;
    }
    CopyParsed(*Parsed(expression));
}

int CMyCommand::KindOf(const CString& expression) { return Parsed(expression)->m_nKind; }

std::shared_ptr<const CMyCommand> CMyCommand::ParsedOf(const CString& expression) { return Parsed(expression); }

namespace {

// Spare commands of finished evaluations: a few dozen cover the deepest
// nesting of a real template; one whose texts grew long is let go rather
// than kept with its memory.
struct SpareCommands {
    static constexpr size_t kMaxKept = 64;
    static constexpr size_t kMaxKeptChars = 4096;
    std::vector<std::unique_ptr<CMyCommand>> commands;
};
thread_local SpareCommands t_spareCommands;

size_t HeldChars(const CMyCommand& command) {
    size_t chars = 0;
    command.ForEachText([&](const CString& text) { chars += text.str().capacity(); });
    return chars;
}

} // namespace

CWorkingCommand::CWorkingCommand(CKveldDoc* pDoc, const CMyCommand& parsed) {
    std::vector<std::unique_ptr<CMyCommand>>& spare = t_spareCommands.commands;
    spare.reserve(SpareCommands::kMaxKept); // the destructor's push_back never allocates
    if (spare.empty()) {
        m_command = std::make_unique<CMyCommand>(pDoc);
    } else {
        m_command = std::move(spare.back());
        spare.pop_back();
        m_command->m_pDoc = pDoc;
        m_command->m_date = CDaty();
    }
    m_command->CopyParsed(parsed);
}

CWorkingCommand::~CWorkingCommand() {
    std::vector<std::unique_ptr<CMyCommand>>& spare = t_spareCommands.commands;
    if (spare.size() < SpareCommands::kMaxKept && HeldChars(*m_command) <= SpareCommands::kMaxKeptChars)
        spare.push_back(std::move(m_command));
}

CMyCommand& CEvaluatedCommand::Changed() {
    if (!m_write) {
        m_write = &*m_working.emplace(m_pDoc, *m_read);
        m_read = m_write;
    }
    return *m_write;
}

void CMyCommand::ParseText(const CString& expression) {
    // 1. The text without braces, line breaks as blanks, trimmed.
    m_strText = expression;
    m_strText.Remove(L'{');
    m_strText.Remove(L'}');
    m_strText.Replace(L"\r\n", L" ");
    m_strText.Trim();

    // 2. Quoted text.
    if (m_strText.GetAt(0) == L'"') {
        CString literal = m_strText.Mid(1);
        if (literal.GetLength() > 0 && literal.GetAt(literal.GetLength() - 1) == L'"')
            literal = literal.Left(literal.GetLength() - 1);
        m_strLiteral = literal;
        m_nKind = kKindQuoted;
        return;
    }

    // 3. A written number.
    if (FindNumberEnd(m_strText, 0) != -1) {
        m_strLiteral = m_strText;
        m_nKind = kKindNumber;
        return;
    }

    // 4. A conditional statement.
    if (IsConditionalText(m_strText)) {
        m_strText.TrimLeft();
        m_nKind = kKindConditional;
        return;
    }

    // 5. An image file.
    {
        CString probe = m_strText;
        probe.TrimRight();
        const CString ending = Upper(probe.Right(4));
        for (const wchar_t* image : kImageEndings) {
            if (ending == image) {
                m_strName = Upper(m_strText);
                m_nKind = kKindImage;
                return;
            }
        }
    }

    // 6. Blanks go.
    m_strText.Remove(L' ');

    const int colon = m_strText.ReverseFind(L':');
    if (colon >= 0) {
        // 7. Modifiers and a name.
        m_strName = m_strText.Mid(colon + 1);
        m_strModifiers = m_strText.Left(colon + 1);
        const CString upper = Upper(m_strText);
        if (ParseStyleTags(upper)) return;
        for (const TableCommand& table : kTableCommands) {
            if (!Holds(upper, table.keywords[0]) && !Holds(upper, table.keywords[1])) continue;
            m_nKind = table.kind;
            if (table.kind == kKindEndOfTable) return;
            m_strName = upper;
            if (table.kind == kKindCell) ParseCellParams(m_strText.Mid(colon + 1));
            if (table.kind == kKindRow) {
                for (const KeywordFormat& row : kCatalogueRows) {
                    if (Holds(upper, row.keyword)) {
                        m_nKind = row.format;
                        m_strName = expression.Mid(expression.Find(L':') + 1);
                        break;
                    }
                }
            }
            return;
        }
    } else {
        // 8. No colon: an assignment or a named command.
        const CString upper = Upper(m_strText);
        if (Holds(upper, L"=")) {
            m_strName = upper;
            m_nKind = kKindAssignment;
            return;
        }
        m_strName = m_strText;
        m_strText = upper;
        for (const NamedCommand& named : kNamedCommands) {
            if (upper == named.name) {
                m_nKind = named.kind;
                if (named.language != kKeepLanguage) m_bRussian = named.language;
                return;
            }
        }
    }

    // 9. BLOCK.
    m_strModifiers.MakeUpper();
    if (HoldsAny(m_strModifiers, kBlockKeywords)) {
        m_strName = Upper(m_strText);
        m_nKind = kKindBlock;
        return;
    }

    // 10. Letter case from the way the name is written.
    const CString lastPart = LastDottedPart(m_strName);
    if (HasInnerCapital(m_strName)) {
        m_nLetterCase = kLetterCaseLower;
        if (HoldsAny(m_strName, kInitialsLowerSpellings)) m_nIndex = kLetterCaseLower;
    } else if (IsCapitalEndsName(m_strName)) {
        m_nLetterCase = kLetterCaseTitle;
    } else if (!std::any_of(lastPart.str().begin(), lastPart.str().end(), [](wchar_t ch) {
                   return IsCharAlphaW(ch) && IsCharLowerW(ch);
               })) {
        m_nLetterCase = kLetterCaseUpper;
        if (HoldsAny(m_strName, kInitialsUpperSpellings)) m_nIndex = kLetterCaseUpper;
    } else if (IsCharUpperW(lastPart.GetAt(0))) {
        m_nLetterCase = kLetterCaseCapitalised;
    }
    m_strName.MakeUpper();

    // 11. Kind from the words the name holds.
    for (const KeywordFormat& party : kPartyWords) {
        if (Holds(m_strName, party.keyword)) {
            if (Holds(FromLastDot(m_strName), party.keyword)) m_nKind = party.format;
            break;
        }
    }
    for (const KeywordFormat& word : kNameKinds) {
        if (Holds(m_strName, word.keyword)) {
            m_nKind = word.format;
            break;
        }
    }
    if (m_nKind == kKindPageNumber) return;

    // 12. The sentence keyword, format, again, case, then what is left before
    // the first colon.
    if (!m_strModifiers.IsEmpty()) {
        TakeSentenceKeyword();
        ParseFormat();
        if (Holds(m_strModifiers, L":")) ParseFormat();
        if (Holds(m_strModifiers, L":")) ParseCase();
        if (Holds(m_strModifiers, L":")) m_strModifiers = m_strModifiers.Left(m_strModifiers.Find(L':'));
    }

    // 13. The short literals.
    if (m_strModifiers.IsEmpty() && m_strName.GetLength() <= 1) {
        for (const ShortLiteral& literal : kShortLiterals) {
            if (m_strName == literal.name) {
                m_strLiteral = literal.literal;
                m_nKind = kKindLiteral;
                return;
            }
        }
    }

    // 14. The index suffix.
    m_strName = StripIndex(m_strName);
}

void CMyCommand::TakeSentenceKeyword() {
    const std::wstring_view keyword(kSentenceKeyword);
    std::wstring& mods = m_strModifiers.str();
    for (size_t at = 0; (at = mods.find(keyword, at)) != std::wstring::npos;) {
        if (at > 0 && mods[at - 1] != L':') {
            ++at;
            continue;
        }
        mods.erase(at, keyword.size());
        m_bSentence = true;
    }
}

void CMyCommand::ParseFormat() {
    ApplyFormatTable(*this, kFormatTableA);
    ApplyFormatTable(*this, kFormatTableB);
    for (const KeywordFormat& pronoun : kPronounFormats) {
        if (m_strModifiers == pronoun.keyword) {
            m_nFormat = pronoun.format;
            m_strModifiers.Empty();
            break;
        }
    }
}

void CMyCommand::ParseCase() {
    const CString head = Upper(m_strModifiers.Left(2));
    for (const CaseKeyword& c : kCaseKeywords) {
        if (head.GetAt(0) == c.letter && head.GetAt(1) == L':') {
            m_nCase = c.nCase;
            m_strModifiers = m_strModifiers.Mid(2);
            return;
        }
    }
    for (const CaseKeyword& c : kCaseKeywords) {
        const CString marker = CString(L':') + c.letter + L':';
        if (Holds(m_strModifiers, marker)) {
            m_nCase = c.nCase;
            m_strModifiers.Replace(marker, L":");
            return;
        }
    }
}

void CMyCommand::ParseCellParams(CString text) {
    text.Remove(L' ');
    int cell = 0;
    for (int i = 0; i < text.GetLength() && cell < kCellParams; ++i) {
        if (text[i] == L',')
            ++cell;
        else
            m_strCell[cell] += text[i];
    }
}

bool CMyCommand::ParseStyleTags(CString text) {
    text.Remove(L' ');
    text.MakeUpper();
    if (text.GetLength() < 1 || text.GetLength() > kStyleTextMax) return false;
    const bool closing = text.GetAt(0) == L':';
    if (!closing && text.GetAt(text.GetLength() - 1) != L':') return false;
    CString tags;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L':') continue;
        const StyleLetter* found = nullptr;
        for (const StyleLetter& style : kStyleLetters)
            if (ch == style.latin || ch == style.cyrillic) found = &style;
        if (!found) return false;
        tags += closing ? found->closeTag : found->openTag;
    }
    m_strLiteral = tags;
    m_nKind = kKindLiteral;
    return true;
}

CString CMyCommand::StripIndex(CString name) {
    const int length = name.GetLength();
    if (length == 0 || name.GetAt(length - 1) != L']' || name.GetAt(0) == L'[') return name;
    const int open = name.ReverseFind(L'[');
    if (open < 0) return name;
    CString index = name.Mid(open);
    index.TrimRight(L']');
    index.TrimLeft(L'[');
    const int by = index.Find(L"ПО");
    if (by >= 0) {
        m_nSelect = kSelectLines;
        m_nIndex = StrToIntW(index.Left(by));
        m_nIndex2 = StrToIntW(index.Mid(by + 2));
    } else {
        m_nSelect = kSelectCharacter;
        m_nIndex = StrToIntW(index);
    }
    return name.Left(open);
}

// ---------------------------------------------------------------------------

bool HasInnerCapital(CString name) {
    const CString part = LastDottedPart(name);
    if (part.IsEmpty() || IsCharUpperW(part.GetAt(0))) return false;
    for (int i = 1; i < part.GetLength(); ++i)
        if (IsCharAlphaW(part[i]) && IsCharUpperW(part[i])) return true;
    return false;
}

bool IsCapitalEndsName(CString name) {
    CString part = LastDottedPart(name);
    for (wchar_t digit = L'1'; digit <= L'9'; ++digit) part.TrimRight(digit);
    if (part.IsEmpty()) return false;
    return IsCharUpperW(part.GetAt(0)) && IsCharUpperW(part.GetAt(part.GetLength() - 1)) &&
           (part.GetLength() < 2 || !IsCharUpperW(part.GetAt(1)));
}

bool IsConditionalText(CString text) {
    text.TrimLeft();
    const CString head = Upper(text.Left(5));
    switch (head.GetAt(0)) {
    case L'I': return MatchLatinConditionKeyword(0, head) != kKeywordNone;
    case L'Е': return MatchCyrillicConditionKeyword(0, head) != kKeywordNone;
    default: return false;
    }
}
