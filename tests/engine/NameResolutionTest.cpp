#include "ExpanderTestSupport.h"

#include "engine/NameKey.h"
#include "engine/ParserAccess.h"
#include "platform/TextMemo.h"

#include <string>
#include <vector>

namespace {

constexpr WORD kCheckBoxes = 6;
constexpr WORD kRadioButtons = 7;

class NameResolution : public ExpanderFixture {
protected:
    CString Variable(const wchar_t* name) {
        CParser parser(&m_doc);
        return parser.GetDocVariable(name);
    }
    void Assign(const wchar_t* name, const wchar_t* value) {
        CParser parser(&m_doc);
        parser.AssignVariable(name, value);
    }
    const CPar& Variables() const { return m_doc.m_body.m_parVariables; }
};

TEST_F(NameResolution, DottedNamesReachSubQuestions) {
    CPar* plaintiff = Answer(L"Истец", L"Иванов");
    AddSubQuestion(plaintiff, L"Адрес", L"Москва");
    CPar* passport = AddSubQuestion(plaintiff, L"Паспорт", L"");
    AddSubQuestion(passport, L"Номер", L"4500 123456");
    const TextCase expansions[] = {
        {L"{Истец.Адрес}", L"Москва"},
        {L"{истец . паспорт . номер}", L"4500 123456"},
        {L"{Истец.Телефон}", L""},
        {L"{Ответчик.Адрес}", L""},
    };
    ExpectExpansions(expansions);
}

// One parser expands many texts of a build; the interview it reads can gain
// and lose questions between them, and of two questions with one name the
// first one answers.
TEST_F(NameResolution, OneParserSeesTheInterviewAsItIsNow) {
    CParser parser(&m_doc);
    EXPECT_EQ(parser.Parse(L"{Срок}"), CString(L""));
    CPar* term = Answer(L"Срок", L"10 дней");
    EXPECT_EQ(parser.Parse(L"{срок}"), CString(L"10 дней"));
    CRaz* second = AddPage(L"Оплата");
    AddQuestion(second, L"С рок", L"30 дней");
    AddQuestion(second, L"Банк", L"Сбербанк");
    EXPECT_EQ(parser.Parse(L"{Срок} {Банк}"), CString(L"10 дней Сбербанк"));
    term->m_header.m_strValue = L"15 дней";
    EXPECT_EQ(parser.Parse(L"{Срок}"), CString(L"15 дней"));
    m_doc.m_body.m_shellInterview.GetRaz(0)->RemoveAll();
    EXPECT_EQ(parser.Parse(L"{Срок}"), CString(L"30 дней"));
}

// A question removed and another added in its place leaves as many pages
// and questions as before: the parser's index of the names is made again
// all the same, and the question that is gone is not read.
TEST_F(NameResolution, OneParserSeesAQuestionReplacedByAnother) {
    CParser parser(&m_doc);
    Answer(L"Срок", L"10 дней");
    EXPECT_EQ(parser.Parse(L"{Срок}"), CString(L"10 дней"));
    CRaz* page = m_doc.m_body.m_shellInterview.GetRaz(0);
    page->RemoveAll();
    AddQuestion(page, L"Банк", L"Сбербанк");
    EXPECT_EQ(parser.Parse(L"[{Срок}] {Банк}"), CString(L"[] Сбербанк"));
    // The whole interview replaced by a copy of another of the same size.
    CShell other;
    AddQuestion(other.AddRaz(), L"Срок", L"30 дней");
    m_doc.m_body.m_shellInterview = other;
    EXPECT_EQ(parser.Parse(L"[{Банк}] {Срок}"), CString(L"[] 30 дней"));
}

// The parser remembers what each name it looked up found, by where the
// name's text is stored: a name rewritten in the same storage finds its own
// question, or none, and a name written another way finds the same one.
TEST_F(NameResolution, ANameRewrittenInItsStorageFindsItsOwnQuestion) {
    Answer(L"Срок", L"10 дней");
    Answer(L"Банк", L"Сбербанк");
    const CShell& interview = m_doc.m_body.m_shellInterview;
    CParser parser(&m_doc);
    CString name = L"СРОК";
    const wchar_t* const storage = name.GetString();
    EXPECT_EQ(parser.FindAnswer(interview, name), CString(L"10 дней"));
    const wchar_t* const rewrites[] = {L"БАНК", L"ПУСТ", L"срок", L"Банк"};
    const wchar_t* const answers[] = {L"Сбербанк", L"", L"10 дней", L"Сбербанк"};
    for (size_t i = 0; i < std::size(rewrites); ++i) {
        name.str().replace(0, 4, rewrites[i]);
        ASSERT_EQ(name.GetString(), storage);
        EXPECT_EQ(parser.FindAnswer(interview, name), CString(answers[i])) << i;
    }
}

// One parser looks up thousands of names, each stored in its own place, more
// than it keeps: every lookup, the first and the later ones, finds the
// question of that name or none.
TEST_F(NameResolution, ManyNamesInTheirOwnPlacesEachFindTheirQuestion) {
    for (int q = 0; q < 50; ++q) {
        CString name, answer;
        name.Format(L"Вопрос%d", q);
        answer.Format(L"ответ %d", q);
        Answer(name, answer);
    }
    std::vector<CString> names;
    for (int i = 0; i < 6000; ++i) {
        CString name;
        name.Format(i % 2 ? L"ВОПРОС%d" : L"вопрос %d", i % 100);
        names.push_back(name);
    }
    const CShell& interview = m_doc.m_body.m_shellInterview;
    CParser parser(&m_doc);
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < names.size(); ++i) {
            CString expected;
            if (i % 100 < 50) expected.Format(L"ответ %d", static_cast<int>(i % 100));
            ASSERT_EQ(parser.FindAnswer(interview, names[i]), expected) << round << ' ' << i;
        }
    }
}

// Names are looked up without making their keys: the hash and the compare
// in place must agree with NameKey letter for letter (Latin-1, ё and Ё, the
// Cyrillic letters outside А..я, ÿ and Ÿ), or a name finds the wrong question
// or none.
TEST(NameKeyInPlace, AgreesWithNameKeyForEveryLetter) {
    const NameKeyHash hash;
    const NameKeyEqual same;
    for (wchar_t ch = 1; ch < 0x530; ++ch) {
        const std::wstring name = std::wstring(L"а ") + ch + L"Б";
        const CString key = NameKey(name.c_str());
        ASSERT_TRUE(same(name, key.str())) << static_cast<int>(ch);
        ASSERT_EQ(hash(name), hash(key.str())) << static_cast<int>(ch);
        // Every other letter with the same key, and no letter with another.
        for (const wchar_t other : {CharLowerW(ch), CharUpperW(ch), static_cast<wchar_t>(ch + 1),
                                    static_cast<wchar_t>(ch + 32), static_cast<wchar_t>(ch + 80)}) {
            const std::wstring otherName = std::wstring(L"А") + other + L" б";
            ASSERT_EQ(same(name, otherName), key == NameKey(otherName.c_str()))
                << static_cast<int>(ch) << " " << static_cast<int>(other);
        }
    }
    EXPECT_FALSE(same(L"СРОК", L"СРО"));
    EXPECT_FALSE(same(L"СРО", L"СРОК "));
    EXPECT_TRUE(same(L"  ", L""));
}

// Of the interview's questions, a name as written finds the first whose key
// it has; the letters of Ё and ё, and of Latin-1, are told apart from their
// neighbours.
TEST_F(NameResolution, NamesFindTheirQuestionsByKey) {
    Answer(L"Ёмкость тары", L"10 л");
    Answer(L"Емкость тары", L"20 л");
    Answer(L"Café", L"да");
    Answer(L"CAFE", L"нет");
    const TextCase expansions[] = {
        {L"{ёмкость Тары}", L"10 л"},
        {L"{ЕМКОСТЬТАРЫ}", L"20 Л"},
        {L"{CAFÉ}", L"ДА"},
        {L"{cafe}", L"нет"},
        {L"{Ёмкость тарыы}", L""},
    };
    ExpectExpansions(expansions);
}

// A parser keeps what each value it looked up reads as (a date and which,
// a number): an answer changed while the parser lives is read afresh, and so
// is every value once the parser has forgotten the earlier ones.
TEST_F(NameResolution, OneParserReadsChangedAnswersAfresh) {
    struct MemosOff {
        MemosOff() { SetWordingMemosOn(false); }
        ~MemosOff() { SetWordingMemosOn(true); }
    } memosOff;
    CPar* term = Answer(L"Срок", L"01.02.2021");
    CParser parser(&m_doc);
    EXPECT_EQ(parser.Parse(L"{ГОД:срок} {ДЕНЬ:срок}"), CString(L"2021 01"));
    term->m_header.m_strValue = L"15.03.2022";
    EXPECT_EQ(parser.Parse(L"{ГОД:срок} {ДЕНЬ:срок}"), CString(L"2022 15"));
    term->m_header.m_strValue = L"2";
    EXPECT_EQ(parser.Parse(L"{И:срок}"), CString(L"два"));
    term->m_header.m_strValue = L"два";
    EXPECT_EQ(parser.Parse(L"{ДЕНЬ:срок}"), CString(L"два"));
    for (int year = 1900; year < 6000; ++year) {
        CString value;
        value.Format(L"%02d.%02d.%d", year % 28 + 1, year % 12 + 1, year);
        term->m_header.m_strValue = value;
        ASSERT_EQ(parser.Parse(L"{ДЕНЬ:срок}.{МЕСЯЦ:срок}.{ГОД:срок}"), value);
    }
    term->m_header.m_strValue = L"01.02.2021";
    EXPECT_EQ(parser.Parse(L"{ГОД:срок} {ДЕНЬ:срок}"), CString(L"2021 01"));
}

// One parser reads an answer again whenever it has changed: its blanks at
// the end dropped, its kind (a date, a number) read from what is left, braces
// expanded, a blank answer reading empty but an empty one giving way to the
// variable of the name, and so does an answer that is an unavailable option.
TEST_F(NameResolution, OneParserReadsEachAnswerAsItIsNow) {
    CPar* term = Answer(L"Срок", L"", kRadioButtons);
    Answer(L"Банк", L"Сбербанк");
    Assign(L"Срок", L"переменная");
    struct Row {
        const wchar_t* answer;
        const wchar_t* text;
        const wchar_t* expansion;
    };
    const Row rows[] = {
        {L"10 дней  ", L"[{срок}]", L"[10 дней]"},
        {L"   ", L"[{срок}]", L"[]"},
        {L"", L"[{срок}]", L"[переменная]"},
        {L"{Банк} и \"Ко\" ", L"[{срок}]", L"[Сбербанк и &quot;Ко&quot;]"},
        {L"15.03.2022 ", L"{ГОД:срок} {ДЕНЬ:срок}", L"2022 15"},
        {L"15.03.2022", L"{ГОД:срок} [{срок}]", L"2022 [15.03.2022]"},
        {L"2 ", L"{И:срок}", L"два"},
        {L"{Банк}", L"{И:срок}", L"Сбербанк"},
        {L"закрыт", L"[{срок}]", L"[переменная]"},
        {L"открыт", L"[{срок}]", L"[открыт]"},
        {L"10 дней  ", L"[{Срок}] [{СРОК}]", L"[10 дней] [10 ДНЕЙ]"},
    };
    AddOption(term, L"закрыт", 1);
    CParser parser(&m_doc);
    for (const Row& row : rows) {
        term->m_header.m_strValue = row.answer;
        EXPECT_EQ(parser.Parse(row.text), CString(row.expansion)) << CString(row.answer).GetString();
    }
}

TEST_F(NameResolution, HiddenQuestionsReadEmpty) {
    CPar* plaintiff = Answer(L"Истец", L"Иванов");
    AddSubQuestion(plaintiff, L"Адрес", L"Москва");
    plaintiff->m_header.m_nState = 1;
    EXPECT_EQ(Expand(L"{Истец}"), CString(L""));
    EXPECT_EQ(Expand(L"{Истец.Адрес}"), CString(L""));
}

TEST_F(NameResolution, UnavailableOptionsReadEmpty) {
    CPar* radio = Answer(L"Форма", L"аренда", kRadioButtons);
    AddOption(radio, L"купля", 0);
    AddOption(radio, L"аренда", 1);
    CPar* boxes = Answer(L"Условия", L"залог", kCheckBoxes);
    AddOption(boxes, L"залог", 0);
    AddOption(boxes, L"аренда", 1);
    CPar* text = Answer(L"Текст", L"аренда");
    AddOption(text, L"аренда", 1);
    const TextCase expansions[] = {
        {L"{Форма}", L""},
        {L"{условия}", L"залог"},
        // Only check boxes and radio buttons have options that count.
        {L"{текст}", L"аренда"},
    };
    ExpectExpansions(expansions);
}

// An option text holding double quotes is compared as stored, so an
// unavailable option of that text still reads empty.
TEST_F(NameResolution, UnavailableOptionWithQuotesReadsEmpty) {
    CPar* radio = Answer(L"Банк", L"АО \"Банк\"", kRadioButtons);
    AddOption(radio, L"АО \"Банк\"", 1);
    EXPECT_EQ(Expand(L"{Банк}"), CString(L""));
    radio->GetPun(0)->m_nState = 0;
    EXPECT_EQ(Expand(L"{банк}"), CString(L"АО &quot;Банк&quot;"));
}

TEST_F(NameResolution, AnswersAreExpandedAndKeepTheirQuotes) {
    Answer(L"Истец", L"Иванов");
    Answer(L"Стороны", L"{Истец} и \"Ромашка\"");
    CParser parser(&m_doc);
    EXPECT_EQ(parser.FindAnswer(m_doc.m_body.m_shellInterview, L"СТОРОНЫ"), CString(L"Иванов и \u2021Ромашка\u2021"));
    EXPECT_EQ(Expand(L"{стороны}"), CString(L"Иванов и &quot;Ромашка&quot;"));
}

TEST_F(NameResolution, FirstOfRepeatedNamesAnswers) {
    AddQuestion(AddPage(L"Первая"), L"Истец", L"Иванов");
    AddQuestion(AddPage(L"Вторая"), L"ИСТЕЦ", L"Петров");
    EXPECT_EQ(Expand(L"{Истец}"), CString(L"Иванов"));
}

TEST_F(NameResolution, NamesWithBlanksAndAnyLetterCase) {
    Answer(L"Адрес  истца", L"Москва");
    const TextCase expansions[] = {
        {L"{Адрес истца}", L"Москва"},
        // The spelling of the name still sets the letter case of the value.
        {L"{АДРЕСИСТЦА}", L"МОСКВА"},
        {L"{адрес Истца}", L"москва"},
    };
    ExpectExpansions(expansions);
}

TEST_F(NameResolution, UnansweredQuestionFallsToAVariableButNotToAgreement) {
    Answer(L"Сумма", L"");
    Answer(L"Срок", L"");
    Assign(L"Сумма", L"100");
    EXPECT_EQ(Expand(L"{Сумма}"), CString(L"100"));
    EXPECT_EQ(Expand(L"{Срок}"), CString(L""));
    CParser parser(&m_doc);
    CMyCommand cmd(&m_doc);
    cmd.Parse(L"Срок");
    EXPECT_TRUE(parser.IsQuestionName(cmd));
    cmd.Parse(L"Что.Угодно");
    EXPECT_TRUE(parser.IsQuestionName(cmd));
    CMyCommand other(&m_doc);
    other.Parse(L"должен");
    EXPECT_FALSE(parser.IsQuestionName(other));
}

// The value of a name through its entry point, from the four places in
// their order: a built-in name before an answer of the same name, an answer
// before a variable, a variable where the answer is empty; a question name
// found nowhere gives nothing. Blanks at the end of the value go.
TEST_F(NameResolution, ANameResolvesFromItsPlacesInOrder) {
    Answer(L"ВерсияФормата", L"1");
    Answer(L"Срок", L"10 дней  ");
    Assign(L"Срок", L"30 дней");
    Answer(L"Сумма", L"");
    Assign(L"Сумма", L"100");
    Answer(L"Пусто", L"");
    Assign(L"Итог", L"7 ");
    CParser parser(&m_doc);
    const auto resolved = [&](const wchar_t* name) {
        CMyCommand cmd(&m_doc);
        cmd.Parse(name);
        CEvaluatedCommand evaluated(cmd);
        return parser.ResolveVariable(evaluated);
    };
    const std::pair<const wchar_t*, const wchar_t*> names[] = {
        {L"ВЕРСИЯФОРМАТА", L"40952"}, {L"Срок", L"10 дней"}, {L"Сумма", L"100"}, {L"Итог", L"7"}, {L"Пусто", L""},
    };
    for (const auto& [name, value] : names)
        EXPECT_EQ(resolved(name), CString(value)) << testing::PrintToString(std::wstring(name));
}

TEST_F(NameResolution, SubQuestionsAreNoQuestionNames) {
    AddSubQuestion(Answer(L"Истец", L"Иванов"), L"Адрес", L"Москва");
    CParser parser(&m_doc);
    CMyCommand cmd(&m_doc);
    cmd.Parse(L"Адрес");
    EXPECT_FALSE(parser.IsQuestionName(cmd));
}

TEST_F(NameResolution, AssigningTwiceKeepsThePlace) {
    Assign(L"Первая", L"1");
    Assign(L"Вторая", L"2");
    Assign(L"первая", L"3");
    ASSERT_EQ(Variables().GetPunCount(), 2);
    EXPECT_EQ(Variables().GetPun(0)->m_strName, CString(L"ПЕРВАЯ"));
    EXPECT_EQ(Variables().GetPun(0)->m_strValue, CString(L"3"));
}

TEST_F(NameResolution, NamesDifferingInBlanksAndCaseAreOneVariable) {
    Assign(L"  цена  за   единицу ", L"1");
    Assign(L"Цена за единицу", L"2");
    Assign(L"ЦЕНАЗАЕДИНИЦУ", L"3");
    ASSERT_EQ(Variables().GetPunCount(), 1);
    EXPECT_EQ(Variables().GetPun(0)->m_strName, CString(L"ЦЕНА|ЗА|ЕДИНИЦУ"));
    EXPECT_EQ(Variable(L"ЦЕНАЗАЕДИНИЦУ"), CString(L"3"));
    EXPECT_EQ(Expand(L"{Цена за единицу}"), CString(L"3"));
}

// A name with bars, letters of any case (ё, ÿ, Latin-1) and blanks is one
// variable with every other way of writing it, stored as first written.
TEST_F(NameResolution, NamesWithBarsAndAnyLettersAreOneVariable) {
    const struct {
        const wchar_t* first;
        const wchar_t* again;
        const wchar_t* stored;
        const wchar_t* key;
    } rows[] = {
        {L"  ёлка|ÿ  é ", L"ЁЛКАŸÉ", L"ЁЛКА|Ÿ|É", L"ЁЛКАŸÉ"},
        {L"итог|| по  договору", L"Итог  по|договору", L"ИТОГ|||ПО|ДОГОВОРУ", L"ИТОГПОДОГОВОРУ"},
        {L"a b", L"|A|B|", L"A|B", L"AB"},
    };
    for (const auto& row : rows) {
        m_doc.m_body.m_parVariables.RemoveAll();
        Assign(row.first, L"1");
        Assign(row.again, L"2");
        ASSERT_EQ(Variables().GetPunCount(), 1) << CString(row.first).GetString();
        EXPECT_EQ(Variables().GetPun(0)->m_strName, CString(row.stored));
        EXPECT_EQ(Variable(row.key), CString(L"2"));
    }
}

TEST_F(NameResolution, VariableValuesLoseOuterQuotesThenBlanks) {
    struct Row {
        const wchar_t* stored;
        const wchar_t* read;
    };
    const Row rows[] = {
        {L"\"Ромашка\"", L"Ромашка"},        {L" \"Ромашка\" ", L"\"Ромашка\""},
        {L"\"\"", L""},                      {L"  текст  ", L"текст"},
        {L"\"a\"b\"", L"a\"b"},              {L"", L""},
    };
    for (const Row& row : rows) {
        Assign(L"X", row.stored);
        EXPECT_EQ(Variable(L"X"), CString(row.read)) << CString(row.stored).GetString();
    }
    EXPECT_EQ(Variable(L"НЕТТАКОЙ"), CString(L""));
}

TEST_F(NameResolution, RendererPageVariablesAreFoundByTheirBlankFreeName) {
    CPun* variable = m_doc.m_body.m_parVariables.AddPun();
    variable->m_strName = L"диалог|стороны|договора";
    variable->m_strValue = L"вкл";
    EXPECT_EQ(Expand(L"{диалог стороны договора}"), CString(L"вкл"));
}

TEST_F(NameResolution, AssignmentLinksTheReferentKindOfAMatchingAnswer) {
    Answer(L"Покупатель", L"ООО Ромашка")->m_header.m_dParam2 = 2;
    Answer(L"Продавец", L"Иванова Мария Петровна")->m_header.m_dParam2 = 1;
    AddSubQuestion(Answer(L"Поручитель", L"есть"), L"ФИО", L"Сидоров Пётр")->m_header.m_dParam2 = 3;
    Answer(L"Пусто", L"")->m_header.m_dParam2 = 1;

    struct Row {
        const wchar_t* value;
        double referent;
    };
    const Row rows[] = {
        {L"Иванова М.П.", 1},        {L"\"ООО Лютик\"", 2},    {L"Сидоров", 3},
        {L"", 1},                    {L"Никто", 0},            {L"<b>Иванова</b>", 0},
        {L"5 Иванова", 0},           {L"01.02.2021", 0},
    };
    for (const Row& row : rows) {
        CParser parser(&m_doc);
        parser.AssignVariable(L"Новая", row.value);
        EXPECT_EQ(Variables().GetPun(0)->m_dParam2, row.referent) << CString(row.value).GetString();
        m_doc.m_body.m_parVariables.RemoveAll();
    }
}

TEST_F(NameResolution, LinkingKeepsTheKindWhenNothingMatches) {
    Answer(L"Продавец", L"Иванова Мария")->m_header.m_dParam2 = 1;
    Assign(L"Сторона", L"Иванова");
    Assign(L"Сторона", L"<i>другая</i>");
    EXPECT_EQ(Variables().GetPun(0)->m_dParam2, 1);
    Assign(L"Сторона", L"12");
    EXPECT_EQ(Variables().GetPun(0)->m_dParam2, 1);
}

// A parser keeps the kinds of the values it has read, and it keeps many:
// each value, asked for the first time, once more, and after thousands of
// others have filled and emptied what it keeps, reads as a parser that has
// never read a value reads it; so does a value too long to be kept.
TEST_F(NameResolution, KeptKindsOfValuesStayTheKindsOfTheirTexts) {
    const auto valueOf = [](int i) {
        CString value;
        switch (i % 5) {
        case 0: value.Format(L"%02d.%02d.20%02d", i % 28 + 1, i % 12 + 1, i % 100); break;
        case 1: value.Format(L"%d руб.", i); break;
        case 2: value.Format(L"Лот %d-%d", i, i % 7); break;
        case 3: // longer than any text that is kept
            value.Format(L"%d ", i);
            value += CString(std::wstring(600, L'я').c_str());
            break;
        default: value.Format(L"\"%d\" марта 2026 г.", i % 31 + 1); break;
        }
        return value;
    };
    CParser kept(&m_doc);
    int dates = 0;
    int numbers = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 9000; ++i) {
            const CString value = valueOf(i);
            const ValueKind first = ParserAccess::KindOfValue(kept, value);
            const ValueKind again = ParserAccess::KindOfValue(kept, value);
            CParser another(&m_doc);
            const ValueKind fresh = ParserAccess::KindOfValue(another, value);
            for (const ValueKind* kind : {&first, &again}) {
                ASSERT_EQ(kind->date, fresh.date) << value.GetString();
                ASSERT_EQ(kind->number, fresh.number) << value.GetString();
                ASSERT_EQ(kind->dateValue.m_dt, fresh.dateValue.m_dt) << value.GetString();
            }
            dates += fresh.date;
            numbers += fresh.number;
        }
    }
    // Both kinds are among the values.
    EXPECT_GT(dates, 1000);
    EXPECT_GT(numbers, 1000);
}

} // namespace
