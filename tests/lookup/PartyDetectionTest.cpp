/*
 * Checks how a lookup model works out, from a question's name and the document around it, which
 * interview page is meant, what kind of party it asks about, the party's position and the digits
 * to search for first. The tests build small documents in memory and run DetectParty through
 * Detect, which gathers what the model then holds. The last test goes on to read and write answers
 * through the model, which needs a successful detection first.
 */
#include "lookup/FindDataModel.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

using namespace lookup_test;

namespace {

struct Detected {
    BOOL ok;
    int panel, kind, position;
    std::wstring initial;
    std::wstring failure;
};

// The failure text starts as a marker, so a successful detection passes the tests only if it
// clears the text itself. The result of the call is kept before the model's fields are read,
// because DetectParty is what fills them.
Detected Detect(CKveldDoc& doc, const wchar_t* question) {
    CFindDataModel model(question, &doc);
    std::wstring failure = L"<not cleared>";
    BOOL ok = model.DetectParty(&failure);
    return Detected{ok, model.m_nPanel, model.m_nKind, model.m_nPosition, model.m_strInitialQuery, failure};
}

}  // namespace

TEST(DetectParty, KindAndPositionFollowTheQuestionName) {
    struct Case {
        const wchar_t* name;
        int kind;
        int position;
    };
    // A name without a digit means position 1, and spaces don't count, so "юрлицо 3" gives 3. A
    // doubled digit reads as one: "физлицо11" is position 1 and "физлицо22" is position 2. A bank
    // with no owner named is taken as that of a legal entity, kind 3.
    const Case cases[] = {
        {L"юрлицо", 1, 1},
        {L"юрлицо1", 1, 1},
        {L"юрлицо2", 1, 2},
        {L"юрлицо 3", 1, 3},
        {L"физлицо", 2, 1},
        {L"фио1", 2, 1},
        {L"физлицо11", 2, 1},
        {L"физлицо22", 2, 2},
        {L"физлицо3", 2, 3},
        {L"название банка юрлица", 3, 1},
        {L"банк", 3, 1},
        {L"банк2", 3, 2},
        {L"название банка юрлица3", 3, 3},
        {L"название  банка  физлица", 4, 1},
        {L"банк физлица", 4, 1},
        {L"банк физлица2", 4, 2},
        {L"названиебанкафизлица3", 4, 3},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        AddPage(doc, {{c.name}});
        Detected d = Detect(doc, c.name);
        EXPECT_TRUE(d.ok) << c.name;
        EXPECT_EQ(d.kind, c.kind) << c.name;
        EXPECT_EQ(d.position, c.position) << c.name;
        EXPECT_EQ(d.failure, L"") << c.name;
    }
}

TEST(DetectParty, FailuresSayWhatWasNotFound) {
    struct Case {
        const wchar_t* name;
        int kind;
        const wchar_t* message;
    };
    // Kind 0 means the name was not recognized at all. Where only the position fails, the kind
    // found so far stays, as for "юрлицо4" with kind 1 and position 0, and it selects the message.
    const Case cases[] = {
        // The comparison is case-sensitive.
        {L"Юрлицо", 0, L"Не удалось определить тип контрагента."},
        {L"контрагент", 0, L"Не удалось определить тип контрагента."},
        {L"банк3", 0, L"Не удалось определить тип контрагента."},
        {L"фио руководителя", 2, L"Не удалось определить позицию физлица в документе."},
        {L"юрлицо4", 1, L"Не удалось определить позицию юрлица в документе."},
        {L"название банка юрлица4", 3, L"Не удалось определить позицию банка юрлица в документе."},
        // The bank of an individual shares the message of the bank of a legal entity.
        {L"банк физлица3", 4, L"Не удалось определить позицию банка юрлица в документе."},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        // The page holds an answered INN, so the empty initial query expected below shows that a
        // failed detection does not pick it up.
        AddPage(doc, {{c.name}, {L"инн юрлица", L"7707083893"}});
        Detected d = Detect(doc, c.name);
        EXPECT_FALSE(d.ok) << c.name;
        EXPECT_EQ(d.kind, c.kind) << c.name;
        EXPECT_EQ(d.position, 0) << c.name;
        EXPECT_EQ(d.initial, L"") << c.name;
        EXPECT_EQ(d.failure, c.message) << c.name;
    }

    // When no page has the question, the panel stays at -1, which tells this failure from those
    // above.
    CKveldDoc doc;
    AddPage(doc, {{L"юрлицо"}});
    Detected missing = Detect(doc, L"юрлицо2");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.panel, -1);
    EXPECT_EQ(missing.failure, L"Не удалось определить активную панель.");

    CFindDataModel noDoc(L"юрлицо", nullptr);
    std::wstring failure;
    EXPECT_FALSE(noDoc.DetectParty(&failure));
    EXPECT_EQ(failure, L"Не удалось получить ссылку на документ.");
}

TEST(DetectParty, TheLastPageHoldingTheQuestionIsServed) {
    CKveldDoc doc;
    AddPage(doc, {{L"юрлицо"}});
    AddPage(doc, {{L"х"}});
    // Panels count from 0, so this page is 2. Its question matches although it is written with a
    // space, and the INN shows that the answers come from the page chosen.
    AddPage(doc, {{L"юр лицо"}, {L"инн юрлица", L"1111111111"}});
    AddPage(doc, {{L"у"}});
    Detected d = Detect(doc, L"юрлицо");
    EXPECT_EQ(d.panel, 2);
    EXPECT_EQ(d.initial, L"1111111111");
}

TEST(DetectParty, TheInitialQueryIsTheDigitsOfTheFirstAnswerGiven) {
    struct Case {
        const wchar_t* question;
        std::initializer_list<Question> others;
        const wchar_t* initial;
    };
    // Only digits are kept, so "77-07 08 3893 (Москва)" becomes 7707083893. An empty answer is
    // passed over for the next name, as with "инн" before "юрлицо1.инн". Position 2 ignores the
    // unnumbered "инн юрлица", and banks start from the BIC instead of the INN.
    const Case cases[] = {
        {L"юрлицо", {{L"инн юрлица", L"77-07 08 3893 (Москва)"}}, L"7707083893"},
        {L"юрлицо", {{L"инн", L""}, {L"юрлицо1.инн", L"123"}}, L"123"},
        // An answer without digits ends the search with an empty query.
        {L"юрлицо", {{L"инн юрлица", L"нет"}, {L"инн", L"7707083893"}}, L""},
        // A hidden question hides its answer, even with a visible namesake later.
        {L"юрлицо", {{L"инн юрлица", L"1111111111", true}, {L"инн юрлица", L"2222222222"}, {L"инн", L"3333333333"}},
         L"3333333333"},
        {L"юрлицо2", {{L"инн юрлица", L"1"}, {L"юрлицо2_инн", L"2"}}, L"2"},
        {L"физлицо", {{L"инн1", L"500100732259"}}, L"500100732259"},
        {L"физлицо3", {{L"инн физлица3", L"12"}}, L"12"},
        {L"банк", {{L"бик", L"044525225"}}, L"044525225"},
        {L"банк2", {{L"бик2", L"2"}}, L"2"},
        {L"банк физлица", {{L"физлицо_бик", L"9"}}, L"9"},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        AddQuestions(AddPage(doc, {{c.question}}), c.others);
        Detected d = Detect(doc, c.question);
        EXPECT_TRUE(d.ok) << c.question;
        EXPECT_EQ(d.initial, c.initial) << c.question;
    }
}

TEST(AnswerAccess, TheFirstQuestionOfTheNameDecidesAndHiddenOnesRefuse) {
    CKveldDoc doc;
    AddPage(doc, {{L"a"}});
    AddPage(doc, {{L"юрлицо"}, {L"кпп", L"", true}, {L"кпп", L"old"}, {L"огрн", L"old"}});
    CFindDataModel model(L"юрлицо", &doc);
    // Detection settles on page 1, where the calls below look for their questions. The null
    // pointer shows that a caller may do without the failure text.
    ASSERT_TRUE(model.DetectParty(nullptr));
    // The first "кпп" is hidden, so the write is refused even though a visible one follows it.
    EXPECT_FALSE(model.SetAnswer(L"кпп", L"1"));
    EXPECT_EQ(Answer(doc, 1, L"кпп"), L"");
    EXPECT_TRUE(model.SetAnswer(L" о г р н ", L"2"));
    EXPECT_EQ(Answer(doc, 1, L"огрн"), L"2");
    EXPECT_FALSE(model.SetAnswer(L"a", L"3"));  // another page
    // A hidden question reads as empty, just like a name that is not found.
    EXPECT_EQ(model.GetAnswer(L"кпп"), L"");
    EXPECT_EQ(model.GetAnswer(L"огрн"), L"2");
    EXPECT_EQ(model.GetAnswer(L"ОГРН"), L"");
}
