// The phrase declension front end.
#include "wording/PhraseDeclension.h"

#include "declension/Compounds.h"
#include "declension/DeclineWord.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/GivenNames.h"
#include "wording/NumeralWords.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// What the word just before a blank says of the head of the phrase. The
// letters are counted back from the blank: last, the one before it, ...
// (0 where the text has no letter).
bool HeadGoesOnAfter(wchar_t last, wchar_t second, wchar_t third, wchar_t fourth) {
    switch (last) {
    case L'е': // -ение and -ание end it
        return !(second == L'и' && third == L'н' && (fourth == L'е' || fourth == L'а'));
    case L'и': // the conjunctions и and или after a blank let it go on, and so
               // do the adjectives третьи and -чьи, -жьи, -шьи (птичьи)
        return second == L' ' || (second == L'л' && third == L'и' && fourth == L' ') ||
               (second == L'ь' && (third == L'ч' || third == L'ж' || third == L'ш' ||
                                   (third == L'т' && fourth == L'е')));
    case L'й':
    case L'я': // -ций, -ция and -лй, -ля end it
        return !((second == L'и' && third == L'ц') || second == L'л');
    default:
        return false;
    }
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

// Whether the word in lower case is one of the list's (given in lower case).
bool IsListedInLowerCase(std::wstring_view word, std::span<const std::wstring_view> list) {
    for (const std::wstring_view item : list)
        if (IsInLowerCase(word, item)) return true;
    return false;
}

// Particles in front of a surname, which stay as they are (фон Мекк: фон
// Мекка; Ван Гог: Ван Гога).
constexpr std::wstring_view kSurnameParticles[] = {L"фон", L"ван", L"вон", L"дер", L"де", L"ди", L"да",
                                                   L"дю", L"ла", L"ле", L"дель", L"делла", L"ибн", L"бен"};

// The length of the particles and blanks at the start of a surname ("фон ",
// "ван дер "), when a word with a capital follows them; else 0.
int SurnameParticleLength(const CString& text) {
    const std::wstring_view chars(text.str());
    size_t start = 0;
    for (;;) {
        const size_t blank = chars.find(L' ', start);
        if (blank == std::wstring_view::npos || blank <= start) return 0;
        const std::wstring_view word = chars.substr(start, blank - start);
        if (!IsListedInLowerCase(word, kSurnameParticles)) return 0;
        start = blank + 1;
        if (IsCharUpperW(text.GetAt(static_cast<int>(start)))) return static_cast<int>(start);
    }
}

// What the declension engine tells of a word written in the nominative.
struct WordReading {
    unsigned gender = 0;     // the GenderCode of the rule that knows the word; 0 when none does
    int animate = -1;        // what a noun rule writes; -1 when none does
    bool declines = false;   // its genitive differs from it
    bool adjectival = false; // it declines as an adjective, a participle or a pronoun does
};

bool IsLowerCaseWord(std::wstring_view word) {
    for (const wchar_t ch : word)
        if (!IsCharLowerW(ch) && ch != L'-') return false;
    return !word.empty();
}

// The word's forms show its part of speech: an adjective's genitive ends in
// -ого, -его or (plural) -х, and a feminine adjective has one form for the
// genitive and the instrumental (управляющей), which a noun has not
// (организации, организацией).
WordReading ReadWord(std::wstring_view word) {
    WordReading reading;
    const CString lower = CharLowerW(CString(word));
    DeclineWord(lower, 0, &reading.gender, &reading.animate, &g_nDeclineSink);
    unsigned gender = 0;
    int animate = 0;
    const CString genitive = DeclineWord(lower, 2, &gender, &animate, &g_nDeclineSink);
    reading.declines = genitive != lower;
    if (!reading.declines) return reading;
    std::wstring_view form(genitive.str());
    const bool reflexive = lower.str().ends_with(L"ся") && form.ends_with(L"ся");
    if (reflexive) form.remove_suffix(2);
    if (form.ends_with(L"ого") || form.ends_with(L"его") ||
        (reading.gender == GenderPlural &&
         (form.ends_with(L"ых") || form.ends_with(L"их") || form.ends_with(L"ех")))) {
        reading.adjectival = true;
    } else if (reading.gender == GenderFeminine && (form.ends_with(L"ой") || form.ends_with(L"ей"))) {
        const CString instrumental = DeclineWord(lower, 6, &gender, &animate, &g_nDeclineSink);
        reading.adjectival = instrumental == genitive;
    }
    return reading;
}

// A word that the engine declines but not as an adjective: a noun.
bool IsNoun(const WordReading& reading) { return reading.declines && !reading.adjectival; }

// Endings that an adjective or a participle has in the nominative only.
constexpr std::wstring_view kNominativeAdjectiveEndings[] = {L"ый", L"ий", L"ая", L"яя",
                                                             L"ое", L"ее", L"ые", L"ие"};

bool IsNominativeAdjective(std::wstring_view word) {
    std::wstring_view stem = word;
    if (EndsInLowerCase(stem, L"ся")) stem.remove_suffix(2);
    bool ending = false;
    for (const std::wstring_view e : kNominativeAdjectiveEndings) ending = ending || EndsInLowerCase(stem, e);
    return ending && IsLowerCaseWord(word) && ReadWord(word).adjectival;
}

// Adverbs whose letters the engine takes for a form of an adjective or a
// noun (впервые, ранее, вручную), and the ending of those that count times
// (дважды, единожды).
constexpr std::wstring_view kAdverbs[] = {
    L"впервые", L"вновь",    L"ранее",   L"заранее",  L"позднее", L"более",  L"менее",  L"далее",
    L"наиболее", L"наименее", L"вдвое",  L"втрое",    L"вчетверо", L"вручную", L"вплотную", L"напрямую",
    L"впустую", L"вслепую",  L"вкратце", L"вместе",   L"вовремя", L"впредь", L"вплоть", L"очень",
    L"чуть",    L"лишь",     L"опять",   L"уже",      L"ещё",     L"еще",    L"также", L"тоже",
    L"почти",   L"вполне",   L"сразу",   L"всегда",   L"только",  L"свыше",  L"полностью",
};
// Endings of adverbs: of those that count times (дважды, единожды) and of
// those made from adjectives in -ческий (экономически, технически,
// фактически), which no noun or adjective has.
constexpr std::wstring_view kAdverbEndings[] = {L"жды", L"чески"};

// Such an adverb takes no ending anywhere in a phrase (не менее двух).
bool IsAdverbTakenForAWord(std::wstring_view word) {
    if (IsListedInLowerCase(word, kAdverbs)) return true;
    for (const std::wstring_view ending : kAdverbEndings)
        if (word.size() > ending.size() && EndsInLowerCase(word, ending)) return true;
    return false;
}

// The ending of the other adverbs made from adjectives in -ский (дружески,
// мастерски), which a plural noun may also have (расписки): an adverb only
// before a word that does not agree with it as a plural.
constexpr std::wstring_view kAdjectivalAdverbEnding = L"ски";

// Nouns in the instrumental that make an adverb of the adjective before them
// (надлежащим образом, должным образом, иным образом).
constexpr std::wstring_view kAdverbialNouns[] = {L"образом"};
// ...the adjective then ends as an instrumental does.
constexpr std::wstring_view kAdverbialAdjectiveEndings[] = {L"ым", L"им", L"ом"};

// Whether the two words are such an adverbial group.
bool IsAdverbialGroup(std::wstring_view word, std::wstring_view noun) {
    if (!IsListedInLowerCase(noun, kAdverbialNouns) || !IsLowerCaseWord(word)) return false;
    for (const std::wstring_view ending : kAdverbialAdjectiveEndings)
        if (EndsInLowerCase(word, ending)) return true;
    return false;
}

// An adverb in front of an adjective or a participle in the nominative
// describes it and stays in every case: one of the adverbs above, a word in
// -о that the engine leaves as it is (временно отсутствующий, собственноручно
// подписанное), a comparative in -ее, which looks like an adjective but does
// not agree with the word behind it, or any word that the engine reads as
// an adjective that does not agree with it (впервые принятый): a word that
// cannot describe what follows takes no ending of its own.
bool IsAdverbBefore(std::wstring_view word, std::wstring_view next) {
    if (!IsLowerCaseWord(word) || !IsNominativeAdjective(next)) return false;
    if (IsAdverbTakenForAWord(word)) return true;
    if (EndsInLowerCase(word, kAdjectivalAdverbEnding)) {
        const WordReading reading = ReadWord(word);
        return !(IsNoun(reading) && reading.gender == GenderPlural && ReadWord(next).gender == GenderPlural);
    }
    if (EndsInLowerCase(word, L"ее")) return ReadWord(word).gender != ReadWord(next).gender;
    if (!EndsInLowerCase(word, L"о")) {
        const WordReading reading = ReadWord(word);
        return reading.adjectival && reading.gender != 0 && reading.gender != ReadWord(next).gender &&
               word.find(L'-') == std::wstring_view::npos;
    }
    const CString lower(word);
    for (const int nCase : {2, 3, 6}) {
        unsigned gender = 0;
        int animate = 0;
        if (DeclineWord(lower, nCase, &gender, &animate, &g_nDeclineSink) != lower) return false;
    }
    return true;
}

bool IsConjunction(std::wstring_view word) {
    return IsInLowerCase(word, L"и") || IsInLowerCase(word, L"или");
}

// Where the word at index start begins, after any blanks.
size_t WordStart(std::wstring_view text, size_t start) {
    while (start < text.size() && text[start] == L' ') ++start;
    return start;
}

// The index just past the word that starts at index start (after any blanks).
size_t WordEnd(std::wstring_view text, size_t start) {
    const size_t blank = text.find(L' ', WordStart(text, start));
    return blank == std::wstring_view::npos ? text.size() : blank;
}

// The word that starts at index start (after any blanks), up to the next
// blank or the end; a comma or a full stop behind it is not part of it.
std::wstring_view WordAt(std::wstring_view text, size_t start) {
    start = WordStart(text, start);
    std::wstring_view word = text.substr(start, WordEnd(text, start) - start);
    while (!word.empty() && (word.back() == L',' || word.back() == L'.')) word.remove_suffix(1);
    return word;
}

// Participles that stand for a person and govern a noun in the
// instrumental (заведующий складом, управляющая делами), by their stems.
constexpr std::wstring_view kInstrumentalGoverningStems[] = {L"заведующ", L"управляющ", L"командующ",
                                                            L"являющ"};
// Endings of a noun in the instrumental.
constexpr std::wstring_view kInstrumentalEndings[] = {L"ом", L"ем", L"ём", L"ой", L"ей", L"ою", L"ею", L"ами", L"ями"};

// Whether the word is such a participle and the next word a noun in the
// instrumental, which it governs and which stays as written.
bool GovernsAnInstrumental(std::wstring_view word, std::wstring_view next) {
    bool governing = false;
    for (const std::wstring_view stem : kInstrumentalGoverningStems)
        governing = governing || (word.size() > stem.size() && IsInLowerCase(word.substr(0, stem.size()), stem));
    if (!governing || !IsLowerCaseWord(next)) return false;
    for (const std::wstring_view ending : kInstrumentalEndings)
        if (EndsInLowerCase(next, ending)) return true;
    return false;
}

// Whether the word before a blank, which its ending lets go on, really goes
// on: a noun ends the head (комиссия экспертов, полномочия директора), and so
// does an adjective that the next word does not agree with, which then
// stands for a person or a thing of its own and governs that word
// (исполняющий обязанности директора, замещающий должность).
bool HeadGoesOnThrough(std::wstring_view word, std::wstring_view next) {
    if (IsConjunction(word)) return true;
    if (GovernsAnInstrumental(word, next)) return false;
    const WordReading reading = ReadWord(word);
    if (IsNoun(reading)) return false;
    if (!reading.adjectival || next.empty() || IsConjunction(next)) return true;
    const WordReading following = ReadWord(next);
    if (following.gender == 0 || reading.gender == 0 || following.gender == reading.gender) return true;
    // A compound of two nouns of different genders agrees with either
    // (выставленный счёт-фактура, специальная школа-интернат).
    const size_t hyphen = next.find(L'-');
    return hyphen != std::wstring_view::npos && hyphen > 0 &&
           ReadWord(next.substr(0, hyphen)).gender == reading.gender;
}

CString DeclineRest(CString text, int nMode, int nGender, int nCase, int nAnimate);

// Prepositions, which may open a relative clause (на которое) or a
// participle's own words (вступившее в силу).
constexpr std::wstring_view kPrepositions[] = {
    L"в",   L"во",  L"на",  L"по",   L"с",    L"со",    L"к",     L"ко",    L"от",    L"до",    L"из",
    L"за",  L"под", L"над", L"при",  L"у",    L"о",     L"об",    L"обо",   L"для",   L"без",   L"через",
    L"между", L"перед", L"про", L"после", L"против", L"согласно", L"вследствие",
};
// Words that open a relative clause: the forms of который and чей by their
// stems, and где, куда, откуда.
constexpr std::wstring_view kRelativeStems[] = {L"котор", L"чей", L"чь"};
constexpr std::wstring_view kRelativeWords[] = {L"где", L"куда", L"откуда"};

bool IsPreposition(std::wstring_view word) { return IsListedInLowerCase(word, kPrepositions); }

// Possessive pronouns that never change (его представитель, их работники).
constexpr std::wstring_view kUnchangingPossessives[] = {L"его", L"её", L"ее", L"их"};

bool IsUnchangingPossessive(std::wstring_view word) { return IsListedInLowerCase(word, kUnchangingPossessives); }

// Whether the words from index start open a relative clause, after a
// preposition or without one.
bool IsRelativeClause(std::wstring_view text, size_t start) {
    std::wstring_view word = WordAt(text, start);
    if (IsPreposition(word)) word = WordAt(text, WordEnd(text, start));
    if (IsListedInLowerCase(word, kRelativeWords)) return true;
    for (const std::wstring_view stem : kRelativeStems)
        if (word.size() >= stem.size() && IsInLowerCase(word.substr(0, stem.size()), stem) && IsLowerCaseWord(word))
            return true;
    return false;
}

// Whether the words from index start are nouns parted by commas, the last
// two joined by и or или (подрядчик и субподрядчик; акт, счет или накладная).
bool IsNounList(std::wstring_view text, size_t start) {
    for (;;) {
        const size_t wordStart = WordStart(text, start);
        const size_t end = WordEnd(text, start);
        const std::wstring_view word = text.substr(wordStart, end - wordStart);
        const bool comma = word.ends_with(L',');
        if (!IsNoun(ReadWord(comma ? word.substr(0, word.size() - 1) : word))) return false;
        if (comma) {
            start = end;
            continue;
        }
        if (!IsConjunction(WordAt(text, end))) return false;
        const size_t last = WordEnd(text, end);
        const size_t joinedStart = WordStart(text, last);
        const std::wstring_view joined = text.substr(joinedStart, WordEnd(text, last) - joinedStart);
        return !joined.empty() && joined.back() != L'.' && ReadWord(joined).declines;
    }
}

// Words behind the head that decline with it. The head ends at the blank.
// - Nouns joined to it by и or или take the case as it does: покупатель и
//   продавец, права и обязанности сторон.
// - So do nouns listed after it with commas, the last joined by и or или
//   (заказчика, подрядчика и субподрядчика).
// - A head noun followed by a comma and an adjective or a participle that
//   agrees with it: the adjective takes the case and the words that depend
//   on it stay (лицо, участвующее в деле; лица, участвующего в деле).
// False when the words behind the head stay as they are.
bool DeclineBeyondHead(const CString& text, int blank, int nGender, int nCase, int nAnimate,
                       CString* result) {
    if (blank < 1) return false;
    const std::wstring_view chars(text.str());
    const size_t wordStart = chars.rfind(L' ', static_cast<size_t>(blank) - 1) + 1; // npos + 1 is 0
    std::wstring_view last = chars.substr(wordStart, static_cast<size_t>(blank) - wordStart);
    const bool comma = last.ends_with(L',');
    if (comma) last.remove_suffix(1);
    if (last.empty()) return false;
    const WordReading head = ReadWord(last);
    if (!IsNoun(head)) return false;

    const size_t nextEnd = WordEnd(chars, static_cast<size_t>(blank));
    const std::wstring_view next = WordAt(chars, static_cast<size_t>(blank));
    if (!comma) {
        if (!IsConjunction(next)) return false;
        const size_t restStart = WordStart(chars, nextEnd);
        size_t afterStart = restStart;
        // A possessive pronoun that never changes stands before the noun (продавец или его представитель).
        if (IsUnchangingPossessive(WordAt(chars, afterStart))) afterStart = WordStart(chars, WordEnd(chars, afterStart));
        const size_t afterEnd = WordEnd(chars, afterStart);
        const std::wstring_view after = chars.substr(afterStart, afterEnd - afterStart);
        if (after.empty() || after.back() == L'.' || !ReadWord(after).declines) return false;
        *result =
            DeclineEachWord(text.Left(blank), nCase, PhraseModePhrase, nAnimate) +
            text.Mid(blank, static_cast<int>(restStart) - blank) +
            DeclineRest(text.Mid(static_cast<int>(restStart)), PhraseModePhrase, nGender, nCase, nAnimate);
        return true;
    }
    const int commaAt = blank - 1;
    if (IsNounList(chars, static_cast<size_t>(blank))) {
        const int restStart = static_cast<int>(WordStart(chars, static_cast<size_t>(blank)));
        *result = DeclineRest(text.Left(commaAt), PhraseModePhrase, nGender, nCase, nAnimate) +
                  text.Mid(commaAt, restStart - commaAt) +
                  DeclineRest(text.Mid(restStart), PhraseModePhrase, nGender, nCase, nAnimate);
        return true;
    }
    // A relative clause stays as it is (имущество, на которое обращено взыскание).
    if (IsRelativeClause(chars, static_cast<size_t>(blank))) {
        *result = DeclineRest(text.Left(commaAt), PhraseModePhrase, nGender, nCase, nAnimate) + text.Mid(commaAt);
        return true;
    }
    // «не» and an adverb may stand in front of the agreeing word (работник,
    // не прошедший испытание; лицо, временно исполняющее обязанности).
    size_t agreeingStart = WordStart(chars, static_cast<size_t>(blank));
    std::wstring_view agreeing = next;
    const auto passOver = [&] {
        agreeingStart = WordStart(chars, WordEnd(chars, agreeingStart));
        agreeing = WordAt(chars, agreeingStart);
    };
    if (IsInLowerCase(agreeing, L"не")) passOver();
    if (IsAdverbBefore(agreeing, WordAt(chars, WordEnd(chars, agreeingStart)))) passOver();
    if (IsAdverbialGroup(agreeing, WordAt(chars, WordEnd(chars, agreeingStart)))) {
        passOver();
        passOver();
    }
    if (!IsNominativeAdjective(agreeing) || ReadWord(agreeing).gender != head.gender) return false;
    *result = DeclineRest(text.Left(commaAt), PhraseModePhrase, nGender, nCase, nAnimate) +
              text.Mid(commaAt, static_cast<int>(agreeingStart) - commaAt) +
              DeclineWordKeepCase(CString(agreeing), nCase, head.animate == 1 ? 1 : nAnimate) +
              text.Mid(static_cast<int>(agreeingStart + agreeing.size()));
    return true;
}

// The most words a participle's own words hold between it and its noun.
constexpr int kMostWordsOfAParticiple = 4;

// Endings of a participle in the nominative (назначенный, причитающаяся,
// вступившее, являющийся, выдаваемые).
constexpr std::wstring_view kParticipleEndings[] = {
    L"нный", L"нная", L"нное", L"нные", L"тый",  L"тая",  L"тое",  L"тые",  L"щий",  L"щая",  L"щее",
    L"щие",  L"вший", L"вшая", L"вшее", L"вшие", L"мый",  L"мая",  L"мое",  L"мые",
};

// A participle's own words before its noun, by what they open with: which
// words, and what they govern. The words between the participle and the
// noun stay in every case; the participle and its noun decline.
enum class OwnWords {
    Preposition,  // a preposition with its word (вступившее в силу определение)
    Instrumental, // a noun in the instrumental (назначенный судом эксперт)
    Dative,       // a noun in the dative (причитающаяся работнику плата)
};
struct OwnWordsRow {
    OwnWords kind;
    std::span<const std::wstring_view> endings; // the opening word's endings; none for a preposition
};
constexpr std::wstring_view kDativeEndings[] = {L"у", L"ю", L"ам", L"ям"};
constexpr OwnWordsRow kOwnWordsRows[] = {
    {OwnWords::Preposition, {}},
    {OwnWords::Instrumental, kInstrumentalEndings},
    {OwnWords::Dative, kDativeEndings},
};
// The noun of the participle is in the nominative: it has none of these
// endings of the oblique cases (назначенный судом эксперт, not ...судом
// эксперту).
constexpr std::wstring_view kObliqueNounEndings[] = {L"у",  L"ю",  L"ом", L"ём", L"ам",
                                                     L"ям", L"ами", L"ями", L"ах", L"ях"};

bool IsParticiple(std::wstring_view word) {
    std::wstring_view stem = word;
    if (EndsInLowerCase(stem, L"ся")) stem.remove_suffix(2);
    for (const std::wstring_view ending : kParticipleEndings)
        if (EndsInLowerCase(stem, ending)) return true;
    return false;
}

bool EndsWithOneOf(std::wstring_view word, std::span<const std::wstring_view> endings) {
    for (const std::wstring_view ending : endings)
        if (EndsInLowerCase(word, ending)) return true;
    return false;
}

// Whether the participle's own words open with this word (after the
// participle itself).
bool OpensOwnWords(std::wstring_view participle, std::wstring_view own) {
    for (const OwnWordsRow& row : kOwnWordsRows) {
        switch (row.kind) {
        case OwnWords::Preposition:
            if (IsPreposition(own)) return true;
            break;
        case OwnWords::Instrumental:
        case OwnWords::Dative:
            // ...a noun: an adjective in -ой is the noun's own (заключенный
            // основной договор).
            if (IsLowerCaseWord(own) && (IsParticiple(participle) || GovernsAnInstrumental(participle, own)) &&
                EndsWithOneOf(own, row.endings) && !ReadWord(own).adjectival)
                return true;
            break;
        }
    }
    return false;
}

CString CountedNominativePlural(std::wstring_view form, bool few);

// Endings of a genitive plural (кадров, отчетов, перевозок, сделок,
// платежей), which a noun in the nominative may have too (участок, музей).
constexpr std::wstring_view kGenitivePluralEndings[] = {L"ов", L"ев", L"ёв", L"ок", L"ек", L"ей"};

// A word the engine reads as a noun that is the genitive plural of a noun
// the engine knows: it depends on the noun before it and is no noun of the
// participle.
bool IsGenitivePlural(std::wstring_view word) {
    return EndsWithOneOf(word, kGenitivePluralEndings) && !CountedNominativePlural(word, false).IsEmpty();
}

// A participle in front of its noun with words of its own (kOwnWordsRows):
// the participle and the noun decline, the words between them stay. The
// noun (or an adjective in front of it) is the first word past the
// participle's own word that agrees with it and stands in the nominative.
// False when the text starts otherwise: a participle that stands for a
// person has no noun behind its words (заведующий отделом кадров).
bool DeclineParticipleBeforeHead(const CString& text, int nGender, int nCase, int nAnimate, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t participleEnd = WordEnd(chars, 0);
    if (participleEnd >= chars.size()) return false;
    const std::wstring_view participle = chars.substr(0, participleEnd);
    size_t at = WordStart(chars, participleEnd);
    const std::wstring_view own = WordAt(chars, at);
    // The words are read in the order of their cost: the engine's forms last.
    if (!OpensOwnWords(participle, own)) return false;
    if (IsPreposition(own)) at = WordStart(chars, WordEnd(chars, at)); // the preposition's own word
    if (!IsNominativeAdjective(participle)) return false;
    const unsigned gender = ReadWord(participle).gender;
    for (int k = 0; k < kMostWordsOfAParticiple; ++k) {
        at = WordStart(chars, WordEnd(chars, at));
        if (at >= chars.size()) return false;
        const std::wstring_view word = chars.substr(at, WordEnd(chars, at) - at);
        if (!IsLowerCaseWord(word)) return false; // a comma, a stop, a name or a figure
        const WordReading reading = ReadWord(word);
        if (reading.gender != gender) continue;
        if (!(IsNoun(reading) && !EndsWithOneOf(word, kObliqueNounEndings) && !IsGenitivePlural(word)) &&
            !IsNominativeAdjective(word))
            continue;
        const CString rest = text.Mid(static_cast<int>(at));
        int animate = nAnimate;
        GetPhraseGender(rest, &animate);
        *result = DeclineWordKeepCase(CString(participle), nCase, animate == 1 ? 1 : nAnimate) +
                  text.Mid(static_cast<int>(participleEnd), static_cast<int>(at - participleEnd)) +
                  DeclineRest(rest, PhraseModePhrase, nGender, nCase, nAnimate);
        return true;
    }
    return false;
}

// Numerals after which the noun counted is in the genitive singular (два
// экземпляра); after the others it is in the genitive plural (пять экземпляров).
constexpr std::wstring_view kFewNumerals[] = {L"два", L"две", L"три", L"четыре"};
// ...and so is it after оба, обе (обе стороны) and полтора, полторы
// (полтора процента). Before a person the accusative of оба, обе is the
// genitive (обоих свидетелей); that of полтора, полторы stays the
// nominative.
constexpr std::wstring_view kBothNumerals[] = {L"оба", L"обе"};
constexpr std::wstring_view kHalfNumerals[] = {L"полтора", L"полторы"};
// Collective numerals, двое to десятеро, followed by the genitive plural
// (двое детей, пятеро суток). They decline as themselves before persons
// (двоих детей, пятерых детей) and as their cardinal before any other noun,
// such as one that has no singular (двое суток: двух суток, двумя сутками;
// пятеро суток: пяти суток).
struct CollectiveNumeral {
    std::wstring_view collective;
    std::wstring_view cardinal;
};
constexpr CollectiveNumeral kCollectiveNumerals[] = {
    {L"двое", L"два"},     {L"трое", L"три"},        {L"четверо", L"четыре"},  {L"пятеро", L"пять"},
    {L"шестеро", L"шесть"}, {L"семеро", L"семь"},     {L"восьмеро", L"восемь"}, {L"девятеро", L"девять"},
    {L"десятеро", L"десять"},
};
// The numeral that agrees with its noun.
constexpr std::wstring_view kOneNumerals[] = {L"один", L"одна", L"одно"};
// Numerals that are nouns and govern the genitive of what follows them.
constexpr std::wstring_view kNumeralNouns[] = {L"тысяч", L"миллион", L"миллиард"};
// Consonants after which a plural ends in -и, not -ы.
constexpr std::wstring_view kConsonantsBeforeI = L"гкхжшчщ";

bool IsOneOf(std::wstring_view word, std::span<const std::wstring_view> list) {
    for (const std::wstring_view item : list)
        if (word == item) return true;
    return false;
}

// The collective numeral's row, or none.
const CollectiveNumeral* FindCollective(std::wstring_view word) {
    for (const CollectiveNumeral& row : kCollectiveNumerals)
        if (word == row.collective) return &row;
    return nullptr;
}

bool IsCountingNumeral(std::wstring_view word) {
    if (!IsLowerCaseWord(word) || IsFractionWord(word)) return false;
    for (const std::wstring_view noun : kNumeralNouns)
        if (word.starts_with(noun)) return false;
    return IsOneOf(word, kOneNumerals) || DeclineNumeralWord(CString(word), 2) != CString(word);
}

// A word the engine knows as a plural noun.
bool IsPluralNoun(const CString& word) {
    const WordReading reading = ReadWord(word.str());
    return reading.gender == GenderPlural && IsNoun(reading);
}

// The nominative plural of a noun counted, from the form a numeral gives it:
// the genitive singular after два, три, четыре, the genitive plural after
// the others. Each guess is checked by the engine's own forms; empty when
// none fits.
CString CountedNominativePlural(std::wstring_view form, bool few) {
    const CString word(form);
    const std::wstring_view stem = form.substr(0, form.size() - 1);
    unsigned gender = 0;
    int animate = 0;
    if (!few) {
        // экземпляров: экземпляры; свидетелей: свидетели; полномочий: полномочия; сторон: стороны
        // лет, the genitive plural of годы after a numeral, is another word
        std::vector<std::wstring> guesses;
        if (form == L"лет") guesses.emplace_back(L"годы");
        // копеек: копейки; сделок: сделки
        if (form.ends_with(L"ек") || form.ends_with(L"ок")) {
            const std::wstring base(form.substr(0, form.size() - 2));
            guesses.push_back(base + L"йки");
            guesses.push_back(base + L"ки");
        }
        for (const std::wstring_view ending : {std::wstring_view(L"ов"), std::wstring_view(L"ев"),
                                               std::wstring_view(L"ей"), std::wstring_view(L"ий")})
            if (form.ends_with(ending)) {
                const std::wstring base(form.substr(0, form.size() - 2));
                for (const wchar_t* end : {L"ы", L"и", L"ия", L"ии", L"ья"}) guesses.push_back(base + end);
            }
        for (const wchar_t* end : {L"ы", L"и", L"а", L"я"}) guesses.push_back(std::wstring(form) + end);
        for (const std::wstring& guess : guesses) {
            const CString plural(guess);
            if (IsPluralNoun(plural) && DeclineWord(plural, 2, &gender, &animate, &g_nDeclineSink) == word)
                return plural;
        }
        return CString();
    }
    if (form.size() < 3) return CString();
    // The singular whose genitive this is tells the plural: экземпляра:
    // экземпляр, экземпляры; свидетеля: свидетель, свидетели; копии: копия, копии.
    for (const wchar_t* end : {L"", L"ь", L"й", L"о", L"е", L"а", L"я"}) {
        const CString singular(std::wstring(stem) + end);
        unsigned singularGender = 0;
        if (singular == word ||
            DeclineWord(singular, 2, &singularGender, &animate, &g_nDeclineSink) != word ||
            singularGender == 0)
            continue;
        if (singularGender != GenderMasculine) return IsPluralNoun(word) ? word : CString();
        const std::wstring_view s(singular.str());
        CString plural;
        if (s.ends_with(L'ь') || s.ends_with(L'й'))
            plural = CString(std::wstring(s.substr(0, s.size() - 1)) + L"и");
        else
            plural = CString(std::wstring(s) +
                             (kConsonantsBeforeI.find(s.back()) != std::wstring_view::npos ? L"и" : L"ы"));
        return IsPluralNoun(plural) ? plural : CString();
    }
    // A stem that changes (дня: день, дни)
    if (!form.ends_with(L'а') && !form.ends_with(L'я')) return CString();
    for (const wchar_t* end : {L"и", L"ы"}) {
        const CString plural(std::wstring(stem) + end);
        if (IsPluralNoun(plural)) return plural;
    }
    return CString();
}

// A cardinal numeral with the noun it counts, and the adjectives between
// them, in the case by the numeral's rules: один agrees with its noun as an
// adjective; after the others, in the oblique cases the numeral declines and
// the noun takes the plural of the case (двух экземпляров, пяти рабочим
// дням), a collective numeral (двое to десятеро) declining as its cardinal
// except before a person (двое суток: двух суток; пятеро суток: пяти
// суток); the accusative is the nominative, except that два, три, четыре,
// оба, обе and every collective numeral (двое to десятеро) standing alone
// before a person take the genitive (двух свидетелей, обоих, двоих детей,
// пятерых детей). False when the text starts with no such numeral.
bool DeclineCounted(const CString& text, int nCase, CString* result) {
    std::vector<std::wstring_view> words;
    const std::wstring_view chars(text.str());
    for (size_t start = WordStart(chars, 0); start < chars.size();
         start = WordStart(chars, WordEnd(chars, start)))
        words.push_back(chars.substr(start, WordEnd(chars, start) - start));
    size_t numerals = 0;
    while (numerals < words.size() && IsCountingNumeral(words[numerals])) ++numerals;
    if (numerals == 0 || numerals == words.size()) return false;
    const std::wstring_view lastNumeral = words[numerals - 1];
    const bool accusative = nCase == 4 || nCase == 5;
    if (IsOneOf(lastNumeral, kOneNumerals)) {
        // один agrees with its noun as an adjective does, in the singular
        // (одного экземпляра, одну копию, одного свидетеля).
        const int restStart = static_cast<int>(words[numerals].data() - chars.data());
        const CString rest = text.Mid(restStart);
        int animate = 0;
        GetPhraseGender(rest, &animate);
        CString declined;
        for (size_t i = 0; i < numerals; ++i) {
            const CString word(words[i]);
            declined += i + 1 < numerals && accusative
                            ? word
                            : DeclineWordKeepCase(word, nCase, animate == 1 ? 1 : 0);
            declined += L' ';
        }
        *result = declined + DeclineRest(rest, PhraseModePhrase, PhraseMasculine, nCase, 0);
        return true;
    }
    const bool both = IsOneOf(lastNumeral, kBothNumerals);
    // Numerals whose accusative before a person is the genitive (двух
    // свидетелей, обоих, двоих детей, пятерых детей).
    const bool few = IsOneOf(lastNumeral, kFewNumerals) || both || FindCollective(lastNumeral) != nullptr;
    const bool singular = IsOneOf(lastNumeral, kFewNumerals) || both || IsOneOf(lastNumeral, kHalfNumerals);
    // Adjectives in the genitive plural (рабочих) or, after две, три, четыре,
    // in the nominative plural (две новые копии), then the noun.
    size_t noun = numerals;
    std::vector<CString> adjectives;
    for (; noun < words.size(); ++noun) {
        const std::wstring_view w = words[noun];
        if (!IsLowerCaseWord(w) || IsCountingNumeral(w)) return false;
        if (w.ends_with(L"ых") || w.ends_with(L"их"))
            adjectives.emplace_back(std::wstring(w.substr(0, w.size() - 2)) +
                                    (w.ends_with(L"ых") ? L"ые" : L"ие"));
        else if (w.ends_with(L"ые") || w.ends_with(L"ие")) adjectives.emplace_back(w);
        else break;
    }
    if (noun == words.size()) return false;
    CString plural = CountedNominativePlural(words[noun], singular);
    // A noun that does not decline stays; the numerals decline before it
    // (сорока пяти евро).
    if (plural.IsEmpty() && adjectives.empty() && !ReadWord(words[noun]).declines) plural = CString(words[noun]);
    if (plural.IsEmpty()) return false;
    const size_t tailAt = static_cast<size_t>(words[noun].data() - chars.data()) + words[noun].size();
    unsigned gender = 0;
    int animate = 0;
    DeclineWord(plural, 0, &gender, &animate, &g_nDeclineSink);
    const bool person = animate == 1;
    if (nCase <= 1 || (accusative && !(few && numerals == 1 && person))) {
        *result = text;
        return true;
    }
    const int formCase = accusative ? 2 : nCase;
    CString declined;
    for (size_t i = 0; i < numerals; ++i) {
        // The numeral table first: the engine has no rule for every numeral
        // (полтора: полутора).
        const CollectiveNumeral* collective = FindCollective(words[i]);
        const CString numeral(collective && !person ? collective->cardinal : words[i]);
        CString form = DeclineNumeralWord(numeral, formCase);
        declined += form == numeral ? DeclineWordKeepCase(numeral, formCase, 0) : std::move(form);
        declined += L' ';
    }
    for (const CString& adjective : adjectives) {
        declined += DeclineWordKeepCase(adjective, formCase, person ? 1 : 0);
        declined += L' ';
    }
    declined += DeclineWordKeepCase(plural, formCase, person ? 1 : 0);
    // A sum goes on with its next number (двух рублей двух копеек).
    const size_t nextAt = WordStart(chars, tailAt);
    CString tail = text.Mid(static_cast<int>(tailAt));
    CString counted;
    if (nextAt < chars.size() && DeclineCounted(text.Mid(static_cast<int>(nextAt)), nCase, &counted))
        tail = text.Mid(static_cast<int>(tailAt), static_cast<int>(nextAt - tailAt)) + counted;
    *result = WithTail(std::move(declined), tail);
    return true;
}

CString DeclineRest(CString text, int nMode, int nGender, int nCase, int nAnimate);

// The most words of a person's full name in apposition: surname, first name
// and patronymic.
constexpr int kNameWords = 3;

// A role with a person's full name in apposition behind it (директор Иванов
// Петр Сергеевич, председатель правления Смирнов Олег Викторович): the role
// declines as a phrase that names a person, and the name as a name, its
// surname and first name by the sex its patronymic tells. The name is the
// last three words, each with a capital, the last a patronymic in -ич or
// -на; the word before it starts with a small letter. False when the text
// ends otherwise.
bool DeclineRoleWithName(const CString& text, int nGender, int nCase, CString* result) {
    const std::wstring_view chars(text.str());
    std::wstring_view words[kNameWords];
    size_t nameStart = chars.size();
    for (int k = kNameWords - 1; k >= 0; --k) {
        while (nameStart > 0 && chars[nameStart - 1] == L' ') --nameStart;
        const size_t blank = chars.rfind(L' ', nameStart == 0 ? 0 : nameStart - 1);
        if (blank == std::wstring_view::npos || nameStart == 0) return false;
        std::wstring_view& word = words[k];
        word = chars.substr(blank + 1, nameStart - blank - 1);
        if (word.empty() || !IsCharUpperW(word.front()) || word.back() == L'.' || word.back() == L',') return false;
        nameStart = blank + 1;
    }
    const std::wstring_view role = TrimmedView(chars.substr(0, nameStart));
    const size_t lastBlank = role.rfind(L' ');
    const std::wstring_view lastOfRole = lastBlank == std::wstring_view::npos ? role : role.substr(lastBlank + 1);
    if (lastOfRole.empty() || !IsCharLowerW(lastOfRole.front())) return false;
    const int sex = SexOfPatronymic(words[2]);
    if (sex == kSexUnknown) return false;
    const CString surname(words[0]);
    const int gender = sex == PhraseMasculine ? kSurnameOfMan : PhraseFeminine;
    *result = DeclineRest(CString(role), PhraseModePhrase, nGender, nCase, 1) + L" " +
              (surname.Find(L'-') >= 0 ? DeclineDoubleSurname(surname, gender, nCase)
                                       : DeclineSurname(surname, gender, nCase)) +
              L" " +
              DeclineNamePhraseOfSex(CString(std::wstring(words[1]) + L" " + std::wstring(words[2])), nCase, sex);
    return true;
}

CString DeclineRest(CString text, int nMode, int nGender, int nCase, int nAnimate) {
    // A surname behind a particle: the particle stays, the rest is the surname.
    if (nMode != PhraseModeNumeral) {
        const int particle = SurnameParticleLength(text);
        if (particle > 0)
            return text.Left(particle) + DeclineRest(text.Mid(particle), PhraseModeSurname, nGender, nCase, nAnimate);
    }
    // A surname with initials (Иванова И.И.) is declined by the surname rules,
    // with its gender read from the ending of the surname.
    int initialsBlank = -1;
    const int n = text.GetLength();
    if (n >= 3 && text[n - 1] == L'.') {
        if (text[n - 3] == L'.') {
            initialsBlank = text.Find(L' ');
            CString surname = initialsBlank < 0 ? CString() : text.Left(initialsBlank);
            surname.TrimRight();
            nGender = EndsWith(surname, L"а") || EndsWith(surname, L"я") ? 2 : 1;
            nMode = PhraseModeSurname;
        } else if (EndsWith(text, kCitySuffix)) {
            const int end = nMode == PhraseModeNumeral ? -1 : FindPhraseHeadEnd(text);
            if (end < 0) return DeclineEachWord(std::move(text), nCase, nMode, nAnimate);
            return WithTail(DeclineEachWord(text.Left(end), nCase, nMode, nAnimate), text.Mid(end));
        } else {
            return text; // an abbreviation, or a name with one initial: left as written
        }
    } else if (text.str() == kSwitchedOn) {
        return text;
    }

    if (nMode != PhraseModeSurname && nMode != PhraseModeNumeral && initialsBlank < 0) {
        CString named;
        if (DeclineRoleWithName(text, nGender, nCase, &named)) return named;
        // A leading adverb or possessive pronoun stays (впервые принятый
        // работник; его представитель).
        const std::wstring_view chars(text.str());
        const size_t firstEnd = WordEnd(chars, 0);
        if (firstEnd < chars.size() && (IsAdverbBefore(chars.substr(0, firstEnd), WordAt(chars, firstEnd)) ||
                                        IsUnchangingPossessive(chars.substr(0, firstEnd)))) {
            const size_t restStart = WordStart(chars, firstEnd);
            return text.Left(static_cast<int>(restStart)) +
                   DeclineRest(text.Mid(static_cast<int>(restStart)), nMode, nGender, nCase, nAnimate);
        }
        // ...and so does an adverbial group before an adjective or a
        // participle (надлежащим образом утвержденная смета).
        const size_t secondEnd = WordEnd(chars, firstEnd);
        if (secondEnd < chars.size() && IsAdverbialGroup(chars.substr(0, firstEnd), WordAt(chars, firstEnd)) &&
            IsNominativeAdjective(WordAt(chars, secondEnd))) {
            const size_t restStart = WordStart(chars, secondEnd);
            return text.Left(static_cast<int>(restStart)) +
                   DeclineRest(text.Mid(static_cast<int>(restStart)), nMode, nGender, nCase, nAnimate);
        }
        CString declined;
        if (DeclineCounted(text, nCase, &declined)) return declined;
        if (DeclineParticipleBeforeHead(text, nGender, nCase, nAnimate, &declined)) return declined;
    }
    const int end = nMode == PhraseModeNumeral ? -1 : FindPhraseHeadEnd(text);
    if (nMode != PhraseModeSurname && nMode != PhraseModeNumeral && initialsBlank < 0 && end >= 2) {
        CString joined;
        if (DeclineBeyondHead(text, end - 2, nGender, nCase, nAnimate, &joined)) return joined;
    }
    CString tail = end >= 0 ? text.Mid(end) : CString();
    CString head = std::move(text);
    if (end >= 0 && end < head.GetLength()) head.str().resize(static_cast<size_t>(end));

    if (nMode != PhraseModeSurname) return WithTail(DeclineEachWord(std::move(head), nCase, nMode, nAnimate), tail);

    if (head.Find(L'-') >= 0) return WithTail(DeclineDoubleSurname(head, nGender, nCase), tail);
    if (initialsBlank < 0) return WithTail(DeclineSurname(std::move(head), nGender, nCase), tail);
    return DeclineSurname(head.Left(initialsBlank), nGender, nCase) + L" " + head.Mid(initialsBlank + 1) +
           tail;
}

} // namespace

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
    const WordReading reading = ReadWord(first);
    return reading.gender == GenderPlural && IsNoun(reading);
}

// The endings that a place name in -ов or -ин takes, as a noun does: И Р Д В Т П.
constexpr const wchar_t* kPlaceNameCaseEndings[] = {L"", L"а", L"у", L"", L"ом", L"е"};

// The name of a settlement in the case. It names a thing, so its accusative
// is never the genitive (пос. Солнечный); a name in -ов or -ин is a noun,
// not a surname or a possessive (г. Ростовом-на-Дону, города Пушкина).
CString DeclinePlace(const CString& name, int nMode, int nGender, int nCase, int nAnimate) {
    if (IsUnchangingPlaceName(name)) return name;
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
        if (!HeadGoesOnAfter(lowerAt(end - 1), lowerAt(end - 2), lowerAt(end - 3), lowerAt(end - 4))) return i + 2;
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

// A participle in -ся counts by the ending before it (нижеподписавшийся:
// нижеподписавшегося). The endings are read in lower case in place; only a
// word that has them is lowered and declined.
bool IsMasculineOrPluralAdjective(std::wstring_view word) {
    const bool reflexive = EndsInLowerCase(word, L"ся");
    const std::wstring_view stem = reflexive ? word.substr(0, word.size() - 2) : word;
    const bool masculine =
        EndsInLowerCase(stem, L"ый") || EndsInLowerCase(stem, L"ий") || EndsInLowerCase(stem, L"ой");
    const bool plural = EndsInLowerCase(stem, L"ые") || EndsInLowerCase(stem, L"ие");
    if (!masculine && !plural) return false;
    for (const std::wstring_view thing : kThingsNamedByAdjectives)
        if (IsInLowerCase(word, thing)) return false;
    unsigned gender = 0;
    int animate = 0;
    const CString declined = DeclineWord(CharLowerW(CString(word)), 2, &gender, &animate, &g_nDeclineSink);
    std::wstring_view genitive(declined.str());
    if (reflexive) {
        if (!genitive.ends_with(L"ся")) return false;
        genitive.remove_suffix(2);
    }
    return masculine ? genitive.ends_with(L"ого") || genitive.ends_with(L"его")
                     : genitive.ends_with(L"ых") || genitive.ends_with(L"их");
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
