// An author gives the Soviet Union of "Training 1939", a major power
// without land there (whose parent is 0), a unit in its production queue
// and a carrier placed at sea, in the editor's own dialogs, and saves the
// campaign under a new name: the game lists it and plays it, its check
// finding both units under the Soviet Union.

#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/end_to_end/editor_then_game.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

constexpr std::int32_t soviet_union = 4;
constexpr std::int32_t carrier = 11;

class LandlessMajor : public EditorThenGame {
 protected:
  void click(std::int32_t x, std::int32_t y) {
    MAP_POSITION at;
    at.make(x, y);
    window->center_map_on_map_position(at, true);
    const plat::Point p = window->map_surface_pixel(x, y);
    const plat::Rect r = window->map_rect();
    window->reset_last_map_position();
    window->on_left_button_down(0, r.left + p.x + 4, r.top + p.y + 4);
    window->on_left_button_up(0, r.left + p.x + 4, r.top + p.y + 4);
  }
  // Country Data, the country's Edit Production Queue, Add, OK, OK.
  void queue_the_prepared_unit(std::int32_t country_id) {
    editor::COUNTRY_DATA_DIALOG& data = window->country_data_dialog();
    editor::PRODUCTION_QUEUE_DIALOG& queue = data.production_queue_dialog();
    int step = 0;
    on_idle = [&] {
      if (queue.is_running()) {
        if (step != 1) return;
        step = 2;
        queue.on_menu_command(1818);
        queue.on_menu_command(1);
      } else if (data.is_running() && step == 0) {
        step = 1;
        select_country(data, country_id);
        data.on_menu_command(1227);
      } else if (data.is_running() && step == 2) {
        step = 3;
        data.on_menu_command(1);
      }
    };
    window->on_menu_command(40033);
    on_idle = nullptr;
    EXPECT_EQ(step, 3) << "the dialogs did not come up in turn";
  }
  // The Add Unit window's unit of the country and type, placed by a click.
  void place_unit(std::int32_t country_id, std::int32_t type, std::int32_t x, std::int32_t y) {
    window->on_menu_command(40030);
    editor::ADD_UNIT_DIALOG& add = window->add_unit_dialog();
    add.show_dialog();
    add.add_unit_list1().set_cur_sel(country_id <= 6 ? country_id - 1 : country_id - 2);
    add.notify(add.add_unit_list1(), plat::LBN_SELCHANGE);
    add.add_unit_combo1().set_cur_sel(type);
    add.notify(add.add_unit_combo1(), plat::CBN_SELCHANGE);
    click(x, y);
  }
};

TEST_F(LandlessMajor, ItsQueuedAndPlacedUnitsAreItsOwnAndTheGamePlaysTheSavedCampaign) {
  start_editor();
  choose(temp.program() + "Campaigns\\Training 1939.cgn");
  window->on_menu_command(40002);
  CAMPAIGN& edited = *window->game()->campaign();
  ASSERT_EQ(edited.country(soviet_union).parent_id(), 0);

  queue_the_prepared_unit(soviet_union);
  place_unit(soviet_union, carrier, 11, 11);
  const auto& queued = *edited.country(soviet_union).production_list();
  ASSERT_EQ(queued.count(), 1);
  ASSERT_TRUE(edited.unit_map()->item_at(11, 11));
  EXPECT_EQ(edited.unit_map()->item_at(11, 11)->country_id(), soviet_union);

  // The save observer holds the file to the game's check of a campaign.
  choose(temp.program() + "Campaigns\\Soviet Fleet.cgn");
  window->on_menu_command(40004);
  for (const auto& box : boxes) ADD_FAILURE() << box.text;
  const auto saved = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(temp.host() + "/Campaigns/Soviet Fleet.cgn"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->country(soviet_union).production_list()->first()->unit()->control_id(), soviet_union);
  ASSERT_TRUE(saved->unit_map()->item_at(11, 11));
  EXPECT_EQ(saved->unit_map()->item_at(11, 11)->control_id(), soviet_union);

  // The game, in a copy of the program folder of its own, plays it.
  const std::string made = end_editor();
  SCENARIO s;
  copy_campaigns(made, s, {"Soviet Fleet"});
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  w.self_play = true;
  std::int32_t played = 0;
  try {
    w.play_self("Soviet Fleet", 1, 2, [&](std::int32_t ended) {
      played = ended;
      EXPECT_EQ(game::campaign_fault(*w.game()->campaign()), "") << "after turn " << ended;
    });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    const auto& shown = s.host().message_boxes();
    ADD_FAILURE() << "the game ended: " << (shown.empty() ? std::string("no box") : shown.back().text);
  }
  EXPECT_EQ(played, 2);
}

}  // namespace
}  // namespace qv7::test
