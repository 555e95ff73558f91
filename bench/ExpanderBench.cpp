#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/TextMemo.h"

#include <benchmark/benchmark.h>

#include <cwchar>
#include <string>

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

std::wstring Repeated(const wchar_t* piece, int count) {
    std::wstring out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// A condition inside as many nested parentheses as the argument: up to the
// bound of their nesting they are decided, deeper ones refused, the cost
// growing in proportion to the depth.
void BM_DeepParentheses(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    CKveldDoc doc;
    CPar* x = doc.m_body.m_shellInterview.AddRaz()->AddPar();
    x->m_header.m_strName = L"Икс";
    x->m_header.m_strValue = L"1";
    const CString text(L"{ЕСЛИ " + Repeated(L"(", depth) + L"Икс = 1" + Repeated(L")", depth) + L" ТО \"да\"}");
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(text));
    }
    state.SetComplexityN(depth);
}
BENCHMARK(BM_DeepParentheses)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

// As many nested ЕСЛИ as the argument: beyond the expansion bound the text
// is refused, at a cost in proportion to its length.
void BM_NestedConditions(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    CKveldDoc doc;
    const CString text(Repeated(L"{ЕСЛИ Икс = 1 ТО ", depth) + L"\"x\"" + Repeated(L"}", depth));
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(text));
    }
    state.SetComplexityN(depth);
}
BENCHMARK(BM_NestedConditions)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// A condition of as many atoms joined by ИЛИ as the argument.
void BM_LongOrChain(benchmark::State& state) {
    const int atoms = static_cast<int>(state.range(0));
    CKveldDoc doc;
    const CString text(L"{ЕСЛИ " + Repeated(L"Икс = 2 ИЛИ ", atoms) + L"Икс = 1 ТО \"да\"}");
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(text));
    }
    state.SetComplexityN(atoms);
}
BENCHMARK(BM_LongOrChain)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// A condition of the argument's length in characters: atoms joined by one
// operator and, at its end, one atom joined by the other. The cost must grow
// in proportion to the length (64 KB, 256 KB and 1 MB).
void MixedChain(benchmark::State& state, const wchar_t* chained, const wchar_t* far) {
    const int length = static_cast<int>(state.range(0));
    CKveldDoc doc;
    CPar* x = doc.m_body.m_shellInterview.AddRaz()->AddPar();
    x->m_header.m_strName = L"Икс";
    x->m_header.m_strValue = L"1";
    const int atoms = length / static_cast<int>(std::wcslen(chained));
    const CString text(L"{ЕСЛИ " + Repeated(chained, atoms) + far + L" ТО \"да\"}");
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(text));
    }
    state.SetComplexityN(length);
}

void BM_AndChainWithFarOr(benchmark::State& state) { MixedChain(state, L"Икс = 1 И ", L"Икс = 2 ИЛИ Икс = 1"); }
BENCHMARK(BM_AndChainWithFarOr)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity()->Unit(benchmark::kMillisecond);

void BM_OrChainWithFarAnd(benchmark::State& state) { MixedChain(state, L"Икс = 2 ИЛИ ", L"Икс = 1 И Икс = 1"); }
BENCHMARK(BM_OrChainWithFarAnd)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity()->Unit(benchmark::kMillisecond);

// Full names and their parts in all six cases with the wording memos off, so
// that every name is declined afresh: a man's and a woman's name with a
// patronymic, a woman's without one, a first name that does not tell the
// sex. The counter gives the names declined per second.
void BM_NamePartsAllCasesMemosOff(benchmark::State& state) {
    CKveldDoc doc;
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    const wchar_t* const names[][2] = {
        {L"ФИО директора", L"Иванов Пётр Сергеевич"},
        {L"ФИО бухгалтера", L"Цой Кармен Ивановна"},
        {L"ФИО юриста", L"Петрова Анна"},
        {L"ФИО стажёра", L"Ким Марат"},
    };
    std::wstring text;
    int declined = 0;
    for (const auto& name : names) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = name[0];
        question->m_header.m_strValue = name[1];
        for (const wchar_t* grammaticalCase : {L"И", L"Р", L"Д", L"В", L"Т", L"П"})
            for (const wchar_t* part : {L"", L"ФАМИЛИЯ:", L"ИМЯ:", L"ОТЧЕСТВО:"}) {
                text += std::wstring(L"{") + grammaticalCase + L":" + part + name[0] + L"} ";
                ++declined;
            }
    }
    const CString paragraph(text);
    SetWordingMemosOn(false);
    for (auto _ : state) {
        CParser parser(&doc);
        benchmark::DoNotOptimize(parser.Parse(paragraph));
    }
    SetWordingMemosOn(true);
    state.counters["names"] = benchmark::Counter(static_cast<double>(declined) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NamePartsAllCasesMemosOff);

} // namespace
