#include "engine/Parser.h"
#include "model/KveldDoc.h"

#include <benchmark/benchmark.h>

namespace {

// A document of 5 pages of 20 questions each, and a paragraph that names a
// few of them with modifiers, as a contract's paragraph does.
void BM_ExpandParagraph(benchmark::State& state) {
    CKveldDoc doc;
    for (int p = 0; p < 5; ++p) {
        CRaz* page = doc.m_body.m_shellInterview.AddRaz();
        for (int q = 0; q < 20; ++q) {
            CPar* question = page->AddPar();
            question->m_header.m_strName.Format(L"Вопрос %d %d", p, q);
            question->m_header.m_strValue.Format(L"Ответ номер %d", q);
        }
    }
    doc.m_body.m_shellInterview.GetRaz(4)->GetPar(19)->m_header.m_strValue = L"01.02.2021";
    const CString paragraph(
        L"<p>Стороны: {Вопрос 0 1} и {Вопрос 1 5}{!комментарий}, в лице {Вопрос 2 7}, договорились{/}"
        L"о нижеследующем: {ДЕНЬ:Вопрос 4 19} {МЕСЯЦПРОПИСЬЮ:Вопрос 4 19} {ГОД:Вопрос 4 19} г.</p>");
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(paragraph));
    }
}
BENCHMARK(BM_ExpandParagraph);

} // namespace
