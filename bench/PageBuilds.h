// The measure of the page-build benchmarks: the processor time of a build of
// the document's page per kilobyte of its text (time_per_KB), with the steps
// the build took and the kilobytes (1,024 characters each) its bound counts.
#pragma once

#include "model/KveldDoc.h"

#include <benchmark/benchmark.h>

// Builds the screen page of the document (its interview page 1 when
// `interviewPage`) once, then for every iteration of the state: the time is
// that of a rebuild.
void MeasurePageBuilds(benchmark::State& state, CKveldDoc& doc, bool interviewPage);
