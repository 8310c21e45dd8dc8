// The object store on the large generated campaign: writing, reading back
// and deep copying, as autosaves, loads and undo points do.

#include <benchmark/benchmark.h>

#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// Times the object store's calls on one shared campaign, built on first use and kept until the
// process ends. The benchmarks all work on these same objects, so a body that changed them would
// alter what later ones measure.
const qv7::ref<qv7::ANY>& large_campaign() {
  static const qv7::ref<qv7::ANY> campaign = qv7::test::CampaignBuilder::large();
  return campaign;
}

void BM_store_bytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv7::store_bytes(large_campaign()));
  // Stores once more after the loop, so taking the size adds nothing to the measured time.
  state.counters["bytes"] = static_cast<double>(qv7::store_bytes(large_campaign()).size());
}
BENCHMARK(BM_store_bytes)->Unit(benchmark::kMillisecond);

void BM_store_file(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const std::string path = folder.program() + "large.cgn";
  // Each pass writes to the same path, so passes after the first find the file already there.
  for (auto _ : state) qv7::store(large_campaign(), path);
}
BENCHMARK(BM_store_file)->Unit(benchmark::kMillisecond);

void BM_retrieve_bytes(benchmark::State& state) {
  // Encoded once before the loop, so only the reading is timed.
  const std::string bytes = qv7::store_bytes(large_campaign());
  for (auto _ : state) benchmark::DoNotOptimize(qv7::retrieve_bytes(bytes));
}
BENCHMARK(BM_retrieve_bytes)->Unit(benchmark::kMillisecond);

void BM_retrieve_file(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const std::string path = folder.program() + "large.cgn";
  qv7::store(large_campaign(), path);
  for (auto _ : state) benchmark::DoNotOptimize(qv7::retrieve(path));
}
BENCHMARK(BM_retrieve_file)->Unit(benchmark::kMillisecond);

void BM_deep_twin(benchmark::State& state) {
  // The returned twin is a temporary, so letting it go counts in each pass too.
  for (auto _ : state) benchmark::DoNotOptimize(qv7::deep_twin(large_campaign()));
}
BENCHMARK(BM_deep_twin)->Unit(benchmark::kMillisecond);

void BM_deep_equal(benchmark::State& state) {
  // An equal copy leaves the comparison no difference to stop at early.
  const auto twin = qv7::deep_twin(large_campaign());
  for (auto _ : state) benchmark::DoNotOptimize(qv7::deep_equal(large_campaign(), twin));
}
BENCHMARK(BM_deep_equal)->Unit(benchmark::kMillisecond);

}  // namespace
