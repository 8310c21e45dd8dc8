// The markers around a unit's picture: counter, flag, levels, strength box,
// mode box and activation marker, on the map surface and on a unit that
// slides through the animation buffer.
#include <algorithm>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/sub.hpp"
#include "common/model/sub_mode_constants.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;
using AIR_MODE = AIR_FLEET_MODE_CONSTANTS;
using SUB_MODE = SUB_MODE_CONSTANTS;

// The side colour of a minor country: 7 Allied or neutral, 8 Axis, 0 none.
std::int32_t minor_column(std::int32_t alignment) {
  // Both callers pass a 0 on as "draw nothing", so a minor country outside these three alignments
  // gets neither a counter nor a strength box.
  if (alignment == ALIGN::allied_alignment || alignment == ALIGN::neutral_alignment) return 7;
  if (alignment == ALIGN::axis_alignment) return 8;
  return 0;
}

}  // namespace

// The unit at (x, y), or a failure: the callers only ask where one stands.
static const UNIT& unit_at(const GAME& game, std::int32_t x, std::int32_t y) {
  // The reference points at the unit held by the campaign's map, not at a copy, so use it at once
  // and don't keep it past a change to the map.
  return must(must(game.campaign()).unit_map()->item_at(x, y));
}

// Each step is checked on its own, so a missing campaign, country list or country ends in the
// caller's rescue instead of a null access.
static const COUNTRY& country_of(const GAME& game, std::int32_t id) {
  return must(must(must(game.campaign()).country_array()).item(id));
}

// Counter: by the unit's kind, style and side colour.
static std::int32_t counter_cell(const GAME& game, const UNIT& unit, std::int32_t land_style,
                                 std::int32_t naval_style) {
  // Style 2 means no counter. A unit that is neither land nor water keeps it and leaves at the
  // range test below.
  std::int32_t style = 2;
  if (unit.type_id() == TYPE::land_type_id) style = land_style;
  else if (unit.type_id() == TYPE::water_type_id)
    style = naval_style;
  // Only styles 0 and 1 have cells on the sheet. Any other setting turns the counters off for that
  // kind of unit.
  if (style < 0 || style >= 2) return 0;
  // A major's unit takes the column of its controller, which can differ from its own country. A
  // minor's unit is coloured by its country's alignment instead.
  const std::int32_t column = COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())
                                  ? unit.control_id()
                                  : minor_column(country_of(game, unit.country_id()).alignment());
  // Each style fills one row of eight cells. An Axis minor with style 1 gives 8 * 1 + 8 = 16, an
  // Allied minor with style 0 gives 7. Column 0 has to be caught first, because with style 1 it
  // would give 8, the last cell of the row before.
  return column == 0 ? 0 : 8 * style + column;
}

void GAME_DRAW_WINDOW::draw_counter_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const std::int32_t cell = counter_cell(must(game_), unit_at(*game_, x, y), land_counter_style, naval_counter_style);
    if (cell != 0) draw_sprite_on_map_surface(counter_surface_, must(must(counter_sprite_array).item(cell)), x, y);
  } catch (...) {
    rescue("draw_counter_on_map_surface");
  }
}

// The unit is still looked up at its map cell (x, y). dx and dy go only to the sprite call, so the
// unit must stand in the map at (x, y) while its picture slides.
void GAME_DRAW_WINDOW::draw_counter_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    const std::int32_t cell = counter_cell(must(game_), unit_at(*game_, x, y), land_counter_style, naval_counter_style);
    if (cell != 0) draw_sprite_to_buffer(counter_surface_, must(must(counter_sprite_array).item(cell)), x, y, dx, dy);
  } catch (...) {
    rescue("draw_counter_to_buffer");
  }
}

// The flat flag is chosen by country alone. With 3D units a second sheet is used, which also has
// mirrored flags, so the two sheets can't share one cell number.
void GAME_DRAW_WINDOW::draw_unit_flag_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const UNIT& unit = unit_at(must(game_), x, y);
    if (!three_d_units) {
      draw_sprite_on_map_surface(military_flag_surface_, must(must(military_flag_sprite_array).item(unit.country_id())),
                                 x, y);
      return;
    }
    // Only the bit of value 32 counts: an edge id of 33 takes the mirrored flag and 31 the plain
    // one. The buffer form below makes the same test, and the two must agree or the flag would
    // flip when a unit starts to slide.
    const std::int32_t cell = (unit.edge_id() & 32) != 0 ? mirrored_flag_cell(unit.country_id()) : unit.country_id();
    draw_sprite_on_map_surface(three_d_flag_surface_, must(must(three_d_flag_sprite_array).item(cell)), x, y);
  } catch (...) {
    rescue("draw_unit_flag_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_unit_flag_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    const UNIT& unit = unit_at(must(game_), x, y);
    if (!three_d_units) {
      draw_sprite_to_buffer(military_flag_surface_, must(must(military_flag_sprite_array).item(unit.country_id())), x,
                            y, dx, dy);
      return;
    }
    const std::int32_t cell = (unit.edge_id() & 32) != 0 ? mirrored_flag_cell(unit.country_id()) : unit.country_id();
    draw_sprite_to_buffer(three_d_flag_surface_, must(must(three_d_flag_sprite_array).item(cell)), x, y, dx, dy);
  } catch (...) {
    rescue("draw_unit_flag_to_buffer");
  }
}

// Level markers: kind 0 the level, 1 and 2 the auxiliary levels, each only
// above 0. The sheet has five rows per kind, so a level above 5 shows as 5.
static std::vector<std::int32_t> level_cells(const GAME& game, const UNIT& unit) {
  // The column is never 0 for a minor here, unlike in minor_column. Axis alignment counts only
  // together with full activation, so an Axis minor that is not yet fully active still shows
  // column 7.
  std::int32_t column = unit.control_id();
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())) {
    const COUNTRY& country = country_of(game, unit.country_id());
    column = country.alignment() == ALIGN::axis_alignment && country.activation() == ALIGN::full_activation ? 8 : 7;
  }
  std::vector<std::int32_t> cells;
  // The order of this array fixes the kind number, and with it the block of 40 cells that each
  // level is drawn from.
  const std::int32_t levels[] = {unit.level(), unit.auxilary_level_1(), unit.auxilary_level_2()};
  // Each kind takes 5 rows of 8 cells. An auxiliary level 1 of 3 in column 2 gives 40 + 16 + 2 =
  // 58. An auxiliary level 2 of 7 is cut to 5, and in column 8 gives 80 + 32 + 8 = 120, the
  // highest cell this can reach for columns up to 8.
  for (std::int32_t kind = 0; kind < 3; ++kind)
    if (levels[kind] > 0) cells.push_back(40 * kind + 8 * (std::min(levels[kind], 5) - 1) + column);
  return cells;
}

void GAME_DRAW_WINDOW::draw_unit_level_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    // Up to three sprites go to the same map cell, in the order level, auxiliary 1, auxiliary 2,
    // so a later one lies on top. A unit with no level above 0 gives an empty list and nothing is
    // drawn.
    for (const std::int32_t cell : level_cells(must(game_), unit_at(*game_, x, y)))
      draw_sprite_on_map_surface(unit_level_surface_, must(must(unit_level_sprite_array).item(cell)), x, y);
  } catch (...) {
    rescue("draw_unit_level_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_unit_level_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    for (const std::int32_t cell : level_cells(must(game_), unit_at(*game_, x, y)))
      draw_sprite_to_buffer(unit_level_surface_, must(must(unit_level_sprite_array).item(cell)), x, y, dx, dy);
  } catch (...) {
    rescue("draw_unit_level_to_buffer");
  }
}

// The side rule is that of the counter without its style. Activation is not asked here, so an
// inactive Axis minor has strength column 8 but level column 7.
static std::int32_t strength_column(const GAME& game, const UNIT& unit) {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())) return unit.control_id();
  return minor_column(country_of(game, unit.country_id()).alignment());
}

void GAME_DRAW_WINDOW::draw_unit_strength_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const std::int32_t column = strength_column(must(game_), unit_at(*game_, x, y));
    // Leaving here also skips the number, so a value is not drawn without its box.
    if (column == 0) return;
    // The box goes down first because the value is written over it. In the other order the box
    // would hide the number.
    draw_sprite_on_map_surface(strength_surface_, must(must(strength_sprite_array).item(column)), x, y);
    draw_strength_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_unit_strength_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_unit_strength_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    const std::int32_t column = strength_column(must(game_), unit_at(*game_, x, y));
    if (column == 0) return;
    draw_sprite_to_buffer(strength_surface_, must(must(strength_sprite_array).item(column)), x, y, dx, dy);
    draw_strength_value_to_buffer(x, y, dx, dy);
  } catch (...) {
    rescue("draw_unit_strength_to_buffer");
  }
}

// The mode box's cell, 0 for none. The buffer form knows no paratroop and
// no engineer marker.
static std::int32_t mode_cell(const GAME& game, const UNIT& unit, bool buffer) {
  // The first kind that matches decides and returns at once, even with 0. A submarine has a marker
  // only in silent mode.
  if (const auto* sub = dynamic_cast<const SUB*>(&unit)) return sub->mode() == SUB_MODE::sub_silent_mode ? 4 : 0;
  // For air fleets and carriers the mode number is itself the cell number, so a new mode needs a
  // cell of the same number on the sheet. Automatic mode shows no box.
  if (const auto* air = dynamic_cast<const AIR_FLEET*>(&unit))
    return air->mode() != AIR_MODE::air_auto_mode ? air->mode() : 0;
  if (const auto* carrier = dynamic_cast<const CARRIER*>(&unit))
    return carrier->mode() != AIR_MODE::air_auto_mode ? carrier->mode() : 0;
  // A paratroop or engineer unit in the buffer form falls through to the HQ test and ends at 0, so
  // its marker is missing while it slides.
  if (!buffer) {
    if (const auto* para = dynamic_cast<const PARATROOPS*>(&unit)) {
      // k is the unit's row in the picture sheet, and rows are 34 cells long. For country 2 the
      // last cell is 34 * 2 = 68, so prepared paratroops that show picture 68 are already flying
      // and get no marker.
      std::int32_t k = 0;
      if (COUNTRY_ID_CONSTANTS::is_major_country_id(para->country_id())) {
        k = para->country_id();
      } else {
        const std::int32_t alignment = country_of(game, para->country_id()).alignment();
        k = alignment == ALIGN::allied_alignment ? 7 : (alignment == ALIGN::axis_alignment ? 8 : 0);
      }
      // The last cell of a row is the paratroops in flight.
      return para->prepared() && !para->unloaded() && para->index() != 34 * k ? 3 : 0;
    }
    // Engineers show cell 3 for as long as a fortification start date is set, whatever the date
    // is.
    if (const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit))
      return engineers->fortification_start_date() ? 3 : 0;
  }
  // Assisted mode takes cell 5 and manual mode cell 3. In any other mode an HQ has no box.
  if (const auto* hq = dynamic_cast<const HQ*>(&unit))
    return hq->mode() == HQ_MODE::hq_auto_assisted_mode ? 5 : (hq->mode() == HQ_MODE::hq_manual_mode ? 3 : 0);
  return 0;
}

void GAME_DRAW_WINDOW::draw_unit_mode_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    // The false asks for the full set of markers, including paratroops and engineers.
    const std::int32_t cell = mode_cell(must(game_), unit_at(*game_, x, y), false);
    if (cell == 0) return;
    // As with the strength box, the value must follow its box to stay visible.
    draw_sprite_on_map_surface(mode_surface_, must(must(mode_sprite_array).item(cell)), x, y);
    draw_mode_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_unit_mode_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_unit_mode_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    // The same cells as on the map, but true leaves out the two kinds that have no marker in the
    // buffer.
    const std::int32_t cell = mode_cell(must(game_), unit_at(*game_, x, y), true);
    if (cell == 0) return;
    draw_sprite_to_buffer(mode_surface_, must(must(mode_sprite_array).item(cell)), x, y, dx, dy);
    draw_mode_value_to_buffer(x, y, dx, dy);
  } catch (...) {
    rescue("draw_unit_mode_to_buffer");
  }
}

// The activation column: a major's own id, else the side of the unit's
// controller; 0 for a unit of neither side.
static std::int32_t activation_column(GAME& game, const ref<UNIT>& unit) {
  // Here a major's unit uses its own country, whereas counter and strength box use the controller.
  // The majors' ids share the row with 7 and 8, the columns of the two sides.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit->country_id())) return unit->country_id();
  if (game.allied_unit(unit)) return 7;
  if (game.axis_unit(unit)) return 8;
  return 0;
}

void GAME_DRAW_WINDOW::draw_unit_activation_on_map_surface() {
  try {
    GAME& game = must(game_);
    // The markers are drawn in one pass over the visible part of the map, so this method takes no
    // position, unlike the other map forms here.
    const MAP<ref<UNIT>>& units = must(must(game.campaign()).unit_map());
    const VISIBLE_BLOCK block = visible_block(*this);
    for (std::int32_t y = block.y0; y <= block.y1; ++y)
      for (std::int32_t x = block.x0; x <= block.x1; ++x) {
        // The block is a rectangle of coordinates that can include places without a cell, so this
        // test must come before the map is read.
        if (!block.holds_cell(x, y)) continue;
        const ref<UNIT>& unit = units.item_at(x, y);
        // No markers are shown during a replay or the computer's turn. The empty cell is tested
        // first because the lines below use the unit without a further check.
        if (!unit || playing_replay || ai_turn) continue;
        // The marker tells the player which friendly units can still act, so it goes when the
        // action points reach 0.
        if (!game.friendly_unit(unit) || unit->action_points() == 0) continue;
        const auto* engineers = dynamic_cast<const ENGINEERS*>(unit.get());
        // Engineers at work on a fortification are left out even if they have action points.
        if (engineers && engineers->fortification_start_date()) continue;
        // The selected unit loses its marker on its second move or while it can still be moved. If
        // it is selected but not moveable, the marker stays.
        const bool selected = same_position(last_unit_position_selected, x, y);
        if (selected && (selected_unit_on_second_move || (unit_position_selected && selected_unit_is_moveable)))
          continue;
        // A unit that has just moved is skipped at its target cell while unit_moved is set.
        if (unit_moved && same_position(unit_moved_to_position, x, y)) continue;
        if (temporarily_hiding_units) continue;
        const std::int32_t column = activation_column(game, unit);
        if (column != 0)
          draw_sprite_on_map_surface(activation_surface_, must(must(activation_sprite_array).item(column)), x, y);
      }
  } catch (...) {
    rescue("draw_unit_activation_on_map_surface");
  }
}

// None of the conditions of the map form are tested here. The caller must already know that the
// unit at (x, y) should carry a marker.
void GAME_DRAW_WINDOW::draw_unit_activation_to_buffer(std::int32_t x, std::int32_t y) {
  try {
    GAME& game = must(game_);
    const ref<UNIT>& unit = must(game.campaign()).unit_map()->item_at(x, y);
    if (!unit) return;
    const std::int32_t column = activation_column(game, unit);
    // The buffer uses the second row of the sheet, eight cells on: major 3 takes cell 11 and an
    // Axis minor cell 16. Column 0 is tested before adding 8, or it would pass as cell 8.
    if (column != 0)
      draw_sprite_to_buffer(activation_surface_, must(must(activation_sprite_array).item(column + 8)), x, y, 0, 0);
  } catch (...) {
    rescue("draw_unit_activation_to_buffer");
  }
}

}  // namespace qv7::game
