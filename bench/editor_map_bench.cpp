// The editor's map display on the large campaign (128 x 64, 1,000 units),
// headless at 1600 x 1200 with all layers, national colours, borders and
// the grid: a full redraw of the map picture (aim 8 ms), one scroll step
// (10 ms) and the whole mini map (2 ms).

#include <benchmark/benchmark.h>

#include "bench/open_editor.hpp"
#include "platform/win/win_constants.hpp"

using qv7::bench::OPEN_EDITOR;

static void BM_EditorMapRedraw(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  for (auto _ : state) editor.window->draw_map_layers_on_map_surface();
}
BENCHMARK(BM_EditorMapRedraw)->Unit(benchmark::kMillisecond);

static void BM_EditorScrollStep(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  editor.window->set_focus();
  editor.host->key_down(plat::VK_RIGHT);
  editor.host->run_script();
  for (auto _ : state) {
    // Back and forth between two offsets: each step scrolls and redraws.
    state.PauseTiming();
    editor.window->set_map_offsets(40, 20);
    state.ResumeTiming();
    editor.window->animate_scroll(true);
  }
}
BENCHMARK(BM_EditorScrollStep)->Unit(benchmark::kMillisecond);

static void BM_EditorMiniMap(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  for (auto _ : state) editor.window->draw_map_on_mini_map_dc();
}
BENCHMARK(BM_EditorMiniMap)->Unit(benchmark::kMillisecond);
