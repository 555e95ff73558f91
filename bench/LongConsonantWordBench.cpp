// DeclineWord over long words ending in п р с т ф х ц ч ш щ; items per second
// is words declined per second.
#include "declension/DeclineWord.h"

#include <benchmark/benchmark.h>

namespace {

const wchar_t* const kWords[] = {
    L"директор",   L"кондиционер", L"документ", L"адвокат",     L"продавец", L"товарищ",  L"карандаш",
    L"кирпич",     L"фотограф",    L"пастух",   L"автобус",     L"матрос",   L"принцип",  L"гроссмейстер",
    L"архитектор", L"пятьдесят",   L"владелец", L"телескоп",    L"процент",  L"ландыш",   L"москвич",
    L"интерес",    L"контрагент",  L"режиссер", L"организатор", L"ветер",    L"месяц",    L"мотор",
};

void BM_DeclineLongConsonantWord(benchmark::State& state) {
    int nCase = 1;
    for (auto _ : state) {
        for (const wchar_t* word : kWords) {
            unsigned gender = 0;
            int animate = 0;
            benchmark::DoNotOptimize(DeclineWord(CString(word), nCase, &gender, &animate, &g_nDeclineSink));
        }
        nCase = nCase % 7 + 1;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kWords)));
}
BENCHMARK(BM_DeclineLongConsonantWord);

} // namespace
