// Loading the game's localization: every key is looked up by reading the
// whole file again, so a load reads it once per key.

#include <benchmark/benchmark.h>

#include "common/data/application_text.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

void BM_LoadLocalization(benchmark::State& state) {
  qv7::test::TempFolder temp;
  qv7::APPLICATION_TEXT text;
  std::string content;
  for (const std::string& key : text.localization_keys()) content += key + "Some localized text of average length\r\n";
  temp.write("localization.txt", content);
  const std::string file = temp.program() + "localization.txt";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.localization_text_verified(file));
    text.set_localized_text_list(file);
  }
}
BENCHMARK(BM_LoadLocalization)->Unit(benchmark::kMillisecond);

}  // namespace
