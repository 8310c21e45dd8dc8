// The set owner/occupier dialog: the owner and occupier chosen from the
// first selected tile, the occupiers each owner allows, OK's warnings.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/tile.hpp"
#include "editor/dialogs/map/set_owner_controller_dialog.hpp"
#include "editor/main_window.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class SetOwnerController : public UnitDialogsFixture {};

TEST_F(SetOwnerController, PreselectionFromTheFirstSelectedTile) {
  builder.land(2, 2, 8);
  builder.tile(2, 2).set_control_id(7);
  builder.sea(3, 3);
  builder.tile(3, 3).set_control_id(7);  // the sea, neutral control
  builder.tile(1, 1).set_control_id(2);  // France may control a German tile
  builder.country(5).set_parent_id(0);
  open_campaign();
  auto& d = window->set_owner_controller_dialog();
  struct CASE {
    std::int32_t x, y;
    std::int32_t owner_row, country;
    std::vector<std::int32_t> occupiers;
    std::int32_t occupier_row;
  } cases[] = {
      // Germany at war, without a parent: the Allies at war; its own
      // control is not among them.
      {0, 0, 4, 5, {1, 2, 3, 4}, -1},
      {1, 1, 4, 5, {1, 2, 3, 4}, 1},
      {2, 2, 6, 8, {7}, 0},        // Albania, neutral and at peace
      {3, 3, -1, 0, {7}, 0},       // the sea
  };
  builder.side(2, 2);
  builder.side(3, 2);
  builder.side(4, 2);
  for (const CASE& c : cases) {
    select({{c.x, c.y}, {2, 2}});
    run(d, [&] {
      EXPECT_EQ(d.set_owner_controller_list1().count(), 44);
      EXPECT_EQ(d.set_owner_controller_list1().cur_sel(), c.owner_row) << c.x;
      EXPECT_EQ(d.current_country(), c.country) << c.x;
      EXPECT_EQ(d.occupier_data_list(), c.occupiers) << c.x;
      EXPECT_EQ(d.set_owner_controller_list2().cur_sel(), c.occupier_row) << c.x;
      if (c.x == 0) shoot("owner");
    });
  }
  select({});
  EXPECT_EQ(d.run_modal(), 2);
  // OK hands owner and occupier to the main window's map edit.
  select({{1, 1}});
  std::int32_t owner = 0;
  run(d, [&] {
    owner = d.current_country();
    d.on_menu_command(1);
  });
  EXPECT_EQ(window->game()->campaign()->tile_map()->item_at(1, 1)->country_id(), owner);
}

TEST_F(SetOwnerController, OccupiersOfSurrenderedAndAnnexedCountries) {
  builder.side(1, 2, 100, 1).side(2, 2).side(3, 2, 50).side(4, 2).side(6, 1);
  builder.country(2).set_surrendered(true);
  builder.side(10, 1, 100, 5);                  // Austria, an Axis minor at war
  builder.country(12).set_annexed(true);        // Benelux, held by Germany
  builder.country(12).set_occupier_id(5);
  builder.country(13).set_annexed(true);        // Bulgaria, occupier id 0
  open_campaign();
  auto& d = window->set_owner_controller_dialog();
  struct CASE {
    std::int32_t row;
    std::vector<std::int32_t> occupiers;
  } cases[] = {
      {1, {1, 4, 5, 6}},    // France surrendered: every fighting major, not itself
      {0, {1, 5, 6}},       // the UK: the Axis majors at war and its parent, itself
      {8, {1, 4, 5}},       // Austria: the Allies at war and its parent
      {10, {1, 4, 5}},      // Benelux: Germany's enemies and Germany
      {11, {}},             // Bulgaria: annexed without an occupier
  };
  select({{0, 0}});
  run(d, [&] {
    for (const CASE& c : cases) {
      d.set_owner_controller_list1().set_cur_sel(c.row);
      d.notify(d.set_owner_controller_list1(), plat::LBN_SELCHANGE);
      EXPECT_EQ(d.occupier_data_list(), c.occupiers) << c.row;
    }
    // No occupier to choose: OK warns and the dialog stays open.
    boxes.clear();
    d.on_menu_command(1);
    EXPECT_TRUE(d.is_running());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, window->localized_text("#WARNING=") + ":  " +
                                 window->localized_text("#SET_OWNER_CONTROLLER_WARNING=") + "\t");
  });
  // A sea tile and OK without an owner: the warning, then the United
  // Kingdom is chosen.
  builder.sea(3, 3);
  select({{3, 3}});
  run(d, [&] {
    boxes.clear();
    d.on_menu_command(1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(d.set_owner_controller_list1().cur_sel(), 0);
    EXPECT_EQ(d.current_country(), 1);
    EXPECT_TRUE(d.is_running());
  });
}

}  // namespace
}  // namespace qv7::test
