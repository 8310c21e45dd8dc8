// The map picture on synthetic numbered-cell sheets: sheets and palette,
// layer order per switch set, placement and trims, weather and mirror
// variants, unit and resource marks, borders, zone numbers.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/sub.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "platform/dd/surface.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {
namespace {

// An 8 x 6 map of German land (tile cell 1), with a frozen and a desert
// weather zone in the list (zone numbers 1 and 2).
CampaignBuilder german_land() {
  CampaignBuilder b(8, 6);
  b.land(0, 0, 7, 5, 5);
  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 0; x < 8; ++x) b.tile(x, y).set_index(1);
  }
  auto& zones = *b.campaign()->weather_zone_list();
  // The zones are only listed here and the weather map is left alone. A test assigns them with
  // put_at, which takes the zone number first: put_at(1, 4, 2) freezes tile (4, 2).
  for (std::int32_t zone : {1, 2}) {
    auto weather = std::make_shared<WEATHER>();
    weather->make();
    weather->set_zone(zone);
    zones.extend(weather);
  }
  return b;
}

// Draws the map from numbered sheets and reads the result back by pixel. A test builds a campaign,
// opens it, picks the layer and switches, calls redraw and compares pixel or block_pixel with
// code(sheet, cell). The helpers go through the window pointer, so they work only after open.
class MapDisplay : public MapDisplayFixture {
 protected:
  void SetUp() override {
    MapDisplayFixture::SetUp();
    use_synthetic_sheets();
  }
  void redraw() { window->draw_map_layers_on_map_surface(); }
  bool three_d() { return window->menu_checked(40050); }
  std::uint32_t unit_code(std::int32_t cell) { return code(three_d() ? UNIT_SHEET : UNIT_MILITARY_SHEET, cell); }
  // Items 40050 and 40051 are two sides of one choice and get opposite values. The refresh is
  // needed because the unit sheet differs between the two displays; callers that read pixels still
  // call redraw afterwards.
  void use_three_d(bool on) {
    set_check(40050, on);
    set_check(40051, !on);
    window->refresh_surfaces();
  }
};

TEST_F(MapDisplay, SheetsAreCutIntoCellsAndThePaletteFollowsTheEditedLayer) {
  editor::MAIN_WINDOW& w = open(german_land().campaign());
  EXPECT_EQ(w.tile_sheet().sprites->count(), 240);
  // Cells are numbered from 1, row by row. Item 11 of the resource sheet lies one row of 77 pixels
  // down, and item 9 of the level sheet opens the second row of eight cells.
  EXPECT_EQ(w.resource_sheet().sprites->item(11)->source_y(), 77);
  EXPECT_EQ(w.unit_level_sheet().sprites->item(9)->source_y(), 9);
  w.refresh_surfaces();
  EXPECT_EQ(w.current_sprite_surface(), w.tile_sheet().surface);
  edit_layer(40030);
  w.refresh_surfaces();
  EXPECT_EQ(w.current_sprite_surface(), w.unit_sheet().surface);
  edit_layer(40031);
  w.refresh_surfaces();
  EXPECT_FALSE(w.current_sprite_surface());
  // Military symbols have one block of 34 x 8 = 272 cells. The three-dimensional sheet has three
  // such blocks, 816 cells, for temperate, frozen and desert, and a mirrored sheet beside it.
  use_three_d(false);
  EXPECT_EQ(w.unit_sheet().sprites->count(), 34 * 8);
  use_three_d(true);
  EXPECT_EQ(w.unit_sheet().sprites->count(), 34 * 24);
  EXPECT_TRUE(w.unit_mirrored_sheet().surface);
  // The key is the sheet's top-left pixel: the block colours stay.
  EXPECT_EQ(w.tile_sheet().surface->color_key().low & 0xFFFFFF, 0xFE00FEu);
}

// An edited layer shows itself and the layers before it, from tiles up to units, while the weather
// layer shows the tiles alone. Switch 40043 overrides this: the tile layer then shows all the
// others too.
TEST_F(MapDisplay, LayersFollowTheEditedLayerAndTheAllLayersSwitch) {
  CampaignBuilder b = german_land();
  b.river(2, 2, 0).set_index(2);
  b.terrain(2, 2, 1).set_index(3);
  b.resource(2, 2, 3).set_index(4);
  b.unit(4, 2, 1, 5).set_index(5);
  open(b.campaign());
  struct CASE {
    std::int32_t layer;
    bool all;
    bool river, terrain, resource, unit;
  };
  const CASE cases[] = {
      {40026, false, false, false, false, false}, {40026, true, true, true, true, true},
      {40027, false, true, false, false, false},  {40028, false, true, true, false, false},
      {40029, false, true, true, true, false},    {40030, false, true, true, true, true},
      {40031, false, false, false, false, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layer << (c.all ? " all" : ""));
    edit_layer(c.layer);
    set_check(40043, c.all);
    redraw();
    EXPECT_EQ(pixel(3, 3, 64, 32), code(TILE_SHEET, 1));
    EXPECT_EQ(block_pixel(RIVER_SHEET, 2, 2) == code(RIVER_SHEET, 2), c.river);
    EXPECT_EQ(block_pixel(TERRAIN_SHEET, 2, 2) == code(TERRAIN_SHEET, 3), c.terrain);
    EXPECT_EQ(block_pixel(RESOURCE_SHEET, 2, 2, 0, -13) == code(RESOURCE_SHEET, 4), c.resource);
    const std::int32_t unit_cell = 5;
    // UNIT_SHEET only tells block_pixel where to look. The expected sheet comes from unit_code, so
    // the check holds in whichever display the editor has started.
    EXPECT_EQ(block_pixel(UNIT_SHEET, 4, 2, 24, -12) == unit_code(unit_cell), c.unit);
  }
}

// Odd columns sit half a tile lower than even ones, so in the last visible row their pictures
// would reach below the view and are left out. With six visible rows, (1, 5) stays black and (1,
// 4) is drawn.
TEST_F(MapDisplay, OddColumnsStayEmptyInTheLastVisibleRow) {
  editor::MAIN_WINDOW& w = open(german_land().campaign());
  set_check(40042, true);
  redraw();
  ASSERT_EQ(w.max_visible_vertical_tiles(), 6);
  // Below the even tiles of row 5 only the odd tile of row 5 could draw.
  EXPECT_EQ(pixel(1, 5, 64, 32), 0u);
  EXPECT_EQ(pixel(1, 4, 64, 32), code(TILE_SHEET, 1));
  // The grid follows the same rule.
  EXPECT_EQ(block_pixel(OUTLINE_SHEET, 2, 5), code(OUTLINE_SHEET, 1));
  EXPECT_NE(block_pixel(OUTLINE_SHEET, 1, 5), code(OUTLINE_SHEET, 1));
}

// A resource cell is 77 rows tall: 13 above the tile and the tile's own 64. Each edge row is
// paired with a resource one row further in, which must keep its full height.
TEST_F(MapDisplay, TallPicturesAreTrimmedAtTheViewsTopAndBottomEdges) {
  CampaignBuilder b = german_land();
  b.resource(2, 0, 3).set_index(4);  // top edge
  b.resource(4, 1, 3).set_index(4);
  b.resource(2, 5, 3).set_index(4);  // bottom edge
  b.resource(4, 4, 3).set_index(4);
  b.resource(6, 5, 3).set_index(4);  // bottom edge, frozen: a variant
  b.campaign()->weather_map()->put_at(1, 6, 5);
  open(b.campaign());
  edit_layer(40029);
  redraw();
  // Top edge: no upward offset, the cell's top 13 rows cut off; the block
  // (cell rows 5 to 19) shows only its rows 13 to 19.
  EXPECT_EQ(pixel(2, 0, 66, 0), code(RESOURCE_SHEET, 4));
  // With 13 rows cut off, tile row 6 shows cell row 19, the last of the block. Tile row 7 is cell
  // row 20 and already past it.
  EXPECT_NE(pixel(2, 0, 66, 7), code(RESOURCE_SHEET, 4));
  EXPECT_EQ(pixel(4, 1, 66, -13 + 5), code(RESOURCE_SHEET, 4));
  // Bottom edge: 64 rows, so the lower block (rows 66 to 75) is cut.
  EXPECT_NE(pixel(2, 5, 66, -13 + 70), code(RESOURCE_SHEET, 4));
  EXPECT_EQ(pixel(4, 4, 66, -13 + 70), code(RESOURCE_SHEET, 4));
  EXPECT_EQ(pixel(6, 5, 66, -13 + 70), code(RESOURCE_SHEET, 64));
}

TEST_F(MapDisplay, FrozenAndDesertZonesPickTheLayersVariants) {
  CampaignBuilder b = german_land();
  for (std::int32_t x : {2, 4, 6}) {
    b.river(x, 2, 0).set_index(2);
    b.terrain(x, 2, 1).set_index(3);
  }
  b.campaign()->weather_map()->put_at(1, 4, 2);
  b.campaign()->weather_map()->put_at(2, 6, 2);
  open(b.campaign());
  edit_layer(40028);
  redraw();
  struct CASE {
    std::int32_t x, tile, river, terrain;
  };
  // Tiles have 80 cells per climate, so picture 1 becomes 81 when frozen and 161 in the desert.
  // Rivers and terrain change only when frozen, 2 + 56 = 58 and 3 + 44 = 47, and keep their plain
  // cells in the desert.
  for (const CASE& c : {CASE{2, 1, 2, 3}, CASE{4, 81, 58, 47}, CASE{6, 161, 2, 3}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(pixel(c.x, 2, 64, 32), code(TILE_SHEET, c.tile));
    EXPECT_EQ(block_pixel(RIVER_SHEET, c.x, 2), code(RIVER_SHEET, c.river));
    EXPECT_EQ(block_pixel(TERRAIN_SHEET, c.x, 2), code(TERRAIN_SHEET, c.terrain));
  }
}

TEST_F(MapDisplay, UnitsFacingLeftComeFromTheMirrorSheet) {
  CampaignBuilder b = german_land();
  b.unit(2, 2, 1, 5).set_index(3);
  UNIT& left = b.unit(4, 2, 1, 5);
  left.set_index(3);
  left.set_edge_id(32);
  b.unit(6, 2, 1, 5).set_index(37);
  b.unit(2, 4, 1, 5).set_index(3);
  UNIT& desert_left = b.unit(4, 4, 1, 5);
  desert_left.set_index(3);
  desert_left.set_edge_id(32);
  b.campaign()->weather_map()->put_at(1, 2, 4);
  b.campaign()->weather_map()->put_at(2, 4, 4);
  open(b.campaign());
  use_three_d(true);
  edit_layer(40030);
  redraw();
  EXPECT_EQ(block_pixel(UNIT_SHEET, 2, 2, 24, -12), code(UNIT_SHEET, 3));
  // The mirrored column of the same row: 35 - 3.
  EXPECT_EQ(block_pixel(UNIT_SHEET, 4, 2, 24, -12), code(UNIT_MIRRORED_SHEET, 32));
  EXPECT_EQ(block_pixel(UNIT_SHEET, 6, 2, 24, -12), code(UNIT_SHEET, 37));
  // The frozen block follows the first 272 cells: 3 + 272 = 275. The desert block follows 34 x 16
  // = 544 cells, and mirroring turns column 3 into 32, which gives 576.
  EXPECT_EQ(block_pixel(UNIT_SHEET, 2, 4, 24, -12), code(UNIT_SHEET, 3 + 272));
  EXPECT_EQ(block_pixel(UNIT_SHEET, 4, 4, 24, -12), code(UNIT_MIRRORED_SHEET, 34 * 16 - 3 + 35));
  // Military symbols have no mirror sheet and no variants.
  use_three_d(false);
  redraw();
  EXPECT_EQ(block_pixel(UNIT_SHEET, 4, 4, 24, -12), code(UNIT_MILITARY_SHEET, 3));
}

TEST_F(MapDisplay, UnitMarksTakeTheSideColour) {
  CampaignBuilder b = german_land();
  b.side(5, 1);
  // The values 99 and 100 lie on either side of a threshold: country 10 takes mark colour 7 and
  // country 11 colour 8, while country 5 keeps its own number.
  b.side(10, 1, 99);
  b.side(11, 1, 100);
  UNIT& german = b.unit(2, 2, 1, 5);
  german.set_index(1);
  german.set_level(2);
  german.set_auxilary_level_2(3);
  b.unit(4, 2, 1, 10).set_index(1);
  b.unit(6, 2, 1, 11).set_index(1);
  editor::MAIN_WINDOW& w = open(b.campaign());
  use_three_d(true);
  edit_layer(40030);
  redraw();
  struct CASE {
    std::int32_t x, side;
  };
  for (const CASE& c : {CASE{2, 5}, CASE{4, 7}, CASE{6, 8}}) {
    SCOPED_TRACE(c.x);
    const std::int32_t style = w.land_counter_style();
    if (style <= 1) {
      // The sheet has eight colours per style, so side 5 is cell 5 in style 0 and cell 13 in style
      // 1. Higher styles must show no cell of it; shifting by 16 drops the cell number and leaves
      // the sheet to compare.
      EXPECT_EQ(block_pixel(COUNTER_SHEET, c.x, 2), code(COUNTER_SHEET, c.side + 8 * style));
    } else {
      EXPECT_NE(block_pixel(COUNTER_SHEET, c.x, 2) >> 16, static_cast<std::uint32_t>(COUNTER_SHEET));
    }
    EXPECT_EQ(block_pixel(STRENGTH_SHEET, c.x, 2, 55, 31), code(STRENGTH_SHEET, c.side));
  }
  // Level 2 in the first band, auxiliary level 3 in the third, none in the
  // second.
  EXPECT_EQ(block_pixel(UNIT_LEVEL_SHEET, 2, 2, 44, 40), code(UNIT_LEVEL_SHEET, 8 + 5));
  EXPECT_EQ(block_pixel(UNIT_LEVEL_SHEET, 2, 2, 29, 31), code(UNIT_LEVEL_SHEET, 80 + 16 + 5));
  EXPECT_NE(block_pixel(UNIT_LEVEL_SHEET, 2, 2, 35, 37) >> 16, static_cast<std::uint32_t>(UNIT_LEVEL_SHEET));
}

TEST_F(MapDisplay, MinorHeadquartersShowTheirFlagBeneathOrAbove) {
  CampaignBuilder b = german_land();
  UNIT& hq10 = b.unit(2, 2, 0, 10);
  hq10.set_index(1);
  hq10.set_edge_id(32);
  UNIT& hq12 = b.unit(4, 2, 0, 12);
  hq12.set_index(1);
  hq12.set_edge_id(32);
  b.unit(6, 2, 0, 13).set_index(1);
  b.unit(2, 4, 0, 5).set_index(1);  // a major's headquarters: no flag
  open(b.campaign());
  use_three_d(true);
  edit_layer(40030);
  redraw();
  // Mirrored: the flag of the reversed row, at +58.
  EXPECT_EQ(block_pixel(FLAG_SHEET, 2, 2, 58, -12), code(FLAG_MIRRORED_SHEET, 6));
  EXPECT_EQ(block_pixel(FLAG_SHEET, 4, 2, 58, -12), code(FLAG_MIRRORED_SHEET, 14));
  EXPECT_EQ(block_pixel(FLAG_SHEET, 6, 2, 30, -12), code(FLAG_SHEET, 13));
  EXPECT_NE(block_pixel(FLAG_SHEET, 2, 4, 30, -12) >> 16, static_cast<std::uint32_t>(FLAG_SHEET));
  use_three_d(false);
  redraw();
  EXPECT_EQ(block_pixel(MILITARY_FLAG_SHEET, 6, 2, 48, -2), code(MILITARY_FLAG_SHEET, 13));
}

TEST_F(MapDisplay, ModeMarksFollowTheUnitsClass) {
  CampaignBuilder b = german_land();
  // A submarine at sea, an air fleet escorting, a manual headquarters and
  // prepared paratroops.
  b.sea(2, 2);
  b.tile(2, 2).set_index(73);
  // A cast to a reference throws std::bad_cast on the wrong class, so a type number that makes
  // another kind of unit fails here and not at a pixel check.
  dynamic_cast<SUB&>(b.unit(2, 2, 12, 5)).set_mode(1);
  dynamic_cast<AIR_FLEET&>(b.unit(4, 2, 7, 5)).set_mode(2);
  dynamic_cast<HQ&>(b.unit(6, 2, 0, 5)).set_mode(2);
  dynamic_cast<PARATROOPS&>(b.unit(2, 4, 4, 5)).set_prepared(true);
  b.unit(4, 4, 1, 5);  // a corps: no mark
  for (auto [x, y] : {std::pair{2, 2}, std::pair{4, 2}, std::pair{6, 2}, std::pair{2, 4}, std::pair{4, 4}}) {
    b.campaign()->unit_map()->item_at(x, y)->set_index(1);
  }
  open(b.campaign());
  use_three_d(true);
  edit_layer(40030);
  redraw();
  // The mark is not the mode number: a submarine's mode 1 gives cell 4, and mode 2 gives cell 2
  // for an air fleet but 3 for a headquarters.
  EXPECT_EQ(block_pixel(MODE_SHEET, 2, 2, 75, 37), code(MODE_SHEET, 4));
  EXPECT_EQ(block_pixel(MODE_SHEET, 4, 2, 75, 37), code(MODE_SHEET, 2));
  EXPECT_EQ(block_pixel(MODE_SHEET, 6, 2, 75, 37), code(MODE_SHEET, 3));
  EXPECT_EQ(block_pixel(MODE_SHEET, 2, 4, 75, 37), code(MODE_SHEET, 3));
  EXPECT_NE(block_pixel(MODE_SHEET, 4, 4, 75, 37) >> 16, static_cast<std::uint32_t>(MODE_SHEET));
}

TEST_F(MapDisplay, StrengthValuesAreWrittenInGrey) {
  CampaignBuilder b = german_land();
  const std::int32_t strengths[] = {9, 10, 11, 15, 25};
  for (std::int32_t i = 0; i < 5; ++i) b.unit(2 * (i % 4), 1 + 2 * (i / 4), 1, 5, strengths[i]).set_index(1);
  open(b.campaign());
  use_three_d(true);
  edit_layer(40030);
  redraw();
  for (std::int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(strengths[i]);
    std::int32_t grey = 0;
    for (std::int32_t dy = 33; dy < 48; ++dy) {
      // The grey has a red channel of 50, above the highest sheet number, so no sheet's block can
      // be counted as text. Asking for more than 5 pixels leaves the exact shape of the digits
      // open.
      for (std::int32_t dx = 52; dx < 78; ++dx) grey += pixel(2 * (i % 4), 1 + 2 * (i / 4), dx, dy) == 0x323232;
    }
    EXPECT_GT(grey, 5);
  }
}

TEST_F(MapDisplay, BordersSeparateCountriesAlongMatchingEdgeBits) {
  CampaignBuilder b = german_land();
  b.land(4, 0, 7, 5, 6);
  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 4; x < 8; ++x) b.tile(x, y).set_index(1);
  }
  // (3, 2) is odd: its upper right neighbour is (4, 2), its lower right
  // (4, 3).
  b.tile(3, 2).set_edge_id(1 << 16);
  b.tile(4, 2).set_edge_id(1 << 18);
  b.tile(3, 4).set_edge_id(1 << 5);
  b.tile(4, 5).set_edge_id(1 << 15);
  editor::MAIN_WINDOW& w = open(b.campaign());
  set_check(40045, true);
  redraw();
  const std::int32_t s = w.border_style();
  // A border style takes ten cells, so these two edges are cells 1 and 8 in style 0 and 11 and 18
  // in style 1.
  EXPECT_EQ(block_pixel(BORDER_SHEET, 3, 2), code(BORDER_SHEET, 10 * s + 1));
  EXPECT_EQ(block_pixel(BORDER_SHEET, 3, 4), code(BORDER_SHEET, 10 * s + 8));
  // An annexed country and its occupier count as one.
  w.game()->campaign()->country_array()->item(6)->set_annexed(true);
  w.game()->campaign()->country_array()->item(6)->set_occupier_id(5);
  redraw();
  EXPECT_NE(block_pixel(BORDER_SHEET, 3, 2), code(BORDER_SHEET, 10 * s + 1));
}

TEST_F(MapDisplay, WeatherLinesAreDrawnByTheMilderSide) {
  CampaignBuilder b = german_land();
  // (1, 2) temperate next to (2, 2) frozen; (5, 2) frozen next to (6, 2)
  // desert; (3, 2) desert next to (4, 2) temperate.
  for (auto [x, bits] : {std::pair{1, 1 << 16}, std::pair{2, 1 << 18}, std::pair{5, 1 << 16}, std::pair{6, 1 << 18},
                         std::pair{3, 1 << 16}, std::pair{4, 1 << 18}}) {
    b.tile(x, 2).set_edge_id(bits);
  }
  b.campaign()->weather_map()->put_at(1, 2, 2);
  b.campaign()->weather_map()->put_at(1, 5, 2);
  b.campaign()->weather_map()->put_at(2, 6, 2);
  b.campaign()->weather_map()->put_at(2, 3, 2);
  open(b.campaign());
  redraw();
  // Of two neighbours, the one earlier in the order temperate, frozen, desert draws the line, and
  // the other side picks the cell: 1 towards frozen, 25 towards desert. So (3, 2), desert beside
  // temperate, and (2, 2), frozen beside temperate, draw none.
  EXPECT_EQ(block_pixel(WEATHER_BORDER_SHEET, 1, 2), code(WEATHER_BORDER_SHEET, 24 - 23));
  EXPECT_EQ(block_pixel(WEATHER_BORDER_SHEET, 5, 2), code(WEATHER_BORDER_SHEET, 48 - 23));
  EXPECT_NE(block_pixel(WEATHER_BORDER_SHEET, 3, 2) >> 16, static_cast<std::uint32_t>(WEATHER_BORDER_SHEET));
  EXPECT_NE(block_pixel(WEATHER_BORDER_SHEET, 2, 2) >> 16, static_cast<std::uint32_t>(WEATHER_BORDER_SHEET));
}

TEST_F(MapDisplay, WeatherLayerWritesZoneNumbersInTheirColours) {
  CampaignBuilder b = german_land();
  b.campaign()->weather_map()->put_at(1, 2, 2);
  b.campaign()->weather_map()->put_at(11, 4, 2);
  b.campaign()->weather_map()->put_at(3, 6, 2);
  open(b.campaign());
  edit_layer(40031);
  redraw();
  auto count = [&](std::int32_t x, std::int32_t y, std::uint32_t color) {
    std::int32_t n = 0;
    for (std::int32_t dy = 22; dy < 44; ++dy) {
      for (std::int32_t dx = 53; dx < 77; ++dx) n += pixel(x, y, dx, dy) == color;
    }
    return n;
  };
  // Zones 1 and 11 are both written in blue, zone 3 in red, and the untouched tile (2, 4), zone 0,
  // in black.
  EXPECT_GT(count(2, 2, 0x0000FF), 5);
  EXPECT_GT(count(4, 2, 0x0000FF), 5);
  EXPECT_GT(count(6, 2, 0xFF0000), 5);
  EXPECT_GT(count(2, 4, 0x000000), 5);
}

TEST_F(MapDisplay, ResourcesShowTheFlagOfTheSideHoldingThemAndTheirLevel) {
  CampaignBuilder b = german_land();
  b.side(5, 1);
  b.side(6, 2);
  b.side(10, 1);
  b.tile(2, 2).set_control_id(6);  // a German capital held by Italy's enemy
  b.tile(4, 2).set_control_id(7);  // held by the neutral country: owner's flag
  b.land(6, 2, 10);
  b.tile(6, 2).set_index(1);
  for (std::int32_t x : {2, 4}) b.resource(x, 2, 4).set_index(5);
  RESOURCE& city = b.resource(6, 2, 3);
  city.set_index(4);
  city.set_level(3);
  b.resource(2, 4, 3).set_index(4);
  b.campaign()->resource_map()->item_at(2, 2)->set_level(2);
  open(b.campaign());
  edit_layer(40029);
  redraw();
  // An enemy holding the capital shows its own flag, 6. Under the neutral country 7 the owner's
  // flag, 5, stays. The type 3 resource at (2, 4), held by its owner, shows none.
  EXPECT_EQ(block_pixel(FLAG_SHEET, 2, 2, 24, -12), code(FLAG_SHEET, 6));
  EXPECT_EQ(block_pixel(FLAG_SHEET, 4, 2, 24, -12), code(FLAG_SHEET, 5));
  EXPECT_NE(block_pixel(FLAG_SHEET, 2, 4, 24, -12) >> 16, static_cast<std::uint32_t>(FLAG_SHEET));
  // Level marks: a major's tile in its controller's colour, an Axis
  // minor's in 8.
  EXPECT_EQ(block_pixel(RESOURCE_LEVEL_SHEET, 2, 2, 75, 47), code(RESOURCE_LEVEL_SHEET, 6));
  EXPECT_EQ(block_pixel(RESOURCE_LEVEL_SHEET, 6, 2, 75, 47), code(RESOURCE_LEVEL_SHEET, 8));
}

TEST_F(MapDisplay, NationalColoursAndSelectionOutlines) {
  CampaignBuilder b = german_land();
  b.tile(2, 2).set_control_id(6);
  b.sea(4, 2);
  // A country has 72 national cells and picture 73 lies beyond them; a sea tile must stay without
  // national colours.
  b.tile(4, 2).set_index(73);
  editor::MAIN_WINDOW& w = open(b.campaign());
  set_check(40044, true);
  set_check(40024, true);
  auto selected = std::make_shared<MAP_POSITION>();
  selected->make(2, 4);
  w.selection_list()->extend(selected);
  // This position is outside the 8 x 6 map, so drawing and erasing the selection have to pass over
  // it.
  auto off_view = std::make_shared<MAP_POSITION>();
  off_view->make(40, 40);
  w.selection_list()->extend(off_view);
  redraw();
  // The tile's shape in its controller's colours: 72 cells per country.
  EXPECT_EQ(block_pixel(NATIONAL_SHEET, 2, 2), code(NATIONAL_SHEET, 1 + 72 * 5));
  EXPECT_NE(block_pixel(NATIONAL_SHEET, 4, 2) >> 16, static_cast<std::uint32_t>(NATIONAL_SHEET));
  EXPECT_EQ(block_pixel(YELLOW_OUTLINE_SHEET, 2, 4), code(YELLOW_OUTLINE_SHEET, 1));
  // Erasing must both empty the list and restore the picture by itself, as no redraw comes before
  // the last check.
  w.erase_selection_list_on_map_surface();
  EXPECT_TRUE(w.selection_list()->is_empty());
  EXPECT_NE(block_pixel(YELLOW_OUTLINE_SHEET, 2, 4), code(YELLOW_OUTLINE_SHEET, 1));
}

TEST_F(MapDisplay, ASheetNumberBeyondItsSheetDrawsNothingAndIsLoggedOnce) {
  CampaignBuilder b = german_land();
  // The tile sheet has 240 cells, so both numbers are out of range. The first one met writes the
  // log line, and the second leaves no line of its own.
  b.tile(2, 2).set_index(999);
  b.tile(4, 2).set_index(998);
  open(b.campaign());
  redraw();
  EXPECT_EQ(pixel(2, 2, 64, 32), 0u);
  const std::string log = temp.read("ERROR/errorlog.txt");
  EXPECT_NE(log.find("Sprite 999 beyond its sheet"), std::string::npos);
  EXPECT_EQ(log.find("Sprite 998"), std::string::npos);
}

}  // namespace
}  // namespace qv7::test
