// The counting numerals with the nouns they count.
#include "wording/PhraseCounted.h"

#include "declension/DeclineWord.h"
#include "wording/NumeralWords.h"
#include "wording/PhraseDeclension.h"
#include "wording/PhraseWords.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace phrase_words {

namespace {

// The form of the noun counted after a numeral in the nominative.
enum class CountedNoun {
    Agrees,           // as an adjective agrees, in the singular (один экземпляр, одна копия)
    GenitiveSingular, // два экземпляра, обе стороны, полтора процента
    GenitivePlural,   // пять экземпляров, двое детей
};
// Counting numerals by what they do to the noun. A collective numeral,
// двое to десятеро, declines as itself before persons (двоих детей, пятерых
// детей) and as its cardinal before any other noun, such as one that has no
// singular (двое суток: двух суток, двумя сутками; пятеро суток: пяти суток).
// Before a person полтора, полторы keep the nominative in the accusative.
struct CountingNumeralRow {
    std::wstring_view numeral;
    CountedNoun noun;
    bool genitiveForPerson;     // standing alone before a person its accusative is the genitive (двух свидетелей, обоих, двоих детей)
    std::wstring_view cardinal; // the cardinal a collective declines as; empty for the others
};
constexpr CountingNumeralRow kCountingNumerals[] = {
    {L"один", CountedNoun::Agrees, false, {}},
    {L"одна", CountedNoun::Agrees, false, {}},
    {L"одно", CountedNoun::Agrees, false, {}},
    {L"два", CountedNoun::GenitiveSingular, true, {}},
    {L"две", CountedNoun::GenitiveSingular, true, {}},
    {L"три", CountedNoun::GenitiveSingular, true, {}},
    {L"четыре", CountedNoun::GenitiveSingular, true, {}},
    {L"оба", CountedNoun::GenitiveSingular, true, {}},
    {L"обе", CountedNoun::GenitiveSingular, true, {}},
    {L"полтора", CountedNoun::GenitiveSingular, false, {}},
    {L"полторы", CountedNoun::GenitiveSingular, false, {}},
    {L"двое", CountedNoun::GenitivePlural, true, L"два"},
    {L"трое", CountedNoun::GenitivePlural, true, L"три"},
    {L"четверо", CountedNoun::GenitivePlural, true, L"четыре"},
    {L"пятеро", CountedNoun::GenitivePlural, true, L"пять"},
    {L"шестеро", CountedNoun::GenitivePlural, true, L"шесть"},
    {L"семеро", CountedNoun::GenitivePlural, true, L"семь"},
    {L"восьмеро", CountedNoun::GenitivePlural, true, L"восемь"},
    {L"девятеро", CountedNoun::GenitivePlural, true, L"девять"},
    {L"десятеро", CountedNoun::GenitivePlural, true, L"десять"},
};
// Every other counting numeral (пять, двадцать, сто).
constexpr CountingNumeralRow kOtherCountingNumeral = {{}, CountedNoun::GenitivePlural, false, {}};

// Adjectives between a numeral and its noun, by their endings: the genitive
// plural (пять рабочих дней) or, after две, три, четыре, the nominative
// plural (две новые копии); each declines from its nominative plural.
struct CountedAdjectiveRow {
    std::wstring_view ending;
    std::wstring_view plural; // the ending of the nominative plural
};
constexpr CountedAdjectiveRow kCountedAdjectives[] = {
    {L"ых", L"ые"},
    {L"их", L"ие"},
    {L"ые", L"ые"},
    {L"ие", L"ие"},
};

const CountedAdjectiveRow* FindCountedAdjective(std::wstring_view word) {
    for (const CountedAdjectiveRow& row : kCountedAdjectives)
        if (word.ends_with(row.ending)) return &row;
    return nullptr;
}

// Numerals that are nouns and govern the genitive of what follows them.
constexpr std::wstring_view kNumeralNouns[] = {L"тысяч", L"миллион", L"миллиард"};

// The numeral's row.
const CountingNumeralRow& FindCountingNumeral(std::wstring_view word) {
    for (const CountingNumeralRow& row : kCountingNumerals)
        if (word == row.numeral) return row;
    return kOtherCountingNumeral;
}

bool IsCountingNumeral(std::wstring_view word) {
    if (!IsLowerCaseWord(word) || IsFractionWord(word)) return false;
    for (const std::wstring_view noun : kNumeralNouns)
        if (word.starts_with(noun)) return false;
    return FindCountingNumeral(word).noun == CountedNoun::Agrees ||
           DeclineNumeralWord(CString(word), 2) != CString(word);
}

} // namespace

// A cardinal numeral with the noun it counts, and the adjectives between
// them, in the case by the numeral's row: in the oblique cases the numeral
// declines and the noun takes the plural of the case (двух экземпляров,
// пяти рабочим дням); the accusative is the nominative, except after a
// numeral whose accusative before a person is the genitive (двух
// свидетелей, обоих, двоих детей). A numeral that agrees with its noun
// declines with it in the singular. False when the text starts with no
// counting numeral.
bool DeclineCounted(const CString& text, int nCase, CString* result) {
    std::vector<std::wstring_view> words;
    const std::wstring_view chars(text.str());
    for (size_t start = WordStart(chars, 0); start < chars.size();
         start = WordStart(chars, WordEnd(chars, start)))
        words.push_back(chars.substr(start, WordEnd(chars, start) - start));
    size_t numerals = 0;
    while (numerals < words.size() && IsCountingNumeral(words[numerals])) ++numerals;
    if (numerals == 0 || numerals == words.size()) return false;
    const CountingNumeralRow& lastNumeral = FindCountingNumeral(words[numerals - 1]);
    const bool accusative = nCase == 4 || nCase == 5;
    if (lastNumeral.noun == CountedNoun::Agrees) {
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
        *result = declined + DeclinePhraseRest(rest, PhraseModePhrase, PhraseMasculine, nCase, 0);
        return true;
    }
    const bool singular = lastNumeral.noun == CountedNoun::GenitiveSingular;
    // Adjectives (kCountedAdjectives), then the noun.
    size_t noun = numerals;
    std::vector<CString> adjectives;
    for (; noun < words.size(); ++noun) {
        const std::wstring_view w = words[noun];
        if (!IsLowerCaseWord(w) || IsCountingNumeral(w)) return false;
        const CountedAdjectiveRow* row = FindCountedAdjective(w);
        if (!row) break;
        std::wstring plural(w.substr(0, w.size() - row->ending.size()));
        adjectives.emplace_back(plural.append(row->plural));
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
    if (nCase <= 1 || (accusative && !(lastNumeral.genitiveForPerson && numerals == 1 && person))) {
        *result = text;
        return true;
    }
    const int formCase = accusative ? 2 : nCase;
    CString declined;
    for (size_t i = 0; i < numerals; ++i) {
        // The numeral table first: the engine has no rule for every numeral
        // (полтора: полутора).
        const std::wstring_view cardinal = FindCountingNumeral(words[i]).cardinal;
        const CString numeral(!cardinal.empty() && !person ? cardinal : words[i]);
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
    declined += tail;
    *result = std::move(declined);
    return true;
}

} // namespace phrase_words
