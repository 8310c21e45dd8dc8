// The properties dialog: a resource's level row and details, the details
// button's widths, a unit's rows, levels, recomputed values, OK and Cancel.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/properties_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/edit_box.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

// Drives the properties dialog through its handlers on small campaigns and checks both the
// controls and the edited objects. The tests place their objects, open the campaign, choose layer
// and position with at(), and then work the dialog inside run(). Controls are reached by number:
// strength is bar 1 with edit 2, experience bar 2 with edit 3, and the name has edit 1 and no bar.
// References taken from the builder still see what the dialog changes, so results are read
// straight from them.
class PropertiesDialog : public UnitDialogsFixture {
 public:
  // Layer and position are set before the dialog runs, because they decide what it shows: layer
  // 40029 the resource at x, y, layer 40030 the unit there.
  editor::PROPERTIES_DIALOG& at(std::int32_t x, std::int32_t y, std::int32_t layer) {
    edit_layer(layer);
    window->last_map_position()->make(x, y);
    return window->properties_dialog();
  }
  // Calls the scroll handler directly, once per step, so a bar's own mouse handling plays no part.
  static void click(editor::PROPERTIES_DIALOG& d, std::int32_t bar, int code, int times = 1) {
    for (int k = 0; k < times; ++k) d.on_vertical_scroll_control(code, d.properties_scrollbar(bar));
  }
};

// Edits of a resource take effect at the click: both the level and the fortification's check
// survive a Cancel.
TEST_F(PropertiesDialog, ResourceLevelFollowsTheControllersRadarAndTheDetailsWidthsUndoEachOther) {
  RESOURCE& city = builder.resource(1, 1, 3);
  city.set_level(2);
  builder.tile(1, 1).set_control_id(1);  // held by the United Kingdom
  builder.resource(2, 1, 5);              // a fortification: never a level
  builder.tile(2, 1).set_control_id(1);
  // Country 1 controls the city's tile, so its level 3 in area 11 becomes the bar's maximum and
  // the number in the caption.
  research(1, 11, 3);
  open_campaign();
  auto& d = at(1, 1, 40029);
  run(d, [&] {
    EXPECT_TRUE(d.properties_scrollbar(4).is_shown());
    EXPECT_EQ(d.properties_scrollbar(4).max(), 3);
    EXPECT_EQ(d.properties_static(10).text(), window->localized_text("#ANTI_AIRCRAFT_RADAR=") + " (3)");
    // Germany's table: bomber defence 3, here at level 2.
    EXPECT_EQ(d.properties_static(44).text(), "3[5]");
    // The bracket adds the level to the table's value: 3 + 2 is 5, and one step up makes it 3 + 3
    // = 6.
    click(d, 4, plat::SB_LINEUP);
    EXPECT_EQ(city.level(), 3);
    EXPECT_EQ(d.properties_static(44).text(), "3[6]");
    EXPECT_FALSE(d.properties_check1().is_shown());
    const std::int32_t compact = d.rect().width();
    // Integer arithmetic from left to right: 3228 / 4 is 807, its half is cut to 403, and 34 more
    // make 437. Regrouping the factors could change the result.
    EXPECT_EQ(compact, 538 * 6 / 4 / 2 + 34);
    shoot("properties_resource");
    d.on_menu_command(1608);
    // Twice 437 less 68 is 806. The second toggle must undo this exactly, or the dialog would
    // drift in size with repeated use.
    EXPECT_EQ(d.rect().width(), 2 * compact - 68);
    EXPECT_TRUE(d.details());
    d.on_menu_command(1608);
    EXPECT_EQ(d.rect().width(), compact);
    d.on_menu_command(1608);
    d.on_menu_command(2);
  });
  EXPECT_EQ(city.level(), 3);  // Cancel takes nothing back
  auto& f = at(2, 1, 40029);
  run(f, [&] {
    EXPECT_FALSE(f.properties_scrollbar(4).is_shown());
    EXPECT_TRUE(f.properties_check1().is_shown());
    EXPECT_GT(f.rect().width(), 538 * 6 / 4 / 2 + 34);  // left wide, opens wide
    // The notification stands in for the user's click. Cancel follows at once, so the flag checked
    // below can only have been stored by the click's handler.
    f.properties_check1().set_check(true);
    f.notify(f.properties_check1(), plat::BN_CLICKED);
    f.on_menu_command(2);
  });
  auto& fortification =
      dynamic_cast<FORTIFICATION&>(*window->game()->campaign()->resource_map()->item_at(2, 1));
  EXPECT_TRUE(fortification.destroy_on_overrun());
}

// Clicks on the level rows recompute values and cost on the unit at once, while name, strength,
// experience and levels are checked after OK.
TEST_F(PropertiesDialog, CorpsLevelsRecomputeValuesAndCostAndOkWritesTheShownRows) {
  build_table(5, 9, 100);
  research(5, 0, 2);
  research(5, 8, 1);
  research(5, 9, 1);
  research(5, 15, 2);
  UNIT& corps = placed_unit(1, 1, 1, 5);
  corps.set_level(0);
  corps.set_experience(2.9f);
  corps.set_name("1-1");
  open_campaign();
  auto& d = at(1, 1, 40030);
  run(d, [&] {
    EXPECT_EQ(d.original_cost(), 100);
    // The limit is 10 plus the whole part of the experience, so 2.9 gives 12. The experience bar
    // counts hundredths, hence 290.
    EXPECT_EQ(d.properties_scrollbar(1).max(), 12);
    EXPECT_EQ(d.properties_scrollbar(2).position(), 290);
    EXPECT_EQ(d.properties_edit(3).text(), "2.9");
    // Bars 4, 5 and 6 are the level and the two auxiliary levels. Levels 2, 1 and 1 together add
    // 35 per cent, which takes the cost from 100 to 135.
    click(d, 4, plat::SB_LINEUP, 2);
    click(d, 5, plat::SB_LINEUP);
    click(d, 6, plat::SB_LINEUP);
    EXPECT_EQ(corps.cost(), 135);
    EXPECT_EQ(corps.combat_target_info()->sa(), 5);
    EXPECT_EQ(corps.combat_target_info()->ta(), 2);
    EXPECT_EQ(corps.combat_target_info()->ap(), 5);
    EXPECT_EQ(d.properties_static(30).text(), "3[5]");
    EXPECT_EQ(d.properties_static(49).text(), "100[135]");
    // Experience 3.0 lets the strength reach 13; back at 2.9 it is 12.
    click(d, 2, plat::SB_LINEUP);
    EXPECT_EQ(d.properties_edit(3).text(), "3.0");
    click(d, 1, plat::SB_LINEUP, 5);
    EXPECT_EQ(d.properties_edit(2).text(), "13");
    // Lowering the experience must pull the strength down with it at once; otherwise OK could
    // store 13 where only 12 is allowed.
    click(d, 2, plat::SB_LINEDOWN);
    EXPECT_EQ(d.properties_edit(2).text(), "12");
    // A name of the build list is refused; the old one comes back.
    d.properties_edit(1).set_box_text("1-2");
    // Cleared here so that the count below covers only the refusal.
    boxes.clear();
    d.on_ok();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(d.properties_edit(1).text(), "1-1");
    // Spaces and asterisks around the name are dropped, so "Panzer" is stored. This second OK also
    // shows that the refusal left the dialog usable.
    d.properties_edit(1).set_box_text(" *Panzer* ");
    d.on_ok();
  });
  EXPECT_EQ(d.result_id(), 1);
  EXPECT_EQ(corps.name(), "Panzer");
  EXPECT_EQ(corps.strength(), 12);
  EXPECT_FLOAT_EQ(corps.experience(), 2.9f);
  EXPECT_EQ(corps.level(), 2);
  EXPECT_EQ(corps.auxilary_level_1(), 1);
  EXPECT_EQ(corps.auxilary_level_2(), 1);
  // The edited unit survives a store round trip unchanged.
  const std::string file = window->execution_path() + "unit.sav";
  window->store(window->game()->campaign()->unit_map()->item_at(1, 1), file);
  EXPECT_TRUE(deep_equal(window->retrieve_stored_object(file), window->game()->campaign()->unit_map()->item_at(1, 1)));
}

TEST_F(PropertiesDialog, HiddenRowsCountZeroAndCancelRestoresThePicture) {
  build_table(5, 9, 80);
  research(5, 1, 3);  // heavy tanks; motorization 0: no auxiliary row
  research(5, 5, 3);
  UNIT& tanks = placed_unit(1, 1, 6, 5);
  tanks.set_level(1);
  tanks.set_auxilary_level_1(2);  // above the hidden row: counts 0
  // Kept before the dialog runs, because a click on the level row changes the unit's picture index
  // directly.
  const std::int32_t index = tanks.index();
  UNIT& paratroops = placed_unit(2, 1, 4, 5);
  paratroops.set_level(0);
  open_campaign();
  auto& d = at(1, 1, 40030);
  run(d, [&] {
    EXPECT_FALSE(d.properties_scrollbar(5).is_shown());
    click(d, 4, plat::SB_LINEUP);
    EXPECT_EQ(tanks.index(), index + 1);
    EXPECT_EQ(tanks.cost(), 96);  // rounded((2 x 0.1 + 1.0) x 80), nothing for the hidden row
    d.on_menu_command(2);
  });
  EXPECT_EQ(tanks.index(), index);
  // The level is 1 again although the cost is still that of level 2.
  EXPECT_EQ(tanks.level(), 1);
  EXPECT_EQ(tanks.cost(), 96);  // the recomputed values stay
  auto& p = at(2, 1, 40030);
  run(p, [&] {
    // The surcharge depends on the unit type: these clicks add 15 per cent to the base of 80,
    // making 92, while the tanks pay 20 per cent at level 2.
    click(p, 4, plat::SB_LINEUP, 3);
    EXPECT_EQ(paratroops.cost(), 92);
    EXPECT_TRUE(p.properties_static(51).is_shown());
    p.on_menu_command(2);
  });
}

TEST_F(PropertiesDialog, TransportsHeadquartersAndPositionsOffTheMap) {
  build_table(5, 9, 100);
  builder.sea(3, 3);
  // For a transport the first bar edits the supply instead of the strength, so one step takes 4 to
  // 5.
  UNIT& transport = placed_unit(3, 3, 14, 5);
  transport.set_supply(4);
  UNIT& hq = placed_unit(1, 1, 0, 5);
  dynamic_cast<LAND_UNIT&>(hq).set_hq_rating(4);
  hq.set_experience(3.0f);
  hq.set_index(137);  // the German headquarters picture
  open_campaign();
  auto& t = at(3, 3, 40030);
  run(t, [&] {
    EXPECT_EQ(t.properties_static(2).text(), window->localized_text("#PROPERTIES_TEXT_5="));
    EXPECT_FALSE(t.properties_edit(1).is_enabled());
    EXPECT_FALSE(t.properties_scrollbar(2).is_shown());
    EXPECT_EQ(t.properties_scrollbar(1).max(), 10);
    click(t, 1, plat::SB_LINEUP);
    // Writes past the disabled field on purpose: OK itself must leave a transport's name alone.
    t.properties_edit(1).set_box_text("Renamed");
    t.on_ok();
  });
  EXPECT_EQ(transport.supply(), 5);
  EXPECT_NE(transport.name(), "Renamed");
  auto& h = at(1, 1, 40030);
  run(h, [&] {
    EXPECT_EQ(h.original_cost(), 120);
    // A corps with experience 3.0 could reach 13, but a headquarters stays at 10.
    EXPECT_EQ(h.properties_scrollbar(1).max(), 10);
    EXPECT_EQ(h.properties_static(11).text(), window->localized_text("#PROPERTIES_TEXT_11=") + " 4");
    h.on_menu_command(1608);
    shoot("properties_unit");
  });
  // With no tile at the position the dialog must still open, holding no unit and an empty name.
  auto& off = at(40, 40, 40030);
  run(off, [&] {
    EXPECT_EQ(off.unit(), nullptr);
    EXPECT_EQ(off.properties_edit(1).text(), "");
  });
}

TEST_F(PropertiesDialog, TypedTextNeverReachesTheValueRowsAndTheNameStillTakesTyping) {
  build_table(5, 9, 100);
  research(5, 0, 2);
  UNIT& corps = placed_unit(1, 1, 1, 5);
  corps.set_strength(8);
  corps.set_experience(1.5f);
  corps.set_level(1);
  corps.set_name("1-1");
  open_campaign();
  auto& d = at(1, 1, 40030);
  run(d, [&] {
    for (std::int32_t n = 2; n <= 7; ++n) {
      plat::EditBox& field = d.properties_edit(n);
      // Rows the unit does not use are hidden and cannot be typed into, so they are skipped.
      if (!field.is_shown()) continue;
      const std::string shown = field.text();
      for (const std::string& typed : wrong_texts()) {
        type_into(field, typed);
        EXPECT_EQ(field.text(), shown) << "row " << n - 1 << " typed '" << typed << "'";
      }
    }
    // The name goes in character by character, through the same kind of input that the value rows
    // ignore.
    d.properties_edit(1).set_box_text("");
    for (char c : std::string("Panzer")) d.properties_edit(1).on_char(c);
    // Should a field ever hold what its arrows cannot reach, OK stores the
    // arrows' position.
    d.properties_edit(2).set_box_text("99999");
    d.properties_edit(3).set_box_text("abc");
    d.on_ok();
  });
  // The unreachable texts are passed over silently, without a warning box.
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(d.result_id(), 1);
  EXPECT_EQ(corps.name(), "Panzer");
  EXPECT_EQ(corps.strength(), 8);
  EXPECT_FLOAT_EQ(corps.experience(), 1.5f);
  EXPECT_EQ(corps.level(), 1);
}

}  // namespace
}  // namespace qv7::test
