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

// As a clerk types: before each build one answer has changed, the buyer's
// name one letter longer or the contract sum another amount, so the values
// worded from them are new each time.
void BM_SupplyContractAfterTypedAnswer(benchmark::State& state) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, kCopies);
    supply_contract::FillAnswers(doc, true);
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
