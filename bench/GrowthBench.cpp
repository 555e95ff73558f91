// The processor time per kilobyte of a page build for each shape of template
// whose cost could grow faster than its text (GrowthShapes.h), at n
// characters and at 16·n: time_per_KB at 16·n should stay within twice that
// at n. On a loaded machine, or where the larger text outgrows the
// processor's caches, times mislead; scripts/growth.sh counts the
// instructions per kilobyte of the same shapes, memos on and off.
#include "GrowthShapes.h"
#include "PageBuilds.h"

#include "model/KveldDoc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CostPerKilobyteAsTheTemplateGrows(benchmark::State& state) {
    const auto shape = static_cast<growth_shapes::Shape>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    CKveldDoc doc;
    const bool interviewPage = growth_shapes::Make(doc, shape, scale);
    MeasurePageBuilds(state, doc, interviewPage);
}
BENCHMARK(BM_CostPerKilobyteAsTheTemplateGrows)
    ->ArgsProduct({benchmark::CreateDenseRange(growth_shapes::kSum, growth_shapes::kShapes - 1, 1), {1, 16}})
    ->Unit(benchmark::kMillisecond);

} // namespace
