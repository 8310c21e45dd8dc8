/*
 * Opens a small campaign in the editor and gives it deep twins of three of the window's default
 * lists, so that edits to the campaign stay out of the defaults. Dialogs are then driven from the
 * fixture's idle hook: run_modal() blocks, and each idle turn while the dialog runs takes the next
 * step. When no step is left, the hook ends the dialog with 1.
 */
#include "tests/editor/data_dialog_fixture.hpp"

#include "common/core/linked_list.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

editor::MAIN_WINDOW& DataDialogFixture::open_campaign() {
  CampaignBuilder builder(20, 12);
  builder.land(2, 2, 12, 8, 5);
  campaign_ = builder.campaign();
  editor::MAIN_WINDOW& w = open(campaign_);
  campaign_->set_terrain_defence_list(
      deep_twin(std::static_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(w.terrain_defence_list())));
  campaign_->set_resource_mpp_list(deep_twin(std::static_pointer_cast<GAME_LIST<std::int32_t>>(w.resource_mpp_list())));
  campaign_->set_movement_cost_list(
      deep_twin(std::static_pointer_cast<GAME_LIST<std::int32_t>>(w.movement_cost_list())));
  return w;
}

std::int32_t run_dialog(EditorFixture& fixture, plat::Dialog& dialog, const std::vector<std::function<void()>>& steps) {
  std::size_t next = 0;
  fixture.on_idle = [&] {
    if (!dialog.is_running()) return;
    if (next < steps.size()) {
      // The counter moves on before the step runs, so an idle turn inside a step does not repeat
      // it.
      steps[next++]();
    } else {
      dialog.end_dialog(1);
    }
  };
  const std::int32_t result = dialog.run_modal();
  // The hook refers to local variables and must not outlive this call.
  fixture.on_idle = nullptr;
  EXPECT_EQ(next, steps.size()) << "the dialog ended before its last step";
  return result;
}

std::int32_t DataDialogFixture::run(plat::Dialog& dialog, const std::vector<std::function<void()>>& steps) {
  return run_dialog(*this, dialog, steps);
}

void DataDialogFixture::shot(const std::string& name) {
  ASSERT_TRUE(host->save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_" + name + ".png"));
}

}  // namespace qv7::test
