/*
 * Fills a document with one of several template shapes whose text grows with a scale, so that the
 * cost of a page build can be compared between sizes. Make adds an interview page first, then puts
 * the shape's text into text sections, questions or both. It clears nothing in the document it is
 * given, so the caller passes a new one.
 */
#include "GrowthShapes.h"

#include "../tests/PlainDocument.h"

#include <string>

namespace growth_shapes {

namespace {

using namespace plain_document;

// The separator goes between pieces and not after the last: three pieces of "Я" and " = 1" joined
// by ", " give "Я0 = 1, Я1 = 1, Я2 = 1".
std::wstring Numbered(const std::wstring& before, const std::wstring& after, int count,
                      const std::wstring& between = L"") {
    std::wstring out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += between;
        out += before + std::to_wstring(i) + after;
    }
    return out;
}

CRaz* AddPage(CKveldDoc& doc) {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Ответы";
    return page;
}

} // namespace

const char* NameOf(Shape shape) {
    // The order must follow the Shape enum, since the value is the index.
    static const char* const names[kShapes] = {
        "sum",
        "sum with blanks",
        "sum, quoted first term",
        "sum in parentheses",
        "sum, date first",
        "bare sum",
        "distinct variables",
        "assignments in one brace",
        "sections over answers",
        "sum as a caption",
        "long value copies",
    };
    return shape >= 0 && shape < kShapes ? names[shape] : "?";
}

bool Make(CKveldDoc& doc, Shape shape, int scale) {
    SetA4(doc);
    doc.m_nCurPage = 1;
    CRaz* page = AddPage(doc);
    const int terms = 10000 * scale; // 20 KB of "1+" at scale 1
    switch (shape) {
    case kSum: AddParagraph(AddTextSection(doc), L"{ЯЯ = " + Repeated(L"1+", terms) + L"1}{ЯЯ}"); break;
    // A term here takes four characters rather than two, so half as many keep the length: 5000 × 4
    // = 20000 at scale 1.
    case kSumWithBlanks: AddParagraph(AddTextSection(doc), L"{ЯЯ = " + Repeated(L"1 + ", terms / 2) + L"1}{ЯЯ}"); break;
    case kSumQuotedFirst:
        AddParagraph(AddTextSection(doc), L"{ЯЯ = \"1\"+" + Repeated(L"1+", terms) + L"1}{ЯЯ}");
        break;
    case kSumInParentheses:
        AddParagraph(AddTextSection(doc), L"{ЯЯ = " + Repeated(L"(1+1)+", terms / 3) + L"1}{ЯЯ}");
        break;
    case kSumOfDateAndDays:
        AddParagraph(AddTextSection(doc), L"{ЯЯ = 01.02.2020+" + Repeated(L"1+", terms) + L"1}{ЯЯ}");
        break;
    case kBareSum: AddParagraph(AddTextSection(doc), L"{" + Repeated(L"1+", terms) + L"1}"); break;
    case kDistinctVariables: AddParagraph(AddTextSection(doc), Numbered(L"{Я", L" = 1}", 2000 * scale)); break;
    case kAssignmentsInOne:
        AddParagraph(AddTextSection(doc), L"{" + Numbered(L"Я", L" = 1", 2000 * scale, L", ") + L"}");
        break;
    case kSectionsOverAnswers:
        // Answers and sections both grow, from 1000 and 200 at scale 1 to 16000 and 3200 at scale
        // 16. A search through all answers per section would then cost 256 times as much for about
        // 16 times the text.
        for (int i = 0; i < 1000 * scale; ++i) AddQuestion(page, L"Икс" + std::to_wstring(i), L"", L"да");
        for (int i = 0; i < 200 * scale; ++i) AddParagraph(AddTextSection(doc), L"Пункт {Икс" + std::to_wstring(i) + L"}");
        break;
    case kSumAsCaption:
        AddQuestion(page, L"Вопрос", L"{" + Repeated(L"1+", terms) + L"1}", L"да");
        return true;
    case kLongValueCopies:
        // The value's length and the number of statements copying it both follow the scale: 10000
        // characters and 1000 statements at scale 1.
        AddQuestion(page, L"Икс", L"", Repeated(L"л", 10000 * scale));
        AddParagraph(AddTextSection(doc), L"{Я = Икс}" + Repeated(L"{Ю = Я}", 1000 * scale));
        break;
    case kShapes: break;
    }
    return false;
}

} // namespace growth_shapes
