/*
 * Composes a small fixed sample map that shows the sheets working together. It first chooses a
 * tile picture for every cell, matching coast cells to the catalogue by their land sides. It then
 * stamps the layers from tiles up to units and markers, so each pass covers the ones before it.
 * The positions and cell numbers are fixed by hand to show a spread of pictures.
 */
#include "tools/contact_sheet/map_preview.hpp"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tools/catalogue/tile_catalogue.hpp"
#include "tools/contact_sheet/bmp_file.hpp"
#include "tools/contact_sheet/map_canvas.hpp"

namespace qv7::contact {

namespace {

constexpr int cols = 16, rows = 9;

// Land of the sample: an island with a bay and a lake-like inlet.
bool land(int x, int y) {
  // Everything off the map counts as sea, so callers may pass a neighbour's position unchecked.
  if (x < 0 || y < 0 || x >= cols || y >= rows) return false;
  static const char* map[rows] = {
      "................",
      "..####....###...",
      ".#######.#####..",
      ".##############.",
      "..#####..######.",
      "..####....#####.",
      "...###...######.",
      "....##....####..",
      "................"};
  return map[y][x] == '#';
}

// Neighbour across side s (0 NE, 1 SE, 2 SW, 3 NW) of column x, row y.
void neighbour(int x, int y, int s, int& nx, int& ny) {
  // Odd columns sit half a tile lower, so the row change depends on the column: north-east of
  // column 4, row 3 is column 5, row 2, but of column 5, row 3 it is column 6, row 3.
  bool odd = x % 2;
  nx = x + (s < 2 ? 1 : -1);
  ny = (s == 0 || s == 3) ? (odd ? y : y - 1) : (odd ? y + 1 : y);
}

}  // namespace

void write_map_preview(const std::string& folder, const std::string& out) {
  const std::string b = folder + "/Bitmaps/";
  Picture tiles = read_bmp(b + "tile_sprites.bmp"), terrain = read_bmp(b + "terrain_sprites.bmp"),
          rivers = read_bmp(b + "river_sprites.bmp"), resources = read_bmp(b + "resource_sprites.bmp"),
          units = read_bmp(b + "unit_sprites_3d.bmp"), counters = read_bmp(b + "counter_sprites.bmp"),
          grid = read_bmp(b + "tile_outline.bmp"), national = read_bmp(b + "national_tile_sprites.bmp"),
          borders = read_bmp(b + "border_sprites.bmp"), flags = read_bmp(b + "flag_sprites.bmp"),
          strength = read_bmp(b + "strength_sprites.bmp"), modes = read_bmp(b + "mode_sprites.bmp"),
          activation = read_bmp(b + "activation_sprites.bmp"), levels = read_bmp(b + "unit_level_sprites.bmp"),
          military = read_bmp(b + "unit_sprites_military.bmp"), military_flags = read_bmp(b + "military_flag_sprites.bmp");
  // The extra 64 makes room for the right half of the last column and the lowered odd columns.
  Canvas c(64 * cols + 64, 64 * rows + 64);
  auto px = [](int x) { return 64 * x; };
  auto py = [](int x, int y) { return 64 * y + 32 * (x % 2) + 16; };
  std::vector<int> picture(cols * rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      int pic;
      // Varies the full land pictures, 67 to 72.
      if (land(x, y)) pic = 67 + (x + y) % 6;
      else {
        // A sea tile shows land along each side whose neighbour is land.
        std::uint32_t e = 0;
        // Builds the mask in the catalogue's edge_id form, whole-side bit included, or no entry
        // would match. Land to the north-east alone gives 0x1000F, which is picture 1.
        for (int s = 0; s < 4; ++s) {
          int nx, ny;
          neighbour(x, y, s, nx, ny);
          if (land(nx, ny)) e |= (0xFu << (4 * s)) | (1u << (16 + s));
        }
        // Open sea, 73 to 80, stands when no side has land. The search does not stop at a match,
        // so the last one wins: land on all four sides matches 67 to 72 and gives 72.
        pic = 73 + (x * 3 + y) % 8;
        for (int i = 1; i <= catalogue::land_tile_count && e; ++i)
          if (catalogue::tile_edge_ids[i] == e) pic = i;
      }
      picture[y * cols + x] = pic;
    }
  // Layers in drawing order; even columns of a row before odd ones.
  auto each = [&](auto&& f) {
    for (int y = 0; y < rows; ++y)
      for (int parity = 0; parity < 2; ++parity)
        for (int x = parity; x < cols; x += 2) f(x, y);
  };
  // Rows 6 to 8 use the next block of 80 tile pictures, so two blocks show on one map.
  each([&](int x, int y) { c.sprite(tiles, 128, 64, picture[y * cols + x] + (y >= 6 ? 80 : 0), px(x), py(x, y)); });
  // National colours on the eastern half (controller 5), western (controller 2).
  each([&](int x, int y) {
    // Coast pictures are tinted as well as land. The tint starts at column 11, and 72 * 4 skips
    // the blocks of controllers 1 to 4.
    if (land(x, y) || picture[y * cols + x] <= catalogue::land_tile_count)
      if (x >= 11) c.sprite(national, 128, 64, picture[y * cols + x] + 72 * 4, px(x), py(x, y));
  });
  each([&](int x, int y) {
    // Column 10 is even, so the same row of column 11 is its south-east neighbour; the border thus
    // runs along the edge of the tint.
    if (land(x, y) && x == 10 && land(x + 1, y)) c.sprite(borders, 128, 64, 1, px(x), py(x, y));
  });
  // Piece 5 has the north-east and south-west sides.
  each([&](int x, int y) { if (land(x, y) && y == 3 && x >= 3 && x <= 8) c.sprite(rivers, 128, 64, 5, px(x), py(x, y)); });
  each([&](int x, int y) {
    if (!land(x, y)) return;
    // Pictures 1 to 11 are forest and 12 to 22 mountain.
    if ((x + 2 * y) % 5 == 0) c.sprite(terrain, 128, 64, 1 + (x % 11), px(x), py(x, y));
    if ((x * 7 + y) % 9 == 0) c.sprite(terrain, 128, 64, 12 + (y % 11), px(x), py(x, y));
  });
  each([&](int x, int y) { c.sprite(grid, 128, 64, 1, px(x), py(x, y)); });
  // Column, row and resource picture. 12 is a western capital, 19 the own capital of major 5, and
  // 25 a fortification covering north, north-east and east.
  const int res_at[][3] = {{3, 2, 12}, {12, 3, 19}, {6, 5, 9}, {13, 6, 2}, {9, 2, 3}, {2, 3, 1}, {7, 4, 25}};
  // Sheet offsets as the map drawing places them within the tile cell.
  for (auto& r : res_at) {
    c.sprite(resources, 128, 77, r[2], px(r[0]), py(r[0], r[1]) - 13);
    // The two capitals alone get a flag, in the cell of their controller.
    if (r[2] == 12 || r[2] == 19) c.sprite(flags, 37, 36, r[2] == 12 ? 2 : 5, px(r[0]) + 24, py(r[0], r[1]) - 12);
  }
  // Column, row, unit sheet row and slot. Row 5 with slot 15 is cell 34 * 4 + 15 = 151, an air
  // fleet; slots 25 and 28 are a battleship and a submarine, placed on sea cells.
  const int units_at[][4] = {{4, 3, 2, 2}, {5, 2, 2, 10}, {12, 4, 5, 1}, {13, 5, 5, 3}, {11, 2, 5, 15}, {8, 1, 1, 25}, {14, 7, 5, 28}};
  for (auto& u : units_at) {
    c.sprite(counters, 128, 64, u[2], px(u[0]), py(u[0], u[1]));
    c.sprite(units, 77, 71, 34 * (u[2] - 1) + u[3], px(u[0]) + 24, py(u[0], u[1]) - 12);
    c.sprite(strength, 18, 17, u[2], px(u[0]) + 55, py(u[0], u[1]) + 31);
    c.sprite(levels, 10, 9, 8 + u[2], px(u[0]) + 44, py(u[0], u[1]) + 40);
    c.sprite(activation, 18, 21, u[2], px(u[0]) + 88, py(u[0], u[1]) + 25);
    // The air fleet is the one unit here that shows a mode marker.
    if (u[3] == 15) c.sprite(modes, 14, 12, 1, px(u[0]) + 75, py(u[0], u[1]) + 37);
  }
  // A row of flat counters in the sea below the island: military symbols
  // with their markers, as the map draws them with 3-D units off.
  for (int k = 0; k < 6; ++k) {
    // Gives columns 1, 3 ... 11 and slots 1, 6 ... 26. The map's last row is all sea, and its
    // lowered odd columns still end inside the canvas.
    int x = 1 + 2 * k, y = 8, row = k < 3 ? 2 : 5, slot = 1 + k * 5;
    // Flat counters follow the eight used above, so row 2 takes cell 10 and row 5 cell 13.
    c.sprite(counters, 128, 64, 8 + row, px(x), py(x, y));
    c.sprite(military, 77, 71, 34 * (row - 1) + slot, px(x) + 24, py(x, y) - 12);
    c.sprite(strength, 18, 17, row, px(x) + 55, py(x, y) + 25);
    c.sprite(activation, 18, 21, row, px(x) + 88, py(x, y) + 18);
    if (k == 0) c.sprite(military_flags, 34, 22, 9, px(x) + 48, py(x, y) - 2);
  }
  save_png(out, c);
}

}  // namespace qv7::contact
