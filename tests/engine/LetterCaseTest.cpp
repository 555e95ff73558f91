/*
 * Checks how a value's letters are cased, how names shrink to initials, abbreviations or state
 * codes, how they split into parts, how the kind of the person spoken of is looked up, and how a
 * sentence gets its closing stop. The rows reach this code by two routes. Some call a parser or
 * the name functions directly with codes given by hand. Others store answers in the fixture's
 * document first and then expand a template, so that the spelling of the name and the keywords
 * before it choose the codes. The answers must be stored before the expansion, which reads them
 * from that same document.
 */
#include "ExpanderTestSupport.h"

#include "engine/LetterCase.h"

namespace {

// Both helpers make a new parser for each call, so no parser state passes from one row of a table
// to the next. The document they share is the fixture's, and GoogleTest builds a new fixture for
// each test.
class LetterCase : public ExpanderFixture {
protected:
    // The letter-case stage for a command of the given kind, order and
    // initials case.
    CString Apply(const CString& value, int letterCase, int kind = 0, int select = 0, int index = 0,
                  const wchar_t* name = L"ЗНАЧЕНИЕ") {
        CParser parser(&m_doc);
        // The command is filled by hand instead of being parsed, so that the kind, the order and
        // the index reach the stage exactly as the row gives them, with no keyword or spelling in
        // between.
        CMyCommand cmd(&m_doc);
        cmd.m_strName = name;
        cmd.m_nKind = kind;
        cmd.m_nSelect = select;
        cmd.m_nIndex = index;
        return parser.ApplyLetterCase(value, letterCase, cmd);
    }
    // The name is passed along because it can change the result: a name holding STATE turns the
    // text into a state code first. The default name holds none, so plain rows get plain initials.
    CString Initials(const CString& text, int mode, const wchar_t* name = L"НАЗВАНИЕ") {
        CParser parser(&m_doc);
        return parser.MakeInitials(text, mode, name);
    }
    // A text, the kind of its initials (6 letters alone, 7 with full stops)
    // and the initials it gives.
    struct InitialsCase {
        const wchar_t* text;
        int mode;
        const wchar_t* expected;
    };
    // Taking the array by reference lets the compiler work out N, and the range loop needs that
    // size; a plain pointer would have lost it.
    template <size_t N> void ExpectInitials(const InitialsCase (&cases)[N]) {
        for (const InitialsCase& c : cases) EXPECT_EQ(Initials(c.text, c.mode), CString(c.expected)) << c.text;
    }
};

TEST_F(LetterCase, CodesFromTheSpellingOfTheName) {
    // Upper case spares the non-breaking space: "&nbsp;" stays as it is and "&NbSp;" comes out in
    // small letters, while "&amp;" becomes "&AMP;". The capitalised code also lowers all after the
    // first letter, so "ИВАН ИВАНОВИЧ" gives "Иван иванович". A code that names no letter case,
    // such as 1, leaves the text alone.
    const struct {
        int code;
        const wchar_t* value;
        const wchar_t* expected;
    } cases[] = {
        {kLetterCaseUpper, L"Иван&nbsp;Иванович", L"ИВАН&nbsp;ИВАНОВИЧ"},
        {kLetterCaseUpper, L"аяёѐџАЯàþÿ÷ azAZ09 &NbSp;&amp;", L"АЯЁЀЏАЯÀÞŸ÷ AZAZ09 &nbsp;&AMP;"},
        {kLetterCaseCapitalised, L"ИВАН ИВАНОВИЧ", L"Иван иванович"},
        {kLetterCaseLower, L"Москва, УЛ. Ленина", L"москва, ул. ленина"},
        {kLetterCaseTitle, L"the lord of the rings", L"The Lord of the Rings"},
        {kLetterCaseNone, L"ИвАн", L"ИвАн"},
        {1, L"ИвАн", L"ИвАн"},
    };
    for (const auto& c : cases) EXPECT_EQ(Apply(c.value, c.code), CString(c.expected)) << c.code;

    // From here the code comes from the spelling in the template, while the answer is found
    // whatever the case of its name. "{город}" leaves the value as typed, and "{Город}" lowers
    // what follows the first letter, so "Санкт-Петербург" loses its second capital.
    Answer(L"Город", L"Санкт-Петербург");
    const TextCase templates[] = {
        {L"{ГОРОД}", L"САНКТ-ПЕТЕРБУРГ"}, {L"{город}", L"Санкт-Петербург"}, {L"{гОРОД}", L"санкт-петербург"},
        {L"{Город}", L"Санкт-петербург"}, {L"{ГороД}", L"Санкт-Петербург"},
    };
    ExpectExpansions(templates);
}

TEST_F(LetterCase, Abbreviations) {
    // A one-letter word gives no initial, so "а б в" gives empty text and the "с" of the first row
    // is missing from "ООО". A two-letter word is passed over at the start but counts at the end:
    // "Ян Иванов" gives "И", "Иван Ян" gives "ИЯ". Text in square brackets comes back whole.
    const InitialsCase cases[] = {
        {L"общество с ограниченной ответственностью", 6, L"ООО"},
        {L"ООО Ромашка", 6, L"ОР"},
        {L"ООО Ромашка", 7, L"О.Р."},
        {L"Ян Иванов", 6, L"И"},
        {L"Иван Ян", 6, L"ИЯ"},
        {L"(Ромашка)", 6, L"Р"},
        {L"И.И.", 7, L"И.И."},
        {L"а б в", 6, L""},
        {L"[не заполнено]", 6, L"[не заполнено]"},
        {L"\"Рога и копыта\"", 6, L"РК"},
        {L"", 6, L""},
    };
    ExpectInitials(cases);
}

TEST_F(LetterCase, StateCodesForNamesHoldingState) {
    // The value is matched without regard to case or outer quotes, as "hawaii" and the quoted
    // "Rhode Island" show.
    const struct {
        const wchar_t* value;
        const wchar_t* expected;
    } cases[] = {
        {L"New York", L"NY"},
        {L"\"Rhode Island\"", L"RI"},
        {L"District of Columbia", L"DC"},
        {L"hawaii", L"HI"},
        // The right spellings, and the old ones kept as second names.
        {L"Louisiana", L"LA"},
        {L"Luisiana", L"LA"},
        {L"Maine", L"ME"},
        {L"Main", L"ME"},
        {L"Missouri", L"MO"},
        {L"Missoury", L"MO"},
    };
    CParser parser(&m_doc);
    for (const auto& c : cases) {
        // "State of buyer" here and "BUYERSTATE" below both open the table of states, so the word
        // may stand anywhere in the name and in any case.
        EXPECT_EQ(parser.GetStateCode(L"State of buyer", c.value), CString(c.expected)) << c.value;
        EXPECT_EQ(Initials(c.value, 6, L"BUYERSTATE"), CString(c.expected)) << c.value;
        // Mode 7 would put full stops after initials, but a state code comes back bare, the same
        // as in mode 6.
        EXPECT_EQ(Initials(c.value, 7, L"BUYERSTATE"), CString(c.expected)) << c.value;
    }
    // Empty text means that no code was found. The value is a real state here, so it is the name
    // CITY that keeps the table shut.
    EXPECT_EQ(parser.GetStateCode(L"CITY", L"New York"), CString());
    // No row: the abbreviation.
    EXPECT_EQ(Initials(L"Ontario", 7, L"STATE"), CString(L"O."));
    // In the row of signs "мир.дом/сад;ёж" gives a single М, because the signs inside it do not
    // begin new words. With "(с)" passed over as one letter and the digits giving nothing, the
    // four initials are О, О, О and М. In the next row the opening quote, the bracket and the
    // underscore come out as first letters themselves.
    const InitialsCase others[] = {
        {L"New York", 6, L"NY"}, // nor for a name that is no state's
        // Signs and digits are passed over and start no word; other signs are letters.
        {L"\"общество\" (с) 'ограниченной', ответственностью: 1-2 +&%$#@!* мир.дом/сад;ёж", 6, L"ОООМ"},
        {L"\u00ABёлка\u00BB \u2014 [лес] _ы", 7, L"\u00AB.[._."},
        // A kept quote that starts a word gives no letter, its full stop
        // stays but at the start.
        {L"\u2021ромашка\u2021 ёлки палки", 7, L"Ё.П."},
        {L"ёлки \u2021ромашка\u2021 палки", 7, L"Ё..П."},
        {L"ёлки \u2021ромашка\u2021 палки", 6, L"ЁП"},
    };
    ExpectInitials(others);

    // The whole path at once: the name after the keyword is what opens the table of states, and
    // the answer in small letters still finds its row.
    Answer(L"State", L"new york");
    EXPECT_EQ(Expand(L"{ABBR:State}"), CString(L"NY"));
}

TEST_F(LetterCase, PersonsInitialsInTheirOrders) {
    // A word written wholly in capitals is not shortened, so "ИВАНОВ ИВАН ИВАНОВИЧ" keeps its
    // letters and "И И" gets no stops. Bracketed text is not shortened either, but it still takes
    // the letter case asked for.
    const struct {
        const wchar_t* value;
        // The order of the parts: 0 puts the surname before the initials, kSelectGivenFirst reads
        // the given name first and leaves the surname last, kSelectGivenOnly gives initials alone,
        // and kSelectInitialsWithGiven gives one initial, or nothing when there is no second word.
        int select;
        // For a person the index holds a letter-case code, since the letter-case argument is
        // already taken by the request for initials. It changes the surname and the initials but
        // not the "&nbsp;" between them.
        int index;
        const wchar_t* expected;
    } cases[] = {
        {L"Иванов Иван Иванович", 0, 0, L"Иванов И.&nbsp;И."},
        {L"Иванов Иван", 0, 0, L"Иванов И."},
        {L"Иванов", 0, 0, L"Иванов"},
        {L"Иванов И.И.", 0, 0, L"Иванов И.&nbsp;И."},
        {L"Иванов&nbsp;Иван Иванович", 0, 0, L"Иванов И.&nbsp;И."},
        {L"[Иванов Иван Иванович]", 0, 0, L"[Иванов Иван Иванович]"},
        {L"Иванов Иван Иванович", 0, kLetterCaseUpper, L"ИВАНОВ И.&nbsp;И."},
        {L"Иванов Иван Иванович", 0, kLetterCaseLower, L"иванов и.&nbsp;и."},
        {L"[Иванов]", 0, kLetterCaseUpper, L"[ИВАНОВ]"},
        {L"[Иванов&nbsp;Иван]", 0, kLetterCaseUpper, L"[ИВАНОВ&nbsp;ИВАН]"},
        {L"&nbsp;", kSelectGivenOnly, 0, L" "},
        {L"Иванов&nbsp;Иван&nbsp;Иванович", kSelectGivenOnly, kLetterCaseUpper, L"И.&nbsp;И."},
        {L"ИВАНОВ ИВАН ИВАНОВИЧ", 0, 0, L"ИВАНОВ ИВАН&nbsp;ИВАНОВИЧ"},
        {L"Иванов И И", 0, 0, L"Иванов И&nbsp;И"},
        {L"Иван Иванович Иванов", kSelectGivenFirst, 0, L"И.&nbsp;И. Иванов"},
        {L"Иван Иванов", kSelectGivenFirst, 0, L"И. Иванов"},
        {L"Иванов", kSelectGivenFirst, 0, L"Иванов"},
        {L"Иванов Иван Иванович", kSelectGivenOnly, 0, L"И.&nbsp;И."},
        {L"Иванов Иван", kSelectGivenOnly, 0, L"И.&nbsp;И."},
        {L"Иванов", kSelectGivenOnly, 0, L"И."},
        {L"", kSelectGivenOnly, 0, L""},
        {L"Иванов Иван Иванович", kSelectInitialsWithGiven, 0, L"И."},
        {L"Иванов Иван", kSelectInitialsWithGiven, 0, L"И."},
        {L"Иванов", kSelectInitialsWithGiven, 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c.value, kLetterCaseInitials, kKindPerson, c.select, c.index), CString(c.expected))
            << c.value << " " << c.select;

    // A person's abbreviation, and a legal entity that keeps its name.
    EXPECT_EQ(Apply(L"Иванов Иван Иванович", kLetterCaseAbbreviation, kKindPerson), CString(L"ИИИ"));
    EXPECT_EQ(Apply(L"ООО Ромашка", kLetterCaseAbbreviation, kKindLegalEntity), CString(L"ООО Ромашка"));
    EXPECT_EQ(Apply(L"ООО Ромашка", kLetterCaseInitials, kKindLegalEntity), CString(L"ООО Ромашка"));
    // The same text and code with kind 0 do become initials, so it is the kind that protects the
    // name in the two lines above.
    EXPECT_EQ(Apply(L"ООО Ромашка", kLetterCaseInitials), CString(L"О.Р."));
}

TEST_F(LetterCase, InitialsInTemplates) {
    // The name ФИО makes the command a person's, which gives the surname with initials.
    // "Организация" is no such name, so INITIALS treats its answer as plain words and gives
    // "О.О.О.", without the one-letter "с".
    Answer(L"ФИО", L"Иванов Иван Иванович");
    Answer(L"Организация", L"общество с ограниченной ответственностью");
    const TextCase cases[] = {
        {L"{ИНИЦИАЛЫ:Фио}", L"Иванов И.&nbsp;И."},
        {L"{ИНИЦИАЛЫ:ФИО}", L"ИВАНОВ И.&nbsp;И."},
        {L"{ИНИЦИАЛЫ:ИМЯ:Фио}", L"И."},
        {L"{АББРЕВИАТУРА:организация}", L"ООО"},
        {L"{INITIALS:организация}", L"О.О.О."},
    };
    ExpectExpansions(cases);
}

TEST_F(LetterCase, PersonNameParts) {
    // Blanks at the ends and between words are dropped, and initials written together are split
    // after the stop: "И.И." fills both the given name and the patronymic. Parts that are missing
    // come back empty.
    const struct {
        const wchar_t* value;
        const wchar_t* parts[3];
    } cases[] = {
        // Every word after the given name belongs to the patronymic.
        {L"Иванов Иван Иванович Оглы", {L"Иванов", L"Иван", L"Иванович Оглы"}},
        {L"  Иванов   Иван ", {L"Иванов", L"Иван", L""}},
        {L"Иванов", {L"Иванов", L"", L""}},
        {L"Иванов И.И.", {L"Иванов", L"И.", L"И."}},
        {L"Иванов И.", {L"Иванов", L"И.", L""}},
        {L"", {L"", L"", L""}},
    };
    for (const auto& c : cases) {
        // The part codes follow one another from kNamePartFirst, in the order surname, given name,
        // patronymic, so the column number is simply added. A change in the order of the codes
        // would break this loop and the one for organisations.
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(GetPersonNamePart(c.value, kNamePartFirst + part), CString(c.parts[part])) << c.value << part;
        // A code that names none of the three parts gives empty text and not a nearby part.
        EXPECT_EQ(GetPersonNamePart(c.value, 33), CString());
    }
}

TEST_F(LetterCase, OrganisationNameParts) {
    // The first word is one part, the last word another, and all words between them the middle: "А
    // Б В Г Д" splits into "А", "Б В Г" and "Д". Two words leave the middle empty, and a single
    // word fills the first part alone. Text made of signs only gives three empty parts, but quotes
    // around a real word are kept.
    const struct {
        const wchar_t* value;
        const wchar_t* parts[3];
    } cases[] = {
        {L"ООО \"Ромашка\"", {L"ООО", L"", L"\"Ромашка\""}},
        {L"Общество с ограниченной ответственностью Ромашка",
         {L"Общество", L"с ограниченной ответственностью", L"Ромашка"}},
        {L"ИП Петров", {L"ИП", L"", L"Петров"}},
        {L"А Б В Г Д", {L"А", L"Б В Г", L"Д"}},
        {L"  Ромашка  ", {L"Ромашка", L"", L""}},
        {L"---", {L"", L"", L""}},
        {L"\"*\" , .", {L"", L"", L""}},
    };
    for (const auto& c : cases)
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(GetOrgNamePart(c.value, kNamePartFirst + part), CString(c.parts[part])) << c.value << part;
    // Code 0 gives the first part here, whereas the person's function above answers an unlisted
    // code with empty text.
    EXPECT_EQ(GetOrgNamePart(L"ИП Петров", 0), CString(L"ИП"));
}

TEST_F(LetterCase, ReferentKindOfQuestionsAndVariables) {
    CPar* buyer = Answer(L"Покупатель", L"Иванова");
    buyer->m_header.m_dParam2 = 1;
    CPar* seller = Answer(L"Продавец", L"Петров");
    // The parameter is a double and the kind a whole number, so the fraction is cut off and not
    // rounded: 2.7 gives 2.
    seller->m_header.m_dParam2 = 2.7;
    // The question inside another one is reached by a path with a dot, as in
    // "ПРОДАВЕЦ.ПРЕДСТАВИТЕЛЬ", and has a kind of its own, apart from its parent's.
    AddSubQuestion(seller, L"Представитель", L"Сидоров")->m_header.m_dParam2 = 3;
    // A second question of the same name elsewhere is never tried.
    AddQuestion(AddPage(L"Ещё"), L"Продавец", L"Другой")->m_header.m_dParam2 = 1;
    CPun* variable = m_doc.m_body.m_parVariables.AddPun();
    // The bar in a variable's stored name does not count when names are compared, so
    // "диалогстороны" finds it.
    variable->m_strName = L"диалог|стороны";
    variable->m_dParam2 = 2;
    CPun* broken = m_doc.m_body.m_parVariables.AddPun();
    broken->m_strName = L"БИТОЕ";
    // Turning a double this large into an int is undefined in C++, so the value has to be tested
    // against a range first. It then counts as no kind and gives 0.
    broken->m_dParam2 = 1e300;

    CParser parser(&m_doc);
    const CShell& interview = m_doc.m_body.m_shellInterview;
    EXPECT_EQ(parser.GetAnswerGender(interview, L"ПОКУПАТЕЛЬ"), 1);
    EXPECT_EQ(parser.GetAnswerGender(interview, L"ПРОДАВЕЦ"), 2);
    EXPECT_EQ(parser.GetAnswerGender(interview, L"ПРОДАВЕЦ.ПРЕДСТАВИТЕЛЬ"), 3);
    // When the last step of the path is missing the result is 0; it does not fall back on the 2 of
    // the question above.
    EXPECT_EQ(parser.GetAnswerGender(interview, L"ПРОДАВЕЦ.НЕТ"), 0);
    EXPECT_EQ(parser.GetAnswerGender(interview, L"НЕТ"), 0);
    EXPECT_EQ(parser.GetVariableGender(L"диалогстороны"), 2);
    EXPECT_EQ(parser.GetVariableGender(L"битое"), 0);
    EXPECT_EQ(parser.GetVariableGender(L"нет"), 0);
}

} // namespace

// A user's text that ends a sentence of the template: one full stop, never
// two and never none.
TEST_F(LetterCase, ASentenceEndsWithOneStop) {
    // Blanks and "&nbsp;" at the end go first, and then the last character decides. A full stop,
    // "!", "?", "…", ":" or ";" already closes the text, even the stop of "г."; a closing bracket
    // or quote does not, so "прилагается)" gets one.
    const TextCase values[] = {
        {L"представлять интересы ООО «Гранит»", L"представлять интересы ООО «Гранит»."},
        {L"распиской Ответчика от 10 января 2026 г.", L"распиской Ответчика от 10 января 2026 г."},
        {L"Оплатите долг!", L"Оплатите долг!"},
        {L"Вы согласны?  ", L"Вы согласны?"},
        {L"и так далее…", L"и так далее…"},
        {L"актом от 5 мая (копия прилагается) ", L"актом от 5 мая (копия прилагается)."},
        {L"в том числе:", L"в том числе:"},
        {L"вести переговоры;", L"вести переговоры;"},
        {L"по адресу: г. Тверь&nbsp;", L"по адресу: г. Тверь."},
        {L"", L""},
        {L"   ", L""},  // blanks alone show nothing, and get no stop
    };
    // Each row stores its answer under a name of its own, полномочия1, полномочия2 and so on, so
    // no row can read the answer of another. The names are in small letters, which leaves the case
    // of the value alone.
    int n = 0;
    for (const TextCase& c : values) {
        const CString name = L"полномочия" + CString(std::to_wstring(++n).c_str());
        Answer(name.str().c_str(), c.text);
        EXPECT_EQ(Expand(L"{ПРЕДЛОЖЕНИЕ:" + name + L"}"), CString(c.expected)) << c.text;
    }
    Answer(L"пусто", L"");
    // With an empty answer the condition fails and drops its whole quoted text, the leading blank
    // included, so the template's own stop follows the word directly.
    EXPECT_EQ(Expand(L"Поручаю{ЕСЛИ пусто ТО \" {ПРЕДЛОЖЕНИЕ:пусто}\"}."), CString(L"Поручаю."));

    // The stop comes after the letter case that the name's spelling or a
    // keyword gives, and after a person's initials.
    Answer(L"полномочия", L"представлять интересы");
    Answer(L"фио", L"Петрова Анна Сергеевна");
    Answer(L"пусто", L"");
    // The place of the keyword among the modifiers makes no difference, as the pairs with ИНИЦИАЛЫ
    // and with Р show. "Петрова А.&nbsp;С." already ends in a stop and gets no second one, but ИОФ
    // moves the surname to the end, and there one is added.
    const TextCase kept[] = {
        {L"{ПРЕДЛОЖЕНИЕ:Полномочия}", L"Представлять интересы."},
        {L"{ПРЕДЛОЖЕНИЕ:ПОЛНОМОЧИЯ}", L"ПРЕДСТАВЛЯТЬ ИНТЕРЕСЫ."},
        {L"{ИНИЦИАЛЫ:ПРЕДЛОЖЕНИЕ:фио}", L"Петрова А.&nbsp;С."},
        {L"{ПРЕДЛОЖЕНИЕ:ИНИЦИАЛЫ:фио}", L"Петрова А.&nbsp;С."},
        {L"{ПРЕДЛОЖЕНИЕ:ИОФ:ИНИЦИАЛЫ:фио}", L"А.&nbsp;С. Петрова."},
        {L"{Р:ПРЕДЛОЖЕНИЕ:фио}", L"Петровой Анны Сергеевны."},
        {L"{ПРЕДЛОЖЕНИЕ:Р:фио}", L"Петровой Анны Сергеевны."},
        {L"{ПРЕДЛОЖЕНИЕ:ИНИЦИАЛЫ:пусто}", L""},
    };
    ExpectExpansions(kept);
}

// The sentence keyword is a modifier of its own: a word that merely ends in
// it is no keyword, and adds no stop.
TEST_F(LetterCase, TheSentenceKeywordIsAModifierOfItsOwn) {
    Answer(L"x", L"оферта");
    // Blanks are dropped before the match, so the first row becomes one modifier,
    // КОММЕРЧЕСКОЕПРЕДЛОЖЕНИЕ, and the whole text between colons has to equal the keyword. For the
    // same reason " Предложение " with blanks around it does count, and its case does not matter.
    const TextCase cases[] = {
        {L"{Коммерческое предложение:x}", L"оферта"},
        {L"{КОММЕРЧЕСКОЕПРЕДЛОЖЕНИЕ:x}", L"оферта"},
        {L"{предложение:x}", L"оферта."},
        {L"{ Предложение : x}", L"оферта."},
    };
    ExpectExpansions(cases);
}
