#include "../tests/render/SupplyContractSample.h"
#include "FixedTextContract.h"
#include "render/DocumentRenderer.h"

#include "platform/TextMemo.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

namespace {

// The sample supply contract with its text repeated to about 50 printed
// pages and 3,000 expressions: the whole document is rebuilt after each
// typed answer.
constexpr int kCopies = 40;

int CountExpressions(const CKveldDoc& doc) {
    int count = 0;
    const CRaz* section = doc.m_body.m_shellText.GetRaz(0);
    const auto countIn = [&](const CString& text) {
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] == L'{') ++count;
    };
    for (int p = 0; p < section->GetParCount(); ++p) {
        countIn(section->GetPar(p)->m_header.m_strValue);
        for (int c = 0; c < section->GetPar(p)->GetPunCount(); ++c)
            countIn(section->GetPar(p)->GetPun(static_cast<WORD>(c))->m_strValue);
    }
    return count;
}

void BuildDocument(benchmark::State& state, BOOL print, int copies = kCopies) {
    CKveldDoc doc;
    fixed_text_contract::Build(doc, copies);
    CString html;
    for (auto _ : state) {
        html = GetDocumentHtml(doc, print);
        benchmark::DoNotOptimize(html);
    }
    state.counters["expressions"] = CountExpressions(doc);
    state.counters["page_breaks"] = copies;
    state.counters["html_chars"] = html.GetLength();
    if (!print) state.counters["text_chars"] = fixed_text_contract::TextChars(html);
}

// As a clerk types: before each build one answer has changed, the buyer's
// name one letter longer or the contract sum another amount, so the values
// worded from them are new each time.
void BM_SupplyContractAfterTypedAnswer(benchmark::State& state) {
    CKveldDoc doc;
    fixed_text_contract::Build(doc, kCopies);
    const CString buyer = L"Кузнецова Ольга Николаевна";
    int typed = 0;
    CString html;
    for (auto _ : state) {
        ++typed;
        if (typed % 2 == 0) {
            const int letters = 10 + (typed / 2) % (buyer.GetLength() - 9);
            supply_contract::SetAnswer(doc, L"ФИО покупателя", buyer.Left(letters));
        } else {
            CString sum;
            sum.Format(L"%d.50", 900000 + typed);
            supply_contract::SetAnswer(doc, L"Сумма договора", sum);
        }
        html = GetDocumentHtml(doc, FALSE);
        benchmark::DoNotOptimize(html);
    }
    state.counters["expressions"] = CountExpressions(doc);
}
BENCHMARK(BM_SupplyContractAfterTypedAnswer)->Unit(benchmark::kMillisecond);

void BM_SupplyContractScreenHtml(benchmark::State& state) { BuildDocument(state, FALSE); }
BENCHMARK(BM_SupplyContractScreenHtml)->Unit(benchmark::kMillisecond);

void BM_SupplyContractPrintHtml(benchmark::State& state) { BuildDocument(state, TRUE); }
BENCHMARK(BM_SupplyContractPrintHtml)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The contract at a fixed amount of text (about 157,000 characters, 52
// pages), rebuilt with its answers unchanged: with the wording memos on, and
// off so that every value is worded afresh on each build.
void BM_FixedTextContract(benchmark::State& state) {
    BuildDocument(state, FALSE, fixed_text_contract::Copies());
}
BENCHMARK(BM_FixedTextContract)->Unit(benchmark::kMillisecond);

void BM_FixedTextContractMemosOff(benchmark::State& state) {
    SetWordingMemosOn(false);
    BuildDocument(state, FALSE, fixed_text_contract::Copies());
    SetWordingMemosOn(true);
}
BENCHMARK(BM_FixedTextContractMemosOff)->Unit(benchmark::kMillisecond);

// Memory pages the process has faulted in so far.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The first build of a freshly opened document, then the second: each
// iteration opens the document anew (not timed) and builds it twice; the
// counters give each build's time and the memory pages it faulted in.
void BM_FixedTextContractFirstBuilds(benchmark::State& state) {
    const int copies = fixed_text_contract::Copies();
    double first = 0, second = 0;
    long firstFaults = 0, secondFaults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CKveldDoc>();
        fixed_text_contract::Build(*doc, copies);
        state.ResumeTiming();
        const long faults = PageFaults();
        const auto start = std::chrono::steady_clock::now();
        CString html = GetDocumentHtml(*doc, FALSE);
        benchmark::DoNotOptimize(html);
        const auto middle = std::chrono::steady_clock::now();
        const long middleFaults = PageFaults();
        html = GetDocumentHtml(*doc, FALSE);
        benchmark::DoNotOptimize(html);
        const auto end = std::chrono::steady_clock::now();
        firstFaults += middleFaults - faults;
        secondFaults += PageFaults() - middleFaults;
        first += std::chrono::duration<double, std::milli>(middle - start).count();
        second += std::chrono::duration<double, std::milli>(end - middle).count();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first / state.iterations();
    state.counters["second_ms"] = second / state.iterations();
    state.counters["first_faults"] = static_cast<double>(firstFaults) / state.iterations();
    state.counters["second_faults"] = static_cast<double>(secondFaults) / state.iterations();
}
BENCHMARK(BM_FixedTextContractFirstBuilds)->Unit(benchmark::kMillisecond);

} // namespace
