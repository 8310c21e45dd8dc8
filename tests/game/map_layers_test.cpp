// The composition of the map surface: the order of the layers and passes,
// the placement and clipping of sheet cells, the weather and mirrored
// variants, fog and national colours. Copies are recorded as
// "sheet:cell@x,y" (with "/wxh" when only part of the cell is copied).
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {
namespace {

using Copies = std::vector<std::string>;

// Land of country 5 (Axis) with tile pictures 1 + x + 6y.
CampaignBuilder six_by_five() {
  CampaignBuilder b(6, 5);
  b.land(0, 0, 5, 4, 5);
  // Country 1 stands on another side than country 5, so a unit of country 1 can serve as the enemy
  // in the fog test.
  b.side(5, 1);
  b.side(1, 2);
  // Each tile has its own picture, from 1 at (0, 0) to 30 at (5, 4), so a recorded copy tells
  // which map position it came from.
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 6; ++x) b.tile(x, y).set_index(1 + x + 6 * y);
  return b;
}

// The tile cell's top-left pixel of (x, y) with no offset.
std::string pixel_at(std::int32_t x, std::int32_t y) {
  // Odd columns lie half a row, 32 pixels, lower than even ones: (2, 1) is at 128,64 but (1, 1) is
  // at 64,96.
  const std::int32_t py = x % 2 == 0 ? y * 64 : (y + 1) * 64 - 32;
  return std::to_string(x * 64) + "," + std::to_string(py);
}

// Everything but the tiles sits on a few known positions, so the copies split into a long tile
// prefix and a short tail that is compared in full. Both comparisons are on ordered lists, so a
// swapped layer fails as surely as a missing one.
TEST(MapLayers, LayersAndPassesComeInTheirOrder) {
  CampaignBuilder b = six_by_five();
  b.river(1, 1, 0).set_index(3);
  b.terrain(2, 1, 2).set_index(4);
  b.resource(3, 2, 3).set_index(9);
  b.unit(3, 2, 1, 5).set_index(2);
  MAP_DRAWING drawing(b.campaign());
  // The recorder has to exist before the drawing call, as the copies are read back from it
  // afterwards.
  plat::DrawRecorder recorder;
  drawing.window().draw_map_layers_on_map_surface();
  const Copies copies = drawing.copies_onto(recorder, "map");
  // The tile pass: each row's even columns, then its odd ones, which the
  // last row leaves out.
  Copies tiles;
  // Four full rows of six and a last row of three give 27 tile copies; the national colour tests
  // count from the same 27.
  for (std::int32_t y = 0; y < 5; ++y) {
    for (std::int32_t x : {0, 2, 4}) tiles.push_back("tile:" + std::to_string(1 + x + 6 * y) + "@" + pixel_at(x, y));
    if (y == 4) continue;
    for (std::int32_t x : {1, 3, 5}) tiles.push_back("tile:" + std::to_string(1 + x + 6 * y) + "@" + pixel_at(x, y));
  }
  // Without this guard the iterators below would run past the end of a list that is too short,
  // which is undefined behaviour rather than a test failure.
  ASSERT_GE(copies.size(), tiles.size());
  EXPECT_EQ(Copies(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(tiles.size())), tiles);
  const Copies rest(copies.begin() + static_cast<std::ptrdiff_t>(tiles.size()), copies.end());
  // Rivers, terrain, then the unit layer with the resource below the unit,
  // then the activation marker of the unit that can still move.
  EXPECT_EQ(rest, (Copies{"river:3@64,96", "terrain:4@128,64", "resource:9@192,147", "counter:5@192,160",
                          "unit:2@216,148", "activation:5@280,185"}));
}

// The surface is first filled with a colour that no layer should leave behind, then one pixel that
// no tile covers and one that a tile does cover are read. The second keeps the test from passing
// on a surface that was merely blanked.
TEST(MapLayers, TheSurfaceIsClearedBeforeItIsComposed) {
  CampaignBuilder b = six_by_five();
  MAP_DRAWING drawing(b.campaign());
  auto map = drawing.window().surface("map");
  map->bitmap()->fill(0x00123456);
  drawing.window().draw_map_layers_on_map_surface();
  // The odd column's missing last-row cell stays black, not the old picture.
  EXPECT_EQ(drawing.pixel("map", 100, 5 * 64 + 10), 0u);
  EXPECT_EQ(drawing.pixel("map", 64, 40), (1u << 16) | 2u);  // tile 2 at column 1
}

// Each case draws one cell at a map position through one of the two forms.
struct PLACEMENT {
  const char* sheet;
  std::int32_t cell, x, y, dx, dy;
  bool buffer;
  bool three_d;
  bool mirrored;
  const char* expected;  // "" when nothing is drawn
};

// Drives both drawing forms from one table, with a single window and campaign shared by all cases.
// Whatever a case depends on must therefore be set again in the loop.
TEST(MapLayers, CellsArePlacedAndClippedAsTheirSheetsAsk) {
  // With offsets (2, 1), map position (x, y) starts at (x - 2) * 64 across and (y - 1) * 64 down,
  // plus 32 for odd columns; each sheet then adds its own shift. A unit is shifted by 24,-12, so
  // at (2, 2) it lands on 24,52. At (2, 1) it would start at -12, so its top 12 rows are cut and
  // 59 remain from y 0. In the buffer, dy 20 brings that start to 8 and the cell stays whole,
  // while dy 5 leaves it at -7 and the cut applies.
  const PLACEMENT cases[] = {
      {"tile", 1, 2, 1, 0, 0, false, true, false, "tile:1@0,0"},           // even offset column, first row
      {"tile", 1, 3, 1, 0, 0, false, true, false, "tile:1@64,32"},
      {"resource", 9, 2, 1, 0, 0, false, true, false, "resource:9@0,0/128x64"},
      {"resource", 9, 2, 2, 0, 0, false, true, false, "resource:9@0,51"},
      {"resource", 9, 2, 11, 0, 0, false, true, false, "resource:9@0,627/128x64"},  // last row
      {"resource_flag", 3, 2, 1, 0, 0, false, true, false, "resource_flag:3@24,0/37x24"},
      {"unit", 5, 2, 1, 0, 0, false, true, false, "unit:5@24,0/77x59"},
      {"unit", 5, 2, 2, 0, 0, false, true, false, "unit:5@24,52"},
      {"unit", 5, 2, 11, 0, 0, false, true, false, "unit:5@24,628/77x64"},
      {"unit", 5, 2, 2, 0, 0, false, true, true, "unit_mirrored:5@24,52"},
      {"unit", 5, 2, 2, 0, 0, false, false, true, "unit:5@24,52"},  // flat counters have no mirror
      {"three_d_flag", 2, 2, 2, 0, 0, false, true, true, "three_d_flag_mirrored:2@58,52"},
      {"military_flag", 2, 2, 2, 0, 0, false, false, false, "military_flag:2@48,62"},
      {"mode", 1, 2, 2, 0, 0, false, false, true, "mode:1@39,94"},
      {"mode", 1, 2, 2, 0, 0, false, true, false, "mode:1@75,101"},
      {"activation", 1, 2, 2, 0, 0, false, false, true, "activation:1@23,82"},
      {"strength", 1, 3, 2, 0, 0, false, true, false, "strength:1@119,127"},
      {"unit_level", 1, 2, 2, 0, 0, false, true, true, "unit_level:1@74,104"},
      {"unit_level", 41, 2, 2, 0, 0, false, true, false, "unit_level:41@35,101"},
      {"unit_level", 81, 2, 2, 0, 0, false, true, false, "unit_level:81@29,95"},
      {"resource_level", 1, 2, 2, 0, 0, false, true, false, "resource_level:1@75,111"},
      {"resource_strength", 1, 2, 2, 0, 0, false, true, false, "resource_strength:1@53,95"},
      // The buffer: lifted while it fits, else cut; never beyond the view.
      {"unit", 5, 2, 1, 0, 20, true, true, false, "unit:5@24,8"},
      {"unit", 5, 2, 1, 0, 5, true, true, false, "unit:5@24,5/77x59"},
      {"unit", 5, 2, 1, 0, -3, true, true, false, ""},
      {"explosion", 1, 2, 2, 0, 0, true, true, false, "explosion:1@0,59"},
      {"tile", 1, 2 + 15, 1, 0, 0, true, true, false, "tile:1@960,32"},
      {"tile", 1, 2 + 15, 1, 1, 0, true, true, false, ""},
  };
  CampaignBuilder b(30, 20);
  b.land(0, 0, 29, 19, 5);
  for (std::int32_t y = 0; y < 20; ++y)
    for (std::int32_t x = 0; x < 30; ++x) b.tile(x, y).set_index(1);
  MAP_DRAWING drawing(b.campaign(), 1024, 768);
  MAP_TEST_WINDOW& window = drawing.window();
  // The column offset is even, so columns keep their parity on screen: column 2 remains a high one
  // and column 3 a low one.
  window.set_offsets(2, 1);
  // The table's edge cases rest on these two counts: column 2 + 15 = 17 is the last visible one
  // and row 1 + 10 = 11 the last visible row. Another window size would move both.
  ASSERT_EQ(window.max_visible_horizontal_tiles(), 16);
  ASSERT_EQ(window.max_visible_vertical_tiles(), 11);
  for (const PLACEMENT& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.expected);
    // Many cases share position (2, 2), so the unit of an earlier case, with its edge id, is
    // removed before this one is set up.
    b.campaign()->unit_map()->put_at(nullptr, c.x, c.y);
    // Plain tile cases run on a position without a unit; the others get one, since the choice
    // between a sheet and its mirrored partner depends on the unit's edge id.
    if (c.mirrored || std::string(c.sheet) != "tile") {
      UNIT& unit = b.unit(c.x, c.y, 1, 5);
      unit.set_index(5);
      unit.set_edge_id(c.mirrored ? 32 : 0);
    }
    window.three_d_units = c.three_d;
    const std::string sheet = c.sheet;
    const auto sprites = std::make_shared<window::SPRITE_ARRAY>();
    const plat::Point size = cell_size_of(sheet);
    // The cells are cut from the sheet's own dimensions, so a case can name any sheet that has a
    // known cell size, including those without a layer of their own in this test.
    sprites->make(window.surface(sheet)->width(), window.surface(sheet)->height(), size.x, size.y);
    plat::DrawRecorder recorder;
    if (c.buffer)
      window.draw_sprite_to_buffer(window.surface(sheet), *sprites->item(c.cell), c.x, c.y, c.dx, c.dy);
    else
      window.draw_sprite_on_map_surface(window.surface(sheet), *sprites->item(c.cell), c.x, c.y);
    const Copies copies = drawing.copies_onto(recorder, c.buffer ? "map_buffer" : "map");
    // An empty expectation has to become an empty list; a list holding one empty string would
    // never match a drawing that made no copy.
    EXPECT_EQ(copies, std::string(c.expected).empty() ? Copies{} : Copies{c.expected});
  }
}

// A row of the variant table: the weather zone with its two conditions, the season, and the
// switches that decide whether they count. The expected text holds the sheet and cell but no
// position.
struct VARIANT {
  const char* sheet;
  std::int32_t zone, primary, secondary;
  bool winter, weather_option, three_d, mirrored, port;
  const char* expected;
};

// Draws one cell per case and checks which cell of which sheet replaces the plain one. Variants
// lie a fixed number of cells apart on each sheet: tile 7 becomes 87, 167, 247 or 327 in steps of
// 80, river 3 becomes 59 or 115 in steps of 56. With the weather option off, zone and season still
// count but the conditions do not. The mirrored unit combines two steps: 2 + 2 * 272 = 546, whose
// partner in its row of 34 is 577.
TEST(MapLayers, WeatherZonesAndMirrorsChooseTheirCells) {
  // At (2, 2): tile 7, river 3, terrain 2, resource 1 (a port or a city),
  // a unit of cell 2.
  const VARIANT cases[] = {
      {"tile", 1, 0, 0, false, true, true, false, false, "tile:87"},
      {"tile", 1, 0, 2, false, true, true, false, false, "tile:327"},
      {"tile", 1, 0, 0, true, false, true, false, false, "tile:327"},
      {"tile", 2, 0, 0, false, false, true, false, false, "tile:167"},
      {"tile", 0, 1, 0, false, true, true, false, false, "tile:247"},
      {"tile", 0, 1, 0, false, false, true, false, false, "tile:7"},
      {"tile", 0, 2, 0, false, true, true, false, false, "tile:87"},
      {"light_tile", 1, 0, 0, false, true, true, false, false, "light_tile:87"},
      {"river", 1, 0, 0, true, true, true, false, false, "river:115"},
      {"river", 1, 0, 0, false, true, true, false, false, "river:59"},
      {"river", 2, 0, 0, false, true, true, false, false, "river:3"},
      {"terrain", 1, 0, 0, false, true, true, false, false, "terrain:46"},
      {"resource", 1, 0, 0, true, true, true, false, true, "resource:121"},
      {"resource", 1, 0, 0, false, true, true, false, true, "resource:61"},
      {"resource", 1, 0, 0, true, true, true, false, false, "resource:61"},
      {"resource", 0, 2, 0, false, true, true, false, false, "resource:61"},
      {"unit", 1, 0, 0, false, true, true, false, false, "unit:274"},
      {"unit", 2, 0, 0, false, true, true, true, false, "unit_mirrored:577"},
      {"unit", 1, 0, 0, false, true, false, false, false, "unit:2"},
  };
  for (const VARIANT& c : cases) {
    SCOPED_TRACE(c.expected);
    // The campaign is rebuilt for each case, so no zone, date or unit carries over to the next.
    CampaignBuilder b = six_by_five();
    b.tile(2, 2).set_index(7);
    b.river(2, 2, 0).set_index(3);
    b.terrain(2, 2, 1).set_index(2);
    // Kind 0 is the port and kind 3 the city; in winter the same cell 1 becomes 121 for the port
    // but 61 for the city.
    b.resource(2, 2, c.port ? 0 : 3).set_index(1);
    UNIT& unit = b.unit(2, 2, 1, 5);
    const bool mirrored = c.mirrored;
    unit.set_index(2);
    unit.set_edge_id(mirrored ? 32 : 0);
    auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    auto zone = std::make_shared<WEATHER>();
    zone->make();
    zone->set_zone(c.zone);
    zone->set_primary(c.primary);
    zone->set_secondary(c.secondary);
    zones->extend(zone);
    b.campaign()->set_weather_zone_list(zones);
    // The value 1 ties position (2, 2) to the only zone in the list.
    b.campaign()->weather_map()->put_at(1, 2, 2);
    auto date = std::make_shared<DATE>();
    // January stands for winter and July for the rest of the year.
    date->make(1940, c.winter ? 1 : 7, 15);
    b.campaign()->set_date(date);
    MAP_DRAWING drawing(b.campaign());
    drawing.options().set_weather(c.weather_option);
    MAP_TEST_WINDOW& window = drawing.window();
    window.three_d_units = c.three_d;
    const std::string sheet = c.sheet;
    // A light sheet has no sprite array of its own here: its cells are taken from the plain
    // sheet's array and only the surface differs.
    const std::string base = sheet.rfind("light_", 0) == 0 ? sheet.substr(6) : sheet;
    // These numbers must match the indexes given to the pieces at (2, 2) above, as the drawing
    // starts from the plain cell.
    const std::int32_t plain = base == "tile" ? 7 : base == "river" ? 3 : base == "terrain" ? 2 : base == "resource" ? 1 : 2;
    const ref<window::SPRITE_ARRAY>& sprites = base == "tile"       ? window.tile_sprite_array
                                               : base == "river"    ? window.river_sprite_array
                                               : base == "terrain"  ? window.terrain_sprite_array
                                               : base == "resource" ? window.resource_sprite_array
                                                                    : window.unit_sprite_array;
    plat::DrawRecorder recorder;
    window.draw_sprite_on_map_surface(window.surface(sheet), *sprites->item(plain), 2, 2);
    const Copies copies = drawing.copies_onto(recorder, "map");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].substr(0, copies[0].find('@')), c.expected);
  }
}

// Unit rows hold 34 cells and flag rows five, both counted from 1. Cell 290 is the 18th of the row
// starting at 273, so its partner is the 17th, 289; the middle flags 3 and 8 are their own
// partners.
TEST(MapLayers, MirroredPartnersAreAtTheOtherEndOfTheirRow) {
  using game::GAME_DRAW_WINDOW;
  const std::pair<std::int32_t, std::int32_t> units[] = {{1, 34}, {34, 1}, {2, 33}, {35, 68}, {68, 35}, {290, 289}};
  for (const auto& [cell, partner] : units) EXPECT_EQ(GAME_DRAW_WINDOW::mirrored_unit_cell(cell), partner) << cell;
  const std::pair<std::int32_t, std::int32_t> flags[] = {{1, 5}, {5, 1}, {2, 4}, {3, 3}, {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}};
  for (const auto& [cell, partner] : flags) EXPECT_EQ(GAME_DRAW_WINDOW::mirrored_flag_cell(cell), partner) << cell;
}

// The national sheet has a block of 72 cells per country, so picture 8 under controller 3 is cell
// 2 * 72 + 8 = 152. The sea at (2, 1) takes one copy off the usual 27.
TEST(MapLayers, NationalColoursTintLandByItsController) {
  CampaignBuilder b = six_by_five();
  b.tile(1, 1).set_index(8);
  b.tile(1, 1).set_control_id(3);
  b.sea(2, 1);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.national_colors = true;
  plat::DrawRecorder recorder;
  window.draw_map_layer_on_map_surface(game::GAME_DRAW_WINDOW::MAP_LAYER::tile, *window.national_tile_sprite_array,
                                       window.surface("national_tile"));
  const Copies copies = drawing.copies_onto(recorder, "map");
  EXPECT_EQ(copies.size(), 26u);  // every land cell of the block, no sea
  EXPECT_NE(std::find(copies.begin(), copies.end(), "national_tile:152@64,96"), copies.end());
  for (const std::string& copy : copies) EXPECT_EQ(copy.find("@128,64"), std::string::npos) << copy;
}

// The editor's palette has tile pictures beyond the 72 of a country's block
// of the national sheet, and a controller may lie beyond the sheet's rows:
// such land keeps its plain tile and the drawing goes on.
TEST(MapLayers, NationalColoursPassOverPicturesBeyondTheSheet) {
  CampaignBuilder b = six_by_five();
  // Picture 80 under controller 3 would give cell 224, which exists but lies in the next country's
  // block, so a check against the sheet's size alone would not catch it.
  b.tile(1, 1).set_index(80);
  b.tile(1, 1).set_control_id(3);
  // Picture 72 is the last valid one, so here only the controller is out of range: 45 * 72 + 72 =
  // 3312 exceeds the 3240 cells.
  b.tile(2, 1).set_index(72);
  b.tile(2, 1).set_control_id(46);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.national_colors = true;
  ASSERT_EQ(window.national_tile_sprite_array->count(), 72 * 45);
  plat::DrawRecorder recorder;
  window.draw_map_layer_on_map_surface(game::GAME_DRAW_WINDOW::MAP_LAYER::tile, *window.national_tile_sprite_array,
                                       window.surface("national_tile"));
  const Copies copies = drawing.copies_onto(recorder, "map");
  EXPECT_EQ(copies.size(), 25u);  // every land cell of the block but the two
}

// Draws the unit layer twice over the same position, with the fog value first at 1 and then at 2.
// Both strength options are on, so a value box missing from the copies is due to the fog or the
// covering unit, not to a setting.
TEST(MapLayers, FogHidesTheUnitButNotTheResource) {
  CampaignBuilder b = six_by_five();
  b.resource(3, 2, 3).set_index(9);
  UNIT& enemy = b.unit(3, 2, 1, 1);
  enemy.set_index(2);
  b.campaign()->fog_of_war_map()->put_at(1, 3, 2);
  MAP_DRAWING drawing(b.campaign());
  drawing.options().set_fog_of_war(true);
  MAP_TEST_WINDOW& window = drawing.window();
  window.unit_strength_values = true;
  window.resource_strength_values = true;
  plat::DrawRecorder recorder;
  window.draw_map_layer_on_map_surface(game::GAME_DRAW_WINDOW::MAP_LAYER::unit, *window.unit_sprite_array,
                                       window.surface("unit"));
  // The resource's values stay hidden below the unit, which is not shown.
  EXPECT_EQ(drawing.copies_onto(recorder, "map"), (Copies{"resource:9@192,147"}));

  // Seen without details: the unit with its strength box, written "-".
  b.campaign()->fog_of_war_map()->put_at(2, 3, 2);
  plat::DrawRecorder seen;
  window.draw_map_layer_on_map_surface(game::GAME_DRAW_WINDOW::MAP_LAYER::unit, *window.unit_sprite_array,
                                       window.surface("unit"));
  EXPECT_EQ(drawing.copies_onto(seen, "map"),
            (Copies{"resource:9@192,147", "counter:1@192,160", "unit:2@216,148", "strength:1@247,191"}));
  // The dash is one flat stroke of dark grey in the box's text rectangle.
  std::int32_t top = 1000;
  std::int32_t bottom = -1;
  for (std::int32_t y = 191 + 2; y < 191 + 17; ++y)
    for (std::int32_t x = 247 + 1; x < 247 + 19; ++x)
      if (drawing.pixel("map", x, y) == 0x323232u) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, top);
  // A difference of 2 allows a stroke of at most three rows; a digit would be taller.
  EXPECT_LE(bottom - top, 2);
}

}  // namespace
}  // namespace qv7::test
