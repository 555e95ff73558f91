// Command evaluation: one parsed expression to the text that replaces it.
// Construct commands go to their builders; every other command names a value,
// which is looked up, recognised as a date or a number, formatted by its
// format code or declined into its case, put into its letter case, cut to its
// selection and marked when it is a date.
#include "engine/Parser.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/EnglishForms.h"
#include "engine/ExpansionState.h"
#include "engine/HtmlEscape.h"
#include "engine/LetterCase.h"
#include "engine/NumberFormat.h"
#include "engine/Tables.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "platform/TextReplacement.h"
#include "wording/DateWords.h"
#include "wording/GivenNames.h"
#include "wording/LegalForms.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"
#include "wording/PeriodText.h"
#include "wording/PersonNames.h"
#include "wording/PhraseDeclension.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

namespace {

const wchar_t kDateMark = L'\u00B6';

// Modes of ConvertOrganizationName.
constexpr int kOrgNameAsWritten = kOrgFormInFront;
constexpr int kOrgNameFull = kOrgFullWording;

// The date parts of a date value, by format code.
enum class DatePart { Day, DayInWords, DayOfWeek, DayTh, Month, MonthInWords, Year };
struct DatePartFormat {
    int format;
    DatePart part;
};
const DatePartFormat kDatePartFormats[] = {
    {kFormatDay, DatePart::Day},     {kFormatDayInWords, DatePart::DayInWords},
    {kFormatDayOfWeek, DatePart::DayOfWeek}, {kFormatDayTh, DatePart::DayTh},
    {kFormatMonth, DatePart::Month}, {kFormatMonthInWords, DatePart::MonthInWords},
    {kFormatYear, DatePart::Year},
};

// Fraction in words: the unit word by the number of fraction digits.
const wchar_t* const kFractionUnits[] = {L"десятых", L"десятых", L"сотых"};

// Fraction in words: the agreement of the words, replaced in this order.
const TextReplacement kFractionWordsFixes[] = {
    {L"целых  десятых", L"целых ноль десятых"},
    {L"целых  сотых", L"целых ноль сотых"},
    {L"один целых", L"одна целая"},
    {L"два целых", L"две целых"},
    {L"один десятых", L"одна десятая"},
    {L"два десятых", L"две десятых"},
    {L"один сотых", L"одна сотая"},
    {L"два сотых", L"две сотых"},
};

CString WithoutTrailingStops(CString text) {
    text.TrimRight(L'.');
    return text;
}

int PhraseGenderOf(const CString& text) {
    int animacy = 0;
    return GetPhraseGender(text, &animacy);
}

CString Decline(const CString& text, int mode, int gender, int nCase, int hint) {
    return DeclinePhrase(text.GetString(), mode, gender, nCase, hint);
}

// A number written in words by the number format (a copy of the command).
CString NumberWords(const CString& value, const CMyCommand& cmd) {
    return NumberInWords(value, cmd.m_nKind, cmd.m_bRussian != 0);
}

// NumberWords, then the numeral phrase declined when the command has a case.
CString NumberWordsInCase(const CString& value, const CMyCommand& cmd) {
    const CString words = NumberWords(value, cmd);
    return cmd.m_nCase ? Decline(words, PhraseModeNumeral, PhraseMasculine, cmd.m_nCase, 0) : words;
}

// The whole and the fraction digits of a number's figure (the value is its
// figure by now, or empty).
CString FigureWhole(const CString& value) {
    CString whole;
    CString fraction;
    SplitFigure(value, whole, fraction);
    return whole;
}
CString FigureFraction(const CString& value) {
    CString whole;
    CString fraction;
    SplitFigure(value, whole, fraction);
    return fraction;
}

// "двенадцать целых пять десятых".
CString FractionInWords(const CString& value, const CMyCommand& cmd) {
    CString whole;
    CString fraction;
    SplitFigure(value, whole, fraction);
    CString probe = fraction;
    probe.Trim(L' ');
    probe.TrimRight(L'"');
    if (probe == L"00") probe = L"0";
    const int digits = probe.GetLength() < 3 ? probe.GetLength() : 2;
    CString words = NumberWords(whole, cmd) + L" целых " + NumberWords(fraction, cmd) + L" " +
                    kFractionUnits[digits];
    ApplyReplacements(words, kFractionWordsFixes);
    return words;
}

// The sex of the person a name answer speaks of, where its question (in the
// document the command is evaluated on) or document variable says it (a
// feminine or masculine referent); else unknown.
int AnswerSex(CParser& parser, const CKveldDoc* doc, const CMyCommand& cmd) {
    CString name = cmd.m_strName;
    name.MakeUpper();
    int kind = doc ? parser.GetAnswerGender(doc->m_body.m_shellInterview, name) : 0;
    if (kind == 0) kind = parser.GetVariableGender(cmd.m_strName);
    return kind == 1 ? PhraseFeminine : kind == 2 ? PhraseMasculine : kSexUnknown;
}

// The sex of a person by what the caller knows, else by what the name tells.
int PersonSex(int nSex, std::wstring_view name) { return nSex != kSexUnknown ? nSex : SexOfPersonName(name); }

// One name part of a person's full name (a name part format on a person).
CString PersonNamePart(const CString& value, const CMyCommand& cmd, int nSex) {
    CString part = GetPersonNamePart(value, cmd.m_nFormat);
    if (!cmd.m_nCase) return cmd.m_nFormat == kFormatSurname && EndsWith(part, L'.') ? WithoutTrailingStops(part) : part;
    const int sex = PersonSex(nSex, value.str());
    switch (cmd.m_nFormat) {
    case kFormatSurname:
        return EndsWith(part, L'.') ? WithoutTrailingStops(part)
                                    : DeclineSurnameOfParticles(part.str(), SurnameGenderOfSex(sex), cmd.m_nCase);
    case kFormatPatronymic: return DeclineNameWord(part, cmd.m_nCase);
    default: return DeclineGivenName(part, cmd.m_nCase, sex);
    }
}

// A person's full name, declined into the case, in the name order of the
// selection; the words are the name's words, parts of the value.
CString ComposeName(const CString& value, const std::array<std::wstring_view, 3>& words, int nCase, int nSelect,
                    int nSex) {
    std::wstring_view surname = words[0];
    std::wstring_view given = surname.empty() ? std::wstring_view() : words[1];
    std::wstring_view patronymic = given.empty() ? std::wstring_view() : words[2];
    // The parts the case declines (the given name and the patronymic one
    // after the other in one text); the views then show them. A surname that
    // ends in a stop is not declined, and loses its stops.
    CString declinedSurname;
    std::wstring declinedNames;
    const bool surnameStops = surname.ends_with(L'.');
    while (surname.ends_with(L'.')) surname.remove_suffix(1);
    if (nCase) {
        const int sex = PersonSex(nSex, value.str());
        if (!surnameStops) {
            declinedSurname = DeclineSurnameOfParticles(surname, SurnameGenderOfSex(sex), nCase);
            surname = declinedSurname.str();
        }
        const bool declineGiven = !given.ends_with(L'.');
        const bool declinePatronymic = !patronymic.ends_with(L'.');
        declinedNames.reserve(given.size() + patronymic.size() + 8);
        if (declineGiven) AppendGivenName(declinedNames, given, nCase, sex);
        const size_t givenEnd = declinedNames.size();
        if (declinePatronymic) AppendNameWord(declinedNames, patronymic, nCase);
        if (declineGiven) given = std::wstring_view(declinedNames).substr(0, givenEnd);
        if (declinePatronymic) patronymic = std::wstring_view(declinedNames).substr(givenEnd);
    }
    const bool initials = given.size() >= 2 && patronymic.size() >= 2 && given.ends_with(L'.') &&
                          patronymic.ends_with(L'.');
    // A name without a patronymic (or a given name) leaves no blank behind.
    CString name;
    std::wstring& out = name.str();
    out.reserve(surname.size() + given.size() + patronymic.size() + 8);
    const bool hasGivenNames = !given.empty() || !patronymic.empty();
    const auto appendGivenNames = [&] {
        out += given;
        if (!given.empty() && !patronymic.empty())
            out += initials ? std::wstring_view(L"&nbsp;") : std::wstring_view(L" ");
        out += patronymic;
    };
    switch (nSelect) {
    case kSelectGivenFirst:
        appendGivenNames();
        if (hasGivenNames && !surname.empty()) out += L' ';
        out += surname;
        break;
    case kSelectGivenOnly: appendGivenNames(); break;
    default:
        out += surname;
        if (!surname.empty() && hasGivenNames) out += L' ';
        appendGivenNames();
        break;
    }
    return name;
}

// A person's name behind a role ("директор Иванов Петр Сергеевич"): the
// role declines as a phrase that names a person, the name as a name, by the
// sex the name tells. A name order (given names first, given names alone)
// is the name's, as its initials are: the role is left out.
CString ComposeRoleAndName(const CString& value, int nCase, int nSelect, int nSex) {
    const size_t nameAt = FindNameAfterRole(value.str());
    if (nameAt == std::wstring_view::npos)
        return ComposeName(value, PersonNameWordsWithoutRole(value.str()), nCase, nSelect, nSex);
    const CString person = value.Mid(static_cast<int>(nameAt));
    const CString name = ComposeName(person, PersonNameWords(person.str()), nCase, nSelect, nSex);
    if (nSelect == kSelectGivenOnly || nSelect == kSelectGivenFirst) return name;
    const std::wstring_view role = TrimmedView(std::wstring_view(value.str()).substr(0, nameAt));
    CString result = nCase ? DeclinePhrase(role, PhraseModePhrase, PhraseMasculine, nCase, 1) : CString(role);
    result += L' ';
    result += name;
    return result;
}

// The composed names read nothing but the name, the case and the selection:
// those already composed are kept.
thread_local TextMemo<CString> t_composedNames;

// A person's full name, declined when the command has a case, in the name
// order of the command's selection.
CString ComposePersonName(CParser& parser, const CKveldDoc* doc, const CString& value, const CMyCommand& cmd) {
    if (value.GetAt(0) == L'[') return value;
    const int nCase = cmd.m_nCase;
    const int nSelect = cmd.m_nSelect;
    const int nSex = nCase ? AnswerSex(parser, doc, cmd) : kSexUnknown;
    return t_composedNames.Get(value.str(), {nCase, nSelect, nSex},
                               [&] { return ComposeRoleAndName(value, nCase, nSelect, nSex); });
}

// Whether stage 4 with the format code reads nothing of the command but the
// kind and format code it is given (and the language): the formats of a sum.
bool FormatsFromKindAlone(int nFormat) {
    switch (nFormat) {
    case kFormatCurrency:
    case kFormatDollars:
    case kFormatCurrencyInWords: return true;
    default: return false;
    }
}

// The formats that read a number's figure, and whether a value holding a
// digit is a number for them (the ФОРМАТ: form also binds the abbreviations
// of a text, "д. 5, кв. 7"; a date is a date before this). The date parts
// read a date: a value holding a digit that is neither a date nor a figure
// ("31.02.2026") is unread for them too.
struct FigureFormat {
    int format;
    bool numbersOnly;
};
constexpr FigureFormat kFigureFormats[] = {
    {kFormatCurrency, true},       {kFormatDollars, true},       {kFormatCurrencyInWords, true},
    {kFormatCustom, false},        {kFormatInteger, true},       {kFormatFraction, true},
    {kFormatOrdinal, true},        {kFormatInWords, true},       {kFormatIntegerWords, true},
    {kFormatFractionWords, true},  {kFormatFractionInWords, true}, {kFormatOrdinalInWords, true},
    {kFormatDay, true},            {kFormatDayInWords, true},    {kFormatDayOfWeek, true},
    {kFormatDayTh, true},          {kFormatMonth, true},         {kFormatMonthInWords, true},
    {kFormatYear, true},           {kFormatShortDate, true},     {kFormatLongDate, true},
};

const FigureFormat* FigureFormatOf(int nFormat) {
    for (const FigureFormat& row : kFigureFormats)
        if (row.format == nFormat) return &row;
    return nullptr;
}

// Whether a value of no number kind is a number for the format: one whose
// figure reads, or one that holds a digit where the format reads numbers
// alone or the value does not start with a letter ("$1 500", "€5").
bool NumberForFormat(const CString& value, int nFormat) {
    const FigureFormat* row = FigureFormatOf(nFormat);
    if (row == nullptr) return false;
    const Figure figure = ReadFigure(value);
    if (figure.found) return true;
    return figure.unread && (row->numbersOnly || !StartsWithLetter(value.str()));
}

// Stage 4 with a format code, for a value of the kind (the command's own kind
// and format code but for the formats of FormatsFromKindAlone).
CString FormatValue(CParser& parser, const CKveldDoc* doc, CString value, const CMyCommand& cmd, int kind, int format) {
    const bool number = kind == kKindNumber;
    const bool date = kind == kKindDate;
    switch (format) {
    case kFormatInWords:
        if (number) return NumberWordsInCase(value, cmd);
        if (date) return DateInWords(value, cmd.m_nCase);
        break;
    case kFormatShortDate:
    case kFormatLongDate:
        if (date) return FormatDate(value, format);
        break;
    case kFormatFraction:
        if (number) return FigureFraction(value);
        break;
    case kFormatFractionInWords:
        if (number) return FractionInWords(value, cmd);
        break;
    case kFormatFullName:
        if (kind == kKindLegalEntity) {
            const CString name = ConvertOrganizationName(value, kOrgNameFull);
            return cmd.m_nCase ? Decline(name, PhraseModePhrase, PhraseGenderOf(name), cmd.m_nCase, 0) : name;
        }
        break;
    case kFormatInteger:
        if (number) return FigureWhole(value);
        break;
    case kFormatFractionWords:
        if (number) return NumberWordsInCase(FigureFraction(value), cmd);
        break;
    case kFormatIntegerWords:
        if (number) return NumberWordsInCase(FigureWhole(value), cmd);
        break;
    case kFormatCurrency:
    case kFormatDollars:
        if (number) return FormatMoneyNumber(value);
        break;
    case kFormatCurrencyInWords:
        if (number) return cmd.m_bRussian == 1 ? DecimalInWordsRu(value, 1) : NumberInWordsEn(value, 1);
        break;
    case kFormatOrdinal:
        if (number) return EnglishOrdinalSuffix(value);
        break;
    case kFormatOrdinalInWords:
        if (number) return parser.EnglishOrdinalWords(value);
        break;
    case kFormatSurname:
    case kFormatGivenName:
    case kFormatPatronymic:
        if (kind == kKindPerson)
            return PersonNamePart(value, cmd, cmd.m_nCase ? AnswerSex(parser, doc, cmd) : kSexUnknown);
        if (!date) return GetOrgNamePart(value, format);
        break;
    case kFormatCustom:
        if (number) return FormatGrouped(value);
        return FormatCustom(value, kind, cmd.m_date);
    case kFormatHe:
    case kFormatHis:
    case kFormatHim:
    case kFormatHimself: return parser.EnglishPronoun(cmd, value);
    default: break;
    }
    if (date) {
        for (const DatePartFormat& row : kDatePartFormats) {
            if (row.format != format) continue;
            CDaty dateHelper = cmd.m_date;
            switch (row.part) {
            case DatePart::Day: return dateHelper.FormatDay(0);
            case DatePart::DayInWords: return dateHelper.FormatDay(2);
            case DatePart::DayOfWeek: return dateHelper.FormatDayOfWeek();
            case DatePart::DayTh: return dateHelper.FormatDay(1);
            case DatePart::Month: return dateHelper.FormatKeyword(L"MONTH");
            case DatePart::MonthInWords: return dateHelper.FormatMonthInWords();
            case DatePart::Year: return dateHelper.FormatKeyword(L"year");
            }
        }
    }
    return value;
}

// Whether stage 4 without a format code gives a value of the kind as it is:
// neither a person's name nor a case, nor a kind written in its own way.
bool DeclinesToItself(int nKind, int nCase) {
    switch (nKind) {
    case kKindPerson:
    case kKindLegalEntity:
    case kKindSurname: return false;
    default: return nCase == 0;
    }
}

// Stage 4 without a format code, for a value of the kind.
CString DeclineValue(CParser& parser, const CKveldDoc* doc, CString value, const CMyCommand& cmd, int kind) {
    if (DeclinesToItself(kind, cmd.m_nCase)) return value;
    const int nCase = cmd.m_nCase;
    if (kind == kKindPerson) return ComposePersonName(parser, doc, value, cmd);
    if (nCase) {
        switch (kind) {
        case kKindLegalEntity: {
            const CString name = ConvertOrganizationName(value, kOrgNameAsWritten);
            return Decline(name, PhraseModePhrase, PhraseGenderOf(name), nCase, 0);
        }
        case kKindSurname: return Decline(value, PhraseModeSurname, PhraseGenderOf(value), nCase, 1);
        case kKindGivenName: return DeclineNamePhraseOfSex(value, nCase, AnswerSex(parser, doc, cmd));
        default: return Decline(value, PhraseModePhrase, PhraseFeminine, nCase, cmd.m_nAnimacy);
        }
    }
    switch (kind) {
    case kKindLegalEntity: {
        CString name = value;
        name.Trim(L' ');
        return ConvertOrganizationName(name, kOrgNameAsWritten);
    }
    case kKindSurname: {
        CString surname = value;
        surname.Trim(L' ');
        const int length = surname.GetLength();
        const wchar_t third = surname.GetAt(length - 3);
        if (EndsWith(surname, L'.') && length >= 4 && third != L';' && third != L' ')
            surname = WithoutTrailingStops(surname);
        return surname;
    }
    default: return value;
    }
}

bool IsConstructKind(int kind) {
    switch (kind) {
    case kKindLiteral:
    case kKindConditional:
    case kKindBlock:
    case kKindImage:
    case kKindCell:
    case kKindRow:
    case kKindTable:
    case kKindLinkRow:
    case kKindHeadingRow:
    case kKindEndOfTable:
    case kKindJournalTable:
    case kKindRecordCount:
    case kKindPeriod:
    case kKindPageNumber: return true;
    default: return false;
    }
}

} // namespace

CString CParser::EvalCommand(CMyCommand cmd) { return EvalCommandInPlace(cmd); }

CString CParser::EvalCommandInPlace(CMyCommand& cmd) {
    CEvaluatedCommand command(cmd);
    return RunCommand(command);
}

CString CParser::EvalParsed(const CMyCommand& parsed) {
    if (IsConstructKind(parsed.m_nKind)) {
        const ExpansionLevel level(m_state, ExpansionCharge::Command);
        return EvalConstruct(parsed, m_pDoc);
    }
    CEvaluatedCommand command(m_pDoc, parsed);
    return RunCommand(command);
}

CString CParser::EvalConstruct(const CMyCommand& cmd, CKveldDoc* pCommandDoc) {
    switch (cmd.m_nKind) {
    case kKindLiteral: return cmd.m_strLiteral;
    case kKindConditional: return EvalIfElse(cmd.m_strText);
    case kKindBlock: return FormatBlock(cmd.m_strName);
    case kKindImage: return MakeImageTag(cmd.m_strName);
    case kKindCell: return MakeCell(cmd);
    case kKindRow: return MakeRow(cmd, pCommandDoc);
    case kKindTable: return MakeTable(cmd);
    case kKindLinkRow: return MakeLinkRow(cmd);
    case kKindHeadingRow: return MakeHeadingRow(cmd);
    case kKindEndOfTable:
        return CString(L"</TD></TR></TABLE><font style='font-size:") + (m_pDoc ? m_pDoc->m_build.m_strFontSize : CString()) +
               L"pt;'>";
    case kKindPeriod: {
        if (!m_pDoc) return CString();
        const CPun& header = m_pDoc->m_body.m_shellPage.m_header;
        return cmd.m_bRussian == 1 ? GetPeriodTextRu(header.m_dParam1, header.m_dParam2)
                                   : GetPeriodTextEn(header.m_dParam1, header.m_dParam2);
    }
    case kKindPageNumber: {
        CString page;
        page.Format(L"%d", m_nPage);
        return page;
    }
    default: return CString(); // journal table, record count
    }
}

CString CParser::RunCommand(CEvaluatedCommand& command) {
    const ExpansionLevel level(m_state, ExpansionCharge::Command);

    // 1. Constructs.
    if (IsConstructKind(command->m_nKind)) return EvalConstruct(*command, command.Doc());

    // 2. The value, and the kind it shows.
    const int ownFormat = command->m_nFormat;
    ValueKind kind;
    CString value = ResolveVariableOfKind(command, kind, true);
    int nKind = command->m_nKind;
    if (kind.date) {
        value.Remove(kDateMark);
        value.Remove(L'"');
        CMyCommand& changed = command.Changed();
        changed.m_nKind = nKind = kKindDate;
        changed.m_date.m_date = kind.dateValue;
    } else if (kind.number) {
        nKind = kKindNumber;
    }
    if (nKind != kKindDate && nKind != kKindNumber &&
        (StrToIntW(value) != 0 || (command->m_nFormat != 0 && NumberForFormat(value, command->m_nFormat))))
        nKind = kKindNumber;

    // 3. A number or a date with a case is written in words.
    int nFormat = command->m_nFormat;
    if ((nKind == kKindNumber || nKind == kKindDate) && command->m_nCase != 0)
        nFormat = nFormat == kFormatFraction ? kFormatFractionWords : kFormatInWords;

    // A value that no later stage changes is the one whose kind was just
    // read: not a date, it is given as it was found.
    if (!kind.date && nFormat == 0 && DeclinesToItself(nKind, command->m_nCase) &&
        KeepsLetterCase(command->m_nLetterCase) && command->m_nSelect != kSelectCharacter &&
        command->m_nSelect != kSelectLines && !command->m_bSentence)
        return value;

    // Stage 4 gives the value as it is without a format code when the kind
    // declines to itself, and is given the kind and the format code; a plain
    // letter-case style and the selections read neither. The command is
    // copied with them unless no stage reads them from the command (the
    // formats of a sum, a plain letter-case style) and the changes need not
    // stay with a caller's command.
    const bool formats = nFormat != 0 || !DeclinesToItself(nKind, command->m_nCase);
    if ((nKind != command->m_nKind || nFormat != command->m_nFormat) &&
        ((formats && !FormatsFromKindAlone(nFormat)) || !IsPlainLetterCase(command->m_nLetterCase) ||
         command.ChangesCaller())) {
        CMyCommand& changed = command.Changed();
        changed.m_nKind = nKind;
        changed.m_nFormat = nFormat;
    }
    const CMyCommand& cmd = *command; // changed no more

    // Each stage from here on reads its value whole and writes it anew
    // (CExpansionState::Rewrite): the build is charged for its length at each.

    // 4. Format, or declension.
    // A number is formatted from its figure. One that is not read whole as a
    // figure shows as typed in red in every place of its figure and of its
    // words. A number followed by words under a case of the command's own
    // ("12 месяцев", "2-й квартал", "1 500 руб.") declines as a phrase, in red
    // only when that gives nothing.
    // A date's command on a value that reads as no date ("31.02.2026" under a
    // name of dates) shows it as typed in red, never another day.
    if (nKind == kKindDate && !kind.date && nFormat != 0 && !value.IsEmpty()) return UnreadFigureForm(value);
    bool declined = false;
    if (nKind == kKindNumber && !IsPlainFigure(value.str()) && FigureFormatOf(nFormat) != nullptr) {
        const Figure figure = ReadFigure(value);
        if (figure.wordsFollow && ownFormat == 0 && cmd.m_nCase != 0) {
            CString phrase;
            CExpansionState::Rewrite(value, [&](const CString& read) {
                phrase = Decline(read, PhraseModePhrase, PhraseFeminine, cmd.m_nCase, cmd.m_nAnimacy);
            });
            if (phrase.IsEmpty()) return UnreadFigureForm(value);
            value = phrase;
            declined = true;
        } else if (!figure.found) {
            if (!value.IsEmpty() || IsRedForm(value.str())) return UnreadFigureForm(value);
        } else {
            value = RoundToKopecks(figure.number);
        }
    }
    if (formats && !declined) {
        CExpansionState::Rewrite(value, [&](CString& read) {
            read = nFormat != 0 ? FormatValue(*this, command.Doc(), std::move(read), cmd, nKind, nFormat)
                                : DeclineValue(*this, command.Doc(), std::move(read), cmd, nKind);
        });
    }

    // 5. Letter case, selection and the end of a sentence. A value that is
    // wholly the red form (a figure that could not be read, and what was
    // computed from it) shows as it was typed, in any letter case.
    const auto letterCase = [&](CString& read) { read = ApplyLetterCase(std::move(read), cmd.m_nLetterCase, cmd); };
    if (!IsRedForm(value.str())) {
        if (KeepsLetterCase(cmd.m_nLetterCase))
            letterCase(value);
        else
            CExpansionState::Rewrite(value, letterCase);
    }
    if (cmd.m_nSelect == kSelectCharacter) {
        if (cmd.m_nIndex > 0) value = value.Mid(cmd.m_nIndex - 1, 1);
        value.Remove(L' ');
        if (value.IsEmpty()) value = L"&nbsp;";
    } else if (cmd.m_nSelect == kSelectLines) {
        CExpansionState::Rewrite(value, [&](CString& read) { read = GetLine(read, cmd.m_nIndex, cmd.m_nIndex2); });
    }
    if (cmd.m_bSentence) CExpansionState::Rewrite(value, [](CString& read) { read = EndSentence(std::move(read)); });

    // 6. Date marks: the value read for a date, and marked.
    CExpansionState::Rewrite(value, [&](CString& read) {
        if (!KindOfValue(read, false).date) return;
        read.Remove(kDateMark);
        read.Remove(L'"');
        read = kDateMark + read + kDateMark;
    });
    return value;
}
