#pragma once
// The editor with a campaign installed the way Open installs one (sheets,
// tool bar, rules object, view, convoy routes, full menu bar, tile layer),
// optionally over synthetic sprite sheets whose cells are numbered: each
// cell paints a small block in the colour (sheet, cell number), the rest of
// the cell is the sheet's transparent colour, so a pixel of the map surface
// tells which cell of which sheet was drawn there.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"
#include "editor/main_window.hpp"
#include "platform/gfx/rect.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::test {

// Sheet numbers of the synthetic sheets (the red channel of a block).
enum SHEET_CODE : std::int32_t {
  TILE_SHEET = 1,
  NATIONAL_SHEET,
  RIVER_SHEET,
  TERRAIN_SHEET,
  RESOURCE_SHEET,
  UNIT_SHEET,
  UNIT_MIRRORED_SHEET,
  UNIT_MILITARY_SHEET,
  WEATHER_BORDER_SHEET,
  BORDER_SHEET,
  FLAG_SHEET,
  FLAG_MIRRORED_SHEET,
  MILITARY_FLAG_SHEET,
  STRENGTH_SHEET,
  RESOURCE_LEVEL_SHEET,
  UNIT_LEVEL_SHEET,
  MODE_SHEET,
  COUNTER_SHEET,
  OUTLINE_SHEET,
  YELLOW_OUTLINE_SHEET,
};

// A 40 x 30 campaign with every layer (the program's own sheets), for
// screenshots.
ref<CAMPAIGN> showcase();

// Where a sheet's block lies inside each of its cells.
plat::Rect block_of(SHEET_CODE sheet);

class MapDisplayFixture : public EditorFixture {
 public:
  // Replaces the program folder's sheets by numbered ones.
  void use_synthetic_sheets();
  // Starts the editor (no video mode dialog) and installs the campaign.
  editor::MAIN_WINDOW& open(const ref<CAMPAIGN>& campaign, std::int32_t screen_width = 1024,
                            std::int32_t screen_height = 768);
  // Installs the campaign in the started editor in Open's order.
  void install(editor::MAIN_WINDOW& w, const ref<CAMPAIGN>& campaign);
  // Checks the layer item (40026 tiles .. 40031 weather) and no other.
  void edit_layer(std::int32_t item);
  void set_check(std::int32_t item, bool checked);
  // The map surface's pixel at map position (x, y) plus (dx, dy), as
  // 0x00RRGGBB; and as (sheet << 16 | cell) for the synthetic sheets.
  std::uint32_t pixel(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;
  // The pixel of a sheet's block at map position (x, y), the sheet drawn at
  // the given offset within the tile.
  std::uint32_t block_pixel(SHEET_CODE sheet, std::int32_t x, std::int32_t y, std::int32_t dx = 0,
                            std::int32_t dy = 0) const;
  static std::uint32_t code(std::int32_t sheet, std::int32_t cell) {
    return static_cast<std::uint32_t>(sheet) << 16 | static_cast<std::uint32_t>(cell);
  }

  editor::MAIN_WINDOW* window = nullptr;
};

}  // namespace qv7::test
