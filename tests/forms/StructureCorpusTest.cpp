// Phrases made from the shapes of Russian that the phrase declension reads
// by their structure (a position with the group it governs, a participle
// with its own words and its noun, a settlement with its region, numerals
// and ordinals with their nouns, an adverb before a participle), each shape
// filled from word lists, in the six cases. Each form is checked three
// ways: by the shape (the words it governs are printed as typed in every
// case, the head and the words that agree with it change in the genitive
// and the instrumental), by the Russian dictionary (hunspell-ru), and
// against the forms kept in structure-phrases.forms, so that any change of
// any form shows in that file's diff. To take the new forms after a change
// has been read through, run the test with ORDOVELL_UPDATE_FORMS=1.
#include "../wording/RussianWordList.h"
#include "KeptForms.h"

#include "platform/Convert.h"
#include "wording/PhraseDeclension.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kForms = fs::path(ORDOVELL_TEST_SOURCE_DIR) / "forms" / "structure-phrases.forms";

// The case codes of DeclinePhrase, И Р Д В Т П, and the columns checked for
// a change: the genitive and the instrumental, where every noun and every
// adjective takes another form than its nominative.
constexpr int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};
constexpr int kChangingColumns[] = {1, 4};

// A piece of a phrase: its words, and whether they take the case (the head
// and the words that agree with it), stay as typed (the words governed), or
// go by the numeral before them (суток: двух суток, двум суткам).
enum Role { Stays, Declines, Counted };
struct Piece {
    std::wstring words;
    Role role;
};
using Phrase = std::vector<Piece>;

// --- word lists -------------------------------------------------------------

// A word in the three genders and the plural (masculine, feminine, neuter, plural).
constexpr int kGenders = 4;
struct ThreeGenders {
    std::wstring_view forms[kGenders];
};

// Positions that govern a department in the instrumental, and those that
// govern it in the genitive, with the departments in both cases.
constexpr ThreeGenders kInstrumentalPositions[] = {
    {{L"заведующий", L"заведующая", L"", L""}},
    {{L"управляющий", L"управляющая", L"", L""}},
    {{L"командующий", L"командующая", L"", L""}},
};
constexpr std::wstring_view kGenitivePositions[] = {L"начальник", L"ведущий специалист", L"главный специалист",
                                                    L"руководитель"};
struct Department {
    std::wstring_view instrumental;
    std::wstring_view genitive;
};
constexpr Department kDepartments[] = {
    {L"отделом", L"отдела"}, {L"филиалом", L"филиала"}, {L"сектором", L"сектора"}, {L"складом", L"склада"}};
// Groups a department governs in the genitive, whatever their words.
constexpr std::wstring_view kGovernedGroups[] = {
    L"продаж", L"материального учета", L"банка", L"кадров", L"бухгалтерского учета и отчетности",
    L"по работе с клиентами", L"закупок", L"общества"};

// Participles with their own words, by the case those words are in, and
// the nouns they go before, by gender.
struct ParticipleRow {
    ThreeGenders participle;
    std::wstring_view ownWords; // any case: the object, the agent, a prepositional group
};
constexpr ParticipleRow kParticiples[] = {
    // the object in the accusative, a noun or an adjective with its noun
    {{{L"заключивший", L"заключившая", L"заключившее", L"заключившие"}}, L"договор"},
    {{{L"подписавший", L"подписавшая", L"подписавшее", L"подписавшие"}}, L"соглашение"},
    {{{L"получивший", L"получившая", L"получившее", L"получившие"}}, L"уведомление о расторжении"},
    {{{L"получивший", L"получившая", L"получившее", L"получившие"}}, L"письменную претензию"},
    {{{L"получивший", L"получившая", L"получившее", L"получившие"}}, L"последнюю выплату"},
    {{{L"представляющий", L"представляющая", L"представляющее", L"представляющие"}}, L"интересы истца"},
    // the genitive
    {{{L"лишенный", L"лишенная", L"лишенное", L"лишенные"}}, L"родительских прав"},
    {{{L"достигший", L"достигшая", L"достигшее", L"достигшие"}}, L"пенсионного возраста"},
    {{{L"достигший", L"достигшая", L"достигшее", L"достигшие"}}, L"предельного возраста"},
    {{{L"достигший", L"достигшая", L"достигшее", L"достигшие"}}, L"крайнего срока"},
    {{{L"лишенный", L"лишенная", L"лишенное", L"лишенные"}}, L"избирательных прав"},
    // the dative
    {{{L"причитающийся", L"причитающаяся", L"причитающееся", L"причитающиеся"}}, L"работнику"},
    {{{L"причитающийся", L"причитающаяся", L"причитающееся", L"причитающиеся"}}, L"основному кредитору"},
    {{{L"причитающийся", L"причитающаяся", L"причитающееся", L"причитающиеся"}}, L"последнему кредитору"},
    // the instrumental, the agent
    {{{L"подписанный", L"подписанная", L"подписанное", L"подписанные"}}, L"главным бухгалтером"},
    {{{L"назначенный", L"назначенная", L"назначенное", L"назначенные"}}, L"судом"},
    {{{L"выданный", L"выданная", L"выданное", L"выданные"}}, L"третьим лицом"},
    {{{L"подписанный", L"подписанная", L"подписанное", L"подписанные"}}, L"уполномоченными лицами"},
    {{{L"одобренный", L"одобренная", L"одобренное", L"одобренные"}}, L"высшими органами"},
    // a prepositional group
    {{{L"вступивший", L"вступившая", L"вступившее", L"вступившие"}}, L"в законную силу"},
};
constexpr std::wstring_view kNounsByGender[kGenders][3] = {
    {L"покупатель", L"работник", L"гражданин"},
    {L"мать", L"сторона", L"организация"},
    {L"заключение", L"общество", L"решение"},
    {L"покупатели", L"работники", L"граждане"},
};

// Settlements by the word in front of them, with adjectival names, and the
// regions behind them.
struct PlaceRow {
    std::wstring_view word;
    std::wstring_view names[2];
};
constexpr PlaceRow kPlaces[] = {
    {L"г.", {L"Жуковский", L"Краснознаменск"}},
    {L"пос.", {L"Первомайский", L"Солнечный"}},
    {L"с.", {L"Никольское", L"Покровское"}},
};
constexpr std::wstring_view kRegions[] = {L"Московской области", L"Тульской области", L"Краснодарского края",
                                          L"Республики Татарстан"};
// Towns whose names decline as the nouns they are.
constexpr std::wstring_view kNounTowns[] = {L"Луга", L"Кола", L"Тула", L"Москва", L"Кострома"};

// Numerals and ordinals with nouns.
constexpr std::wstring_view kOrdinalCardinals[] = {L"сорок", L"двадцать", L"сто", L"тысяча"};
constexpr std::wstring_view kOrdinals[] = {L"третий", L"первый", L"второй", L"пятый"};
constexpr std::wstring_view kOrdinalNouns[] = {L"судебный участок", L"квартал", L"избирательный округ"};
constexpr std::wstring_view kThousands[] = {L"тысяча двести", L"две тысячи пятьсот", L"тысяча сто"};
// Nouns that do not decline and nouns without a singular: the numerals
// decline in front of them.
constexpr std::wstring_view kIndeclinableNouns[] = {L"евро", L"кенгуру"};
constexpr std::wstring_view kNounsWithoutASingular[] = {L"суток", L"ножниц", L"рублей"};
constexpr std::wstring_view kDecimals[] = {L"три целых две десятых", L"две целых пять сотых",
                                           L"одна целая одна десятая", L"пять целых семь десятых"};
// Ordinals in figures with each ending they are typed with, before nouns
// of each gender and the plural.
constexpr std::wstring_view kFigureOrdinals[] = {L"2-й квартал",     L"1-ый этап",      L"3-ий этап",
                                                 L"2-ой этап",       L"3-я очередь",    L"2-ая очередь",
                                                 L"2-е полугодие",   L"1-ое полугодие", L"2-е сутки",
                                                 L"3-и сутки",       L"1-ые сутки",     L"5-й подъезд"};

// Adverbs before a participle, which stay.
constexpr std::wstring_view kAdverbs[] = {L"своевременно не", L"правомерно", L"фактически", L"ранее",
                                          L"собственноручно", L"жестко", L"коротко", L"не"};
constexpr std::wstring_view kAdverbPhrases[] = {L"оплаченный товар", L"заключенный договор",
                                                L"подписанный акт"};

// Compounds whose first part is a noun of its own, and adjectives whose
// first part stays, though the dictionary has its letters as a word (научно,
// мясо).
constexpr std::wstring_view kCompoundNouns[] = {L"кресло-кровать", L"платье-костюм", L"кресло-качалка"};
constexpr std::wstring_view kCompoundAdjectives[] = {
    L"научно-технический совет",     L"научно-техническая база",   L"научно-техническое общество",
    L"научно-технические работы",    L"социально-значимый проект", L"научно-прикладной журнал",
    L"мясо-молочный комбинат",       L"мясо-молочная продукция",   L"мясо-молочное производство",
    L"мясо-молочные продукты",       L"мясо-мучной полуфабрикат",  L"мясо-перерабатывающий завод",
    L"мясо-перерабатывающие заводы"};

// --- the shapes ---------------------------------------------------------------

std::vector<Phrase> Phrases() {
    std::vector<Phrase> phrases;
    const auto text = [](std::wstring_view words) { return std::wstring(words); };
    // A position with the department it governs and the department's group.
    for (const ThreeGenders& position : kInstrumentalPositions)
        for (int gender = 0; gender < 2; ++gender)
            for (const Department& department : kDepartments)
                for (const std::wstring_view group : kGovernedGroups)
                    phrases.push_back({{text(position.forms[gender]), Declines},
                                       {text(department.instrumental) + L" " + text(group), Stays}});
    for (const std::wstring_view position : kGenitivePositions)
        for (const Department& department : kDepartments)
            for (const std::wstring_view group : kGovernedGroups)
                phrases.push_back({{text(position), Declines}, {text(department.genitive) + L" " + text(group), Stays}});
    // A participle, its own words and its noun.
    for (const ParticipleRow& row : kParticiples)
        for (int gender = 0; gender < kGenders; ++gender)
            for (const std::wstring_view noun : kNounsByGender[gender])
                phrases.push_back({{text(row.participle.forms[gender]), Declines},
                                   {text(row.ownWords), Stays},
                                   {text(noun), Declines}});
    // An adverb before a participle.
    for (const std::wstring_view adverb : kAdverbs)
        for (const std::wstring_view phrase : kAdverbPhrases)
            phrases.push_back({{text(adverb), Stays}, {text(phrase), Declines}});
    // A settlement with its region; a town named by a noun.
    for (const PlaceRow& place : kPlaces)
        for (const std::wstring_view name : place.names)
            for (const std::wstring_view region : kRegions)
                phrases.push_back({{text(place.word), Stays}, {text(name), Declines}, {text(region), Stays}});
    for (const std::wstring_view town : kNounTowns) phrases.push_back({{L"г.", Stays}, {text(town), Declines}});
    // Compound ordinals: the cardinals stay, the ordinal and its noun decline.
    for (const std::wstring_view cardinal : kOrdinalCardinals)
        for (const std::wstring_view ordinal : kOrdinals)
            for (const std::wstring_view noun : kOrdinalNouns)
                phrases.push_back({{text(cardinal), Stays}, {text(ordinal) + L" " + text(noun), Declines}});
    // Ordinals in figures and their nouns decline.
    for (const std::wstring_view ordinal : kFigureOrdinals) phrases.push_back({{text(ordinal), Declines}});
    // Compound cardinals and decimals: every numeral declines, a noun that
    // does not decline stays.
    for (const std::wstring_view number : kThousands) {
        for (const std::wstring_view noun : kIndeclinableNouns)
            phrases.push_back({{text(number), Declines}, {text(noun), Stays}});
        for (const std::wstring_view noun : kNounsWithoutASingular)
            phrases.push_back({{text(number), Declines}, {text(noun), Counted}});
    }
    for (const std::wstring_view decimal : kDecimals) phrases.push_back({{text(decimal), Declines}});
    for (const std::wstring_view compound : kCompoundNouns) phrases.push_back({{text(compound), Declines}});
    for (const std::wstring_view compound : kCompoundAdjectives) phrases.push_back({{text(compound), Declines}});
    return phrases;
}

std::wstring Joined(const Phrase& phrase) {
    std::wstring joined;
    for (const Piece& piece : phrase) {
        if (!joined.empty()) joined += L' ';
        joined += piece.words;
    }
    return joined;
}

std::vector<std::wstring> Words(std::wstring_view text) {
    std::vector<std::wstring> words;
    std::wstring word;
    for (const wchar_t ch : text) {
        if (ch == L' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::wstring Readable(CString text) {
    text.Replace(L"&nbsp;", L" ");
    return text.str();
}

// The forms keep the phrase's words one for one: the words governed are as
// typed in every case, and every word that declines has changed in the
// genitive and the instrumental (a number's words: at least one of them).
void CheckStructure(const Phrase& phrase, const std::wstring (&forms)[6]) {
    const std::wstring typed = Joined(phrase);
    for (int column = 0; column < 6; ++column) {
        const std::vector<std::wstring> words = Words(forms[column]);
        size_t at = 0;
        for (const Piece& piece : phrase) {
            const std::vector<std::wstring> pieceWords = Words(piece.words);
            bool changed = false;
            for (const std::wstring& word : pieceWords) {
                if (at >= words.size()) {
                    ADD_FAILURE() << "words lost: " << WideToUtf8(forms[column]) << " of " << WideToUtf8(typed);
                    return;
                }
                if (piece.role == Stays) {
                    EXPECT_EQ(WideToUtf8(words[at]), WideToUtf8(word))
                        << "a governed word changed in " << WideToUtf8(forms[column]) << " of " << WideToUtf8(typed);
                }
                changed = changed || words[at] != word;
                ++at;
            }
            for (const int changing : kChangingColumns)
                if (piece.role == Declines && column == changing) {
                    EXPECT_TRUE(changed) << "the head stays in " << WideToUtf8(forms[column]) << " of "
                                         << WideToUtf8(typed);
                }
        }
        EXPECT_EQ(at, words.size()) << WideToUtf8(forms[column]) << " of " << WideToUtf8(typed);
    }
}

TEST(StructureCorpus, GovernedWordsStayHeadsDeclineFormsAreWordsAndKept) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    std::ostringstream written;
    for (const Phrase& phrase : Phrases()) {
        const std::wstring typed = Joined(phrase);
        std::wstring forms[6];
        std::wstring line;
        for (int i = 0; i < 6; ++i) {
            forms[i] = Readable(DeclinePhrase(typed, PhraseModePhrase, PhraseMasculine, kCaseCodes[i], 0));
            if (i > 0) line += L" | ";
            line += forms[i];
        }
        written << WideToUtf8(line) << '\n';
        CheckStructure(phrase, forms);
        for (const std::wstring& word : list.Unknown(line, {}))
            ADD_FAILURE() << "no word: " << WideToUtf8(word) << " in " << WideToUtf8(line);
    }
    ExpectKeptForms(written.str(), kForms);
}

} // namespace
