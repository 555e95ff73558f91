// The phrase declension front end. Each kind of phrase is a table of the
// words it knows and of what declines and what stays; the code below walks
// the tables. The word tests the kinds use are in PhraseWords, the counting
// numerals with their nouns in PhraseCounted.
#include "wording/PhraseDeclension.h"

#include "declension/Compounds.h"
#include "declension/DeclineWord.h"
#include "declension/RussianDictionary.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/GivenNames.h"
#include "wording/NumeralWords.h"
#include "wording/PersonNames.h"
#include "wording/PhraseCounted.h"
#include "wording/PhraseWords.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace phrase_words;

namespace {

constexpr int kLongestPhrase = 255;
constexpr const wchar_t* kCityPrefix = L"г.";
constexpr const wchar_t* kCityPrefixOutput = L"г.&nbsp;";
constexpr const wchar_t* kCitySuffix = L" г.";
constexpr std::wstring_view kSwitchedOn = L"вкл";

// Splits at the first blank into the first word and the rest, both trimmed;
// false when the text holds no blank. The texts are written into the room
// the outputs already have.
bool SplitAtFirstBlank(const CString& text, CString* word, CString* rest) {
    const std::wstring_view chars(text.str());
    const size_t blank = chars.find(L' ');
    if (blank == std::wstring_view::npos) return false;
    word->str().assign(TrimmedView(chars.substr(0, blank)));
    rest->str().assign(TrimmedView(chars.substr(blank + 1)));
    return true;
}

// The declined part of a text with the part behind it that stays.
CString WithTail(CString declined, const CString& tail) {
    declined += tail;
    return declined;
}

// The gender code of DeclineWord as a PhraseGender.
int ToPhraseGender(unsigned gender) {
    switch (gender) {
    case 2: return PhraseFeminine;
    case 3: return PhraseNeuter;
    case 4: return PhrasePlural;
    default: return PhraseMasculine;
    }
}

// The length of the particles and blanks at the start of a surname ("фон ",
// "ван дер ", "Ван "), when a word with a capital follows them; else 0.
int SurnameParticleLength(const CString& text) { return static_cast<int>(NameParticlesLength(text.str())); }

CString DeclineRest(CString text, int nMode, int nGender, int nCase, int nAnimate);

// ---------------------------------------------------------------------------
// Words behind the head

// The words around the blank at which the head ends, behind a noun.
struct BehindHead {
    std::wstring_view chars; // the whole text
    size_t blank;            // the blank at which the head ends
    const WordReading& noun; // the last word of the head
};

// How the words up to the head's noun decline.
enum class HeadDeclines {
    EachWord, // every word as it stands (покупатель и продавец)
    AsPhrase, // as a phrase of its own (заказчика, подрядчика и субподрядчика)
};
// What the words behind the head do.
enum class BehindDeclines {
    AsPhrase,     // they decline as a phrase of their own
    Stays,        // they stay as written
    AgreeingWord, // the first word takes the case, the words that depend on it stay
};

// What a kind's test gives when the kind does not fit; when it fits, the
// test gives where the words behind the head that decline start.
constexpr size_t kNoFit = std::wstring_view::npos;

// A noun joined to the head by и or или, perhaps behind a possessive
// pronoun that never changes (продавец или его представитель): from the
// word behind the conjunction.
size_t FindJoinedNoun(const BehindHead& at) {
    const std::wstring_view chars = at.chars;
    if (!IsConjunction(WordAt(chars, at.blank))) return kNoFit;
    const size_t restStart = WordStart(chars, WordEnd(chars, at.blank));
    size_t afterStart = restStart;
    if (IsUnchangingPossessive(WordAt(chars, afterStart))) afterStart = WordStart(chars, WordEnd(chars, afterStart));
    const std::wstring_view after = chars.substr(afterStart, WordEnd(chars, afterStart) - afterStart);
    if (after.empty() || after.back() == L'.' || !ReadWord(after).declines) return kNoFit;
    return restStart;
}

// Nouns listed after the head with commas, the last joined by и or или.
size_t FindNounList(const BehindHead& at) {
    return IsNounList(at.chars, at.blank) ? WordStart(at.chars, at.blank) : kNoFit;
}

// A relative clause, which stays whole.
size_t FindRelativeClause(const BehindHead& at) {
    return IsRelativeClause(at.chars, at.blank) ? at.blank : kNoFit;
}

// Words that may stand between the comma and the agreeing word, passed over
// in this order when the word and the one behind it pass the test.
struct PassedOverRow {
    size_t words;
    bool (*test)(std::wstring_view word, std::wstring_view next);
};
constexpr PassedOverRow kPassedOverBeforeAgreeing[] = {
    {1, [](std::wstring_view word, std::wstring_view) { return IsInLowerCase(word, L"не"); }},
    {1, IsAdverbBefore},   // временно исполняющее
    {2, IsAdverbialGroup}, // надлежащим образом оформленный
};

// An adjective or a participle in the nominative that agrees with the head's
// noun, behind «не», an adverb or an adverbial group (работник, не
// прошедший испытание; лицо, временно исполняющее обязанности).
size_t FindAgreeingWord(const BehindHead& at) {
    const std::wstring_view chars = at.chars;
    size_t start = WordStart(chars, at.blank);
    std::wstring_view word = WordAt(chars, at.blank);
    for (const PassedOverRow& row : kPassedOverBeforeAgreeing) {
        if (!row.test(word, WordAt(chars, WordEnd(chars, start)))) continue;
        for (size_t k = 0; k < row.words; ++k) {
            start = WordStart(chars, WordEnd(chars, start));
            word = WordAt(chars, start);
        }
    }
    if (!IsNominativeAdjective(word) || ReadWord(word).gender != at.noun.gender) return kNoFit;
    return start;
}

// Kinds of words behind the head that decline with it or stay, tried in this
// order. The head ends at a blank behind a noun, with a comma or without.
struct BehindHeadRow {
    bool comma; // the head's noun ends with a comma
    size_t (*find)(const BehindHead& at);
    HeadDeclines head;
    BehindDeclines behind;
};
constexpr BehindHeadRow kBehindHead[] = {
    // покупатель и продавец, права и обязанности сторон: both take the case
    {false, FindJoinedNoun, HeadDeclines::EachWord, BehindDeclines::AsPhrase},
    // заказчика, подрядчика и субподрядчика: every noun takes the case
    {true, FindNounList, HeadDeclines::AsPhrase, BehindDeclines::AsPhrase},
    // имущество, на которое обращено взыскание: the clause stays
    {true, FindRelativeClause, HeadDeclines::AsPhrase, BehindDeclines::Stays},
    // лицо, участвующее в деле: лица, участвующего в деле
    {true, FindAgreeingWord, HeadDeclines::AsPhrase, BehindDeclines::AgreeingWord},
};

// The text declined by the first kind of words behind the head that fits it.
// The head ends at the blank. False when the words behind the head stay as
// they are.
bool DeclineBeyondHead(const CString& text, int blank, int nGender, int nCase, int nAnimate,
                       CString* result) {
    if (blank < 1) return false;
    const std::wstring_view chars(text.str());
    const size_t wordStart = chars.rfind(L' ', static_cast<size_t>(blank) - 1) + 1; // npos + 1 is 0
    std::wstring_view last = chars.substr(wordStart, static_cast<size_t>(blank) - wordStart);
    const bool comma = last.ends_with(L',');
    if (comma) last.remove_suffix(1);
    if (last.empty()) return false;
    const WordReading noun = ReadWord(last);
    if (!IsNoun(noun)) return false;

    const BehindHead at{chars, static_cast<size_t>(blank), noun};
    const int headEnd = comma ? blank - 1 : blank;
    for (const BehindHeadRow& row : kBehindHead) {
        if (row.comma != comma) continue;
        const size_t from = row.find(at);
        if (from == kNoFit) continue;
        CString declined = row.head == HeadDeclines::EachWord
                               ? DeclineEachWord(text.Left(headEnd), nCase, PhraseModePhrase, nAnimate)
                               : DeclineRest(text.Left(headEnd), PhraseModePhrase, nGender, nCase, nAnimate);
        if (row.behind == BehindDeclines::Stays) {
            declined += text.Mid(headEnd);
        } else {
            const int start = static_cast<int>(from);
            declined += text.Mid(headEnd, start - headEnd);
            if (row.behind == BehindDeclines::AsPhrase) {
                declined += DeclineRest(text.Mid(start), PhraseModePhrase, nGender, nCase, nAnimate);
            } else {
                const std::wstring_view word = WordAt(chars, from);
                declined += DeclineWordKeepCase(CString(word), nCase, noun.animate == 1 ? 1 : nAnimate);
                declined += text.Mid(start + static_cast<int>(word.size()));
            }
        }
        *result = std::move(declined);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// A participle in front of its noun with words of its own

// The most words a participle's own words hold between it and its noun.
constexpr int kMostWordsOfAParticiple = 4;

// A participle in front of its noun with words of its own: the participle
// and the noun, with the adjectives that agree with it, decline; the words
// between them stay, whatever case they are in (вступившее в силу решение,
// назначенный судом эксперт, лишенная родительских прав мать, подписанное
// главным бухгалтером заключение, заключивший договор покупатель). The noun
// is the last word among the next few that can only be a noun in the
// nominative agreeing with the participle (ParticiplesNoun); the first word
// behind the participle must open its own words (OpensOwnWords). False when
// the text starts otherwise: a participle that stands for a person has no
// noun behind its words (заведующий отделом кадров).
bool DeclineParticipleBeforeHead(const CString& text, int nGender, int nCase, int nAnimate, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t participleEnd = WordEnd(chars, 0);
    if (participleEnd >= chars.size()) return false;
    const std::wstring_view participle = chars.substr(0, participleEnd);
    const size_t ownStart = WordStart(chars, participleEnd);
    // The words are read in the order of their cost: the engine's forms last.
    if (!OpensOwnWords(participle, WordAt(chars, ownStart)) || NamesAPerson(participle)) return false;
    if (!IsNominativeAdjective(participle)) return false;
    const unsigned gender = ReadWord(participle).gender;
    size_t noun = std::wstring_view::npos;
    size_t at = ownStart;
    for (int k = 0; k <= kMostWordsOfAParticiple && at < chars.size(); ++k, at = WordStart(chars, WordEnd(chars, at))) {
        const std::wstring_view word = chars.substr(at, WordEnd(chars, at) - at);
        if (!IsLowerCaseWord(word) || IsConjunction(word)) break; // a comma, a stop, a name or a figure
        if (IsParticiplesNoun(word, gender)) noun = at;
    }
    if (noun == std::wstring_view::npos) return false;
    // The adjectives that agree with the noun, just in front of it, decline with it.
    size_t groupStart = noun;
    for (;;) {
        const size_t before = chars.rfind(L' ', groupStart - 1);
        if (before == std::wstring_view::npos || before < ownStart) break;
        const size_t wordStart = chars.rfind(L' ', before - 1) + 1;
        if (wordStart <= ownStart) break;
        const std::wstring_view word = chars.substr(wordStart, before - wordStart);
        if (!IsNominativeAdjective(word) || ReadWord(word).gender != gender) break;
        groupStart = wordStart;
    }
    const CString rest = text.Mid(static_cast<int>(groupStart));
    int animate = nAnimate;
    GetPhraseGender(rest, &animate);
    *result = DeclineWordKeepCase(CString(participle), nCase, animate == 1 ? 1 : nAnimate) +
              text.Mid(static_cast<int>(participleEnd), static_cast<int>(groupStart - participleEnd)) +
              DeclineRest(rest, PhraseModePhrase, nGender, nCase, nAnimate);
    return true;
}


// ---------------------------------------------------------------------------
// A role with a person's name

// A role with a person's name behind it (директор Иванов Петр Сергеевич,
// нотариус Петрова А. В., консультант фон Бюлов Карл): the role declines as
// a phrase that names a person, and the name by the name rules, by the sex
// the name tells. False when the text ends in no name behind a role.
bool DeclineRoleWithName(const CString& text, int nGender, int nCase, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t nameAt = FindNameAfterRole(chars);
    if (nameAt == std::wstring_view::npos) return false;
    *result = DeclineRest(CString(TrimmedView(chars.substr(0, nameAt))), PhraseModePhrase, nGender, nCase, 1) + L" " +
              DeclinePersonName(chars.substr(nameAt), nCase, kSexUnknown);
    return true;
}

// ---------------------------------------------------------------------------
// The kinds of phrases, in the order DeclineRest tries them

// One call of DeclineRest: its arguments, and the end of the head of its
// text once it is found.
struct PhraseCall {
    int nMode;
    int nGender;
    int nCase;
    int nAnimate;
    bool headEndRead = false;
    int headEnd = -1;

    // FindPhraseHeadEnd of the text; in the numeral mode the whole text is the head.
    int HeadEnd(const CString& text) {
        if (!headEndRead) {
            headEnd = nMode == PhraseModeNumeral ? -1 : FindPhraseHeadEnd(text);
            headEndRead = true;
        }
        return headEnd;
    }
};

// The surname of a head whose end is found: a double surname declines by
// both parts; a surname with initials behind the blank at initialsBlank
// declines before it, the initials stay.
CString DeclineSurnameHead(CString head, int initialsBlank, int nGender, int nCase) {
    if (head.Find(L'-') >= 0) return DeclineDoubleSurname(head, nGender, nCase);
    if (initialsBlank < 0) return DeclineSurname(std::move(head), nGender, nCase);
    return DeclineSurname(head.Left(initialsBlank), nGender, nCase) + L" " + head.Mid(initialsBlank + 1);
}

// The text from index start declined as the rest of the phrase; the words
// before it stay.
CString DeclineFrom(const CString& text, size_t start, const PhraseCall& call) {
    return text.Left(static_cast<int>(start)) +
           DeclineRest(text.Mid(static_cast<int>(start)), call.nMode, call.nGender, call.nCase, call.nAnimate);
}

// A surname behind a particle: the particle stays, the rest is the surname;
// in a phrase with the given names behind it, by the name rules (дель Пьеро
// Иван: дель Пьеро Ивана).
bool DeclineSurnameWithParticle(const CString& text, PhraseCall& call, CString* result) {
    const int particle = SurnameParticleLength(text);
    if (particle <= 0) return false;
    if (call.nMode != PhraseModeSurname) {
        *result = DeclinePersonName(text.str(), call.nCase, kSexUnknown);
        return true;
    }
    *result = text.Left(particle) +
              DeclineRest(text.Mid(particle), PhraseModeSurname, call.nGender, call.nCase, call.nAnimate);
    return true;
}

// Texts of three characters or more that end in a full stop, by what stands
// before the stop:

// ...a surname with initials (Иванова И.И.), declined by the surname rules
// in any mode, its gender read from the ending of the surname;
bool DeclineSurnameWithInitials(const CString& text, PhraseCall& call, CString* result) {
    const int n = text.GetLength();
    if (text[n - 3] != L'.') return false;
    const int initialsBlank = text.Find(L' ');
    CString surname = initialsBlank < 0 ? CString() : text.Left(initialsBlank);
    surname.TrimRight();
    const int gender = EndsWith(surname, L"а") || EndsWith(surname, L"я") ? 2 : 1;
    call.nMode = PhraseModeSurname;
    const int end = call.HeadEnd(text);
    const bool split = end >= 0 && end < n;
    *result = WithTail(DeclineSurnameHead(split ? text.Left(end) : text, initialsBlank, gender, call.nCase),
                       end >= 0 ? text.Mid(end) : CString());
    return true;
}

CString DeclinePlace(const CString& name, int nMode, int nGender, int nCase, int nAnimate);

// ...a name of a city with the city suffix behind it (Москва г.): a name
// that opens with a capital declines as a settlement's name does behind г.
// (Ростовом г., as г. Ростовом), any other text by its head;
bool DeclineBeforeCitySuffix(const CString& text, PhraseCall& call, CString* result) {
    if (!EndsWith(text, kCitySuffix)) return false;
    const int nameLength = text.GetLength() - static_cast<int>(std::wstring_view(kCitySuffix).size());
    if (call.nMode != PhraseModeSurname && call.nMode != PhraseModeNumeral && nameLength > 0 &&
        IsCharUpperW(text.GetAt(0))) {
        *result = DeclinePlace(text.Left(nameLength), call.nMode, call.nGender, call.nCase, call.nAnimate) +
                  text.Mid(nameLength);
        return true;
    }
    const int end = call.HeadEnd(text);
    *result = end < 0 ? DeclineEachWord(text, call.nCase, call.nMode, call.nAnimate)
                      : WithTail(DeclineEachWord(text.Left(end), call.nCase, call.nMode, call.nAnimate), text.Mid(end));
    return true;
}

// ...else an abbreviation, or a name with one initial, which stays as written.
bool KeepAbbreviation(const CString& text, PhraseCall&, CString* result) {
    *result = text;
    return true;
}

using PhraseKind = bool (*)(const CString& text, PhraseCall& call, CString* result);

constexpr PhraseKind kTextsEndingInAStop[] = {DeclineSurnameWithInitials, DeclineBeforeCitySuffix, KeepAbbreviation};

bool DeclineTextEndingInAStop(const CString& text, PhraseCall& call, CString* result) {
    const std::wstring_view chars(text.str());
    if (chars.size() < 3 || chars.back() != L'.') return false;
    for (const PhraseKind decline : kTextsEndingInAStop)
        if (decline(text, call, result)) return true;
    return false;
}

// The value вкл stays.
bool KeepSwitchedOn(const CString& text, PhraseCall&, CString* result) {
    if (text.str() != kSwitchedOn) return false;
    *result = text;
    return true;
}

bool DeclineRoleWithNameKind(const CString& text, PhraseCall& call, CString* result) {
    return DeclineRoleWithName(text, call.nGender, call.nCase, result);
}

// A leading adverb before an adjective or a participle, perhaps with не
// between them, or a possessive pronoun that never changes, stays (впервые принятый работник; своевременно не оплаченный
// товар; его представитель).
bool KeepLeadingWord(const CString& text, PhraseCall& call, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t firstEnd = WordEnd(chars, 0);
    if (firstEnd >= chars.size()) return false;
    const std::wstring_view first = chars.substr(0, firstEnd);
    std::wstring_view next = WordAt(chars, firstEnd);
    const bool negated = IsInLowerCase(next, L"не");
    if (negated) next = WordAt(chars, WordEnd(chars, firstEnd));
    if (!IsAdverbBefore(first, next) && (negated || !IsUnchangingPossessive(first))) return false;
    *result = DeclineFrom(text, WordStart(chars, firstEnd), call);
    return true;
}

// An adverbial group before an adjective or a participle stays (надлежащим
// образом утвержденная смета).
bool KeepLeadingAdverbialGroup(const CString& text, PhraseCall& call, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t firstEnd = WordEnd(chars, 0);
    const size_t secondEnd = WordEnd(chars, firstEnd);
    if (secondEnd >= chars.size() || !IsAdverbialGroup(chars.substr(0, firstEnd), WordAt(chars, firstEnd)) ||
        !IsNominativeAdjective(WordAt(chars, secondEnd)))
        return false;
    *result = DeclineFrom(text, WordStart(chars, secondEnd), call);
    return true;
}

bool DeclineCountedKind(const CString& text, PhraseCall& call, CString* result) {
    return DeclineCounted(text, call.nCase, result);
}

bool DeclineDecimalKind(const CString& text, PhraseCall& call, CString* result) {
    return DeclineDecimalInWords(text, call.nCase, result);
}

bool DeclineFigureKind(const CString& text, PhraseCall& call, CString* result) {
    return DeclineFigureWithWords(text, call.nCase, result);
}

bool DeclineParticipleKind(const CString& text, PhraseCall& call, CString* result) {
    return DeclineParticipleBeforeHead(text, call.nGender, call.nCase, call.nAnimate, result);
}

// Words behind the head that decline with it or stay (kBehindHead).
bool DeclineBeyondHeadKind(const CString& text, PhraseCall& call, CString* result) {
    const int end = call.HeadEnd(text);
    return end >= 2 && DeclineBeyondHead(text, end - 2, call.nGender, call.nCase, call.nAnimate, result);
}

// The modes in which a kind is tried.
enum class TriedIn {
    EveryMode,
    AllButNumerals,
    Phrases, // neither the surname mode nor the numeral mode
};
struct PhraseKindRow {
    TriedIn modes;
    PhraseKind decline;
};
// The kinds of phrases in the order DeclineRest tries them; the first that
// takes the text gives the result. A text that none takes has its head
// declined and its tail kept.
constexpr PhraseKindRow kPhraseKinds[] = {
    {TriedIn::AllButNumerals, DeclineSurnameWithParticle},
    {TriedIn::Phrases, DeclineRoleWithNameKind},
    {TriedIn::EveryMode, DeclineTextEndingInAStop},
    {TriedIn::EveryMode, KeepSwitchedOn},
    {TriedIn::Phrases, KeepLeadingWord},
    {TriedIn::Phrases, KeepLeadingAdverbialGroup},
    {TriedIn::Phrases, DeclineDecimalKind},
    {TriedIn::Phrases, DeclineFigureKind},
    {TriedIn::Phrases, DeclineCountedKind},
    {TriedIn::Phrases, DeclineParticipleKind},
    {TriedIn::Phrases, DeclineBeyondHeadKind},
};

bool IsTriedIn(TriedIn modes, int nMode) {
    switch (modes) {
    case TriedIn::EveryMode: return true;
    case TriedIn::AllButNumerals: return nMode != PhraseModeNumeral;
    case TriedIn::Phrases: return nMode != PhraseModeSurname && nMode != PhraseModeNumeral;
    }
    return false;
}

CString DeclineRest(CString text, int nMode, int nGender, int nCase, int nAnimate) {
    PhraseCall call{nMode, nGender, nCase, nAnimate};
    CString declined;
    for (const PhraseKindRow& row : kPhraseKinds)
        if (IsTriedIn(row.modes, nMode) && row.decline(text, call, &declined)) return declined;

    const int end = call.HeadEnd(text);
    CString tail = end >= 0 ? text.Mid(end) : CString();
    CString head = std::move(text);
    if (end >= 0 && end < head.GetLength()) head.str().resize(static_cast<size_t>(end));
    if (nMode != PhraseModeSurname) return WithTail(DeclineEachWord(std::move(head), nCase, nMode, nAnimate), tail);
    return WithTail(DeclineSurnameHead(std::move(head), -1, nGender, nCase), tail);
}

} // namespace

CString phrase_words::DeclinePhraseRest(CString text, int nMode, int nGender, int nCase, int nAnimate) {
    return DeclineRest(std::move(text), nMode, nGender, nCase, nAnimate);
}

namespace {

// The declension reads nothing but its arguments: phrases already declined
// are kept.
thread_local TextMemo<CString> t_declinedPhrases;
thread_local TextMemo<std::pair<int, int>> t_phraseGenders;

// The most letters a surname's ending adds to it.
constexpr size_t kEndingRoom = 3;

// Words for a settlement in front of its name, besides the prefix г.
constexpr std::wstring_view kPlaceWords[] = {L"город", L"пос.", L"с."};
// Endings of place names that decline as nouns, though surnames with them
// take an adjective's instrumental (Ростовом, Саратовом, Пушкином).
constexpr std::wstring_view kPlaceNameEndings[] = {L"ов", L"ев", L"ёв", L"ин", L"ын"};

// Where the name of a settlement starts, behind a word for a settlement
// ("город Ростов", "пос. Солнечный"); 0 when the text starts otherwise.
int PlaceNameStart(const CString& text) {
    const std::wstring_view chars(text.str());
    const size_t blank = chars.find(L' ');
    if (blank == std::wstring_view::npos) return 0;
    const std::wstring_view word = chars.substr(0, blank);
    const bool place = IsListedInLowerCase(word, kPlaceWords);
    const size_t name = WordStart(chars, blank);
    return place && name < chars.size() && IsCharUpperW(chars[name]) ? static_cast<int>(name) : 0;
}

// Last letters of a place name that stays as written after the word for a
// settlement: -о, as official texts write the names in -ово, -ево, -ино
// (городом Одинцово, г. Домодедово), and the vowels of names that do not
// decline (г. Туапсе, г. Сочи, г. Улан-Удэ).
constexpr std::wstring_view kUnchangingPlaceLetters = L"оеиуюэ";
// ...but for the endings of an adjective (с. Покровское: с. Покровского).
constexpr std::wstring_view kAdjectivalPlaceEndings[] = {L"ое", L"ее"};

// Words for a region in the genitive, which may follow a settlement's name
// without a comma (г. Тула Тульской области, г. Казань Республики
// Татарстан), as the second or the third word: the name is then the first
// word alone, and the region stays.
constexpr std::wstring_view kRegionWords[] = {L"области", L"обл.", L"обл",    L"края",  L"района",
                                              L"р-на",    L"округа", L"республики", L"респ."};

bool IsRegionWord(std::wstring_view word) {
    while (!word.empty() && word.back() == L',') word.remove_suffix(1);
    return IsListedInLowerCase(word, kRegionWords);
}

// A settlement's name in -а is a noun of the feminine (г. Луга, г. Кола,
// г. Тула), though the engine may know its letters as another word's plural
// (луга) or as a word that stays (кола): then it takes these endings, И Р Д
// В Т П, the genitive's -ы turned into -и after the letters that take it
// (Луги).
constexpr std::wstring_view kFeminineNameEnding = L"а";
constexpr const wchar_t* kFeminineNameCaseEndings[] = {L"а", L"ы", L"е", L"у", L"ой", L"е"};
constexpr std::wstring_view kLettersBeforeI = L"гкхжшчщ";

bool IsReadAsPlural(std::wstring_view word) {
    const WordReading reading = ReadWord(word);
    return reading.gender == GenderPlural && IsNoun(reading);
}

// Whether the engine declines the name in -а otherwise than a feminine noun.
bool IsFeminineNameTheEngineMisses(const CString& name) {
    if (name.Find(L' ') >= 0 || !EndsInLowerCase(name.str(), kFeminineNameEnding)) return false;
    if (IsReadAsPlural(name.str())) return true;
    return DeclineWordKeepCase(name, 2, 0) == name;
}

// The name in -а in the case by those endings.
CString DeclineFeminineName(std::wstring_view name, int nCase) {
    const int column = FoldDeclensionCase(nCase) - 1;
    if (column < 0 || column >= static_cast<int>(std::size(kFeminineNameCaseEndings))) return CString(name);
    std::wstring form(name.substr(0, name.size() - 1));
    std::wstring_view ending = kFeminineNameCaseEndings[column];
    if (ending == L"ы" && !form.empty() && kLettersBeforeI.find(CharLowerW(form.back())) != std::wstring_view::npos)
        ending = L"и";
    return CString(form.append(ending));
}

// Whether the name of a settlement stays as written in every case behind
// the word for a settlement. A name of two words or in the plural stays
// whole (г. Сергиев Посад, г. Минеральные Воды, г. Химки), so that it is
// never half declined; so does a name by its last letter (above). What
// follows a comma, and a region behind the name, is the address behind it.
bool IsUnchangingPlaceName(const CString& name) {
    const std::wstring_view chars(name.str());
    const size_t firstEnd = WordEnd(chars, 0);
    std::wstring_view first = chars.substr(0, firstEnd);
    if (first.empty()) return false;
    if (!first.ends_with(L',')) {
        const size_t secondEnd = WordEnd(chars, firstEnd);
        const std::wstring_view second = WordAt(chars, firstEnd);
        const bool region = IsRegionWord(second) || IsRegionWord(WordAt(chars, secondEnd));
        if (!second.empty() && IsCharUpperW(second.front()) && !region) return true;
    }
    while (!first.empty() && (first.back() == L',' || first.back() == L'.')) first.remove_suffix(1);
    const CString part = LastDecliningPart(CString(first));
    const std::wstring_view letters(part.str());
    if (letters.empty()) return false;
    for (const std::wstring_view ending : kAdjectivalPlaceEndings)
        if (EndsInLowerCase(letters, ending)) return false;
    if (kUnchangingPlaceLetters.find(CharLowerW(letters.back())) != std::wstring_view::npos) return true;
    return IsReadAsPlural(first) && !EndsInLowerCase(first, kFeminineNameEnding);
}

// The endings that a place name in -ов or -ин takes, as a noun does: И Р Д В Т П.
constexpr const wchar_t* kPlaceNameCaseEndings[] = {L"", L"а", L"у", L"", L"ом", L"е"};

// The name of a settlement in the case. It names a thing, so its accusative
// is never the genitive (пос. Солнечный); a name in -ов or -ин is a noun,
// not a surname or a possessive (г. Ростовом-на-Дону, города Пушкина).
// Where the region behind a settlement's one-word name starts (г. Жуковский
// Московской области, г. Казань Республики Татарстан): at the second word
// when the second or the third is a word for a region; else npos.
size_t RegionStart(std::wstring_view chars) {
    const size_t firstEnd = WordEnd(chars, 0);
    if (firstEnd >= chars.size() || chars.substr(0, firstEnd).ends_with(L',')) return std::wstring_view::npos;
    const size_t secondEnd = WordEnd(chars, firstEnd);
    if (!IsRegionWord(WordAt(chars, firstEnd)) && !IsRegionWord(WordAt(chars, secondEnd)))
        return std::wstring_view::npos;
    return firstEnd;
}

CString DeclinePlace(const CString& name, int nMode, int nGender, int nCase, int nAnimate) {
    // The name declines alone; the region stays as written.
    const size_t region = RegionStart(name.str());
    if (region != std::wstring_view::npos)
        return DeclinePlace(name.Left(static_cast<int>(region)), nMode, nGender, nCase, nAnimate) +
               name.Mid(static_cast<int>(region));
    if (IsUnchangingPlaceName(name)) return name;
    if (IsFeminineNameTheEngineMisses(name)) return DeclineFeminineName(name.str(), nCase);
    const bool accusative = nCase == 4 || nCase == 5;
    CString declined = DeclineRest(name, nMode, nGender, nCase, nAnimate);
    if (accusative && declined == DeclineRest(name, nMode, nGender, 2, nAnimate))
        return DeclineRest(name, nMode, nGender, 1, nAnimate);
    std::wstring& result = declined.str();
    const std::wstring_view chars(name.str());
    const int column = FoldDeclensionCase(nCase) - 1;
    if (column < 0 || column >= static_cast<int>(std::size(kPlaceNameCaseEndings))) return declined;
    for (size_t start = 0; start < chars.size();) {
        const size_t end = std::min(chars.find_first_of(L" -", start), chars.size());
        const std::wstring_view part = chars.substr(start, end - start);
        bool ending = false;
        for (const std::wstring_view e : kPlaceNameEndings) ending = ending || part.ends_with(e);
        if (ending && IsCharUpperW(part.front())) {
            const CString engineForm = DeclineWordKeepCase(CString(part), nCase, 0);
            const size_t at = result.find(engineForm.str());
            if (at != std::wstring::npos)
                result.replace(at, engineForm.str().size(),
                               std::wstring(part) + kPlaceNameCaseEndings[column]);
        }
        start = end + 1;
    }
    return declined;
}

CString DeclineCleanPhrase(std::wstring_view text, int nMode, int nGender, int nCase, int nAnimate) {
    // A text without quotes, most texts, is copied trimmed at once, with room
    // for the ending that a surname takes in place.
    CString clean;
    if (text.find(L'"') == std::wstring_view::npos) {
        const std::wstring_view trimmed = TrimmedView(text);
        clean.str().reserve(trimmed.size() + kEndingRoom);
        clean.str().assign(trimmed);
    } else {
        clean.str().assign(text);
        clean.Remove(L'"');
        clean.TrimLeft();
        clean.TrimRight();
    }
    if (clean.GetLength() > kLongestPhrase) return clean;

    if (StartsWith(clean, kCityPrefix)) {
        CString rest = clean.Mid(2);
        rest.TrimLeft();
        return kCityPrefixOutput + DeclinePlace(std::move(rest), nMode, nGender, nCase, nAnimate);
    }
    if (nMode != PhraseModeSurname && nMode != PhraseModeNumeral) {
        const int nameAt = PlaceNameStart(clean);
        if (nameAt > 0) {
            const int blank = clean.Find(L' ');
            const CString word = clean.Left(blank);
            return (word.GetAt(blank - 1) == L'.' ? word : DeclineWordKeepCase(word, nCase, 0)) +
                   clean.Mid(blank, nameAt - blank) +
                   DeclinePlace(clean.Mid(nameAt), nMode, nGender, nCase, nAnimate);
        }
    }
    return DeclineRest(std::move(clean), nMode, nGender, nCase, nAnimate);
}

} // namespace

namespace {

// A text without null characters, declined or found declined.
CString DeclineText(std::wstring_view text, int nMode, int nGender, int nCase, int nAnimate) {
    return t_declinedPhrases.Get(text, {nMode, nGender, nCase, nAnimate},
                                 [&] { return DeclineCleanPhrase(text, nMode, nGender, nCase, nAnimate); });
}

} // namespace

CString DeclinePhrase(const wchar_t* text, int nMode, int nGender, int nCase, int nAnimate) {
    return DeclineText(text ? text : L"", nMode, nGender, nCase, nAnimate);
}

CString DeclinePhrase(std::wstring_view text, int nMode, int nGender, int nCase, int nAnimate) {
    return DeclineText(text.substr(0, text.find(L'\0')), nMode, nGender, nCase, nAnimate);
}

bool DeclineFigurePhrase(const CString& text, int nCase, CString* result) {
    CString clean = text;
    clean.TrimLeft();
    clean.TrimRight();
    return DeclineFigureWithWords(clean, nCase, result);
}

namespace {

// Pronouns that agree with the noun behind them, though their last letter
// alone would end the head (наш директор: нашего директора; этот договор).
constexpr std::wstring_view kPronounsBeforeTheirNoun[] = {L"наш", L"ваш", L"этот", L"тот", L"весь"};

} // namespace

int FindPhraseHeadEnd(const CString& text) {
    // GetAt gives 0 before the start of the text
    const auto lowerAt = [&](int i) { return CharLowerW(text.GetAt(i)); };
    const std::wstring_view chars(text.str());
    int wordStart = 0;
    for (int i = text.Find(L' '); i >= 0; wordStart = i + 1, i = text.Find(L' ', i + 1)) {
        // A particle behind a hyphen (какие-либо, какой-то) leaves the word before it to judge.
        int end = i;
        for (const std::wstring_view particle : {std::wstring_view(L"-либо"), std::wstring_view(L"-нибудь"),
                                                 std::wstring_view(L"-то")}) {
            const int length = static_cast<int>(particle.size());
            if (end - length <= 0) continue;
            bool fits = true;
            for (int k = 0; k < length && fits; ++k) fits = lowerAt(end - length + k) == particle[k];
            if (fits) {
                end -= length;
                break;
            }
        }
        const std::wstring_view word = chars.substr(wordStart, end - wordStart);
        const std::wstring_view next = WordAt(chars, i + 1);
        if (!word.empty() && IsAdverbBefore(word, next)) continue;
        if (!next.empty() && IsListedInLowerCase(word, kPronounsBeforeTheirNoun)) continue;
        const wchar_t lastLetters[] = {lowerAt(end - 4), lowerAt(end - 3), lowerAt(end - 2), lowerAt(end - 1)};
        if (!HeadGoesOnAfter(std::wstring_view(lastLetters, std::size(lastLetters)))) return i + 2;
        // A run of names (Мария Ивановна) is left to the endings.
        const bool names =
            !word.empty() && !next.empty() && IsCharUpperW(word.front()) && IsCharUpperW(next.front());
        if (!word.empty() && !names && !HeadGoesOnThrough(word, next)) return i + 2;
    }
    return -1;
}

namespace {

// A masculine or plural adjective that stands alone names a person
// (поверенный, уполномоченные): its accusative is that of a person.
// Plural adjectives that stand alone for things, not persons (передать
// накладные, выплатить суточные).
constexpr std::wstring_view kThingsNamedByAdjectives[] = {
    L"накладные", L"суточные", L"командировочные", L"подъёмные", L"подъемные", L"отпускные",
    L"сверхурочные", L"наличные", L"чаевые", L"проездные", L"выходные", L"данные", L"безналичные",
    L"комиссионные", L"премиальные", L"отступные", L"наградные",
};

// Adjectives that may stand alone for a person, by their endings in the
// nominative, with the endings their genitive must have (поверенный:
// поверенного; уполномоченные: уполномоченных). A participle in -ся counts
// by the ending before it (нижеподписавшийся: нижеподписавшегося).
struct AdjectiveAloneRow {
    std::span<const std::wstring_view> endings;
    std::span<const std::wstring_view> genitives;
};
constexpr std::wstring_view kMasculineAdjectiveEndings[] = {L"ый", L"ий", L"ой"};
constexpr std::wstring_view kMasculineAdjectiveGenitives[] = {L"ого", L"его"};
constexpr std::wstring_view kPluralAdjectiveEndings[] = {L"ые", L"ие"};
constexpr std::wstring_view kPluralAdjectiveGenitives[] = {L"ых", L"их"};
constexpr AdjectiveAloneRow kAdjectivesAlone[] = {
    {kMasculineAdjectiveEndings, kMasculineAdjectiveGenitives},
    {kPluralAdjectiveEndings, kPluralAdjectiveGenitives},
};

// The endings are read in lower case in place; only a word that has them is
// lowered and declined.
bool IsMasculineOrPluralAdjective(std::wstring_view word) {
    const bool reflexive = EndsInLowerCase(word, L"ся");
    const std::wstring_view stem = reflexive ? word.substr(0, word.size() - 2) : word;
    const AdjectiveAloneRow* row = std::find_if(std::begin(kAdjectivesAlone), std::end(kAdjectivesAlone),
                                                [&](const AdjectiveAloneRow& r) { return EndsWithOneOf(stem, r.endings); });
    if (row == std::end(kAdjectivesAlone)) return false;
    if (IsListedInLowerCase(word, kThingsNamedByAdjectives)) return false;
    unsigned gender = 0;
    int animate = 0;
    const CString declined = DeclineWord(CharLowerW(CString(word)), 2, &gender, &animate, &g_nDeclineSink);
    std::wstring_view genitive(declined.str());
    if (reflexive) {
        if (!genitive.ends_with(L"ся")) return false;
        genitive.remove_suffix(2);
    }
    return EndsWithOneOf(genitive, row->genitives);
}

// Whether the phrase ends in such an adjective, with no noun behind it
// (конкурсный управляющий; the one-letter piece that the head keeps of the
// name behind it does not count).
bool EndsWithAdjectiveAlone(const CString& text) {
    std::wstring_view words(text.str());
    while (!words.empty() && IsWideSpace(words.back())) words.remove_suffix(1);
    size_t blank = words.rfind(L' ');
    if (blank != std::wstring_view::npos && blank + 2 == words.size()) {
        words = words.substr(0, blank);
        while (!words.empty() && IsWideSpace(words.back())) words.remove_suffix(1);
        blank = words.rfind(L' ');
    }
    return IsMasculineOrPluralAdjective(blank == std::wstring_view::npos ? words : words.substr(blank + 1));
}

} // namespace

CString DeclineEachWord(CString text, int nCase, int nMode, int nAnimate) {
    const bool numerals = nMode == PhraseModeNumeral;
    if (!numerals && nAnimate == 0 && EndsWithAdjectiveAlone(text)) nAnimate = 1;
    CString word, rest;
    if (!SplitAtFirstBlank(text, &word, &rest))
        return numerals ? DeclineNumeralWord(std::move(text), nCase)
                        : DeclineWordKeepCase(std::move(text), nCase, nAnimate);

    int running = 0; // animacy found so far; once animate, the phrase stays animate
    CString result;
    result.str().reserve(text.str().size() + 16);
    for (;;) {
        if (numerals) {
            result += DeclineNumeralWord(std::move(word), nCase);
            result += L' ';
        } else {
            if (rest.GetLength() > 2 && running != 1) {
                // The noun behind the word tells whether the word describes a person.
                const int n = rest.GetLength();
                unsigned gender = 0;
                DeclineWord(rest[n - 2] == L' ' ? rest.Left(n - 2) : rest, 0, &gender, &running, &g_nDeclineSink);
                if (running == 1) nAnimate = 1;
            }
            result += DeclineWordKeepCase(std::move(word), nCase, nAnimate);
            result += L' ';
            if (nAnimate == 1) running = 1;
        }
        CString next;
        if (!SplitAtFirstBlank(rest, &word, &next)) break;
        rest = std::move(next);
        if (nAnimate == 1) running = 1;
        if (running == 1) nAnimate = 1;
    }
    if (numerals) return WithTail(std::move(result), DeclineNumeralWord(std::move(rest), nCase));
    if (running == 1) nAnimate = 1;
    return WithTail(std::move(result), DeclineWordKeepCase(std::move(rest), nCase, nAnimate));
}

namespace {

CString DeclineSimpleWordKeepCase(CString word, int nCase, int nAnimate);

} // namespace

CString DeclineWordKeepCase(CString word, int nCase, int nAnimate) {
    word.TrimRight();
    word.TrimLeft();
    const int n = word.GetLength();
    if (n < 2 || word[n - 1] == L'.' || IsCharUpperW(word[n - 1]) || IsAdverbTakenForAWord(word.str())) return word;
    if (IsHyphenatedCompound(word))
        return DeclineCompoundParts(word, nCase, [nAnimate](const CString& part, int partCase) {
            return DeclineSimpleWordKeepCase(part, partCase, nAnimate);
        });
    return DeclineSimpleWordKeepCase(std::move(word), nCase, nAnimate);
}

namespace {

// Words of up to this many characters keep their letters as written on the
// stack while the word itself is lowered for the declension.
constexpr size_t kShortWord = 64;

// The oblique cases whose forms show whether the dictionary holds a word's
// forms at all.
constexpr int kObliqueCaseCodes[] = {2, 3, 4, 6, 7};

// The most letters at the end of a word that a misread ending replaces
// (учета: учетой; продаж: продажом). A form that changes more of the word
// is one of the engine's own stems (полгода: полугоду) and stands.
constexpr size_t kLettersOfAnEnding = 2;

bool ChangesTheEndingOnly(std::wstring_view typed, std::wstring_view form) {
    size_t common = 0;
    while (common < typed.size() && common < form.size() && typed[common] == form[common]) ++common;
    return common + kLettersOfAnEnding >= typed.size();
}

// The form of a common word typed in small letters, or the word as typed
// when the form is no word: it only changes the word's ending, and the dictionary knows the word as typed and
// another of the forms the engine gives it, so that it would know this one
// too. A word whose other forms the dictionary lacks as well (тары: тарам,
// тарами) keeps its forms; names, abbreviations and words the dictionary
// lacks as typed are left to the rules.
CString PrintableForm(std::wstring_view typed, CString form, int nAnimate) {
    if (form.str() == typed || !ChangesTheEndingOnly(typed, form.str()) || IsDictionaryWord(form.str()) ||
        !IsDictionaryWord(typed))
        return form;
    const CString lower(typed);
    for (const int nCase : kObliqueCaseCodes) {
        unsigned gender = 0;
        int animate = nAnimate;
        const CString other = DeclineWord(lower, nCase, &gender, &animate, &g_nDeclineSink);
        if (other != lower && other != form && IsDictionaryWord(other.str())) return CString(typed);
    }
    return form;
}

CString DeclineSimpleWordKeepCase(CString word, int nCase, int nAnimate) {
    const int n = word.GetLength();
    if (n < 2 || IsCharUpperW(word[n - 1])) return word;

    wchar_t room[kShortWord];
    std::wstring longer;
    std::wstring_view written;
    if (word.str().size() <= kShortWord) {
        std::copy(word.str().begin(), word.str().end(), room);
        written = std::wstring_view(room, word.str().size());
    } else {
        longer = word.str();
        written = longer;
    }
    word.MakeLower();
    unsigned gender = 0;
    int animate = nAnimate; // what DeclineWord writes here is not passed back
    CString result = DeclineWord(std::move(word), nCase, &gender, &animate, &g_nDeclineSink);
    if (IsCharUpperW(written[0])) result = CapitalizeFirst(result);
    else result = PrintableForm(written, std::move(result), nAnimate);
    // Letters that the declension left as they were keep their letter case (Ростов-на-Дону).
    std::wstring& chars = result.str();
    for (size_t i = 0; i < chars.size() && i < written.size() && CharLowerW(chars[i]) == CharLowerW(written[i]); ++i)
        chars[i] = written[i];
    return result;
}

} // namespace

namespace {

int HeadGender(CString text, int* pAnimate) {
    const int end = FindPhraseHeadEnd(text);
    if (end >= 0) {
        text = text.Left(end);
        const int n = text.GetLength();
        if (text[n - 2] == L' ') text = text.Left(n - 2);
    }
    unsigned gender = 1;
    DeclineWord(CharLowerW(text), 0, &gender, pAnimate, &g_nDeclineSink);
    return ToPhraseGender(gender);
}

} // namespace

int GetPhraseGender(const CString& text, int* pAnimate) {
    if (!pAnimate) return HeadGender(text, pAnimate);
    // The gender and the animacy the head reports, by the text and the hint.
    const auto [gender, animate] = t_phraseGenders.Get(text.str(), {*pAnimate}, [&] {
        int animacy = *pAnimate;
        const int found = HeadGender(text, &animacy);
        return std::pair<int, int>(found, animacy);
    });
    *pAnimate = animate;
    return gender;
}
