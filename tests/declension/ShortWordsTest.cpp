// The dictionaries of the two- and three-letter words, through DeclineWord.
#include "declension/DeclineWord.h"
#include "declension/RoutineTables.h"

#include "WordTableChecks.h"

#include <gtest/gtest.h>

namespace {

// Neither value is one the dictionaries write (genders are 1 to 4, flags 0 or 1), so finding it
// afterwards shows that the output was left alone and not set to the same value by chance.
constexpr unsigned kKept = 77; // a gender left as the caller set it
constexpr int kFlagKept = 55;  // likewise for the animacy flag

// One call and all it should leave behind. The case codes skip 5, so the instrumental is 6 and the
// prepositional 7, unlike the 1 to 6 that ApplyParadigm takes. The gender codes can be read off
// the rows: он is 1, та 2, то 3, and plurals such as мы are 4.
struct ShortCase {
    const wchar_t* word;
    int nCase;       // the caller's code: 1 И, 2 Р, 3 Д, 4 В, 6 Т, 7 П
    int animateIn;   // kFlagKept: the flag passed is 55
    const wchar_t* result;
    unsigned gender; // kKept: untouched
    int animateOut;  // kFlagKept: untouched
};

// Taking the array by reference lets the compiler find N, so a row can be added without touching a
// count.
template <size_t N> void ExpectEach(const ShortCase (&cases)[N]) {
    for (const ShortCase& c : cases) {
        // Both variables are set anew for each row; otherwise a value written for one word would
        // hide that the next word wrote nothing. They are compared only after the call, which
        // changes them through the pointers.
        unsigned gender = kKept;
        int animate = c.animateIn;
        EXPECT_EQ(DeclineWord(c.word, c.nCase, &gender, &animate, &g_nDeclineSink), CString(c.result))
            << c.word << " case " << c.nCase;
        EXPECT_EQ(gender, c.gender) << c.word << " case " << c.nCase;
        EXPECT_EQ(animate, c.animateOut) << c.word << " case " << c.nCase;
    }
}

TEST(TwoLetterWordsTest, PronounsAndNouns) {
    // The flag that comes out belongs to the word, whatever was passed: он in case 4 is called
    // with 1, gives его and leaves 0. The last two rows are words the dictionary does not have: ой
    // is not listed, and Он differs from он by its capital, as the lookup does not fold case. Such
    // a word comes back unchanged with both outputs untouched.
    const ShortCase cases[] = {
        {L"он", 7, 0, L"нем", 1, 0},
        {L"он", 4, 1, L"его", 1, 0},
        {L"ты", 6, 0, L"тобой", 1, 1},
        {L"мы", 2, 0, L"нас", 4, 1},
        {L"вы", 6, 0, L"вами", 4, 1},
        {L"то", 4, 1, L"то", 3, 0},
        {L"та", 4, 1, L"ту", 2, 0},
        {L"та", 6, 0, L"той", 2, 0},
        {L"те", 4, 1, L"те", 4, 0}, // whatever flag the caller passed
        {L"те", 6, 0, L"теми", 4, 0},
        {L"щи", 3, 0, L"щам", 4, 0},
        {L"щи", 2, 1, L"щей", 4, 0},
        {L"еж", 2, 0, L"ежа", 1, 1},
        {L"ёж", 2, 0, L"ежа", 1, 1}, // the ё falls out of the other cases
        {L"ёж", 6, 0, L"ежом", 1, 1},
        {L"уж", 6, 0, L"ужом", 1, 1},
        {L"ад", 4, 1, L"ад", 1, 0},
        {L"юг", 7, 0, L"юге", 1, 0},
        {L"як", 4, 0, L"яка", 1, 1},
        {L"ой", 2, kFlagKept, L"ой", kKept, kFlagKept},
        {L"Он", 2, kFlagKept, L"Он", kKept, kFlagKept},
    };
    ExpectEach(cases);
}

TEST(ThreeLetterWordsTest, Nouns) {
    // For a noun the accusative follows the noun's own animacy: кот passed with 0 still gives
    // кота, and дом passed with 1 stays дом. A word may be asked with ё or with е, as лёд and лед
    // are. The nominative of лёд is given as лед, while the other cases of мёд keep their ё. A
    // capital in any place, as in киТ, is enough to miss the word.
    const ShortCase cases[] = {
        {L"кот", 4, 0, L"кота", 1, 1},
        {L"кот", 6, 0, L"котом", 1, 1},
        {L"дом", 4, 1, L"дом", 1, 0},
        {L"лёд", 1, 0, L"лед", 1, 0},
        {L"лёд", 2, 0, L"льда", 1, 0},
        {L"лед", 6, 0, L"льдом", 1, 0},
        {L"лён", 1, 0, L"лен", 1, 0},
        {L"лён", 2, 0, L"льна", 1, 0},
        {L"мёд", 2, 0, L"мёда", 1, 0},
        {L"мёд", 7, 0, L"мёде", 1, 0},
        {L"ёрш", 1, 0, L"ерш", 1, 1},
        {L"ёрш", 2, 0, L"ерша", 1, 1},
        {L"муж", 6, 0, L"мужем", 1, 1},
        {L"гей", 1, 0, L"гей", 1, 1},
        {L"гей", 4, 0, L"гея", 1, 1},
        {L"чай", 7, 0, L"чае", 1, 0},
        {L"лев", 4, 0, L"льва", 1, 1},
        {L"лоб", 2, 0, L"лба", 1, 0},
        {L"сон", 2, 0, L"сна", 1, 0},
        {L"рот", 6, 0, L"ртом", 1, 0},
        {L"ров", 2, 0, L"рва", 1, 0},
        {L"шов", 7, 0, L"шве", 1, 0},
        {L"фея", 6, 0, L"феей", 2, 1},
        {L"шея", 4, 1, L"шею", 2, 0},
        {L"ось", 6, 0, L"осью", 2, 0},
        {L"ухо", 2, 0, L"уха", 3, 0},
        {L"имя", 7, 0, L"имени", 3, 0},
        {L"абв", 2, kFlagKept, L"абв", kKept, kFlagKept},
        {L"Кит", 2, kFlagKept, L"Кит", kKept, kFlagKept},
        {L"киТ", 2, kFlagKept, L"киТ", kKept, kFlagKept},
    };
    ExpectEach(cases);
}

TEST(ThreeLetterWordsTest, PronounsAndNumerals) {
    // Here the flag passed in can choose the form: мой in case 4 gives мой for 0 and моего for 1,
    // and the flag then comes out as 0, so it has to be read before it is overwritten. The row все
    // in case 2 sets the gender but leaves the flag at 55, so the two outputs are written
    // independently. Of кто and что the accusative is fixed: кого even with 0, что even with 1.
    const ShortCase cases[] = {
        {L"мой", 4, 0, L"мой", 1, 0},
        {L"мой", 4, 1, L"моего", 1, 0},
        {L"сей", 4, 1, L"сего", 1, 0},
        {L"сей", 6, 0, L"сим", 1, 0},
        {L"все", 4, 0, L"все", 4, 0},
        {L"все", 4, 1, L"всех", 4, 1},
        {L"все", 2, kFlagKept, L"всех", 4, kFlagKept},
        {L"мои", 4, 1, L"моих", 4, 1},
        {L"мои", 4, 0, L"мои", 4, 0},
        {L"эти", 4, 1, L"этих", 4, 1},
        {L"всё", 6, 0, L"всем", 3, 0},
        {L"всё", 7, 0, L"всем", 3, 0},
        {L"всё", 1, 0, L"все", 3, 0},
        {L"моё", 4, 0, L"мое", 3, 0},
        {L"оно", 7, 0, L"нем", 3, 0},
        {L"она", 6, 0, L"ею", 2, 0},
        {L"она", 2, 0, L"ее", 2, 0},
        {L"они", 7, 0, L"них", 4, 0},
        {L"кто", 4, 0, L"кого", 1, 1},
        {L"что", 4, 1, L"что", 3, 0},
        {L"это", 6, 0, L"этим", 3, 0},
        {L"эта", 4, 0, L"эту", 2, 0},
        {L"вся", 4, 0, L"всю", 2, 0},
        {L"моя", 6, 0, L"моей", 2, 0},
        {L"сие", 2, 0, L"сего", 3, 0},
        {L"два", 6, 0, L"двумя", 4, 0},
        {L"оба", 6, 0, L"обоими", 4, 0},
        {L"три", 6, 0, L"тремя", 4, 0},
        {L"две", 3, 0, L"двум", 4, 0},
        {L"сто", 1, 0, L"сто", 4, 0},
        {L"сто", 2, 0, L"ста", 4, 0},
        {L"сто", 3, 0, L"ста", 4, 0},
        {L"сто", 4, 0, L"сто", 4, 0},
        {L"сто", 6, 0, L"ста", 4, 0},
        {L"сто", 7, 0, L"ста", 4, 0},
    };
    ExpectEach(cases);
}

TEST(ThreeLetterWordsTest, NamesAndPlurals) {
    // One spelling can be a form of several words, and the rows settle which is meant: юга is the
    // plural, giving югов, and уха is the feminine noun, giving ухой. The nominative is looked up
    // as well, so уми in case 1 becomes умы. The last three rows end in ы, и and а like many
    // listed words, yet an ending alone does not make them match.
    const ShortCase cases[] = {
        {L"юра", 2, 0, L"юры", 1, 1},
        {L"ева", 2, 0, L"евы", 2, 1},
        {L"ира", 4, 0, L"иру", 2, 1},
        {L"яма", 6, 0, L"ямой", 2, 0},
        {L"уха", 6, 0, L"ухой", 2, 0},
        {L"юга", 2, 0, L"югов", 4, 0},
        {L"уми", 1, 0, L"умы", 4, 0},
        {L"уми", 2, 0, L"умов", 4, 0},
        {L"дни", 2, 0, L"дней", 4, 0},
        {L"ежи", 4, 0, L"ежей", 4, 1},
        {L"вши", 4, 1, L"вшей", 4, 0},
        {L"феи", 2, 0, L"фей", 4, 1},
        {L"яки", 4, 0, L"яков", 4, 1},
        {L"бои", 2, 0, L"боев", 4, 0},
        {L"сны", 2, 0, L"снов", 4, 0},
        {L"оды", 2, 0, L"од", 4, 0},
        {L"псы", 4, 0, L"псов", 4, 1},
        {L"осы", 4, 0, L"ос", 4, 1},
        {L"абы", 2, kFlagKept, L"абы", kKept, kFlagKept},
        {L"ави", 2, kFlagKept, L"ави", kKept, kFlagKept},
        {L"ааа", 2, kFlagKept, L"ааа", kKept, kFlagKept},
    };
    ExpectEach(cases);
}

// Forms corrected against the dictionaries of the language.
TEST(ThreeLetterWordsTest, CorrectedForms) {
    // Several rows pass the flag opposite to the word's own animacy, so that a form picked by the
    // wrong one would show: нож with 1 stays нож, паж with 0 gives пажа. With сам it is the passed
    // flag that decides, although 1 comes out either way.
    const ShortCase cases[] = {
        // the ending of нож, пыж and паж takes the stress: -ом; that of душ and куш does not: -ем
        {L"нож", 6, 0, L"ножом", 1, 0},
        {L"нож", 4, 1, L"нож", 1, 0},
        {L"пыж", 6, 0, L"пыжом", 1, 0},
        {L"паж", 6, 0, L"пажом", 1, 1},
        {L"паж", 4, 0, L"пажа", 1, 1},
        {L"душ", 6, 0, L"душем", 1, 0},
        {L"куш", 6, 0, L"кушем", 1, 0},
        // наш, ваш, сам and тот take the animate accusative as мой does
        {L"наш", 4, 1, L"нашего", 1, 0},
        {L"наш", 4, 0, L"наш", 1, 0},
        {L"ваш", 4, 1, L"вашего", 1, 0},
        {L"ваш", 4, 0, L"ваш", 1, 0},
        {L"сам", 4, 1, L"самого", 1, 1},
        {L"сам", 4, 0, L"сам", 1, 1},
        {L"тот", 4, 1, L"того", 1, 0},
        {L"тот", 4, 0, L"тот", 1, 0},
        // яна is a woman's name; сыч is a bird
        {L"яна", 2, 0, L"яны", 2, 1},
        {L"яна", 4, 0, L"яну", 2, 1},
        {L"сыч", 4, 0, L"сыча", 1, 1},
        // after г the ending is -и: яги, not ягы
        {L"яга", 2, 0, L"яги", 2, 1},
        {L"яга", 6, 0, L"ягой", 2, 1},
        // the vowel of пёс and мох falls out; the accusative of пёс is animate
        {L"пёс", 1, 0, L"пес", 1, 1},
        {L"пёс", 2, 0, L"пса", 1, 1},
        {L"пёс", 4, 0, L"пса", 1, 1},
        {L"пес", 6, 0, L"псом", 1, 1},
        {L"мох", 2, 0, L"мха", 1, 0},
        {L"мох", 4, 1, L"мох", 1, 0},
        {L"мох", 7, 0, L"мхе", 1, 0},
    };
    ExpectEach(cases);
}

TEST(ShortWordDictionariesTest, SizesAndConsistency) {
    // The word counts are fixed on purpose: a word added to a table or lost from it fails here
    // until the number is changed with it.
    const struct {
        const WordDictionary& dictionary;
        const char* name;
        int words;
    } dictionaries[] = {
        {TwoLetterDictionary(), "two letters", 25},
        {ThreeLetterDictionary(L'а'), "three letters, а", 22},
        {ThreeLetterDictionary(L'и'), "three letters, и", 27},
        {ThreeLetterDictionary(L'ы'), "three letters, ы", 17},
        {ThreeLetterDictionary(L'т'), "three letters, the rest", 281 + 1}, // and чат,
    };
    for (const auto& d : dictionaries) {
        // A wrong count does not end the test, so the rows of the same dictionary are still
        // checked one by one.
        EXPECT_EQ(d.dictionary.WordCount(), d.words) << d.name;
        CheckDictionary(d.dictionary, d.name);
    }
}

} // namespace
