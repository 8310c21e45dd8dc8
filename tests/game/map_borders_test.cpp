// The layers drawn along tile sides: national borders, weather borders,
// the ice edge of frozen seas and storms; every piece checked on the tile
// at (2, 2), whose cell starts at (128, 128).
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/weather.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using Copies = std::vector<std::string>;

// The 6 x 5 map is filled from corner (0, 0) to corner (5, 4) with land of country 5, and each
// tile shows picture 1. A case then only changes (2, 2) and its neighbours, so whatever is drawn
// at (2, 2) comes from those changes.
CampaignBuilder land_of_five() {
  CampaignBuilder b(6, 5);
  b.land(0, 0, 5, 4, 5);
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 6; ++x) b.tile(x, y).set_index(1);
  return b;
}

// The cells drawn at the cell of (2, 2).
Copies at_two_two(const MAP_DRAWING& drawing, const plat::DrawRecorder& recorder) {
  // The copies arrive as "sheet:cell@x,y", so "border:1@128,128" becomes "border:1". The drawing
  // order is kept, and an expected list has to name its pieces in that order. A size suffix stands
  // after the position and is cut off with it.
  Copies out;
  for (const std::string& copy : drawing.copies_onto(recorder, "map"))
    if (copy.find("@128,128") != std::string::npos) out.push_back(copy.substr(0, copy.find('@')));
  return out;
}

// Edge flags are combined with |: bit(16) | bit(17) is 0x30000.
std::int32_t bit(std::int32_t b) { return 1 << b; }

// Weather zones: record 1 temperate clear, 2 frozen, 3 desert, 4
// temperate mud, 5 temperate snow, 6 frozen with storms, 7 frozen ice.
void add_zones(CAMPAIGN& campaign) {
  // The weather map refers to these records by position, counted from 1, and 0 means no zone. A
  // record inserted in the middle would shift the numbers used by the cases below.
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  // Each row is zone, primary, secondary. Row 6, {1, 0, 1}, is the frozen zone with storms.
  const std::int32_t records[][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 1}, {1, 0, 2}};
  for (const auto& r : records) {
    auto zone = std::make_shared<WEATHER>();
    zone->make();
    zone->set_zone(r[0]);
    zone->set_primary(r[1]);
    zone->set_secondary(r[2]);
    zones->extend(zone);
  }
  campaign.set_weather_zone_list(zones);
}

// A border piece needs flags on both tiles of a side and two different land owners. On (2, 2),
// flag 16 pairs with 18 of the north-east tile and 17 with 19 of the south-east one.
TEST(MapBorders, NationalBordersByOwnerAndFacingFlags) {
  struct CASE {
    const char* name;
    std::int32_t own_edges, north_east_owner, north_east_edges, south_east_owner, south_east_edges, style;
    Copies expected;
  };
  // Each style takes its own row of ten cells in the border sheet: style 3 moves piece 1 to 1 + 3
  // * 10 = 31. Owner 0 stands for sea, and owner 5 is the same as that of (2, 2).
  const CASE cases[] = {
      {"whole sides", bit(16) | bit(17), 1, bit(18), 1, bit(19), 0, {"border:1", "border:2"}},
      {"part flags", bit(3) | bit(5), 1, bit(9), 1, bit(15), 0, {"border:7", "border:8"}},
      {"style 3", bit(16), 1, bit(18), 5, bit(19), 3, {"border:31"}},
      {"same owner", bit(16), 5, bit(18), 5, 0, 0, {}},
      {"towards sea", bit(16), 0, bit(18), 5, 0, 0, {}},
      {"no facing pair", bit(16), 1, bit(8), 5, 0, 0, {}},
  };
  // Each case builds a new map, so no flags or owners carry over from the case before.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = land_of_five();
    b.tile(2, 2).set_edge_id(c.own_edges);
    // (2, 2) is in an even column: north-east (3, 1), south-east (3, 2).
    b.tile(3, 1).set_country_id(c.north_east_owner);
    b.tile(3, 1).set_edge_id(c.north_east_edges);
    b.tile(3, 2).set_country_id(c.south_east_owner);
    b.tile(3, 2).set_edge_id(c.south_east_edges);
    // Controllers never count.
    b.tile(2, 2).set_control_id(3);
    MAP_DRAWING drawing(b.campaign());
    drawing.window().border_style = c.style;
    // The recorder is made only after the drawing is set up, just before the one layer under test.
    plat::DrawRecorder recorder;
    drawing.window().draw_border_on_map_surface();
    EXPECT_EQ(at_two_two(drawing, recorder), c.expected);
  }
}

// Only the north-east side carries facing flags here, so a case yields one piece or none. Swapping
// the two zones turns "temperate beside frozen" into an empty result: the piece is not drawn a
// second time from the harsher side.
TEST(MapBorders, WeatherBordersLieOnTheMilderTile) {
  struct CASE {
    const char* name;
    bool primary;
    std::int32_t own_zone, neighbour_zone;  // weather map values, 0 none
    Copies expected;
  };
  // The two passes treat a tile without a zone differently. Beside a frozen zone it gets the same
  // piece as a temperate tile, but beside mud it gets nothing.
  const CASE cases[] = {
      {"temperate beside frozen", false, 1, 2, {"weather_border:1"}},
      {"no zone beside frozen", false, 0, 2, {"weather_border:1"}},
      {"temperate beside desert", false, 1, 3, {"weather_border:25"}},
      {"frozen beside desert", false, 2, 3, {"weather_border:25"}},
      {"frozen beside temperate", false, 2, 1, {}},
      {"same zone", false, 2, 2, {}},
      {"clear beside mud", true, 1, 4, {"weather_border:49"}},
      {"clear beside snow", true, 1, 5, {"weather_border:1"}},
      {"mud beside snow", true, 4, 5, {"weather_border:1"}},
      {"no zone beside mud", true, 0, 4, {}},
      {"frozen zone beside mud", true, 2, 4, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = land_of_five();
    add_zones(*b.campaign());
    b.tile(2, 2).set_edge_id(bit(16));
    b.tile(3, 1).set_edge_id(bit(18));
    b.campaign()->weather_map()->put_at(c.own_zone, 2, 2);
    b.campaign()->weather_map()->put_at(c.neighbour_zone, 3, 1);
    MAP_DRAWING drawing(b.campaign());
    plat::DrawRecorder recorder;
    // The zone pass compares the kinds of zone, the primary pass the clear, mud and snow weather
    // inside temperate zones.
    if (c.primary) drawing.window().draw_primary_weather_border_on_map_surface();
    else drawing.window().draw_weather_zone_border_on_map_surface();
    EXPECT_EQ(at_two_two(drawing, recorder), c.expected);
  }
}

// Unlike the other borders, the ice edge is drawn where (2, 2) has no edge flags at all, and flag
// 16 alone suppresses it. Part flags 1 and 2 bring it back with piece 89 in place of 73, even when
// flag 16 is set too.
TEST(MapBorders, TheIceEdgeFollowsTheTilesFlagsAndTheSeason) {
  struct CASE {
    const char* name;
    std::int32_t own_edges, frozen_zone;  // weather record of (3, 1)
    bool winter;
    Copies expected;
  };
  // Zone 2 is frozen without ice and needs winter; zone 7 carries ice of its own and draws its
  // edge in July as well.
  const CASE cases[] = {
      {"open sea beside a frozen zone in winter", 0, 2, true, {"weather_border:73"}},
      {"outside winter the zone must be iced", 0, 2, false, {}},
      {"iced all year", 0, 7, false, {"weather_border:73"}},
      {"part flags 1 and 2", bit(1) | bit(2), 7, false, {"weather_border:89"}},
      {"part flag with the whole side", bit(16) | bit(1) | bit(2), 7, false, {"weather_border:89"}},
      {"whole side alone", bit(16), 7, false, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = land_of_five();
    add_zones(*b.campaign());
    b.tile(2, 2).set_edge_id(c.own_edges);
    b.campaign()->weather_map()->put_at(c.frozen_zone, 3, 1);
    auto date = std::make_shared<DATE>();
    // January stands for winter and July for the rest of the year.
    date->make(1940, c.winter ? 1 : 7, 15);
    b.campaign()->set_date(date);
    MAP_DRAWING drawing(b.campaign());
    plat::DrawRecorder recorder;
    drawing.window().draw_frozen_sea_border_on_map_surface();
    EXPECT_EQ(at_two_two(drawing, recorder), c.expected);
  }
  // The north corner's tile (2, 1) frozen: the corner piece, unless a flag
  // of the corner is set.
  CampaignBuilder b = land_of_five();
  // Record 7 is used since its edge does not depend on winter, and this part sets no date.
  add_zones(*b.campaign());
  b.campaign()->weather_map()->put_at(7, 2, 1);
  MAP_DRAWING drawing(b.campaign());
  plat::DrawRecorder recorder;
  drawing.window().draw_frozen_sea_border_on_map_surface();
  EXPECT_EQ(at_two_two(drawing, recorder), Copies{"weather_border:93"});
  // The tile is changed in the campaign the drawing already holds, so the next draw sees it
  // without a new MAP_DRAWING. The second recorder keeps the first draw's piece out of the result.
  b.tile(2, 2).set_edge_id(bit(14));
  plat::DrawRecorder flagged;
  drawing.window().draw_frozen_sea_border_on_map_surface();
  EXPECT_EQ(at_two_two(drawing, flagged), Copies{});
}

// Four conditions must hold together: a sea tile, no edge flags, a zone with storms and the
// weather option. Each empty case breaks just one of them.
TEST(MapBorders, StormsOverOpenSeaOfStormyZones) {
  struct CASE {
    const char* name;
    std::int32_t index, edges, zone;
    bool weather_option;
    Copies expected;
  };
  // The tile's picture chooses the storm cell: 80 gives the last of the sheet's 8 cells and 60 the
  // first.
  const CASE cases[] = {
      {"open sea, picture 80", 80, 0, 6, true, {"storm:8"}},
      {"open sea, picture 60", 60, 0, 6, true, {"storm:1"}},
      {"coast", 80, bit(3), 6, true, {}},
      {"calm zone", 80, 0, 2, true, {}},
      {"no zone", 80, 0, 0, true, {}},
      {"weather off", 80, 0, 6, false, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = land_of_five();
    add_zones(*b.campaign());
    b.sea(2, 2);
    b.tile(2, 2).set_index(c.index);
    b.tile(2, 2).set_edge_id(c.edges);
    b.campaign()->weather_map()->put_at(c.zone, 2, 2);
    MAP_DRAWING drawing(b.campaign());
    drawing.options().set_weather(c.weather_option);
    plat::DrawRecorder recorder;
    drawing.window().draw_storms_on_map_surface();
    // Only copies from the storm sheet are compared, so a copy from another sheet at the same cell
    // does not fail the case.
    Copies storms;
    for (const std::string& copy : at_two_two(drawing, recorder))
      if (copy.rfind("storm", 0) == 0) storms.push_back(copy);
    EXPECT_EQ(storms, c.expected);
  }
}

}  // namespace
}  // namespace qv7::test
