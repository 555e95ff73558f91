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
    const TextCase expansions[] = {
        {L"{В:имя работницы}", L"Кармен"},
        {L"{Т:имя работницы}", L"Кармен"},
        {L"{В:имя работника}", L"Марата"},
        {L"{Т:имя работника}", L"Маратом"},
        {L"{Р:имя стажёра}", L"Кима"},
        {L"{Р:имя стажёрки}", L"Ким"},
    };
    ExpectExpansions(expansions);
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
    const TextCase expansions[] = {
        {L"{В:фио директора}", L"Цоя Айдара Маратовича"},
        {L"{В:фио бухгалтера}", L"Цой Кармен Ивановну"},
        {L"{Д:фио юриста}", L"Грицай Кармен"},
        {L"{Д:ИМЯ:фио директора}", L"Айдару"},
        {L"{Д:ФАМИЛИЯ:фио бухгалтера}", L"Цой"},
    };
    ExpectExpansions(expansions);
}

// A full name without a patronymic, or with a first name only, leaves no
// blank before the comma that follows it, in every order of its parts.
TEST_F(PersonSex, ANameWithoutAPatronymicLeavesNoBlank) {
    Answer(L"ФИО заёмщицы", L"Петрова Анна")->m_header.m_dParam2 = 3;
    Answer(L"ФИО свидетеля", L"Петров")->m_header.m_dParam2 = 3;
    const TextCase cases[] = {
        {L"{фио заёмщицы}, паспорт", L"Петрова Анна, паспорт"},
        {L"{Р:фио заёмщицы}, паспорт", L"Петровой Анны, паспорт"},
        {L"{ИОФ:фио заёмщицы}, паспорт", L"Анна Петрова, паспорт"},
        {L"{ИО:фио заёмщицы}, паспорт", L"Анна, паспорт"},
        {L"{фио свидетеля}, паспорт", L"Петров, паспорт"},
        {L"{ИОФ:фио свидетеля}, паспорт", L"Петров, паспорт"},
    };
    ExpectExpansions(cases);
}

// The sex of a person named with particles, or by a surname alone: the
// patronymic when it is one, else the first name after the particles, else
// a surname that only a woman has. Words agree with it and the name
// declines by it, in any letter case of the referent.
TEST_F(PersonSex, ANameWithParticlesOrOfOneWordTellsItToo) {
    const struct {
        const wchar_t* name;
        const wchar_t* agreed;
        const wchar_t* dative;
        const wchar_t* instrumental;
    } cases[] = {
        {L"ван дер Берг Анна Петровна", L"получила, действующая, ознакомлена", L"ван дер Берг Анне Петровне",
         L"ван дер Берг Анной Петровной"},
        {L"де ла Круз Мария Хосе", L"получила, действующая, ознакомлена", L"де ла Круз Марии Хосе",
         L"де ла Круз Марией Хосе"},
        {L"фон Берг Иван Карлович", L"получил, действующий, ознакомлен", L"фон Бергу Ивану Карловичу",
         L"фон Бергом Иваном Карловичем"},
        {L"Иванова", L"получила, действующая, ознакомлена", L"Ивановой", L"Ивановой"},
        {L"Петрова И. И.", L"получила, действующая, ознакомлена", L"Петровой И.&nbsp;И.", L"Петровой И.&nbsp;И."},
        {L"Троицкая", L"получила, действующая, ознакомлена", L"Троицкой", L"Троицкой"},
        {L"Иванов", L"получил, действующий, ознакомлен", L"Иванову", L"Ивановым"},
        {L"Мамедова Айгюн Ильхам кызы", L"получила, действующая, ознакомлена", L"Мамедовой Айгюн Ильхам кызы",
         L"Мамедовой Айгюн Ильхам кызы"},
        // A man's surname in -ина is a noun in -а.
        {L"ибн Сина Абу Али Хусейн", L"получил, действующий, ознакомлен", L"ибн Сине Абу Али Хусейн",
         L"ибн Синой Абу Али Хусейн"},
    };
    CPar* person = Answer(L"ФИО", L"");
    for (const auto& c : cases) {
        person->m_header.m_strValue = c.name;
        EXPECT_EQ(Expand(L"{фио:получил}, {фио:действующий}, {фио:ознакомлен}"), CString(c.agreed)) << c.name;
        EXPECT_EQ(Expand(L"{Фио:получил}, {ФИО:действующий}, {Фио:ознакомлен}"), CString(c.agreed)) << c.name;
        EXPECT_EQ(Expand(L"{Д:фио}"), CString(c.dative)) << c.name;
        EXPECT_EQ(Expand(L"{Т:фио}"), CString(c.instrumental)) << c.name;
    }
}

// Particles join the surname whatever number of words follows them: with no
// patronymic the word after the surname is the first name, which tells the
// sex; the particles stay, the surname and the first name decline by it.
TEST_F(PersonSex, ParticlesJoinTheSurnameWithoutAPatronymicToo) {
    const struct {
        const wchar_t* name;
        const wchar_t* agreed;
        const wchar_t* forms[6]; // И Р Д В Т П
    } cases[] = {
        {L"ван дер Вейден Рогир", L"ознакомлен",
         {L"ван дер Вейден Рогир", L"ван дер Вейдена Рогира", L"ван дер Вейдену Рогиру", L"ван дер Вейдена Рогира",
          L"ван дер Вейденом Рогиром", L"ван дер Вейдене Рогире"}},
        {L"фон Ремер Луиза", L"ознакомлена",
         {L"фон Ремер Луиза", L"фон Ремер Луизы", L"фон Ремер Луизе", L"фон Ремер Луизу", L"фон Ремер Луизой",
          L"фон Ремер Луизе"}},
        {L"ибн Хаттаб Умар", L"ознакомлен",
         {L"ибн Хаттаб Умар", L"ибн Хаттаба Умара", L"ибн Хаттабу Умару", L"ибн Хаттаба Умара", L"ибн Хаттабом Умаром",
          L"ибн Хаттабе Умаре"}},
        {L"де ла Торре Мигель", L"ознакомлен",
         {L"де ла Торре Мигель", L"де ла Торре Мигеля", L"де ла Торре Мигелю", L"де ла Торре Мигеля",
          L"де ла Торре Мигелем", L"де ла Торре Мигеле"}},
        {L"фон Берг", L"ознакомлен",
         {L"фон Берг", L"фон Берга", L"фон Бергу", L"фон Берга", L"фон Бергом", L"фон Берге"}},
        // Latvian surnames in -ньш take -ем.
        {L"Калныньш Янис", L"ознакомлен",
         {L"Калныньш Янис", L"Калныньша Яниса", L"Калныньшу Янису", L"Калныньша Яниса", L"Калныньшем Янисом",
          L"Калныньше Янисе"}},
    };
    const wchar_t* const commands[6] = {L"{фио}", L"{Р:фио}", L"{Д:фио}", L"{В:фио}", L"{Т:фио}", L"{П:фио}"};
    CPar* person = Answer(L"ФИО", L"");
    for (const auto& c : cases) {
        person->m_header.m_strValue = c.name;
        EXPECT_EQ(Expand(L"{фио:ознакомлен}"), CString(c.agreed)) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Expand(commands[i]), CString(c.forms[i])) << c.name << " " << i;
    }
}

// Initials follow the particles and the surname.
TEST_F(PersonSex, InitialsFollowTheParticlesAndTheSurname) {
    Answer(L"ФИО", L"ван дер Хейден П.");
    const TextCase expansions[] = {
        {L"{фио}", L"ван дер Хейден П."},
        {L"{Д:фио}", L"ван дер Хейдену П."},
        {L"{ФАМИЛИЯ:фио}", L"ван дер Хейден"},
        {L"{ИНИЦИАЛЫ:фио}", L"ван дер Хейден П."},
    };
    ExpectExpansions(expansions);
    Answer(L"ФИО поверенного", L"ван дер Вейден Рогир Ян");
    EXPECT_EQ(Expand(L"{ИНИЦИАЛЫ:фио поверенного}"), CString(L"ван дер Вейден Р.&nbsp;Я."));
}

} // namespace
