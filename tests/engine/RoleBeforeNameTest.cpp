// A person's field that begins with a role ("директор Иванов Петр
// Сергеевич"): the role declines as a phrase that names a person, the name
// as the name alone does, the sex, the initials and the name parts are the
// name's. A phrase with a role before a name reads the same way. Checked over
// every role with every kind of name in the six cases, and on the forms a
// lawyer reads.
#include "ExpanderTestSupport.h"
#include "../wording/RussianWordList.h"

#include "engine/LetterCase.h"
#include "platform/Chars.h"
#include "wording/PersonNames.h"
#include "wording/PhraseDeclension.h"

#include <string>

namespace {

// The case commands and the case codes of DeclinePhrase, И Р Д В Т П.
constexpr const wchar_t* kCaseCommands[6] = {L"{фио}", L"{Р:фио}", L"{Д:фио}", L"{В:фио}", L"{Т:фио}", L"{П:фио}"};
constexpr int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};

// Roles as the library's fields hold them: one word, an adjective before a
// noun, a noun with words it governs, a participle that stands for a person.
constexpr const wchar_t* kRoles[] = {
    L"директор",
    L"генеральный директор",
    L"ведущий инженер",
    L"главный бухгалтер",
    L"представитель",
    L"нотариус",
    L"консультант",
    L"адвокат",
    L"председатель правления",
    L"заведующий складом",
    L"начальник отдела кадров",
};

// Names of every kind the name rules read, with the sex they tell and the
// word that agrees with it.
struct NameRow {
    const wchar_t* name;
    const wchar_t* agreement; // {фио:ознакомлен}
};
constexpr NameRow kNames[] = {
    {L"Иванов Петр Сергеевич", L"ознакомлен"},
    {L"Сидорова Анна Павловна", L"ознакомлена"},
    {L"Смирнова-Голованова Мария Павловна", L"ознакомлена"},
    {L"Мамедов Эльдар Рафик оглы", L"ознакомлен"},
    {L"Алиева Лейла Ильхам кызы", L"ознакомлена"},
    {L"фон Бюлов Карл", L"ознакомлен"},
    {L"фон Ремер Луиза", L"ознакомлена"},
    {L"дель Пьеро Иван", L"ознакомлен"},
    {L"ван дер Вейден Рогир", L"ознакомлен"},
    {L"Петрова А. В.", L"ознакомлена"},
    {L"Иванов И. С.", L"ознакомлен"},
    {L"Сидоров П.С.", L"ознакомлен"},
};

// The text as UTF-8, with the initials read alike however they are parted
// (П.С., П. С., П.&nbsp;С.).
std::string Readable(CString text) {
    text.Replace(L"&nbsp;", L" ");
    text.Replace(L". ", L".");
    return WideToUtf8(text.str());
}

class RoleBeforeName : public ExpanderFixture {
protected:
    // The command over the field holding the value.
    CString With(const std::wstring& value, const wchar_t* command) {
        m_person->m_header.m_strValue = value.c_str();
        return Expand(command);
    }
    CPar* m_person = Answer(L"ФИО", L"");
};

// In every case the role declines as a phrase of a person, and the name
// behind it as the name alone declines; the phrase route gives the same.
TEST_F(RoleBeforeName, TheRoleDeclinesAsAPhraseAndTheNameAsAName) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    const std::wstring_view lacking[] = {L"фон", L"дель", L"ван", L"дер", L"оглы", L"кызы"};
    for (const wchar_t* role : kRoles) {
        for (const NameRow& row : kNames) {
            const std::wstring value = std::wstring(role) + L" " + row.name;
            const std::string label = WideToUtf8(value);
            for (int c = 0; c < 6; ++c) {
                const CString roleForm = DeclinePhrase(role, PhraseModePhrase, PhraseMasculine, kCaseCodes[c], 1);
                const CString field = With(value, kCaseCommands[c]);
                EXPECT_EQ(WideToUtf8(field.str()), WideToUtf8((roleForm + L" " + With(row.name, kCaseCommands[c])).str()))
                    << label << " case " << c;
                EXPECT_EQ(Readable(DeclinePhrase(value, PhraseModePhrase, PhraseFeminine, kCaseCodes[c], 0)),
                          Readable(field))
                    << label << " as a phrase, case " << c;
                CString words = field;
                words.Replace(L"&nbsp;", L" ");
                EXPECT_TRUE(list.Unknown(words.str(), lacking).empty()) << label << " case " << c;
                if (c > 0) {
                    EXPECT_NE(roleForm, CString(role)) << label << " case " << c;
                }
            }
        }
    }
}

// The sex, the initials of a signature and the name parts are the name's.
TEST_F(RoleBeforeName, SexInitialsAndPartsAreTheNames) {
    constexpr const wchar_t* kReadings[] = {L"{фио:ознакомлен}", L"{ИНИЦИАЛЫ:фио}", L"{ИОФ:ИНИЦИАЛЫ:фио}",
                                            L"{ФАМИЛИЯ:фио}", L"{ИМЯ:фио}", L"{ОТЧЕСТВО:фио}",
                                            L"{Р:ФАМИЛИЯ:фио}", L"{ИО:фио}", L"{ИОФ:фио}"};
    for (const wchar_t* role : kRoles) {
        for (const NameRow& row : kNames) {
            const std::wstring value = std::wstring(role) + L" " + row.name;
            EXPECT_EQ(WideToUtf8(With(value, L"{фио:ознакомлен}").str()), WideToUtf8(row.agreement)) << WideToUtf8(value);
            for (const wchar_t* reading : kReadings)
                EXPECT_EQ(WideToUtf8(With(value, reading).str()), WideToUtf8(With(row.name, reading).str()))
                    << WideToUtf8(value) << " " << WideToUtf8(reading);
        }
    }
}

// The forms a lawyer reads in a document, in the field and as a phrase.
TEST_F(RoleBeforeName, KeptForms) {
    const struct {
        const wchar_t* value;
        const wchar_t* command;
        const wchar_t* form;
    } cases[] = {
        {L"директор Иванов Петр Сергеевич", L"в лице {Р:фио}", L"в лице директора Иванова Петра Сергеевича"},
        {L"генеральный директор Иванов Петр Сергеевич", L"{Д:фио}", L"генеральному директору Иванову Петру Сергеевичу"},
        {L"ведущий инженер Сидорова Анна Павловна", L"{Д:фио}, {фио:ознакомлен}",
         L"ведущему инженеру Сидоровой Анне Павловне, ознакомлена"},
        {L"ведущий инженер Сидорова Анна Павловна", L"{ИОФ:ИНИЦИАЛЫ:фио}", L"А.&nbsp;П. Сидорова"},
        {L"адвокат Смирнов Сергей Евгеньевич", L"{ИНИЦИАЛЫ:фио}", L"Смирнов С.&nbsp;Е."},
        {L"директор Мамедов Эльдар Рафик оглы", L"{Р:фио}", L"директора Мамедова Эльдара Рафик оглы"},
        {L"консультант фон Бюлов Карл", L"{Р:фио}", L"консультанта фон Бюлова Карла"},
        {L"нотариус Петрова А. В.", L"{Р:фио}", L"нотариуса Петровой А.&nbsp;В."},
        {L"нотариус Петрова А. В.", L"{Т:фио}, {фио:ознакомлен}", L"нотариусом Петровой А.&nbsp;В., ознакомлена"},
        {L"Директор Иванов Петр Сергеевич", L"{Т:фио}", L"Директором Ивановым Петром Сергеевичем"},
        {L"ведущий инженер Сидорова Анна Павловна", L"{ИО:фио}", L"Анна Павловна"},
        // No name behind the words: read as before.
        {L"Иванов Петр Сергеевич", L"{Р:фио}", L"Иванова Петра Сергеевича"},
        {L"Петрова А. В.", L"{Р:фио}", L"Петровой А.&nbsp;В."},
        // Particles in any letter case before a surname; a particle inside
        // the name goes with the word behind it.
        {L"дель Пьеро Иван", L"{Р:фио}", L"дель Пьеро Ивана"},
        {L"Дель Пьеро Иван", L"{Р:фио}", L"Дель Пьеро Ивана"},
        {L"вон Браун Иван", L"{Р:фио}", L"вон Брауна Ивана"},
        {L"аль Фаяд", L"{Р:фио}", L"аль Фаяда"},
        {L"Юсуф ибн Хамид", L"{Р:фио}", L"Юсуфа ибн Хамида"},
        {L"Юсуф ибн Хамид", L"{Т:фио}", L"Юсуфом ибн Хамидом"},
        {L"Юсуф ибн Хамид", L"{ИНИЦИАЛЫ:фио}", L"Юсуф ибн Хамид"},
        {L"Ван Сергей Петрович", L"{Р:фио}", L"Вана Сергея Петровича"},
    };
    for (const auto& c : cases) {
        m_person->m_header.m_strValue = c.value;
        EXPECT_EQ(WideToUtf8(Expand(c.command).str()), WideToUtf8(c.form)) << WideToUtf8(c.value) << " " << WideToUtf8(c.command);
    }
}

// The same names as phrases, outside a person's field.
TEST(RoleBeforeNamePhrase, KeptForms) {
    const struct {
        const wchar_t* text;
        int nCase;
        const wchar_t* form;
    } cases[] = {
        {L"директор Иванов Петр Сергеевич", 2, L"директора Иванова Петра Сергеевича"},
        {L"ведущий инженер Сидорова Анна Павловна", 3, L"ведущему инженеру Сидоровой Анне Павловне"},
        {L"директор Мамедов Эльдар Рафик оглы", 2, L"директора Мамедова Эльдара Рафик оглы"},
        {L"консультант фон Бюлов Карл", 2, L"консультанта фон Бюлова Карла"},
        {L"нотариус Петрова А. В.", 2, L"нотариуса Петровой А. В."},
        {L"нотариус Петрова А. В.", 6, L"нотариусом Петровой А. В."},
        {L"дель Пьеро Иван", 2, L"дель Пьеро Ивана"},
        {L"вон Браун Иван", 3, L"вон Брауну Ивану"},
        {L"Ван Гог", 2, L"Ван Гога"},
        {L"ибн Хаттаб", 2, L"ибн Хаттаба"},
        {L"аль Фаяд", 6, L"аль Фаядом"},
        // A role alone, and a text whose capitals are no name, as before.
        {L"генеральный директор", 2, L"генерального директора"},
        {L"Иванова И.И.", 3, L"Ивановой И.И."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideToUtf8(DeclinePhrase(c.text, PhraseModePhrase, PhraseFeminine, c.nCase, 0).str()), WideToUtf8(c.form))
            << WideToUtf8(c.text) << " case " << c.nCase;
}

// Where a name starts behind a role, and texts that hold no role.
TEST(RoleBeforeNamePhrase, TheNameIsTheTrailingRunTheNameRulesRead) {
    const struct {
        const wchar_t* text;
        const wchar_t* name; // empty: no role
    } cases[] = {
        {L"директор Иванов Петр Сергеевич", L"Иванов Петр Сергеевич"},
        {L"директора Иванова Петра Сергеевича", L"Иванова Петра Сергеевича"},
        {L"ведущему инженеру Сидоровой Анне Павловне", L"Сидоровой Анне Павловне"},
        {L"директор Мамедов Эльдар Рафик оглы", L"Мамедов Эльдар Рафик оглы"},
        {L"консультант фон Бюлов Карл", L"фон Бюлов Карл"},
        {L"нотариус Петрова А. В.", L"Петрова А. В."},
        {L"нотариус Петрова А.В.", L"Петрова А.В."},
        {L"Директор Иванов Петр Сергеевич", L"Иванов Петр Сергеевич"},
        // A patronymic in every case ends the name.
        {L"директору Иванову Петру Сергеевичу", L"Иванову Петру Сергеевичу"},
        {L"директором Ивановым Петром Сергеевичем", L"Ивановым Петром Сергеевичем"},
        {L"директоре Иванове Петре Сергеевиче", L"Иванове Петре Сергеевиче"},
        {L"директором Ивановым Петром Ильичом", L"Ивановым Петром Ильичом"},
        {L"инженера Сидоровой Анны Павловны", L"Сидоровой Анны Павловны"},
        {L"инженеру Сидоровой Анне Павловне", L"Сидоровой Анне Павловне"},
        {L"инженера Сидорову Анну Павловну", L"Сидорову Анну Павловну"},
        {L"инженером Сидоровой Анной Павловной", L"Сидоровой Анной Павловной"},
        {L"инженер Сидорова Анна Ильинична", L"Сидорова Анна Ильинична"},
        {L"инженера Сидоровой Анны Ильиничны", L"Сидоровой Анны Ильиничны"},
        {L"инженеру Сидоровой Анне Ильиничне", L"Сидоровой Анне Ильиничне"},
        {L"инженера Сидорову Анну Ильиничну", L"Сидорову Анну Ильиничну"},
        {L"инженером Сидоровой Анной Ильиничной", L"Сидоровой Анной Ильиничной"},
        {L"директор Мамедова Айгюн Ильхам кызы", L"Мамедова Айгюн Ильхам кызы"},
        {L"Иванов Петр Сергеевич", L""},
        {L"Петрова А. В.", L""},
        {L"фон Бюлов Карл", L""},
        {L"ООО Ромашка Иванов Петр Сергеевич", L""},
        {L"гр. Иванов Петр Сергеевич", L""},
        {L"директор Иванов Петр", L""},
        {L"директор Петрова А. В. С.", L""},
        {L"директор Петрова А.В.С.", L""},
        {L"Директор Петрова А. В.", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        const std::wstring_view text(c.text);
        const size_t at = FindNameAfterRole(text);
        EXPECT_EQ(WideToUtf8(at == std::wstring_view::npos ? std::wstring_view() : text.substr(at)), WideToUtf8(c.name))
            << WideToUtf8(c.text);
    }
}

// Every particle stays before its surname, written in small letters or with
// a capital, in a person's field and in a phrase, and the surname behind it
// declines.
constexpr const wchar_t* kParticles[] = {L"фон", L"ван", L"вон", L"дер", L"де",   L"ди",  L"да",  L"дю",  L"ла",
                                         L"ле",  L"дель", L"делла", L"аль", L"эль", L"ибн", L"бен", L"бин"};

TEST_F(RoleBeforeName, EveryParticleStaysBeforeItsSurname) {
    const auto utf8 = [](const CString& text) { return WideToUtf8(text.str()); };
    for (const wchar_t* particle : kParticles) {
        std::wstring capital = particle;
        capital[0] = CharUpperW(capital[0]);
        for (const std::wstring& written : {std::wstring(particle), capital}) {
            const std::string w = WideToUtf8(written);
            EXPECT_EQ(utf8(With(written + L" Бюлов Карл", L"{Р:фио}")), w + " Бюлова Карла");
            EXPECT_EQ(utf8(With(L"консультант " + written + L" Бюлов Карл", L"{Д:фио}")),
                      "консультанту " + w + " Бюлову Карлу");
            EXPECT_EQ(utf8(DeclinePhrase(written + L" Бюлов", PhraseModePhrase, PhraseFeminine, 6, 0)), w + " Бюловым");
        }
    }
    for (const wchar_t* particle : {L"ибн", L"бен", L"бин"})
        EXPECT_EQ(utf8(With(L"Омар " + std::wstring(particle) + L" Хаттаб", L"{Р:фио}")),
                  "Омара " + WideToUtf8(particle) + " Хаттаба");
}

} // namespace
