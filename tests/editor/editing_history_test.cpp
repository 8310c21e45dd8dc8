// The undo history, the Undo, Redo and Save states and the exit question,
// on an open campaign.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

class EditingHistory : public MapDisplayFixture {
 protected:
  ref<CAMPAIGN> land(std::int32_t w, std::int32_t h) {
    CampaignBuilder b(w, h);
    b.land(1, 1, w - 2, h - 2, 5);
    return b.campaign();
  }
  // One edit: the marked tile's sprite number becomes value.
  void edit(std::int32_t value) {
    window->set_undo_point();
    marked().set_index(value);
    window->set_redo_point();
  }
  TILE& marked() { return must(window->game()->campaign()->tile_map()->item_at(2, 2)); }
  std::int32_t undo_count() { return window->undo_list()->count(); }
  std::int32_t redo_count() { return window->redo_list()->count(); }
  void answer(std::int32_t id) {
    plat::set_message_box_presenter([this, id](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return id;
    });
  }
};

TEST_F(EditingHistory, UndoAndRedoWalkTheSnapshotsAndANewEditCutsTheUndonePart) {
  editor::MAIN_WINDOW& w = open(land(8, 6));
  const std::int32_t original = marked().index();
  // Nothing to undo or redo: nothing changes.
  w.undo_edit();
  w.redo_edit();
  EXPECT_EQ(w.undo_point(), 0);
  edit(10);  // A
  edit(20);  // B
  EXPECT_EQ(undo_count(), 2);
  EXPECT_EQ(redo_count(), 2);
  // Ctrl+Z and Ctrl+Y run Undo and Redo.
  w.on_char(26);
  EXPECT_EQ(marked().index(), 10);
  w.undo_edit();
  EXPECT_EQ(marked().index(), original);
  EXPECT_EQ(w.undo_point(), 0);
  w.on_char(25);
  EXPECT_EQ(marked().index(), 10);
  EXPECT_EQ(w.undo_point(), 1);
  edit(30);  // C drops B's pair
  EXPECT_EQ(undo_count(), 2);
  EXPECT_EQ(redo_count(), 2);
  EXPECT_EQ(w.undo_point(), 2);
  w.redo_edit();
  EXPECT_EQ(marked().index(), 30);
  w.undo_edit();
  EXPECT_EQ(marked().index(), 10);
  // A restored snapshot is never edited: restoring it twice gives it back.
  marked().set_index(99);
  w.redo_edit();
  w.undo_edit();
  EXPECT_EQ(marked().index(), 10);
}

TEST_F(EditingHistory, TheFiftyFirstEditDropsTheOldestPair) {
  editor::MAIN_WINDOW& w = open(land(8, 6));
  for (std::int32_t value = 1; value <= 51; ++value) edit(value);
  EXPECT_EQ(undo_count(), 50);
  EXPECT_EQ(redo_count(), 50);
  EXPECT_EQ(w.undo_point(), 50);
  for (int i = 0; i < 50; ++i) w.undo_edit();
  // Back to the state before edit 2; edit 1 can no longer be undone.
  EXPECT_EQ(marked().index(), 1);
  w.undo_edit();
  EXPECT_EQ(marked().index(), 1);
  EXPECT_EQ(w.undo_point(), 0);
}

TEST_F(EditingHistory, APendingStrokeIsClosedBeforeTheNextStepSoTheListsStayAligned) {
  editor::MAIN_WINDOW& w = open(land(8, 6));
  // A stroke whose release was never seen, then a keyboard edit.
  w.set_undo_point();
  marked().set_index(40);
  edit(50);
  EXPECT_EQ(undo_count(), 2);
  EXPECT_EQ(redo_count(), 2);
  w.undo_edit();
  EXPECT_EQ(marked().index(), 40);
  w.undo_edit();
  EXPECT_NE(marked().index(), 40);
  // A stroke still open when Undo is chosen is undone as a whole.
  w.redo_edit();
  w.redo_edit();
  w.set_undo_point();
  marked().set_index(60);
  w.undo_edit();
  EXPECT_EQ(marked().index(), 50);
  w.redo_edit();
  EXPECT_EQ(marked().index(), 60);
  // The button's release closes a stroke once.
  w.set_undo_point();
  marked().set_index(70);
  w.set_left_button_down(true);
  w.on_left_button_up(0, 0, 0);
  w.on_left_button_up(0, 0, 0);
  EXPECT_FALSE(w.left_button_down());
  EXPECT_EQ(undo_count(), redo_count());
}

TEST_F(EditingHistory, UndoRestoresTheMapSizeAndTheEditedLayerOfTheSnapshot) {
  editor::MAIN_WINDOW& w = open(land(8, 6));
  edit_layer(40031);
  w.set_undo_point();
  const ref<CAMPAIGN> larger = land(10, 8);
  w.game()->set_campaign(larger);
  w.set_map_size(10, 8);
  w.game()->set_map_size(10, 8);
  w.set_redo_point();
  auto far = std::make_shared<MAP_POSITION>();
  far->make(9, 7);
  w.selection_list()->extend(far);
  w.undo_edit();
  EXPECT_EQ(w.map_width(), 8);
  EXPECT_EQ(w.map_height(), 6);
  EXPECT_EQ(w.game()->map_width(), 8);
  EXPECT_EQ(w.game()->map_height(), 6);
  // The weather layer is edited on the tile map.
  EXPECT_EQ(w.current_map(), w.game()->campaign()->tile_map());
  EXPECT_TRUE(w.selection_list()->is_empty());
  edit_layer(40030);
  w.redo_edit();
  EXPECT_EQ(w.map_width(), 10);
  EXPECT_EQ(w.game()->map_height(), 8);
  EXPECT_EQ(w.current_map(), w.game()->campaign()->unit_map());
}

TEST_F(EditingHistory, SaveIsOfferedWhileTheCampaignDiffersFromTheSavedOne) {
  editor::MAIN_WINDOW& w = open(land(8, 6));
  w.set_last_saved_campaign(deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign())));
  w.set_focus();
  w.on_timer(1);
  EXPECT_FALSE(w.main_menu().is_enabled(40003));
  EXPECT_FALSE(w.main_menu().is_enabled(40019));
  edit(12);
  w.on_timer(1);
  EXPECT_TRUE(w.main_menu().is_enabled(40003));
  EXPECT_TRUE(w.main_menu().is_enabled(40019));
  EXPECT_FALSE(w.main_menu().is_enabled(40020));
  w.undo_edit();
  w.on_timer(5);
  EXPECT_FALSE(w.main_menu().is_enabled(40003));
  EXPECT_TRUE(w.main_menu().is_enabled(40020));

  // Exit with the changes: Cancel stays, No closes without saving.
  w.redo_edit();
  w.on_timer(1);
  answer(plat::IDCANCEL);
  EXPECT_FALSE(w.closeable());
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().buttons(), plat::MB_YESNOCANCEL);
  answer(plat::IDNO);
  EXPECT_TRUE(w.closeable());
  EXPECT_EQ(marked().index(), 12);
  // Nothing to save: the plain question, Yes only closes.
  w.undo_edit();
  w.on_timer(1);
  EXPECT_FALSE(w.closeable());
  EXPECT_EQ(boxes.back().buttons(), plat::MB_YESNO);
  answer(plat::IDYES);
  EXPECT_TRUE(w.closeable());
}

}  // namespace
}  // namespace qv7::test
