// Which page, which kind of party and which of up to three parties of that
// kind the question that opened the search dialog stands for, and the answer
// access of the dialog, which only ever reads and writes that one page.
#include "lookup/FindDataModel.h"

#include "model/KveldDoc.h"

#include <initializer_list>

namespace {

// Names are compared with every blank (U+0020, no other white space)
// removed, then exactly, letter case included.
std::wstring WithoutBlanks(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        if (ch != L' ') out += ch;
    return out;
}

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

// The kind of party by the blank-free question name: the first test that
// holds wins.
struct KindTest {
    enum Match { kContains, kEquals } match;
    const wchar_t* name;
    int kind;
};

const KindTest kKindTests[] = {
    {KindTest::kContains, L"юрлицо", kPartyLegalEntity},
    {KindTest::kContains, L"физлицо", kPartyEntrepreneur},
    {KindTest::kContains, L"фио", kPartyEntrepreneur},
    {KindTest::kContains, L"названиебанкаюрлица", kPartyBankOfLegalEntity},
    {KindTest::kEquals, L"банк", kPartyBankOfLegalEntity},
    {KindTest::kEquals, L"банк1", kPartyBankOfLegalEntity},
    {KindTest::kEquals, L"банк2", kPartyBankOfLegalEntity},
    {KindTest::kContains, L"названиебанкафизлица", kPartyBankOfIndividual},
    {KindTest::kContains, L"банкфизлица", kPartyBankOfIndividual},
};

// The position by exact blank-free name, per kind (1 to 4), and the message
// when none matches.
struct PositionRow {
    std::initializer_list<const wchar_t*> names[3];
    const wchar_t* message;
};

const PositionRow kPositions[] = {
    {{{L"юрлицо", L"юрлицо1"}, {L"юрлицо2"}, {L"юрлицо3"}},
     L"Не удалось определить позицию юрлица в документе."},
    {{{L"физлицо", L"физлицо1", L"фио1", L"физлицо11"}, {L"физлицо2", L"физлицо22"}, {L"физлицо3"}},
     L"Не удалось определить позицию физлица в документе."},
    {{{L"названиебанкаюрлица", L"названиебанкаюрлица1", L"банк", L"банк1"},
      {L"названиебанкаюрлица2", L"банк2"},
      {L"названиебанкаюрлица3"}},
     L"Не удалось определить позицию банка юрлица в документе."},
    // The bank of an individual shares the message of the bank of a legal entity.
    {{{L"названиебанкафизлица", L"названиебанкафизлица1", L"банкфизлица", L"банкфизлица1"},
      {L"названиебанкафизлица2", L"банкфизлица2"},
      {L"названиебанкафизлица3"}},
     L"Не удалось определить позицию банка юрлица в документе."},
};

// Where the interview may already hold the INN or BIC, per kind and position.
const std::initializer_list<const wchar_t*> kInitialQueryNames[4][3] = {
    {{L"инн юрлица", L"инн", L"инн1", L"инн юрлица1", L"юрлицо1инн", L"юрлицо1_инн", L"юрлицо1.инн"},
     {L"инн юрлица2", L"инн2", L"юрлицо2инн", L"юрлицо2_инн", L"юрлицо2.инн"},
     {L"инн юрлица3", L"инн3", L"юрлицо3инн", L"юрлицо3_инн", L"юрлицо3.инн"}},
    {{L"инн физлица", L"инн1", L"инн физлица1", L"физлицо1инн", L"физлицо1_инн", L"физлицо1.инн"},
     {L"инн физлица2", L"физлицо2инн", L"физлицо2_инн", L"физлицо2.инн"},
     {L"инн физлица3", L"физлицо3инн", L"физлицо3_инн", L"физлицо3.инн"}},
    {{L"бик банка юрлица", L"бик", L"бик банка юрлица1", L"юрлицо_бик", L"юрлицо1_бик", L"юрлицо1.бик"},
     {L"бик банка юрлица2", L"бик2", L"юрлицо2_бик", L"юрлицо2.бик"},
     {L"бик банка юрлица3", L"юрлицо3_бик", L"юрлицо3.бик"}},
    {{L"бик банка физлица", L"бик физлица", L"бик физлица1", L"бик банка физлица1", L"физлицо_бик",
      L"физлицо1_бик", L"физлицо1.бик"},
     {L"бик банка физлица2", L"бик физлица2", L"физлицо2_бик", L"физлицо2.бик"},
     {L"бик банка физлица3", L"физлицо3_бик", L"физлицо3.бик"}},
};

// The first question of the page whose blank-free name is the blank-free
// name given, hidden or not; null when there is none.
CPun* FindQuestion(CKveldDoc* doc, int page, const std::wstring& name) {
    if (!doc) return nullptr;
    const CRaz* raz = doc->m_body.m_shellInterview.GetRaz(page);
    if (!raz) return nullptr;
    const std::wstring wanted = WithoutBlanks(name);
    for (int i = 0; i < raz->GetParCount(); ++i) {
        CPar* question = raz->GetPar(i);
        if (question && WithoutBlanks(question->m_header.m_strName.str()) == wanted) return &question->m_header;
    }
    return nullptr;
}

}  // namespace

std::wstring CFindDataModel::GetAnswer(const std::wstring& name) const {
    const CPun* question = FindQuestion(m_pDoc, m_nPanel, name);
    if (!question || question->m_nState != 0) return std::wstring();
    return question->m_strValue.str();
}

bool CFindDataModel::SetAnswer(const std::wstring& name, const std::wstring& value) {
    CPun* question = FindQuestion(m_pDoc, m_nPanel, name);
    if (!question || question->m_nState != 0) return false;
    question->m_strValue = CString(value);
    return true;
}

BOOL CFindDataModel::DetectParty(std::wstring* failure) {
    const auto fail = [failure](const wchar_t* message) {
        if (failure) *failure = message;
        return FALSE;
    };
    if (failure) failure->clear();
    if (!m_pDoc) return fail(L"Не удалось получить ссылку на документ.");
    m_strQuestion = WithoutBlanks(m_strQuestion);

    // The last page that holds the question wins.
    m_nPanel = -1;
    const CShell& interview = m_pDoc->m_body.m_shellInterview;
    for (int page = 0; page < interview.GetRazCount(); ++page) {
        const CRaz* raz = interview.GetRaz(page);
        for (int i = 0; raz && i < raz->GetParCount(); ++i) {
            const CPar* question = raz->GetPar(i);
            if (question && WithoutBlanks(question->m_header.m_strName.str()) == m_strQuestion) m_nPanel = page;
        }
    }
    if (m_nPanel == -1) return fail(L"Не удалось определить активную панель.");

    m_nKind = kPartyUnknown;
    for (const KindTest& test : kKindTests) {
        bool holds = test.match == KindTest::kContains ? Contains(m_strQuestion, test.name) : m_strQuestion == test.name;
        if (holds) {
            m_nKind = test.kind;
            break;
        }
    }
    if (m_nKind == kPartyUnknown) return fail(L"Не удалось определить тип контрагента.");

    const PositionRow& row = kPositions[m_nKind - 1];
    m_nPosition = 0;
    for (int position = 1; position <= 3 && m_nPosition == 0; ++position)
        for (const wchar_t* name : row.names[position - 1])
            if (m_strQuestion == name) {
                m_nPosition = position;
                break;
            }
    if (m_nPosition == 0) return fail(row.message);

    // The first answer that is not empty gives the digits to start with; an
    // answer without digits still ends the search.
    m_strInitialQuery.clear();
    for (const wchar_t* name : kInitialQueryNames[m_nKind - 1][m_nPosition - 1]) {
        std::wstring answer = GetAnswer(name);
        if (answer.empty()) continue;
        for (wchar_t ch : answer)
            if (ch >= L'0' && ch <= L'9') m_strInitialQuery += ch;
        break;
    }
    return TRUE;
}
