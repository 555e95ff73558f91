// Sums of money and numbers in words over many different amounts, as the
// values of different documents are: a memo of results never hits here, so
// this is the speed of the wording itself.
#include "platform/CString.h"
#include "wording/CommandCodes.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberWordsRu.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kAmounts = 20000;

// 20,000 different amounts from 0 to 99,999,999.99, spread evenly over the
// number of digits (as many of a thousand roubles as of ten million), with
// kopecks or without; the same amounts in every run.
const std::vector<CString>& Amounts(bool kopecks) {
    static std::vector<CString> lists[2];
    std::vector<CString>& amounts = lists[kopecks];
    if (!amounts.empty()) return amounts;
    uint64_t seed = 0x9E3779B97F4A7C15u;
    const auto next = [&] {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return static_cast<uint32_t>(seed >> 33);
    };
    int64_t scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    while (static_cast<int>(amounts.size()) < kAmounts) {
        const int digits = 1 + static_cast<int>(next() % 8);
        const int64_t roubles = next() % scale[digits];
        CString amount;
        if (kopecks)
            amount.Format(L"%lld.%02d", static_cast<long long>(roubles), static_cast<int>(next() % 100));
        else
            amount.Format(L"%lld", static_cast<long long>(roubles));
        amounts.push_back(amount);
    }
    return amounts;
}

template <class Word> void WordAll(benchmark::State& state, const std::vector<CString>& amounts, Word word) {
    size_t chars = 0;
    for (auto _ : state) {
        for (const CString& amount : amounts) {
            const CString words = word(amount);
            chars += words.GetLength();
            benchmark::DoNotOptimize(words);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
    state.counters["chars_per_item"] =
        static_cast<double>(chars) / static_cast<double>(state.iterations() * amounts.size());
}

// "1234567.89" as "один миллион двести тридцать четыре тысячи пятьсот
// шестьдесят семь рублей восемьдесят девять копеек".
void BM_MoneyInWordsRu(benchmark::State& state) {
    WordAll(state, Amounts(true), [](const CString& amount) { return DecimalInWordsRu(amount, 1); });
}
BENCHMARK(BM_MoneyInWordsRu)->Unit(benchmark::kMillisecond);

// Whole numbers in words through the number format.
void BM_NumberInWordsRu(benchmark::State& state) {
    WordAll(state, Amounts(false),
            [](const CString& amount) { return NumberInWords(amount, kKindNumber, true); });
}
BENCHMARK(BM_NumberInWordsRu)->Unit(benchmark::kMillisecond);

// Numbers with a fraction: "целых" and "сотых".
void BM_DecimalInWordsRu(benchmark::State& state) {
    WordAll(state, Amounts(true), [](const CString& amount) { return DecimalInWordsRu(amount, 0); });
}
BENCHMARK(BM_DecimalInWordsRu)->Unit(benchmark::kMillisecond);

void BM_MoneyInWordsEn(benchmark::State& state) {
    WordAll(state, Amounts(true), [](const CString& amount) { return NumberInWordsEn(amount, kEnglishMoney); });
}
BENCHMARK(BM_MoneyInWordsEn)->Unit(benchmark::kMillisecond);

} // namespace
