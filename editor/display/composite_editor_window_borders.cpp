// Lines along tile edges on the map surface: weather-zone borders where a
// milder zone meets a harsher one, national borders between countries, and
// the zone numbers shown while the weather layer is edited.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"
#include "window/sprite.hpp"

namespace qv7::editor {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;

enum EDGE { NE, SE, NW, SW };

// The neighbour across an edge; odd columns lie half a tile lower.
void neighbour(EDGE edge, std::int32_t x, std::int32_t y, std::int32_t& nx, std::int32_t& ny) {
  const bool even = x % 2 == 0;
  nx = edge == NE || edge == SE ? x + 1 : x - 1;
  const bool upper = edge == NE || edge == NW;
  ny = upper ? (even ? y - 1 : y) : (even ? y : y + 1);
}

// One pair of edge bits, the tile's and its neighbour's, and what a match
// draws: a cell offset.
struct PAIR {
  std::int32_t tile_bit;
  std::int32_t neighbour_bit;
  std::int32_t cell;
};

// Weather lines, in test order per edge; cells count back from the end of
// the zone's block.
constexpr PAIR weather_pairs[4][5] = {
    {{16, 18, -23}, {3, 9, -19}, {1, 11, -17}, {2, 8, -7}, {0, 10, -5}},
    {{17, 19, -22}, {7, 13, -14}, {5, 15, -12}, {6, 12, -10}, {4, 14, -8}},
    {{19, 17, -20}, {13, 7, -18}, {15, 5, -16}, {12, 6, -6}, {14, 4, -4}},
    {{18, 16, -21}, {9, 3, -15}, {11, 1, -13}, {8, 2, -11}, {10, 0, -9}},
};

// National borders, right-hand edges only; cells within the style's ten.
constexpr PAIR border_pairs[2][5] = {
    {{16, 18, 1}, {3, 9, 7}, {2, 8, 9}, {1, 11, 3}, {0, 10, 5}},
    {{17, 19, 2}, {5, 15, 8}, {4, 14, 10}, {7, 13, 4}, {6, 12, 6}},
};

// The first pair set on both sides, or none.
const PAIR* matching_pair(const PAIR (&pairs)[5], std::int32_t tile_bits, std::int32_t neighbour_bits) {
  for (const PAIR& pair : pairs) {
    if ((tile_bits >> pair.tile_bit & 1) != 0 && (neighbour_bits >> pair.neighbour_bit & 1) != 0) return &pair;
  }
  return nullptr;
}

// Owners count as one country when equal, or when one is annexed by the
// other, or both by the same occupier.
bool one_country(const CAMPAIGN& campaign, std::int32_t a, std::int32_t b) {
  if (a == b) return true;
  const COUNTRY* ca = MAP_CAMPAIGN_VIEW::country(campaign, a);
  const COUNTRY* cb = MAP_CAMPAIGN_VIEW::country(campaign, b);
  if (ca && ca->annexed() && ca->occupier_id() == b) return true;
  if (cb && cb->annexed() && cb->occupier_id() == a) return true;
  return ca && cb && ca->annexed() && cb->annexed() && ca->occupier_id() == cb->occupier_id();
}

plat::Color zone_value_color(std::int32_t v) {
  if (v == 0) return plat::Color::rgb(0, 0, 0);
  static constexpr plat::Color by_last_digit[] = {
      plat::Color::rgb(255, 0, 255), plat::Color::rgb(0, 0, 255),     plat::Color::rgb(0, 255, 0),
      plat::Color::rgb(255, 0, 0),   plat::Color::rgb(128, 0, 0),     plat::Color::rgb(128, 0, 128),
      plat::Color::rgb(0, 255, 255), plat::Color::rgb(192, 192, 192), plat::Color::rgb(0, 0, 128),
      plat::Color::rgb(255, 255, 0)};
  const std::int32_t digit = ((v % 10) + 10) % 10;
  return by_last_digit[digit];
}

}  // namespace

void COMPOSITE_EDITOR_WINDOW::draw_weather_border_on_map_surface() {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    for_each_visible_position(false, [&](std::int32_t x, std::int32_t y) {
      const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
      if (!tile || tile->country_id() == IDS::sea_id) return;
      const std::int32_t own_zone = MAP_CAMPAIGN_VIEW::zone(campaign, x, y);
      for (EDGE edge : {NE, SE, NW, SW}) {
        std::int32_t nx = 0;
        std::int32_t ny = 0;
        neighbour(edge, x, y, nx, ny);
        const TILE* other = MAP_CAMPAIGN_VIEW::tile(campaign, nx, ny);
        if (!other || other->country_id() == IDS::sea_id) continue;
        // The milder side draws the line, from the harsher zone's block.
        const std::int32_t other_zone = MAP_CAMPAIGN_VIEW::zone(campaign, nx, ny);
        const bool milder = (own_zone == 0 && other_zone != 0) || (own_zone == 1 && other_zone == 2);
        if (!milder) continue;
        const PAIR* pair = matching_pair(weather_pairs[edge], tile->edge_id(), other->edge_id());
        if (!pair) continue;
        if (const auto* sprite = sheet_sprite(weather_border_, 24 * other_zone + pair->cell)) {
          draw_sprite_on_map_surface(weather_border_.surface, *sprite, x, y);
        }
      }
    });
  } catch (...) {
    rescue("draw_weather_border_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_border_on_map_surface() {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    for_each_visible_position(false, [&](std::int32_t x, std::int32_t y) {
      const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
      if (!tile || tile->country_id() == IDS::sea_id) return;
      // Each edge between two columns is looked at once, from its left tile.
      for (EDGE edge : {NE, SE}) {
        std::int32_t nx = 0;
        std::int32_t ny = 0;
        neighbour(edge, x, y, nx, ny);
        const TILE* other = MAP_CAMPAIGN_VIEW::tile(campaign, nx, ny);
        if (!other || other->country_id() == IDS::sea_id) continue;
        if (one_country(campaign, tile->country_id(), other->country_id())) continue;
        const PAIR* pair = matching_pair(border_pairs[edge], tile->edge_id(), other->edge_id());
        if (!pair) continue;
        if (const auto* sprite = sheet_sprite(border_, 10 * border_style_ + pair->cell)) {
          draw_sprite_on_map_surface(border_.surface, *sprite, x, y);
        }
      }
    });
  } catch (...) {
    rescue("draw_border_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_weather_zone_values_on_map_surface() {
  try {
    if (lost_surfaces()) return;
    static const std::shared_ptr<plat::Font> font = plat::Font::make("Arial", 24, 700);
    std::shared_ptr<plat::Dc> dc;
    if (map_surface_->get_dc(dc) != plat::DD_OK || !dc) return;
    if (font) dc->select_font(font);
    dc->set_bk_mode(plat::BkMode::TRANSPARENT);
    const auto& weather = game_->campaign()->weather_map();
    for_each_visible_position(false, [&](std::int32_t x, std::int32_t y) {
      const std::int32_t v = weather->item_at(x, y);
      const plat::Point p = map_surface_pixel(x, y);
      plat::Rect r{p.x + 53, p.y + 22, p.x + 77, p.y + 44};
      dc->set_text_color(zone_value_color(v));
      dc->draw_text(std::to_string(v), r, plat::DT_CENTER);
    });
    map_surface_->release_dc(dc);
  } catch (...) {
    rescue("draw_weather_zone_values_on_map_surface");
  }
}

}  // namespace qv7::editor
