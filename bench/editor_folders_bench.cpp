// The editor's map shift on the large campaign (128 x 64, 1,000 units) with
// capitals, industrial centres and initial units in every country and the
// 21 script files that hold positions: one whole shift (aim 200 ms); and
// the check of an unchanged script family before a save (aim 5 ms).

#include <benchmark/benchmark.h>

#include "bench/saved_editor.hpp"

namespace {

using qv7::bench::SAVED_EDITOR;

// One whole-map column shift of every layer, list and script, back when
// amount is -1: an odd shift, the slowest kind.
void shift_whole_map(qv7::editor::MAIN_WINDOW& w, std::int32_t amount) {
  const std::int32_t first = amount > 0 ? 0 : 1;
  const std::int32_t last = amount > 0 ? 126 : 127;
  w.x_shift_map_data(amount, first, last);
  w.x_shift_capitals_list(amount, first, last);
  w.x_shift_industrial_centers_list(amount, first, last);
  w.x_shift_initial_units_list(amount, first, last);
  w.x_shift_ai_script_data(amount, first, last);
  w.x_shift_event_script_data(amount, first, last);
}

}  // namespace

static void BM_EditorMapShift(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  // Back and forth by one column over the whole map.
  std::int32_t amount = 1;
  for (auto _ : state) {
    shift_whole_map(w, amount);
    amount = -amount;
  }
}
BENCHMARK(BM_EditorMapShift)->Unit(benchmark::kMillisecond);

// What the shift map dialog does after Yes, beyond its half-second pause:
// the checks, the whole shift, the store and the map data file (aim, with
// the pause, 1 s).
static void BM_EditorMapShiftStored(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  std::int32_t amount = 1;
  for (auto _ : state) {
    if (!w.ai_script_integrity_verified() || !w.event_script_integrity_verified())
      return state.SkipWithError("the scripts did not pass");
    shift_whole_map(w, amount);
    w.game()->campaign()->set_c(true);
    w.store(w.game()->campaign(), w.file_name());
    w.export_map_data();
    amount = -amount;
  }
}
BENCHMARK(BM_EditorMapShiftStored)->Unit(benchmark::kMillisecond);

static void BM_EditorUnchangedScriptCheck(benchmark::State& state) {
  SAVED_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  if (!editor.window->ai_script_integrity_verified()) return state.SkipWithError("the templates did not pass");
  for (auto _ : state) benchmark::DoNotOptimize(editor.window->ai_script_integrity_verified());
}
BENCHMARK(BM_EditorUnchangedScriptCheck)->Unit(benchmark::kMillisecond);
