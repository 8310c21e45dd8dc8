// The editor's editing state on the large campaign (128 x 64, 1,000
// units): the Save state's comparison with the saved copy (aim 2 ms), an
// undo point (5 ms), one step of a drawing stroke with its copies, checks
// and redraw (30 ms) and the facing check with 3D pictures (50 ms).

#include <benchmark/benchmark.h>

#include "bench/open_editor.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/menu.hpp"

using qv7::bench::OPEN_EDITOR;

static void BM_EditorSaveState(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  const qv7::ref<qv7::ANY> campaign = editor.window->game()->campaign();
  const qv7::ref<qv7::ANY> saved = qv7::deep_twin(campaign);
  for (auto _ : state) benchmark::DoNotOptimize(qv7::deep_equal(campaign, saved));
}
BENCHMARK(BM_EditorSaveState)->Unit(benchmark::kMillisecond);

static void BM_EditorUndoPoint(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  for (auto _ : state) editor.window->set_undo_point();
}
BENCHMARK(BM_EditorUndoPoint)->Unit(benchmark::kMillisecond);

static void BM_EditorStrokeStep(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  // A tile brush drawn on the tile layer, the button held over the map.
  w.main_menu().check_item(40023, plat::MF_BYCOMMAND | plat::MF_CHECKED);
  auto brush = std::make_shared<qv7::TILE>();
  brush->set_type_id(1);
  brush->set_country_id(5);
  brush->set_control_id(5);
  brush->set_index(1);
  w.set_last_sprite_selected(brush);
  const plat::Rect view = w.map_rect();
  const plat::Point a = w.client_to_screen({view.left + 200, view.top + 200});
  const plat::Point b = w.client_to_screen({view.left + 328, view.top + 200});
  editor.host->move_mouse(a.x, a.y);
  editor.host->press_left(a.x, a.y);
  editor.host->run_script();
  w.set_left_button_down(true);
  bool at_a = true;
  for (auto _ : state) {
    // Back and forth between two tiles: each move enters a new tile.
    const plat::Point next = at_a ? b : a;
    at_a = !at_a;
    editor.host->move_mouse(next.x, next.y);
    editor.host->run_script();
  }
}
BENCHMARK(BM_EditorStrokeStep)->Unit(benchmark::kMillisecond);

static void BM_EditorFacingCheck(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  editor.window->main_menu().check_item(40050, plat::MF_BYCOMMAND | plat::MF_CHECKED);
  for (auto _ : state) editor.window->verify_mirror_status_of_unit_map();
}
BENCHMARK(BM_EditorFacingCheck)->Unit(benchmark::kMillisecond);
