// The shipped campaigns opened in the editor as an author opens them:
// looking at them (every layer, unit style, drawing style and view switch)
// changes nothing, so Save is not offered, and no repair reports a removal.

#include <gtest/gtest.h>

#include <string>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "editor/repair_report.hpp"
#include "platform/ui/file_dialog.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

class ShippedCampaigns : public EditorFixture, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    plat::set_file_dialog_presenter(nullptr);
    EditorFixture::TearDown();
  }
};

TEST_P(ShippedCampaigns, LookingAtEveryLayerStyleAndViewChangesNothing) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  const std::string path = temp.program() + "Campaigns\\" + GetParam() + ".cgn";
  plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
  w.on_menu_command(40002);
  ASSERT_EQ(w.file_name(), path);
  const ref<ANY> opened = w.last_saved_campaign();
  ASSERT_TRUE(opened);
  const std::size_t boxes_before = boxes.size();

  // Layers away from the tiles and back, the unit styles both ways, every
  // drawing style, and each view toggled twice.
  const std::int32_t commands[] = {40027, 40028, 40029, 40030, 40031, 40026, 40030, 40051, 40050, 40046,
                                   40047, 40048, 40049, 40052, 40053, 40054, 40055, 40056, 40057, 40042,
                                   40042, 40043, 40043, 40044, 40044, 40045, 40045, 40041, 40041, 40029};
  for (const std::int32_t command : commands) {
    w.on_menu_command(command);
    const auto& now = *w.game()->campaign();
    // The unit styles draw the units facing their enemies or all one way:
    // the facing follows the style, and the campaign still counts as saved.
    ASSERT_TRUE(deep_equal(w.last_saved_campaign(), w.game()->campaign()))
        << "command " << command << ": "
        << editor::REPAIR_REPORT::summary(
               editor::REPAIR_REPORT::differences(*std::static_pointer_cast<CAMPAIGN>(w.last_saved_campaign()), now), 12);
  }
  // Back in the style it was opened in, the campaign is the one opened.
  EXPECT_TRUE(deep_equal(opened, w.game()->campaign()));
  // Save is offered exactly when the campaign differs from the one saved
  // (checked above), and no repair had anything to report.
  ASSERT_EQ(boxes.size(), boxes_before) << boxes.back().text;
}

INSTANTIATE_TEST_SUITE_P(BothCampaigns, ShippedCampaigns, testing::Values("Europe 1939", "Training 1939"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find(' '));
                         });

}  // namespace
}  // namespace qv7::test
