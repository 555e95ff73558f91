/*
 * Checks how a word is made to agree in gender and number with the text it refers to. The first
 * tests go straight to AgreeWordForm and AgreementClassOf with tables of words. The fixture tests
 * store answers first, then evaluate an expression such as "Истец:должен", where the part before
 * the last colon names the referent and the part after it is the word to change. They do so either
 * through CParser::AgreeWord on a parsed command or through a full template expansion, which also
 * covers letter case and the surrounding text.
 */
#include "engine/Agreement.h"
#include "../TextCases.h"

#include "ExpanderTestSupport.h"
#include "wording/PhraseDeclension.h"

namespace {

// A word in the four classes: masculine, feminine, neuter, plural.
struct AgreementForms {
    // The input may be in any letter case; the expected forms are compared exactly, so their case
    // matters.
    const wchar_t* word;
    // Indexed by the AgreementClass value itself, so the columns must stay in the order of the
    // enum.
    const wchar_t* forms[kAgreementClasses];
};

// ExpectForms uses these values as column indexes; the order of this list decides only which check
// runs first.
const AgreementClass kClasses[] = {kAgreeMasculine, kAgreeFeminine, kAgreeNeuter, kAgreePlural};

// Taking the array by reference keeps its length N, which the range loop needs; a plain pointer
// would lose it.
template <size_t N> void ExpectForms(const AgreementForms (&rows)[N]) {
    for (const AgreementForms& row : rows)
        for (AgreementClass agreement : kClasses)
            EXPECT_EQ(AgreeWordForm(row.word, agreement), CString(row.forms[agreement]))
                << row.word << " class " << agreement;
}

TEST(AgreeWordFormTest, WholeWords) {
    // These forms can't all be had by changing an ending: ОТЕЦ becomes мать and Г-Н becomes г-жа.
    // Several nouns have no neuter of their own and repeat the masculine there. The letter ё is
    // checked too: НЁМ and нем share one row of results written with е, while the neuter of ВЕСЬ
    // keeps it.
    const AgreementForms rows[] = {
        {L"ОН", {L"он", L"она", L"оно", L"они"}},
        {L"ИМ", {L"им", L"ею", L"им", L"ими"}},
        {L"НЁМ", {L"нем", L"ней", L"нем", L"них"}},
        {L"нем", {L"нем", L"ней", L"нем", L"них"}}, // upper-cased first
        {L"Г-Н", {L"г-н", L"г-жа", L"г-н", L"гг."}},
        {L"ГРАЖДАНИН", {L"гражданин", L"гражданка", L"гражданин", L"граждане"}},
        {L"ИСТЕЦ", {L"истец", L"истица", L"истец", L"истцы"}},
        {L"ОТЕЦ", {L"отец", L"мать", L"отец", L"отцы"}},
        {L"СЫН", {L"сын", L"дочь", L"сын", L"сыновья"}},
        {L"ДОЛЖЕН", {L"должен", L"должна", L"должно", L"должны"}},
        {L"СОГЛАСЕН", {L"согласен", L"согласна", L"согласно", L"согласны"}},
        {L"ВЕСЬ", {L"весь", L"вся", L"всё", L"все"}},
        {L"ЭТОМ", {L"этом", L"этой", L"этом", L"этих"}},
        {L"СВОЙ", {L"свой", L"своя", L"свое", L"свои"}},
    };
    ExpectForms(rows);
}

TEST(AgreeWordFormTest, Endings) {
    // Here the stem stays and the ending changes, but the letter before the ending can matter:
    // ЖИДКИЙ gives жидкая and СИНИЙ gives синяя, РЯБОЙ gives рябые and ДРУГОЙ gives другие. In
    // reflexive verbs the particle changes as well, since -ся becomes -сь after a vowel:
    // обратился, обратилась.
    const AgreementForms rows[] = {
        {L"ЯВЛЯЮЩЕГО", {L"являющего", L"являющей", L"являющего", L"являющих"}},
        {L"ЯВЛЯЮЩИЙ", {L"являющий", L"являющая", L"являющее", L"являющие"}},
        {L"БЫВШИЙ", {L"бывший", L"бывшая", L"бывшее", L"бывшие"}},
        {L"ЖИДКИЙ", {L"жидкий", L"жидкая", L"жидкое", L"жидкие"}},
        {L"СИНИЙ", {L"синий", L"синяя", L"синее", L"синие"}},
        {L"КАРИЙ", {L"карий", L"карая", L"карее", L"карие"}},
        {L"НОВЫЙ", {L"новый", L"новая", L"новое", L"новые"}},
        {L"БЕЛЫЙ", {L"белый", L"белая", L"белое", L"белые"}},
        {L"ЛЮБИМЫЙ", {L"любимый", L"любимая", L"любимое", L"любимые"}},
        {L"ОБЯЗАННЫЙ", {L"обязанный", L"обязанная", L"обязанное", L"обязанные"}},
        {L"СТАРЫЙ", {L"старый", L"старая", L"старое", L"старые"}},
        {L"ЗАНЯТЫЙ", {L"занятый", L"занятая", L"занятое", L"занятые"}},
        {L"РЯБОЙ", {L"рябой", L"рябая", L"рябое", L"рябые"}},
        {L"ДРУГОЙ", {L"другой", L"другая", L"другое", L"другие"}},
        {L"МОЛОДОЙ", {L"молодой", L"молодая", L"молодое", L"молодые"}},
        {L"ОБРАТИЛСЯ", {L"обратился", L"обратилась", L"обратилось", L"обратились"}},
        {L"СДЕЛАЛ", {L"сделал", L"сделала", L"сделало", L"сделали"}},
        {L"ПОЛУЧИЛ", {L"получил", L"получила", L"получило", L"получили"}},
        {L"ИМЕЛ", {L"имел", L"имела", L"имело", L"имели"}},
        {L"ПОТЕРЯЛ", {L"потерял", L"потеряла", L"потеряло", L"потеряли"}},
        {L"ОБМАНУЛ", {L"обманул", L"обманула", L"обмануло", L"обманули"}},
        {L"БЫЛ", {L"был", L"была", L"было", L"были"}},
        {L"УПОЛНОМОЧЕН", {L"уполномочен", L"уполномочена", L"уполномочено", L"уполномочены"}},
        {L"ОБЯЗАН", {L"обязан", L"обязана", L"обязано", L"обязаны"}},
        {L"Обязан", {L"обязан", L"обязана", L"обязано", L"обязаны"}},
        // The letters are compared in capitals and written in small letters.
        {L"действующий", {L"действующий", L"действующая", L"действующее", L"действующие"}},
        {L"ИменуемыЙ", {L"именуемый", L"именуемая", L"именуемое", L"именуемые"}},
        {L"проживаюЩЕГО", {L"проживающего", L"проживающей", L"проживающего", L"проживающих"}},
    };
    ExpectForms(rows);
}

TEST(AgreeWordFormTest, UnknownWordsGiveEmptyText) {
    // An unknown word gives empty text, not the word unchanged. ПОН and ВОН end like the known
    // word ОН, so they show that it must match as a whole. The empty, one-letter and non-letter
    // inputs check that matching an ending copes with words too short or too odd to have one.
    for (const wchar_t* word : {L"ДОМ", L"НАХОДЯЩИЙСЯ", L"", L"Л", L"АЛ&", L"12", L"ПОН", L"ВОН"})
        for (AgreementClass agreement : kClasses)
            EXPECT_EQ(AgreeWordForm(word, agreement), CString()) << word;
}

TEST(AgreeWordFormTest, ClassOfPhraseGender) {
    EXPECT_EQ(AgreementClassOf(PhraseMasculine), kAgreeMasculine);
    EXPECT_EQ(AgreementClassOf(PhraseFeminine), kAgreeFeminine);
    EXPECT_EQ(AgreementClassOf(PhraseNeuter), kAgreeNeuter);
    EXPECT_EQ(AgreementClassOf(PhrasePlural), kAgreePlural);
    // Values outside the known genders, above or below, fall back to masculine.
    EXPECT_EQ(AgreementClassOf(7), kAgreeMasculine);
    EXPECT_EQ(AgreementClassOf(-1), kAgreeMasculine);
}

// Agreement inside templates: the referent is the text before the word.
class Agreement : public ExpanderFixture {
protected:
    // AgreeWord on the parsed expression; the command as it was left.
    CString Agree(const wchar_t* expression, CMyCommand& cmd) {
        // A new command bound to the document replaces the caller's, so callers read from cmd what
        // this run left there.
        cmd = CMyCommand(&m_doc);
        // Parsing has to come first, as AgreeWord works on the command that the parse has filled.
        cmd.Parse(expression);
        CParser parser(&m_doc);
        return parser.AgreeWord(cmd);
    }
    CString Agree(const wchar_t* expression) {
        CMyCommand cmd;
        return Agree(expression, cmd);
    }
};

TEST_F(Agreement, ReferentByTheGenderOfItsValue) {
    // The values differ in gender from the names of their questions on purpose: "Истец" is a
    // masculine word but its answer "жена" is feminine, so должен must become должна.
    Answer(L"Истец", L"жена");
    Answer(L"Ответчик", L"люди");
    Answer(L"Третье лицо", L"лицо");
    Answer(L"Заявитель", L"банк");
    Answer(L"Пустой", L"");
    // An empty answer or no referent at all gives the masculine form and animacy 0. In the дом row
    // the word has no forms and the result is empty, yet animacy is still 1, taken from "жена".
    const struct {
        const wchar_t* expression;
        const wchar_t* result;
        int animacy;
    } cases[] = {
        {L"Истец:должен", L"должна", 1},
        {L"Ответчик:должен", L"должны", 1},
        {L"Ответчик:истец", L"истцы", 1},
        {L"Третье лицо:должен", L"должно", 0},
        {L"Заявитель:сделал", L"сделал", 0},
        {L"Истец:обратился", L"обратилась", 1},
        {L"Ответчик:обязан", L"обязаны", 1},
        {L"Пустой:должен", L"должен", 0},
        {L"должен", L"должен", 0},
        {L"синий", L"синий", 0},
        {L"Истец:дом", L"", 1},
        // A written number as referent is masculine.
        {L"5:должен", L"должен", 0},
    };
    for (const auto& c : cases) {
        // A new command for each row keeps the animacy of one row from showing up in the next.
        CMyCommand cmd;
        EXPECT_EQ(Agree(c.expression, cmd), CString(c.result)) << c.expression;
        EXPECT_EQ(cmd.m_nAnimacy, c.animacy) << c.expression;
    }
}

TEST_F(Agreement, PersonReferentByPatronymicOrFirstName) {
    // The patronymic is only an initial here, so the first name Анна has to decide. "Петров И. И."
    // offers neither in full and is expected to be masculine, like the empty answer.
    Answer(L"ФИО истца", L"Петрова Анна А.");
    Answer(L"ФИО ответчика", L"Петров И. И.");
    Answer(L"ФИО третьего лица", L"");
    CMyCommand cmd;
    EXPECT_EQ(Agree(L"ФИО истца:гражданин", cmd), CString(L"гражданка"));
    EXPECT_EQ(cmd.m_nAnimacy, 0); // a person's animacy is not kept
    EXPECT_EQ(Agree(L"ФИО ответчика:гражданин"), CString(L"гражданин"));
    EXPECT_EQ(Agree(L"ФИО третьего лица:гражданин"), CString(L"гражданин"));
}

TEST_F(Agreement, PersonReferentWithFullPatronymic) {
    Answer(L"ФИО истца", L"Петрова Анна Ивановна");
    Answer(L"ФИО ответчика", L"Петров Иван Иванович");
    EXPECT_EQ(Agree(L"ФИО истца:гражданин"), CString(L"гражданка"));
    EXPECT_EQ(Agree(L"ФИО ответчика:гражданин"), CString(L"гражданин"));
}

// Every patronymic in -вна or -ична is a woman's, in -ич a man's, whatever
// the word rules make of the word itself.
TEST_F(Agreement, PatronymicTellsTheSexOfTheReferent) {
    // Some names would mislead a rule that looks at other parts: Кузьма and Савва are men's names
    // ending in -а, and the surname Ким is the same for both sexes.
    const struct {
        const wchar_t* name;
        const wchar_t* agreed;
    } cases[] = {
        {L"Соловьёва Мария Ильинична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Петрова Ольга Никитична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Сомова Анна Кузьминична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Иванова Вера Саввична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Орлова Нина Фоминична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Зотова Инна Лукинична", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Белова Анна Ивановна", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Ким Ирина Львовна", L"гражданка зарегистрированная обратилась, именуемая"},
        {L"Соловьёв Илья Ильич", L"гражданин зарегистрированный обратился, именуемый"},
        {L"Петров Кузьма Никитич", L"гражданин зарегистрированный обратился, именуемый"},
        {L"Ким Савва Фомич", L"гражданин зарегистрированный обратился, именуемый"},
    };
    // The question is added once and its value is then overwritten for each row, so the document
    // never holds two questions named ФИО.
    CPar* person = Answer(L"ФИО", L"");
    for (const auto& c : cases) {
        person->m_header.m_strValue = c.name;
        // One template covers four kinds of word at once: a noun, a participle, a reflexive verb
        // and a second participle after a literal comma.
        EXPECT_EQ(Expand(L"{ФИО:гражданин} {ФИО:зарегистрированный} {ФИО:обратился}, {ФИО:именуемый}"),
                  CString(c.agreed))
            << c.name;
    }
}

TEST_F(Agreement, LegalEntityReferentByItsFormWrittenOut) {
    // The parent answers are empty, so the agreement can come only from the sub-question reached
    // by the dotted name. ООО is read as "общество", a neuter noun, hence должно.
    AddSubQuestion(Answer(L"Истец", L""), L"Юрлицо", L"ООО «Ромашка»");
    AddSubQuestion(Answer(L"Ответчик", L""), L"Юрлицо", L"Заря, АФ");
    AddSubQuestion(Answer(L"Третье лицо", L""), L"Юрлицо", L"ПАО «Сбер»");
    const TextCase results[] = {
        {L"Истец.Юрлицо:должен", L"должно"},
        // A form behind a comma agrees by its wording too (Агрофирма).
        {L"Ответчик.Юрлицо:должен", L"должна"},
        // ПАО is a public joint-stock company: "общество".
        {L"Третье лицо.Юрлицо:должен", L"должно"},
    };
    ExpectEach(results, [this](const wchar_t* text) { return Agree(text); });
}

TEST_F(Agreement, NumberReferentGivesTheUnitWord) {
    Answer(L"Срок", L"3");
    Answer(L"Ставка", L"1,5");
    Answer(L"Дни", L"21");
    // With a number as referent the word is declined as its unit: 3 gives дня, 21 gives день
    // because it ends in one, and the fraction 1,5 gives процента. A case prefix changes the form,
    // so Р with 3 gives дней. The минута row expects the word back in capitals, without the form
    // for 3.
    const struct {
        const wchar_t* expression;
        const wchar_t* result;
    } cases[] = {
        {L"Срок:ДЕНЬ", L"дня"},
        {L"Р:Срок:ДЕНЬ", L"дней"},
        {L"Т:Срок:рабочийдень", L"рабочими днями"},
        {L"Дни:день", L"день"},
        {L"Ставка:процент", L"процента"},
        {L"Срок:минута", L"МИНУТА"},
    };
    for (const auto& c : cases) {
        CMyCommand cmd;
        cmd.m_nAnimacy = 7;
        EXPECT_EQ(Agree(c.expression, cmd), CString(c.result)) << c.expression;
        EXPECT_EQ(cmd.m_nCase, 0) << c.expression; // the case is not applied again
    }
}

TEST_F(Agreement, WordsInTemplates) {
    Answer(L"Истец", L"жена");
    Answer(L"Срок", L"3");
    // Only the agreed word is put out, not its referent: the answer 3 selects дней but does not
    // appear itself. The brackets in the last row make it visible that an unknown word expands to
    // nothing.
    const TextCase expansions[] = {
        {L"{Истец:должен} уплатить", L"должна уплатить"},
        {L"в течение {Р:Срок:день}", L"в течение дней"},
        {L"[{дом}]", L"[]"},
    };
    ExpectExpansions(expansions);
}

TEST_F(Agreement, LetterCaseOfTheWordAsWritten) {
    Answer(L"Истец", L"жена");
    // AgreeWordForm answers in small letters, so the expansion has to bring back the case of the
    // template: a leading capital in Он gives Она, and a word all in capitals stays so.
    EXPECT_EQ(Expand(L"{Истец:Он}"), CString(L"Она"));
    EXPECT_EQ(Expand(L"{ОБЯЗАННЫЙ}"), CString(L"ОБЯЗАННЫЙ"));
}

} // namespace
