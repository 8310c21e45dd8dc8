// Validates the generated pictures of the program folder: every file of the
// support lists exists, is an uncompressed bitmap cut into whole cells of the
// sizes the programs use, keyed sheets carry the colour key in pixel (0,0),
// mirrored sheets are exact mirrors, light sheets match their normal sheets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/built_program_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Pixels lie row by row, width entries to a row, so (3, 2) in a picture 10 wide is entry 23. at
// checks no bounds: callers keep x and y inside the picture.
struct Bmp {
  int width = 0, height = 0, bits = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A small independent reader: 24-bit or 8-bit palette, uncompressed.
std::optional<Bmp> read_bmp(const fs::path& path, std::string& error) {
  // Opening at the end lets tellg give the file's size, which sizes the buffer before the seek
  // back to the start.
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  // The comma expression stores the reason in error and then returns no picture. error is written
  // only on failure, so callers read it only when the result is empty.
  if (!f) return error = "missing", std::nullopt;
  std::vector<std::uint8_t> d(static_cast<std::size_t>(f.tellg()));
  f.seekg(0);
  f.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size()));
  // Bitmap fields are little-endian: the bytes 36 00 give 0x0036, which is 54. Neither helper
  // checks its offset, so the header fields are read only after the size test below.
  auto u16 = [&](std::size_t a) { return static_cast<std::uint32_t>(d[a] | d[a + 1] << 8); };
  auto u32 = [&](std::size_t a) { return u16(a) | u16(a + 2) << 16; };
  // 54 bytes are the 14-byte file header and a 40-byte info header. The size comes first in the
  // condition, so a shorter file is turned away before its bytes are looked at.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return error = "not a bitmap", std::nullopt;
  if (u32(2) != d.size()) return error = "file size field wrong", std::nullopt;
  Bmp b;
  b.width = static_cast<std::int32_t>(u32(18));
  // The casts to a signed type matter: a bitmap stored top row first has a negative height, which
  // the size test below then rejects instead of reading it as a huge number.
  b.height = static_cast<std::int32_t>(u32(22));
  b.bits = static_cast<int>(u16(28));
  if (u32(30) != 0) return error = "compressed", std::nullopt;
  if (b.width <= 0 || b.height <= 0) return error = "bad size", std::nullopt;
  if (b.bits != 24 && b.bits != 8) return error = "unsupported depth", std::nullopt;
  // Each stored row is padded to a multiple of four bytes. A 24-bit row of 37 pixels holds 111
  // bytes; adding 3 gives 114, and clearing the low two bits gives 112.
  std::size_t row = (static_cast<std::size_t>(b.width) * b.bits / 8 + 3) & ~std::size_t{3};
  std::size_t off = u32(10);
  // The loop below reads rows through raw pointers, so the whole pixel block has to be known to
  // lie inside the buffer first.
  if (off + row * b.height > d.size()) return error = "truncated", std::nullopt;
  b.pixels.resize(static_cast<std::size_t>(b.width) * b.height);
  // Through pointers: this file is compiled unoptimised, and calls per
  // pixel made reading the sheets slow.
  const std::uint8_t* palette = b.bits == 8 ? d.data() + 14 + u32(14) : nullptr;
  for (int y = 0; y < b.height; ++y) {
    // The file stores the bottom row first. For a height of 64, row 0 of the result comes from
    // stored row 63, and row 63 from stored row 0.
    const std::uint8_t* r = d.data() + off + row * (b.height - 1 - y);
    std::uint32_t* out = b.pixels.data() + static_cast<std::size_t>(y) * b.width;
    for (int x = 0; x < b.width; ++x) {
      std::uint32_t p;
      // The stored order is blue, green, red: the bytes 10 20 30 become 0x302010.
      if (b.bits == 24) p = r[3 * x + 2] << 16 | r[3 * x + 1] << 8 | r[3 * x];
      else {
        // A palette entry takes four bytes, blue, green and red and one that is unused, so index 2
        // starts at byte 8. The palette follows the info header, whose own length is the field at
        // offset 14.
        const std::uint8_t* e = palette + 4u * r[x];
        p = e[2] << 16 | e[1] << 8 | e[0];
      }
      out[x] = p;
    }
  }
  return b;
}

// Written in the same 0xRRGGBB form as Bmp::pixels, with the top byte zero, so a pixel can be
// compared with it directly.
constexpr std::uint32_t key = 0xFF00FF;

// What one sheet must look like: the size of a cell in pixels, how many cells it holds, and
// whether its corner pixel must be the colour key.
struct Sheet {
  const char* file;
  int cell_w, cell_h;
  int cells;          // exact count, or the least count when at_least
  bool at_least;
  bool keyed;
};

// The map sheets ("Bitmaps"), shared by both programs.
const Sheet bitmap_sheets[] = {
    {"activation_sprites.bmp", 18, 21, 16, false, true},
    {"border_sprites.bmp", 128, 64, 40, false, true},
    {"counter_sprites.bmp", 128, 64, 16, false, true},
    {"explosion_sprites.bmp", 128, 64, 1, true, true},
    {"filled_tile.bmp", 128, 64, 1, false, false},
    {"flag_sprites.bmp", 37, 36, 45, false, true},
    {"flag_sprites_mirrored.bmp", 37, 36, 45, false, true},
    {"light_resource_sprites.bmp", 128, 77, 180, false, true},
    {"light_river_sprites.bmp", 128, 64, 168, false, true},
    {"light_terrain_sprites.bmp", 128, 64, 88, false, true},
    {"light_tile_sprites.bmp", 128, 64, 400, false, true},
    {"light_weather_border_sprites.bmp", 128, 64, 96, false, true},
    {"military_flag_sprites.bmp", 34, 22, 45, true, true},
    {"mini_tile_sprites.bmp", 4, 2, 46, false, false},  // copied opaquely
    {"mode_sprites.bmp", 14, 12, 5, true, true},
    {"national_tile_sprites.bmp", 128, 64, 3240, false, true},
    {"resource_level_sprites.bmp", 14, 12, 8, false, true},
    {"resource_silhouettes_sprites.bmp", 128, 77, 120, false, true},
    {"resource_sprites.bmp", 128, 77, 180, false, true},
    {"resource_strength_sprites.bmp", 22, 23, 6, false, true},
    {"river_sprites.bmp", 128, 64, 168, false, true},
    {"selection_sprites.bmp", 128, 64, 5, false, true},
    {"strength_sprites.bmp", 18, 17, 8, false, true},
    {"terrain_sprites.bmp", 128, 64, 88, false, true},
    {"storm_sprites.bmp", 128, 64, 8, true, true},
    {"tile_outline.bmp", 128, 64, 1, false, true},
    {"tile_sprites.bmp", 128, 64, 400, false, true},
    {"unit_level_sprites.bmp", 10, 9, 120, false, true},
    {"unit_silhouettes_sprites_3d.bmp", 77, 71, 1088, false, true},
    {"unit_silhouettes_sprites_3d_mirrored.bmp", 77, 71, 1088, false, true},
    {"unit_silhouettes_sprites_military.bmp", 77, 71, 5, true, true},
    {"unit_sprites_3d.bmp", 77, 71, 816, false, true},
    {"unit_sprites_3d_mirrored.bmp", 77, 71, 816, false, true},
    {"unit_sprites_military.bmp", 77, 71, 272, false, true},
    {"weather_border_sprites.bmp", 128, 64, 96, false, true},
    {"yellow_tile_outline.bmp", 128, 64, 1, false, true},
};

// The interface sheets cut into cells ("Interface").
const Sheet interface_sheets[] = {
    {"menu_buttons.bmp", 219, 40, 4, true, false},
    {"small_menu_buttons.bmp", 100, 36, 4, true, false},
    {"game_menu_buttons.bmp", 49, 42, 228, true, false},
    {"medal_sprites.bmp", 13, 20, 28, false, true},
    {"flag_sprites.bmp", 35, 22, 45, true, false},
    {"flag_highlight_sprites.bmp", 47, 34, 7, true, false},
    {"resource_sprites.bmp", 31, 31, 7, true, false},
    {"unit_sprites.bmp", 77, 71, 4, true, true},
};

// Returns an empty string for a good sheet and otherwise the first problem found, so a test that
// compares the result with "" prints the reason when it fails.
std::string grid_problem(const Bmp& b, const Sheet& s) {
  // This comes before the count because the divisions below would silently drop a partial cell: a
  // sheet 300 wide would pass as two cells of 128.
  if (b.width % s.cell_w || b.height % s.cell_h) return "not a whole number of cells";
  int n = (b.width / s.cell_w) * (b.height / s.cell_h);
  if (s.at_least ? n < s.cells : n != s.cells)
    return std::to_string(n) + " cells, expected " + (s.at_least ? "at least " : "") + std::to_string(s.cells);
  // Only the corner is looked at. Reading it needs a picture that is not empty, which read_bmp
  // ensures by rejecting sizes of zero.
  if (s.keyed && b.at(0, 0) != key) return "pixel (0,0) is not the colour key";
  return "";
}

// The array arrives as a pointer, so its length has to be passed along. The failures here do not
// stop the loop, so one run reports every bad sheet of the table.
void check_sheets(const fs::path& folder, const Sheet* sheets, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Sheet& s = sheets[i];
    std::string error;
    auto b = read_bmp(folder / s.file, error);
    if (!b) {
      ADD_FAILURE() << s.file << ": " << error;
      // Without a picture there is nothing to dereference, so the grid check is skipped for this
      // sheet.
      continue;
    }
    EXPECT_EQ(grid_problem(*b, s), "") << s.file;
  }
}

TEST(PictureValidator, MapSheetsHaveTheirCellGridsAndColourKey) {
  check_sheets(qv7::test::built_program_folder() / "Bitmaps", bitmap_sheets, std::size(bitmap_sheets));
}

TEST(PictureValidator, InterfaceSheetsHaveTheirCellGrids) {
  check_sheets(qv7::test::built_program_folder() / "Interface", interface_sheets, std::size(interface_sheets));
}

TEST(PictureValidator, GridCheckCatchesWrongSheets) {
  // A sheet made in memory, 256 by 64 and all colour key, needs no file. With cells of 128 by 64
  // it holds exactly two; with cells 100 wide, 56 columns are left over.
  Bmp b{256, 64, 24, std::vector<std::uint32_t>(256 * 64, key)};
  EXPECT_EQ(grid_problem(b, {"x", 128, 64, 2, false, true}), "");
  EXPECT_NE(grid_problem(b, {"x", 128, 64, 3, false, true}), "");  // wrong count
  EXPECT_EQ(grid_problem(b, {"x", 128, 64, 1, true, true}), "");   // at least one
  EXPECT_NE(grid_problem(b, {"x", 100, 64, 2, true, true}), "");   // cells do not divide the sheet
  // Only the corner changes, so the grid is still right and the problem reported next can come
  // only from the key check.
  b.pixels[0] = 0x000000;
  EXPECT_NE(grid_problem(b, {"x", 128, 64, 2, false, true}), "");  // key missing
}

// The map drawing takes a mirrored unit or flag from the mirrored sheet at the
// partner cell of the same row; that only works if the sheet is an exact mirror.
TEST(PictureValidator, MirroredSheetsAreExactMirrors) {
  const std::pair<const char*, const char*> pairs[] = {
      {"unit_sprites_3d.bmp", "unit_sprites_3d_mirrored.bmp"},
      {"unit_silhouettes_sprites_3d.bmp", "unit_silhouettes_sprites_3d_mirrored.bmp"},
      {"flag_sprites.bmp", "flag_sprites_mirrored.bmp"}};
  for (auto [normal, mirrored] : pairs) {
    // Each read has its own error text, because both files are read before either result is
    // checked and the message shows both reasons.
    std::string e1, e2;
    auto a = read_bmp(qv7::test::built_program_folder() / "Bitmaps" / normal, e1);
    auto b = read_bmp(qv7::test::built_program_folder() / "Bitmaps" / mirrored, e2);
    ASSERT_TRUE(a && b) << normal << ": " << e1 << " " << mirrored << ": " << e2;
    // The loop below indexes both pictures with the first one's size, so differing sizes must end
    // the test here.
    ASSERT_EQ(a->width, b->width);
    ASSERT_EQ(a->height, b->height);
    bool same = true;
    // The whole sheet is mirrored, not each cell in place: with ten columns, the cell in column 0
    // has its partner in column 9, itself reversed. Testing same in both loop conditions stops at
    // the first difference.
    for (int y = 0; y < a->height && same; ++y)
      for (int x = 0; x < a->width && same; ++x) same = a->at(x, y) == b->at(a->width - 1 - x, y);
    EXPECT_TRUE(same) << mirrored << " is not the mirror of " << normal;
  }
}

// A light sheet is drawn with its normal sheet's cells: same size, and its
// transparent pixels exactly where the normal sheet's are.
TEST(PictureValidator, LightSheetsMatchTheirNormalSheets) {
  // The light sheet's name is the normal one with "light_" in front, so a new pair needs only its
  // normal name here.
  for (const char* name : {"tile_sprites.bmp", "river_sprites.bmp", "terrain_sprites.bmp", "resource_sprites.bmp",
                           "weather_border_sprites.bmp"}) {
    std::string e1, e2;
    auto a = read_bmp(qv7::test::built_program_folder() / "Bitmaps" / name, e1);
    auto b = read_bmp(qv7::test::built_program_folder() / "Bitmaps" / (std::string("light_") + name), e2);
    ASSERT_TRUE(a && b) << name;
    ASSERT_EQ(a->width, b->width) << name;
    ASSERT_EQ(a->height, b->height) << name;
    std::size_t mismatched = 0;
    // A pixel counts when it is the key in exactly one of the two sheets. Two different colours do
    // not count, since a light sheet may differ in everything but its outline. The shared index is
    // valid because the sizes were found equal above.
    for (std::size_t i = 0; i < a->pixels.size(); ++i) mismatched += (a->pixels[i] == key) != (b->pixels[i] == key);
    EXPECT_EQ(mismatched, 0u) << name;
  }
}

// Every cell of the tile sheets covers exactly the diamond: the tile layer
// paints every position, so a gap would show the surface below.
TEST(PictureValidator, GroundTilesFillTheirDiamond) {
  std::string e;
  auto t = read_bmp(qv7::test::built_program_folder() / "Bitmaps" / "tile_sprites.bmp", e);
  ASSERT_TRUE(t) << e;
  // The divisions assume a sheet of whole 128 by 64 cells, a condition the map sheet test checks
  // separately.
  int cols = t->width / 128, cells = cols * (t->height / 64);
  for (int c = 0; c < cells; ++c) {
    // Cells run left to right, then down. In a sheet of 20 columns, c = 45 is column 5 of row 2
    // and starts at (640, 128); a failure names it as cell 46.
    int ox = (c % cols) * 128, oy = (c / cols) * 64;
    for (int y = 0; y < 64; ++y) {
      // Folds the lower half onto the upper: rows 31 and 32 both give 31, and row 63 gives 0 like
      // row 0.
      int yp = y < 32 ? y : 63 - y;
      for (int x = 0; x < 128; ++x) {
        // Row 0 covers x 63 to 64, and each row towards the middle adds two pixels on either side.
        // Rows 31 and 32 cover 1 to 126, so columns 0 and 127 lie outside the diamond in every
        // row.
        bool inside = x >= 63 - 2 * yp && x <= 64 + 2 * yp;
        // The comparison works both ways: a key pixel inside the diamond fails, and so does a
        // coloured pixel outside it.
        ASSERT_EQ(t->at(ox + x, oy + y) != key, inside) << "tile cell " << c + 1 << " at " << x << "," << y;
      }
    }
  }
}

// Single pictures of the interface folder. Faces are opaque and must fit the
// smallest window (1024 x 768); the minimum sizes enclose the rectangles the
// dialogs place on them.
struct Single {
  // Both limits are inclusive, so equal minimum and maximum values demand one exact size.
  const char* file;
  int min_w, min_h, max_w, max_h;
};
// The info bars are held to one exact size whose width is the window's less 64: 960 for 1024, 1216
// for 1280 and 1472 for 1600.
const Single interface_singles[] = {
    {"advanced_dialog.bmp", 460, 410, 1024, 768},
    {"background.bmp", 8, 8, 1024, 768},
    {"check_disabled.bmp", 8, 8, 64, 64},
    {"check_off.bmp", 8, 8, 64, 64},
    {"check_on.bmp", 8, 8, 64, 64},
    {"choose_side_dialog.bmp", 414, 300, 1024, 768},
    {"convoy_map_dialog.bmp", 1002, 584, 1024, 768},
    {"date_mini_map_box_AXIS.bmp", 271, 99, 400, 140},
    {"date_mini_map_box_ALLIED.bmp", 271, 99, 400, 140},
    {"diplomacy_dialog.bmp", 600, 700, 1024, 768},
    {"down_arrowa.bmp", 8, 8, 64, 64},
    {"down_arrowb.bmp", 8, 8, 64, 64},
    {"velmar.bmp", 100, 20, 550, 66},
    {"elite_reinforcements_dialog.bmp", 380, 168, 1024, 768},
    {"flag_mpp_box_1024x768_AXIS.bmp", 47, 270, 100, 768},
    {"flag_mpp_box_1024x768_ALLIED.bmp", 47, 270, 100, 768},
    {"flag_mpp_box_1280x1024_AXIS.bmp", 47, 270, 100, 1024},
    {"flag_mpp_box_1280x1024_ALLIED.bmp", 47, 270, 100, 1024},
    {"flag_mpp_box_1600x1200_AXIS.bmp", 47, 270, 100, 1200},
    {"flag_mpp_box_1600x1200_ALLIED.bmp", 47, 270, 100, 1200},
    {"fortify_dialog.bmp", 330, 191, 1024, 768},
    {"honours_dialog.bmp", 276, 427, 1024, 768},
    {"industry.bmp", 8, 8, 50, 18},
    {"info_bar_1024x768_AXIS.bmp", 960, 19, 960, 19},
    {"info_bar_1024x768_ALLIED.bmp", 960, 19, 960, 19},
    {"info_bar_1280x1024_AXIS.bmp", 1216, 19, 1216, 19},
    {"info_bar_1280x1024_ALLIED.bmp", 1216, 19, 1216, 19},
    {"info_bar_1600x1200_AXIS.bmp", 1472, 19, 1472, 19},
    {"info_bar_1600x1200_ALLIED.bmp", 1472, 19, 1472, 19},
    {"interceptor_escort.bmp", 8, 8, 64, 18},
    {"losses_dialog.bmp", 871, 259, 1024, 768},
    {"main_screen.bmp", 1024, 768, 1024, 768},
    {"map_dialog.bmp", 1002, 584, 1024, 768},
    {"max_button_down.bmp", 8, 8, 100, 64},
    {"multiplayer_dialog.bmp", 364, 446, 1024, 768},
    {"network_choose_side_dialog.bmp", 414, 300, 1024, 768},
    {"network_server_dialog.bmp", 200, 259, 1024, 768},
    {"network_client_dialog.bmp", 220, 259, 1024, 768},
    {"new_units_dialog.bmp", 407, 490, 1024, 768},
    {"okay_message_dialog_1.bmp", 100, 160, 1024, 768},
    {"okay_message_dialog_2.bmp", 100, 160, 1024, 768},
    {"okay_message_dialog_3.bmp", 455, 160, 1024, 768},
    {"okay_cancel_message_dialog.bmp", 240, 142, 1024, 768},
    {"options_dialog_1.bmp", 905, 400, 1024, 768},
    {"options_dialog_2.bmp", 905, 400, 1024, 768},
    {"production_dialog.bmp", 830, 660, 1024, 768},
    {"properties_dialog_1.bmp", 850, 375, 1024, 768},
    {"properties_dialog_2.bmp", 850, 375, 1024, 768},
    {"purchase_unit_dialog.bmp", 890, 600, 1024, 768},
    {"reinforce_unit_dialog.bmp", 380, 171, 1024, 768},
    {"rename_dialog.bmp", 220, 136, 1024, 768},
    {"reports_dialog.bmp", 783, 455, 1024, 768},
    {"research_dialog.bmp", 716, 560, 1024, 768},
    {"research_table_dialog.bmp", 617, 400, 1024, 768},
    {"saved_game_dialog_1.bmp", 876, 480, 1024, 768},
    {"saved_game_dialog_2.bmp", 876, 480, 1024, 768},
    {"saved_game_dialog_3.bmp", 876, 480, 1024, 768},
    {"script_dialog.bmp", 829, 476, 1024, 768},
    {"select_campaign_dialog.bmp", 976, 510, 1024, 768},
    {"settings_dialog.bmp", 404, 490, 1024, 768},
    {"small_arrows.bmp", 8, 16, 64, 64},
    {"small_arrowsa.bmp", 8, 16, 64, 64},
    {"small_arrowsb.bmp", 8, 16, 64, 64},
    {"small_down_arrowa.bmp", 8, 8, 64, 64},
    {"small_down_arrowb.bmp", 8, 8, 64, 64},
    {"small_popup_message.bmp", 100, 20, 1024, 768},
    {"splash_1.bmp", 1024, 768, 1024, 768},
    {"splash_2.bmp", 1024, 768, 1024, 768},
    {"splash_message_dialog.bmp", 200, 60, 1024, 768},
    {"splash_summary_dialog_top.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_top_alt_1.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_top_alt_2.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_top_alt_3.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_top_alt_4.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_middle.bmp", 120, 1, 1024, 768},
    {"splash_summary_dialog_bottom.bmp", 120, 8, 1024, 768},
    {"splash_summary_dialog_spacer.bmp", 120, 1, 1024, 768},
    {"switch_disabled.bmp", 8, 8, 100, 64},
    {"switch_off.bmp", 8, 8, 100, 64},
    {"switch_on.bmp", 8, 8, 100, 64},
    {"upgrade_dialog.bmp", 362, 335, 1024, 768},
    {"war_map_dialog.bmp", 1002, 584, 1024, 768},
    {"yes_no_message_dialog_1.bmp", 220, 160, 1024, 768},
    {"yes_no_message_dialog_2.bmp", 220, 160, 1024, 768},
    {"yes_no_message_dialog_3.bmp", 455, 160, 1024, 768},
};

TEST(PictureValidator, InterfacePicturesHaveUsableSizes) {
  for (const Single& s : interface_singles) {
    std::string e;
    auto b = read_bmp(qv7::test::built_program_folder() / "Interface" / s.file, e);
    if (!b) {
      ADD_FAILURE() << s.file << ": " << e;
      // A picture that cannot be read is recorded as a failure, and the rest of the table is still
      // checked.
      continue;
    }
    EXPECT_TRUE(b->width >= s.min_w && b->height >= s.min_h && b->width <= s.max_w && b->height <= s.max_h)
        << s.file << " is " << b->width << "x" << b->height;
  }
}

// Faces and screens are drawn opaque; the key colour appears nowhere in them,
// so a transparent blit of any of them could never punch holes.
TEST(PictureValidator, OpaquePicturesNeverUseTheColourKey) {
  for (const Single& s : interface_singles) {
    std::string name = s.file;
    // Faces and screens are picked by parts of their file names; small controls such as the check
    // boxes, arrows and switches are passed over. A new opaque picture is checked only if its name
    // holds one of these parts.
    if (name.find("dialog") == std::string::npos && name.find("screen") == std::string::npos &&
        name.find("splash") == std::string::npos && name.find("_box_") == std::string::npos &&
        name.find("info_bar") == std::string::npos)
      continue;
    std::string e;
    auto b = read_bmp(qv7::test::built_program_folder() / "Interface" / s.file, e);
    ASSERT_TRUE(b) << s.file << ": " << e;
    std::size_t keyed = 0;
    // The comparison adds 1 for each key pixel, so a failure shows how many there are.
    for (std::uint32_t p : b->pixels) keyed += p == key;
    EXPECT_EQ(keyed, 0u) << s.file;
  }
}

// The reports and losses dialogs find the graph part under the mouse by the
// colour of the pixel there, so their faces must not show the strength
// colours of the majors inside the graph areas.
TEST(PictureValidator, GraphAreasAvoidTheGraphColours) {
  // Two ramps of six steps make twelve distinct colours. The first runs from (180, 216, 255) to
  // (0, 126, 255), the second from (230, 90, 90) to (230, 255, 255). Both use up their range at a
  // = 5: another step would take the unsigned red below zero in the first and push a channel past
  // 255 in the second.
  std::vector<std::uint32_t> colours;
  for (std::uint32_t a = 0; a < 6; ++a) {
    colours.push_back((180 - 36 * a) << 16 | (216 - 18 * a) << 8 | 255);
    colours.push_back(230u << 16 | (90 + 33 * a) << 8 | (90 + 33 * a));
  }
  // left and top belong to the area, right and bottom lie just outside it, as the loops below use
  // them.
  struct Area {
    const char* file;
    int left, top, right, bottom;
  };
  const Area areas[] = {{"reports_dialog.bmp", 16, 125, 331, 448},
                        {"reports_dialog.bmp", 370, 127, 782, 454},
                        {"losses_dialog.bmp", 31, 99, 870, 258}};
  for (const Area& a : areas) {
    std::string e;
    auto b = read_bmp(qv7::test::built_program_folder() / "Interface" / a.file, e);
    ASSERT_TRUE(b) << a.file << ": " << e;
    // Bmp::at does not check its arguments, so the picture must reach the area's right and bottom
    // edges before the scan starts.
    ASSERT_TRUE(b->width >= a.right && b->height >= a.bottom) << a.file;
    int hits = 0;
    for (int y = a.top; y < a.bottom; ++y)
      for (int x = a.left; x < a.right; ++x)
        for (std::uint32_t c : colours) hits += b->at(x, y) == c;
    EXPECT_EQ(hits, 0) << a.file;
  }
}

// The unit and resource boxes come in one width per window size and side; the
// three lower boxes must fit under the map view side by side.
TEST(PictureValidator, LowerBoxesFitTheirWindowWidth) {
  // The text is the part of the file name that stands for the window size, and the number is the
  // width the three boxes must share.
  const std::pair<const char*, int> sizes[] = {{"1024x768", 1024}, {"1280x1024", 1280}, {"1600x1200", 1600}};
  for (const char* side : {"AXIS", "ALLIED"}) {
    std::string e;
    // The date box has one picture per side for all three window sizes, so it is read once,
    // outside the size loop.
    auto date = read_bmp(qv7::test::built_program_folder() / "Interface" / (std::string("date_mini_map_box_") + side + ".bmp"), e);
    ASSERT_TRUE(date) << e;
    for (auto [size, width] : sizes) {
      auto unit = read_bmp(qv7::test::built_program_folder() / "Interface" / (std::string("unit_box_") + size + "_" + side + ".bmp"), e);
      auto res = read_bmp(qv7::test::built_program_folder() / "Interface" / (std::string("resource_box_") + size + "_" + side + ".bmp"), e);
      // Both reads share e, so if both fail the message gives only the second reason.
      ASSERT_TRUE(unit && res) << size << " " << side << ": " << e;
      // The narrowest window is the tight case: with the least widths of 378 and 339 checked below
      // and 271 for the date box, 988 of 1024 pixels are taken and 36 remain.
      EXPECT_LE(unit->width + date->width + res->width, width) << size << " " << side;
      // Unit texts reach x 377 of the unit box, resource texts x 338 of its box.
      EXPECT_GE(unit->width, 378) << size;
      // Columns count from 0, so a text that reaches x 338 needs a width of 339.
      EXPECT_GE(res->width, 339) << size;
      EXPECT_GE(unit->height, 99);
    }
  }
}

}  // namespace
