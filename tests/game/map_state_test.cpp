// What the map drawing decides from the window's state: the lit range of a
// command, the air range silhouettes, the chat lines and the recovery of
// lost surfaces.
#include <gtest/gtest.h>

#include <tuple>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "platform/dd/direct_draw.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using Copies = std::vector<std::string>;

// Builds the 10 by 8 board shared by the tests below: country 5 holds columns 0 to 4 on side 1,
// country 1 holds columns 5 to 9 on side 2. A unit is friendly or hostile by the country it is
// given, a resource by the column it stands in.
CampaignBuilder two_sides() {
  CampaignBuilder b(10, 8);
  b.land(0, 0, 4, 7, 5);
  b.land(5, 0, 9, 7, 1);
  b.side(5, 1).side(1, 2);
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 10; ++x) b.tile(x, y).set_index(1);
  return b;
}

// Makes a range list by hand, in the order given. Each edge starts at the same `from`, so a route
// of several legs needs an edge from a second call appended to it.
ref<LINKED_LIST<ref<MAP_EDGE>>> edges(const ref<MAP_POSITION>& from,
                                      std::initializer_list<std::tuple<std::int32_t, std::int32_t, float>> to) {
  auto list = std::make_shared<LINKED_LIST<ref<MAP_EDGE>>>();
  for (const auto& [x, y, weight] : to) {
    auto edge = std::make_shared<MAP_EDGE>();
    edge->make(from, new_map_position(x, y), weight);
    list->extend(edge);
  }
  return list;
}

TEST(MapState, TheLitRangeOfAMove) {
  CampaignBuilder b = two_sides();
  b.unit(2, 2, 1, 5);                 // the selected unit
  b.unit(3, 3, 1, 5);                 // a friendly unit in range
  b.unit(4, 3, 1, 1);                 // an enemy unit, unseen
  b.resource(5, 2, 0);                // an enemy port
  b.resource(5, 3, 3);                // an enemy city
  b.resource(1, 1, 3);                // an own city
  // The value 3 leaves a position visible and 1 hides what stands there. Only (4, 3) is hidden, so
  // its enemy must not show through the lit range.
  b.campaign()->fog_of_war_map()->fill(3);
  b.campaign()->fog_of_war_map()->put_at(1, 4, 3);
  MAP_DRAWING drawing(b.campaign());
  drawing.options().set_fog_of_war(true);
  MAP_TEST_WINDOW& window = drawing.window();
  window.last_unit_position_selected = new_map_position(2, 2);
  // The range includes its own start at weight 0 and leaves out (7, 7), which serves as the
  // position out of reach.
  window.unit_movement_list = edges(new_map_position(2, 2), {{2, 2, 0}, {3, 3, 1}, {4, 3, 2}, {5, 2, 2},
                                                             {5, 3, 2}, {1, 1, 1}, {2, 4, 2}, {2, 5, 3}});
  // (2, 5) is in the range at weight 3 and also in this second list, which keeps it dark. Its
  // neighbour (2, 4), in the range alone, is lit.
  window.unit_controlled_movement_list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  window.unit_controlled_movement_list->extend(new_map_position(2, 5));
  struct CASE {
    std::int32_t x, y;
    bool lit;
  };
  // Being in the range is not enough. The start is lit despite its own unit, but the friendly unit
  // at (3, 3) and the enemy port at (5, 2) stay dark. The enemy city and the own city are lit, and
  // so is (4, 3), since darkening it would give away the unseen enemy.
  const CASE cases[] = {{2, 2, true},  {3, 3, false}, {4, 3, true},  {5, 2, false}, {5, 3, true},
                        {1, 1, true},  {2, 4, true},  {2, 5, false}, {7, 7, false}};
  for (const CASE& c : cases)
    EXPECT_EQ(window.highlighted_position(*new_map_position(c.x, c.y)), c.lit) << c.x << "," << c.y;
  // Placement lists light their positions whatever the range; a replay
  // lights nothing.
  window.placing_new_unit = true;
  window.unit_purchase_placement_list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  // (7, 7) was dark a moment ago and is in no movement edge, so only this list can light it.
  window.unit_purchase_placement_list->extend(new_map_position(7, 7));
  EXPECT_TRUE(window.highlighted_position(*new_map_position(7, 7)));
  // Both lists stay filled, so the two positions that were lit go dark through the replay flag
  // alone.
  window.playing_replay = true;
  EXPECT_FALSE(window.highlighted_position(*new_map_position(7, 7)));
  EXPECT_FALSE(window.highlighted_position(*new_map_position(2, 2)));
}

TEST(MapState, AirRangeSilhouettesByWeightAndSide) {
  CampaignBuilder b = two_sides();
  auto fleet = std::make_shared<AIR_FLEET>();
  fleet->make(1, 7, 5, 5, 0, 13);
  fleet->combat_target_info()->set_s(6);
  b.campaign()->unit_map()->put_at(fleet, 2, 2);
  b.unit(2, 3, 1, 5).set_index(2);   // friendly, weight 6.0
  b.unit(2, 4, 1, 5).set_index(2);   // friendly, weight 6.5
  b.unit(6, 3, 1, 1).set_index(2);   // enemy
  auto hq = std::make_shared<HQ>();
  hq->make(1, 0, 5, 5, 0, 1);
  // Attachments are kept as positions, not as units. Whatever stands at (2, 3) counts as attached,
  // which the second half of the test relies on when the fleet moves there.
  hq->attached_unit_list()->extend(new_map_position(2, 3));
  b.campaign()->unit_map()->put_at(hq, 1, 1);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.three_d_units = false;
  window.intercept_range_highlights = true;
  window.escort_range_highlights = true;
  window.unit_position_selected = true;
  window.last_unit_position_selected = new_map_position(2, 2);
  // The weights lie around the intercept limit of 6: (1, 1) at 1.0 and (2, 3) at 6.0 are within
  // it, and (2, 4) at 6.5 is beyond it and gets no silhouette. The enemy at (6, 3) is marked for
  // escort even at 9.0.
  window.air_fleet_range_list =
      edges(new_map_position(2, 2), {{1, 1, 1.0f}, {2, 3, 6.0f}, {2, 4, 6.5f}, {6, 3, 9.0f}});
  // Draws the unit layer alone and returns its silhouette copies in drawing order. The recorder
  // lives for one call, so the second call does not see the copies of the first.
  auto silhouettes = [&] {
    plat::DrawRecorder recorder;
    window.draw_map_layer_on_map_surface(game::GAME_DRAW_WINDOW::MAP_LAYER::unit, *window.unit_sprite_array,
                                         window.surface("unit"));
    Copies out;
    for (const std::string& copy : drawing.copies_onto(recorder, "map"))
      if (copy.rfind("unit_silhouettes", 0) == 0) out.push_back(copy);
    return out;
  };
  // Intercept within the weight limit (6.0, not 6.5), escort on the enemy.
  EXPECT_EQ(silhouettes(),
            (Copies{"unit_silhouettes:2@88,84", "unit_silhouettes:2@152,180", "unit_silhouettes:3@408,180"}));
  // The fleet moved to (2, 3), whose HQ (1, 1) is in intercept range: the
  // HQ link, covered by the silhouette of both kinds (cell 5), not cell 2.
  window.hq_attachment_highlights = true;
  // The fleet takes the place of the unit at (2, 3), and the old position is cleared so that the
  // fleet is not on the map twice. The selection has to follow it, while the range list stays as
  // it was, still starting at (2, 2).
  b.campaign()->unit_map()->put_at(nullptr, 2, 2);
  b.campaign()->unit_map()->put_at(fleet, 2, 3);
  window.last_unit_position_selected = new_map_position(2, 3);
  EXPECT_EQ(silhouettes(),
            (Copies{"unit_silhouettes:1@88,84", "unit_silhouettes:5@88,84", "unit_silhouettes:2@152,180",
                    "unit_silhouettes:3@408,180"}));
}

TEST(MapState, ChatLinesAreWrittenDownTheTopLeftCorner) {
  CampaignBuilder b = two_sides();
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // Each line has a pure colour of its own, so its pixels can be told from those of the other
  // lines by an exact match.
  window.add_chat_line("red line", plat::Color::rgb(255, 0, 0));
  window.add_chat_line("green line", plat::Color::rgb(0, 255, 0));
  window.add_chat_line("blue line", plat::Color::rgb(0, 0, 255));
  // A grey ground contains neither black nor any of the three colours, so each such pixel found
  // later was drawn by the chat list.
  window.surface("map")->bitmap()->fill(0x00808080);
  window.draw_chat_list_on_map_surface();
  const plat::Bitmap& picture = *window.surface("map")->bitmap();
  const std::uint32_t colours[] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  for (std::int32_t line = 0; line < 3; ++line) {
    // The starting values lie outside the scanned 400 by 200 pixels, so the first matching pixel
    // replaces them.
    std::int32_t top = 10000, bottom = -1, left = 10000, black = 0;
    for (std::int32_t y = 0; y < 200; ++y)
      for (std::int32_t x = 0; x < 400; ++x) {
        if (picture.pixel(x, y) == 0) ++black;
        if (picture.pixel(x, y) != colours[line]) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
      }
    SCOPED_TRACE(line);
    EXPECT_GE(top, 37 + 17 * line);
    EXPECT_LT(bottom, 57 + 17 * line);
    EXPECT_GT(left, 67);  // after the leading blank
    EXPECT_GT(black, 0);  // the outline
  }
}

TEST(MapState, LostSurfacesAreFoundAndRebuilt) {
  CampaignBuilder b = two_sides();
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  EXPECT_FALSE(window.lost_surfaces());
  // A mirrored twin alone starts the rebuild too.
  window.surface("unit_mirrored")->mark_lost();
  EXPECT_TRUE(window.lost_surfaces());
  window.restore_lost_surfaces();
  EXPECT_FALSE(window.lost_surfaces());
  // Surfaces are asked for by name again after the rebuild instead of being held in a variable
  // across it.
  EXPECT_NE(window.surface("unit_mirrored"), nullptr);
  EXPECT_NE(window.surface("tile")->width(), 0);
  // The frame surfaces come back empty, the sheets from their bitmaps.
  EXPECT_EQ(window.surface("map")->bitmap()->pixel(10, 10), 0u);
  EXPECT_EQ(window.tile_sprite_array->count(), 400);
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

TEST(MapState, MovementAndUnloadPathsEndWithTheirMarker) {
  CampaignBuilder b = two_sides();
  b.unit(2, 2, 1, 5).set_index(2);
  auto fleet = std::make_shared<AIR_FLEET>();
  fleet->make(1, 7, 5, 5, 0, 13);
  b.campaign()->unit_map()->put_at(fleet, 2, 5);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.last_unit_position_selected = new_map_position(2, 2);
  // The range as the movement fill leaves it: (2, 2) to (3, 3) to (4, 3).
  window.unit_movement_list = edges(new_map_position(2, 2), {{3, 3, 1.0f}});
  // The second leg starts at (3, 3), where the first one ends, so the path to (4, 3) has to be
  // joined from two edges.
  window.unit_movement_list->extend(edges(new_map_position(3, 3), {{4, 3, 2.5f}})->items().front());
  // One recorder covers all three calls below, so the markers are expected in the order of the
  // calls.
  plat::DrawRecorder recorder;
  window.draw_weighted_unit_movement_path_to_buffer(*new_map_position(4, 3));
  // (3, 2) is in no movement edge; the unload path goes to it straight from the selected unit.
  window.draw_weighted_unit_unload_path_to_buffer(*new_map_position(3, 2));
  // The fleet flies straight to a position three steps away.
  window.last_unit_position_selected = new_map_position(2, 5);
  window.unit_movement_list = edges(new_map_position(2, 5), {{5, 4, 3.0f}});
  window.draw_weighted_unit_movement_path_to_buffer(*new_map_position(5, 4));
  // A position's corner is at x * 64, y * 64, with odd columns 32 lower: (4, 3) gives 256,192 and
  // (3, 2) gives 192,160. The two legs to (4, 3) leave one marker, at the end.
  EXPECT_EQ(drawing.copies_onto(recorder, "map_buffer"),
            (Copies{"selection:2@256,192", "selection:2@192,160", "selection:2@320,288"}));
  // The red lines run between the centres.
  const plat::Bitmap& buffer = *window.surface("map_buffer")->bitmap();
  // A centre lies 64 right of and 32 below the corner, and the tested pixel is halfway: (192 +
  // 384) / 2 = 288 and (352 + 320) / 2 = 336.
  EXPECT_EQ(buffer.pixel(288, 336), 0x00FF0000u);  // on the fleet's line from (192, 352) to (384, 320)
}

TEST(MapState, TheTargetCursorRedrawsOnlyAVisibleDefender) {
  struct CASE {
    const char* name;
    std::int32_t attacker_id;
    bool defender, city, fogged;
    Copies expected;
  };
  // Cell 5 is the cursor for an empty target and for bombers on a city, cell 4 the one for an
  // attack on the unit. Only with cell 4 and a visible defender are the unit and its strength
  // drawn again over the cursor.
  const CASE cases[] = {
      {"empty target", 2, false, false, false, {"selection:5@384,192"}},
      {"bombers on a city", 8, true, true, false, {"selection:5@384,192"}},
      {"army on a city", 2, true, true, false,
       {"selection:4@384,192", "unit:2@408,180", "strength:1@439,223"}},
      {"fogged, no resource", 2, true, false, true, {"selection:4@384,192"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = two_sides();
    // Attacker and defender have different sprite indexes, 3 and 2, so "unit:2" in the expected
    // copies can only be the defender.
    b.unit(2, 2, c.attacker_id, 5).set_index(3);
    if (c.defender) b.unit(6, 3, 1, 1).set_index(2);
    if (c.city) b.resource(6, 3, 3).set_index(9);
    if (c.fogged) b.campaign()->fog_of_war_map()->put_at(1, 6, 3);
    MAP_DRAWING drawing(b.campaign());
    drawing.options().set_fog_of_war(c.fogged);
    MAP_TEST_WINDOW& window = drawing.window();
    // Without this setting no strength would be expected beside the redrawn unit.
    window.unit_strength_values = true;
    window.last_unit_position_selected = new_map_position(2, 2);
    plat::DrawRecorder recorder;
    window.draw_target_cursor_to_buffer(*new_map_position(6, 3));
    EXPECT_EQ(drawing.copies_onto(recorder, "map_buffer"), c.expected);
  }
}

}  // namespace
}  // namespace qv7::test
