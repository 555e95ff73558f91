/*
 * Times copying a short CString and replacing its six entities with spaces.
 */
#include "platform/CString.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CStringReplace(benchmark::State& state) {
    const CString text(L"один&nbsp;два&nbsp;три&nbsp;четыре&nbsp;пять&nbsp;шесть&nbsp;семь");
    for (auto _ : state) {
        // Replace edits in place, so each pass needs a fresh copy.
        CString s(text);
        benchmark::DoNotOptimize(s.Replace(L"&nbsp;", L" "));
    }
}
BENCHMARK(BM_CStringReplace);

} // namespace
