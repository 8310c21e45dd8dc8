/*
 * Draws a stored campaign's map by stamping sheet cells onto one Canvas and saves it as a PNG. All
 * sheets are loaded before drawing starts. Each layer is a full pass over the map that shares the
 * same position helpers, and later passes cover earlier ones, so the order of the passes is the
 * stacking order.
 */
#include "tools/contact_sheet/campaign_map.hpp"

#include <stdexcept>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tools/catalogue/tile_catalogue.hpp"
#include "tools/contact_sheet/map_canvas.hpp"

namespace qv7::contact {

void write_campaign_map(const std::string& folder, const std::string& campaign_file, const std::string& out) {
  const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(campaign_file));
  if (!campaign) throw std::runtime_error(campaign_file + " is not a campaign");
  const std::string b = folder + "/Bitmaps/";
  const Picture tiles = read_bmp(b + "tile_sprites.bmp"), national = read_bmp(b + "national_tile_sprites.bmp"),
                rivers = read_bmp(b + "river_sprites.bmp"), terrain = read_bmp(b + "terrain_sprites.bmp"),
                resources = read_bmp(b + "resource_sprites.bmp"),
                units = read_bmp(b + "unit_sprites_3d.bmp"), counters = read_bmp(b + "counter_sprites.bmp");
  const auto& tile_map = *campaign->tile_map();
  const int cols = tile_map.width(), rows = tile_map.height();
  // Cells are 128 wide but step by 64, so the last column needs the extra 64; an odd column ends
  // at 64 * rows + 48.
  Canvas c(64 * cols + 64, 64 * rows + 64);
  auto px = [](int x) { return 64 * x; };
  auto py = [](int x, int y) { return 64 * y + 32 * (x % 2) + 16; };
  // Even columns of a row before odd ones, as the map draws them.
  auto each = [&](auto&& f) {
    // Odd columns lie 32 lower and overlap their even neighbours, so within a row they go on top.
    for (int y = 0; y < rows; ++y)
      for (int parity = 0; parity < 2; ++parity)
        for (int x = parity; x < cols; x += 2) f(x, y);
  };
  each([&](int x, int y) {
    const auto& tile = tile_map.item_at(x, y);
    if (!tile) return;
    c.sprite(tiles, 128, 64, tile->index(), px(x), py(x, y));
    // Each controller has a block of 72 land pictures: picture 10 under controller 3 is cell 154.
    // An open sea index would run into the next controller's block.
    if (tile->index() <= catalogue::land_tile_count && tile->control_id() >= 1 && tile->control_id() <= 45)
      c.sprite(national, 128, 64, tile->index() + 72 * (tile->control_id() - 1), px(x), py(x, y));
  });
  each([&](int x, int y) {
    if (const auto& river = campaign->river_map()->item_at(x, y))
      c.sprite(rivers, 128, 64, river->index(), px(x), py(x, y));
  });
  each([&](int x, int y) {
    if (const auto& piece = campaign->terrain_map()->item_at(x, y))
      c.sprite(terrain, 128, 64, piece->index(), px(x), py(x, y));
  });
  // The 77-high cell starts 13 higher, so its foot meets that of the 64-high tile.
  each([&](int x, int y) {
    if (const auto& resource = campaign->resource_map()->item_at(x, y))
      c.sprite(resources, 128, 77, resource->index(), px(x), py(x, y) - 13);
  });
  // A sheet row holds 34 units: index 34 gives counter 1, index 35 counter 2.
  each([&](int x, int y) {
    const auto& unit = campaign->unit_map()->item_at(x, y);
    if (!unit) return;
    // The counter in the colour of the unit's row of the unit sheet.
    c.sprite(counters, 128, 64, (unit->index() - 1) / 34 + 1, px(x), py(x, y));
    c.sprite(units, 77, 71, unit->index(), px(x) + 24, py(x, y) - 12);
  });
  save_png(out, c);
}

}  // namespace qv7::contact
