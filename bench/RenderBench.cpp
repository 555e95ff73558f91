#include "../tests/render/SupplyContractSample.h"
#include "render/DocumentRenderer.h"

#include <benchmark/benchmark.h>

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

void BuildDocument(benchmark::State& state, BOOL print) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, kCopies);
    supply_contract::FillAnswers(doc, true);
    CString html;
    for (auto _ : state) {
        html = GetDocumentHtml(doc, print);
        benchmark::DoNotOptimize(html);
    }
    state.counters["expressions"] = CountExpressions(doc);
    state.counters["page_breaks"] = kCopies;
    state.counters["html_chars"] = html.GetLength();
}

void BM_SupplyContractScreenHtml(benchmark::State& state) { BuildDocument(state, FALSE); }
BENCHMARK(BM_SupplyContractScreenHtml)->Unit(benchmark::kMillisecond);

void BM_SupplyContractPrintHtml(benchmark::State& state) { BuildDocument(state, TRUE); }
BENCHMARK(BM_SupplyContractPrintHtml)->Unit(benchmark::kMillisecond);

} // namespace
