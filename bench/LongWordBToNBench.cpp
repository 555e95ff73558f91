// DeclineWord over long words ending in б в г д ж з й к л м н, the adjectives
// among them; items per second is words declined per second.
#include "declension/DeclineWord.h"

#include <benchmark/benchmark.h>

namespace {

const wchar_t* const kWords[] = {
    L"сугроб",      L"душегуб",   L"состав",      L"иванов",     L"биолог",    L"каталог",
    L"завод",       L"садовод",   L"платёж",      L"гараж",      L"водолаз",   L"образ",
    L"генеральный", L"настоящий", L"российский",  L"трудовой",   L"сарай",     L"гений",
    L"заказчик",    L"сотрудник", L"подрядчик",   L"остаток",    L"ребёнок",   L"собственник",
    L"капитал",     L"протокол",  L"посол",       L"агроном",    L"механизм",  L"гражданин",
    L"магазин",     L"бабушкин",  L"калинин",     L"закон",      L"телефон",   L"миллион",
};

// One word per iteration, every word in turn in the cases 1 to 6.
void BM_DeclineLongWordBToN(benchmark::State& state) {
    constexpr size_t kCount = std::size(kWords);
    size_t next = 0;
    for (auto _ : state) {
        unsigned gender = 0;
        int animate = 0;
        const int nCase = static_cast<int>(next / kCount % 6) + 1;
        benchmark::DoNotOptimize(
            DeclineWord(CString(kWords[next % kCount]), nCase, &gender, &animate, &g_nDeclineSink));
        next = (next + 1) % (kCount * 6);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeclineLongWordBToN);

} // namespace
