// The surnames the surname rules keep whole, and the first parts of double
// surnames that stay before the part that declines: each in the cases.
#include "platform/Convert.h"
#include "wording/Surnames.h"

#include <gtest/gtest.h>

namespace {

// Genitive, dative, accusative, instrumental and prepositional, in that order.
constexpr int kObliqueCases[] = {2, 3, 4, 6, 7};

// These end in -а or -я like many surnames that do decline, so the ending alone cannot decide and
// they must be recognised as whole words.
TEST(NameTables, SurnamesInAVowelThatStayInEveryCase) {
    for (const wchar_t* surname : {L"Дюма", L"Дега", L"Тома", L"Петипа", L"Золя", L"Труайя"})
        for (const int nCase : kObliqueCases)
            EXPECT_EQ(WideToUtf8(DeclineSurname(surname, kSurnameOfMan, nCase).str()), WideToUtf8(surname))
                << WideToUtf8(surname) << " case " << nCase;
}

TEST(NameTables, FirstPartsThatStayBeforeTheDecliningPart) {
    // Genitive and instrumental stand for all cases here. The instrumental shows which rule the
    // second part follows: "Бруевичем" after ч, "Симоном" after a plain consonant, "Пашаевым" for
    // a surname in -ев.
    const struct {
        const wchar_t* surname;
        const wchar_t* genitive;
        const wchar_t* instrumental;
    } cases[] = {
        {L"Бонч-Бруевич", L"Бонч-Бруевича", L"Бонч-Бруевичем"},
        {L"Тер-Петросян", L"Тер-Петросяна", L"Тер-Петросяном"},
        {L"Мелик-Пашаев", L"Мелик-Пашаева", L"Мелик-Пашаевым"},
        {L"Сен-Симон", L"Сен-Симона", L"Сен-Симоном"},
        {L"Сент-Илер", L"Сент-Илера", L"Сент-Илером"},
        {L"Хаджи-Мурат", L"Хаджи-Мурата", L"Хаджи-Муратом"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToUtf8(DeclineDoubleSurname(c.surname, kSurnameOfMan, 2).str()), WideToUtf8(c.genitive));
        EXPECT_EQ(WideToUtf8(DeclineDoubleSurname(c.surname, kSurnameOfMan, 6).str()), WideToUtf8(c.instrumental));
    }
}

} // namespace
