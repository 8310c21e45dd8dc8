// Pictures for a person to judge: a generated 40 x 30 campaign with every
// layer on, drawn from the program folder's own sheets, with flat counters
// and with 3-D units, at 1024 x 768 and 1600 x 1200. They land in the build
// folder's "screenshots".
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tools/catalogue/tile_catalogue.hpp"

namespace qv7::test {
namespace {

constexpr std::int32_t width = 40;
constexpr std::int32_t height = 30;

// Sea to the west and in a channel; the UK on an island, France, a neutral
// Benelux (country 9) and Germany to the east.
bool is_land(std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  if (x >= 3 && x <= 8 && y >= 4 && y <= 11) return true;                     // the island
  const std::int32_t coast = 13 + (y % 7 < 3 ? y % 7 : 6 - y % 7);              // a wavy coast
  return x >= coast && !(y >= 24 && x < 20);
}

std::int32_t owner_of(std::int32_t x, std::int32_t y) {
  if (x <= 10) return 1;
  if (x < 22) return 2;
  if (x < 27 && y < 12) return 9;
  return 5;
}

// The tile picture whose whole sides are land where the neighbour across is.
std::int32_t picture_of(std::int32_t x, std::int32_t y) {
  const bool even = x % 2 == 0;
  const std::int32_t across[4][2] = {{x + 1, even ? y - 1 : y}, {x + 1, even ? y : y + 1},
                                     {x - 1, even ? y : y + 1}, {x - 1, even ? y - 1 : y}};
  std::int32_t mask = 0;
  for (std::int32_t s = 0; s < 4; ++s)
    if (is_land(across[s][0], across[s][1])) mask |= 1 << s;
  if (mask == 15) return 67 + (x * 3 + y) % 6;
  if (mask == 0) return 0;
  return mask;
}

std::int32_t unit_cell(std::int32_t country, std::int32_t slot) {
  const std::int32_t row = country <= 6 ? country : (country == 9 ? 7 : 8);
  return 34 * (row - 1) + slot;
}

ref<CAMPAIGN> sample_campaign() {
  CampaignBuilder b(width, height);
  b.side(1, 2).side(2, 2).side(5, 1).side(9, 0, 0);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      const std::int32_t picture = is_land(x, y) ? picture_of(x, y) : 0;
      if (picture == 0) {
        b.sea(x, y);
        b.tile(x, y).set_index(73 + (x * 5 + y * 3) % 8);
        continue;
      }
      b.land(x, y, owner_of(x, y));
      TILE& tile = b.tile(x, y);
      tile.set_index(picture);
      tile.set_edge_id(static_cast<std::int32_t>(catalogue::tile_edge_ids[static_cast<std::size_t>(picture)]));
      tile.set_type_id(catalogue::tile_type_id(picture));
    }
  // German ground held by France along the front.
  for (std::int32_t y = 14; y < 18; ++y) b.tile(27, y).set_control_id(2);
  // Weather: a frozen north, a desert south-east, a stormy channel.
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  const std::int32_t records[][3] = {{0, 0, 0}, {1, 0, 2}, {2, 0, 0}, {0, 0, 1}};
  for (const auto& r : records) {
    auto zone = std::make_shared<WEATHER>();
    zone->make();
    zone->set_zone(r[0]);
    zone->set_primary(r[1]);
    zone->set_secondary(r[2]);
    zones->extend(zone);
  }
  b.campaign()->set_weather_zone_list(zones);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      std::int32_t zone = 1;
      if (y < 3) zone = 2;
      else if (y > 22 && x > 30) zone = 3;
      else if (x >= 9 && x <= 13 && !is_land(x, y)) zone = 4;
      b.campaign()->weather_map()->put_at(zone, x, y);
    }
  // Rivers, forests and mountains.
  for (std::int32_t y = 5; y < 20; ++y)
    if (is_land(20, y)) b.river(20, y, 0).set_index(1 + (y % 2 == 0 ? 5 : 10));
  for (std::int32_t x = 28; x < 34; ++x) b.terrain(x, 8, 1).set_index(1 + x % 11);
  for (std::int32_t x = 30; x < 36; x += 2) b.terrain(x, 21, 2).set_index(12 + x % 11);
  // Resources: capitals, cities, a port, oil, a mine and a fortification.
  b.resource(6, 7, 4).set_index(15);
  b.resource(17, 14, 4).set_index(16);
  b.resource(33, 14, 4).set_index(19);
  b.resource(24, 6, 3).set_index(9);
  b.resource(30, 18, 3).set_index(10);
  b.resource(15, 20, 0).set_index(1);
  b.resource(35, 26, 1).set_index(2);
  b.resource(25, 25, 2).set_index(3);
  b.resource(26, 13, 5).set_index(21);
  for (const auto& [x, y, id, country, slot] :
       {std::tuple{29, 12, 1, 5, 2}, std::tuple{29, 14, 2, 5, 3}, std::tuple{31, 13, 6, 5, 9},
        std::tuple{32, 16, 0, 5, 1}, std::tuple{25, 14, 1, 2, 2}, std::tuple{24, 16, 2, 2, 3},
        std::tuple{23, 12, 0, 2, 1}, std::tuple{22, 18, 7, 2, 14}, std::tuple{7, 9, 1, 1, 2},
        std::tuple{10, 14, 9, 1, 25}, std::tuple{25, 8, 1, 9, 2}, std::tuple{34, 20, 8, 5, 20}}) {
    UNIT& unit = b.unit(x, y, id, country);
    unit.set_index(unit_cell(country, slot));
    unit.set_strength(4 + (x + y) % 9);
    unit.set_level(x % 3);
    if (country == 2 || country == 1) unit.set_edge_id(32);
  }
  b.campaign()->unit_map()->item_at(25, 14)->set_strength(11);
  // Germany moves; the French stand partly in the fog.
  b.campaign()->fog_of_war_map()->fill(3);
  b.campaign()->fog_of_war_map()->put_at(1, 24, 16);
  b.campaign()->fog_of_war_map()->put_at(2, 23, 12);
  auto summer = std::make_shared<DATE>();
  summer->make(1940, 7, 1);
  b.campaign()->set_date(summer);
  return b.campaign();
}

void draw_sample(std::int32_t window_width, std::int32_t window_height, bool three_d) {
  MAP_DRAWING drawing(sample_campaign(), window_width, window_height, false);
  drawing.options().set_fog_of_war(true);
  drawing.options().set_weather(true);
  MAP_TEST_WINDOW& window = drawing.window();
  window.three_d_units = three_d;
  window.national_colors = true;
  window.grid = true;
  window.borders = true;
  window.unit_strength_values = true;
  window.resource_strength_values = true;
  window.research_values = true;
  window.hq_attachment_highlights = true;
  window.load_program_sheets();
  // The tank group at (31, 13) selected, its reach lit.
  window.unit_position_selected = true;
  window.last_unit_position_selected = new_map_position(31, 13);
  window.unit_movement_list = std::make_shared<LINKED_LIST<ref<MAP_EDGE>>>();
  for (const auto& [x, y] : {std::pair{31, 13}, std::pair{30, 13}, std::pair{31, 12}, std::pair{32, 13},
                             std::pair{30, 12}, std::pair{31, 14}, std::pair{32, 12}})
  {
    auto edge = std::make_shared<MAP_EDGE>();
    edge->make(new_map_position(31, 13), new_map_position(x, y), 1.0f);
    window.unit_movement_list->extend(edge);
  }
  // The view around the front: coast, Benelux, France and Germany.
  const std::int32_t columns = window.max_visible_horizontal_tiles();
  const std::int32_t rows = window.max_visible_vertical_tiles();
  window.set_offsets(std::clamp(22 - columns / 2, 0, width - columns) & ~1, std::clamp(13 - rows / 2, 0, height - rows));
  window.draw_map_layers_on_map_surface();
  window.draw_unit_selection_highlight_on_map_surface(*new_map_position(29, 14));
  window.draw_map_to_screen();
  const std::string name = std::string("map_") + (three_d ? "3d_units_" : "flat_counters_") +
                           std::to_string(window_width) + "x" + std::to_string(window_height);
  drawing.save_png("primary", name);
  // Something of every kind reached the screen: not one flat colour.
  const std::uint32_t first = drawing.pixel("primary", 100, 100);
  std::int32_t different = 0;
  for (std::int32_t x = 0; x < window_width; x += 37) different += drawing.pixel("primary", x, 300) != first;
  EXPECT_GT(different, 3);
}

TEST(MapPictures, FlatCountersAt1024x768) { draw_sample(1024, 768, false); }
TEST(MapPictures, ThreeDUnitsAt1024x768) { draw_sample(1024, 768, true); }
TEST(MapPictures, FlatCountersAt1600x1200) { draw_sample(1600, 1200, false); }
TEST(MapPictures, ThreeDUnitsAt1600x1200) { draw_sample(1600, 1200, true); }

}  // namespace
}  // namespace qv7::test
