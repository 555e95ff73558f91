/*
 * Checks CFindDataModel without a window: keys go in as calls and the state of the dialog is read
 * back from its pane. The Dialog helper builds a document, lets the model detect the party and
 * starts it. PressFind returns the query to send, or nothing when no request is due, and
 * SearchDone brings the record back. No network is involved, since the records are made by
 * ReadCompanyAnswer from literal answers. The tests go through result texts, button states, the
 * cache and late or failed answers.
 */
#include "lookup/FindDataModel.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

using namespace lookup_test;

namespace {

// A dialog opened from the question `name` on a page that also asks `others`.
struct Dialog {
    // Declared before the model, which is given its address: members are built in this order and
    // destroyed in reverse, so the document outlives the model.
    CKveldDoc doc;
    CFindDataModel model;
    // The other questions are added before DetectParty and Start run, because an INN already
    // answered on the page becomes the initial query.
    explicit Dialog(const wchar_t* name, std::initializer_list<Question> others = {}) : model(name, &doc) {
        AddQuestions(AddPage(doc, {{name}}), others);
        model.DetectParty(nullptr);
        model.Start();
    }
    // Takes decimal digits only: subtracting L'0' turns L'7' into 7, and other characters would
    // give numbers outside 0 to 9.
    void Type(const wchar_t* digits) {
        for (const wchar_t* p = digits; *p; ++p) model.PressDigit(*p - L'0');
    }
    // The whole number typed and the service's answer to it read.
    void Answered(const wchar_t* query, const CompanyRecord& record) {
        Type(query);
        // PressFind is left out, so this also relies on SearchDone accepting a record for the
        // typed query when no search was started.
        model.SearchDone(query, record);
    }
    const FindDataPane& pane() const { return model.Pane(); }
};

CompanyRecord Read(const std::string& answer, int kind) { return ReadCompanyAnswer(answer, kind); }

}  // namespace

TEST(FindDataResultText, FoundRecordsShowEveryRequisiteUnderItsLabel) {
    // The name stands above a dashed line and blank lines part the rest. An entrepreneur has no
    // line for the head or the КПП, and the number labelled ОГРН for a legal entity is labelled
    // ОГРНИП.
    const struct {
        const wchar_t* question;
        const wchar_t* query;
        const std::string& answer;
        int kind;
        const wchar_t* text;
    } found[] = {
        {L"юрлицо", L"7707083893", kLegalEntityAnswer, kPartyLegalEntity,
         L"ООО \"РОМАШКА\"\r\n---\r\n\r\n117312, г Москва, ул Вавилова, д 19\r\n\r\nГенеральный Директор Иванов "
         L"Иван Иванович\r\n\r\nИНН: 7707083893\r\n\r\nКПП: 773601001\r\n\r\nОГРН: 1027700132195\r\n\r\nОКПО: "
         L"00032537\r\n\r\nОКТМО: 45397000000\r\n\r\nОКВЭД: 64.19"},
        {L"физлицо", L"500100732259", kEntrepreneurAnswer, kPartyEntrepreneur,
         L"Петров Пётр Петрович\r\n---\r\n\r\n141000, Московская обл, г Мытищи, ул Мира, д 5\r\n\r\nИНН: "
         L"500100732259\r\n\r\nОГРНИП: 304500116000157\r\n\r\nОКПО: 0123456789\r\n\r\nОКТМО: "
         L"46000000000\r\n\r\nОКВЭД: 47.11"},
    };
    for (const auto& f : found) {
        Dialog d(f.question);
        d.Answered(f.query, Read(f.answer, f.kind));
        EXPECT_EQ(d.pane().text, f.text) << f.question;
    }

    // Both bank questions must give the same text, with the kind taken from what the model
    // detected.
    for (const wchar_t* name : {L"банк", L"банк физлица"}) {
        Dialog bank(name);
        bank.Answered(L"044525225", Read(kBankAnswer, bank.model.m_nKind));
        EXPECT_EQ(bank.pane().text,
                  L"ПАО Сбербанк\r\n---\r\n\r\nКорреспондентский счет: 30101810400000000225\r\n\r\nБИК: 044525225");
        EXPECT_TRUE(bank.pane().bFindEnabled);
        EXPECT_TRUE(bank.pane().bInsertEnabled);
    }

    // No head: an empty line and a line holding one blank.
    Dialog headless(L"юрлицо");
    headless.Answered(L"7707083893", Read(R"({"suggestions": [{"value": "А", "data": {"management": null}}]})", 1));
    // The first 24 characters: the name (1), its line break (3), the dashes (6), four line breaks
    // around the empty address (14), the blank between missing post and head (15), two line breaks
    // (19) and "ИНН: " (24).
    EXPECT_EQ(headless.pane().text.substr(0, 24), L"А\r\n---\r\n\r\n\r\n\r\n \r\n\r\nИНН: ");
}

TEST(FindDataResultText, NotFoundRepeatsTheQueryAndAnErrorDisablesBothButtons) {
    struct Case {
        const wchar_t* question;
        const wchar_t* query;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"юрлицо", L"7707083893", L"Юридическое лицо не найдено.\r\n---\r\n\r\nИНН: 7707083893"},
        {L"физлицо2", L"500100732259", L"Индивидуальный предприниматель не найден.\r\n---\r\n\r\nИНН: 500100732259"},
        {L"банк", L"044525225", L"Банк не найден.\r\n---\r\n\r\nБИК: 044525225"},
        {L"банк физлица", L"044525225", L"Банк не найден.\r\n---\r\n\r\nБИК: 044525225"},
    };
    // Each question is searched twice in separate dialogs, so the error is not affected by the
    // cached result of the first search.
    for (const Case& c : cases) {
        Dialog d(c.question);
        d.Type(c.query);
        ASSERT_EQ(d.model.PressFind(), std::optional<std::wstring>(c.query));
        d.model.SearchDone(c.query, Read(R"({"suggestions": []})", d.model.m_nKind));
        EXPECT_EQ(d.pane().text, c.text);
        // A query that was not found can still be inserted.
        EXPECT_TRUE(d.pane().bInsertEnabled);

        Dialog e(c.question);
        e.Type(c.query);
        e.model.PressFind();
        // The link reports failures as plain text. It is not JSON, so it becomes an error record
        // here. Afterwards "find" stays enabled for another try and only "insert" is off.
        e.model.SearchDone(c.query, Read("Error: HTTP status code: 500", e.model.m_nKind));
        EXPECT_EQ(e.pane().text, find_texts::kAccessError);
        EXPECT_TRUE(e.pane().bFindEnabled);
        EXPECT_FALSE(e.pane().bInsertEnabled);
        EXPECT_FALSE(e.pane().bWaiting);
    }
}

TEST(FindDataDialogFlow, TheKeypadPromptsForTheLengthOfTheKind) {
    Dialog d(L"юрлицо");
    EXPECT_EQ(d.model.Caption(), L"Поиск в Интернет реквизитов по ИНН");
    EXPECT_EQ(d.pane().text, L"Введите 10 цифр ИНН юридического лица");
    d.Type(L"770708389");
    EXPECT_EQ(d.pane().text, L"Введите 10 цифр ИНН юридического лица");
    EXPECT_FALSE(d.pane().bFindEnabled);
    EXPECT_FALSE(d.pane().bInsertEnabled);
    // PressFind checks the length itself and does not rely on the button being disabled.
    EXPECT_EQ(d.model.PressFind(), std::nullopt);
    d.Type(L"3");
    EXPECT_EQ(d.pane().text, L"Поиск юридического лица\r\n---\r\n\r\nИНН: 7707083893");
    EXPECT_TRUE(d.pane().bFindEnabled);
    EXPECT_TRUE(d.pane().bInsertEnabled);
    // An eleventh digit is accepted into the query and makes its length wrong; one backspace
    // brings back ten digits and the button.
    d.Type(L"1");
    EXPECT_FALSE(d.pane().bFindEnabled);
    d.model.PressBackspace();
    EXPECT_TRUE(d.pane().bFindEnabled);
    d.model.PressClear();
    EXPECT_EQ(d.model.Query(), L"");
    // Backspace on an empty query must leave it empty.
    d.model.PressBackspace();
    EXPECT_EQ(d.model.Query(), L"");

    Dialog ip(L"физлицо");
    EXPECT_EQ(ip.pane().text, L"Введите 12 цифр ИНН индивидуального предпринимателя");
    Dialog bank(L"банк физлица");
    EXPECT_EQ(bank.model.Caption(), L"Поиск в Интернет банка по БИК");
    // A bank is searched by nine digits, so the same keypad has a different full length here.
    bank.Type(L"044525225");
    EXPECT_EQ(bank.pane().text, L"Поиск банка\r\n---\r\n\r\nБИК: 044525225");
}

TEST(FindDataDialogFlow, TheInitialQueryFromTheInterviewIsReadyToSearch) {
    // The blanks in the answer are dropped: "7707 083 893" becomes 7707083893, which has the ten
    // digits needed to search at once.
    Dialog d(L"юрлицо", {{L"инн юрлица", L"7707 083 893"}});
    EXPECT_EQ(d.model.Query(), L"7707083893");
    EXPECT_EQ(d.pane().text, L"Поиск юридического лица\r\n---\r\n\r\nИНН: 7707083893");
}

TEST(FindDataDialogFlow, AllZerosAndAnUnknownKindSendNothing) {
    Dialog zeros(L"юрлицо");
    zeros.Type(L"0000000000");
    // Ten zeros have the right length, so the button is enabled; PressFind is what turns them
    // down, and without entering the wait state.
    EXPECT_TRUE(zeros.pane().bFindEnabled);
    EXPECT_EQ(zeros.model.PressFind(), std::nullopt);
    EXPECT_FALSE(zeros.pane().bWaiting);

    // Detection failed: the dialog stays as it opened; no kind, no request.
    Dialog unknown(L"контрагент");
    // With no kind there is no length to prompt for, and a typed number gives the category error.
    EXPECT_EQ(unknown.model.m_nKind, kPartyUnknown);
    unknown.Type(L"7707083893");
    EXPECT_EQ(unknown.pane().text, find_texts::kCategoryError);
    EXPECT_EQ(unknown.model.PressFind(), std::nullopt);
}

TEST(FindDataDialogFlow, OfflineOrWithoutAServiceNothingIsSearched) {
    Dialog offline(L"юрлицо", {{L"инн юрлица", L"7707083893"}});
    offline.model.SetOnline(false);
    // The test refreshes the pane itself after changing the online flag; the same goes for the
    // missing service below.
    offline.model.UpdateResultPane();
    EXPECT_EQ(offline.pane().text, find_texts::kOffline);
    // Adds a digit and takes it away again, so the query is the full INN once more and the offline
    // text must still win over it.
    offline.Type(L"1");
    offline.model.PressBackspace();
    EXPECT_EQ(offline.pane().text, find_texts::kOffline);
    EXPECT_FALSE(offline.pane().bFindEnabled);
    EXPECT_EQ(offline.model.PressFind(), std::nullopt);

    Dialog unset(L"юрлицо", {{L"инн юрлица", L"7707083893"}});
    // The text passed in is shown as it stands.
    unset.model.SetServiceMissing(L"how to set the token");
    unset.model.UpdateResultPane();
    EXPECT_EQ(unset.pane().text, L"how to set the token");
    EXPECT_EQ(unset.model.PressFind(), std::nullopt);
}

TEST(FindDataDialogFlow, ASearchShowsTheWaitTextAndItsResultIsCached) {
    Dialog d(L"юрлицо", {{L"инн юрлица", L"7707083893"}});
    ASSERT_EQ(d.model.PressFind(), std::optional<std::wstring>(L"7707083893"));
    EXPECT_TRUE(d.pane().bWaiting);
    EXPECT_FALSE(d.pane().bFindEnabled);
    d.model.SearchDone(L"7707083893", Read(kLegalEntityAnswer, 1));
    EXPECT_FALSE(d.pane().bWaiting);
    EXPECT_TRUE(d.model.Record().IsFound());
    // A copy, to compare with the pane after further keys have changed it.
    const std::wstring found = d.pane().text;

    // Typed again: shown at once from the cache, without "Найти".
    d.model.PressBackspace();
    // The query is now 7707083894. The record of the other number must be dropped, or it could be
    // inserted under the wrong INN.
    d.Type(L"4");
    EXPECT_FALSE(d.model.Record().IsFound());
    d.model.PressBackspace();
    d.Type(L"3");
    EXPECT_EQ(d.pane().text, found);
    EXPECT_TRUE(d.model.Record().IsFound());
    // "Найти" on a cached good result sends nothing.
    EXPECT_EQ(d.model.PressFind(), std::nullopt);
    EXPECT_EQ(d.pane().text, found);
}

TEST(FindDataDialogFlow, AFailedSearchIsShownOnceMoreThenForgottenAndSearchedAgain) {
    Dialog d(L"юрлицо", {{L"инн юрлица", L"7707083893"}});
    d.model.PressFind();
    // An empty answer is not JSON, so it reads as a failed search.
    d.model.SearchDone(L"7707083893", Read("", 1));
    EXPECT_EQ(d.pane().text, find_texts::kAccessError);
    // The next key shows the error again and clears it, the one after refreshes.
    d.Type(L"1");
    // The query now has eleven digits, yet the error takes precedence over the prompt for this one
    // key.
    EXPECT_EQ(d.pane().text, find_texts::kAccessError);
    EXPECT_FALSE(d.pane().bInsertEnabled);
    d.model.PressBackspace();
    // The query is cached with its error record: shown, then the buttons enabled.
    EXPECT_EQ(d.pane().text, find_texts::kAccessError);
    EXPECT_TRUE(d.pane().bFindEnabled);
    EXPECT_TRUE(d.pane().bInsertEnabled);
    // "Найти" searches again, without the wait text.
    EXPECT_EQ(d.model.PressFind(), std::optional<std::wstring>(L"7707083893"));
    EXPECT_FALSE(d.pane().bWaiting);
}

TEST(FindDataDialogFlow, AResultForAQueryNoLongerTypedIsCachedButNotShown) {
    Dialog d(L"юрлицо", {{L"инн юрлица", L"7707083893"}});
    d.model.PressFind();
    d.model.PressBackspace();
    d.Type(L"4");  // 7707083894, not searched
    // The answer belongs to 7707083893 while 7707083894 is in the entry. SearchDone compares by
    // the query passed to it, files the record under that number and ends the wait.
    d.model.SearchDone(L"7707083893", Read(kLegalEntityAnswer, 1));
    EXPECT_EQ(d.pane().text, L"Поиск юридического лица\r\n---\r\n\r\nИНН: 7707083894");
    EXPECT_FALSE(d.model.Record().IsFound());
    EXPECT_FALSE(d.pane().bWaiting);
    // "Вставить" now writes the digits typed, not the other company.
    d.model.WriteRequisites();
    EXPECT_EQ(Answer(d.doc, 0, L"инн юрлица"), L"7707083894");
    // Back to the searched query: the cached result is there.
    d.model.PressBackspace();
    // Retyping the last digit restores 7707083893, and the record filed by the late answer is
    // found without another search.
    d.Type(L"3");
    EXPECT_TRUE(d.model.Record().IsFound());
}
