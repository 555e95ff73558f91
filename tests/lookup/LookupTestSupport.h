// Small helpers of the lookup tests: a document whose interview holds the
// questions a test names, and answers of the service for each kind of party.
#pragma once

#include "model/KveldDoc.h"

#include <initializer_list>
#include <string>

namespace lookup_test {

struct Question {
    const wchar_t* name;
    const wchar_t* answer = L"";
    bool hidden = false;
};

// Appends these questions to the page.
inline void AddQuestions(CRaz* page, std::initializer_list<Question> questions) {
    for (const Question& q : questions) {
        CPar* question = page->AddPar();
        question->m_header.m_nType = 1;
        question->m_header.m_strName = q.name;
        question->m_header.m_strValue = q.answer;
        question->m_header.m_nState = q.hidden ? 1 : 0;
    }
}

// Appends one interview page with these questions.
inline CRaz* AddPage(CKveldDoc& doc, std::initializer_list<Question> questions, const wchar_t* pageName = L"Стороны") {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = pageName;
    AddQuestions(page, questions);
    return page;
}

// The answer of the first question of that exact name on the page.
inline std::wstring Answer(CKveldDoc& doc, int page, const wchar_t* name) {
    CRaz* raz = doc.m_body.m_shellInterview.GetRaz(page);
    for (int i = 0; raz && i < raz->GetParCount(); ++i)
        if (raz->GetPar(i)->m_header.m_strName == name) return raz->GetPar(i)->m_header.m_strValue.str();
    return L"<no such question>";
}

inline const std::string kLegalEntityAnswer = R"({"suggestions": [{
  "value": "ООО \"РОМАШКА\"",
  "unrestricted_value": "ООО \"РОМАШКА\"",
  "data": {
    "inn": "7707083893", "kpp": "773601001", "ogrn": "1027700132195", "okpo": "00032537",
    "okved": "64.19", "oktmo": "45397000000",
    "management": {"name": "Иванов Иван Иванович", "post": "Генеральный Директор"},
    "name": {"full": "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ \"РОМАШКА\""},
    "address": {"value": "г Москва, ул Вавилова, д 19",
                "unrestricted_value": "117312, г Москва, ул Вавилова, д 19",
                "data": {"street_with_type": "ул Вавилова"}}
  }}, {"value": "second suggestion, never read", "data": {}}]})";

inline const std::string kEntrepreneurAnswer = R"({"suggestions": [{
  "value": "ИП Петров Пётр Петрович",
  "data": {
    "inn": "500100732259", "ogrn": "304500116000157", "okpo": "0123456789", "okved": "47.11",
    "oktmo": "46000000000", "kpp": "should stay unread",
    "management": {"name": "unread", "post": "unread"},
    "name": {"full": "Петров Пётр Петрович"},
    "address": {"unrestricted_value": "141000, Московская обл, г Мытищи, ул Мира, д 5",
                "data": {"street_with_type": "ул Мира"}}
  }}]})";

inline const std::string kBankAnswer = R"({"suggestions": [{
  "value": "ПАО Сбербанк",
  "data": {"bic": "044525225", "correspondent_account": "30101810400000000225", "inn": "unread"}
  }]})";

}  // namespace lookup_test
