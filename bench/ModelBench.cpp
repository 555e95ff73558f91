#include "model/Trees.h"
#include "platform/Archive.h"

#include <benchmark/benchmark.h>

namespace {

// A text tree of a long contract: 20 sections of 25 paragraphs with 3 clauses.
CShell LongText() {
    CShell shell;
    for (int s = 0; s < 20; ++s) {
        CRaz* section = shell.AddRaz();
        section->m_header.m_nType = 1;
        for (int p = 0; p < 25; ++p) {
            CPar* paragraph = section->AddPar();
            paragraph->m_header.m_strValue =
                L"{Поставщик:Р} обязуется передать в собственность {Покупатель:Д} товар в количестве {Количество}.";
            paragraph->m_header.m_strCaption = L"Times New Roman";
            for (int c = 0; c < 3; ++c) paragraph->AddPun()->m_strValue = L"Цена товара — {Цена:ПРОПИСЬЮ} рублей.";
        }
    }
    return shell;
}

void BM_StoreTextTree(benchmark::State& state) {
    CShell shell = LongText();
    for (auto _ : state) {
        CArchive ar;
        shell.Serialize(ar);
        benchmark::DoNotOptimize(ar.GetBuffer().size());
    }
}
BENCHMARK(BM_StoreTextTree);

void BM_LoadTextTree(benchmark::State& state) {
    CShell shell = LongText();
    CArchive out;
    shell.Serialize(out);
    const std::string bytes = out.GetBuffer();
    for (auto _ : state) {
        CArchive ar{std::string_view(bytes)};
        CShell loaded;
        loaded.Serialize(ar);
        benchmark::DoNotOptimize(loaded.GetRazCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadTextTree);

}  // namespace
