// The border layers along tile sides: national borders, weather-zone and
// primary weather borders, the ice edge of frozen seas, and the storms.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/weather.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;

// The order is relied on: draw_weather_border uses the value as the row of weather_pairs, and the
// frozen sea tables list their first four entries in the same order.
enum SIDE { north_east, south_east, north_west, south_west };

// The tile sharing the side, when it lies on the map (it may lie outside
// the view). Odd columns sit half a tile lower than even ones.
bool side_neighbour(SIDE side, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                    std::int32_t& nx, std::int32_t& ny) {
  // The parity of the absolute column decides the row. From (4, 3) the north-east side leads to
  // (5, 2) and the south-east to (5, 3); from (5, 3) they lead to (6, 3) and (6, 4).
  const bool even = x % 2 == 0;
  switch (side) {
    case north_east:
      nx = x + 1;
      ny = even ? y - 1 : y;
      break;
    case south_east:
      nx = x + 1;
      ny = even ? y : y + 1;
      break;
    case north_west:
      nx = x - 1;
      ny = even ? y - 1 : y;
      break;
    case south_west:
      nx = x - 1;
      ny = even ? y : y + 1;
      break;
  }
  // The coordinates are written even when they lie off the map, so a caller must test the result
  // before it indexes a map with them.
  return nx >= 0 && nx <= width - 1 && ny >= 0 && ny <= height - 1;
}

// A bit is numbered from the lowest, starting at 0: an edge_id of 65536 carries flag 16 and no
// other.
bool has_flag(std::int32_t edge_id, std::int32_t bit) { return ((edge_id >> bit) & 1) != 0; }

// Bit numbers to test in the edge_id of the tile being drawn and of its neighbour, and the sprite
// number within a style or block that goes with them.
struct FLAG_PAIR {
  std::int32_t own, facing, piece;
};

// The first pair whose flags the two tiles carry gives the piece; 0 none.
template <std::size_t N>
std::int32_t matching_piece(const FLAG_PAIR (&pairs)[N], std::int32_t own_edges, std::int32_t facing_edges) {
  // Table order is priority. On the north-east side, tiles that match both 16/18 and 3/9 get piece
  // 1, because that pair stands first.
  for (const FLAG_PAIR& pair : pairs)
    if (has_flag(own_edges, pair.own) && has_flag(facing_edges, pair.facing)) return pair.piece;
  return 0;
}

// Two tables are enough here, since national borders are drawn from the left tile only. The pieces
// run from 1 to 10 across both tables, odd for north-east and even for south-east, which fits the
// ten sprites per border style.
constexpr FLAG_PAIR national_north_east[] = {{16, 18, 1}, {3, 9, 7}, {2, 8, 9}, {1, 11, 3}, {0, 10, 5}};
constexpr FLAG_PAIR national_south_east[] = {{17, 19, 2}, {5, 15, 8}, {4, 14, 10}, {7, 13, 4}, {6, 12, 6}};

// Rows follow SIDE. The two western rows repeat the opposite eastern row with own and facing
// swapped, but with pieces of their own: 17/19 gives piece 2 on the south-east side, 19/17 gives
// piece 4 on the north-west. A changed pair must be changed in both rows.
constexpr FLAG_PAIR weather_pairs[4][5] = {
    {{16, 18, 1}, {3, 9, 5}, {1, 11, 7}, {2, 8, 17}, {0, 10, 19}},
    {{17, 19, 2}, {7, 13, 10}, {5, 15, 12}, {6, 12, 14}, {4, 14, 16}},
    {{19, 17, 4}, {13, 7, 6}, {15, 5, 8}, {12, 6, 18}, {14, 4, 20}},
    {{18, 16, 3}, {9, 3, 9}, {11, 1, 11}, {8, 2, 13}, {10, 0, 15}},
};

}  // namespace

// Draws a border only between two land tiles of different countries, so a coast gets none. A
// neighbour just outside the view still counts, which keeps the border complete at the view's
// edge.
void GAME_DRAW_WINDOW::draw_border_on_map_surface() {
  try {
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const window::SPRITE_ARRAY& pieces = must(border_sprite_array);
    const VISIBLE_BLOCK block = visible_block(*this);
    for (std::int32_t y = block.y0; y <= block.y1; ++y)
      for (std::int32_t x = block.x0; x <= block.x1; ++x) {
        const ref<TILE>& tile = tiles.item_at(x, y);
        if (!tile || !block.holds_cell(x, y) || tile->country_id() == IDS::sea_id) continue;
        // Each side is drawn once, from the tile on its left.
        for (const SIDE side : {north_east, south_east}) {
          std::int32_t nx = 0;
          std::int32_t ny = 0;
          if (!side_neighbour(side, x, y, map_width(), map_height(), nx, ny)) continue;
          const ref<TILE>& neighbour = tiles.item_at(nx, ny);
          if (!neighbour || neighbour->country_id() == IDS::sea_id || neighbour->country_id() == tile->country_id())
            continue;
          // Both tiles must carry matching edge flags. A difference in country alone gives no
          // piece.
          const std::int32_t piece = side == north_east
                                         ? matching_piece(national_north_east, tile->edge_id(), neighbour->edge_id())
                                         : matching_piece(national_south_east, tile->edge_id(), neighbour->edge_id());
          // Styles lie one after another in blocks of ten: style 2 with piece 7 is item 27. Piece
          // 0 has to be skipped, as style 2 would otherwise pick item 20, the last piece of style
          // 1.
          if (piece != 0) draw_sprite_on_map_surface(border_surface_, must(pieces.item(border_style * 10 + piece)), x, y);
        }
      }
  } catch (...) {
    rescue("draw_border_on_map_surface");
  }
}

// Compares the zone() values of neighbouring tiles; the primary() values are left to the sister
// method below.
void GAME_DRAW_WINDOW::draw_weather_zone_border_on_map_surface() {
  try {
    draw_weather_border(false);
  } catch (...) {
    rescue("draw_weather_zone_border_on_map_surface");
  }
}

// Compares primary() values instead, on the same surfaces and with the same side tables.
void GAME_DRAW_WINDOW::draw_primary_weather_border_on_map_surface() {
  try {
    draw_weather_border(true);
  } catch (...) {
    rescue("draw_primary_weather_border_on_map_surface");
  }
}

// Every piece lies on the milder tile's side and comes from the harsher
// tile's block, so each side between two tiles is drawn at most once.
void GAME_DRAW_WINDOW::draw_weather_border(bool primary) {
  const CAMPAIGN& campaign = must(must(game_).campaign());
  const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
  const MAP<std::int32_t>& zones = must(campaign.weather_map());
  const GAME_LIST<ref<WEATHER>>& records = must(campaign.weather_zone_list());
  const window::SPRITE_ARRAY& pieces = must(weather_border_sprite_array);
  // Map value 0 means the tile has no weather record and gives null. Other values are positions in
  // the list, which keeps ownership of the record.
  auto record = [&](std::int32_t number) -> const WEATHER* {
    return number == 0 ? nullptr : records.i_th(number).get();
  };
  const VISIBLE_BLOCK block = visible_block(*this);
  for (std::int32_t y = block.y0; y <= block.y1; ++y)
    for (std::int32_t x = block.x0; x <= block.x1; ++x) {
      const ref<TILE>& tile = tiles.item_at(x, y);
      if (!tile || !block.holds_cell(x, y) || tile->country_id() == IDS::sea_id) continue;
      const WEATHER* own = record(zones.item_at(x, y));
      // All four sides are needed, unlike for national borders, because the harsher tile may lie
      // on either side of the milder one. Seen from the harsher tile the same side fails the test
      // below.
      for (const SIDE side : {north_east, south_east, north_west, south_west}) {
        std::int32_t nx = 0;
        std::int32_t ny = 0;
        if (!side_neighbour(side, x, y, map_width(), map_height(), nx, ny)) continue;
        const ref<TILE>& neighbour = tiles.item_at(nx, ny);
        if (!neighbour || neighbour->country_id() == IDS::sea_id) continue;
        const WEATHER* other = record(zones.item_at(nx, ny));
        std::int32_t base = -1;
        if (!primary) {
          // A missing record counts as zone 0 here. Next to it, zone 1 selects the block at 0 and
          // zone 2 the block at 24; zone 1 beside zone 2 also takes the block at 24.
          if ((!own || own->zone() == 0) && other && other->zone() != 0) base = 24 * (other->zone() - 1);
          else if (own && own->zone() == 1 && other && other->zone() == 2) base = 24;
        } else {
          // Here a tile without a record draws nothing, since both cases need own. A tile with
          // zone 0 and primary 0 borders on any non-zero primary, and primary 1 borders on primary
          // 2.
          const bool harsher = (own && own->zone() == 0 && own->primary() == 0 && other && other->primary() != 0) ||
                               (own && own->primary() == 1 && other && other->primary() == 2);
          // Primary 1 has its own block at 48, while primary 2 shares the block at 0 with zone 1
          // of the other mode.
          if (harsher) base = other->primary() == 1 ? 48 : 0;
        }
        // Base 0 is a valid block, so only the negative start value means that there is no border.
        if (base < 0) continue;
        const std::int32_t piece = matching_piece(weather_pairs[side], tile->edge_id(), neighbour->edge_id());
        if (piece == 0) continue;
        // Pieces count from 1 inside a block: base 24 with piece 5 is item 29.
        const window::SPRITE& sprite = must(pieces.item(base + piece));
        draw_sprite_on_map_surface(weather_border_surface_, sprite, x, y);
        // Highlighted positions get the same sprite on the light surface too, so the border is
        // present in both versions of the map.
        if (highlighted_position(*new_map_position(x, y)))
          draw_sprite_on_map_surface(light_weather_border_surface_, sprite, x, y);
      }
    }
}

// The ice edge is painted onto the tile that is not frozen, over all eight neighbours. The country
// is not tested, so land and sea tiles both take part.
void GAME_DRAW_WINDOW::draw_frozen_sea_border_on_map_surface() {
  try {
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<std::int32_t>& zones = must(campaign.weather_map());
    const GAME_LIST<ref<WEATHER>>& records = must(campaign.weather_zone_list());
    // Number 0 must be ruled out first, because it stands for no record and is not a list
    // position.
    auto frozen_zone = [&](std::int32_t x, std::int32_t y) {
      const std::int32_t number = zones.item_at(x, y);
      return number != 0 && must(records.i_th(number)).zone() == 1;
    };
    const VISIBLE_BLOCK block = visible_block(*this);
    for (std::int32_t y = block.y0; y <= block.y1; ++y)
      for (std::int32_t x = block.x0; x <= block.x1; ++x) {
        const ref<TILE>& tile = tiles.item_at(x, y);
        if (!tile || !block.holds_cell(x, y) || frozen_zone(x, y)) continue;
        const std::int32_t edges = tile->edge_id();
        const bool even = x % 2 == 0;
        // The four sides, then the tiles touching the four corners.
        const std::int32_t neighbours[8][2] = {{x + 1, even ? y - 1 : y}, {x + 1, even ? y : y + 1},
                                               {x - 1, even ? y - 1 : y}, {x - 1, even ? y : y + 1},
                                               {x, y - 1},                {x + 2, y},
                                               {x, y + 1},                {x - 2, y}};
        // The flag bit of the whole side, the first of its four consecutive part bits, the piece
        // for a side without flags, and the pieces for the part bits in order.
        struct SIDE_PIECES {
          std::int32_t whole, first_part, full, parts[4];
        };
        static constexpr SIDE_PIECES sides[4] = {
            {16, 0, 1, {5, 17, 7, 19}}, {17, 4, 2, {10, 14, 12, 16}}, {19, 12, 4, {8, 20, 6, 18}},
            {18, 8, 3, {11, 15, 9, 13}}};
        // A corner piece and the six flags that must all be clear for it: the two adjoining whole
        // sides and the two part bits of each that lie nearest the corner.
        struct CORNER {
          std::int32_t piece, flags[6];
        };
        // Rows follow the last four neighbours: above, right, below, left. The piece numbers do
        // not run in that order, as the right corner has 23 and the lower one 22.
        static constexpr CORNER corners[4] = {{21, {16, 19, 0, 1, 14, 15}},
                                              {23, {16, 17, 2, 3, 4, 5}},
                                              {22, {17, 18, 6, 7, 8, 9}},
                                              {24, {18, 19, 10, 11, 12, 13}}};
        // Tests 0 to 3 are sides and 4 to 7 corners. One tile can collect several pieces, drawn
        // over one another.
        for (std::int32_t test = 0; test < 8; ++test) {
          const std::int32_t px = neighbours[test][0];
          const std::int32_t py = neighbours[test][1];
          if (px < 0 || px > map_width() - 1 || py < 0 || py > map_height() - 1) continue;
          if (!tiles.item_at(px, py) || !frozen_zone(px, py)) continue;
          const WEATHER& zone = must(records.i_th(zones.item_at(px, py)));
          // In season 4 a frozen neighbour is enough; in other seasons its record must also have
          // secondary 2.
          if (campaign.season() != 4 && zone.secondary() != 2) continue;
          std::int32_t piece = 0;
          if (test < 4) {
            const SIDE_PIECES& side = sides[test];
            bool any = has_flag(edges, side.whole);
            for (std::int32_t k = 0; k < 4; ++k) any = any || has_flag(edges, side.first_part + k);
            // With no flag on this side the full piece is used, even if other sides of the tile
            // carry flags.
            if (edges == 0 || !any) {
              piece = side.full;
            } else {
              // The lowest part bit wins. For the south-east side with only bit 6 set, k reaches 2
              // and gives piece 12. If only the whole-side flag is set, the piece stays 0 and
              // nothing is drawn.
              for (std::int32_t k = 0; k < 4 && piece == 0; ++k)
                if (has_flag(edges, side.first_part + k)) piece = side.parts[k];
            }
          } else {
            const CORNER& corner = corners[test - 4];
            bool any = false;
            for (const std::int32_t flag : corner.flags) any = any || has_flag(edges, flag);
            if (edges == 0 || !any) piece = corner.piece;
          }
          if (piece == 0) continue;
          draw_frozen_sea_piece(x, y, piece);
        }
      }
  } catch (...) {
    rescue("draw_frozen_sea_border_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_frozen_sea_piece(std::int32_t x, std::int32_t y, std::int32_t piece) {
  // The ice pieces follow the three weather blocks of 24 sprites, so corner piece 21 is item 93.
  const window::SPRITE& sprite = must(must(weather_border_sprite_array).item(72 + piece));
  draw_sprite_on_map_surface(weather_border_surface_, sprite, x, y);
  if (highlighted_position(*new_map_position(x, y)))
    draw_sprite_on_map_surface(light_weather_border_surface_, sprite, x, y);
}

void GAME_DRAW_WINDOW::draw_storms_on_map_surface() {
  try {
    GAME& game = must(game_);
    const CAMPAIGN& campaign = must(game.campaign());
    // With the weather option off the method ends before it reads any map.
    if (!must(game.options()).weather()) return;
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<std::int32_t>& zones = must(campaign.weather_map());
    const GAME_LIST<ref<WEATHER>>& records = must(campaign.weather_zone_list());
    const VISIBLE_BLOCK block = visible_block(*this);
    for (std::int32_t y = block.y0; y <= block.y1; ++y)
      for (std::int32_t x = block.x0; x <= block.x1; ++x) {
        const ref<TILE>& tile = tiles.item_at(x, y);
        if (!tile || !block.holds_cell(x, y)) continue;
        const std::int32_t number = zones.item_at(x, y);
        // Only open sea (no side flag at all) of a stormy zone.
        if (number == 0 || tile->edge_id() != 0 || must(records.i_th(number)).secondary() != 1) continue;
        // Tile indexes up to 73 all give storm 1; above that the storm number follows the index,
        // so 75 gives storm 3.
        const std::int32_t storm = tile->index() <= 72 ? 1 : tile->index() - 72;
        draw_sprite_on_map_surface(storm_surface_, must(must(storm_sprite_array).item(storm)), x, y);
        // The light surface receives the tile's own sprite here, not the storm sprite.
        if (highlighted_position_with_fog(*new_map_position(x, y), campaign.fog_of_war_map(), true))
          draw_sprite_on_map_surface(light_tile_surface_, must(must(tile_sprite_array).item(tile->index())), x, y);
      }
  } catch (...) {
    rescue("draw_storms_on_map_surface");
  }
}

}  // namespace qv7::game
