// The cost per kilobyte of a page build for each shape of template whose
// cost could grow faster than its text: one long sum, many distinct
// variables, many assignments in one brace, many text sections over many
// answers, a long sum as a question's caption, statements copying a long
// value. Each shape is built at n characters and at 16·n (n some 20 to 40
// KB); time_per_KB at 16·n should stay within twice that at n.
#include "../tests/PlainDocument.h"
#include "PageBuilds.h"

#include "model/KveldDoc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace plain_document;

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

enum Shape {
    kSum,               // {ЯЯ = 1+1+…+1}{ЯЯ}
    kSumWithBlanks,     // {ЯЯ = 1 + 1 + … + 1}{ЯЯ}
    kSumQuotedFirst,    // {ЯЯ = "1"+1+…+1}{ЯЯ}
    kSumInParentheses,  // {ЯЯ = (1+1)+(1+1)+…}{ЯЯ}
    kSumOfDateAndDays,  // {ЯЯ = 01.02.2020+1+…+1}{ЯЯ}
    kBareSum,           // {1+1+…+1}
    kDistinctVariables, // {Я0 = 1}{Я1 = 1}…
    kAssignmentsInOne,  // {Я0 = 1, Я1 = 1, …}
    kSectionsOverAnswers, // sections of "Пункт {Икс0}" over as many answers ×5
    kSumAsCaption,      // a question whose caption is {1+1+…+1}, the interview page
    kLongValueCopies,   // {Я = Икс}{Ю = Я}… over an answer as long as the copies
};

// Builds the document of a shape at `scale` (1 for n, 16 for 16·n) and
// tells whether its page to build is the interview page.
bool Make(CKveldDoc& doc, Shape shape, int scale) {
    CRaz* page = AddPage(doc);
    const int terms = 10000 * scale; // 20 KB of "1+" at scale 1
    switch (shape) {
    case kSum: AddParagraph(AddTextSection(doc), L"{ЯЯ = " + Repeated(L"1+", terms) + L"1}{ЯЯ}"); break;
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
        for (int i = 0; i < 1000 * scale; ++i) AddQuestion(page, L"Икс" + std::to_wstring(i), L"", L"да");
        for (int i = 0; i < 200 * scale; ++i) AddParagraph(AddTextSection(doc), L"Пункт {Икс" + std::to_wstring(i) + L"}");
        break;
    case kSumAsCaption:
        AddQuestion(page, L"Вопрос", L"{" + Repeated(L"1+", terms) + L"1}", L"да");
        return true;
    case kLongValueCopies:
        AddQuestion(page, L"Икс", L"", Repeated(L"л", 10000 * scale));
        AddParagraph(AddTextSection(doc), L"{Я = Икс}" + Repeated(L"{Ю = Я}", 1000 * scale));
        break;
    }
    return false;
}

void BM_CostPerKilobyteAsTheTemplateGrows(benchmark::State& state) {
    const Shape shape = static_cast<Shape>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    CKveldDoc doc;
    SetA4(doc);
    const bool interviewPage = Make(doc, shape, scale);
    doc.m_nCurPage = 1;
    MeasurePageBuilds(state, doc, interviewPage);
}
BENCHMARK(BM_CostPerKilobyteAsTheTemplateGrows)
    ->ArgsProduct({benchmark::CreateDenseRange(kSum, kLongValueCopies, 1), {1, 16}})
    ->Unit(benchmark::kMillisecond);

} // namespace
