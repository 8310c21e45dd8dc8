// The frame pipeline, the war map, the grid, the convoy routes and the
// movement paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/dc.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using Copies = std::vector<std::string>;

// The picture index runs from 1 to 72 and starts again: (71, 0) gets 72 and (72, 0) gets 1. It
// must not become 0, an index with which drawing fails, as the failed war map test shows.
CampaignBuilder land_map(std::int32_t width, std::int32_t height) {
  CampaignBuilder b(width, height);
  b.land(0, 0, width - 1, height - 1, 5);
  b.side(5, 1);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) b.tile(x, y).set_index(1 + (x + y) % 72);
  return b;
}

// Copies as "source rectangle -> destination rectangle".
Copies rectangles_onto(const MAP_DRAWING& drawing, const plat::DrawRecorder& recorder, const std::string& target) {
  // The strings keep the order of recording, so a comparison checks the sequence of the copies as
  // well as their rectangles. Right and bottom are one past the last pixel.
  Copies out;
  auto text = [](const plat::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  };
  for (const plat::DrawCall& call : recorder.calls())
    if (drawing.window().name_of(call.dest) == target) out.push_back(text(call.src_rect) + ">" + text(call.dest_rect));
  return out;
}

TEST(MapFrame, TheViewGoesToTheScreenFromHalfATileIn) {
  CampaignBuilder b = land_map(30, 20);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // The rectangle is set by hand, 640 x 384, so the expected numbers do not depend on the window's
  // layout. The source has the same size and starts half a 128 x 64 tile in, at (64, 32).
  window.map_rect_value() = plat::Rect{7, 21, 647, 405};
  // A recorder collects from its construction on, with no call to attach it, so it is made after
  // the set-up and just before the drawing under test.
  plat::DrawRecorder recorder;
  window.draw_map_to_screen();
  window.draw_map_surface_to_buffer();
  window.draw_map_to_screen_from_buffer();
  // Two equal copies reach the screen, one straight from the map surface and one by way of the
  // buffer. The buffer itself takes the whole 1088 x 704 surface, not just the visible part.
  EXPECT_EQ(rectangles_onto(drawing, recorder, "primary"),
            (Copies{"64,32-704,416>7,21-647,405", "64,32-704,416>7,21-647,405"}));
  EXPECT_EQ(rectangles_onto(drawing, recorder, "map_buffer"), (Copies{"0,0-1088,704>0,0-1088,704"}));
  // The same view into the client buffer at the map rectangle.
  window.surface("map")->bitmap()->put_pixel(64, 32, 0x00123456);
  // This is the view's last pixel: 64 + 640 - 1 = 703 and 32 + 384 - 1 = 415. It must land on 7 +
  // 639 = 646 and 21 + 383 = 404, so a shift or a size wrong by one shows at one of the two
  // corners.
  window.surface("map")->bitmap()->put_pixel(703, 415, 0x00654321);
  window.draw_map_to_buffer_dc();
  EXPECT_EQ(window.client_buffer_dc()->get_pixel(7, 21), plat::Color::from_pixel(0x00123456));
  EXPECT_EQ(window.client_buffer_dc()->get_pixel(646, 404), plat::Color::from_pixel(0x00654321));
}

TEST(MapFrame, TileAreasAreCutAtTheViewsEdges) {
  CampaignBuilder b = land_map(30, 20);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  plat::DrawRecorder recorder;
  // Column x starts at 64x and row y at 64y, odd columns 32 lower, and the area begins 13 pixels
  // above the cell. Here the top would be -13 and is cut to 0; for (1, 0) it is 32 - 13 = 19.
  window.draw_map_entry_to_buffer(0, 0, 0, 0);     // even column, first row
  window.draw_map_entry_to_buffer(1, 0, 0, 0);     // odd column
  // The columns would run from 128 - 300 = -172 to -44, wholly outside, so no copy is made and
  // four calls leave three rectangles.
  window.draw_map_entry_to_buffer(2, 1, -300, 0);  // pushed out to the left
  // The cell starts at 10 * 64 + 32 = 672, so the area runs from 659 to 736 and is cut at the
  // surface's height, 704.
  window.draw_map_entry_to_buffer(15, 10, 0, 0);   // cut at the bottom
  EXPECT_EQ(rectangles_onto(drawing, recorder, "map_buffer"),
            (Copies{"0,0-128,64>0,0-128,64", "64,19-192,96>64,19-192,96", "960,659-1088,704>960,659-1088,704"}));
  // To the screen: the first column's right half, the last column's left
  // half, the even first row's lower half.
  plat::DrawRecorder screen;
  // A screen position is the surface position less (64, 32) plus the map rectangle's corner (7,
  // 21). For (0, 2) the left edge 0 is first cut to 64, which gives x = 7, and the top 128 - 13 =
  // 115 gives y = 104.
  window.draw_map_entry_to_screen(*new_map_position(0, 2));
  window.draw_map_entry_to_screen(*new_map_position(15, 2));
  window.draw_map_entry_to_screen(*new_map_position(4, 0));
  EXPECT_EQ(rectangles_onto(drawing, screen, "primary"),
            (Copies{"64,115-128,192>7,104-71,181", "960,147-1024,224>903,136-967,213",
                    "256,32-384,64>199,21-327,53"}));
}

TEST(MapFrame, LostSurfacesStopEveryCopy) {
  CampaignBuilder b = land_map(12, 8);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // The surfaces are lost after a complete set-up, and the window is asked whether it noticed.
  // Without that check an empty recording could have another cause than the loss.
  window.dd()->lose_surfaces();
  EXPECT_TRUE(window.lost_surfaces());
  plat::DrawRecorder recorder;
  window.draw_map_layers_on_map_surface();
  window.draw_map_to_screen();
  window.draw_map_surface_to_buffer();
  window.draw_map_entry_to_buffer(2, 2, 0, 0);
  window.draw_map_entry_to_screen(*new_map_position(2, 2));
  window.draw_map_to_buffer_dc();
  window.draw_war_map_to_buffer();
  EXPECT_TRUE(recorder.calls().empty());
}

TEST(MapFrame, TheWarMapIsCopiedInBandsThatEndAtItsEdges) {
  CampaignBuilder b = land_map(120, 60);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // Offsets other than 0 are chosen so that a drawing that left them reset to 0, or at its last
  // band, would fail the checks at the end.
  window.set_offsets(7, 3);
  plat::DrawRecorder recorder;
  window.draw_war_map_to_buffer();
  const Copies bands = rectangles_onto(drawing, recorder, "war_map_buffer");
  // A band is 640 x 320 pixels, ten columns by five rows. 7616 / 640 and 3776 / 320 both round up
  // to 12, hence 12 x 12 bands, stored row by row: band 132 opens the last row.
  ASSERT_EQ(bands.size(), 144u);
  // Band scale: 1002 * 640 / (7744 - 128) = 84, 584 * 320 / (3840 - 64) = 49.
  EXPECT_EQ(bands[0], "64,32-704,352>0,0-84,49");
  // The last band across holds the rest, 7616 - 11 * 640 = 576 pixels, so its source ends at 64 +
  // 576 = 640. Its target starts at 11 * 84 = 924 and ends at 1002; a full 84 would run to 1008,
  // past the picture.
  EXPECT_EQ(bands[11], "64,32-640,352>924,0-1002,49");
  EXPECT_EQ(bands[132], "64,32-704,288>0,539-84,584");
  EXPECT_EQ(bands[143], "64,32-640,288>924,539-1002,584");
  EXPECT_EQ(window.map_offset_x(), 7);
  EXPECT_EQ(window.map_offset_y(), 3);
}

TEST(MapFrame, WarMapsWhoseLastBandIsEmptyStillDraw) {
  // These sizes divide into bands without a rest: 11 x 6 gives 10 * 64 = 640 by 5 * 64 = 320,
  // exactly one band. One step further would be a band of width or height 0.
  for (const auto& [width, height] : {std::pair{11, 6}, std::pair{121, 61}, std::pair{21, 11}}) {
    SCOPED_TRACE(width);
    CampaignBuilder b = land_map(width, height);
    MAP_DRAWING drawing(b.campaign());
    plat::DrawRecorder recorder;
    drawing.window().draw_war_map_to_buffer();
    const Copies bands = rectangles_onto(drawing, recorder, "war_map_buffer");
    // Some bands must exist, or the loop below could pass on a war map that drew nothing.
    EXPECT_FALSE(bands.empty());
    for (const plat::DrawCall& call : recorder.calls()) {
      EXPECT_FALSE(call.src_rect.is_empty());
      EXPECT_FALSE(call.dest_rect.is_empty());
    }
  }
}

TEST(MapFrame, TheClippedBandScanGivesTheSamePictureAsTheFullOne) {
  CampaignBuilder b = land_map(43, 23);
  b.side(2, 2);
  // Every second tile of row 7 goes to country 2, so national colours and borders change from tile
  // to tile there, also across band edges.
  for (std::int32_t x = 0; x < 43; x += 2) b.land(x, 7, 2);
  for (std::int32_t y = 0; y < 23; ++y)
    for (std::int32_t x = 0; x < 43; ++x) {
      b.tile(x, y).set_edge_id(0xFFFFF);
      // Resources on every band edge, where tall pictures reach across.
      if ((x % 10 == 9 || x % 10 == 0 || x % 10 == 1) && (y % 5 == 4 || y % 5 == 0)) b.resource(x, y, 3).set_index(9);
    }
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.national_colors = true;
  window.borders = true;
  auto picture = [&] {
    // The surface is blanked before each drawing; otherwise pixels left from the first picture
    // could hide a part that the second one fails to draw.
    window.surface("war_map_buffer")->bitmap()->fill(0);
    window.draw_war_map_to_buffer();
    std::vector<std::uint32_t> pixels;
    const plat::Bitmap& bitmap = *window.surface("war_map_buffer")->bitmap();
    for (std::int32_t y = 0; y < 584; ++y) pixels.insert(pixels.end(), bitmap.row(y), bitmap.row(y) + 1002);
    return pixels;
  };
  // The first picture uses the switch as the window starts with it. If that were off, both
  // pictures would come from the same scan and the comparison would prove nothing.
  const std::vector<std::uint32_t> clipped = picture();
  window.clip_war_map_bands(false);
  const std::vector<std::uint32_t> full = picture();
  EXPECT_TRUE(clipped == full);
  // At least one pixel must differ from 0, since two blank pictures would also be equal.
  EXPECT_NE(std::count(full.begin(), full.end(), 0u), static_cast<std::ptrdiff_t>(full.size()));
}

// A failure while the war map draws is reported, not a crash: the report
// clears the selection lists, which the drawing has swapped for empty ones.
TEST(MapFrame, AFailedWarMapIsReported) {
  CampaignBuilder b = land_map(12, 8);
  // Index 0 names no cell, as cells count from 1, and makes the drawing fail partway. The fixture
  // turns the failure exit into an exception that the test can catch.
  b.tile(3, 3).set_index(0);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // This keeps hold of the list itself, so the check after the failure asks for the same list
  // object back, not merely one with equal contents.
  const auto moves = window.unit_movement_list;
  EXPECT_THROW(window.draw_war_map_to_buffer(), game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT);
  EXPECT_EQ(window.unit_movement_list, moves);
}

TEST(MapFrame, TheWarMapShowsNoSelectionOrHighlight) {
  CampaignBuilder b = land_map(12, 8);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // A selected terrain tile and a placement list, both at (2, 2), give the drawing something to
  // highlight; without them the loop below would pass trivially.
  window.terrain_position_selected = true;
  window.last_terrain_position_selected = new_map_position(2, 2);
  window.placing_new_unit = true;
  window.unit_purchase_placement_list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  window.unit_purchase_placement_list->extend(new_map_position(2, 2));
  plat::DrawRecorder recorder;
  window.draw_war_map_to_buffer();
  for (const std::string& copy : drawing.copies_onto(recorder, "map")) {
    // Searching backwards from position 0 can match at the start alone, so this tests the sheet
    // name that opens each description.
    EXPECT_EQ(copy.rfind("selection", 0), std::string::npos) << copy;
    EXPECT_EQ(copy.rfind("light_", 0), std::string::npos) << copy;
  }
  // The switches are back afterwards.
  EXPECT_TRUE(window.placing_new_unit);
  EXPECT_TRUE(window.terrain_position_selected);
}

TEST(MapFrame, TheGridOutlinesEveryCellOfTheBlock) {
  CampaignBuilder b = land_map(30, 20);
  MAP_DRAWING drawing(b.campaign());
  plat::DrawRecorder recorder;
  drawing.window().draw_grid_on_map_surface();
  // The block is 16 columns by 11 rows. In the last row the 8 odd columns would end at 672 + 64 =
  // 736, below the surface's 704, and are left out: 176 - 8 = 168.
  EXPECT_EQ(drawing.copies_onto(recorder, "map").size(), 16u * 11u - 8u);
  CampaignBuilder narrow = land_map(5, 20);
  MAP_DRAWING small(narrow.campaign());
  plat::DrawRecorder few;
  small.window().draw_grid_on_map_surface();
  // A map narrower than the block limits the columns to 5, of which columns 1 and 3 are odd: 55 -
  // 2 = 53.
  EXPECT_EQ(small.copies_onto(few, "map").size(), 5u * 11u - 2u);
}

// The pixels of a colour in a rectangle of the map surface.
std::int32_t count_colour(const MAP_DRAWING& drawing, const std::string& surface, plat::Rect area, std::uint32_t colour) {
  const plat::Bitmap& picture = *drawing.window().surface(surface)->bitmap();
  std::int32_t count = 0;
  // The area is not cut to the picture here, so callers pass one that lies inside it.
  for (std::int32_t y = area.top; y < area.bottom; ++y)
    for (std::int32_t x = area.left; x < area.right; ++x)
      if (picture.pixel(x, y) == colour) ++count;
  return count;
}

TEST(MapFrame, ConvoyRoutesAreDrawnInTheirControllersColours) {
  CampaignBuilder b = land_map(30, 20);
  b.side(1, 2);
  // Of the route's tiles just the first gets this controller, so red on the line shows that the
  // colour is taken from where the route starts.
  b.tile(2, 2).set_control_id(1);  // Allied: red
  MAP_DRAWING drawing(b.campaign());
  auto path = std::make_shared<POSITION_LIST>();
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{4, 2}, std::pair{6, 2}}) path->extend(new_map_position(x, y));
  // This refers to the game's own list, so the routes added below are the ones the window draws.
  const auto& paths = drawing.game().active_convoy_event_path_list();
  paths->extend(path);
  auto single = std::make_shared<POSITION_LIST>();
  single->extend(new_map_position(9, 5));
  paths->extend(single);
  paths->extend(std::make_shared<POSITION_LIST>());
  drawing.window().surface("map")->bitmap()->fill(0);
  drawing.window().draw_convoy_paths_on_map_surface();
  // One horizontal line from the point of (2, 2) at (192, 160) to that of
  // (6, 2) at (448, 160); the lone position and the empty route add nothing.
  const std::int32_t red = count_colour(drawing, "map", plat::Rect{0, 0, 1088, 704}, 0x00FF0000u);
  // Equal counts over the whole surface and over a narrow box around the line mean that no red
  // lies elsewhere. The line spans 448 - 192 = 256 pixels, the least it can cover when one pixel
  // thick.
  EXPECT_EQ(red, count_colour(drawing, "map", plat::Rect{188, 156, 452, 165}, 0x00FF0000u));
  EXPECT_GE(red, 256);
  EXPECT_EQ(drawing.pixel("map", 300, 160), 0x00FF0000u);
}

TEST(MapFrame, PathsEndAtTheirLastPositionAndEmptyOnesDrawNothing) {
  CampaignBuilder b = land_map(30, 20);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  window.unit_controlled_movement_list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  plat::DrawRecorder recorder;
  window.draw_unit_controlled_movement_path_to_buffer();
  EXPECT_TRUE(recorder.calls().empty());
  // One position: no line, the label and the end marker at its centre.
  window.unit_controlled_movement_list->extend(new_map_position(3, 2));
  window.draw_unit_controlled_movement_path_to_buffer();
  // The label does not appear among the recorded copies, so the marker stands alone. Its cell is
  // at 3 * 64 = 192 and 2 * 64 + 32 = 160.
  EXPECT_EQ(drawing.copies_onto(recorder, "map_buffer"), (Copies{"selection:1@192,160"}));
  // An end whose cell would leave the buffer gets no marker.
  recorder.clear();
  // The path now ends at (3, 0), and the single marker moves there, to y = 32; the positions
  // passed on the way get none.
  window.unit_controlled_movement_list->extend(new_map_position(3, 1));
  window.unit_controlled_movement_list->extend(new_map_position(3, 0));
  window.draw_unit_controlled_movement_path_to_buffer();
  EXPECT_EQ(drawing.copies_onto(recorder, "map_buffer"), (Copies{"selection:1@192,32"}));
  recorder.clear();
  // One row of offset moves the end's cell up to 32 - 64 = -32, above the buffer's top edge.
  window.set_offsets(0, 1);
  window.draw_unit_controlled_movement_path_to_buffer();
  EXPECT_EQ(drawing.copies_onto(recorder, "map_buffer"), Copies{});
}

}  // namespace
}  // namespace qv7::test
