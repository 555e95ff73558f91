// DeclineWord over a mix of words of every length, the long words in
// consonants among them; items per second is words declined per second.
#include "declension/DeclineWord.h"

#include <benchmark/benchmark.h>

namespace {

const wchar_t* const kWords[] = {
    L"директор",   L"кондиционер", L"документ", L"адвокат",     L"продавец", L"товарищ",  L"карандаш",
    L"кирпич",     L"фотограф",    L"пастух",   L"автобус",     L"матрос",   L"принцип",  L"гроссмейстер",
    L"архитектор", L"пятьдесят",   L"владелец", L"телескоп",    L"процент",  L"ландыш",   L"москвич",
    L"интерес",    L"контрагент",  L"режиссер", L"организатор", L"ветер",    L"месяц",    L"мотор",
    L"дом",        L"стол",        L"мама",     L"отдел",       L"договор",  L"компания", L"заявление",
};

void BM_DeclineWord(benchmark::State& state) {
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
BENCHMARK(BM_DeclineWord);

// The long-word consonant routines alone, through DeclineWord.
void BM_DeclineLongConsonantWord(benchmark::State& state) {
    int nCase = 1;
    for (auto _ : state) {
        for (size_t i = 0; i < 28; ++i) {
            unsigned gender = 0;
            int animate = 0;
            benchmark::DoNotOptimize(
                DeclineWord(CString(kWords[i]), nCase, &gender, &animate, &g_nDeclineSink));
        }
        nCase = nCase % 7 + 1;
    }
    state.SetItemsProcessed(state.iterations() * 28);
}
BENCHMARK(BM_DeclineLongConsonantWord);

} // namespace
