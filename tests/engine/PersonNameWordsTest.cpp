// A person's name of more than three words keeps every word: "оглы" and
// "кызы" after a father's name belong to the patronymic and tell the sex,
// particles in lower case belong to the surname, and any further word stays
// after the patronymic. Composition, name parts, initials and agreement read
// the name alike.
#include "ExpanderTestSupport.h"

#include "engine/LetterCase.h"
#include "wording/GivenNames.h"
#include "wording/PhraseDeclension.h"

#include <string>

namespace {

class PersonNameWords : public ExpanderFixture {};

// The full name in the cases, composed surname first.
TEST_F(PersonNameWords, EveryWordIsComposedInEveryCase) {
    const struct {
        const wchar_t* value;
        const wchar_t* nominative;
        const wchar_t* genitive;
        const wchar_t* dative;
        const wchar_t* instrumental;
    } cases[] = {
        {L"Мамедов Эльчин Ильхам оглы", L"Мамедов Эльчин Ильхам оглы", L"Мамедова Эльчина Ильхам оглы",
         L"Мамедову Эльчину Ильхам оглы", L"Мамедовым Эльчином Ильхам оглы"},
        {L"Мамедова Айгюн Ильхам кызы", L"Мамедова Айгюн Ильхам кызы", L"Мамедовой Айгюн Ильхам кызы",
         L"Мамедовой Айгюн Ильхам кызы", L"Мамедовой Айгюн Ильхам кызы"},
        {L"Алиева Лейла Ильхам кызы", L"Алиева Лейла Ильхам кызы", L"Алиевой Лейлы Ильхам кызы",
         L"Алиевой Лейле Ильхам кызы", L"Алиевой Лейлой Ильхам кызы"},
        {L"Гасанова Айтен Вагиф гызы", L"Гасанова Айтен Вагиф гызы", L"Гасановой Айтен Вагиф гызы",
         L"Гасановой Айтен Вагиф гызы", L"Гасановой Айтен Вагиф гызы"},
        {L"Ибрагимова Дилноза Рустам кизи", L"Ибрагимова Дилноза Рустам кизи", L"Ибрагимовой Дилнозы Рустам кизи",
         L"Ибрагимовой Дилнозе Рустам кизи", L"Ибрагимовой Дилнозой Рустам кизи"},
        {L"Асанов Бакыт Нурлан уулу", L"Асанов Бакыт Нурлан уулу", L"Асанова Бакыта Нурлан уулу",
         L"Асанову Бакыту Нурлан уулу", L"Асановым Бакытом Нурлан уулу"},
        {L"Мамедов Эльчин Ильхам Оглы", L"Мамедов Эльчин Ильхам Оглы", L"Мамедова Эльчина Ильхам Оглы",
         L"Мамедову Эльчину Ильхам Оглы", L"Мамедовым Эльчином Ильхам Оглы"},
        // Particles stay; the surname after them declines by its own rule.
        {L"фон Берг Иван Карлович", L"фон Берг Иван Карлович", L"фон Берга Ивана Карловича",
         L"фон Бергу Ивану Карловичу", L"фон Бергом Иваном Карловичем"},
        {L"фон Берг Анна Карловна", L"фон Берг Анна Карловна", L"фон Берг Анны Карловны",
         L"фон Берг Анне Карловне", L"фон Берг Анной Карловной"},
        {L"ван дер Берг Иван Карлович", L"ван дер Берг Иван Карлович", L"ван дер Берга Ивана Карловича",
         L"ван дер Бергу Ивану Карловичу", L"ван дер Бергом Иваном Карловичем"},
        {L"де ла Фуэнте Мария Ивановна", L"де ла Фуэнте Мария Ивановна", L"де ла Фуэнте Марии Ивановны",
         L"де ла Фуэнте Марии Ивановне", L"де ла Фуэнте Марией Ивановной"},
        // A surname in capitals is a surname, not a particle.
        {L"Ван Сергей Петрович", L"Ван Сергей Петрович", L"Вана Сергея Петровича", L"Вану Сергею Петровичу",
         L"Ваном Сергеем Петровичем"},
        // A further word stays after the patronymic, as typed.
        {L"Иванов Иван Иванович младший", L"Иванов Иван Иванович младший", L"Иванова Ивана Ивановича младший",
         L"Иванову Ивану Ивановичу младший", L"Ивановым Иваном Ивановичем младший"},
        // Names of three words and fewer are read as they were.
        {L"Иванов Иван Иванович", L"Иванов Иван Иванович", L"Иванова Ивана Ивановича", L"Иванову Ивану Ивановичу",
         L"Ивановым Иваном Ивановичем"},
        {L"Иванов И.И.", L"Иванов И.&nbsp;И.", L"Иванова И.&nbsp;И.", L"Иванову И.&nbsp;И.", L"Ивановым И.&nbsp;И."},
        // With no patronymic the word after the surname is the first name, and declines.
        {L"де Голль Шарль", L"де Голль Шарль", L"де Голля Шарля", L"де Голлю Шарлю", L"де Голлем Шарлем"},
    };
    CPar* question = Answer(L"ФИО", L"");
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.value;
        const std::string label = testing::PrintToString(std::wstring(c.value));
        EXPECT_EQ(Expand(L"Я, {фио},"), L"Я, " + CString(c.nominative) + L",") << label;
        EXPECT_EQ(Expand(L"{Р:фио}"), CString(c.genitive)) << label;
        EXPECT_EQ(Expand(L"{Д:фио}"), CString(c.dative)) << label;
        EXPECT_EQ(Expand(L"{Т:фио}"), CString(c.instrumental)) << label;
    }
}

// The name parts, plain and in the genitive, the initials in both orders,
// and the words that agree with the person.
TEST_F(PersonNameWords, PartsInitialsAndAgreementFollow) {
    const struct {
        const wchar_t* value;
        const wchar_t* parts;      // ФАМИЛИЯ: | ИМЯ: | ОТЧЕСТВО:
        const wchar_t* genitive;   // the same in the genitive
        const wchar_t* initials;   // ИНИЦИАЛЫ: | ИОФ:ИНИЦИАЛЫ:
        const wchar_t* agreement;
    } cases[] = {
        {L"Мамедов Эльчин Ильхам оглы", L"Мамедов|Эльчин|Ильхам оглы", L"Мамедова|Эльчина|Ильхам оглы",
         L"Мамедов Э.&nbsp;И.|Э.&nbsp;И. Мамедов", L"гражданин обратился"},
        {L"Мамедова Айгюн Ильхам кызы", L"Мамедова|Айгюн|Ильхам кызы", L"Мамедовой|Айгюн|Ильхам кызы",
         L"Мамедова А.&nbsp;И.|А.&nbsp;И. Мамедова", L"гражданка обратилась"},
        {L"фон Берг Анна Карловна", L"фон Берг|Анна|Карловна", L"фон Берг|Анны|Карловны",
         L"фон Берг А.&nbsp;К.|А.&nbsp;К. фон Берг", L"гражданка обратилась"},
        {L"ван дер Берг Иван Карлович", L"ван дер Берг|Иван|Карлович", L"ван дер Берга|Ивана|Карловича",
         L"ван дер Берг И.&nbsp;К.|И.&nbsp;К. ван дер Берг", L"гражданин обратился"},
        {L"Иванов Иван Иванович Оглы", L"Иванов|Иван|Иванович Оглы", L"Иванова|Ивана|Иванович Оглы",
         L"Иванов И.&nbsp;И.|И.&nbsp;И. Иванов", L"гражданин обратился"},
        {L"Петрова Анна Ивановна младшая", L"Петрова|Анна|Ивановна младшая", L"Петровой|Анны|Ивановны младшая",
         L"Петрова А.&nbsp;И.|А.&nbsp;И. младшая Петрова", L"гражданка обратилась"},
        {L"Иванов Иван Иванович", L"Иванов|Иван|Иванович", L"Иванова|Ивана|Ивановича",
         L"Иванов И.&nbsp;И.|И.&nbsp;И. Иванов", L"гражданин обратился"},
    };
    CPar* question = Answer(L"ФИО", L"");
    const auto joined = [this](std::initializer_list<const wchar_t*> commands) {
        CString text;
        for (const wchar_t* command : commands) text += (text.IsEmpty() ? L"" : L"|") + Expand(command);
        return text;
    };
    for (const auto& c : cases) {
        question->m_header.m_strValue = c.value;
        const std::string label = testing::PrintToString(std::wstring(c.value));
        EXPECT_EQ(joined({L"{ФАМИЛИЯ:фио}", L"{ИМЯ:фио}", L"{ОТЧЕСТВО:фио}"}), CString(c.parts)) << label;
        EXPECT_EQ(joined({L"{Р:ФАМИЛИЯ:фио}", L"{Р:ИМЯ:фио}", L"{Р:ОТЧЕСТВО:фио}"}), CString(c.genitive)) << label;
        EXPECT_EQ(joined({L"{ИНИЦИАЛЫ:фио}", L"{ИОФ:ИНИЦИАЛЫ:фио}"}), CString(c.initials)) << label;
        EXPECT_EQ(Expand(L"{фио:гражданин} {фио:обратился}"), CString(c.agreement)) << label;
    }
}

// The name parts themselves.
// Particles in lower case join the surname whatever number of words follows
// them; in capitals where a surname and a first name follow them, else they
// are a word of their own (Ван Сергей Петрович).
TEST(PersonNameParts, ParticlesJoinTheSurnameWhateverFollows) {
    const struct {
        const wchar_t* value;
        const wchar_t* surname;
        const wchar_t* given;
        const wchar_t* patronymic;
    } cases[] = {
        {L"Иванов Иван Иванович Оглы", L"Иванов", L"Иван", L"Иванович Оглы"},
        {L"фон Берг Анна Карловна", L"фон Берг", L"Анна", L"Карловна"},
        {L"  фон  Берг  Анна  Карловна  ", L"фон  Берг", L"Анна", L"Карловна"},
        {L"де ла Фуэнте Мария Ивановна", L"де ла Фуэнте", L"Мария", L"Ивановна"},
        {L"фон Берг Анна", L"фон Берг", L"Анна", L""},
        {L"ван дер Вейден Рогир", L"ван дер Вейден", L"Рогир", L""},
        {L"ван дер Хейден П.", L"ван дер Хейден", L"П.", L""},
        {L"фон Берг", L"фон Берг", L"", L""},
        {L"Фон Берг Анна Карловна", L"Фон Берг", L"Анна", L"Карловна"},
        {L"Ван Сергей Петрович", L"Ван", L"Сергей", L"Петрович"},
        {L"Ван Ли", L"Ван", L"Ли", L""},
        {L"де ла", L"де", L"ла", L""},
        {L"Иванов И.И.", L"Иванов", L"И.", L"И."},
        {L"", L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPersonNamePart(c.value, kNamePartFirst), CString(c.surname)) << testing::PrintToString(std::wstring(c.value));
        EXPECT_EQ(GetPersonNamePart(c.value, kNamePartSecond), CString(c.given)) << testing::PrintToString(std::wstring(c.value));
        EXPECT_EQ(GetPersonNamePart(c.value, kNamePartThird), CString(c.patronymic)) << testing::PrintToString(std::wstring(c.value));
    }
}

// A patronymic of several words: a father's name before "оглы" or "кызы"
// stays as typed and the marker tells the sex; otherwise the first word
// declines and tells it.
TEST(PersonNameParts, PatronymicsOfSeveralWords) {
    const struct {
        const wchar_t* patronymic;
        const wchar_t* genitive;
        int sex;
    } cases[] = {
        {L"Ильхам оглы", L"Ильхам оглы", PhraseMasculine},   {L"Ильхам оглу", L"Ильхам оглу", PhraseMasculine},
        {L"Нурлан улы", L"Нурлан улы", PhraseMasculine},     {L"Нурлан уулу", L"Нурлан уулу", PhraseMasculine},
        {L"Ильхам кызы", L"Ильхам кызы", PhraseFeminine},    {L"Вагиф гызы", L"Вагиф гызы", PhraseFeminine},
        {L"Рустам кизи", L"Рустам кизи", PhraseFeminine},    {L"Ильхам ОГЛЫ", L"Ильхам ОГЛЫ", PhraseMasculine},
        {L"Иванович младший", L"Ивановича младший", PhraseMasculine},
        {L"Ивановна младшая", L"Ивановны младшая", PhraseFeminine},
        {L"Ильхам", L"Ильхам", kSexUnknown},
        {L"Ивановна", L"Ивановны", PhraseFeminine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeclineNameWord(c.patronymic, 2), CString(c.genitive)) << testing::PrintToString(std::wstring(c.patronymic));
        EXPECT_EQ(SexOfPatronymic(c.patronymic), c.sex) << testing::PrintToString(std::wstring(c.patronymic));
    }
}

} // namespace
