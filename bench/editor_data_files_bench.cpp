// The editor's Export and Import commands on the large campaign (128 x 64,
// 1,000 units) with Select All: every data file written, and every file
// read, checked and applied with the repairs and the undo step (aim 1 s
// each).

#include <benchmark/benchmark.h>

#include "bench/open_editor.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"

using qv7::bench::OPEN_EDITOR;

namespace {

// The dialog of the command is answered with Select All and OK.
template <class DIALOG>
void answer_with_select_all(OPEN_EDITOR& editor, DIALOG& dialog) {
  editor.host->set_idle_hook([&dialog](plat::HeadlessHost&) {
    if (!dialog.is_running()) return;
    dialog.notify(dialog.select_all(), 0);
    dialog.on_menu_command(1);
  });
}

// Gives every object of the layer without a picture the first one.
template <class LAYER>
void with_pictures(const LAYER& layer) {
  for (std::int32_t y = 0; y < layer.height(); ++y)
    for (std::int32_t x = 0; x < layer.width(); ++x)
      if (const auto& item = layer.item_at(x, y); item && item->index() == 0) item->set_index(1);
}

std::string exported_set(OPEN_EDITOR& editor) {
  qv7::editor::MAIN_WINDOW& w = *editor.window;
  // The generated campaign leaves the combat and campaign tables empty; New
  // fills them, and the import's repairs read them. Its map objects have
  // picture 0, which the import, holding the game's ranges, refuses.
  const qv7::CAMPAIGN& campaign = *w.game()->campaign();
  with_pictures(*campaign.tile_map());
  with_pictures(*campaign.river_map());
  with_pictures(*campaign.terrain_map());
  with_pictures(*campaign.resource_map());
  with_pictures(*campaign.unit_map());
  w.set_default_combat_target_info();
  w.set_default_terrain_defence_info();
  w.set_default_resource_mpp_info();
  w.set_default_movement_cost_info();
  const std::string folder = w.execution_path() + "Data\\Large";
  plat::create_folders(folder);
  w.set_file_name(w.execution_path() + "Campaigns\\Large.cgn");
  plat::set_file_dialog_presenter(
      [folder](const plat::FileDialogRequest&) { return std::optional<std::string>(folder); });
  answer_with_select_all(editor, w.export_data_dialog());
  w.on_menu_command(40006);
  return folder;
}

}  // namespace

static void BM_EditorExportSelectAll(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  exported_set(editor);
  for (auto _ : state) editor.window->on_menu_command(40006);
  plat::set_file_dialog_presenter(nullptr);
}
BENCHMARK(BM_EditorExportSelectAll)->Unit(benchmark::kMillisecond);

static void BM_EditorImportSelectAll(benchmark::State& state) {
  OPEN_EDITOR editor;
  if (!editor.window) return state.SkipWithError("the editor did not start");
  const std::string folder = exported_set(editor);
  if (!plat::is_file(folder + "\\movement.dat")) return state.SkipWithError("the export wrote nothing");
  // Only the command's question and its closing report may be shown: any
  // other box is a refusal.
  std::string refusal;
  const plat::MessageBoxPresenter previous =
      plat::set_message_box_presenter([&refusal](const plat::MessageBoxRequest& r) {
        if (r.buttons() == plat::MB_YESNO) return plat::IDYES;
        if (r.icon() != plat::MB_ICONINFORMATION && refusal.empty()) refusal = r.text;
        return plat::IDOK;
      });
  answer_with_select_all(editor, editor.window->import_data_dialog());
  for (auto _ : state) editor.window->on_menu_command(40005);
  plat::set_message_box_presenter(previous);
  if (!refusal.empty()) state.SkipWithError(("the import was refused: " + refusal).c_str());
  plat::set_file_dialog_presenter(nullptr);
}
BENCHMARK(BM_EditorImportSelectAll)->Unit(benchmark::kMillisecond);
