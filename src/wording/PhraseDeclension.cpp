// The phrase declension front end.
#include "wording/PhraseDeclension.h"

#include "declension/Compounds.h"
#include "declension/DeclineWord.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/NumeralWords.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

#include <algorithm>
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
        bool particle = false;
        for (std::wstring_view p : kSurnameParticles) particle = particle || IsInLowerCase(word, p);
        if (!particle) return 0;
        start = blank + 1;
        if (IsCharUpperW(text.GetAt(static_cast<int>(start)))) return static_cast<int>(start);
    }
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

    const int end = nMode == PhraseModeNumeral ? -1 : FindPhraseHeadEnd(text);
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
        return kCityPrefixOutput + DeclineRest(std::move(rest), nMode, nGender, nCase, nAnimate);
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
    for (int i = text.Find(L' '); i >= 0; i = text.Find(L' ', i + 1)) {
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
        if (!HeadGoesOnAfter(lowerAt(end - 1), lowerAt(end - 2), lowerAt(end - 3), lowerAt(end - 4))) return i + 2;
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
    L"сверхурочные", L"наличные", L"чаевые", L"проездные", L"выходные",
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
    if (n < 2 || word[n - 1] == L'.' || IsCharUpperW(word[n - 1])) return word;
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
