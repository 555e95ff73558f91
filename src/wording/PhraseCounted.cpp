// The counting numerals with the nouns they count.
#include "wording/PhraseCounted.h"

#include "declension/DeclineWord.h"
#include "platform/Chars.h"
#include "wording/DateWords.h"
#include "wording/NumberDigits.h"
#include "wording/NumeralWords.h"
#include "wording/PhraseDeclension.h"
#include "wording/PhraseWords.h"

#include <algorithm>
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
    Genitive,         // тысяча рублей, двух тысяч рублей: the noun stays as written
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

// Numerals that are nouns, by their stems: they decline as numerals do in
// a compound number (тысяча двести: тысячи двухсот), and the words they
// count stay in the genitive in every case (двум тысячам рублей).
constexpr std::wstring_view kNumeralNouns[] = {L"тысяч", L"миллион", L"миллиард"};
constexpr CountingNumeralRow kNumeralNoun = {{}, CountedNoun::Genitive, false, {}};

// The numeral's row.
const CountingNumeralRow& FindCountingNumeral(std::wstring_view word) {
    for (const CountingNumeralRow& row : kCountingNumerals)
        if (word == row.numeral) return row;
    for (const std::wstring_view noun : kNumeralNouns)
        if (word.starts_with(noun)) return kNumeralNoun;
    return kOtherCountingNumeral;
}

bool IsCountingNumeral(std::wstring_view word) {
    if (!IsLowerCaseWord(word) || IsFractionWord(word)) return false;
    return FindCountingNumeral(word).noun == CountedNoun::Agrees ||
           DeclineNumeralWord(CString(word), 2) != CString(word);
}

// Whether the first word of the text is a counting numeral.
bool StartsWithCountingNumeral(std::wstring_view chars) {
    const size_t start = WordStart(chars, 0);
    return start < chars.size() && IsCountingNumeral(chars.substr(start, WordEnd(chars, start) - start));
}

// Whether the word is a numeral of a decimal in words or one of its
// fraction words (три целых две десятых).
bool IsDecimalWord(std::wstring_view word) {
    return IsFractionWord(word) || (IsLowerCaseWord(word) && DeclineNumeralWord(CString(word), 2) != CString(word));
}

// Whether the word may be the last word of a compound ordinal: an ordinal
// in the nominative (третий, первая, сороковое), never a noun in -ий that
// a numeral counts (пять заданий).
bool IsOrdinalWord(std::wstring_view word) {
    return IsLowerCaseWord(word) && IsOrdinalNumeralWord(word);
}

// The words of the text, parted by blanks.
std::vector<std::wstring_view> WordsOf(std::wstring_view chars) {
    std::vector<std::wstring_view> words;
    for (size_t start = WordStart(chars, 0); start < chars.size(); start = WordStart(chars, WordEnd(chars, start)))
        words.push_back(chars.substr(start, WordEnd(chars, start) - start));
    return words;
}

// The numerals of a number, each in the case (тысячу двести; двух тысяч).
CString DeclineNumerals(const std::vector<std::wstring_view>& words, size_t numerals, int nCase) {
    CString declined;
    for (size_t i = 0; i < numerals; ++i) {
        if (i > 0) declined += L' ';
        declined += DeclineNumeralWord(CString(words[i]), nCase);
    }
    return declined;
}

// The text behind a counted noun that ends at index tailAt, kept from index
// keptFrom: a sum goes on with its next number, in words or in figures,
// which declines (двух рублей двух копеек, 5 рублям 3 копейкам); anything
// else stays.
CString TailOfCounted(const CString& text, size_t tailAt, int nCase, size_t keptFrom) {
    const std::wstring_view chars(text.str());
    const size_t nextAt = WordStart(chars, tailAt);
    if (nextAt >= chars.size()) return text.Mid(static_cast<int>(keptFrom));
    const CString next = text.Mid(static_cast<int>(nextAt));
    CString counted;
    if (DeclineCounted(next, nCase, &counted) || DeclineFigureWithWords(next, nCase, &counted))
        return text.Mid(static_cast<int>(keptFrom), static_cast<int>(nextAt - keptFrom)) + counted;
    return text.Mid(static_cast<int>(keptFrom));
}

// Whether a word starts a number that a sum goes on with: a figure or a
// counting numeral (21 рубль 01 копейка, один рубль одна копейка).
bool StartsNextNumber(std::wstring_view word) { return IsAsciiDigit(word.front()) || IsCountingNumeral(word); }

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
    const std::wstring_view chars(text.str());
    // Most phrases start with no numeral: their words are not parted.
    if (!StartsWithCountingNumeral(chars)) return false;
    const std::vector<std::wstring_view> words = WordsOf(chars);
    size_t numerals = 0;
    while (numerals < words.size() && IsCountingNumeral(words[numerals])) ++numerals;
    if (numerals == 0) return false;
    const CountingNumeralRow& lastNumeral = FindCountingNumeral(words[numerals - 1]);
    const bool accusative = nCase == 4 || nCase == 5;
    const size_t restAt = numerals < words.size() ? static_cast<size_t>(words[numerals].data() - chars.data())
                                                  : chars.size();
    // A compound ordinal (сорок третий судебный участок): numerals whose
    // noun would be in the genitive plural cannot count a nominative
    // adjective, so the adjective is the ordinal's last word, the only one
    // that declines.
    if (numerals < words.size() && lastNumeral.cardinal.empty() &&
        (lastNumeral.noun == CountedNoun::GenitivePlural || lastNumeral.noun == CountedNoun::Genitive) &&
        IsOrdinalWord(words[numerals])) {
        *result = text.Left(static_cast<int>(restAt)) +
                  DeclinePhraseRest(text.Mid(static_cast<int>(restAt)), PhraseModePhrase, PhraseMasculine, nCase, 0);
        return true;
    }
    if (lastNumeral.noun == CountedNoun::Genitive) {
        // The words behind a numeral noun are its genitive and stay; the
        // numerals decline (двух тысяч рублей, тысячу рублей).
        const size_t numeralsEnd = static_cast<size_t>(words[numerals - 1].data() - chars.data()) +
                                   words[numerals - 1].size();
        *result = DeclineNumerals(words, numerals, nCase) +
                  TailOfCounted(text, numerals < words.size() ? WordEnd(chars, restAt) : chars.size(), nCase,
                                numeralsEnd);
        return true;
    }
    if (numerals == words.size()) return false;
    if (lastNumeral.noun == CountedNoun::Agrees) {
        // один agrees with its noun as an adjective does, in the singular
        // (одного экземпляра, одну копию, одного свидетеля); a number after
        // the noun goes on as a sum does.
        const size_t restStart = static_cast<size_t>(words[numerals].data() - chars.data());
        size_t next = numerals + 1;
        while (next < words.size() && !StartsNextNumber(words[next])) ++next;
        const size_t restEnd = next < words.size() ? WordEnd(chars, static_cast<size_t>(words[next - 1].data() - chars.data()))
                                                   : chars.size();
        const CString rest = text.Mid(static_cast<int>(restStart), static_cast<int>(restEnd - restStart));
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
        *result = declined + DeclinePhraseRest(rest, PhraseModePhrase, PhraseMasculine, nCase, 0) +
                  TailOfCounted(text, restEnd, nCase, restEnd);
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
    if (nCase <= 1) {
        *result = text;
        return true;
    }
    if (accusative && !(lastNumeral.genitiveForPerson && numerals == 1 && person)) {
        // The accusative is the nominative, but for тысяча (тысячу двести
        // евро) and a number after the noun (пять рублей одну копейку).
        *result = DeclineNumerals(words, numerals, nCase) +
                  text.Mid(static_cast<int>(restAt) - 1, static_cast<int>(tailAt - restAt) + 1) +
                  TailOfCounted(text, tailAt, nCase, tailAt);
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
    declined += TailOfCounted(text, tailAt, nCase, tailAt);
    *result = std::move(declined);
    return true;
}

bool DeclineDecimalInWords(const CString& text, int nCase, CString* result) {
    const std::wstring_view chars(text.str());
    // Most phrases start with no numeral: their words are not parted.
    if (!StartsWithCountingNumeral(chars)) return false;
    const std::vector<std::wstring_view> words = WordsOf(chars);
    size_t end = 0; // the words up to the last fraction word of the run
    for (size_t i = 0; i < words.size() && IsDecimalWord(words[i]); ++i)
        if (IsFractionWord(words[i])) end = i + 1;
    if (end == 0 || !IsCountingNumeral(words[0])) return false;
    *result = DeclineNumerals(words, end, nCase) +
              text.Mid(static_cast<int>(words[end - 1].data() - chars.data() + words[end - 1].size()));
    return true;
}

namespace {

// Endings of an ordinal in figures in the nominative (2-й, 2-я, 2-е,
// 2-ой, 2-ые), by the gender they give when no noun follows.
struct FigureOrdinalEndingRow {
    std::wstring_view ending;
    int gender; // PhraseGender
};
constexpr FigureOrdinalEndingRow kFigureOrdinalEndings[] = {
    {L"й", PhraseMasculine}, {L"ый", PhraseMasculine}, {L"ий", PhraseMasculine}, {L"ой", PhraseMasculine},
    {L"я", PhraseFeminine},  {L"ая", PhraseFeminine},  {L"е", PhraseNeuter},     {L"ое", PhraseNeuter},
    {L"и", PhrasePlural},    {L"ые", PhrasePlural},
};
// The case endings of an ordinal in figures by the gender of its noun:
// И Р Д В Т П, and the accusative before a person.
struct FigureOrdinalCaseRow {
    int gender;
    std::wstring_view endings[6];
    std::wstring_view personAccusative;
};
constexpr FigureOrdinalCaseRow kFigureOrdinalCases[] = {
    {PhraseMasculine, {L"й", L"го", L"му", L"й", L"м", L"м"}, L"го"},   // 2-й квартал: 2-го квартала
    {PhraseFeminine, {L"я", L"й", L"й", L"ю", L"й", L"й"}, L"ю"},       // 2-я очередь: 2-ю очередь
    {PhraseNeuter, {L"е", L"го", L"му", L"е", L"м", L"м"}, L"е"},       // 2-е полугодие: 2-м полугодии
    {PhrasePlural, {L"е", L"х", L"м", L"е", L"ми", L"х"}, L"х"},        // 2-е экземпляры: 2-х экземпляров
};
// The columns of the case codes 1 to 7 in those rows (5 is the accusative too).
constexpr int kFigureCaseColumns[] = {0, 0, 1, 2, 3, 3, 4, 5};

// The numerals in words that stand for a number in figures by its last
// digits: the numeral's row tells how the noun counted goes.
constexpr std::wstring_view kNumeralForOne = L"один";
constexpr std::wstring_view kNumeralForFew = L"два";
constexpr std::wstring_view kNumeralForMany = L"пять";

std::wstring_view NumeralForFigure(std::wstring_view digits) {
    const int lastTwo = (digits.size() > 1 ? (digits[digits.size() - 2] - L'0') * 10 : 0) + (digits.back() - L'0');
    if (lastTwo >= 11 && lastTwo <= 14) return kNumeralForMany;
    if (lastTwo % 10 == 1) return kNumeralForOne;
    if (lastTwo % 10 >= 2 && lastTwo % 10 <= 4) return kNumeralForFew;
    return kNumeralForMany;
}

// The figure that starts a text, read as every figure is ("2 000", "1 500"
// in groups; ASCII digits only, another script's ٣ or ３ is none): its whole
// digits, where they end and where the word holding the last of them ends
// ("1 200-й": after "-й").
struct LeadingFigure {
    std::wstring digits;
    size_t digitsEnd = 0;
    size_t wordEnd = 0;
};

bool ReadLeadingFigureWord(std::wstring_view chars, LeadingFigure& figure) {
    if (!ReadLeadingWhole(chars, figure.digits, figure.digitsEnd)) return false;
    figure.wordEnd = WordEnd(chars, figure.digitsEnd - 1);
    return true;
}

// An ordinal in figures (2-й квартал): its ending by the case and the gender
// of the noun behind it, which declines as a phrase.
bool DeclineFigureOrdinal(const CString& text, const LeadingFigure& figure, int nCase, CString* result) {
    const std::wstring_view chars(text.str());
    const size_t hyphen = figure.digitsEnd;
    if (hyphen >= figure.wordEnd || chars[hyphen] != L'-') return false;
    const std::wstring_view ending = chars.substr(hyphen + 1, figure.wordEnd - hyphen - 1);
    const FigureOrdinalEndingRow* typed = nullptr;
    for (const FigureOrdinalEndingRow& row : kFigureOrdinalEndings)
        if (ending == row.ending) typed = &row;
    if (!typed || nCase < 1 || nCase > 7) return false;
    const size_t restAt = WordStart(chars, figure.wordEnd);
    const CString rest = text.Mid(static_cast<int>(restAt));
    int animate = 0;
    const int gender = rest.IsEmpty() ? typed->gender : GetPhraseGender(rest, &animate);
    for (const FigureOrdinalCaseRow& row : kFigureOrdinalCases) {
        if (row.gender != gender) continue;
        const bool personAccusative = (nCase == 4 || nCase == 5) && animate == 1;
        const std::wstring_view form = personAccusative ? row.personAccusative : row.endings[kFigureCaseColumns[nCase]];
        // An ending of the nominative stays as typed (1-ый этап, 3-и сутки).
        CString declined(form == row.endings[0] ? std::wstring(chars.substr(0, figure.wordEnd))
                                                : std::wstring(chars.substr(0, hyphen + 1)) + std::wstring(form));
        if (!rest.IsEmpty())
            declined += L" " + DeclinePhraseRest(rest, PhraseModePhrase, PhraseMasculine, nCase, animate);
        *result = std::move(declined);
        return true;
    }
    return false;
}

} // namespace

bool DeclineFigureWithWords(const CString& text, int nCase, CString* result) {
    const std::wstring_view chars(text.str());
    LeadingFigure figure;
    if (!ReadLeadingFigureWord(chars, figure)) return false;
    if (DeclineFigureOrdinal(text, figure, nCase, result)) return true;
    if (figure.wordEnd != figure.digitsEnd || figure.wordEnd >= chars.size()) return false;
    // The noun counted goes as after the numeral in words that ends as the
    // figure does; the figure stays.
    const std::wstring_view numeral = NumeralForFigure(figure.digits);
    CString counted;
    if (!DeclineCounted(CString(std::wstring(numeral) + text.Mid(static_cast<int>(figure.wordEnd)).str()), nCase,
                        &counted))
        return false;
    const int blank = counted.Find(L' ');
    if (blank < 0) return false;
    *result = CString(chars.substr(0, figure.wordEnd)) + counted.Mid(blank);
    return true;
}

} // namespace phrase_words
