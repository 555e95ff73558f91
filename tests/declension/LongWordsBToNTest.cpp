// The long-word routines for б в г д ж з й к л м н: one table per routine,
// from the forms each must give, the answers the plural routines read when they
// probe a singular stem (case 0, and case 5 for в and д), the adjectives that
// take the caller's animacy for their accusative, and the words no rule takes.
#include "declension/DeclineWord.h"
#include "declension/Routines.h"
#include "declension/RoutineTables.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "LongWordChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace longword;

TEST(DeclineLongBTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"сугроб", {L"сугроб", L"сугроба", L"сугробу", L"сугроб", L"сугробом", L"сугробе"}, 1, 0},
        {L"душегуб", {L"душегуб", L"душегуба", L"душегубу", L"душегуба", L"душегубом", L"душегубе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongB, words);
    const Row rows[] = {
        {L"ксенофоб", 4, L"ксенофоба", 1, 1},
        {L"гардероб", 4, L"гардероб", 1, 0},  // -роб
        {L"короб", 4, L"короб", 1, 0},        // the whole word
        {L"микрокороб", 4, L"микрокороба", 1, 1}, // -короб
        {L"жизнелюб", 4, L"жизнелюба", 1, 0}, // animate paradigm, reported inanimate
        {L"сугрёб", 2, L"сугрёба", 1, U},     // -рёб keeps the caller's animacy
        {L"сугрёб", 4, L"сугрёб", 1, U, 1},
        // Probes: case 0 gives the word; a four-letter stem is read like a longer word.
        {L"душегуб", 0, L"душегуб", 1, 1},
        {L"сугроб", 0, L"сугроб", 1, 0},
        {L"краб", 0, L"краб", 1, 1},
        // No rule: -иб other than -гиб, -шиб.
        {L"колиб", 2, L"колиба", 1, 0},
    };
    ExpectRows(DeclineLongB, rows);
}

TEST(DeclineLongVTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"состав", {L"состав", L"состава", L"составу", L"состав", L"составом", L"составе"}, 1, 0},
        {L"иванов", {L"иванов", L"иванова", L"иванову", L"иванов", L"ивановым", L"иванове"}, 1, 0},
        {L"клопов", {L"клопов", L"клопова", L"клопову", L"клопова", L"клоповым", L"клопове"}, 1, 1},
    };
    ExpectParadigms(DeclineLongV, words);
    const Row rows[] = {
        {L"ярослав", 4, L"ярослава", 1, 1},
        {L"святослав", 4, L"святослава", 1, 1},
        {L"станислав", 4, L"станислава", 1, 1},
        {L"рукав", 4, L"рукав", 1, 1}, // inanimate paradigm, reported animate
        {L"волхв", 4, L"волхва", 1, 0},
        {L"воробьёв", 5, L"воробьёвым", 1, 0},
        {L"сергеев", 4, L"сергеев", 1, 0},
        // Probes: case 0 gives the word; case 5 tells -ом from -ым.
        {L"удав", 0, L"удав", 1, 1},
        {L"состав", 0, L"состав", 1, 0},
        {L"иванов", 0, L"иванов", 1, 0},
        {L"состав", 5, L"составом", 1, 0},
        {L"рукав", 5, L"рукавом", 1, 1},
        {L"иванов", 5, L"ивановым", 1, 0},
        {L"клопов", 5, L"клоповым", 1, 1},
        // No rule: -ев after a letter not listed.
        {L"шевчев", 2, L"шевчев", U, U},
        {L"шевчев", 5, L"шевчев", U, U},
    };
    ExpectRows(DeclineLongV, rows);
}

TEST(DeclineLongGTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"биолог", {L"биолог", L"биолога", L"биологу", L"биолога", L"биологом", L"биологе"}, 1, 1},
        {L"порог", {L"порог", L"порога", L"порогу", L"порог", L"порогом", L"пороге"}, 1, 0},
    };
    ExpectParadigms(DeclineLongG, words);
    const Row rows[] = {
        {L"педагог", 4, L"педагога", 1, 1},
        {L"каталог", 4, L"каталог", 1, 0},
        {L"пирог", 4, L"пирог", 1, 0},
        {L"монолог", 4, L"монолог", 1, 0}, // -онолог
        {L"полог", 4, L"полог", 1, 0},     // the whole word, not -олог
        {L"носорог", 4, L"носорога", 1, 1},
        {L"единорог", 4, L"единорога", 1, 1},
        {L"хирург", 4, L"хирурга", 1, 1},
        // The cities in -бург are things.
        {L"екатеринбург", 4, L"екатеринбург", 1, 0},
        {L"санкт-петербург", 2, L"санкт-петербурга", 1, 0},
        {L"биолог", 0, L"биолог", 1, 1},
        {L"овраг", 4, L"овраг", 1, 0},
        // No rule: -ёг, -озг.
        {L"ромбёг", 2, L"ромбёг", U, U},
        {L"костномозг", 2, L"костномозга", 1, 0},
    };
    ExpectRows(DeclineLongG, rows);
}

TEST(DeclineLongDTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"завод", {L"завод", L"завода", L"заводу", L"завод", L"заводом", L"заводе"}, 1, 0},
        {L"садовод", {L"садовод", L"садовода", L"садоводу", L"садовода", L"садоводом", L"садоводе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongD, words);
    const Row rows[] = {
        {L"пешеход", 4, L"пешехода", 1, 1},
        {L"верблюд", 4, L"верблюда", 1, 1},
        {L"народ", 4, L"народ", 1, 0},
        // -реход: a person only when the word begins with м.
        {L"мореход", 4, L"морехода", 1, 1},
        {L"переход", 4, L"переход", 1, 0},
        // -овод: five letters a thing, longer a person, -ровод a thing.
        {L"довод", 4, L"довод", 1, 0},
        {L"пчеловод", 4, L"пчеловода", 1, 1},
        {L"хоровод", 4, L"хоровод", 1, 0},
        // -щевод: a thing when the word holds пище.
        {L"пищевод", 4, L"пищевод", 1, 0},
        {L"овощевод", 4, L"овощевода", 1, 1},
        // -сброд: a person from seven letters on.
        {L"осброд", 4, L"осброд", 1, 0},
        {L"пересброд", 4, L"пересброда", 1, 1},
        // Whole words: взвод a thing, демид a person (-мид is a thing).
        {L"взвод", 4, L"взвод", 1, 0},
        {L"подвзвод", 4, L"подвзвода", 1, 1},
        {L"демид", 4, L"демида", 1, 1},
        {L"пирамид", 4, L"пирамид", 1, 0},
        // гололёд is a thing; -лёд still reports animacy 0 to the probes.
        {L"гололёд", 4, L"гололёд", 1, 0},
        {L"гололёд", 2, L"гололёда", 1, 0},
        {L"гололёд", 0, L"гололёд", 1, 0},
        // Probes with case 0 and case 5.
        {L"овод", 0, L"овод", 1, 1},
        {L"завод", 0, L"завод", 1, 0},
        {L"садовод", 5, L"садоводом", 1, 1},
        {L"переход", 5, L"переходом", 1, 0},
        // No rule: -йд other than -айд, -ййд; -жд.
        {L"фрейд", 4, L"фрейд", 1, 0},
        {L"прежд", 5, L"преждом", 1, 0},
    };
    ExpectRows(DeclineLongD, rows);
}

TEST(DeclineLongZhTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"гараж", {L"гараж", L"гаража", L"гаражу", L"гараж", L"гаражом", L"гараже"}, 1, 0},
        {L"сторож", {L"сторож", L"сторожа", L"сторожу", L"сторожа", L"сторожом", L"стороже"}, 1, 1},
        // The stress moves to the ending and ё becomes е.
        {L"платёж", {L"платёж", L"платежа", L"платежу", L"платёж", L"платежом", L"платеже"}, 1, 0},
    };
    ExpectParadigms(DeclineLongZh, words);
    const Row rows[] = {
        {L"страж", 4, L"стража", 1, 1},
        {L"стриж", 4, L"стрижа", 1, 1},
        {L"вираж", 4, L"вираж", 1, 0},  // -раж without ст
        {L"париж", 4, L"париж", 1, 0},  // -риж without ст
        {L"грабёж", 2, L"грабежа", 1, 0},
        {L"падёж", 6, L"падеже", 1, 0},
        {L"чертёж", 5, L"чертежом", 1, 0},
        {L"мятёж", 4, L"мятёж", 1, 0},
        {L"рубеж", 2, L"рубежа", 1, 0},
        // No rule: -ёж other than the seven, -ож other than -рож.
        {L"векёж", 2, L"векёжа", 1, 0},
        {L"отлож", 2, L"отложа", 1, 0},
    };
    ExpectRows(DeclineLongZh, rows);
}

TEST(DeclineLongZTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"арбуз", {L"арбуз", L"арбуза", L"арбузу", L"арбуз", L"арбузом", L"арбузе"}, 1, 0},
        {L"водолаз", {L"водолаз", L"водолаза", L"водолазу", L"водолаза", L"водолазом", L"водолазе"}, 1, 1},
    };
    ExpectParadigms(DeclineLongZ, words);
    const Row rows[] = {
        {L"маркиз", 4, L"маркиза", 1, 1},
        {L"киргиз", 4, L"киргиза", 1, 1},
        {L"разрез", 4, L"разрез", 1, 0},
        {L"образ", 4, L"образ", 1, 0},
        {L"прообраз", 4, L"прообраз", 1, 0},
        {L"дикообраз", 4, L"дикообраза", 1, 1},
        {L"француз", 4, L"француза", 1, 1},
        {L"образ", 0, L"образ", 1, 0},
        {L"маркиз", 0, L"маркиз", 1, 1},
        {L"карапуз", 4, L"карапуза", 1, 1},
        {L"карапуз", 0, L"карапуз", 1, 1},
        // No rule: -уз after a letter not listed.
        {L"укуз", 2, L"укуза", 1, 0},
    };
    ExpectRows(DeclineLongZ, rows);
}

TEST(DeclineLongJTest, AdjectivesTakeTheCallersAnimacyForTheAccusative) {
    const Row rows[] = {
        {L"новый", 1, L"новый", 1, U, 0},
        {L"новый", 2, L"нового", 1, U, 0},
        {L"новый", 3, L"новому", 1, U, 0},
        {L"новый", 4, L"новый", 1, U, 0},
        {L"новый", 4, L"нового", 1, U, 1},
        {L"новый", 5, L"новым", 1, U, 1},
        {L"новый", 6, L"новом", 1, U, 1},
        {L"большой", 4, L"большой", 1, U, 0},
        {L"большой", 4, L"большого", 1, U, 1},
        {L"большой", 5, L"большим", 1, U, 0},
        {L"золотой", 5, L"золотым", 1, U, 0},
        {L"золотой", 4, L"золотого", 1, U, 1},
        {L"синий", 2, L"синего", 1, U, 0},
        {L"синий", 4, L"синий", 1, U, 0},
        {L"синий", 4, L"синего", 1, U, 1},
        {L"синий", 6, L"синем", 1, U, 0},
        {L"мягкий", 2, L"мягкого", 1, U, 0},
        {L"мягкий", 5, L"мягким", 1, U, 0},
        {L"лисий", 2, L"лисьего", 1, U, 0},
        {L"лисий", 4, L"лисий", 1, U, 0},
        {L"лисий", 4, L"лисьего", 1, U, 1},
        {L"лисий", 5, L"лисьим", 1, U, 0},
        // божий alone; медвежий and верблюжий by their first letter.
        {L"божий", 2, L"божьего", 1, U, 0},
        {L"всебожий", 2, L"всебожего", 1, U, 0},
        {L"медвежий", 2, L"медвежьего", 1, U, 0},
        {L"свежий", 2, L"свежего", 1, U, 0},
        {L"верблюжий", 3, L"верблюжьему", 1, U, 0},
        {L"неуклюжий", 3, L"неуклюжему", 1, U, 0},
        {L"ничий", 2, L"ничьего", 1, U, 0},
        {L"лисничий", 2, L"лисничего", 1, U, 0},
        // Case 0: the word less its last two letters.
        {L"новый", 0, L"нов", 1, U, 0},
        {L"большой", 0, L"больш", 1, U, 1},
        {L"синий", 0, L"син", 1, U, 0},
    };
    ExpectRows(DeclineLongJ, rows);
}

TEST(DeclineLongJTest, DeclinesItsNouns) {
    const Paradigm6 words[] = {
        {L"сарай", {L"сарай", L"сарая", L"сараю", L"сарай", L"сараем", L"сарае"}, 1, 0},
        {L"лакей", {L"лакей", L"лакея", L"лакею", L"лакея", L"лакеем", L"лакее"}, 1, 1},
        {L"гений", {L"гений", L"гения", L"гению", L"гения", L"гением", L"гении"}, 1, 1},
        {L"кадмий", {L"кадмий", L"кадмия", L"кадмию", L"кадмий", L"кадмием", L"кадмии"}, 1, 0},
        // герой, ковбой and изгой are persons.
        {L"герой", {L"герой", L"героя", L"герою", L"героя", L"героем", L"герое"}, 1, 1},
        {L"ковбой", {L"ковбой", L"ковбоя", L"ковбою", L"ковбоя", L"ковбоем", L"ковбое"}, 1, 1},
    };
    ExpectParadigms(DeclineLongJ, words);
    const Row rows[] = {
        {L"супергерой", 4, L"супергероя", 1, 1},
        {L"изгой", 4, L"изгоя", 1, 1},
        {L"изгой", 0, L"изго", 1, 1},
        {L"покой", 4, L"покой", 1, U},
        {L"покой", 6, L"покое", 1, U, 0},
        {L"воробей", 2, L"воробья", 1, 1},
        {L"воробей", 4, L"воробья", 1, 1},
        {L"ручей", 2, L"ручья", 1, 0},
        {L"ручей", 4, L"ручей", 1, 0},
        {L"буржуй", 4, L"буржуя", 1, 1},
        {L"негодяй", 4, L"негодяя", 1, 1},
        {L"лентяй", 5, L"лентяем", 1, 1},
        {L"загуляй", 4, L"загуляя", 1, 0},
        {L"загуляй", 5, L"загуляем", 1, 0},
        {L"артемий", 4, L"артемия", 1, 0},
        // Case 0: the word less й, or less ей for -робей, -равей, -ловей, -чей.
        {L"сарай", 0, L"сара", 1, 0},
        {L"гений", 0, L"гени", 1, 1},
        {L"воробей", 0, L"вороб", 1, 1},
        {L"ручей", 0, L"руч", 1, 0},
        // No rule: -ёй, -эй, -ий after о or у.
        {L"гобёй", 2, L"гобёй", U, U},
        {L"хоккэй", 2, L"хоккэй", U, U},
        {L"пароий", 2, L"пароий", U, U},
        {L"ксуий", 0, L"ксуий", U, U},
    };
    ExpectRows(DeclineLongJ, rows);
}

TEST(DeclineLongKTest, DeclinesItsWordsInOkYokEk) {
    const Paradigm6 words[] = {
        {L"щенок", {L"щенок", L"щенка", L"щенку", L"щенка", L"щенком", L"щенке"}, 1, 1},
        {L"сорок", {L"сорок", L"сорока", L"сорока", L"сорок", L"сорока", L"сорока"}, 4, 0},
        {L"зятёк", {L"зятёк", L"зятька", L"зятьку", L"зятька", L"зятьком", L"зятьке"}, 1, 1},
    };
    ExpectParadigms(DeclineLongK, words);
    const Row rows[] = {
        {L"полусорок", 2, L"полусорка", 1, 0}, // -рок, no numeral
        {L"ребёнок", 2, L"ребёнка", 1, 1},
        {L"ребенок", 2, L"ребенка", 1, 1},
        {L"кусок", 4, L"кусок", 1, 0},
        {L"хорёк", 2, L"хорька", 1, 1},
        {L"намёк", 2, L"намёка", 1, 0},
        {L"игрок", 4, L"игрока", 1, 1},
        // Probes: the fleeting vowel goes with case 0.
        {L"щенок", 0, L"щен", 1, 1},
        {L"пасынок", 0, L"пасын", 1, 1},
        {L"подарок", 0, L"подар", 1, 0},
        {L"сорок", 0, L"сорок", 4, 0},
        // No rule: -гек, -иок.
        {L"пигек", 2, L"пигек", U, U},
        {L"пигек", 0, L"пигек", U, U},
        {L"бриок", 4, L"бриок", U, U},
    };
    ExpectRows(DeclineLongK, rows);
}

TEST(DeclineLongKTest, DeclinesItsWordsInIk) {
    const Row rows[] = {
        {L"техник", 4, L"техника", 1, 1},
        {L"работник", 4, L"работника", 1, 1},
        {L"учебник", 4, L"учебник", 1, 0},
        {L"электрик", 4, L"электрика", 1, 1},   // -ктрик of eight letters
        {L"диэлектрик", 4, L"диэлектрик", 1, 0}, // ten letters: -рик
        {L"задачник", 4, L"задачник", 1, 0},     // -дачник, first letter з
        {L"подачник", 4, L"подачника", 1, 1},
        {L"умник", 4, L"умника", 1, 1},
        {L"безумник", 4, L"безумника", 1, 1},   // a person (corrected)
        {L"парник", 4, L"парник", 1, 0},
        {L"ночник", 4, L"ночник", 1, 0},
        {L"напарник", 4, L"напарника", 1, 1},
        {L"циник", 4, L"циника", 1, 1},
        // The persons among the -ник words are animate, the things report 0.
        {L"наследник", 4, L"наследника", 1, 1},
        {L"сотрудник", 4, L"сотрудника", 1, 1},
        {L"всадник", 4, L"всадника", 1, 1},
        {L"проповедник", 4, L"проповедника", 1, 1},
        {L"угодник", 4, L"угодника", 1, 1},
        {L"негодник", 4, L"негодника", 1, 1},
        {L"должник", 4, L"должника", 1, 1},
        {L"должник", 0, L"должник", 1, 1},
        {L"сапожник", 4, L"сапожника", 1, 1},
        {L"критик", 4, L"критика", 1, 1},
        {L"бюджетник", 4, L"бюджетника", 1, 1},
        {L"праздник", 4, L"праздник", 1, 0},
        {L"родник", 4, L"родник", 1, 0},
        {L"рудник", 4, L"рудник", 1, 0},
        {L"заповедник", 4, L"заповедник", 1, 0},
        {L"ледник", 4, L"ледник", 1, 0},
        {L"виноградник", 4, L"виноградник", 1, 0},
        {L"ежегодник", 0, L"ежегодник", 1, 0},
        {L"праздник", 0, L"праздник", 1, 0},
        // No rule: -цик, -кик.
        {L"шприцик", 2, L"шприцика", 1, 0},
        {L"кикик", 2, L"кикика", 1, 0},
    };
    ExpectRows(DeclineLongK, rows);
}

TEST(DeclineLongKTest, DeclinesItsWordsAfterOtherLetters) {
    const Row rows[] = {
        {L"барсук", 4, L"барсука", 1, 1},
        {L"рыбак", 4, L"рыбака", 1, 1},
        {L"байбак", 4, L"байбака", 1, 1},
        {L"табак", 4, L"табак", 1, 0},
        {L"моряк", 4, L"моряка", 1, 1},
        {L"дурак", 0, L"дурак", 1, 1},
        {L"клерк", 4, L"клерка", 1, 1},
        // The kept endings write the gender only.
        {L"барак", 4, L"барак", 1, U, 1},
        {L"барак", 2, L"барака", 1, U, 0},
        {L"драк", 0, L"драк", 1, U, 0},
        {L"киоск", 5, L"киоском", 1, 0},
        // No rule: -урк, -хак, -зк.
        {L"шнурк", 2, L"шнурка", 1, 0},
        {L"шахак", 2, L"шахака", 1, 0},
        {L"сказк", 0, L"сказк", 1, 0},
    };
    ExpectRows(DeclineLongK, rows);
}

TEST(DeclineLongLTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"посол", {L"посол", L"посла", L"послу", L"посла", L"послом", L"после"}, 1, 1},
        {L"котел", {L"котел", L"котла", L"котлу", L"котел", L"котлом", L"котле"}, 1, 0},
        {L"козел", {L"козел", L"козла", L"козлу", L"козла", L"козлом", L"козле"}, 1, 1},
        // щегол is a bird: accusative щегла.
        {L"щегол", {L"щегол", L"щегла", L"щеглу", L"щегла", L"щеглом", L"щегле"}, 1, 1},
        {L"ствол", {L"ствол", L"ствола", L"стволу", L"ствол", L"стволом", L"стволе"}, 1, 0},
    };
    ExpectParadigms(DeclineLongL, words);
    const Row rows[] = {
        {L"котёл", 1, L"котел", 1, 0},
        {L"котёл", 2, L"котла", 1, 0},
        {L"дятел", 4, L"дятла", 1, 1},
        {L"хохол", 2, L"хохла", 1, 0},
        {L"хохол", 4, L"хохол", 1, 0},
        {L"генерал", 4, L"генерала", 1, 1},
        {L"минерал", 4, L"минерал", 1, 0},
        {L"адмирал", 4, L"адмирала", 1, 1},
        {L"материал", 4, L"материал", 1, 0},
        {L"новосёл", 4, L"новосёла", 1, 1},
        // -зёл and -сёл: the fleeting ё; the caller's animacy stays.
        {L"перезёл", 1, L"перезел", 1, U},
        {L"перезёл", 2, L"перезла", 1, U},
        {L"пасёл", 5, L"паслом", 1, U, 0},
        // Probes: the fleeting vowel goes with case 0.
        {L"посол", 0, L"пос", 1, 1},
        {L"козел", 0, L"коз", 1, 1},
        {L"котел", 0, L"кот", 1, 0},
        {L"стол", 0, L"стол", 1, 0}, // столы
        {L"генерал", 0, L"генерал", 1, 1},
        // No rule: -ьл, -ул after a letter not listed.
        {L"стамбул", 2, L"стамбул", U, U},
        {L"кобьл", 2, L"кобьла", 1, 0},
    };
    ExpectRows(DeclineLongL, rows);
}

TEST(DeclineLongMTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"агроном", {L"агроном", L"агронома", L"агроному", L"агронома", L"агрономом", L"агрономе"}, 1, 1},
        {L"поднаём", {L"поднаем", L"поднайма", L"поднайму", L"поднаем", L"поднаймом", L"поднайме"}, 1, U},
    };
    ExpectParadigms(DeclineLongM, words);
    const Row rows[] = {
        {L"альбом", 4, L"альбом", 1, U},
        {L"альбом", 4, L"альбом", 1, U, 0},
        {L"капитализм", 2, L"капитализма", 1, U, 0},
        {L"поднайм", 1, L"поднаем", 1, U},
        {L"поднайм", 2, L"поднайма", 1, U},
        {L"дозаем", 2, L"дозаема", 1, U, 0}, // -аем, not -ззаем
        {L"отчим", 4, L"отчима", 1, 1},
        {L"режим", 4, L"режим", 1, 0},
        {L"артём", 4, L"артёма", 1, 1},
        // Probes.
        {L"агроном", 0, L"агроном", 1, 1},
        {L"поднаём", 0, L"подна", 1, U, 0},
        {L"альбом", 0, L"альбом", 1, U, 0},
        // No rule: -ам after a letter not listed.
        {L"вьетнам", 2, L"вьетнам", U, U},
    };
    ExpectRows(DeclineLongM, rows);
}

TEST(DeclineLongNTest, DeclinesItsWords) {
    const Paradigm6 words[] = {
        {L"калинин", {L"калинин", L"калинина", L"калинину", L"калинин", L"калининым", L"калинине"}, 1, 0},
        {L"гражданин",
         {L"гражданин", L"гражданина", L"гражданину", L"гражданина", L"гражданином", L"гражданине"},
         1,
         1},
        {L"магазин", {L"магазин", L"магазина", L"магазину", L"магазин", L"магазином", L"магазине"}, 1, 0},
        {L"почтальон", {L"почтальон", L"почтальона", L"почтальону", L"почтальона", L"почтальоном", L"почтальоне"}, 1, 1},
    };
    ExpectParadigms(DeclineLongN, words);
    const Row rows[] = {
        {L"армянин", 4, L"армянина", 1, 1},
        {L"грузин", 4, L"грузина", 1, 1},
        {L"сазан", 4, L"сазан", 1, 0},
        {L"антон", 4, L"антона", 1, 1},  // the whole word
        {L"кантон", 4, L"кантон", 1, 0}, // -тон
        {L"богдан", 4, L"богдана", 1, 0},
        {L"пушкин", 0, L"пушкин", 1, 1},
        {L"калинин", 0, L"калинин", 1, 0},
        // No rule: -эн, -жин, -мун.
        {L"шампэн", 2, L"шампэна", 1, 0},
        {L"поужин", 2, L"поужин", U, U},
        {L"колмун", 0, L"колмун", 1, 0},
    };
    ExpectRows(DeclineLongN, rows);
}

// The possessives in -ин are adjectives: бабушкин дом, бабушкиного кота.
TEST(DeclineLongNTest, PossessivesTakeTheCallersAnimacyForTheAccusative) {
    const Row rows[] = {
        {L"бабушкин", 1, L"бабушкин", 1, 1, 0},
        {L"бабушкин", 2, L"бабушкиного", 1, 1, 0},
        {L"бабушкин", 3, L"бабушкиному", 1, 1, 0},
        {L"бабушкин", 4, L"бабушкин", 1, 1, 0},
        {L"бабушкин", 4, L"бабушкиного", 1, 1, 1},
        {L"бабушкин", 5, L"бабушкиным", 1, 1, 0},
        {L"бабушкин", 6, L"бабушкином", 1, 1, 0},
        {L"мамин", 4, L"мамин", 1, 1, 0},
        {L"мамин", 4, L"маминого", 1, 1, 1},
        {L"тёщин", 2, L"тёщиного", 1, 1, 0},
        {L"пушкин", 2, L"пушкиного", 1, 1},
        {L"пушкин", 4, L"пушкиного", 1, 1, 1},
    };
    ExpectRows(DeclineLongN, rows);
}

// What the plural routines read when they probe a singular stem: case 0, a
// local animacy preset to 0 (the gender they then overwrite with 4).
TEST(LongWordsBToNTest, ProbesOfTheSingularStem) {
    const struct {
        LongWordRoutine routine;
        Row row;
    } probes[] = {
        {DeclineLongB, {L"душегуб", 0, L"душегуб", 1, 1, 0}},
        {DeclineLongB, {L"ксенофоб", 0, L"ксенофоб", 1, 1, 0}},
        {DeclineLongB, {L"сугроб", 0, L"сугроб", 1, 0, 0}},
        {DeclineLongB, {L"сугрёб", 0, L"сугрёб", 1, U, 0}},
        {DeclineLongB, {L"жизнелюб", 0, L"жизнелюб", 1, 0, 0}},
        {DeclineLongV, {L"удав", 0, L"удав", 1, 1, 0}},
        {DeclineLongV, {L"святослав", 0, L"святослав", 1, 1, 0}},
        {DeclineLongV, {L"состав", 0, L"состав", 1, 0, 0}},
        {DeclineLongV, {L"иванов", 0, L"иванов", 1, 0, 0}},
        {DeclineLongV, {L"клопов", 0, L"клопов", 1, 1, 0}},
        {DeclineLongV, {L"рукав", 0, L"рукав", 1, 1, 0}},
        {DeclineLongV, {L"удав", 5, L"удавом", 1, 1, 0}},
        {DeclineLongV, {L"остров", 5, L"островом", 1, 0, 0}},
        {DeclineLongV, {L"смирнов", 5, L"смирновым", 1, 0, 0}},
        {DeclineLongG, {L"педагог", 0, L"педагог", 1, 1, 0}},
        {DeclineLongG, {L"каталог", 0, L"каталог", 1, 0, 0}},
        {DeclineLongG, {L"пирог", 0, L"пирог", 1, 0, 0}},
        {DeclineLongD, {L"пешеход", 0, L"пешеход", 1, 1, 0}},
        {DeclineLongD, {L"верблюд", 5, L"верблюдом", 1, 1, 0}},
        {DeclineLongD, {L"народ", 5, L"народом", 1, 0, 0}},
        {DeclineLongZ, {L"водолаз", 0, L"водолаз", 1, 1, 0}},
        {DeclineLongZ, {L"разрез", 0, L"разрез", 1, 0, 0}},
        {DeclineLongK, {L"работник", 0, L"работник", 1, 1, 0}},
        {DeclineLongK, {L"учебник", 0, L"учебник", 1, 0, 0}},
        {DeclineLongK, {L"подарок", 0, L"подар", 1, 0, 0}},
        {DeclineLongK, {L"пасынок", 0, L"пасын", 1, 1, 0}},
        {DeclineLongK, {L"маяк", 0, L"маяк", 1, 0, 0}},
        {DeclineLongK, {L"кулак", 0, L"кулак", 1, U, 0}},
        {DeclineLongL, {L"котел", 0, L"кот", 1, 0, 0}},
        {DeclineLongL, {L"посол", 0, L"пос", 1, 1, 0}},
        {DeclineLongL, {L"новосёл", 0, L"новосёл", 1, 1, 0}},
        {DeclineLongM, {L"агроном", 0, L"агроном", 1, 1, 0}},
        {DeclineLongM, {L"механизм", 0, L"механизм", 1, U, 0}},
        {DeclineLongN, {L"грузин", 0, L"грузин", 1, 1, 0}},
        {DeclineLongN, {L"сазан", 0, L"сазан", 1, 0, 0}},
        {DeclineLongN, {L"калинин", 0, L"калинин", 1, 0, 0}},
    };
    for (const auto& p : probes)
        ExpectRow(p.routine, p.row);
}

// DeclineWord trims the word, folds its case code (5, 6, 7 are В, Т, П) and
// hands the word to the routine of its last letter with its own places.
TEST(LongWordsBToNTest, DeclineWordHandsTheWordsOn) {
    const struct {
        const wchar_t* word;
        int nCase;
        int animacyIn;
        const wchar_t* form;
        unsigned gender;
        int animacy;
    } rows[] = {
        {L" платёж ", 2, 0, L"платежа", 1, 0},
        {L"наследник", 5, 0, L"наследника", 1, 1},
        {L"новый", 5, 1, L"нового", 1, 1},
        {L"новый", 5, 0, L"новый", 1, 0},
        {L"бабушкин", 6, 0, L"бабушкиным", 1, 1},
        {L"сорок", 7, 0, L"сорока", 4, 0},
        {L"гололёд", 0, 1, L"гололёд", 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(WideToUtf8(r.word) + " case " + std::to_string(r.nCase));
        unsigned gender = 0;
        int animacy = r.animacyIn;
        EXPECT_EQ(WideToUtf8(DeclineWord(r.word, r.nCase, &gender, &animacy, &g_nDeclineSink).str()),
                  WideToUtf8(r.form));
        EXPECT_EQ(gender, r.gender);
        EXPECT_EQ(animacy, r.animacy);
    }
}

// Each table holds every entry of its routine (a letter class counts once);
// the corrections are counted apart.
TEST(LongWordsBToNTest, TablesHoldEveryRuleAndReadCleanly) {
    const RuleCount counts[] = {
        // Corrections: ours, + the rows for nouns that no rule names, + persons taken for things.
        {"б", LongRulesB, 34, 0 + 2},   {"в", LongRulesV, 72, 0 + 13},  {"г", LongRulesG, 71, 1 + 9},
        {"д", LongRulesD, 125, 1 + 12},  {"ж", LongRulesZh, 35, 7 + 3 + 25}, {"з", LongRulesZ, 73, 0 + 2},
        {"й", LongRulesJ, 214, 3 + 1},  {"к", LongRulesK, 469, 23 + 6 + 37},
        {"л", LongRulesL, 106 + 3, 1 + 9}, // and -вол, -зёл, -сёл, whose forms are ours
        {"м", LongRulesM, 102, 0 + 12},  {"н", LongRulesN, 235, 6 + 7 + 2},
    };
    ExpectRuleCounts(counts);
}

// A word shorter than four letters is refused before anything is written.
TEST(LongWordsBToNTest, WordsOfFewerThanFourLettersAreRefused) {
    for (LongWordRoutine routine : {DeclineLongB, DeclineLongV, DeclineLongG, DeclineLongD, DeclineLongZh,
                                    DeclineLongZ, DeclineLongJ, DeclineLongK, DeclineLongL, DeclineLongM,
                                    DeclineLongN}) {
        for (const wchar_t* word : {L"", L"к", L"раб"}) {
            unsigned gender = kGenderBefore;
            int animacy = kAnimacyBefore;
            int scratch = 0;
            EXPECT_THROW(routine(word, 2, &gender, &animacy, &scratch), CInvalidArgException);
            EXPECT_EQ(gender, kGenderBefore);
            EXPECT_EQ(animacy, kAnimacyBefore);
        }
    }
}

} // namespace
