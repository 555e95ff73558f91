// Agreement with a referent: the whole-word table, the ending rules and
// CParser::AgreeWord, which finds the class of the referent.
#include "engine/Agreement.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Parser.h"
#include "engine/LetterCase.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/GivenNames.h"
#include "wording/LegalForms.h"
#include "wording/PhraseDeclension.h"
#include "wording/TextHelpers.h"
#include "engine/NumberFormat.h"
#include "wording/UnitWords.h"

namespace {

// A word and its forms: masculine, feminine, neuter, plural.
struct AgreementRow {
    std::wstring_view word;
    const wchar_t* forms[kAgreementClasses];
};

// Whole words, compared exactly (upper case).
const AgreementRow kAgreementWords[] = {
    {L"ОН", {L"он", L"она", L"оно", L"они"}},
    {L"ЕГО", {L"его", L"ее", L"его", L"их"}},
    {L"НЕГО", {L"него", L"нее", L"него", L"них"}},
    {L"ЕМУ", {L"ему", L"ей", L"ему", L"им"}},
    {L"ИМ", {L"им", L"ею", L"им", L"ими"}},
    {L"НИМ", {L"ним", L"нею", L"ним", L"ними"}},
    {L"НЕМ", {L"нем", L"ней", L"нем", L"них"}},
    {L"НЁМ", {L"нем", L"ней", L"нем", L"них"}},
    {L"Г-Н", {L"г-н", L"г-жа", L"г-н", L"гг."}},
    {L"ГР-Н", {L"гр-н", L"гр-ка", L"гр-н", L"гр-не"}},
    {L"ГОСПОДИН", {L"господин", L"госпожа", L"господин", L"господа"}},
    {L"ГРАЖДАНИН", {L"гражданин", L"гражданка", L"гражданин", L"граждане"}},
    {L"ИСТЕЦ", {L"истец", L"истица", L"истец", L"истцы"}},
    {L"ОТВЕТЧИК", {L"ответчик", L"ответчица", L"ответчик", L"ответчики"}},
    {L"УРОЖЕНЕЦ", {L"уроженец", L"уроженка", L"уроженец", L"уроженцы"}},
    {L"МУЖ", {L"муж", L"жена", L"муж", L"мужья"}},
    {L"МУЖЧИНА", {L"мужчина", L"женщина", L"мужчина", L"мужчины"}},
    {L"СУПРУГ", {L"супруг", L"супруга", L"супруг", L"супруги"}},
    {L"ОТЕЦ", {L"отец", L"мать", L"отец", L"отцы"}},
    {L"СЫН", {L"сын", L"дочь", L"сын", L"сыновья"}},
    {L"ДОЛЖЕН", {L"должен", L"должна", L"должно", L"должны"}},
    // Its vowel drops in the other forms, which the ending rule for -ен cannot know.
    {L"СОГЛАСЕН", {L"согласен", L"согласна", L"согласно", L"согласны"}},
    {L"МОГ", {L"мог", L"могла", L"могло", L"могли"}},
    {L"ВЕСЬ", {L"весь", L"вся", L"всё", L"все"}},
    {L"ЭТОТ", {L"этот", L"эта", L"это", L"эти"}},
    {L"ЭТОГО", {L"этого", L"этой", L"этого", L"этих"}},
    {L"ЭТОМУ", {L"этому", L"этой", L"этому", L"этим"}},
    {L"ЭТИМ", {L"этим", L"этой", L"этим", L"этими"}},
    {L"ЭТОМ", {L"этом", L"этой", L"этом", L"этих"}},
    {L"ТОТ", {L"тот", L"та", L"то", L"те"}},
    {L"СВОЙ", {L"свой", L"своя", L"свое", L"свои"}},
};

// Endings replaced, tried in this order: the four-letter ending, then the
// three-letter endings.
const AgreementRow kAgreementEndings[] = {
    {L"ЩЕГО", {L"щего", L"щей", L"щего", L"щих"}},
    {L"ЩИЙ", {L"щий", L"щая", L"щее", L"щие"}},
    {L"ШИЙ", {L"ший", L"шая", L"шее", L"шие"}},
    {L"КИЙ", {L"кий", L"кая", L"кое", L"кие"}},
    {L"НИЙ", {L"ний", L"няя", L"нее", L"ние"}},
    {L"РИЙ", {L"рий", L"рая", L"рее", L"рие"}},
    {L"ВЫЙ", {L"вый", L"вая", L"вое", L"вые"}},
    {L"ЛЫЙ", {L"лый", L"лая", L"лое", L"лые"}},
    {L"МЫЙ", {L"мый", L"мая", L"мое", L"мые"}},
    {L"НЫЙ", {L"ный", L"ная", L"ное", L"ные"}},
    {L"РЫЙ", {L"рый", L"рая", L"рое", L"рые"}},
    {L"ТЫЙ", {L"тый", L"тая", L"тое", L"тые"}},
    {L"БОЙ", {L"бой", L"бая", L"бое", L"бые"}},
    {L"ГОЙ", {L"гой", L"гая", L"гое", L"гие"}},
    {L"ДОЙ", {L"дой", L"дая", L"дое", L"дые"}},
    {L"ЛСЯ", {L"лся", L"лась", L"лось", L"лись"}},
};

// Past tense and short participles: nothing is removed, the suffix of the
// class is added.
const AgreementRow kAgreementSuffixes[] = {
    {L"АЛ", {L"", L"а", L"о", L"и"}}, {L"ИЛ", {L"", L"а", L"о", L"и"}}, {L"ЕЛ", {L"", L"а", L"о", L"и"}},
    {L"ЯЛ", {L"", L"а", L"о", L"и"}}, {L"УЛ", {L"", L"а", L"о", L"и"}}, {L"ЫЛ", {L"", L"а", L"о", L"и"}},
    {L"ЕН", {L"", L"а", L"о", L"ы"}}, {L"АН", {L"", L"а", L"о", L"ы"}},
};


// The first word of an organisation's legal form written out. A form typed
// behind a comma ("Ромашка, ООО") comes first but stays abbreviated; its
// wording is taken, so that it agrees like the form in front does.
CString LegalFormHead(const CString& organization) {
    const CString head = FirstWord(ConvertOrganizationName(organization, kOrgFormWording));
    const CString wording = ExpandLegalForm(head);
    return IsAllUpperCase(head) && wording != head ? FirstWord(wording) : head;
}

} // namespace

AgreementClass AgreementClassOf(int nPhraseGender) {
    switch (nPhraseGender) {
    case PhraseFeminine: return kAgreeFeminine;
    case PhraseNeuter: return kAgreeNeuter;
    case PhrasePlural: return kAgreePlural;
    default: return kAgreeMasculine;
    }
}

namespace {

// True when the word ends in `ending` (capitals), its letters compared in
// capitals where they stand.
bool EndsInCapitals(std::wstring_view word, std::wstring_view ending) {
    if (word.size() < ending.size()) return false;
    const size_t start = word.size() - ending.size();
    for (size_t k = 0; k < ending.size(); ++k)
        if (CharUpperW(word[start + k]) != ending[k]) return false;
    return true;
}

// The first `length` letters of the word in lower case, then `form`.
CString LowerThen(std::wstring_view word, size_t length, std::wstring_view form) {
    std::wstring text;
    text.reserve(length + form.size());
    for (size_t i = 0; i < length; ++i) text += CharLowerW(word[i]);
    text += form;
    return CString(std::move(text));
}

CString WordForm(const CString& text, AgreementClass agreement) {
    const std::wstring_view word = text.str();
    for (const AgreementRow& row : kAgreementWords)
        if (row.word.size() == word.size() && EndsInCapitals(word, row.word)) return row.forms[agreement];
    for (const AgreementRow& row : kAgreementEndings)
        if (EndsInCapitals(word, row.word))
            return LowerThen(word, word.size() - row.word.size(), row.forms[agreement]);
    for (const AgreementRow& row : kAgreementSuffixes)
        if (EndsInCapitals(word, row.word)) return LowerThen(word, word.size(), row.forms[agreement]);
    return CString();
}

// The form reads nothing but the word and the class: forms already found are kept.
thread_local TextMemo<CString> t_wordForms;

} // namespace

CString AgreeWordForm(const CString& word, AgreementClass agreement) {
    return t_wordForms.Get(word.str(), {static_cast<int>(agreement)}, [&] { return WordForm(word, agreement); });
}

namespace {

// A text without the white space around it: the text itself when it has
// none, else its trimmed copy, made in `trimmed`.
const CString& TrimmedText(const CString& text, CString& trimmed) {
    const std::wstring& chars = text.str();
    if (chars.empty() || (!IsWideSpace(chars.front()) && !IsWideSpace(chars.back())))
        return text;
    trimmed = text;
    trimmed.Trim();
    return trimmed;
}

} // namespace

CString CParser::AgreeWord(CMyCommand& cmd) {
    // The command's name and modifiers stay as they are while it is agreed.
    CString trimmedWord;
    CString trimmedReferent;
    const CString& word = TrimmedText(cmd.m_strName, trimmedWord);
    const CString& referent = TrimmedText(cmd.m_strModifiers, trimmedReferent);
    int animacy = 0;
    int gender = PhraseMasculine;
    if (word.IsEmpty() && referent.IsEmpty()) {
        // No word to agree (a name that named nothing): no form either.
        cmd.m_nAnimacy = animacy;
        return CString();
    }
    if (!referent.IsEmpty()) {
        // The referent's kind as it was parsed: evaluation may change the
        // working command's own.
        const std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(referent);
        const CString value = EvalParsed(*parsed);
        // A number chooses the unit's form by its figure. A value that holds
        // a digit but is not read whole ("10-15", "$5", "около 10") chooses
        // none: the unit's form for many, in red beside it. Any other word
        // agrees with a referent that starts with a letter (a company
        // "Альфа-2", a person) as with a word.
        const Figure figure = ReadFigure(value);
        const bool unread = figure.unread && (!StartsWithLetter(value.str()) || IsUnitKeyword(word));
        if (figure.found || unread || (!figure.unread && FindNumberEnd(value, 0) >= 0)) {
            if (unread) UnreadAnswers::Note(value);
            const CString unit = unread ? UnreadFigureForm(FormatUnitWord(word, L"0", cmd.m_nCase))
                                        : FormatUnitWord(word, figure.found ? figure.number : value, cmd.m_nCase);
            cmd.m_nCase = 0;
            return unit;
        }
        switch (parsed->m_nKind) {
        case kKindNumber:
        case kKindQuoted: break;
        case kKindPerson: {
            const int sex = SexOfPersonName(value.str());
            gender = sex == kSexUnknown ? PhraseMasculine : sex;
            break;
        }
        case kKindLegalEntity: gender = GetPhraseGender(LegalFormHead(value), &animacy); break;
        default: gender = GetPhraseGender(value, &animacy); break;
        }
    }
    cmd.m_nAnimacy = animacy;
    return AgreeWordForm(word, AgreementClassOf(gender));
}
