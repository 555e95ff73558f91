/*
 * Checks the Russian case forms of first names and patronymics, from a single word up to a full
 * name with a surname. The tables pair a nominative text with its five oblique forms, and
 * ExpectObliqueForms runs one declining function over a whole table. Separate loops cover the
 * texts and case codes that must come back unchanged, and the two functions that append a form to
 * a string already begun. No test depends on another, so rows can be added anywhere.
 */
#include "wording/GivenNames.h"

#include "wording/PhraseDeclension.h"

#include "ObliqueFormsChecks.h"

namespace {

TEST(DeclineNameWordTest, Patronymics) {
    // The five forms stand in the order genitive, dative, accusative, instrumental, prepositional.
    // A masculine patronymic has the same accusative and genitive (Ивановича), while a feminine
    // one has an accusative of its own (Ивановну) and shares dative and prepositional (Ивановне).
    // The row in capitals comes back as it was, because only lower-case endings are recognised.
    const ObliqueForms rows[] = {
        {L"Иванович", {L"Ивановича", L"Ивановичу", L"Ивановича", L"Ивановичем", L"Ивановиче"}},
        {L"Ивановна", {L"Ивановны", L"Ивановне", L"Ивановну", L"Ивановной", L"Ивановне"}},
        {L"Никитична", {L"Никитичны", L"Никитичне", L"Никитичну", L"Никитичной", L"Никитичне"}},
        {L"  Ильич ", {L"Ильича", L"Ильичу", L"Ильича", L"Ильичом", L"Ильиче"}}, // stressed on the ending
        // Other endings come back trimmed.
        {L"Иваныч ", {L"Иваныч", L"Иваныч", L"Иваныч", L"Иваныч", L"Иваныч"}},
        {L"ИВАНОВИЧ", {L"ИВАНОВИЧ", L"ИВАНОВИЧ", L"ИВАНОВИЧ", L"ИВАНОВИЧ", L"ИВАНОВИЧ"}},
        // Of several words the first is the patronymic; the others stay.
        {L"Иванович Иванов", {L"Ивановича Иванов", L"Ивановичу Иванов", L"Ивановича Иванов", L"Ивановичем Иванов", L"Ивановиче Иванов"}},
        {L"Ильхам оглы", {L"Ильхам оглы", L"Ильхам оглы", L"Ильхам оглы", L"Ильхам оглы", L"Ильхам оглы"}},
    };
    ExpectObliqueForms(DeclineNameWord, rows);
}

TEST(DeclineNameWordTest, NominativeInitialsAndCodes) {
    // Code 1 is the nominative; 0, 8 and -1 lie outside the cases and must act like it, leaving
    // the word alone instead of picking some ending.
    for (const wchar_t* text : {L"Иванович", L"Ивановна", L"Иваныч"})
        for (int code : {1, 0, 8, -1})
            EXPECT_EQ(DeclineNameWord(text, code), CString(text)) << text << " " << code;
    // Initials, a single letter and an empty text have no ending to change. " И " also keeps its
    // blanks, unlike "Иваныч " in the table above, which is trimmed.
    for (const wchar_t* text : {L"И.", L"И.И.", L"И", L"", L" И "})
        for (int code : kObliqueCaseCodes)
            EXPECT_EQ(DeclineNameWord(text, code), CString(text)) << text;
    EXPECT_EQ(DeclineNameWord(L"Ивановна", 5), CString(L"Ивановну")); // 5 as the accusative
}

// The forms written after a text leave the text in front as it was.
TEST(DeclineNameWordTest, WrittenAfterTheTextInFront) {
    // The two result columns differ where the word is no patronymic: "Анна-Мария" is only trimmed
    // by AppendNameWord, but AppendGivenName declines both halves to "Анне-Марии". "Павел" drops
    // its last vowel before the ending and gives "Павле".
    const struct {
        const wchar_t* text;
        int code;
        const wchar_t* patronymic; // AppendNameWord
        const wchar_t* given;      // AppendGivenName, sex unknown
    } rows[] = {
        {L"Иванович", 2, L"Ивановича", L"Ивановича"},
        {L" Ивановна ", 6, L"Ивановной", L"Ивановной"},
        {L"И.", 3, L"И.", L"И."},
        {L" Анна-Мария ", 3, L"Анна-Мария", L"Анне-Марии"},
        {L"Павел", 7, L"Павел", L"Павле"},
        {L"Пётр", 1, L"Пётр", L"Пётр"},
        {L"", 2, L"", L""},
    };
    // The prefix ends in a blank, so a blank taken over from the input would show: " Ивановна "
    // with code 6 must give "к Ивановной" with a single blank. An empty text must leave just the
    // prefix.
    for (const auto& row : rows) {
        std::wstring out = L"к ";
        AppendNameWord(out, row.text, row.code);
        EXPECT_EQ(out, std::wstring(L"к ") + row.patronymic) << row.text;
        // The string is set back to the prefix, since the form appended by the first call would
        // otherwise stand in front of the second.
        out = L"к ";
        AppendGivenName(out, row.text, row.code);
        EXPECT_EQ(out, std::wstring(L"к ") + row.given) << row.text;
    }
}

// A first name meets the rows of its last letter: names in every kind of
// ending, and names whose last letter is no Russian letter, which no row fits.
TEST(DeclineGivenNameTest, RowsByTheLastLetter) {
    // The last letter of "Иванa" is a Latin one, so the name stays although a woman's name in the
    // Russian letter would decline; retyping it in Cyrillic would change what the row tests. With
    // the sex unknown, "Игорь" still becomes "Игорю", while "Кармен" stays as it is.
    const struct {
        const wchar_t* name;
        int sex;
        int code;
        const wchar_t* form;
    } rows[] = {
        {L"Игорь", kSexUnknown, 3, L"Игорю"},   {L"Илья", kSexUnknown, 6, L"Ильей"},
        {L"Любовь", kSexUnknown, 2, L"Любови"}, {L"Марат", PhraseMasculine, 4, L"Марата"},
        {L"ОЛЕГ", PhraseMasculine, 2, L"ОЛЕГ"},  {L"Ivan", PhraseMasculine, 2, L"Ivan"},
        {L"Иванa", PhraseFeminine, 2, L"Иванa"}, {L"Лука", PhraseMasculine, 7, L"Луке"},
        {L"Маша", PhraseFeminine, 6, L"Машей"}, {L"Кармен", kSexUnknown, 2, L"Кармен"},
        {L"Андрей", PhraseMasculine, 2, L"Андрея"}, {L"Дмитрий", PhraseMasculine, 7, L"Дмитрии"},
    };
    // The rows list the sex before the case code, but DeclineGivenName takes the code first.
    for (const auto& row : rows)
        EXPECT_EQ(DeclineGivenName(row.name, row.code, row.sex), CString(row.form)) << row.name << " " << row.code;
}

TEST(DeclineNamePhraseTest, FirstNameAndPatronymic) {
    // Each word is judged by itself: in "Иван ИВАНОВИЧ" the first name declines and the patronymic
    // in capitals does not. Blanks around the phrase are dropped, while the two blanks inside
    // "Анна  Ивановна" are kept as written.
    const ObliqueForms rows[] = {
        {L"Иван Иванович", {L"Ивана Ивановича", L"Ивану Ивановичу", L"Ивана Ивановича", L"Иваном Ивановичем", L"Иване Ивановиче"}},
        {L"Анна Ивановна", {L"Анны Ивановны", L"Анне Ивановне", L"Анну Ивановну", L"Анной Ивановной", L"Анне Ивановне"}},
        {L" Иван ", {L"Ивана", L"Ивану", L"Ивана", L"Иваном", L"Иване"}},
        {L"Анна  Ивановна", {L"Анны  Ивановны", L"Анне  Ивановне", L"Анну  Ивановну", L"Анной  Ивановной", L"Анне  Ивановне"}},
        {L"Иван И.", {L"Ивана И.", L"Ивану И.", L"Ивана И.", L"Иваном И.", L"Иване И."}},
        {L"Иван ИВАНОВИЧ", {L"Ивана ИВАНОВИЧ", L"Ивану ИВАНОВИЧ", L"Ивана ИВАНОВИЧ", L"Иваном ИВАНОВИЧ", L"Иване ИВАНОВИЧ"}},
    };
    ExpectObliqueForms(DeclineNamePhrase, rows);
}

// A surname behind the patronymic declines by the surname rules of the
// patronymic's sex.
TEST(DeclineNamePhraseTest, FullNameWithSurname) {
    // "Шмидт" stays behind "Ивановна" because a woman's surname ending in a consonant does not
    // decline. Both halves of "Петров-Водкин" take endings, and the double blank in front of it
    // survives.
    const ObliqueForms rows[] = {
        {L"Иван Иванович Иванов", {L"Ивана Ивановича Иванова", L"Ивану Ивановичу Иванову", L"Ивана Ивановича Иванова", L"Иваном Ивановичем Ивановым", L"Иване Ивановиче Иванове"}},
        {L"Анна Ивановна Петрова", {L"Анны Ивановны Петровой", L"Анне Ивановне Петровой", L"Анну Ивановну Петрову", L"Анной Ивановной Петровой", L"Анне Ивановне Петровой"}},
        {L"Анна Ивановна Шмидт", {L"Анны Ивановны Шмидт", L"Анне Ивановне Шмидт", L"Анну Ивановну Шмидт", L"Анной Ивановной Шмидт", L"Анне Ивановне Шмидт"}},
        {L"Иван Иванович  Петров-Водкин", {L"Ивана Ивановича  Петрова-Водкина", L"Ивану Ивановичу  Петрову-Водкину", L"Ивана Ивановича  Петрова-Водкина", L"Иваном Ивановичем  Петровым-Водкиным", L"Иване Ивановиче  Петрове-Водкине"}},
        // A patronymic without its ending: nothing behind the first name declines.
        {L"Иван Иваныч Иванов", {L"Ивана Иваныч Иванов", L"Ивану Иваныч Иванов", L"Ивана Иваныч Иванов", L"Иваном Иваныч Иванов", L"Иване Иваныч Иванов"}},
    };
    ExpectObliqueForms(DeclineNamePhrase, rows);
}

TEST(DeclineNamePhraseTest, NominativeInitialsAndSingleLetters) {
    // A text that begins with initials is left whole, so even the surname in "И.И. Иванов" keeps
    // its nominative in every case.
    for (const wchar_t* text : {L"И.", L"И.И.", L"И", L"", L"И.И. Иванов"})
        for (int code : kObliqueCaseCodes)
            EXPECT_EQ(DeclineNamePhrase(text, code), CString(text)) << text;
    for (const wchar_t* text : {L"Иван Иванович", L"Анна Ивановна Петрова"})
        EXPECT_EQ(DeclineNamePhrase(text, 1), CString(text)) << text;
}

// First names of five letters or more are declined by the long-word rules.
TEST(DeclineNamePhraseTest, LongFirstNames) {
    // "Мария" has "Марии" in the dative and the prepositional, where "Анна" has "Анне". "Толстая"
    // and "Тихий" are surnames with adjective endings, so they give "Толстой" and "Тихого" in the
    // genitive.
    const ObliqueForms rows[] = {
        {L"Мария Ивановна", {L"Марии Ивановны", L"Марии Ивановне", L"Марию Ивановну", L"Марией Ивановной", L"Марии Ивановне"}},
        {L"Мария  Ивановна", {L"Марии  Ивановны", L"Марии  Ивановне", L"Марию  Ивановну", L"Марией  Ивановной", L"Марии  Ивановне"}},
        {L"Мария Ивановна Петрова", {L"Марии Ивановны Петровой", L"Марии Ивановне Петровой", L"Марию Ивановну Петрову", L"Марией Ивановной Петровой", L"Марии Ивановне Петровой"}},
        {L"Ольга Сергеевна Толстая", {L"Ольги Сергеевны Толстой", L"Ольге Сергеевне Толстой", L"Ольгу Сергеевну Толстую", L"Ольгой Сергеевной Толстой", L"Ольге Сергеевне Толстой"}},
        {L"Сергей Петрович Тихий", {L"Сергея Петровича Тихого", L"Сергею Петровичу Тихому", L"Сергея Петровича Тихого", L"Сергеем Петровичем Тихим", L"Сергее Петровиче Тихом"}},
        // A patronymic alone is taken for a woman's first name in -а, which declines as it does.
        {L"Никитична", {L"Никитичны", L"Никитичне", L"Никитичну", L"Никитичной", L"Никитичне"}},
    };
    ExpectObliqueForms(DeclineNamePhrase, rows);
}

} // namespace
