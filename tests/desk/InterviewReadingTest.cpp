// Whether a call changed what the document is built from: every answer,
// state and option choice of the interview counts, nothing else does.
#include "desk/InterviewReading.h"

#include "model/KveldDoc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two pages: a line and a choice of two options on the first, a line on
// the second.
void Build(CKveldDoc& doc) {
    CShell& interview = doc.m_body.m_shellInterview;
    CRaz* first = interview.AddRaz();
    CPar* city = first->AddPar();
    city->m_header.m_strName = L"Город";
    city->m_header.m_strValue = L"Тверь";
    CPar* payment = first->AddPar();
    payment->m_header.m_strName = L"Порядок оплаты";
    payment->m_header.m_nType = 7;
    payment->AddPun()->m_strValue = L"с предоплатой";
    payment->AddPun()->m_strValue = L"без предоплаты";
    payment->GetPun(0)->m_nSelected = 1;
    CPar* sum = interview.AddRaz()->AddPar();
    sum->m_header.m_strName = L"Сумма";
    sum->m_header.m_strValue = L"1 250 000";
}

CPar* Question(CKveldDoc& doc, int page, int q) { return doc.m_body.m_shellInterview.GetRaz(page)->GetPar(q); }

}  // namespace

TEST(InterviewReadingTest, EveryAnswerStateAndChoiceCountsOnItsPage) {
    struct Case {
        const char* what;
        int page;  // the page the change is on (from 1), 0: none
        std::function<void(CKveldDoc&)> change;
    };
    const Case cases[] = {
        {"nothing", 0, [](CKveldDoc&) {}},
        {"the same answer written again", 0, [](CKveldDoc& d) { Question(d, 0, 0)->m_header.m_strValue = L"Тверь"; }},
        {"a letter typed", 1, [](CKveldDoc& d) { Question(d, 0, 0)->m_header.m_strValue = L"Тверьё"; }},
        {"an answer emptied", 2, [](CKveldDoc& d) { Question(d, 1, 0)->m_header.m_strValue.Empty(); }},
        {"a question hidden", 2, [](CKveldDoc& d) { Question(d, 1, 0)->m_header.m_nState = 1; }},
        {"another option chosen", 1, [](CKveldDoc& d) {
             Question(d, 0, 1)->GetPun(0)->m_nSelected = 0;
             Question(d, 0, 1)->GetPun(1)->m_nSelected = 1;
         }},
        {"an option hidden", 1, [](CKveldDoc& d) { Question(d, 0, 1)->GetPun(1)->m_nState = 1; }},
        {"a question added", 2, [](CKveldDoc& d) { d.m_body.m_shellInterview.GetRaz(1)->AddPar(); }},
    };
    for (const Case& c : cases) {
        CKveldDoc doc;
        Build(doc);
        const InterviewReading whole(doc), first(doc, 1), second(doc, 2), beyond(doc, 3);
        c.change(doc);
        EXPECT_EQ(whole.Unchanged(doc), c.page == 0) << c.what;
        EXPECT_EQ(first.Unchanged(doc), c.page != 1) << c.what;
        EXPECT_EQ(second.Unchanged(doc), c.page != 2) << c.what;
        EXPECT_TRUE(beyond.Unchanged(doc)) << c.what;
    }
}
