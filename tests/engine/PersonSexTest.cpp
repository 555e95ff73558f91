// The sex of a person in the name commands: the question's referent, the
// patronymic or the first name decide how a first name and a surname decline.
#include "ExpanderTestSupport.h"

namespace {

// Referent kinds of a question.
constexpr double kFeminine = 1;
constexpr double kMasculine = 2;

class PersonSex : public ExpanderFixture {};

TEST_F(PersonSex, TheQuestionTellsTheSexOfAFirstName) {
    Answer(L"Имя работницы", L"Кармен")->m_header.m_dParam2 = kFeminine;
    Answer(L"Имя работника", L"Марат")->m_header.m_dParam2 = kMasculine;
    Answer(L"Имя стажёра", L"Ким")->m_header.m_dParam2 = kMasculine;
    Answer(L"Имя стажёрки", L"Ким")->m_header.m_dParam2 = kFeminine;
    EXPECT_EQ(Expand(L"{В:имя работницы}"), CString(L"Кармен"));
    EXPECT_EQ(Expand(L"{Т:имя работницы}"), CString(L"Кармен"));
    EXPECT_EQ(Expand(L"{В:имя работника}"), CString(L"Марата"));
    EXPECT_EQ(Expand(L"{Т:имя работника}"), CString(L"Маратом"));
    EXPECT_EQ(Expand(L"{Р:имя стажёра}"), CString(L"Кима"));
    EXPECT_EQ(Expand(L"{Р:имя стажёрки}"), CString(L"Ким"));
}

TEST_F(PersonSex, TheQuestionTellsTheSexOfAFullName) {
    Answer(L"ФИО работницы", L"Ким Ирина")->m_header.m_dParam2 = kFeminine;
    Answer(L"ФИО стажёра", L"Ким Виктор")->m_header.m_dParam2 = kMasculine;
    EXPECT_EQ(Expand(L"{Р:фио работницы}"), CString(L"Ким Ирины"));
    EXPECT_EQ(Expand(L"{Р:фио стажёра}"), CString(L"Кима Виктора"));
}

TEST_F(PersonSex, ThePatronymicOrTheFirstNameTellsItOtherwise) {
    Answer(L"ФИО директора", L"Цой Айдар Маратович");
    Answer(L"ФИО бухгалтера", L"Цой Кармен Ивановна");
    Answer(L"ФИО юриста", L"Грицай Кармен");
    EXPECT_EQ(Expand(L"{В:фио директора}"), CString(L"Цоя Айдара Маратовича"));
    EXPECT_EQ(Expand(L"{В:фио бухгалтера}"), CString(L"Цой Кармен Ивановну"));
    EXPECT_EQ(Expand(L"{Д:фио юриста}"), CString(L"Грицай Кармен"));
    EXPECT_EQ(Expand(L"{Д:ИМЯ:фио директора}"), CString(L"Айдару"));
    EXPECT_EQ(Expand(L"{Д:ФАМИЛИЯ:фио бухгалтера}"), CString(L"Цой"));
}

// A full name without a patronymic, or with a first name only, leaves no
// blank before the comma that follows it, in every order of its parts.
TEST_F(PersonSex, ANameWithoutAPatronymicLeavesNoBlank) {
    Answer(L"ФИО заёмщицы", L"Петрова Анна")->m_header.m_dParam2 = 3;
    Answer(L"ФИО свидетеля", L"Петров")->m_header.m_dParam2 = 3;
    const struct { const wchar_t* text; const wchar_t* expanded; } cases[] = {
        {L"{фио заёмщицы}, паспорт", L"Петрова Анна, паспорт"},
        {L"{Р:фио заёмщицы}, паспорт", L"Петровой Анны, паспорт"},
        {L"{ИОФ:фио заёмщицы}, паспорт", L"Анна Петрова, паспорт"},
        {L"{ИО:фио заёмщицы}, паспорт", L"Анна, паспорт"},
        {L"{фио свидетеля}, паспорт", L"Петров, паспорт"},
        {L"{ИОФ:фио свидетеля}, паспорт", L"Петров, паспорт"},
    };
    for (const auto& c : cases) EXPECT_EQ(Expand(c.text), CString(c.expanded)) << c.text;
}

} // namespace
