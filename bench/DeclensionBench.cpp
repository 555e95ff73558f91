// DeclineWord runs for every word of every declined phrase on each document
// refresh: its speed over a mixed list of words of every length.
#include "declension/DeclineWord.h"
#include "wording/PhraseDeclension.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The list is built on the first call and shared afterwards. The benchmark calls this before its
// timed loop, so building the 47 strings stays out of the measurement.
const std::vector<CString>& MixedWords() {
    static const std::vector<CString> words = {
        L"я", L"он", L"мы", L"ой", L"кот", L"дом", L"мой", L"все", L"она", L"три", L"сны", L"абв",
        L"мама", L"стол", L"поле", L"годы", L"день", L"свой", L"кафе", L"пять", L"тебя",
        L"договор", L"директор", L"общество", L"организация", L"ответственностью", L"генеральный",
        L"покупатель", L"продавец", L"работники", L"стороны", L"здание", L"бельё", L"питьё",
        L"новый", L"машина", L"армия", L"кресло", L"товарищ", L"документ", L"интервью",
        L"  кот ", L"[ФИО]", L"Иванов", L"ООО", L"street", L"2020",
    };
    return words;
}

void BM_DeclineWordMixed(benchmark::State& state) {
    const std::vector<CString>& words = MixedWords();
    // Case 5 is left out, so one iteration makes 47 × 6 = 282 calls.
    const int cases[] = {1, 2, 3, 4, 6, 7};
    for (auto _ : state) {
        for (const int nCase : cases)
            for (const CString& word : words) {
                // Both are passed by address, so they are set afresh for each call; otherwise a
                // value written for one word could become the input of the next, and the result
                // would depend on the list's order.
                unsigned gender = 1;
                int animate = 0;
                benchmark::DoNotOptimize(DeclineWord(word, nCase, &gender, &animate, &g_nDeclineSink));
            }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size() * std::size(cases)));
}
BENCHMARK(BM_DeclineWordMixed);

void BM_DeclinePhrase(benchmark::State& state) {
    const wchar_t* const phrases[] = {
        L"генеральный директор Иванов Иван Иванович",
        L"общество с ограниченной ответственностью \"Ромашка\"",
        L"г. Москва",
        L"Иванова И.И.",
        L"главный бухгалтер",
    };
    // One iteration declines all five phrases, so the reported time is for the whole set, while
    // items per second counts single phrases.
    for (auto _ : state)
        for (const wchar_t* phrase : phrases) benchmark::DoNotOptimize(DeclinePhrase(phrase, 0, 1, 2, 0));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(phrases)));
}
BENCHMARK(BM_DeclinePhrase);

} // namespace
