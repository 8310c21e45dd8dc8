// The numbers and letters written over the marker boxes: unit strength and
// mode, resource strength and level.
#include <string>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/unit.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;

// The top-left pixel of the cell of (x, y) on a map-sized surface.
plat::Point tile_origin(const STRATEGY_GAME_WINDOW& window, std::int32_t x, std::int32_t y) {
  // Columns are 64 pixels apart and odd ones sit half a cell lower. With both offsets 0, tile (2,
  // 2) starts at (128, 128) and tile (3, 2) at (192, 160). The parity is that of the map column,
  // not of the column on the screen.
  const std::int32_t ox = (x - window.map_offset_x()) * 64;
  const std::int32_t oy = x % 2 == 0 ? (y - window.map_offset_y()) * 64 : (y - window.map_offset_y() + 1) * 64 - 32;
  return plat::Point{ox, oy};
}

}  // namespace

void GAME_DRAW_WINDOW::draw_surface_texts(const std::shared_ptr<plat::Surface>& surface, plat::Color color,
                                          const std::vector<SURFACE_TEXT>& texts) {
  // The texts go on the map surfaces.
  if (map_unseen() || lost_surfaces()) return;
  // The context is opened once for all the texts and lives until the method ends. DirectDraw keeps
  // a surface locked while its DC is in use, so no blit to this surface belongs in this scope.
  DIRECTX_SURFACE_DC context(must(surface));
  plat::Dc& dc = context.dc();
  dc.select_font(arial_font());
  // Keeps the marker box visible around the characters instead of filling each rectangle with a
  // background colour.
  dc.set_bk_mode(plat::BkMode::TRANSPARENT);
  dc.set_text_color(color);
  for (const SURFACE_TEXT& text : texts) {
    plat::Rect rectangle = text.rectangle;
    dc.draw_text(text.text, rectangle, plat::DT_CENTER);
  }
}

// Writes at the tile's own place on the map surface, hence the zero shifts.
void GAME_DRAW_WINDOW::draw_strength_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    write_unit_strength(x, y, 0, 0, false);
  } catch (...) {
    rescue("draw_strength_value_on_map_surface");
  }
}

// The shifts move the text from the tile's place on the map surface to where it belongs in the
// buffer.
void GAME_DRAW_WINDOW::draw_strength_value_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    write_unit_strength(x, y, dx, dy, true);
  } catch (...) {
    rescue("draw_strength_value_to_buffer");
  }
}

void GAME_DRAW_WINDOW::write_unit_strength(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                                           bool buffer) {
  const GAME& game = must(game_);
  const CAMPAIGN& campaign = must(game.campaign());
  const bool fog = must(game.options()).fog_of_war();
  // During the computer's turn and in a replay the computer's own fog map decides what may be
  // read, so the same tile can show a number in one turn and a dash in the next.
  const ref<MAP<std::int32_t>>& fog_map =
      fog && (ai_turn || playing_replay) ? campaign.ai_fog_of_war_map() : campaign.fog_of_war_map();
  const UNIT& unit = must(campaign.unit_map()->item_at(x, y));
  const plat::Point origin = tile_origin(*this, x, y);
  const std::int32_t px = origin.x + 55 + dx;
  const std::int32_t py = origin.y + dy + (three_d_units ? 31 : 25);
  const plat::Color grey = plat::Color::rgb(50, 50, 50);
  std::vector<SURFACE_TEXT> texts;
  // Morale 5.0 gives 50 and the darker grey, 4.9 gives 49 and the lighter one. Nothing is rounded
  // here, unlike in the unit box: 4.96 counts as 49.6 and is already light.
  plat::Color color = 10.0f * unit.morale() >= 50.0f ? grey : plat::Color::rgb(85, 85, 85);
  const std::int32_t s = unit.strength();
  if (fog && fog_map->item_at(x, y) == FOG::fog_spotted) {
    // Sets the colour back to the usual one, so that the dash does not give away a low morale.
    color = grey;
    const std::int32_t left = buffer ? px : px + 1;
    texts.push_back({"-", plat::Rect{left, py + 2, left + 18, py + 17}});
  } else if (s >= 10 && s != 11) {
    // The digits go in separately to control their spacing. For 12 the centres lie at px + 7 and
    // px + 13, six pixels apart and evenly about px + 10, where a single digit is centred.
    texts.push_back({"1", plat::Rect{px - 2, py + 2, px + 16, py + 17}});
    texts.push_back({std::to_string(s - 10), plat::Rect{px + 4, py + 2, px + 22, py + 17}});
  } else if (s == 11) {
    // Two narrow ones would look too far apart with that spacing, so their centres are only five
    // pixels from each other.
    texts.push_back({"1", plat::Rect{px - 1, py + 2, px + 17, py + 17}});
    texts.push_back({"1", plat::Rect{px + 4, py + 2, px + 22, py + 17}});
  } else {
    texts.push_back({std::to_string(s), plat::Rect{px + 1, py + 2, px + 19, py + 17}});
  }
  draw_surface_texts(buffer ? map_buffer_surface_ : map_surface_, color, texts);
}

// The mode letter's key; the buffer form only knows submarines, air
// fleets, carriers and HQs.
static const char* mode_key(const UNIT& unit, bool buffer) {
  // Submarines get their letter whatever state they are in, as no mode is read for them.
  if (dynamic_cast<const SUB*>(&unit)) return "#SILENT_MODE_INDICATOR=";
  // Stays negative for units that are neither air fleets nor carriers, which lets them fall
  // through the three tests below.
  std::int32_t air_mode = -1;
  if (const auto* air = dynamic_cast<const AIR_FLEET*>(&unit)) air_mode = air->mode();
  else if (const auto* carrier = dynamic_cast<const CARRIER*>(&unit)) air_mode = carrier->mode();
  if (air_mode == 1) return "#INTERCEPT_MODE_INDICATOR=";
  if (air_mode == 2) return "#ESCORT_MODE_INDICATOR=";
  // Takes mode 0 and also any value above 2, so an air unit or carrier with a mode of 0 or more
  // always has a letter.
  if (air_mode >= 0) return "#GROUND_MODE_INDICATOR=";
  if (!buffer && dynamic_cast<const PARATROOPS*>(&unit)) return "#PREPARATION_INDICATOR=";
  if (!buffer && dynamic_cast<const ENGINEERS*>(&unit)) return "#FORTIFICATION_INDICATOR=";
  if (const auto* hq = dynamic_cast<const HQ*>(&unit)) {
    if (hq->mode() == HQ_MODE::hq_auto_assisted_mode) return "#HQ_AUTO_ASSISTED_INDICATOR=";
    if (hq->mode() == HQ_MODE::hq_manual_mode) return "#HQ_MANUAL_INDICATOR=";
  }
  // Reached by units without a mode and by an HQ in any mode other than the two above;
  // write_unit_mode then draws nothing.
  return nullptr;
}

void GAME_DRAW_WINDOW::write_unit_mode(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, bool buffer) {
  const UNIT& unit = must(must(must(game_).campaign()).unit_map()->item_at(x, y));
  const char* key = mode_key(unit, buffer);
  if (!key) return;
  const plat::Point origin = tile_origin(*this, x, y);
  // Bit 32 of the edge id moves the letter 36 pixels to the left. For a tile starting at 128 it is
  // placed from 167 with the bit set and from 203 without. Only this bit counts, so ids 32 and 40
  // give the same place.
  const std::int32_t px = origin.x + ((unit.edge_id() & 32) != 0 ? 39 : 75) + dx;
  const std::int32_t py = origin.y + (three_d_units ? 37 : 30) + dy;
  draw_surface_texts(buffer ? map_buffer_surface_ : map_surface_, plat::Color::rgb(255, 255, 255),
                     {{localized_text(key), plat::Rect{px + 1, py - 1, px + 15, py + 11}}});
}

// Can be called for any unit: one that has no mode letter leaves the surface as it was.
void GAME_DRAW_WINDOW::draw_mode_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    write_unit_mode(x, y, 0, 0, false);
  } catch (...) {
    rescue("draw_mode_value_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_mode_value_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    write_unit_mode(x, y, dx, dy, true);
  } catch (...) {
    rescue("draw_mode_value_to_buffer");
  }
}

// Uses the digit scheme of the unit strength with wider rectangles and a fixed place, the same in
// both unit styles. The tile must hold a resource.
void GAME_DRAW_WINDOW::draw_resource_strength_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const RESOURCE& resource = must(must(must(game_).campaign()).resource_map()->item_at(x, y));
    const plat::Point origin = tile_origin(*this, x, y);
    const std::int32_t px = origin.x + 53;
    const std::int32_t py = origin.y + 31;
    const std::int32_t s = resource.strength();
    std::vector<SURFACE_TEXT> texts;
    if (s >= 10 && s != 11) {
      // For 12 the centres are px + 8 and px + 15, seven pixels apart; 11 again gets its own case
      // with five. A change of font size would need all of these offsets adjusted.
      texts.push_back({"1", plat::Rect{px - 3, py + 5, px + 19, py + 23}});
      texts.push_back({std::to_string(s - 10), plat::Rect{px + 4, py + 5, px + 26, py + 23}});
    } else if (s == 11) {
      texts.push_back({"1", plat::Rect{px - 1, py + 5, px + 21, py + 23}});
      texts.push_back({"1", plat::Rect{px + 4, py + 5, px + 26, py + 23}});
    } else {
      texts.push_back({std::to_string(s), plat::Rect{px + 1, py + 5, px + 23, py + 23}});
    }
    draw_surface_texts(map_surface_, plat::Color::rgb(225, 225, 225), texts);
  } catch (...) {
    rescue("draw_resource_strength_value_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_resource_level_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const RESOURCE& resource = must(must(must(game_).campaign()).resource_map()->item_at(x, y));
    const plat::Point origin = tile_origin(*this, x, y);
    const std::int32_t px = origin.x + 75;
    const std::int32_t py = origin.y + 47;
    // The level is written as one centred string in a rectangle 14 pixels wide, the size used for
    // a unit's mode letter.
    draw_surface_texts(map_surface_, plat::Color::rgb(255, 255, 255),
                       {{std::to_string(resource.level()), plat::Rect{px + 1, py - 1, px + 15, py + 11}}});
  } catch (...) {
    rescue("draw_resource_level_value_on_map_surface");
  }
}

}  // namespace qv7::game
