// DeclineWord: trimming, case folding and the dispatch by length and last letter.
#include "declension/DeclineWord.h"

#include "declension/CaseCodes.h"
#include "declension/Compounds.h"
#include "declension/Paradigms.h"
#include "declension/Routines.h"

#include <array>
#include <cstdint>
#include <string_view>

int g_nDeclineSink = 0;

namespace {

template <class Routine> struct LetterRoutine {
    wchar_t letter;
    Routine routine;
};

// Words of three letters by their last letter; every other letter goes to DeclineThreeLetterWord.
constexpr LetterRoutine<ShortWordRoutine> kThreeLetters[] = {
    {L'а', DeclineThreeLetterA},
    {L'и', DeclineThreeLetterI},
    {L'ы', DeclineThreeLetterY},
};

// Words of four letters; every other last character goes to DeclineFourLetterWord.
constexpr LetterRoutine<ShortWordRoutine> kFourLetters[] = {
    {L'а', DeclineFourLetterA}, {L'б', DeclineFourLetterB}, {L'в', DeclineFourLetterV},
    {L'г', DeclineFourLetterG}, {L'д', DeclineFourLetterD}, {L'е', DeclineFourLetterE},
    {L'з', DeclineFourLetterZ}, {L'и', DeclineFourLetterI}, {L'й', DeclineFourLetterJ},
    {L'к', DeclineFourLetterK}, {L'л', DeclineFourLetterL}, {L'м', DeclineFourLetterM},
    {L'н', DeclineFourLetterN}, {L'о', DeclineFourLetterO}, {L'п', DeclineFourLetterP},
    {L'р', DeclineFourLetterR}, {L'с', DeclineFourLetterS}, {L'т', DeclineFourLetterT},
    {L'ы', DeclineFourLetterY}, {L'ь', DeclineFourLetterSoft}, {L'я', DeclineFourLetterYa},
};

// Words of five or more letters; a last character not listed (у ъ э ю, anything
// outside а to я) has no routine, and ё has the rule below.
constexpr LetterRoutine<LongWordRoutine> kLongWords[] = {
    // consonants
    {L'б', DeclineLongB}, {L'в', DeclineLongV}, {L'г', DeclineLongG}, {L'д', DeclineLongD},
    {L'ж', DeclineLongZh}, {L'з', DeclineLongZ}, {L'й', DeclineLongJ}, {L'к', DeclineLongK},
    {L'л', DeclineLongL}, {L'м', DeclineLongM}, {L'н', DeclineLongN}, {L'п', DeclineLongP},
    {L'р', DeclineLongR}, {L'с', DeclineLongS}, {L'т', DeclineLongT}, {L'ф', DeclineLongF},
    {L'х', DeclineLongKh}, {L'ц', DeclineLongTs}, {L'ч', DeclineLongCh}, {L'ш', DeclineLongSh},
    {L'щ', DeclineLongShch},
    // vowels and ь
    {L'а', DeclineLongA}, {L'е', DeclineLongE}, {L'и', DeclineLongI}, {L'о', DeclineLongO},
    {L'ы', DeclineLongY}, {L'ь', DeclineLongSoft}, {L'я', DeclineLongYa},
};

// Words ending in ьё after one of these letters decline like бельё.
constexpr std::wstring_view kLettersBeforeSoftYo = L"бвджлмнпрстчш";

// The lower-case letters а to я, U+0430 to U+044F, index the dispatch arrays.
constexpr wchar_t kFirstLetter = L'а';
constexpr int kLetterCount = 32;

template <class Routine, size_t N>
constexpr std::array<Routine, kLetterCount> ByLetter(const LetterRoutine<Routine> (&rows)[N], Routine others) {
    std::array<Routine, kLetterCount> table{};
    table.fill(others);
    for (const auto& row : rows) table[row.letter - kFirstLetter] = row.routine;
    return table;
}

constexpr auto kThreeByLetter = ByLetter(kThreeLetters, DeclineThreeLetterWord);
constexpr auto kFourByLetter = ByLetter(kFourLetters, DeclineFourLetterWord);
constexpr auto kLongByLetter = ByLetter(kLongWords, LongWordRoutine{nullptr});

// Measured without a sign: wchar_t may hold any 32-bit value, far outside
// Unicode, and a difference in int would overflow for the lowest of them.
int LetterIndex(wchar_t ch) {
    const std::uint32_t index = static_cast<std::uint32_t>(ch) - static_cast<std::uint32_t>(kFirstLetter);
    return index < static_cast<std::uint32_t>(kLetterCount) ? static_cast<int>(index) : -1;
}

CString DeclineSoftYo(CString word, int nCase, unsigned* pGender) {
    const int n = word.GetLength();
    if (word[n - 2] != L'ь' || kLettersBeforeSoftYo.find(word[n - 3]) == std::wstring_view::npos)
        return word;
    *pGender = GenderNeuter;
    return ApplyParadigm(ParadigmE_Ya_PrepE, word, nCase);
}

} // namespace

int FoldDeclensionCase(int nCase) {
    return nCase > kCaseAccusative ? nCase - 1 : (nCase < kCaseNominative ? kDeclNominative : nCase);
}

CString DeclineWord(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pSink) {
    word.TrimRight();
    word.TrimLeft();
    const int n = word.GetLength();
    if (n < 2 || word[0] == L'[') return word;
    if (IsHyphenatedCompound(word)) {
        // Part by part, each through this entry; the outputs are those of the
        // last part declined.
        const int animacy = pAnimate ? *pAnimate : 0;
        return DeclineCompoundParts(word, nCase, [&](const CString& part, int partCase) {
            if (pAnimate) *pAnimate = animacy;
            return DeclineWord(part, partCase, pGender, pAnimate, pSink);
        });
    }
    nCase = FoldDeclensionCase(nCase);

    const wchar_t last = word[n - 1];
    const int letter = LetterIndex(last);
    if (n == 2) return DeclineTwoLetterWord(std::move(word), nCase, pGender, pAnimate);
    if (n == 3)
        return (letter < 0 ? DeclineThreeLetterWord : kThreeByLetter[letter])(std::move(word), nCase, pGender,
                                                                             pAnimate);
    if (n == 4)
        return (letter < 0 ? DeclineFourLetterWord : kFourByLetter[letter])(std::move(word), nCase, pGender,
                                                                           pAnimate);
    if (last == L'ё') return DeclineSoftYo(std::move(word), nCase, pGender);
    if (letter < 0 || !kLongByLetter[letter]) return word;
    return kLongByLetter[letter](std::move(word), nCase, pGender, pAnimate, &g_nDeclineSink);
}
