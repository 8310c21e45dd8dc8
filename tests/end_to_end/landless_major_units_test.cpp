// An author gives the Soviet Union of "Training 1939", a major power
// without land there (whose parent is 0), a unit in its production queue
// and a carrier placed at sea, in the editor's own dialogs, and saves the
// campaign under a new name: the game lists it and plays it, its check
// finding both units under the Soviet Union. A placed unit of a country not
// at war waits off the game's map, and the author is told.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/end_to_end/editor_then_game.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

constexpr std::int32_t soviet_union = 4;
constexpr std::int32_t italy = 6;
constexpr std::int32_t benelux = 12;
constexpr std::int32_t corps = 1;
constexpr std::int32_t cruiser = 10;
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

  // The carrier's placement warned that the neutral Soviet Union, without a
  // capital, never brings it on the game's map (the next test); the save
  // observer holds the file to the game's check of a campaign.
  boxes.clear();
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

// The game keeps the units of a country not at war off the map until it
// joins a side, and a country without a capital never joins one: placing a
// unit of neutral Italy, without land in "Training 1939", warns the author
// so; one of Benelux, not yet at war but with its capital, gets the word in
// the status bar. The words are the localization file's: marked there,
// they show marked. The game holds both units, and its summary counts
// Italy's.
TEST_F(LandlessMajor, AUnitOfACountryNotAtWarIsHeldByTheGameAndTheAuthorIsTold) {
  std::string texts = temp.read("localization.txt");
  for (const auto& [key, mark] : std::vector<std::pair<std::string, std::string>>{
           {"#HELD_UNIT_NOTICE_PART_1=", "n1"}, {"#HELD_UNIT_NOTICE_PART_2=", "n2"},
           {"#HELD_UNIT_NOTICE_PART_3=", "n3"}, {"#HELD_UNIT_WARNING_PART_1=", "w1"},
           {"#HELD_UNIT_WARNING_PART_2=", "w2"}, {"#HELD_UNIT_WARNING_PART_3=", "w3"},
           {"#HELD_UNIT_WARNING_PART_4=", "w4"}}) {
    const std::size_t at = texts.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    texts.insert(texts.find('\n', at), " (" + mark + ")");
  }
  temp.write("localization.txt", texts);
  start_editor();
  choose(temp.program() + "Campaigns\\Training 1939.cgn");
  window->on_menu_command(40002);
  CAMPAIGN& edited = *window->game()->campaign();
  ASSERT_EQ(edited.country(italy).alignment(), 0);
  ASSERT_TRUE(edited.country(italy).capitals_list()->is_empty());
  ASSERT_FALSE(edited.country(benelux).capitals_list()->is_empty());
  boxes.clear();

  place_unit(italy, cruiser, 17, 8);
  ASSERT_TRUE(edited.unit_map()->item_at(17, 8));
  EXPECT_EQ(edited.country(italy).initial_units_list()->count(), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Italy is not at war and has no capital: the game puts this unit on the map only when (w1) Italy joins a "
            "side, and a country without a capital never joins one. (w2)\t\n\nGive (w3) Italy a capital, or put it "
            "at war in Country Data, for the unit to play. (w4)\t");
  EXPECT_EQ(window->status_bar().text(0), "Italy has no capital: this unit never comes on the game's map. (n3)");

  // A Benelux corps on a tile of its own.
  std::int32_t bx = -1, by = -1;
  for (std::int32_t y = 1; y + 1 < window->map_height() && bx < 0; ++y)
    for (std::int32_t x = 1; x + 1 < window->map_width() && bx < 0; ++x)
      if (edited.tile_map()->item_at(x, y)->country_id() == benelux && edited.tile_map()->item_at(x, y)->type_id() == 1 &&
          !edited.unit_map()->item_at(x, y) && !edited.resource_map()->item_at(x, y)) {
        bx = x;
        by = y;
      }
  ASSERT_GE(bx, 0);
  boxes.clear();
  place_unit(benelux, corps, bx, by);
  ASSERT_TRUE(edited.unit_map()->item_at(bx, by));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(window->status_bar().text(0),
            "Benelux is not at war: the game puts this unit on the map when (n1) Benelux joins a side. (n2)");

  choose(temp.program() + "Campaigns\\Held Units.cgn");
  window->on_menu_command(40004);
  for (const auto& box : boxes) ADD_FAILURE() << box.text;

  const std::string made = end_editor();
  SCENARIO s;
  copy_campaigns(made, s, {"Held Units"});
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  w.self_play = true;
  std::string summary;
  try {
    const auto played = w.play_self("Held Units", 1, 1, [&](std::int32_t) {
      const CAMPAIGN& playing = *w.game()->campaign();
      EXPECT_FALSE(playing.unit_map()->item_at(17, 8));
      EXPECT_FALSE(playing.unit_map()->item_at(bx, by));
      EXPECT_EQ(playing.country(italy).initial_units_list()->count(), 1);
    });
    summary = w.self_play_text(played);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    ADD_FAILURE() << "the game ended";
  }
  EXPECT_NE(summary.find("\nItaly: units 0 (1 waiting until it joins a side), production points unspent "),
            std::string::npos)
      << summary;
}

}  // namespace
}  // namespace qv7::test
