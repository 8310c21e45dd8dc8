// The editor's commands on the large campaign (128 x 64, 1,000 units): a
// click edit with its undo point, checks and redraw (aim 50 ms), Save
// (500 ms) and Open (300 ms) of the campaign file with its folder.

#include <benchmark/benchmark.h>

#include "bench/open_editor.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"

using qv7::bench::OPEN_EDITOR;

static void BM_EditorClickEdit(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  w.main_menu().check_item(40023, plat::MF_BYCOMMAND | plat::MF_CHECKED);
  auto brush = std::make_shared<qv7::TILE>();
  brush->set_type_id(1);
  brush->set_country_id(5);
  brush->set_control_id(5);
  brush->set_index(1);
  w.set_last_sprite_selected(brush);
  const plat::Rect view = w.map_rect();
  for (auto _ : state) {
    w.on_left_button_down(0, view.left + 200, view.top + 200);
    w.on_left_button_up(0, view.left + 200, view.top + 200);
  }
}
BENCHMARK(BM_EditorClickEdit)->Unit(benchmark::kMillisecond);

// The large campaign saved once as "Large.cgn" with its folder; Save asks
// a capital of every country that owns land, so each gets its first tile.
static bool saved_large(qv7::editor::MAIN_WINDOW& w) {
  qv7::CAMPAIGN& campaign = *w.game()->campaign();
  const auto& tiles = *campaign.tile_map();
  for (std::int32_t y = 0; y < tiles.height(); ++y)
    for (std::int32_t x = 0; x < tiles.width(); ++x) {
      const auto& tile = tiles.item_at(x, y);
      if (!tile || tile->country_id() == 0) continue;
      auto& capitals = *campaign.country_array()->item(tile->country_id())->capitals_list();
      if (capitals.is_empty()) capitals.extend(qv7::new_map_position(x, y));
    }
  w.set_campaign_file_directory_structure("Large.cgn", "Templates");
  w.set_file_name(w.execution_path() + "Campaigns\\Large.cgn");
  w.on_menu_command(40003);
  return qv7::deep_equal(std::static_pointer_cast<qv7::ANY>(w.game()->campaign()), w.last_saved_campaign());
}

static void BM_EditorSave(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  if (!saved_large(*editor.window)) return state.SkipWithError("the campaign was not saved");
  for (auto _ : state) editor.window->on_menu_command(40003);
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

static void BM_EditorOpen(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  if (!saved_large(w)) return state.SkipWithError("the campaign was not saved");
  const std::string path = w.file_name();
  plat::set_file_dialog_presenter([path](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
  for (auto _ : state) w.on_menu_command(40002);
  plat::set_file_dialog_presenter(nullptr);
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);
