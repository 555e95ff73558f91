#include "ExpanderTestSupport.h"

#include "engine/NumberFormat.h"
#include "engine/ParserAccess.h"
#include "platform/Clock.h"
#include "wording/DateWords.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"
#include "wording/PhraseDeclension.h"

namespace {

const CString kMark(L'\u00B6');

// The templates below write names in lower case, which leaves the letter
// case of the values as it is.
class CommandEvaluation : public ExpanderFixture {
protected:
    void SetUp() override {
        Answer(L"Сумма", L"12.5");
        Answer(L"Полторы", L"1.5");
        Answer(L"Две", L"2");
        Answer(L"Срок", L"01.02.2021");
        Answer(L"ФИО", L"Иванов Иван Иванович");
        Answer(L"Инициалы ФИО", L"Петров П. П.");
        Answer(L"Скобки ФИО", L"[не заполнено] Иванов");
        Answer(L"Код", L"abc");
        Answer(L"Слово", L"ab");
        Answer(L"Фамилия", L"  Сидоров И.  ");
        Answer(L"Фамилия2", L"Сидоров&nbsp;И.");
    }

    // What the command evaluator gives for one expression (date marks kept).
    CString Eval(const wchar_t* expression) {
        CParser parser(&m_doc);
        CMyCommand cmd(&m_doc);
        cmd.Parse(expression);
        return parser.EvalCommand(cmd);
    }
};

TEST_F(CommandEvaluation, DatesAreMarkedWhateverTheName) {
    EXPECT_EQ(Eval(L"Срок"), kMark + L"01.02.2021" + kMark);
    EXPECT_EQ(Eval(L"КОРОТКАЯ:Срок"), kMark + FormatDate(L"01.02.2021", 2) + kMark);
    EXPECT_EQ(Eval(L"ДЛИННАЯ:Срок"), kMark + FormatDate(L"01.02.2021", 3) + kMark);
    EXPECT_EQ(Expand(L"{срок}"), CString(L"01.02.2021"));
}

TEST_F(CommandEvaluation, DatePartsComeFromTheValue) {
    struct Row {
        const wchar_t* expression;
        const wchar_t* expected;
    };
    const Row rows[] = {
        {L"ДЕНЬ:срок", L"01"},       {L"МЕСЯЦ:срок", L"02"},          {L"ГОД:срок", L"2021"},
        {L"DAYTH:срок", L"1st"},     {L"МЕСЯЦПРОПИСЬЮ:срок", L"февраля"}, {L"ДЕНЬНЕДЕЛИ:срок", L"понедельник"},
        {L"ДЕНЬПРОПИСЬЮ:срок", L"первое"},
    };
    for (const Row& row : rows) EXPECT_EQ(Expand(CString(L"{") + row.expression + L"}"), CString(row.expected)) << row.expression;
}

// A date name whose value is no date: its parts are those of the moment the
// command was made.
TEST_F(CommandEvaluation, DatePartsOfAnEmptyDateAreToday) {
    SetClock([] { return ClockReading{2020, 3, 5, 10, 0, 0}; });
    Answer(L"Дата договора", L"");
    const TextCase expansions[] = {
        {L"{ДЕНЬ:Дата договора}", L"05"},
        {L"{МЕСЯЦ:Дата договора}", L"03"},
        {L"{ГОД:Дата подписания}", L"2020"},
    };
    ExpectExpansions(expansions);
    // The same text again a day later: the moment of this evaluation, not
    // that of the first one or of the parse.
    SetClock([] { return ClockReading{2020, 3, 6, 10, 0, 0}; });
    EXPECT_EQ(Expand(L"{ДЕНЬ:Дата договора}"), CString(L"06"));
    ResetClock();
}

TEST_F(CommandEvaluation, DateInWordsWhenACaseIsGiven) {
    EXPECT_EQ(Expand(L"{И:срок}"), DateInWords(L"01.02.2021", 1));
    EXPECT_EQ(Expand(L"{Р:срок}"), DateInWords(L"01.02.2021", 2));
}

TEST_F(CommandEvaluation, NumbersAreRecognisedFromTheValue) {
    CMyCommand number(&m_doc);
    number.Parse(L"И:Сумма");
    EXPECT_EQ(number.m_nKind, kKindName);
    // A plain name whose value is a number, with a case: the number in words.
    EXPECT_EQ(Expand(L"{И:сумма}"), NumberInWords(L"12.5", kKindNumber, true));
    EXPECT_EQ(Expand(L"{сумма}"), CString(L"12.5"));
    EXPECT_EQ(Expand(L"{ПРОПИСЬЮ:сумма}"), NumberInWords(L"12.5", kKindNumber, true));
    EXPECT_EQ(Expand(L"{CURRENCYINWORDS:сумма}"), NumberInWordsEn(L"12.5", 1));
    EXPECT_EQ(Expand(L"{ВАЛЮТАПРОПИСЬЮ:сумма}"), DecimalInWordsRu(L"12.5", 1));
}

// A number answers names of every kind and letter case: it is then written
// as a number, in the letter case of the name, cut to its selection, and
// the initials or the abbreviation of a number are empty. In place, the
// caller's command takes the kind the value shows.
TEST_F(CommandEvaluation, NumbersUnderNamesOfOtherKinds) {
    Answer(L"Номер ФИО", L"42");
    Answer(L"Номер юрлицо", L"7.5");
    Answer(L"Номер фамилия", L"1 200");
    struct Row {
        const wchar_t* expression;
        const wchar_t* expected;
    };
    const Row rows[] = {
        {L"{номер фио}", L"42"},          {L"{НОМЕР ФИО}", L"42"},          {L"{Номер фио}", L"42"},
        {L"{номер фИо}", L"42"},          {L"{НомеР фиО}", L"42"},          {L"{номер фио[2]}", L"2"},
        {L"{ИНИЦИАЛЫ:номер фио}", L""},   {L"{АББРЕВИАТУРА:номер фио}", L""},
        {L"{номер юрлицо}", L"7.5"},      {L"{НОМЕР ЮРЛИЦО}", L"7.5"},      {L"{ИНИЦИАЛЫ:номер юрлицо}", L""},
        {L"{номер фамилия}", L"1 200"},   {L"{Номер Фамилия}", L"1 200"},   {L"{номер фамилия[1 ПО 1]}", L"1"},
    };
    for (const Row& row : rows) EXPECT_EQ(Expand(row.expression), CString(row.expected)) << row.expression;

    CParser parser(&m_doc);
    CMyCommand cmd(&m_doc);
    cmd.Parse(L"НОМЕР ФИО");
    ASSERT_EQ(cmd.m_nKind, kKindPerson);
    EXPECT_EQ(ParserAccess::EvalCommandInPlace(parser, cmd), CString(L"42"));
    EXPECT_EQ(cmd.m_nKind, kKindNumber);
}

// A format is given the kind the value shows, whether the command is a kept
// parsed one (which stays as parsed) or the caller's (which takes the kind).
TEST_F(CommandEvaluation, FormatsReadTheKindTheValueShows) {
    const struct {
        const wchar_t* expression;
        int kind;
    } rows[] = {
        {L"ВАЛЮТА:сумма", kKindNumber},        {L"DOLLARS:сумма", kKindNumber},   {L"ВАЛЮТАПРОПИСЬЮ:сумма", kKindNumber},
        {L"CURRENCYINWORDS:сумма", kKindNumber}, {L"ЦЕЛОЕ:сумма", kKindNumber},   {L"ДРОБЬ:сумма", kKindNumber},
        {L"ФОРМАТ:сумма", kKindNumber},        {L"ORDINAL:две", kKindNumber},     {L"ORDINALINWORDS:две", kKindNumber},
        {L"ПРОПИСЬЮ:сумма", kKindNumber},      {L"ДРОБЬПРОПИСЬЮ:сумма", kKindNumber}, {L"ФАМИЛИЯ:сумма", kKindNumber},
        {L"Р:сумма", kKindNumber},             {L"ДЕНЬ:срок", kKindDate},         {L"КОРОТКАЯ:срок", kKindDate},
        {L"ФОРМАТ:срок", kKindDate},           {L"Р:срок", kKindDate},
    };
    for (const auto& row : rows) {
        const std::shared_ptr<const CMyCommand> kept = CMyCommand::ParsedOf(row.expression);
        const int parsedKind = kept->m_nKind;
        CParser parser(&m_doc);
        const CString fromKept = ParserAccess::EvalParsed(parser, *kept);
        CMyCommand cmd(&m_doc);
        cmd.Parse(row.expression);
        EXPECT_EQ(fromKept, ParserAccess::EvalCommandInPlace(parser, cmd)) << row.expression;
        EXPECT_EQ(cmd.m_nKind, row.kind) << row.expression;
        EXPECT_EQ(kept->m_nKind, parsedKind) << row.expression;
    }
    const TextCase expansions[] = {
        {L"{ВАЛЮТА:сумма}", L"12,50&nbsp;руб."},
        {L"{ЦЕЛОЕ:сумма}", L"12"},
        {L"{ДРОБЬ:сумма}", L"5"},
        {L"{ФОРМАТ:сумма}", L"12,50"},
    };
    ExpectExpansions(expansions);
}

// 12.5 under a plain name with case Р: a number, written in words, declined.
TEST_F(CommandEvaluation, NumberWithACaseIsDeclinedInWords) {
    const CString words = NumberInWords(L"12.5", kKindNumber, true);
    EXPECT_EQ(Expand(L"{Р:сумма}"), DeclinePhrase(words.GetString(), PhraseModeNumeral, PhraseMasculine, 2, 0));
}

// A surname with two initials, case Д: the surname declined, the initials as
// written and joined by a no-break space.
TEST_F(CommandEvaluation, PersonWithInitialsInACase) {
    int animacy = 0;
    const int gender = GetPhraseGender(L"П.", &animacy);
    const CString surname = DeclinePhrase(L"Петров", PhraseModeSurname, gender, 3, 0);
    EXPECT_EQ(Expand(L"{Д:инициалы фио}"), surname + L" П.&nbsp;П.");
    EXPECT_EQ(Expand(L"{Д:ИОФ:инициалы фио}"), CString(L"П.&nbsp;П. ") + surname);
}

TEST_F(CommandEvaluation, PersonWithFullNameInACase) {
    int animacy = 0;
    const int gender = GetPhraseGender(L"Иванович", &animacy);
    const CString surname = DeclinePhrase(L"Иванов", PhraseModeSurname, gender, 2, 0);
    const CString given = DeclinePhrase(L"Иван", PhraseModePhrase, PhraseFeminine, 2, 0);
    const CString result = Expand(L"{Р:фио}");
    EXPECT_EQ(result.Left(surname.GetLength() + given.GetLength() + 1), surname + L" " + given);
    EXPECT_EQ(Expand(L"{Р:ФАМИЛИЯ:фио}"), surname);
    EXPECT_EQ(Expand(L"{Р:ИМЯ:фио}"), given);
}

TEST_F(CommandEvaluation, NumberParts) {
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:сумма}"), CString(L"12"));
    EXPECT_EQ(Expand(L"{ДРОБЬ:сумма}"), GetFractionPart(L"12.5"));
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:ПРОПИСЬЮ:сумма}"), NumberInWords(L"12", kKindNumber, true));
    EXPECT_EQ(Expand(L"{ДРОБЬ:ПРОПИСЬЮ:сумма}"), NumberInWords(GetFractionPart(L"12.5"), kKindNumber, true));
    EXPECT_EQ(Expand(L"{ВАЛЮТА:сумма}"), FormatMoneyNumber(L"12.5"));
    EXPECT_EQ(Expand(L"{ВАЛЮТА:сумма}"), Expand(L"{DOLLARS:сумма}"));
    // A format whose kind does not fit leaves the value as it is.
    EXPECT_EQ(Expand(L"{ЦЕЛОЕ:код}"), CString(L"abc"));
}

// A decimal with a case is its words in the case, every word of them.
TEST_F(CommandEvaluation, DecimalWithACaseIsDeclinedInWords) {
    Answer(L"срок в сутках", L"1,5");
    Answer(L"доля", L"2,01");
    const TextCase cases[] = {
        {L"{срок в сутках}", L"1,5"},
        {L"{Р:срок в сутках}", L"одной целой пяти десятых"},
        {L"{Д:срок в сутках}", L"одной целой пяти десятым"},
        {L"{В:срок в сутках}", L"одну целую пять десятых"},
        {L"{Т:срок в сутках}", L"одной целой пятью десятыми"},
        {L"{П:срок в сутках}", L"одной целой пяти десятых"},
        {L"{Р:доля}", L"двух целых одной сотой"},
        {L"{Т:доля}", L"двумя целыми одной сотой"},
    };
    ExpectExpansions(cases);
}

// A figure with more decimals than hundredths is printed rounded to them by
// the figure formats, and its words say that printed figure.
TEST_F(CommandEvaluation, WordsOfAFigureWithThreeDecimalsSayItRounded) {
    Answer(L"ставка", L"0,005");
    const TextCase expansions[] = {
        {L"{ФОРМАТ:ставка}", L"0,01"},
        {L"{ПРОПИСЬЮ:ставка}", L"одна сотая"},
        {L"{Р:ставка}", L"одной сотой"},
    };
    ExpectExpansions(expansions);
}

TEST_F(CommandEvaluation, FractionInWords) {
    const TextCase expansions[] = {
        {L"{ДРОБЬПРОПИСЬЮ:сумма}", L"двенадцать целых пять десятых"},
        {L"{ДРОБЬПРОПИСЬЮ:полторы}", L"одна целая пять десятых"},
        {L"{ДРОБЬПРОПИСЬЮ:две}", L"две целых ноль десятых"},
    };
    ExpectExpansions(expansions);
}

TEST_F(CommandEvaluation, PersonNamesComposedInTheirOrder) {
    const TextCase expansions[] = {
        {L"{фио}", L"Иванов Иван Иванович"},
        {L"{ИОФ:фио}", L"Иван Иванович Иванов"},
        {L"{ИО:фио}", L"Иван Иванович"},
        {L"{инициалы фио}", L"Петров П.&nbsp;П."},
        {L"{Р:скобки фио}", L"[не заполнено] Иванов"},
        {L"{ФАМИЛИЯ:фио}", L"Иванов"},
        {L"{ИМЯ:фио}", L"Иван"},
    };
    ExpectExpansions(expansions);
}

// A name with parts missing leaves no blank behind; initials are bound by a
// no-break space; blanks around the words do not count.
TEST_F(CommandEvaluation, PersonNamesWithPartsMissingOrInitials) {
    const struct {
        const wchar_t* answer;
        const wchar_t* surnameFirst;
        const wchar_t* givenFirst;
        const wchar_t* givenOnly;
        const wchar_t* genitive;
    } rows[] = {
        {L"Иванов", L"Иванов", L"Иванов", L"", L"Иванова"},
        {L"Иванов Иван", L"Иванов Иван", L"Иван Иванов", L"Иван", L"Иванова Ивана"},
        {L"Иванова И.И.", L"Иванова И.&nbsp;И.", L"И.&nbsp;И. Иванова", L"И.&nbsp;И.", L"Ивановой И.&nbsp;И."},
        {L"Иванов И. И.", L"Иванов И.&nbsp;И.", L"И.&nbsp;И. Иванов", L"И.&nbsp;И.", L"Иванова И.&nbsp;И."},
        {L"  Петрова   Анна  Сергеевна ", L"Петрова Анна Сергеевна", L"Анна Сергеевна Петрова",
         L"Анна Сергеевна", L"Петровой Анны Сергеевны"},
        {L"Иванов.. Иван", L"Иванов Иван", L"Иван Иванов", L"Иван", L"Иванов Ивана"},
        // A further word stays after the patronymic, as typed.
        {L"Петров Пётр Петрович младший", L"Петров Пётр Петрович младший", L"Пётр Петрович младший Петров",
         L"Пётр Петрович младший", L"Петрова Петра Петровича младший"},
    };
    wchar_t letter = L'а';
    for (const auto& row : rows) {
        const CString name = CString(L"фио") + letter++;
        Answer(name, row.answer);
        EXPECT_EQ(Expand(L"{" + name + L"}"), CString(row.surnameFirst)) << row.answer;
        EXPECT_EQ(Expand(L"{ИОФ:" + name + L"}"), CString(row.givenFirst)) << row.answer;
        EXPECT_EQ(Expand(L"{ИО:" + name + L"}"), CString(row.givenOnly)) << row.answer;
        EXPECT_EQ(Expand(L"{Р:" + name + L"}"), CString(row.genitive)) << row.answer;
    }
}

TEST_F(CommandEvaluation, SurnamesLoseATrailingStopUnlessItEndsAnInitial) {
    EXPECT_EQ(Expand(L"{фамилия}"), CString(L"Сидоров И."));
    EXPECT_EQ(Expand(L"{фамилия2}"), CString(L"Сидоров&nbsp;И."));
    Answer(L"Фамилия3", L"Сидоров.");
    EXPECT_EQ(Expand(L"{фамилия3}"), CString(L"Сидоров"));
}

TEST_F(CommandEvaluation, OneCharacterSelection) {
    const TextCase expansions[] = {
        {L"{Код[3]}", L"c"},
        {L"{Слово[3]}", L"&nbsp;"},
        {L"{код[0]}", L"abc"},
    };
    ExpectExpansions(expansions);
    Answer(L"Пробелы", L"a b c");
    EXPECT_EQ(Expand(L"{Пробелы[2]}"), CString(L"&nbsp;"));
}

TEST_F(CommandEvaluation, LiteralsAndPageNumber) {
    CParser parser(&m_doc);
    parser.m_nPage = 7;
    CMyCommand cmd(&m_doc);
    cmd.Parse(L"Ж:");
    EXPECT_EQ(parser.EvalCommand(cmd), CString(L"\"<B>\""));
    cmd.Reset();
    cmd.Parse(L"НОМЕРСТРАНИЦЫ");
    EXPECT_EQ(parser.EvalCommand(cmd), CString(L"7"));
}

TEST_F(CommandEvaluation, TheCallersCommandIsNotChanged) {
    CParser parser(&m_doc);
    CMyCommand cmd(&m_doc);
    cmd.Parse(L"Р:Срок");
    parser.EvalCommand(cmd);
    EXPECT_EQ(cmd.m_nKind, kKindName);
    EXPECT_EQ(cmd.m_nFormat, 0);
}

// A parsed command is kept for every later use of its text: evaluating it
// (which reads a date into the command, sets its format, kind and case)
// leaves the kept record as parsed, and the next expression evaluated takes
// nothing over from the one before.
TEST_F(CommandEvaluation, KeptCommandsStayAsParsed) {
    const wchar_t* const expressions[] = {L"Р:срок", L"Р:ПРОПИСЬЮ:две", L"ДЕНЬ:срок", L"код", L"Р:фио"};
    CString first;
    for (const wchar_t* expression : expressions) first += Expand(CString(L"{") + expression + L"}") + L"|";
    for (const wchar_t* expression : expressions) {
        const std::shared_ptr<const CMyCommand> kept = CMyCommand::ParsedOf(expression);
        CMyCommand fresh;
        fresh.ParseText(expression);
        CParser parser(&m_doc);
        ParserAccess::EvalParsed(parser, *kept);
        EXPECT_EQ(kept->m_nKind, fresh.m_nKind) << expression;
        EXPECT_EQ(kept->m_nFormat, fresh.m_nFormat) << expression;
        EXPECT_EQ(kept->m_nCase, fresh.m_nCase) << expression;
        EXPECT_EQ(kept->m_nAnimacy, fresh.m_nAnimacy) << expression;
        EXPECT_EQ(kept->m_strName, fresh.m_strName) << expression;
    }
    // In reverse order, each one after a different one than before.
    CString again;
    for (auto it = std::rbegin(expressions); it != std::rend(expressions); ++it)
        again = Expand(CString(L"{") + *it + L"}") + L"|" + again;
    EXPECT_EQ(again, first);
    EXPECT_EQ(first, CString(L"первого февраля две тысячи двадцать первого года|двух|01|abc|"
                             L"Иванова Ивана Ивановича|"));
}

} // namespace
