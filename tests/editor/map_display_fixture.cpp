/*
 * Opens a campaign in the editor with generated sprite sheets, so that a test can tell from one
 * pixel of the map surface which sheet and cell was drawn there. A sheet cell is key colour except
 * for a small block filled with a code made of sheet and cell number. use_synthetic_sheets links
 * these sheets into the test's program folder and has to run before open, whose install step
 * refreshes the surfaces. Afterwards block_pixel reads the spot where a sheet's block should
 * appear, by the same block_of table that placed it.
 */
#include "tests/editor/map_display_fixture.hpp"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "platform/dd/surface.hpp"
#include "platform/ui/menu.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

namespace {

// Red and blue are equal, so the value reads the same in either byte order.
constexpr std::uint32_t key_color = 0xFE00FE;

// A 24-bit bottom-up BMP. The pixel function is a template parameter, not a
// std::function: the test sources are compiled without optimisation, and
// the sheets run to millions of pixels.
template <class PIXEL>
void write_bmp(const std::string& path, std::int32_t w, std::int32_t h, const PIXEL& pixel) {
  // Rows are padded to four bytes: the flag sheet is 5 * 37 = 185 pixels wide, which takes 555
  // bytes and is stored as 556.
  const std::int32_t row_size = (w * 3 + 3) / 4 * 4;
  const std::uint32_t data_size = static_cast<std::uint32_t>(row_size * h);
  std::vector<unsigned char> out(54 + data_size, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + data_size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  put32(34, data_size);
  for (std::int32_t y = 0; y < h; ++y) {
    // The pixel function counts y from the top while the file stores the bottom row first, so y =
    // 0 goes to the last stored row.
    unsigned char* row = out.data() + 54 + static_cast<std::size_t>(row_size) * (h - 1 - y);
    for (std::int32_t x = 0; x < w; ++x) {
      const std::uint32_t p = pixel(x, y);
      // Blue, green, red: the low byte of a 0xRRGGBB value comes first.
      row[3 * x] = static_cast<unsigned char>(p);
      row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p >> 16);
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // A failure leaves only this function; the loop that writes the sheets goes on to the next one.
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

// The layout of one sheet. Its size in pixels is cells times cell size: the tile sheet is 10 * 128
// = 1280 wide and 24 * 64 = 1536 high.
struct SHEET_FILE {
  const char* name;
  SHEET_CODE sheet;
  std::int32_t columns, rows, cell_width, cell_height;
};

// Serves both the writing and the linking of the sheets. A sheet added here needs a case in
// block_of as well.
constexpr SHEET_FILE sheet_files[] = {
    {"tile_sprites.bmp", TILE_SHEET, 10, 24, 128, 64},
    {"national_tile_sprites.bmp", NATIONAL_SHEET, 10, 40, 128, 64},
    {"river_sprites.bmp", RIVER_SHEET, 10, 12, 128, 64},
    {"terrain_sprites.bmp", TERRAIN_SHEET, 10, 10, 128, 64},
    {"resource_sprites.bmp", RESOURCE_SHEET, 10, 14, 128, 77},
    {"unit_sprites_3d.bmp", UNIT_SHEET, 34, 24, 77, 71},
    {"unit_sprites_3d_mirrored.bmp", UNIT_MIRRORED_SHEET, 34, 24, 77, 71},
    {"unit_sprites_military.bmp", UNIT_MILITARY_SHEET, 34, 8, 77, 71},
    {"weather_border_sprites.bmp", WEATHER_BORDER_SHEET, 10, 5, 128, 64},
    {"border_sprites.bmp", BORDER_SHEET, 10, 4, 128, 64},
    {"flag_sprites.bmp", FLAG_SHEET, 5, 10, 37, 36},
    {"flag_sprites_mirrored.bmp", FLAG_MIRRORED_SHEET, 5, 10, 37, 36},
    {"military_flag_sprites.bmp", MILITARY_FLAG_SHEET, 5, 10, 34, 22},
    {"strength_sprites.bmp", STRENGTH_SHEET, 8, 2, 18, 17},
    {"resource_level_sprites.bmp", RESOURCE_LEVEL_SHEET, 8, 2, 14, 12},
    {"unit_level_sprites.bmp", UNIT_LEVEL_SHEET, 8, 15, 10, 9},
    {"mode_sprites.bmp", MODE_SHEET, 6, 1, 14, 12},
    {"counter_sprites.bmp", COUNTER_SHEET, 8, 3, 128, 64},
    {"tile_outline.bmp", OUTLINE_SHEET, 1, 1, 128, 64},
    {"yellow_tile_outline.bmp", YELLOW_OUTLINE_SHEET, 1, 1, 128, 64},
};

}  // namespace

// Gives the block as left, top, right, bottom within a cell, right and bottom excluded. The river
// and terrain blocks reach into the tile block, but not over its pixel 41, 17, the one block_pixel
// reads, so in cells of equal size these layers can be told apart.
plat::Rect block_of(SHEET_CODE sheet) {
  switch (sheet) {
    // The middle of a tile: no neighbour's middle reaches it.
    case TILE_SHEET: return {40, 16, 88, 48};
    case NATIONAL_SHEET: return {16, 24, 26, 34};
    case RIVER_SHEET: return {34, 24, 44, 34};
    case TERRAIN_SHEET: return {48, 24, 58, 34};
    // Rows 5 to 19 show the top-edge trim, rows 66 to 75 the bottom one.
    case RESOURCE_SHEET: return {62, 5, 72, 20};
    case UNIT_SHEET:
    case UNIT_MIRRORED_SHEET:
    // The mirrored sheets keep the block at 20 to 30 instead of moving it to 47 to 57, so a test
    // reads the same spot whichever way the unit faces.
    case UNIT_MILITARY_SHEET: return {20, 40, 30, 50};
    case WEATHER_BORDER_SHEET: return {90, 10, 100, 20};
    case BORDER_SHEET: return {100, 40, 110, 50};
    case FLAG_SHEET:
    case FLAG_MIRRORED_SHEET: return {10, 10, 20, 20};
    case MILITARY_FLAG_SHEET: return {5, 5, 12, 12};
    case STRENGTH_SHEET: return {1, 1, 4, 4};
    case RESOURCE_LEVEL_SHEET:
    case UNIT_LEVEL_SHEET:
    // Two pixels square is the least that works here: block_pixel reads one pixel in from the
    // corner, at 2, 2, which is the block's last pixel.
    case MODE_SHEET: return {1, 1, 3, 3};
    case COUNTER_SHEET: return {110, 50, 120, 60};
    case OUTLINE_SHEET: return {60, 0, 68, 2};
    // The bottom two rows, while the other outline uses the top two, so both can be seen on one
    // tile.
    case YELLOW_OUTLINE_SHEET: return {60, 62, 68, 64};
  }
  // An empty block, with which a sheet would consist of key colour alone.
  return {};
}

namespace {

// The numbered sheets are the same for every test: written once per run into
// a folder of their own. Linked from each test's program folder, as the real
// sheets are, they are files the picture caches know from the second test on
// instead of fresh ones read again and again.
const std::string& synthetic_sheet_folder() {
  static const TempFolder folder;
  // The lambda runs once, when this static is initialized on the first call. It writes into
  // folder, which therefore has to be declared first; the folder lives until the program ends, so
  // the links of later tests stay valid.
  [[maybe_unused]] static const bool written = [] {
    for (const SHEET_FILE& file : sheet_files) {
      const plat::Rect block = block_of(file.sheet);
      const std::int32_t w = file.columns * file.cell_width;
      const std::int32_t h = file.rows * file.cell_height;
      write_bmp(folder.host() + "/" + file.name, w, h, [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
        // The editor takes a sheet's transparent colour from its top left pixel, so this one must
        // be the key whatever the blocks are.
        if (x == 0 && y == 0) return key_color;
        const std::int32_t cx = x % file.cell_width;
        const std::int32_t cy = y % file.cell_height;
        const bool in_block = (block.contains(cx, cy)) ||
                              (file.sheet == RESOURCE_SHEET && cx >= 62 && cx < 72 && cy >= 66 && cy < 76);
        if (!in_block) return key_color;
        // Cells count from 1, row by row. On the tile sheet the pixel 170, 90 lies in row 1 and
        // column 1, both counted from 0, which gives 1 * 10 + 1 + 1 = 12.
        const std::int32_t cell = (y / file.cell_height) * file.columns + x / file.cell_width + 1;
        return MapDisplayFixture::code(file.sheet, cell);
      });
    }
    return true;
  }();
  return folder.host();
}

}  // namespace

void MapDisplayFixture::use_synthetic_sheets() {
  const std::string& sheets = synthetic_sheet_folder();
  for (const SHEET_FILE& file : sheet_files) {
    // The program folder links its sheets: replace the link, not what it points to.
    const std::filesystem::path link = temp.host() + "/Bitmaps/" + file.name;
    // Removing acts on the link itself, and is needed because a symlink cannot be created over an
    // existing path.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(sheets + "/" + file.name, link);
  }
}

editor::MAIN_WINDOW& MapDisplayFixture::open(const ref<CAMPAIGN>& campaign, std::int32_t screen_width,
                                             std::int32_t screen_height) {
  skip_video_mode_dialog();
  // At a width of 1024 the window size already in the settings file stands, whatever height is
  // given. Other widths write both lines, before start so that the editor finds them.
  if (screen_width != 1024) {
    set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + std::to_string(screen_width));
    set_ini_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + std::to_string(screen_height));
  }
  editor::MAIN_WINDOW& w = start(screen_width, screen_height);
  install(w, campaign);
  return w;
}

void MapDisplayFixture::install(editor::MAIN_WINDOW& w, const ref<CAMPAIGN>& campaign) {
  // Set first, since set_check and edit_layer below work on this pointer.
  window = &w;
  // Open's order: sheets, tool bar, rules object, view, convoy routes,
  // full menu bar and the tile layer.
  w.set_support_file_paths();
  w.refresh_surfaces();
  w.set_tool_bar();
  w.set_initialized(true);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, w.execution_path());
  w.set_game(game);
  w.set_map_offsets(0, 0);
  w.reset_last_map_position();
  // The size has to be known before set_map_rect, which derives the rectangle from it.
  w.set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
  w.set_map_rect();
  w.handle_active_convoy_event_list();
  w.handle_inactive_convoy_event_list();
  w.set_menu(&w.main_menu());
  set_check(40022, true);
  set_check(40021, false);
  set_check(40023, true);
  w.set_status_bar();
  edit_layer(40026);
  w.set_current_map(campaign->tile_map());
  w.reset_map_surface_data();
  w.invalidate();
  w.set_last_saved_campaign(campaign);
}

void MapDisplayFixture::set_check(std::int32_t item, bool checked) {
  window->main_menu().check_item(static_cast<std::uint32_t>(item),
                                 plat::MF_BYCOMMAND | (checked ? plat::MF_CHECKED : plat::MF_UNCHECKED));
}

void MapDisplayFixture::edit_layer(std::int32_t item) {
  // Checks one of the six layer items and clears the others, like a radio group. A number outside
  // 40026 to 40031 would leave all six unchecked.
  for (std::int32_t layer = 40026; layer <= 40031; ++layer) set_check(layer, layer == item);
}

std::uint32_t MapDisplayFixture::pixel(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const {
  const plat::Point p = window->map_surface_pixel(x, y);
  const auto& bitmap = window->map_surface()->bitmap();
  const std::int32_t px = p.x + dx;
  const std::int32_t py = p.y + dy;
  // Outside the surface the answer has its top byte set, which no real pixel can have after the
  // mask below, so a miss never passes for a colour.
  if (px < 0 || py < 0 || px >= bitmap->width() || py >= bitmap->height()) return 0xFFFFFFFF;
  return bitmap->pixel(px, py) & 0xFFFFFF;
}

std::uint32_t MapDisplayFixture::block_pixel(SHEET_CODE sheet, std::int32_t x, std::int32_t y, std::int32_t dx,
                                             std::int32_t dy) const {
  const plat::Rect block = block_of(sheet);
  // One pixel inside the block's corner: a tile is read at 41, 17 of its cell. dx and dy shift the
  // spot for sprites whose cell does not begin at the tile's own corner.
  return pixel(x, y, dx + block.left + 1, dy + block.top + 1);
}

}  // namespace qv7::test
