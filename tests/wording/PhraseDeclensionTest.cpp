#include "wording/PhraseDeclension.h"

#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

std::string Utf8(const wchar_t* text) { return WideToUtf8(text); }

struct PhraseCase {
    const wchar_t* text;
    int mode;
    int gender;
    int nCase; // 1 И, 2 Р, 3 Д, 4 В, 6 Т, 7 П
    int animate;
    const wchar_t* result;
};

template <size_t N> void ExpectPhrases(const PhraseCase (&cases)[N]) {
    for (const PhraseCase& c : cases)
        EXPECT_EQ(DeclinePhrase(c.text, c.mode, c.gender, c.nCase, c.animate), CString(c.result))
            << Utf8(c.text) << " mode " << c.mode << " case " << c.nCase;
}

TEST(DeclinePhraseTest, HeadsTailsAndCleanUp) {
    const PhraseCase cases[] = {
        {L"ООО \"Ромашка\"", 0, 1, 2, 0, L"ООО Ромашка"},
        {L"ООО \"Ромашка\"", 0, 1, 6, 1, L"ООО Ромашка"},
        {L"  \"ООО\"  «Ромашка»  ", 0, 1, 3, 0, L"ООО «Ромашка»"}, // typographic quotes stay
        {L"ГЕНЕРАЛЬНЫЙ ДИРЕКТОР", 0, 1, 2, 0, L"ГЕНЕРАЛЬНЫЙ ДИРЕКТОР"},
        {L"кот Васька", 0, 1, 2, 0, L"кота Васька"},
        {L"кот   по   делу", 0, 1, 2, 0, L"кота  по   делу"}, // two blanks in the head, joined as one
        {L"Кот", 0, 1, 6, 0, L"Котом"},
        {L"кот  и  пёс", 0, 1, 2, 0, L"кота  и  пса"},     // both nouns, blanks as written
        {L"мой кот", 0, 1, 4, 0, L"моего кота"},           // the animate noun makes мой animate
        {L"мой дом", 0, 1, 4, 0, L"мой дом"},
        {L"мой дом", 0, 1, 4, 1, L"моего дом"},            // the caller's hint
        {L"вкл", 0, 1, 2, 0, L"вкл"},
        {L"ВКЛ", 0, 1, 2, 0, L"ВКЛ"},
        {L"", 0, 1, 2, 0, L""},
        {L"  ", 0, 1, 2, 0, L""},
        {L"\u00A0 кот\t", 0, 1, 2, 0, L"кота"},      // white space of every kind is trimmed
        {L" \"кот\"\u00A0", 0, 1, 2, 0, L"кота"},
        {L"Ростов-на-Дону", 0, 1, 2, 0, L"Ростова-на-Дону"}, // the part before на declines
    };
    ExpectPhrases(cases);
}

TEST(DeclinePhraseTest, Cities) {
    const PhraseCase cases[] = {
        {L"г. Уфа", 0, 1, 2, 0, L"г.&nbsp;Уфы"},
        {L"г.Уфа", 0, 1, 6, 0, L"г.&nbsp;Уфой"},
        {L"г.   Уфа", 0, 1, 7, 0, L"г.&nbsp;Уфе"},
        {L"Уфа г.", 0, 1, 2, 0, L"Уфы г."},
        {L"г. Уфа г.", 0, 1, 3, 0, L"г.&nbsp;Уфе г."},
        {L"г.", 0, 1, 2, 0, L"г.&nbsp;"},
        {L"Г. Уфа", 0, 1, 2, 0, L"Г. Уфа"}, // a capital Г is no prefix; ends in no full stop
        {L"г. ул.", 0, 1, 2, 0, L"г.&nbsp;ул."},
        {L"два  три г.", PhraseModeNumeral, 1, 2, 0, L"двух трех г."},
    };
    ExpectPhrases(cases);
}

// A text ending in a full stop that is neither a name with two initials nor a
// city is an abbreviation and stays as written, full stop included.
TEST(DeclinePhraseTest, AbbreviationsKeepTheirFullStops) {
    const PhraseCase cases[] = {
        {L"ул.", 0, 1, 2, 0, L"ул."},
        {L"Иванов И.", 0, 1, 2, 0, L"Иванов И."},
        {L"генеральный директор.", 0, 1, 2, 0, L"генеральный директор."},
        {L"кот...", 0, 1, 2, 0, L"кот..."},
        {L" ул. ", 0, 1, 2, 0, L"ул."},
        {L"И.", 0, 1, 2, 0, L"И."},
    };
    ExpectPhrases(cases);
}

TEST(DeclinePhraseTest, LongTextsAreOnlyCleaned) {
    const std::wstring body(256, L'а');
    const std::wstring text = L"  \"" + body + L"\" ";
    EXPECT_EQ(DeclinePhrase(text.c_str(), 0, 1, 2, 0), CString(body));
    const std::wstring fits(255, L'а');
    EXPECT_EQ(DeclinePhrase(fits.c_str(), 0, 1, 2, 0), CString(fits));
    EXPECT_EQ(DeclinePhrase(nullptr, 0, 1, 2, 0), CString(L""));
}

// A text given by its characters is declined as the same text given by a
// pointer: it may stand inside a longer text, and ends at a null character.
TEST(DeclinePhraseTest, TextsGivenByTheirCharacters) {
    const std::wstring name = L"Кузнецова Ольга";
    const std::wstring_view surname = std::wstring_view(name).substr(0, 9);
    EXPECT_EQ(DeclinePhrase(surname, PhraseModeSurname, PhraseFeminine, 3, 0), CString(L"Кузнецовой"));
    const std::wstring withNull(L"Смирнов\0ич", 10);
    EXPECT_EQ(DeclinePhrase(std::wstring_view(withNull), PhraseModeSurname, PhraseMasculine, 2, 0),
              DeclinePhrase(withNull.c_str(), PhraseModeSurname, PhraseMasculine, 2, 0));
    EXPECT_EQ(DeclinePhrase(std::wstring_view(withNull), PhraseModeSurname, PhraseMasculine, 2, 0),
              CString(L"Смирнова"));
    for (const wchar_t* text : {L"генеральный директор", L"пять", L"г. Москва", L""})
        for (const int mode : {PhraseModePhrase, PhraseModeSurname, PhraseModeNumeral})
            EXPECT_EQ(DeclinePhrase(std::wstring_view(text), mode, PhraseMasculine, 2, 0),
                      DeclinePhrase(text, mode, PhraseMasculine, 2, 0));
}

TEST(DeclinePhraseTest, SurnamesUntouchedWhereTheHeadEndsInACapital) {
    const PhraseCase cases[] = {
        {L"Иванов Иван Иванович", PhraseModeSurname, 1, 2, 0, L"Иванов Иван Иванович"},
    };
    ExpectPhrases(cases);
}

TEST(DeclinePhraseTest, Surnames) {
    const PhraseCase cases[] = {
        {L"Иванов И.И.", 0, 1, 2, 0, L"Иванова И.И."},
        {L"Иванова И.И.", 0, 1, 3, 0, L"Ивановой И.И."},
        {L"Иванова И.И.", PhraseModeSurname, 1, 3, 0, L"Ивановой И.И."},
        {L"Петров-Водкин", PhraseModeSurname, 1, 2, 0, L"Петрова-Водкина"},
    };
    ExpectPhrases(cases);
}

TEST(DeclinePhraseTest, NumeralPhrases) {
    const PhraseCase cases[] = {
        {L"двадцать пять", PhraseModeNumeral, 1, 2, 0, L"двадцати пяти"},
    };
    ExpectPhrases(cases);
}

// The adjectives between a counting numeral and its noun, by each ending they
// may have, and a genitive plural in -ок.
TEST(DeclinePhraseTest, CountedNounsWithAdjectives) {
    const PhraseCase cases[] = {
        {L"две новые копии", 0, 1, 2, 0, L"двух новых копий"},
        {L"две новые копии", 0, 1, 6, 0, L"двумя новыми копиями"},
        {L"две другие копии", 0, 1, 3, 0, L"двум другим копиям"},
        {L"две другие копии", 0, 1, 4, 0, L"две другие копии"},
        {L"пять других экземпляров", 0, 1, 3, 0, L"пяти другим экземплярам"},
        {L"пять других экземпляров", 0, 1, 6, 0, L"пятью другими экземплярами"},
        {L"пять сделок", 0, 1, 3, 0, L"пяти сделкам"},
        {L"пять сделок", 0, 1, 6, 0, L"пятью сделками"},
    };
    ExpectPhrases(cases);
}

TEST(DeclinePhraseTest, LongWordExamples) {
    const PhraseCase cases[] = {
        // The name in apposition declines with its role, never left half declined.
        {L"генеральный директор Иванов Иван Иванович", 0, 1, 2, 0,
         L"генерального директора Иванова Ивана Ивановича"},
        {L"генеральный директор Иванов Иван Иванович", 0, 1, 4, 0,
         L"генерального директора Иванова Ивана Ивановича"},
        {L"генеральный директор Иванов Иван Иванович", 0, 1, 6, 0,
         L"генеральным директором Ивановым Иваном Ивановичем"},
        {L"Генеральный Директор", 0, 1, 2, 0, L"Генерального Директора"},
        {L"главный бухгалтер", 0, 1, 4, 0, L"главного бухгалтера"},
        {L"г. Москва", 0, 1, 2, 0, L"г.&nbsp;Москвы"},
        {L"г.Москва", 0, 1, 2, 0, L"г.&nbsp;Москвы"},
        {L"г. Москва", 0, 1, 6, 0, L"г.&nbsp;Москвой"},
        {L"Москва г.", 0, 1, 2, 0, L"Москвы г."},
        // A name in -ов before the suffix declines as a town, not as a surname.
        {L"Ростов г.", 0, 1, 6, 0, L"Ростовом г."},
        {L"Ростов г.", 0, 1, 2, 0, L"Ростова г."},
        {L"Пушкин г.", 0, 1, 6, 0, L"Пушкином г."},
        {L"Ростов-на-Дону г.", 0, 1, 6, 0, L"Ростовом-на-Дону г."},
        {L"Сергиев Посад г.", 0, 1, 6, 0, L"Сергиев Посад г."}, // as г. Сергиев Посад
        {L"директор   по   развитию", 0, 1, 2, 0, L"директора  по   развитию"},
        // A pronoun ending in a consonant agrees with its noun.
        {L"наш директор", 0, 1, 4, 1, L"нашего директора"},
        {L"ваш представитель", 0, 1, 3, 1, L"вашему представителю"},
        {L"этот договор", 0, 1, 2, 0, L"этого договора"},
        {L"тот договор", 0, 1, 6, 0, L"тем договором"},
        {L"весь товар", 0, 1, 6, 0, L"всем товаром"},
        {L"Наш директор", 0, 1, 2, 1, L"Нашего директора"},
    };
    ExpectPhrases(cases);
}

TEST(FindPhraseHeadEndTest, EndsAfterTheFirstNoun) {
    const struct {
        const wchar_t* text;
        int end;
    } cases[] = {
        {L"общее собрание участников", 16},
        {L"совет директоров", 7},
        {L"управляющая организация", -1},
        {L"покупатель и продавец", 12},
        {L"ценные и именные бумаги", -1},
        {L"права или обязанности", 7},
        {L"новые или старые дома", -1},
        {L"и продавец", 3},
        {L"или продавец", 5},
        {L"реализация товаров", 12},
        {L"текущий ремонт", -1},
        {L"земля участок", 7},
        {L"моя семья", -1},
        {L"Иванов Иван", 8},
        {L"ООО Ромашка", 5},
        {L"ОБЩЕЕ СОБРАНИЕ УЧАСТНИКОВ", 16},
        {L"директор   по", 10},
        {L"кот", -1},
        {L"", -1},
        {L" кот", 2},
        {L"е кот", -1},
        {L"ие кот", -1},
        {L"ние кот", -1},
        {L"ание кот", 6},
        {L"станций метро", 9}, // -ций and -лй end it
        {L"лй кот", 4},
        {L"птичьи перья", -1}, // -чьи, -жьи, -шьи go on
        {L"вражьи силы", -1},
        {L"шьи кот", -1},
        // The engine's forms tell a noun and an adjective apart where the ending cannot.
        {L"комиссия экспертов", 10},
        {L"полномочия директора", 12},
        {L"условие договора", 9},
        {L"исполняющий обязанности директора", 13}, // the next word does not agree
        {L"временно отсутствующий работник", -1},   // an adverb goes on
        {L"Мария Ивановна", -1},                    // names are left to the endings
    };
    for (const auto& c : cases) EXPECT_EQ(FindPhraseHeadEnd(c.text), c.end) << Utf8(c.text);
}

TEST(DeclineEachWordTest, JoinsWithOneBlank) {
    const struct {
        const wchar_t* text;
        int nCase;
        int mode;
        int animate;
        const wchar_t* result;
    } cases[] = {
        {L"кот", 2, 0, 0, L"кота"},
        {L"кот  пёс ", 2, 0, 0, L"кота пса"},
        {L"кот  и  пёс", 2, 0, 0, L"кота и пса"},
        {L"наш кот", 4, 0, 0, L"нашего кота"},
        {L"наш дом", 4, 0, 0, L"наш дом"},
        {L"ваш пёс", 4, 0, 0, L"вашего пса"},
        {L"мой кот", 4, 0, 0, L"моего кота"},
        {L"мой дом", 4, 0, 0, L"мой дом"},
        {L"мой дом", 4, 0, 1, L"моего дом"},
        {L"ООО Р", 2, 0, 0, L"ООО Р"},
        {L"два   три", 2, PhraseModeNumeral, 0, L"двух трех"},
        {L"", 2, 0, 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclineEachWord(c.text, c.nCase, c.mode, c.animate), CString(c.result)) << Utf8(c.text);
}

TEST(DeclineWordKeepCaseTest, KeepsLetterCase) {
    const struct {
        const wchar_t* word;
        int nCase;
        const wchar_t* result;
    } cases[] = {
        {L"кот", 2, L"кота"},
        {L"Кот", 2, L"Кота"},
        {L" Кот ", 6, L"Котом"},
        {L"КОТ", 2, L"КОТ"},
        {L"коТ", 2, L"коТ"},
        {L"ИП", 2, L"ИП"},
        {L"ул.", 2, L"ул."},
        {L"я", 2, L"я"},
        {L"Он", 2, L"Его"},
        {L"Лёд", 2, L"Льда"},
        {L"Ёрш", 2, L"Ерша"},
        {L"ОнА", 2, L"ОнА"},
        {L"КоТы", 2, L"КоТов"},
        {L"Ростов-на-Дону", 2, L"Ростова-на-Дону"},
        {L"Кот-Мурлыка", 2, L"Кота-Мурлыки"}, // both parts decline, each keeps its capital
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclineWordKeepCase(c.word, c.nCase, 0), CString(c.result)) << Utf8(c.word);
}

TEST(GetPhraseGenderTest, GenderOfTheHead) {
    const struct {
        const wchar_t* text;
        int animateIn;
        int gender;
        int animateOut;
    } cases[] = {
        {L"ООО", 7, PhraseMasculine, 7},
        {L"", 7, PhraseMasculine, 7},
        {L"кот Васька", 0, PhraseMasculine, 1},
        {L"она", 7, PhraseFeminine, 0},
        {L"Она", 7, PhraseFeminine, 0},
        {L"оно", 7, PhraseNeuter, 0},
        {L"мы", 7, PhrasePlural, 1},
        {L"все", 7, PhrasePlural, 7},
        {L"яма в земле", 7, PhraseFeminine, 0},
    };
    for (const auto& c : cases) {
        int animate = c.animateIn;
        EXPECT_EQ(GetPhraseGender(c.text, &animate), c.gender) << Utf8(c.text);
        EXPECT_EQ(animate, c.animateOut) << Utf8(c.text);
    }
}

TEST(GetPhraseGenderTest, LongWordExamples) {
    const struct {
        const wchar_t* text;
        int gender;
        int animateOut;
    } cases[] = {
        {L"генеральный директор Иванов", PhraseMasculine, 1},
        {L"управляющая организация", PhraseFeminine, 7},
        {L"Общество с ограниченной ответственностью", PhraseNeuter, 7},
        {L"комиссия экспертов", PhraseFeminine, 7},
    };
    for (const auto& c : cases) {
        int animate = 7;
        EXPECT_EQ(GetPhraseGender(c.text, &animate), c.gender) << Utf8(c.text);
        if (c.animateOut == 1) {
            EXPECT_EQ(animate, 1) << Utf8(c.text);
        }
    }
}

TEST(GetPhraseGenderTest, PluralInY) {
    int animate = 7;
    EXPECT_EQ(GetPhraseGender(L"стороны", &animate), PhrasePlural);
}

} // namespace

namespace {

// Forms decided by the phrase's structure: a governed group stays whatever
// its words, a participle's noun behind its own words declines with it, a
// settlement's region stays, numerals and ordinals go by their kind.
TEST(DeclinePhraseTest, FormsByTheStructure) {
    const PhraseCase cases[] = {
        {L"заведующий отделом продаж", 0, 1, 2, 0, L"заведующего отделом продаж"},
        {L"заведующая отделом материального учета", 0, 1, 6, 0, L"заведующей отделом материального учета"},
        {L"управляющая филиалом банка", 0, 1, 2, 0, L"управляющей филиалом банка"},
        {L"заключивший договор покупатель", 0, 1, 2, 0, L"заключившего договор покупателя"},
        {L"лишенная родительских прав мать", 0, 1, 2, 0, L"лишенной родительских прав матери"},
        {L"подписанное главным бухгалтером заключение", 0, 1, 2, 0, L"подписанного главным бухгалтером заключения"},
        {L"назначенный судом независимый эксперт", 0, 1, 2, 0, L"назначенного судом независимого эксперта"},
        {L"своевременно не оплаченный товар", 0, 1, 2, 0, L"своевременно не оплаченного товара"},
        {L"правомерно заключенный договор", 0, 1, 7, 0, L"правомерно заключенном договоре"},
        {L"г. Жуковский Московской области", 0, 1, 2, 0, L"г.&nbsp;Жуковского Московской области"},
        {L"пос. Первомайский Тульской области", 0, 1, 6, 0, L"пос. Первомайским Тульской области"},
        {L"с. Никольское Владимирской области", 0, 1, 2, 0, L"с. Никольского Владимирской области"},
        {L"г. Луга", 0, 1, 2, 0, L"г.&nbsp;Луги"},
        {L"г. Кола", 0, 1, 6, 0, L"г.&nbsp;Колой"},
        {L"сорок третий судебный участок", 0, 1, 2, 0, L"сорок третьего судебного участка"},
        {L"сорок третий судебный участок", 0, 1, 6, 0, L"сорок третьим судебным участком"},
        {L"двадцать пятая статья", 0, 1, 3, 0, L"двадцать пятой статье"},
        {L"сто первое заседание", 0, 1, 7, 0, L"сто первом заседании"},
        {L"пять заданий", 0, 1, 2, 0, L"пяти заданий"},
        {L"двадцать пять комиссий", 0, 1, 6, 0, L"двадцатью пятью комиссиями"},
        {L"2-й квартал", 0, 1, 2, 0, L"2-го квартала"},
        {L"2-я очередь", 0, 1, 4, 0, L"2-ю очередь"},
        {L"тысяча двести евро", 0, 1, 2, 0, L"тысячи двухсот евро"},
        {L"тысяча двести евро", 0, 1, 4, 0, L"тысячу двести евро"},
        {L"две тысячи рублей", 0, 1, 3, 0, L"двум тысячам рублей"},
        {L"две тысячи рублей пятьдесят копеек", 0, 1, 2, 0, L"двух тысяч рублей пятидесяти копеек"},
        {L"три целых две десятых", 0, 1, 2, 0, L"трех целых двух десятых"},
        {L"три целых две десятых", 0, 1, 6, 0, L"тремя целыми двумя десятыми"},
        {L"одна целая одна десятая", 0, 1, 4, 0, L"одну целую одну десятую"},
        {L"кресло-кровать", 0, 1, 2, 0, L"кресла-кровати"},
    };
    ExpectPhrases(cases);
}

// A figure and the words behind it under a case command: the figure stays,
// an ordinal's ending and the nouns go by the case.
TEST(DeclineFigurePhraseTest, FiguresWithWords) {
    const struct {
        const wchar_t* text;
        int nCase;
        const wchar_t* result; // nullptr: not a figure with words
    } cases[] = {
        {L"2-й квартал", 2, L"2-го квартала"},
        {L"2-й квартал", 7, L"2-м квартале"},
        {L"3-я очередь", 3, L"3-й очереди"},
        {L"4 экземпляра", 2, L"4 экземпляров"},
        {L"4 экземпляра", 6, L"4 экземплярами"},
        {L"4 экземпляра", 4, L"4 экземпляра"},
        {L"12 месяцев", 3, L"12 месяцам"},
        {L"21 день", 2, L"21 дня"},
        {L"2 свидетеля", 4, L"2 свидетелей"},
        {L"5 свидетелей", 4, L"5 свидетелей"},
        {L"2 000 экземпляров", 6, L"2 000 экземплярами"},
        {L"1 001 экземпляр", 2, L"1 001 экземпляра"},
        {L"1\u00A0500 рублей", 6, L"1\u00A0500 рублями"},
        {L"1 200-й день", 2, L"1 200-го дня"},
        {L"5 рублей 3 копейки", 3, L"5 рублям 3 копейкам"},
        {L"21 рубль 01 копейка", 6, L"21 рублем 01 копейкой"},
        {L"квартал", 2, nullptr},
        {L"12", 2, nullptr},
        {L"10-15 дней", 2, nullptr},     // a range is no figure
        {L"15,000 рублей", 2, nullptr},  // nor a number that reads two ways
        {L"\u0663 экземпляра", 2, nullptr}, // nor digits of another script
        {L"2,5 процента", 6, nullptr},   // a fraction keeps its noun: not by the whole 2
    };
    for (const auto& c : cases) {
        CString result(L"unset");
        const bool taken = DeclineFigurePhrase(CString(c.text), c.nCase, &result);
        EXPECT_EQ(taken, c.result != nullptr) << Utf8(c.text);
        if (c.result) {
            EXPECT_EQ(result, CString(c.result)) << Utf8(c.text) << " case " << c.nCase;
        }
    }
}

// A figure in digit groups ("2 000", "1 500 000", a blank, a no-break or a
// thin space between them) is the number every reader of a figure takes:
// the nouns it counts and an ordinal's ending go by the whole number, as
// behind the same figure without groups, through the case command's phrase
// and the figure's own route alike. Figures generated with a fixed seed,
// every tail that chooses a noun's form among them.
TEST(DeclineFigurePhraseTest, AFigureInGroupsDeclinesAsTheWholeNumber) {
    // A counted noun in the nominative after a figure ending in 1, in 2 to
    // 4, and in any other (11 to 14 among them); an ordinal's words.
    const struct {
        const wchar_t* one;
        const wchar_t* few;
        const wchar_t* many;
    } nouns[] = {
        {L"экземпляр", L"экземпляра", L"экземпляров"}, {L"рубль", L"рубля", L"рублей"},
        {L"копия", L"копии", L"копий"},                {L"день", L"дня", L"дней"},
        {L"свидетель", L"свидетеля", L"свидетелей"},   {L"сторона", L"стороны", L"сторон"},
    };
    const wchar_t* const ordinals[] = {L"-й квартал", L"-я очередь", L"-е полугодие", L"-ый этап"};
    const wchar_t separators[] = {L' ', L'\u00A0', L'\u2009', L'\u202F'};
    const wchar_t* const tails[] = {L"000", L"001", L"002", L"011", L"014", L"021", L"105", L"500", L"999"};
    constexpr int kCaseCodes[] = {1, 2, 3, 4, 5, 6, 7};
    std::mt19937 random(2000);
    const auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    int groupsTaken = 0;
    for (int n = 0; n < 600; ++n) {
        // One to three digits, up to two groups of three, then the tail group.
        std::wstring plain = std::to_wstring(1 + pick(999));
        std::wstring grouped = plain;
        const wchar_t separator = separators[pick(std::size(separators))];
        for (size_t group = pick(3); group > 0; --group) {
            const std::wstring digits = std::to_wstring(1000 + pick(1000)).substr(1);
            plain += digits;
            grouped += separator + digits;
        }
        const std::wstring tail = tails[pick(std::size(tails))];
        plain += tail;
        grouped += separator + tail;
        const int lastTwo = std::stoi(tail.substr(1));
        std::wstring words;
        if (pick(4) == 0) {
            words = ordinals[pick(std::size(ordinals))];
        } else {
            const auto& noun = nouns[pick(std::size(nouns))];
            const bool teen = lastTwo >= 11 && lastTwo <= 14;
            words = std::wstring(L" ") + (teen                ? noun.many
                                          : lastTwo % 10 == 1 ? noun.one
                                          : lastTwo % 10 >= 2 && lastTwo % 10 <= 4 ? noun.few
                                                                                   : noun.many);
        }
        for (const int nCase : kCaseCodes) {
            const std::string label = WideToUtf8(grouped + words) + " case " + std::to_string(nCase);
            CString plainForm;
            CString groupedForm;
            const bool plainTaken = DeclineFigurePhrase(CString(plain + words), nCase, &plainForm);
            ASSERT_TRUE(plainTaken) << label;
            EXPECT_TRUE(DeclineFigurePhrase(CString(grouped + words), nCase, &groupedForm)) << label;
            const std::wstring expected = grouped + plainForm.str().substr(plain.size());
            EXPECT_EQ(WideToUtf8(groupedForm.str()), WideToUtf8(expected)) << label;
            const CString phrase = DeclinePhrase(grouped + words, PhraseModePhrase, PhraseFeminine, nCase, 0);
            const CString plainPhrase = DeclinePhrase(plain + words, PhraseModePhrase, PhraseFeminine, nCase, 0);
            EXPECT_EQ(WideToUtf8(phrase.str()), WideToUtf8(grouped + plainPhrase.str().substr(plain.size()))) << label;
            ++groupsTaken;
        }
    }
    EXPECT_GT(groupsTaken, 3000);
}

// A sum in figures with its kopecks ("21 000 рублей 01 копейка") declines
// in each of its parts: the kopecks take the case as the roubles do, each
// part as it declines alone. Sums generated with a fixed seed, every form of
// both nouns among them.
TEST(DeclineFigurePhraseTest, TheKopecksOfASumInFiguresTakeTheCase) {
    const auto nounAfter = [](long long number, const wchar_t* one, const wchar_t* few, const wchar_t* many) {
        const long long lastTwo = number % 100;
        if (lastTwo >= 11 && lastTwo <= 14) return many;
        return lastTwo % 10 == 1 ? one : lastTwo % 10 >= 2 && lastTwo % 10 <= 4 ? few : many;
    };
    const wchar_t separators[] = {L' ', L'\u00A0'};
    constexpr int kCaseCodes[] = {1, 2, 3, 4, 5, 6, 7};
    std::mt19937 random(1999);
    const auto pick = [&random](long long count) {
        return std::uniform_int_distribution<long long>(0, count - 1)(random);
    };
    for (int n = 0; n < 300; ++n) {
        const long long roubles = pick(4) == 0 ? 1 + pick(30) : 1 + pick(10000000);
        std::wstring figure = std::to_wstring(roubles);
        if (pick(2) == 1)
            for (size_t at = figure.size() > 3 ? figure.size() - 3 : 0; at > 0; at = at > 3 ? at - 3 : 0)
                figure.insert(at, 1, separators[pick(std::size(separators))]);
        const std::wstring roublesPart = figure + L" " + nounAfter(roubles, L"рубль", L"рубля", L"рублей");
        const long long kopecks = 1 + pick(99);
        std::wstring kopeckFigure = std::to_wstring(kopecks);
        if (kopecks < 10 && pick(2) == 1) kopeckFigure.insert(0, 1, L'0');
        const std::wstring kopecksPart = kopeckFigure + L" " + nounAfter(kopecks, L"копейка", L"копейки", L"копеек");
        for (const int nCase : kCaseCodes) {
            const std::string label = WideToUtf8(roublesPart + L" " + kopecksPart) + " case " + std::to_string(nCase);
            CString whole;
            CString first;
            CString second;
            ASSERT_TRUE(DeclineFigurePhrase(CString(roublesPart), nCase, &first)) << label;
            ASSERT_TRUE(DeclineFigurePhrase(CString(kopecksPart), nCase, &second)) << label;
            EXPECT_TRUE(DeclineFigurePhrase(CString(roublesPart + L" " + kopecksPart), nCase, &whole)) << label;
            EXPECT_EQ(WideToUtf8(whole.str()), WideToUtf8(first.str() + L" " + second.str())) << label;
            const CString phrase =
                DeclinePhrase(roublesPart + L" " + kopecksPart, PhraseModePhrase, PhraseFeminine, nCase, 0);
            EXPECT_EQ(WideToUtf8(phrase.str()), WideToUtf8(first.str() + L" " + second.str())) << label;
        }
    }
}

} // namespace

namespace {

// A form that is no word is never printed: a common word whose form the
// Russian dictionary lacks, where it knows the word as typed and another of
// its forms, is printed as typed. A word whose other forms the dictionary
// lacks too, a form with a stem of the engine's own, a name and a word the
// dictionary lacks as typed keep the engine's forms.
TEST(DeclineWordKeepCaseTest, AFormThatIsNoWordIsPrintedAsTyped) {
    const struct {
        const wchar_t* word;
        int nCase;
        const wchar_t* result;
    } cases[] = {
        {L"учета", 6, L"учета"},      // not учетой
        {L"продаж", 6, L"продаж"},    // not продажом
        {L"тары", 3, L"тарам"},       // the dictionary has no plural of тара
        {L"полгода", 3, L"полугоду"}, // the engine's own stem
        {L"договор", 2, L"договора"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclineWordKeepCase(CString(c.word), c.nCase, 0), CString(c.result))
            << Utf8(c.word) << " case " << c.nCase;
}

} // namespace
