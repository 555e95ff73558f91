#include "wording/PhraseDeclension.h"
#include "wording/Surnames.h"

#include "ObliqueFormsChecks.h"

#include <string>

namespace {

constexpr int kMale = 1;
constexpr int kFemale = 0;

// One surname in the five oblique cases Р Д В Т П.
struct SurnameForms {
    const wchar_t* surname;
    int gender;
    const wchar_t* forms[5];
};

template <std::size_t N> void ExpectForms(const SurnameForms (&rows)[N]) {
    for (const SurnameForms& row : rows) {
        const int gender = row.gender;
        ExpectObliqueForms([gender](const CString& text, int code) { return DeclineSurname(text, gender, code); },
                           row.surname, row.forms, gender == kMale ? "masculine" : "feminine");
    }
}

TEST(DeclineSurnameTest, EveryClass) {
    const SurnameForms rows[] = {
        {L"Орлов", kMale, {L"Орлова", L"Орлову", L"Орлова", L"Орловым", L"Орлове"}},
        {L"Королёв", kMale, {L"Королёва", L"Королёву", L"Королёва", L"Королёвым", L"Королёве"}},
        {L"Пушкин", kMale, {L"Пушкина", L"Пушкину", L"Пушкина", L"Пушкиным", L"Пушкине"}},
        {L"Шмидт", kMale, {L"Шмидта", L"Шмидту", L"Шмидта", L"Шмидтом", L"Шмидте"}},
        {L"Гоголь", kMale, {L"Гоголя", L"Гоголю", L"Гоголя", L"Гоголем", L"Гоголе"}},
        {L"Гай", kMale, {L"Гая", L"Гаю", L"Гая", L"Гаем", L"Гае"}},
        {L"Тихий", kMale, {L"Тихого", L"Тихому", L"Тихого", L"Тихим", L"Тихом"}},
        {L"Мороз", kMale, {L"Мороза", L"Морозу", L"Мороза", L"Морозом", L"Морозе"}},
        {L"Гуревич", kMale, {L"Гуревича", L"Гуревичу", L"Гуревича", L"Гуревичем", L"Гуревиче"}},
        {L"Индеец", kMale, {L"Индейца", L"Индейцу", L"Индейца", L"Индейцем", L"Индейце"}},
        {L"Кузнец", kMale, {L"Кузнеца", L"Кузнецу", L"Кузнеца", L"Кузнецом", L"Кузнеце"}},
        {L"Толстой", kMale, {L"Толстого", L"Толстому", L"Толстого", L"Толстым", L"Толстом"}},
        {L"Белый", kMale, {L"Белого", L"Белому", L"Белого", L"Белым", L"Белом"}},
        {L"Лучший", kMale, {L"Лучшего", L"Лучшему", L"Лучшего", L"Лучшим", L"Лучшем"}},
        {L"Хома", kMale, {L"Хомы", L"Хоме", L"Хому", L"Хомой", L"Хоме"}}, // Дюма does not decline
        {L"Зоря", kMale, {L"Зори", L"Зоре", L"Зорю", L"Зорей", L"Зоре"}},
        {L"Кафка", kMale, {L"Кафки", L"Кафке", L"Кафку", L"Кафкой", L"Кафке"}},
        {L"Гроша", kMale, {L"Гроши", L"Гроше", L"Грошу", L"Грошей", L"Гроше"}},
        {L"Донской", kMale, {L"Донского", L"Донскому", L"Донского", L"Донским", L"Донском"}},
        {L"Горький", kMale, {L"Горького", L"Горькому", L"Горького", L"Горьким", L"Горьком"}},
        {L"Бедный", kMale, {L"Бедного", L"Бедному", L"Бедного", L"Бедным", L"Бедном"}},
        {L"Горькая", kFemale, {L"Горькой", L"Горькой", L"Горькую", L"Горькой", L"Горькой"}},
        {L"Петрова", kFemale, {L"Петровой", L"Петровой", L"Петрову", L"Петровой", L"Петровой"}},
        {L"Большая", kFemale, {L"Большей", L"Большей", L"Большую", L"Большей", L"Большей"}},
    };
    ExpectForms(rows);
}

// The rules are chosen by the last letter in lower case: a surname in
// capitals falls into the class of the same surname in small letters, for
// every last letter; a surname that ends in no Russian letter into none.
TEST(ClassifySurnameTest, EveryLastLetterInEitherCase) {
    std::wstring letters;
    for (wchar_t ch = L'а'; ch <= L'я'; ++ch) letters += ch;
    letters += L'ё';
    for (const wchar_t last : letters) {
        for (const wchar_t* stem : {L"Бар", L"Кузнец", L"Петров", L"Горьк", L"Ти"}) {
            const CString lower = CString(stem) + CString(last);
            CString upper = lower;
            upper.MakeUpper();
            for (const int gender : {kMale, kFemale})
                EXPECT_EQ(ClassifySurname(upper, gender), ClassifySurname(lower, gender))
                    << lower.GetString() << " " << gender;
        }
    }
    EXPECT_EQ(ClassifySurname(L"Кузнецова", kFemale), 22);
    EXPECT_EQ(ClassifySurname(L"КУЗНЕЦОВ", kMale), 1);
    for (const wchar_t* surname : {L"Smith", L"Петров2", L"Петров-", L"Петровa"})
        for (const int gender : {kMale, kFemale})
            EXPECT_EQ(ClassifySurname(surname, gender), 0) << surname << " " << gender;
}

TEST(DeclineSurnameTest, SexDecides) {
    const SurnameForms rows[] = {
        {L"Иванов", kMale, {L"Иванова", L"Иванову", L"Иванова", L"Ивановым", L"Иванове"}},
        {L"Иванов", kFemale, {L"Иванов", L"Иванов", L"Иванов", L"Иванов", L"Иванов"}},
        {L"Иванова", kFemale, {L"Ивановой", L"Ивановой", L"Иванову", L"Ивановой", L"Ивановой"}},
        // Any gender other than 1 takes the feminine rules.
        {L"Иванова", 2, {L"Ивановой", L"Ивановой", L"Иванову", L"Ивановой", L"Ивановой"}},
        {L"Иванова", 3, {L"Ивановой", L"Ивановой", L"Иванову", L"Ивановой", L"Ивановой"}},
        // The masculine rules send -ова, -ева, -ина to the feminine class.
        {L"Петрова", kMale, {L"Петровой", L"Петровой", L"Петрову", L"Петровой", L"Петровой"}},
        {L"Королёва", kMale, {L"Королёвы", L"Королёве", L"Королёву", L"Королёвой", L"Королёве"}},
        {L"Птицына", kMale, {L"Птицыны", L"Птицыне", L"Птицыну", L"Птицыной", L"Птицыне"}},
        {L"Птицына", kFemale, {L"Птицыной", L"Птицыной", L"Птицыну", L"Птицыной", L"Птицыной"}},
        // Masculine -ая after a vowel: no class.
        {L"Толстая", kMale, {L"Толстая", L"Толстая", L"Толстая", L"Толстая", L"Толстая"}},
        {L"Горькая", kMale, {L"Горькая", L"Горькая", L"Горькая", L"Горькая", L"Горькая"}},
    };
    ExpectForms(rows);
}

// Forms that the rules once built wrong and that are declined as dictionaries
// give them.
TEST(DeclineSurnameTest, CorrectedForms) {
    const SurnameForms rows[] = {
        // -ец after a consonant keeps its е.
        {L"Швец", kMale, {L"Швеца", L"Швецу", L"Швеца", L"Швецом", L"Швеце"}},
        // Feminine -ая after any consonant is an adjective; after ж ч ш щ with -ей.
        {L"Толстая", kFemale, {L"Толстой", L"Толстой", L"Толстую", L"Толстой", L"Толстой"}},
        {L"Рыжая", kFemale, {L"Рыжей", L"Рыжей", L"Рыжую", L"Рыжей", L"Рыжей"}},
        {L"Зрячая", kFemale, {L"Зрячей", L"Зрячей", L"Зрячую", L"Зрячей", L"Зрячей"}},
        {L"Тощая", kFemale, {L"Тощей", L"Тощей", L"Тощую", L"Тощей", L"Тощей"}},
        {L"Белая", kFemale, {L"Белой", L"Белой", L"Белую", L"Белой", L"Белой"}},
        // -ия: -ии in the dative and prepositional; a man's surname in -ия
        // declines as a woman's does (the rules left it undeclined).
        {L"Мария", kFemale, {L"Марии", L"Марии", L"Марию", L"Марией", L"Марии"}},
        {L"Берия", kMale, {L"Берии", L"Берии", L"Берию", L"Берией", L"Берии"}},
        {L"Гарсия", kMale, {L"Гарсии", L"Гарсии", L"Гарсию", L"Гарсией", L"Гарсии"}},
        // Adjective surnames in -ний, -жий, -щий, -гий and -яя decline as adjectives.
        {L"Синий", kMale, {L"Синего", L"Синему", L"Синего", L"Синим", L"Синем"}},
        {L"Рыжий", kMale, {L"Рыжего", L"Рыжему", L"Рыжего", L"Рыжим", L"Рыжем"}},
        {L"Будущий", kMale, {L"Будущего", L"Будущему", L"Будущего", L"Будущим", L"Будущем"}},
        {L"Долгий", kMale, {L"Долгого", L"Долгому", L"Долгого", L"Долгим", L"Долгом"}},
        {L"Синяя", kFemale, {L"Синей", L"Синей", L"Синюю", L"Синей", L"Синей"}},
        // -ой after ш, ч, щ takes -им in the instrumental.
        {L"Большой", kMale, {L"Большого", L"Большому", L"Большого", L"Большим", L"Большом"}},
        // -ица takes -ей in the instrumental, for either sex.
        {L"Синица", kMale, {L"Синицы", L"Синице", L"Синицу", L"Синицей", L"Синице"}},
        {L"Лисица", kFemale, {L"Лисицы", L"Лисице", L"Лисицу", L"Лисицей", L"Лисице"}},
        // Feminine ь does not decline.
        {L"Гоголь", kFemale, {L"Гоголь", L"Гоголь", L"Гоголь", L"Гоголь", L"Гоголь"}},
        // Letter case: classified as if lower-case, endings in the surname's case.
        {L"ИВАНОВ", kMale, {L"ИВАНОВА", L"ИВАНОВУ", L"ИВАНОВА", L"ИВАНОВЫМ", L"ИВАНОВЕ"}},
        {L"ИВАНОВА", kMale, {L"ИВАНОВОЙ", L"ИВАНОВОЙ", L"ИВАНОВУ", L"ИВАНОВОЙ", L"ИВАНОВОЙ"}},
        {L"ИВАНОВА", kFemale, {L"ИВАНОВОЙ", L"ИВАНОВОЙ", L"ИВАНОВУ", L"ИВАНОВОЙ", L"ИВАНОВОЙ"}},
        {L"ТОЛСТОЙ", kMale, {L"ТОЛСТОГО", L"ТОЛСТОМУ", L"ТОЛСТОГО", L"ТОЛСТЫМ", L"ТОЛСТОМ"}},
    };
    ExpectForms(rows);
}

// Among them -а after a vowel: Дюбуа, not Дюбуы.
TEST(DeclineSurnameTest, SurnamesThatDoNotDecline) {
    const wchar_t* const surnames[] = {L"Черных", L"Долгих", L"Шевченко", L"Гюго", L"Живаго", L"Дюбуа", L"Гамсахурдиа", L""};
    for (const wchar_t* surname : surnames)
        for (int gender : {kMale, kFemale})
            for (int code : kObliqueCaseCodes)
                EXPECT_EQ(DeclineSurname(surname, gender, code), CString(surname)) << surname;
    // Feminine surnames in a consonant, й or a vowel other than а and я.
    for (const wchar_t* surname : {L"Шмидт", L"Толстой", L"Орлов", L"Кузнец"})
        EXPECT_EQ(DeclineSurname(surname, kFemale, 2), CString(surname)) << surname;
}

TEST(DeclineSurnameTest, NominativeAndCodesThatAreNoCase) {
    for (int code : {1, 0, -1, 8, 100}) {
        EXPECT_EQ(DeclineSurname(L"Иванов", kMale, code), CString(L"Иванов")) << code;
        EXPECT_EQ(DeclineSurname(L"Иванова", kFemale, code), CString(L"Иванова")) << code;
    }
    EXPECT_EQ(DeclineSurname(L"Иванов", kMale, 5), CString(L"Иванова")); // as the accusative
}

TEST(DeclineSurnameTest, WholeTextIsOneSurname) {
    // Hyphenated surnames are split by the phrase front end, not here.
    EXPECT_EQ(DeclineSurname(L"Шмидт-Иванов", kMale, 2), CString(L"Шмидт-Иванова"));
    // The surname is not trimmed: a blank at the end is no letter of any class.
    EXPECT_EQ(DeclineSurname(L"Иванов ", kMale, 2), CString(L"Иванов "));
}

// A single letter after a surname is the start of a first name that the
// phrase front end cut off; declining it would corrupt the name.
TEST(DeclineSurnameTest, SingleLettersAreNoSurname) {
    for (const wchar_t* text : {L"а", L"С", L"Петров А", L"Иванов С", L"Иванова А", L"Иванов-А"})
        for (int gender : {kMale, kFemale})
            for (int code : kObliqueCaseCodes)
                EXPECT_EQ(DeclineSurname(text, gender, code), CString(text)) << WideToUtf8(text);
}

// A full name in the surname mode of the phrase front end: only the surname
// could decline, and the first name behind it is never touched.
TEST(DeclineSurnameTest, FullNamesInSurnameMode) {
    const struct {
        const wchar_t* text;
        int gender;
        const wchar_t* result;
    } cases[] = {
        {L"Иванов Сергей Петрович", kMale, L"Иванов Сергей Петрович"},
        {L"Петров Алексей Иванович", kMale, L"Петров Алексей Иванович"},
        {L"Иванова Анна Ивановна", kFemale, L"Иванова Анна Ивановна"},
        {L"Иванова И.И.", kFemale, L"Ивановой И.И."},
        {L"Петрова-Водкина", kFemale, L"Петровой-Водкиной"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclinePhrase(c.text, PhraseModeSurname, c.gender, 2, 0), CString(c.result)) << WideToUtf8(c.text);
}

} // namespace
