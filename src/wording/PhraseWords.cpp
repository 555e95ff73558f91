// The word tests of the phrase declension and their word lists.
#include "wording/PhraseWords.h"

#include "declension/DeclineWord.h"
#include "declension/RussianDictionary.h"
#include "platform/Chars.h"

#include <optional>
#include <string>
#include <vector>

namespace phrase_words {

WordReading ReadWord(std::wstring_view word) {
    // The word's forms show its part of speech: an adjective's genitive ends
    // in -ого, -его or (plural) -х, and a feminine adjective has one form for
    // the genitive and the instrumental (управляющей), which a noun has not
    // (организации, организацией).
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

namespace {

// Two words side by side, each read by the engine once, when a test first
// asks for it.
struct WordPair {
    std::wstring_view word;
    std::wstring_view next;
    std::optional<WordReading> wordReading{};
    std::optional<WordReading> nextReading{};

    const WordReading& First() {
        if (!wordReading) wordReading = ReadWord(word);
        return *wordReading;
    }
    const WordReading& Second() {
        if (!nextReading) nextReading = ReadWord(next);
        return *nextReading;
    }
};

// A test of a word by the word behind it, with its verdict.
struct PairRule {
    bool (*holds)(WordPair& pair);
    bool verdict;
};

// Endings that an adjective or a participle has in the nominative only.
constexpr std::wstring_view kNominativeAdjectiveEndings[] = {L"ый", L"ий", L"ая", L"яя",
                                                             L"ое", L"ее", L"ые", L"ие"};

// Adverbs whose letters the engine takes for a form of an adjective or a
// noun (впервые, ранее, вручную).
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

// Nouns in the instrumental that make an adverb of the adjective before them
// (надлежащим образом, должным образом, иным образом).
constexpr std::wstring_view kAdverbialNouns[] = {L"образом"};
// ...the adjective then ends as an instrumental does.
constexpr std::wstring_view kAdverbialAdjectiveEndings[] = {L"ым", L"им", L"ом"};

// The cases in which an adverb in -о stays as the engine leaves it.
constexpr int kCasesOfAnAdverb[] = {2, 3, 6};

// The endings of the adjective that an adverb in -о is made from
// (правомерно: правомерный; коротко: короткий).
constexpr std::wstring_view kAdjectivesOfAdverbs[] = {L"ый", L"ий"};

bool IsAdverbOfAnAdjective(std::wstring_view word) {
    const std::wstring stem = CharLowerW(CString(word.substr(0, word.size() - 1))).str();
    for (const std::wstring_view ending : kAdjectivesOfAdverbs)
        if (IsDictionaryWord(stem + std::wstring(ending))) return true;
    return false;
}

// A word in small letters in front of an adjective or a participle in the
// nominative, by its ending: the first row whose ending the word has tells
// whether it is an adverb that describes the adjective (the row with no
// ending takes every other word). A word that cannot describe what follows
// takes no ending of its own.
struct AdverbEndingRow {
    std::wstring_view ending;
    bool (*isAdverb)(WordPair& pair);
};
constexpr AdverbEndingRow kAdverbEndingRows[] = {
    // -ски, of the adverbs made from adjectives in -ский (дружески,
    // мастерски), which a plural noun may also have (расписки): an adverb
    // only before a word that does not agree with it as a plural.
    {L"ски",
     [](WordPair& pair) {
         return !(IsNoun(pair.First()) && pair.First().gender == GenderPlural &&
                  pair.Second().gender == GenderPlural);
     }},
    // -ее, of a comparative, which looks like an adjective but does not agree
    // with the word behind it.
    {L"ее", [](WordPair& pair) { return pair.First().gender != pair.Second().gender; }},
    // -о, of a word that the engine leaves as it is (временно отсутствующий,
    // собственноручно подписанное), or of an adverb made from an adjective
    // of the dictionary (правомерно заключенный: правомерный).
    {L"о",
     [](WordPair& pair) {
         if (IsAdverbOfAnAdjective(pair.word)) return true;
         const CString lower(pair.word);
         for (const int nCase : kCasesOfAnAdverb) {
             unsigned gender = 0;
             int animate = 0;
             if (DeclineWord(lower, nCase, &gender, &animate, &g_nDeclineSink) != lower) return false;
         }
         return true;
     }},
    // Any other: a word that the engine reads as an adjective that does not
    // agree with it (впервые принятый), not a compound.
    {L"",
     [](WordPair& pair) {
         return pair.First().adjectival && pair.First().gender != 0 &&
                pair.First().gender != pair.Second().gender && pair.word.find(L'-') == std::wstring_view::npos;
     }},
};

// Participles that stand for a person and govern a noun in the
// instrumental (заведующий складом, управляющая делами), by their stems.
constexpr std::wstring_view kInstrumentalGoverningStems[] = {L"заведующ", L"управляющ", L"командующ",
                                                            L"являющ"};
// Endings of a noun in the instrumental.
constexpr std::wstring_view kInstrumentalEndings[] = {L"ом", L"ем", L"ём", L"ой", L"ей", L"ою", L"ею", L"ами", L"ями"};
// Endings of a noun in the dative.
constexpr std::wstring_view kDativeEndings[] = {L"у", L"ю", L"ам", L"ям"};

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

// Possessive pronouns that never change (его представитель, их работники).
constexpr std::wstring_view kUnchangingPossessives[] = {L"его", L"её", L"ее", L"их"};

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
    Adjective,    // an adjective in an oblique case (подписанное главным бухгалтером, лишенная родительских прав)
    Object,       // a noun after an active participle, its object (заключивший договор покупатель)
};
struct OwnWordsRow {
    OwnWords kind;
    std::span<const std::wstring_view> endings; // the opening word's endings; none for a preposition
};
// Endings of an adjective in the genitive or the instrumental, which no
// nominative has (the dative's ends as a noun's does, and an accusative
// after an active participle is its object).
constexpr std::wstring_view kObliqueAdjectiveEndings[] = {L"ого", L"его", L"ым", L"им",
                                                          L"ых",  L"их",  L"ыми", L"ими"};
// Endings of an active participle, which governs an object in the
// accusative (заключивший, достигшая, представляющее).
constexpr std::wstring_view kActiveParticipleEndings[] = {L"ший", L"шая", L"шее", L"шие",
                                                          L"щий", L"щая", L"щее", L"щие"};

bool IsActiveParticiple(std::wstring_view word) {
    if (EndsInLowerCase(word, L"ся")) word.remove_suffix(2);
    return EndsWithOneOf(word, kActiveParticipleEndings);
}
constexpr OwnWordsRow kOwnWordsRows[] = {
    {OwnWords::Preposition, {}},
    {OwnWords::Instrumental, kInstrumentalEndings},
    {OwnWords::Dative, kDativeEndings},
    {OwnWords::Adjective, kObliqueAdjectiveEndings},
    {OwnWords::Object, {}},
};

// Participles that stand for a person, by their stems: the words behind
// their object are the object's own (заведующий отделом продаж, управляющая
// филиалом банка), never a noun of theirs.
constexpr std::wstring_view kParticiplesNamingAPerson[] = {L"заведующ", L"управляющ", L"командующ"};
// The noun of the participle is in the nominative: it has none of these
// endings of the oblique cases (назначенный судом эксперт, not ...судом
// эксперту).
constexpr std::wstring_view kObliqueNounEndings[] = {L"у",  L"ю",  L"ом", L"ём", L"ам",
                                                     L"ям", L"ами", L"ями", L"ах", L"ях"};
// Endings of a genitive plural (кадров, отчетов, перевозок, сделок,
// платежей), which a noun in the nominative may have too (участок, музей).
constexpr std::wstring_view kGenitivePluralEndings[] = {L"ов", L"ев", L"ёв", L"ок", L"ек", L"ей"};

// The nominative plural of a noun counted, guessed from the genitive plural
// a numeral gives it: each row whose ending the form has gives guesses, its
// ending replaced by each of the row's endings in turn; the row with no
// ending adds them to the whole form. A guess holds when the engine knows it
// as a plural noun whose genitive is the form.
struct PluralGuessRow {
    std::wstring_view ending;
    std::span<const std::wstring_view> plurals;
};
constexpr std::wstring_view kPluralsInKi[] = {L"йки", L"ки"}; // копеек: копейки; сделок: сделки
// экземпляров: экземпляры; свидетелей: свидетели; полномочий: полномочия
constexpr std::wstring_view kPluralsOfOvEvEjIj[] = {L"ы", L"и", L"ия", L"ии", L"ья"};
constexpr std::wstring_view kPluralsOfAnyForm[] = {L"ы", L"и", L"а", L"я"}; // сторон: стороны
constexpr PluralGuessRow kCountedPluralGuesses[] = {
    {L"ек", kPluralsInKi},       {L"ок", kPluralsInKi},       {L"ов", kPluralsOfOvEvEjIj},
    {L"ев", kPluralsOfOvEvEjIj}, {L"ей", kPluralsOfOvEvEjIj}, {L"ий", kPluralsOfOvEvEjIj},
    {L"", kPluralsOfAnyForm},
};
// Genitive plurals after a numeral that are another word's: лет, of годы.
struct IrregularPluralRow {
    std::wstring_view genitive;
    std::wstring_view plural;
};
constexpr IrregularPluralRow kIrregularCountedPlurals[] = {{L"лет", L"годы"}};
// Endings of the singular guessed from a genitive singular (экземпляра:
// экземпляр; свидетеля: свидетель; копии: копия), put for its last letter.
constexpr std::wstring_view kCountedSingularEndings[] = {L"", L"ь", L"й", L"о", L"е", L"а", L"я"};

// Consonants after which a plural ends in -и, not -ы.
constexpr std::wstring_view kConsonantsBeforeI = L"гкхжшчщ";

// Whether the word starts with one of the stems (in lower case) and goes on behind it.
bool StartsWithStem(std::wstring_view word, std::span<const std::wstring_view> stems) {
    for (const std::wstring_view stem : stems)
        if (word.size() > stem.size() && IsInLowerCase(word.substr(0, stem.size()), stem)) return true;
    return false;
}

// A word the engine knows as a plural noun.
bool IsPluralNoun(const CString& word) {
    const WordReading reading = ReadWord(word.str());
    return reading.gender == GenderPlural && IsNoun(reading);
}

// A word the engine reads as a noun that is the genitive plural of a noun
// the engine knows: it depends on the noun before it.
bool IsGenitivePlural(std::wstring_view word) {
    return EndsWithOneOf(word, kGenitivePluralEndings) && !CountedNominativePlural(word, false).IsEmpty();
}

// The head of a phrase by the last letters of the word before a blank: a row
// for each last letter that lets the head go on or may, with the endings
// that turn its verdict over. Any other last letter (a consonant, ь, а, о,
// ы, a full stop, a digit) ends the head.
struct HeadEndingRow {
    wchar_t last;
    bool goesOn;
    std::span<const std::wstring_view> otherwise;
};
// -ение and -ание end it.
constexpr std::wstring_view kEndingsThatEndAfterE[] = {L"ение", L"ание"};
// The conjunctions и and или after a blank let it go on, and so do the
// adjectives третьи and -чьи, -жьи, -шьи (птичьи).
constexpr std::wstring_view kEndingsThatGoOnAfterI[] = {L" и", L" или", L"чьи", L"жьи", L"шьи", L"етьи"};
// -ций, -ция and -лй, -ля end it.
constexpr std::wstring_view kEndingsThatEndAfterJ[] = {L"ций", L"лй"};
constexpr std::wstring_view kEndingsThatEndAfterJa[] = {L"ция", L"ля"};
constexpr HeadEndingRow kHeadEndings[] = {
    {L'е', true, kEndingsThatEndAfterE},
    {L'и', false, kEndingsThatGoOnAfterI},
    {L'й', true, kEndingsThatEndAfterJ},
    {L'я', true, kEndingsThatEndAfterJa},
};

// Whether the next word is a compound of two nouns whose first part agrees
// with the word: such a compound agrees with either (выставленный
// счёт-фактура, специальная школа-интернат).
bool AgreesWithTheFirstPart(WordPair& pair) {
    const size_t hyphen = pair.next.find(L'-');
    return hyphen != std::wstring_view::npos && hyphen > 0 &&
           ReadWord(pair.next.substr(0, hyphen)).gender == pair.First().gender;
}

// Whether a word whose ending lets the head go on really does, by the word
// behind it: the first row whose test holds gives the verdict, and a word
// that no row takes ends the head. A noun ends it (комиссия экспертов,
// полномочия директора), and so does an adjective that the next word does
// not agree with, which then stands for a person or a thing of its own and
// governs that word (исполняющий обязанности директора, замещающий
// должность).
constexpr PairRule kHeadGoesOnThrough[] = {
    {[](WordPair& pair) { return IsConjunction(pair.word); }, true},
    {[](WordPair& pair) { return GovernsAnInstrumental(pair.word, pair.next); }, false},
    {[](WordPair& pair) { return IsNoun(pair.First()); }, false},
    // a word that is no adjective, or one at the end or before и, или
    {[](WordPair& pair) { return !pair.First().adjectival || pair.next.empty() || IsConjunction(pair.next); }, true},
    // an adjective that agrees with the next word, or one whose gender or the next word's is unknown
    {[](WordPair& pair) {
         return pair.Second().gender == 0 || pair.First().gender == 0 || pair.Second().gender == pair.First().gender;
     },
     true},
    {AgreesWithTheFirstPart, true},
};

} // namespace

bool IsNominativeAdjective(std::wstring_view word) {
    std::wstring_view stem = word;
    if (EndsInLowerCase(stem, L"ся")) stem.remove_suffix(2);
    bool ending = false;
    for (const std::wstring_view e : kNominativeAdjectiveEndings) ending = ending || EndsInLowerCase(stem, e);
    return ending && IsLowerCaseWord(word) && ReadWord(word).adjectival;
}

bool IsAdverbTakenForAWord(std::wstring_view word) {
    if (IsListedInLowerCase(word, kAdverbs)) return true;
    for (const std::wstring_view ending : kAdverbEndings)
        if (word.size() > ending.size() && EndsInLowerCase(word, ending)) return true;
    return false;
}

bool IsAdverbBefore(std::wstring_view word, std::wstring_view next) {
    if (!IsLowerCaseWord(word) || !IsNominativeAdjective(next)) return false;
    if (IsAdverbTakenForAWord(word)) return true;
    WordPair pair{word, next};
    for (const AdverbEndingRow& row : kAdverbEndingRows)
        if (EndsInLowerCase(word, row.ending)) return row.isAdverb(pair);
    return false;
}

bool IsAdverbialGroup(std::wstring_view word, std::wstring_view noun) {
    return IsListedInLowerCase(noun, kAdverbialNouns) && IsLowerCaseWord(word) &&
           EndsWithOneOf(word, kAdverbialAdjectiveEndings);
}

bool IsPreposition(std::wstring_view word) { return IsListedInLowerCase(word, kPrepositions); }

bool IsUnchangingPossessive(std::wstring_view word) { return IsListedInLowerCase(word, kUnchangingPossessives); }

bool GovernsAnInstrumental(std::wstring_view word, std::wstring_view next) {
    return StartsWithStem(word, kInstrumentalGoverningStems) && IsLowerCaseWord(next) &&
           EndsWithOneOf(next, kInstrumentalEndings);
}

bool IsParticiple(std::wstring_view word) {
    std::wstring_view stem = word;
    if (EndsInLowerCase(stem, L"ся")) stem.remove_suffix(2);
    return EndsWithOneOf(stem, kParticipleEndings);
}

bool OpensOwnWords(std::wstring_view participle, std::wstring_view own) {
    for (const OwnWordsRow& row : kOwnWordsRows) {
        switch (row.kind) {
        case OwnWords::Preposition:
            if (IsPreposition(own)) return true;
            break;
        case OwnWords::Adjective:
            if (IsLowerCaseWord(own) && EndsWithOneOf(own, row.endings) &&
                (IsParticiple(participle) || IsActiveParticiple(participle)) && !IsNoun(ReadWord(own)))
                return true;
            break;
        case OwnWords::Object:
            if (IsLowerCaseWord(own) && IsActiveParticiple(participle) && IsNoun(ReadWord(own))) return true;
            break;
        case OwnWords::Instrumental:
        case OwnWords::Dative:
            // ...a noun: an adjective in -ой is the noun's own (заключенный
            // основной договор).
            if (IsLowerCaseWord(own) && EndsWithOneOf(own, row.endings) &&
                (IsParticiple(participle) || GovernsAnInstrumental(participle, own)) && !ReadWord(own).adjectival)
                return true;
            break;
        }
    }
    return false;
}

bool IsNounInTheNominative(std::wstring_view word, const WordReading& reading) {
    return IsNoun(reading) && !EndsWithOneOf(word, kObliqueNounEndings) && !IsGenitivePlural(word);
}

bool NamesAPerson(std::wstring_view participle) { return StartsWithStem(participle, kParticiplesNamingAPerson); }

bool IsFormOfAnotherNoun(std::wstring_view word) {
    // A genitive plural of a plural of the dictionary (продаж: продажи; прав: права).
    const CString lower = CharLowerW(CString(word));
    const CString plural = CountedNominativePlural(lower.str(), false);
    return !plural.IsEmpty() && IsDictionaryWord(plural.str());
}

bool IsParticiplesNoun(std::wstring_view word, unsigned gender) {
    if (!IsLowerCaseWord(word)) return false;
    const WordReading reading = ReadWord(word);
    return reading.gender == gender && IsNounInTheNominative(word, reading) && !IsFormOfAnotherNoun(word);
}

bool IsRelativeClause(std::wstring_view text, size_t start) {
    std::wstring_view word = WordAt(text, start);
    if (IsPreposition(word)) word = WordAt(text, WordEnd(text, start));
    if (IsListedInLowerCase(word, kRelativeWords)) return true;
    for (const std::wstring_view stem : kRelativeStems)
        if (word.size() >= stem.size() && IsInLowerCase(word.substr(0, stem.size()), stem) && IsLowerCaseWord(word))
            return true;
    return false;
}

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

CString CountedNominativePlural(std::wstring_view form, bool few) {
    const CString word(form);
    const std::wstring_view stem = form.substr(0, form.size() - 1);
    unsigned gender = 0;
    int animate = 0;
    if (!few) {
        std::vector<std::wstring> guesses;
        for (const IrregularPluralRow& row : kIrregularCountedPlurals)
            if (form == row.genitive) guesses.emplace_back(row.plural);
        for (const PluralGuessRow& row : kCountedPluralGuesses) {
            if (!form.ends_with(row.ending)) continue;
            const std::wstring base(form.substr(0, form.size() - row.ending.size()));
            for (const std::wstring_view end : row.plurals) guesses.emplace_back(base).append(end);
        }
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
    for (const std::wstring_view end : kCountedSingularEndings) {
        const CString singular(std::wstring(stem) + std::wstring(end));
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

bool HeadGoesOnAfter(std::wstring_view lastLetters) {
    if (lastLetters.empty()) return false;
    for (const HeadEndingRow& row : kHeadEndings) {
        if (row.last != lastLetters.back()) continue;
        for (const std::wstring_view ending : row.otherwise)
            if (lastLetters.ends_with(ending)) return !row.goesOn;
        return row.goesOn;
    }
    return false;
}

bool HeadGoesOnThrough(std::wstring_view word, std::wstring_view next) {
    WordPair pair{word, next};
    for (const PairRule& rule : kHeadGoesOnThrough)
        if (rule.holds(pair)) return rule.verdict;
    return false;
}

} // namespace phrase_words
