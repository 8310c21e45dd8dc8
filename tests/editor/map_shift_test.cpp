// A map shift moves the layers, the countries' position lists and the
// script files together; a resize keeps the overlap and makes the scripts
// compile again when the map shrinks.

#include <gtest/gtest.h>

#include <random>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/editor/campaign_files_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// Every tile numbered 100 + 10 x + y.
CampaignBuilder numbered(std::int32_t width, std::int32_t height) {
  // The index tells where a tile came from after a move: 135 is the tile of column 3, row 5. This
  // stays unambiguous only while the height is at most 10, since row 10 would run into the next
  // column's numbers.
  CampaignBuilder b(width, height);
  b.land(0, 0, width - 1, height - 1, 2);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) b.tile(x, y).set_index(100 + 10 * x + y);
  return b;
}

// The tests keep their own reference to the campaign they open, and the window edits that same
// object, so results are read straight from its layers and lists without saving or asking the
// window.
class MapShift : public CampaignFilesFixture {
 protected:
  std::int32_t index_at(std::int32_t x, std::int32_t y) { return campaign->tile_map()->item_at(x, y)->index(); }
  // Cells that a shift vacates or a resize adds get the index of the first tile prototype, so the
  // expected value is looked up here and not written as a number.
  std::int32_t blank() { return window->tile_sprite_data_list()->first()->index(); }
  ref<MAP_POSITION> position(std::int32_t x, std::int32_t y) {
    auto p = std::make_shared<MAP_POSITION>();
    p->make(x, y);
    return p;
  }

  ref<CAMPAIGN> campaign;
};

TEST_F(MapShift, ColumnsThreeToFiveByTwoMoveEveryShiftedLayer) {
  CampaignBuilder b = numbered(10, 6);
  RESOURCE& city = b.resource(3, 2, 3);
  b.unit(4, 1, 1, 2);
  campaign = b.campaign();
  // put_at takes the value first and then x and y: this is weather 2 at (5,3), which the shift by
  // 2 should bring to (7,3).
  campaign->weather_map()->put_at(2, 5, 3);
  campaign->control_map()->put_at(5, 3, 0);
  auto plan = std::make_shared<PLAN_EVENT>();
  campaign->plan_map()->put_at(plan, 4, 4);
  auto waypoints = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  campaign->waypoint_map()->put_at(waypoints, 3, 3);
  campaign->fog_of_war_map()->put_at(1, 3, 3);
  open(campaign);
  // The arguments are the amount, then the first and last column, both included. Column 5 is a
  // source and also the target of column 3, so a copy running from left to right would overwrite
  // it before it was read.
  window->x_shift_map_data(2, 3, 5);

  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 5; x <= 7; ++x) EXPECT_EQ(index_at(x, y), 100 + 10 * (x - 2) + y) << x << "," << y;
    // Columns 3 and 4 are vacated and not refilled. Column 5 is vacated too, but column 3 lands
    // there, so it belongs to the moved block checked above.
    for (std::int32_t x = 3; x <= 4; ++x) {
      EXPECT_EQ(index_at(x, y), blank());
      EXPECT_FALSE(campaign->resource_map()->item_at(x, y));
      EXPECT_FALSE(campaign->unit_map()->item_at(x, y));
      EXPECT_FALSE(campaign->plan_map()->item_at(x, y));
      EXPECT_EQ(campaign->weather_map()->item_at(x, y), 0);
      EXPECT_EQ(campaign->control_map()->item_at(x, y), 0);
    }
  }
  // Each vacated cell needs a tile object of its own; with a shared one, editing one blank cell
  // would change the others.
  EXPECT_NE(campaign->tile_map()->item_at(3, 0), campaign->tile_map()->item_at(4, 0));
  // Objects move as copies, plans as the same reference.
  const ref<RESOURCE>& moved = campaign->resource_map()->item_at(5, 2);
  ASSERT_TRUE(moved);
  EXPECT_NE(moved.get(), &city);
  EXPECT_EQ(moved->id(), 3);
  EXPECT_TRUE(campaign->unit_map()->item_at(6, 1));
  EXPECT_EQ(campaign->weather_map()->item_at(7, 3), 2);
  EXPECT_EQ(campaign->control_map()->item_at(5, 0), 5);
  EXPECT_EQ(campaign->plan_map()->item_at(6, 4), plan);
  // Waypoints and fog stay.
  EXPECT_EQ(campaign->waypoint_map()->item_at(3, 3), waypoints);
  EXPECT_EQ(campaign->fog_of_war_map()->item_at(3, 3), 1);
}

TEST_F(MapShift, AnOddAmountLiftsEvenColumnsHalfATile) {
  campaign = numbered(10, 6).campaign();
  open(campaign);
  window->x_shift_map_data(1, 2, 3);
  EXPECT_EQ(index_at(2, 0), 100 + 20 + 0);  // row 0 of an even column stays
  // Tile (2,1) lands here: going from an even to an odd column by an odd amount takes one off the
  // row. Row 0 has no row above it to go to, which is why (2,0) stays where it was.
  EXPECT_EQ(index_at(3, 0), 100 + 20 + 1);
  // Column 3 is odd, so its tiles keep their row when they move to column 4.
  EXPECT_EQ(index_at(4, 0), 100 + 30 + 0);
  EXPECT_EQ(index_at(3, 4), 100 + 20 + 5);
  EXPECT_EQ(index_at(4, 5), 100 + 30 + 5);  // the odd column's gap cell
  EXPECT_EQ(index_at(2, 5), blank());
  // An odd column moving onto an even one overwrites its row 0.
  window->x_shift_map_data(1, 1, 1);
  EXPECT_EQ(index_at(2, 0), 100 + 10 + 0);
}

TEST_F(MapShift, RowsMoveWithoutParityAndBadRequestsChangeNothing) {
  campaign = numbered(10, 6).campaign();
  open(campaign);
  const ref<CAMPAIGN> before = deep_twin(campaign);
  // Amount 0, a block leaving the map, reversed or negative ranges.
  for (const auto& [x_axis, amount, first, last] :
       std::vector<std::tuple<bool, int, int, int>>{{true, 0, 2, 3}, {true, 2, 8, 9}, {true, -1, 0, 3},
                                                    {true, 1, 4, 3}, {false, 1, 5, 5}, {false, -2, -1, 2}}) {
    // On this map of 10 by 6, columns 8 to 9 moved by 2 would end at 11, columns 0 to 3 moved by
    // -1 would start at -1, and row 5 moved by 1 would reach row 6. Such a request is refused
    // whole, not clipped to the part that fits.
    if (x_axis)
      window->x_shift_map_data(amount, first, last);
    else
      window->y_shift_map_data(amount, first, last);
  }
  EXPECT_TRUE(deep_equal(before, campaign));
  // Rows 2 and 3 move up to 1 and 2. Even and odd columns move alike, row 3 is left blank and row
  // 4 is not touched.
  window->y_shift_map_data(-1, 2, 3);
  EXPECT_EQ(index_at(3, 1), 100 + 30 + 2);
  EXPECT_EQ(index_at(4, 2), 100 + 40 + 3);
  EXPECT_EQ(index_at(4, 3), blank());
  EXPECT_EQ(index_at(4, 4), 100 + 40 + 4);
}

TEST_F(MapShift, AResizeKeepsTheOverlapAndAShrinkClearsTheShiftedScriptsStamps) {
  CampaignBuilder b = numbered(10, 6);
  b.resource(9, 5, 3);
  campaign = b.campaign();
  // Any value but 0 would do for the stamps: the shrink below sets a stamp to 0, so a 7 that is
  // still there means it was left alone.
  for (std::int32_t i = 0; i <= 10; ++i) campaign->ai_script_stamp_array()->put(7, i);
  for (std::int32_t i = 0; i <= 15; ++i) campaign->event_script_stamp_array()->put(7, i);
  open(campaign);
  const ref<CAMPAIGN> before = deep_twin(campaign);
  // A resize to the present size must change nothing at all, the stamps included.
  window->resize_maps(10, 6);
  EXPECT_TRUE(deep_equal(before, campaign));

  window->resize_maps(12, 9);
  EXPECT_EQ(index_at(9, 5), 100 + 90 + 5);
  EXPECT_TRUE(campaign->resource_map()->item_at(9, 5));
  // The samples cover a new column, the new far corner and new rows below old columns.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 0}, {11, 8}, {0, 6}, {9, 8}}) {
    EXPECT_EQ(index_at(x, y), blank());
    EXPECT_FALSE(campaign->resource_map()->item_at(x, y));
  }
  // The fog layers stay put in a shift, but a resize has to include them, or the layers would
  // differ in size.
  EXPECT_EQ(campaign->fog_of_war_map()->width(), 12);
  EXPECT_EQ(campaign->ai_fog_of_war_map()->height(), 9);
  // Every layer of one size: the stored campaign reads back.
  EXPECT_TRUE(retrieve_bytes(store_bytes(campaign)));
  EXPECT_EQ(window->game()->map_width(), 12);
  EXPECT_EQ(window->map_height(), 9);
  // Growing cuts no cell away, so the stamps stay.
  EXPECT_EQ(campaign->event_script_stamp_array()->item(0), 7);

  // Only the width shrinks here, from 12 to 9, and that alone is enough to clear stamps.
  window->resize_maps(9, 9);
  EXPECT_EQ(campaign->tile_map()->width(), 9);
  for (std::int32_t i = 0; i <= 10; ++i) EXPECT_EQ(campaign->ai_script_stamp_array()->item(i), 0);
  // The stamps at these indexes outlive the shrink, while the other ten event stamps and all
  // eleven of the other array go to 0.
  const std::vector<std::int32_t> kept{4, 7, 9, 10, 12, 15};
  for (std::int32_t i = 0; i <= 15; ++i) {
    const bool keeps = std::find(kept.begin(), kept.end(), i) != kept.end();
    EXPECT_EQ(campaign->event_script_stamp_array()->item(i), keeps ? 7 : 0) << i;
  }
}

// What a smaller map cuts away takes along the initial units listed there,
// of every country (a major at war, a neutral major, a minor at war), and
// those on the new last row of an odd column, where no unit stands, as the
// unit check that follows the resize takes the units; the centre moves onto
// the map.
TEST_F(MapShift, AShrinkLeavesNoInitialUnitAndNoCentreOffTheMap) {
  CampaignBuilder b = numbered(12, 8);
  b.side(5, 1).side(2, 0, 0).side(10, 2, 100, 2);
  const struct {
    std::int32_t country, x, y;
  } entries[] = {{5, 3, 7}, {5, 4, 3}, {5, 11, 2}, {5, 5, 5}, {5, 9, 4}, {2, 2, 6}, {2, 6, 2}, {10, 10, 7}};
  // After the cut to 10 by 6, (3,7), (2,6) and (10,7) lie below the last row and (11,2) beyond the
  // last column. (5,5) is on the map but in the last row of an odd column, so it goes as well,
  // while (9,4), one row higher in such a column, stays.
  for (const auto& e : entries) {
    auto entry = std::make_shared<DATA_MAP_ENTRY>();
    entry->make(nullptr, e.x, e.y);
    b.country(e.country).initial_units_list()->extend(entry);
  }
  campaign = b.campaign();
  campaign->set_center_position(position(11, 7));
  open(campaign);
  window->resize_maps(10, 6);
  window->verify_integrity_of_unit_map();
  // Writes the entries in list order, so the comparison also shows that the survivors keep their
  // order.
  auto listed = [this](std::int32_t country) {
    std::string text;
    for (const auto& entry : *campaign->country_array()->item(country)->initial_units_list())
      text += "(" + std::to_string(entry->x()) + "," + std::to_string(entry->y()) + ")";
    return text;
  };
  EXPECT_EQ(listed(5), "(4,3)(9,4)");
  EXPECT_EQ(listed(2), "(6,2)");
  EXPECT_EQ(listed(10), "");
  // Each coordinate is brought back to the last valid one by itself: 11 becomes 9 and 7 becomes 5.
  EXPECT_EQ(std::pair(campaign->center_position()->x(), campaign->center_position()->y()), std::pair(9, 5));
}

TEST_F(MapShift, CountryPositionsFollowTheirCells) {
  CampaignBuilder b = numbered(20, 10);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 5}, {11, 5}, {9, 5}, {10, 0}})
    b.country(2).capitals_list()->extend(position(x, y));
  // The same capital is listed twice on purpose, to show that one visit to a cell moves just one
  // of them. The two equal initial units further down show the opposite rule.
  b.country(3).capitals_list()->extend(position(10, 5));
  b.country(3).capitals_list()->extend(position(10, 5));
  b.country(3).industrial_centers_list()->extend(position(12, 3));
  for (int i = 0; i < 2; ++i) {
    auto entry = std::make_shared<DATA_MAP_ENTRY>();
    entry->make(nullptr, 12, 3);
    b.country(45).initial_units_list()->extend(entry);
  }
  campaign = b.campaign();
  open(campaign);
  // The amount is odd, so (10,5) in an even column goes to (13,4), while (11,5) in an odd one goes
  // to (14,5). The lists follow the same half tile rule as the layers, or a capital would part
  // from its city's cell.
  window->x_shift_capitals_list(3, 10, 12);
  window->x_shift_industrial_centers_list(3, 10, 12);
  window->x_shift_initial_units_list(3, 10, 12);
  auto at = [](const ref<MAP_POSITION>& p) { return std::pair{p->x(), p->y()}; };
  // The shift changes the positions within this list, so the same reference shows the later y
  // shift as well.
  const auto& capitals = *campaign->country_array()->item(2)->capitals_list();
  EXPECT_EQ(at(capitals.i_th(1)), std::pair(13, 4));
  EXPECT_EQ(at(capitals.i_th(2)), std::pair(14, 5));
  EXPECT_EQ(at(capitals.i_th(3)), std::pair(9, 5));   // outside the block
  EXPECT_EQ(at(capitals.i_th(4)), std::pair(10, 0));  // row 0 stays, as its cell does
  const auto& twins = *campaign->country_array()->item(3)->capitals_list();
  EXPECT_EQ(at(twins.i_th(1)), std::pair(13, 4));
  EXPECT_EQ(at(twins.i_th(2)), std::pair(10, 5));  // only the first moves
  EXPECT_EQ(at(campaign->country_array()->item(3)->industrial_centers_list()->first()), std::pair(15, 2));
  for (const auto& entry : *campaign->country_array()->item(45)->initial_units_list())
    EXPECT_EQ(std::pair(entry->x(), entry->y()), std::pair(15, 2));
  // A y shift never changes x.
  window->y_shift_initial_units_list(2, 0, 4);
  window->y_shift_capitals_list(-1, 4, 4);
  for (const auto& entry : *campaign->country_array()->item(45)->initial_units_list())
    EXPECT_EQ(std::pair(entry->x(), entry->y()), std::pair(15, 4));
  // Only row 4 was moved, so the capital at (13,4) goes up to row 3 and the one at (14,5) stays.
  EXPECT_EQ(at(capitals.i_th(1)), std::pair(13, 3));
  EXPECT_EQ(at(capitals.i_th(2)), std::pair(14, 5));
}

// The plain form of the lists' shift: the cells visited in the layer
// shift's order, and at each cell the first equal capital (every equal
// initial unit) of each country moved.
using SPOTS = std::vector<std::pair<int, int>>;
// Works out the expected lists by brute force, changing spots in place. With every set, a visit
// moves all spots on the cell; without it, only the first in list order. The ranges must already
// be valid, since nothing here checks that the block stays on the map.
void visit_in_layer_order(SPOTS& spots, bool every, bool x_axis, int amount, int first, int last, int width,
                          int height) {
  std::vector<bool> moved(spots.size(), false);
  auto visit = [&](int x, int y) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
      if (moved[i] || spots[i] != std::pair(x, y)) continue;
      // The test is against 0 and not 1 because the remainder of a negative odd amount is -1 in
      // C++. With amount -1, a spot at (4,3) goes to (3,2).
      const bool lift = x_axis && amount % 2 != 0 && x % 2 == 0;
      spots[i] = x_axis ? std::pair(x + amount, lift ? y - 1 : y) : std::pair(x, y + amount);
      moved[i] = true;
      if (!every) break;
    }
  };
  // The walk begins at the end the block moves towards, so a target cell has been visited before
  // anything lands on it. With amount 2 over columns 3 to 5, column 5 is done before a spot from
  // column 3 arrives there.
  const int step = amount > 0 ? -1 : 1;
  const int from = amount > 0 ? last : first;
  const int to = amount > 0 ? first : last;
  if (x_axis) {
    for (int y = 0; y < height; ++y)
      for (int x = from;; x += step) {
        // A lifted spot in row 0 would get row -1, so these cells are skipped and their spots
        // stay, as (10,0) does in the test above.
        if (!(amount % 2 != 0 && x % 2 == 0 && y == 0)) visit(x, y);
        // The end is tested after the visit because the last cell is included and the step can go
        // either way.
        if (x == to) break;
      }
  } else {
    for (int y = from;; y += step) {
      for (int x = 0; x < width; ++x) visit(x, y);
      if (y == to) break;
    }
  }
}

TEST_F(MapShift, CountryListsMatchThePlainVisitOnRandomShifts) {
  campaign = numbered(12, 8).campaign();
  open(campaign);
  // The fixed seed repeats the same trials from run to run, so a trial number in a failure message
  // can be found again.
  std::mt19937 random(7);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 300; ++trial) {
    const bool x_axis = draw(0, 1) == 1;
    const int size = x_axis ? 12 : 8;
    const int first = draw(0, size - 1);
    const int last = draw(first, size - 1);
    // The bounds keep the moved block on the map, since a refused request would leave the lists
    // alone while the plain visit still moved them. For columns 2 to 4 of 12, the amount lies
    // between -2 and 7, with 0 possible.
    const int amount = draw(-first, size - 1 - last);
    // Few cells, so that positions often share one.
    SPOTS capitals, units;
    // The integer division rounds down to columns 0, 3, 6 and 9 and rows 0, 2, 4 and 6. That
    // leaves 16 cells for up to eight positions, in even and odd columns alike.
    for (int i = draw(0, 8); i > 0; --i) capitals.emplace_back(draw(0, 11) / 3 * 3, draw(0, 7) / 2 * 2);
    for (int i = draw(0, 8); i > 0; --i) units.emplace_back(draw(0, 11) / 3 * 3, draw(0, 7) / 2 * 2);
    COUNTRY& country = *campaign->country_array()->item(draw(1, 45));
    auto capital_list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
    for (auto [x, y] : capitals) capital_list->extend(position(x, y));
    // The test keeps the list it hands over and reads the result from it. Lists given to other
    // countries in earlier trials are still there and may move too, but only this trial's lists
    // are compared.
    country.set_capitals_list(capital_list);
    auto unit_list = std::make_shared<LINKED_LIST<ref<DATA_MAP_ENTRY>>>();
    for (auto [x, y] : units) {
      auto entry = std::make_shared<DATA_MAP_ENTRY>();
      entry->make(nullptr, x, y);
      unit_list->extend(entry);
    }
    country.set_initial_units_list(unit_list);
    if (x_axis) {
      window->x_shift_capitals_list(amount, first, last);
      window->x_shift_initial_units_list(amount, first, last);
    } else {
      window->y_shift_capitals_list(amount, first, last);
      window->y_shift_initial_units_list(amount, first, last);
    }
    // The plain visit runs on the same starting spots, and the comparison below goes by list
    // order, so moving the wrong one of two equal capitals shows as well.
    visit_in_layer_order(capitals, false, x_axis, amount, first, last, 12, 8);
    visit_in_layer_order(units, true, x_axis, amount, first, last, 12, 8);
    SPOTS got_capitals, got_units;
    for (const auto& p : *capital_list) got_capitals.emplace_back(p->x(), p->y());
    for (const auto& e : *unit_list) got_units.emplace_back(e->x(), e->y());
    ASSERT_EQ(got_capitals, capitals) << trial;
    ASSERT_EQ(got_units, units) << trial;
  }
}

TEST_F(MapShift, ScriptFilesFollowAndAMissingOneOnlyShowsItsBox) {
  campaign = numbered(10, 10).campaign();
  open_saved(campaign);
  // Column 4 is even and the amount odd, so 4,7 becomes 5,6, while column 9 lies outside the range
  // 0 to 8 and keeps its line.
  temp.write(ai_script("garrison.txt"), "#GOAL_POSITION= 4,7\n#GOAL_POSITION= 9,7\n");
  temp.write(ai_script("research.txt"), "x\n#FRIENDLY_POSITION= 3,3\n");
  // The carriage return has to come through the rewrite unchanged.
  temp.write(event_script("victory.txt"), "#MAP_POSITION= 4,7\r\n");
  // This script's position lies inside the moved block too, yet the shift is expected to leave the
  // file alone.
  temp.write(event_script("free_unit.txt"), "#MAP_POSITION= 4,7\n");
  std::remove((temp.host() + "/" + ai_script("fleet.txt")).c_str());
  std::remove((temp.host() + "/" + event_script("popup.txt")).c_str());
  window->x_shift_ai_script_data(1, 0, 8);
  window->x_shift_event_script_data(1, 0, 8);
  EXPECT_EQ(temp.read(ai_script("garrison.txt")), "#GOAL_POSITION= 5,6\n#GOAL_POSITION= 9,7\n");
  EXPECT_EQ(temp.read(ai_script("research.txt")), "x\n#FRIENDLY_POSITION= 4,3\n");
  EXPECT_EQ(temp.read(event_script("victory.txt")), "#MAP_POSITION= 5,6\r\n");
  EXPECT_EQ(temp.read(event_script("free_unit.txt")), "#MAP_POSITION= 4,7\n");
  // Two files were removed but there is one box, for fleet.txt: the missing popup.txt is passed
  // over in silence. The other files are still shifted.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("  fleet.txt "), std::string::npos);
  EXPECT_EQ(listing().find(".shift"), std::string::npos);
  // Row 6, where the first shift left the position, is the first row of this block, so it goes to
  // row 4 with its column unchanged.
  window->y_shift_event_script_data(-2, 6, 9);
  EXPECT_EQ(temp.read(event_script("victory.txt")), "#MAP_POSITION= 5,4\r\n");
}

TEST_F(MapShift, AFailedScriptShiftLeavesEveryFileAsItWas) {
  campaign = numbered(10, 10).campaign();
  open_saved(campaign);
  temp.write(ai_script("garrison.txt"), "#GOAL_POSITION= 4,7\n");
  // A folder in the place of the last file: it cannot be read.
  std::remove((temp.host() + "/" + ai_script("research.txt")).c_str());
  // Writing a file below this name turns research.txt into a folder.
  temp.write(ai_script("research.txt") + "/x", "");
  EXPECT_TRUE(ends([&] { window->x_shift_ai_script_data(1, 0, 8); }));
  // The position 4,7 lies in the moved block and would have become 5,6. Finding it unchanged shows
  // that one unreadable file holds back the changes to the others, so the scripts never end up
  // half shifted.
  EXPECT_EQ(temp.read(ai_script("garrison.txt")), "#GOAL_POSITION= 4,7\n");
  // No file with .shift in its name may be left behind after the failure either.
  EXPECT_EQ(listing().find(".shift"), std::string::npos);
}

}  // namespace
}  // namespace qv7::test
