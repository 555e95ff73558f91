/*
 * Checks that what a search finds about a legal entity, an entrepreneur or a bank lands in the
 * right interview questions of a document. Most tests build pages with AddPage, drive the dialog's
 * model through Insert and read the answers back with Answer or ExpectAnswers. The two address
 * tests call the text helpers and SplitAddress directly, and their results explain the address
 * strings the later tests expect. The last test follows the written answers on into the rendered
 * document and the interview page.
 */
#include "lookup/FindDataModel.h"

#include "../render/SupplyContractSample.h"
#include "AnswerChecks.h"
#include "LookupTestSupport.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"

#include <gtest/gtest.h>

using namespace lookup_test;

namespace {

// Opens the dialog from `name` on a page asking `questions` (the question
// itself first), takes `answer` as the result of a search for the query and
// presses "Вставить".
int Insert(CKveldDoc& doc, const wchar_t* name, const std::string& answer, const wchar_t* query = L"7707083893") {
    // Returns -1 when no party is detected, which no page number can be: WriteRequisites gives the
    // question's page counted from 1, or 0 when no page holds it.
    CFindDataModel model(name, &doc);
    if (!model.DetectParty(nullptr)) return -1;
    model.Start();
    // Cleared after Start, so that the query consists of the digits typed below and nothing else.
    model.PressClear();
    // PressDigit takes the digit's value, L'7' - L'0' = 7, so `query` must hold decimal digits
    // only.
    for (const wchar_t* p = query; *p; ++p) model.PressDigit(*p - L'0');
    // An empty answer stands for a search that never finished: SearchDone is not called at all,
    // and WriteRequisites has only the typed query to go by.
    if (!answer.empty()) model.SearchDone(model.Query(), ReadCompanyAnswer(answer, model.m_nKind));
    return model.WriteRequisites();
}

// The arguments are pasted in as raw JSON, so a text must bring its own quotes (see Q) while a
// bare null stays a JSON null. Passing a plain word would make the whole answer unparsable.
std::string LegalEntityWith(const std::string& name, const std::string& address, const std::string& street,
                            const std::string& post = "null", const std::string& kpp = "null") {
    return R"({"suggestions": [{"value": )" + name + R"(, "data": {"inn": "7707083893", "kpp": )" + kpp +
           R"(, "management": {"post": )" + post + R"(, "name": null}, "address": {"unrestricted_value": )" +
           address + R"(, "data": {"street_with_type": )" + street + "}}}}]}";
}

// Quotes without escaping: a text holding a quote or a backslash would break the JSON it is put
// into.
std::string Q(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

TEST(AddressTidying, TheTextHelpersWorkOnTheFirstOccurrenceOnly) {
    EXPECT_EQ(ReplaceFirst(L"a, д 1, д 2", L", д ", L", д. "), L"a, д. 1, д 2");
    // An empty pattern counts as found at position 0, so the new text is put in front.
    // SplitAddress shows the same rule for an empty street.
    EXPECT_EQ(ReplaceFirst(L"abc", L"", L"x"), L"xabc");
    EXPECT_EQ(ReplaceFirst(L"ab", L"abc", L"x"), L"ab");
    // Leading blanks are skipped when looking for the word but stay in the result; a word further
    // in, as in the next line, is not touched.
    EXPECT_EQ(ReplaceLeadingWord(L"  ул Мира", L"ул ", L"ул. "), L"  ул. Мира");
    EXPECT_EQ(ReplaceLeadingWord(L"проспект ул Мира", L"ул ", L"ул. "), L"проспект ул Мира");
    // Ё lies outside the unbroken run А-Я in Unicode, so it shows that the letter is covered
    // separately. Latin A-Z is lowered too, while Ä and Ö stay as they are.
    std::wstring text = L"ГЕНЕРАЛЬНЫЙ Директор ЁЖ Ltd ÄÖ";
    LowerCaseRu(text);
    EXPECT_EQ(text, L"генеральный директор ёж ltd ÄÖ");
}

TEST(AddressTidying, TheAddressIsSplitAtTheStreetAndEachPartTidiedByItsOwnTable) {
    struct Case {
        const wchar_t* full;
        const wchar_t* street;
        // The whole address is tidied by itself and is not the two parts joined again, as the row
        // with an empty street shows.
        const wchar_t* tidyFull;
        const wchar_t* before;
        const wchar_t* after;
    };
    // In the first row the street is found at position 38; the part before it ends at 36, without
    // the comma and blank. That part gets the dots of "обл" and "г", the part after those of "ул"
    // and "д". An abbreviation opening the whole address may stay bare: "г Казань" has no comma
    // before it and gets no dot.
    const Case cases[] = {
        {L"123456, Ярославская обл, г Ярославль, ул Свободы, д 1", L"ул Свободы",
         L"123456, Ярославская обл., г. Ярославль, ул. Свободы, д. 1", L"123456, Ярославская обл., г. Ярославль",
         L"ул. Свободы, д. 1"},
        // Regardless of letter case.
        {L"123456, г москва, ул тверская, д 1", L"УЛ ТВЕРСКАЯ", L"123456, г. москва, ул. тверская, д. 1",
         L"123456, г. москва", L"ул. тверская, д. 1"},
        // Only the first ", д " gets its dot.
        {L"г Казань, ул Баумана, д 5, д 7", L"ул Баумана", L"г Казань, ул. Баумана, д. 5, д 7", L"г Казань",
         L"ул. Баумана, д. 5, д 7"},
        {L"190000, г Санкт-Петербург город федерального значения, пер Гривцова, д 1 стр 2, помещ 3, ком 4",
         L"пер Гривцова",
         L"190000, г. Санкт-Петербург, пер. Гривцова, д. 1 стр. 2, помещ. 3, ком. 4", L"190000, г. Санкт-Петербург",
         L"пер. Гривцова, д. 1 стр. 2, помещ. 3, ком. 4"},
        // An empty street counts as found at the start: both parts are the whole address.
        {L"123456, г Тула, ул Мира, д 1", L"", L"123456, г. Тула, ул. Мира, д. 1", L"123456, г. Тула, ул Мира, д 1",
         L"123456, г Тула, ул. Мира, д. 1"},
        // Not found, or found at position 2: the whole address before, nothing after.
        {L"123456, с Нижнее, пос Верхний", L"ул Нет", L"123456, с. Нижнее, пос. Верхний",
         L"123456, с. Нижнее, пос. Верхний", L""},
        {L"1 ул Мира", L"ул Мира", L"1 ул Мира", L"1 ул Мира", L""},
        {L"", L"ул Мира", L"", L"", L""},
    };
    for (const Case& c : cases) {
        AddressParts parts = SplitAddress(c.full, c.street);
        EXPECT_EQ(parts.full, c.tidyFull) << c.full;
        EXPECT_EQ(parts.before, c.before) << c.full;
        EXPECT_EQ(parts.after, c.after) << c.full;
    }
}

TEST(WriteRequisites, ALegalEntityFillsTheFirstAcceptingNameOfEachRow) {
    CKveldDoc doc;
    // A page in front, so that the question lies on the second one and the page number returned
    // can be told from a default.
    AddPage(doc, {{L"x"}});
    AddPage(doc, {{L"юрлицо", L"", true},  // hidden: the name goes to "юрлицо1"
                  {L"юрлицо1"},
                  {L"юридический адрес"},
                  {L"должность руководителя"},
                  {L"фио руководителя"},
                  {L"инн"},
                  {L"кпп", L"old"},
                  {L"огрн"},
                  {L"окпо"},
                  {L"оквэд"},
                  {L"октмо"},
                  {L"юрлицо2", L"untouched"}});
    // The page is counted from 1 here and in m_nCurPage, but from 0 in ExpectAnswers and Answer: 2
    // and 1 mean the same page.
    EXPECT_EQ(Insert(doc, L"юрлицо", kLegalEntityAnswer), 2);
    EXPECT_EQ(doc.m_nCurPage, 2);
    // The hidden "юрлицо" is passed over and stays empty, "юрлицо1" takes the name, and "юрлицо2"
    // keeps its text because the row is done after one accepting name. The old KPP is replaced,
    // since the answer brings one.
    ExpectAnswers(doc, 1, {{L"юрлицо", L""},
                           {L"юрлицо1", L"ООО \"РОМАШКА\""},
                           {L"юридический адрес", L"117312, г. Москва, ул. Вавилова, д. 19"},
                           {L"должность руководителя", L"генеральный директор"},
                           {L"фио руководителя", L"Иванов Иван Иванович"},
                           {L"инн", L"7707083893"},
                           {L"кпп", L"773601001"},
                           {L"огрн", L"1027700132195"},
                           {L"окпо", L"00032537"},
                           {L"оквэд", L"64.19"},
                           {L"октмо", L"45397000000"},
                           {L"юрлицо2", L"untouched"}});
}

TEST(WriteRequisites, AnEmptyNameIsStillWrittenAnEmptyKppIsNot) {
    CKveldDoc doc;
    AddPage(doc, {{L"юрлицо", L"old name"}, {L"кпп", L"old kpp"}});
    // The name and the KPP both arrive as empty strings, yet are treated differently: the name
    // erases the old answer, while the KPP leaves it standing.
    Insert(doc, L"юрлицо", LegalEntityWith(Q(""), "null", "null", "null", Q("")));
    EXPECT_EQ(Answer(doc, 0, L"юрлицо"), L"");
    EXPECT_EQ(Answer(doc, 0, L"кпп"), L"old kpp");
}

TEST(WriteRequisites, TheAddressRulesChooseWhereTheAddressAndItsPartsGo) {
    // All blocks but the one with an empty street use this address and street, so the expected
    // texts differ only by which questions the page offers. Each block takes a document of its
    // own, since answers written earlier would stay.
    const std::string address = Q("123456, Ярославская обл, г Ярославль, ул Свободы, д 1");
    const std::string street = Q("ул Свободы");
    const std::wstring full = L"123456, Ярославская обл., г. Ярославль, ул. Свободы, д. 1";
    const std::wstring before = L"123456, Ярославская обл., г. Ярославль";
    const std::wstring after = L"ул. Свободы, д. 1";
    const std::string legal = LegalEntityWith(Q("А"), address, street);

    {  // A1 with "индекс1" and "адрес1".
        CKveldDoc doc;
        AddPage(doc, {{L"юрлицо"}, {L"индекс1"}, {L"адрес1"}});
        Insert(doc, L"юрлицо", legal);
        // With a question for the first part present, the address is divided: everything up to the
        // city here, the street and house in "адрес1".
        EXPECT_EQ(Answer(doc, 0, L"индекс1"), before);
        EXPECT_EQ(Answer(doc, 0, L"адрес1"), after);
    }
    {  // A1 with "город": the part from the street on goes to "адрес1".
        CKveldDoc doc;
        AddPage(doc, {{L"юрлицо"}, {L"город"}, {L"адрес1"}});
        Insert(doc, L"юрлицо", legal);
        EXPECT_EQ(Answer(doc, 0, L"город"), before);
        EXPECT_EQ(Answer(doc, 0, L"адрес1"), after);
    }
    {  // A1 with "адрес" only, and "адрес1" as the last resort.
        CKveldDoc doc;
        // "адрес" comes before "адрес1" in the order of choice and takes the address undivided, so
        // the prefilled text must survive. The second document leaves "адрес" out to reach the
        // last resort.
        AddPage(doc, {{L"юрлицо"}, {L"адрес"}, {L"адрес1", L"kept"}});
        Insert(doc, L"юрлицо", legal);
        EXPECT_EQ(Answer(doc, 0, L"адрес"), full);
        EXPECT_EQ(Answer(doc, 0, L"адрес1"), L"kept");
        CKveldDoc last;
        AddPage(last, {{L"юрлицо"}, {L"адрес1"}});
        Insert(last, L"юрлицо", legal);
        EXPECT_EQ(Answer(last, 0, L"адрес1"), full);
    }
    {  // A1 with an empty street: both parts the whole address, tidied apart.
        CKveldDoc doc;
        AddPage(doc, {{L"юрлицо"}, {L"индекс1"}, {L"адрес1"}});
        // A null street reads as an empty one, found at the start of the address. Each question
        // then gets all of it, but with the dots of one table only: "обл." and "г." in the first,
        // "ул." and "д." in the second.
        Insert(doc, L"юрлицо", LegalEntityWith(Q("А"), address, "null"));
        EXPECT_EQ(Answer(doc, 0, L"индекс1"), L"123456, Ярославская обл., г. Ярославль, ул Свободы, д 1");
        EXPECT_EQ(Answer(doc, 0, L"адрес1"), L"123456, Ярославская обл, г Ярославль, ул. Свободы, д. 1");
    }
    {  // A2: "индекс2" and "адрес2"; without "индекс2" the whole address.
        CKveldDoc doc;
        AddPage(doc, {{L"юрлицо2"}, {L"индекс2"}, {L"адрес2"}});
        Insert(doc, L"юрлицо2", legal);
        EXPECT_EQ(Answer(doc, 0, L"индекс2"), before);
        EXPECT_EQ(Answer(doc, 0, L"адрес2"), after);
        CKveldDoc whole;
        // Without a place for the first part, "адрес2" must not receive the street alone, or the
        // index and city would be lost.
        AddPage(whole, {{L"юрлицо2"}, {L"адрес2"}});
        Insert(whole, L"юрлицо2", legal);
        EXPECT_EQ(Answer(whole, 0, L"адрес2"), full);
    }
    {  // Position 3 takes only "юридический адрес3".
        CKveldDoc doc;
        // "адрес" is offered as a decoy: it serves position 1 but must stay empty for position 3.
        AddPage(doc, {{L"юрлицо3"}, {L"юридический адрес3"}, {L"адрес"}});
        Insert(doc, L"юрлицо3", legal);
        EXPECT_EQ(Answer(doc, 0, L"юридический адрес3"), full);
        EXPECT_EQ(Answer(doc, 0, L"адрес"), L"");
    }
}

TEST(WriteRequisites, AnEntrepreneurAndTheAddressRulesB) {
    CKveldDoc doc;
    // "кпп" is on the page to show that an entrepreneur's answer leaves it empty; the other
    // questions check the names used for individuals.
    AddPage(doc, {{L"физлицо"}, {L"адрес регистрации"}, {L"огрнип1"}, {L"инн1"}, {L"окпо физлица"},
                  {L"оквэд физлица"}, {L"октмо физлица"}, {L"кпп"}});
    Insert(doc, L"физлицо", kEntrepreneurAnswer, L"500100732259");
    ExpectAnswers(doc, 0, {{L"физлицо", L"Петров Пётр Петрович"},
                           {L"адрес регистрации", L"141000, Московская обл., г. Мытищи, ул. Мира, д. 5"},
                           {L"огрнип1", L"304500116000157"},
                           {L"инн1", L"500100732259"},
                           {L"окпо физлица", L"0123456789"},
                           {L"оквэд физлица", L"47.11"},
                           {L"октмо физлица", L"46000000000"},
                           {L"кпп", L""}});

    // B1 with "индекс11": an address beginning with its index (the street is
    // empty for entrepreneurs) goes only there.
    CKveldDoc split;
    // This differs from a legal entity with an empty street, where both questions are filled: here
    // "адрес11" keeps its text. The expected "ул Мира, д 5" without dots shows that the part
    // before the street was written, not the whole tidied address.
    AddPage(split, {{L"физлицо"}, {L"индекс11"}, {L"адрес11", L"kept"}});
    Insert(split, L"физлицо", kEntrepreneurAnswer, L"500100732259");
    EXPECT_EQ(Answer(split, 0, L"индекс11"), L"141000, Московская обл., г. Мытищи, ул Мира, д 5");
    EXPECT_EQ(Answer(split, 0, L"адрес11"), L"kept");

    // B2 without "индекс22": "адрес22" takes the whole address.
    CKveldDoc second;
    // With no "индекс22" the whole address is used, so this time "ул." and "д." do have their
    // dots.
    AddPage(second, {{L"физлицо2"}, {L"адрес22"}});
    Insert(second, L"физлицо2", kEntrepreneurAnswer, L"500100732259");
    EXPECT_EQ(Answer(second, 0, L"адрес22"), L"141000, Московская обл., г. Мытищи, ул. Мира, д. 5");
}

TEST(WriteRequisites, BanksOfEitherKindAndEveryPosition) {
    struct Case {
        const wchar_t* question;
        // Equal to the question in each row: the bank's name goes into the question the dialog was
        // opened from.
        const wchar_t* nameField;
        const wchar_t* bicField;
        const wchar_t* accountField;
    };
    // The accepted names are not uniform: position 2 of a legal entity takes the short "бик2"
    // beside the long "кс банка юрлица2", and position 3 takes long names for both.
    const Case cases[] = {
        {L"банк", L"банк", L"бик", L"кс"},
        {L"банк1", L"банк1", L"бик1", L"кс1"},
        {L"название банка юрлица2", L"название банка юрлица2", L"бик2", L"кс банка юрлица2"},
        {L"название банка юрлица3", L"название банка юрлица3", L"бик банка юрлица3", L"кс банка юрлица3"},
        {L"банк физлица", L"банк физлица", L"бик физлица", L"кс физлица"},
        {L"банк физлица2", L"банк физлица2", L"бик физлица2", L"кс физлица2"},
        {L"название банка физлица3", L"название банка физлица3", L"бик банка физлица3", L"кс банка физлица3"},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        // The page offers one name for the BIC and one for the account, so a row fails if just
        // that name is not accepted.
        AddPage(doc, {{c.question}, {c.bicField}, {c.accountField}});
        Insert(doc, c.question, kBankAnswer, L"044525225");
        EXPECT_EQ(Answer(doc, 0, c.nameField), L"ПАО Сбербанк") << c.question;
        EXPECT_EQ(Answer(doc, 0, c.bicField), L"044525225") << c.question;
        EXPECT_EQ(Answer(doc, 0, c.accountField), L"30101810400000000225") << c.question;
    }
}

TEST(WriteRequisites, NothingFoundWritesTheTypedQueryUnderTheKindsName) {
    struct Case {
        const wchar_t* question;
        const wchar_t* field;
        const wchar_t* query;
        std::string answer;
    };
    // An empty list, no search, an error text, a null list and an object without a list must all
    // end alike, as nothing found. Position 1 has no digit in its field name; the others carry
    // theirs.
    const Case cases[] = {
        {L"юрлицо2", L"инн юрлица2", L"7707083893", R"({"suggestions": []})"},
        {L"юрлицо", L"инн юрлица", L"7707083893", ""},  // never searched
        {L"физлицо3", L"инн физлица3", L"500100732259", "Error: HTTP status code: 500"},
        {L"банк", L"бик банка юрлица", L"044525225", R"({"suggestions": null})"},
        {L"банк физлица2", L"бик банка физлица2", L"044525225", R"({})"},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        // "инн" is a name that a found party would fill; it must keep "other", because the bare
        // query goes only to the field named after the kind and position.
        AddPage(doc, {{c.question}, {c.field, L"old"}, {L"инн", L"other"}});
        Insert(doc, c.question, c.answer, c.query);
        EXPECT_EQ(Answer(doc, 0, c.field), c.query) << c.question;
        EXPECT_EQ(Answer(doc, 0, L"инн"), L"other") << c.question;
    }
}

TEST(WriteRequisites, AFailedDetectionWritesNothingAndStillNamesThePage) {
    CKveldDoc doc;
    // "фио руководителя" is a question on the page but does not name a party, so detection fails
    // although the question itself is found.
    AddPage(doc, {{L"фио руководителя"}, {L"инн физлица", L"old"}});
    CFindDataModel model(L"фио руководителя", &doc);
    EXPECT_FALSE(model.DetectParty(nullptr));
    // As many digits as the entrepreneur's INN used above, so a short query is not the reason why
    // "инн физлица" stays "old".
    for (int i = 0; i < 12; ++i) model.PressDigit(1);
    EXPECT_EQ(model.WriteRequisites(), 1);
    EXPECT_EQ(Answer(doc, 0, L"инн физлица"), L"old");

    // No page has this question, so the result is 0 where the model before it gave 1, and
    // m_nCurPage is 0 as well.
    CFindDataModel nowhere(L"юрлицо", &doc);
    EXPECT_FALSE(nowhere.DetectParty(nullptr));
    EXPECT_EQ(nowhere.WriteRequisites(), 0);
    EXPECT_EQ(doc.m_nCurPage, 0);
}

TEST(WriteRequisites, HostileTextsLoseMarkupAndExpressionsButKeepQuotesAndAmpersands) {
    CKveldDoc doc;
    AddPage(doc, {{L"юрлицо"}, {L"юридический адрес"}, {L"фио руководителя"}});
    const std::string answer = R"({"suggestions": [{"value": "ООО \"Рога & Копыта\"<script>alert(1)</script>{юрлицо=1}",
      "data": {"address": {"unrestricted_value": "г Москва, ул \"Мира\"</script>\u0000\n, д 1"},
               "management": {"name": "<img src=x onerror=alert(1)>Иванов"}}}]})";
    Insert(doc, L"юрлицо", answer);
    // Only the characters < > { } go; the words between them stay as plain text. The zero
    // character and the line break become a blank each, hence the two blanks before the comma.
    ExpectAnswers(doc, 0, {{L"юрлицо", L"ООО \"Рога & Копыта\"scriptalert(1)/scriptюрлицо=1"},
                           {L"юридический адрес", L"г Москва, ул. \"Мира\"/script  , д. 1"},
                           {L"фио руководителя", L"img src=x onerror=alert(1)Иванов"}});
}

// The sample contract, its supplier's questions named as the lookup names
// them, and its requisites paragraph quoting them.
TEST(WriteRequisites, TheSampleContractShowsTheRequisitesWritten) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    CRaz* parties = doc.m_body.m_shellInterview.GetRaz(0);
    // Only the questions' names change; the texts quoting them by name are adjusted below, or they
    // would still ask for "поставщик".
    auto rename = [&](const wchar_t* from, const wchar_t* to) {
        for (int i = 0; i < parties->GetParCount(); ++i)
            if (parties->GetPar(i)->m_header.m_strName == from) parties->GetPar(i)->m_header.m_strName = to;
    };
    rename(L"Поставщик", L"юрлицо");
    rename(L"Должность руководителя", L"должность руководителя");
    rename(L"ФИО руководителя", L"фио руководителя");
    // The sample has no questions of these names, and the lookup only fills existing ones, so they
    // are added before Insert.
    for (const wchar_t* name : {L"инн юрлица", L"кпп", L"юридический адрес"}) parties->AddPar()->m_header.m_strName = name;
    CRaz* text = doc.m_body.m_shellText.GetRaz(0);
    for (int p = 0; p < text->GetParCount(); ++p) {
        CPar* paragraph = text->GetPar(p);
        paragraph->m_header.m_strValue.Replace(L"{поставщик}", L"{юрлицо}");
        // Clauses hold texts of their own, so replacing in the paragraph's header alone would miss
        // the references inside them.
        for (int i = 0; i < paragraph->GetPunCount(); ++i) paragraph->GetPun(static_cast<WORD>(i))->m_strValue.Replace(L"{поставщик}", L"{юрлицо}");
    }
    // The new clause first takes over all of the paragraph's first clause, and only then gets its
    // own text; the other way round the copy would overwrite that text.
    CPun* requisites = text->GetPar(text->GetParCount() - 1)->AddPun();
    *requisites = *text->GetPar(text->GetParCount() - 1)->GetPun(0);
    requisites->m_strValue = L"ИНН {инн юрлица}, КПП {кпп}, адрес: {юридический адрес}";

    const CString before = GetDocumentHtml(doc, FALSE);
    // Makes sure the old supplier is really shown first; otherwise its absence after the insert
    // would prove nothing.
    EXPECT_NE(before.Find(L"ООО «Северный лес»"), -1);
    Insert(doc, L"юрлицо", kLegalEntityAnswer);
    const CString after = GetDocumentHtml(doc, FALSE);
    EXPECT_EQ(after.Find(L"ООО «Северный лес»"), -1);
    EXPECT_NE(after.Find(L"ООО &quot;РОМАШКА&quot;, именуемое в дальнейшем"), -1);
    EXPECT_NE(after.Find(L"ИНН 7707083893, КПП 773601001, адрес: 117312, г. Москва, ул. Вавилова, д. 19"), -1);
    // The head's post and name are declined by the text.
    EXPECT_NE(after.Find(L"в лице генерального директора Иванова Ивана Ивановича"), -1);

    // Quotes and an ampersand read right in the interview's field and in the document.
    Insert(doc, L"юрлицо", R"({"suggestions": [{"value": "ООО \"Рога & Копыта\""}]})");
    CString field = GetInterviewPageBody(doc, 1, PageSwitches());
    // The field's value stands in single quotes, so double quotes can stay as they are while the
    // ampersand is escaped. The document does the reverse: &quot; for the quotes and a bare
    // ampersand.
    EXPECT_NE(field.Find(L"value='ООО \"Рога &amp; Копыта\"'"), -1);
    EXPECT_NE(GetDocumentHtml(doc, FALSE).Find(L"ООО &quot;Рога & Копыта&quot;, именуемое"), -1);
}
