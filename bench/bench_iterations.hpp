#pragma once
// The iteration count of a benchmark that fixes its own. The smoke run
// (QV7_BENCH_ONCE in the environment) runs every benchmark once, so that a
// benchmark that fails is caught without paying for its timing.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace qv7::bench {

inline bool smoke_run() { return std::getenv("QV7_BENCH_ONCE") != nullptr; }

inline benchmark::IterationCount iterations(benchmark::IterationCount count) { return smoke_run() ? 1 : count; }

}  // namespace qv7::bench
