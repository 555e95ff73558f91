// The time of one build of a page per kilobyte of its document (template,
// answers and captions), for the documents that cost the most for their
// size: answers that name each other in many paragraphs, captions and
// statements, each ending at the bound of a build, and the sample contract
// at the size other engines are compared at for an ordinary document. The
// counter time_per_KB gives each; the worst of them is the figure to compare.
#include "FixedTextContract.h"
#include "PageBuilds.h"
#include "../tests/PlainDocument.h"

#include "engine/ExpansionState.h"
#include "model/KveldDoc.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace plain_document;

// А1 names А2 `names` times, and so on over `levels` levels down to a leaf of
// a thousand letters.
CRaz* NamingAnswers(CKveldDoc& doc, int levels, int names) {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Ответы";
    for (int level = 1; level <= levels; ++level)
        AddQuestion(page, L"А" + std::to_wstring(level), L"",
                    Repeated(L"{А" + std::to_wstring(level + 1) + L"}", names));
    AddQuestion(page, L"А" + std::to_wstring(levels + 1), L"", Repeated(L"л", 1000));
    return page;
}

} // namespace

namespace {

CString BuildPage(CKveldDoc& doc, bool interviewPage) {
    return interviewPage ? GetInterviewPageBody(doc, 1, PageSwitches{}) : GetDocumentHtml(doc, FALSE);
}

} // namespace

void MeasurePageBuilds(benchmark::State& state, CKveldDoc& doc, bool interviewPage) {
    // The document's characters (a kilobyte is 1,024 of them), as the bound
    // of its build counts them.
    const double kilobytes = static_cast<double>(BuildBound::TextCharsOf(doc)) / 1024;
    size_t steps = 0;
    // One build first, untimed, as the program has after the first build of
    // an opened document: the timed builds are rebuilds, each key's. (A
    // large document's first build may alone take the least time a
    // benchmark runs, and would be all it timed.)
    BuildPage(doc, interviewPage);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildPage(doc, interviewPage));
        steps = CExpansionState::BuildStepsTaken();
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["KB"] = kilobytes;
    // The processor time of a build per kilobyte.
    state.counters["time_per_KB"] = benchmark::Counter(kilobytes, benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
}

namespace {

enum Shape {
    kNamesInParagraphs,  // three names over twelve levels, 20 paragraphs
    kNamesInLargeText,   // the same in 640 paragraphs: past the least bound
    kStatementCopies,    // {Я = А1} and four {Ю = Я}, А1 doubling over fourteen levels
    kStepsOfShortNames,  // {Икс} 45,000 times, each six steps
    kNamesInCaptions,    // 20 captions naming А1, the interview page
    kSampleContract,     // the sample contract, 52 printed pages
};

void Make(CKveldDoc& doc, Shape shape) {
    if (shape != kSampleContract) SetA4(doc);
    switch (shape) {
    case kNamesInParagraphs:
    case kNamesInLargeText: {
        NamingAnswers(doc, 12, 3);
        CRaz* section = AddTextSection(doc);
        for (int i = 0; i < (shape == kNamesInParagraphs ? 20 : 640); ++i)
            AddParagraph(section, L"Пункт {А1}, " + Repeated(L"текст договора ", 20));
        break;
    }
    case kStatementCopies:
        NamingAnswers(doc, 14, 2);
        AddParagraph(AddTextSection(doc), L"{Я = А1}" + Repeated(L"{Ю = Я}", 4));
        break;
    case kStepsOfShortNames: {
        CRaz* page = doc.m_body.m_shellInterview.AddRaz();
        AddQuestion(page, L"Икс", L"", L"{Пол}");
        AddQuestion(page, L"Пол", L"", L"x");
        AddParagraph(AddTextSection(doc), Repeated(L"{Икс}", 45000));
        break;
    }
    case kNamesInCaptions: {
        CRaz* page = NamingAnswers(doc, 12, 3);
        for (int i = 0; i < 20; ++i) AddQuestion(page, L"Вопрос" + std::to_wstring(i), L"Подпись {А1}", L"да");
        break;
    }
    case kSampleContract: fixed_text_contract::Build(doc, fixed_text_contract::Copies()); break;
    }
}

void BM_WorstPageBuildPerKilobyte(benchmark::State& state) {
    const Shape shape = static_cast<Shape>(state.range(0));
    CKveldDoc doc;
    Make(doc, shape);
    MeasurePageBuilds(state, doc, shape == kNamesInCaptions);
}
BENCHMARK(BM_WorstPageBuildPerKilobyte)->DenseRange(kNamesInParagraphs, kSampleContract)->Unit(benchmark::kMillisecond);

} // namespace
