// The properties dialog's terrain objects, rivers and resources: the tile
// with the object on it, the four text lines, the terrain defence table,
// the resource's level marker, anti-aircraft line and defence tables.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/dialogs/units/resource_panel.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;

// Ids from two separate numberings: river is compared with a terrain object's id, the other two
// with a resource's id.
constexpr std::int32_t river = 0, fortification = 5, fortress = 6;
// Index into terrain_defence_rows of the one row to which a resource's level is added.
constexpr std::int32_t terrain_bomber_defence_row = 3;

using BONUS = std::int32_t (TERRAIN_STRUCT::*)() const;
using DEFENCE = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;

// The defence bonus rows of a terrain kind and the movement row.
const std::pair<const char*, BONUS> bonus_rows[8] = {
    {"#TERRAIN_TEXT_4=", &TERRAIN_STRUCT::sdb}, {"#TERRAIN_TEXT_3=", &TERRAIN_STRUCT::tdb},
    {"#TERRAIN_TEXT_5=", &TERRAIN_STRUCT::adb}, {"#TERRAIN_TEXT_6=", &TERRAIN_STRUCT::bdb},
    {"#TERRAIN_TEXT_7=", &TERRAIN_STRUCT::ndb}, {"#TERRAIN_TEXT_8=", &TERRAIN_STRUCT::cdb},
    {"#TERRAIN_TEXT_9=", &TERRAIN_STRUCT::udb}, {"#TERRAIN_TEXT_10=", &TERRAIN_STRUCT::me}};

// A resource's own defences, and its supply in the eighth row.
const std::pair<const char*, DEFENCE> terrain_defence_rows[8] = {
    {"#PROPERTIES_TEXT_20=", &COMBAT_TARGET_STRUCT::sd}, {"#PROPERTIES_TEXT_21=", &COMBAT_TARGET_STRUCT::td},
    {"#PROPERTIES_TEXT_22=", &COMBAT_TARGET_STRUCT::ad}, {"#PROPERTIES_TEXT_23=", &COMBAT_TARGET_STRUCT::bd},
    {"#PROPERTIES_TEXT_24=", &COMBAT_TARGET_STRUCT::nd}, {"#PROPERTIES_TEXT_25=", &COMBAT_TARGET_STRUCT::cd},
    {"#PROPERTIES_TEXT_26=", &COMBAT_TARGET_STRUCT::ud}, {"#PROPERTIES_TEXT_27=", &COMBAT_TARGET_STRUCT::s}};

}  // namespace

// The brackets appear only when there is a name: "Alpha" and "City" give "Alpha (City)", an empty
// name gives "City".
std::string PROPERTIES_DIALOG::name_line(const std::string& name, const std::string& kind) {
  return name.empty() ? kind : name + " (" + kind + ")";
}

bool PROPERTIES_DIALOG::resource_is_own() {
  // A position without a tile belongs to no side.
  return tile_ && game().friendly_resource(resource_, main_window().last_resource_position_selected);
}

std::string PROPERTIES_DIALOG::status_line() {
  // A single space keeps the line blank while draw_object_lines can still draw it like any other,
  // and the tile is not dereferenced below.
  if (!tile_) return " ";
  const ref<ARRAY<std::string>> sides = main_window().political_alignment_names();
  return " " + RESOURCE_PANEL::status_text(campaign(), *tile_, *country_names(),
                                           {sides->item(0), sides->item(1), sides->item(2)},
                                           [this](const char* key) { return text_of(key); });
}

// Draws from the bottom up: the tile, then its national colour. The caller adds the object
// afterwards, or these layers would cover it.
void PROPERTIES_DIALOG::draw_tile_layers(plat::Dc& buffer, std::int32_t x, std::int32_t y) {
  if (!tile_) return;
  MAIN_WINDOW& main = main_window();
  draw_sheet_cell(buffer, main.tile_surface(), main.tile_sprite_array, tile_->index(), tile_cell_width,
                  tile_cell_height, x, y, true);
  // A tile controlled by nobody has no national colour.
  if (main.national_colors && tile_->control_id() >= 1) {
    // The sheet holds 72 cells for each controlling country, counted from 1. Tile index 5 under
    // control id 3 is cell 5 + 72 * 2 = 149; an id of 0 would give a negative offset, hence the
    // test above.
    draw_sheet_cell(buffer, main.national_tile_surface(), main.national_tile_sprite_array,
                    tile_->index() + 72 * (tile_->control_id() - 1), tile_cell_width, tile_cell_height, x, y, true);
  }
}

// A null directions pointer leaves out the fourth line, while a pointer to an empty text still
// draws its label. One colour, chosen by whether the side owns the object, serves all the lines.
void PROPERTIES_DIALOG::draw_object_lines(const std::string& line_1, bool own, const std::string* directions) {
  const plat::Color color = side_color(own);
  draw_text(" " + line_1, name_line_rect(), plat::DT_LEFT, color, true);
  // Names the tile's owner, by country_id; the national colour above goes by control_id, and the
  // two can differ. Without a tile the line stays blank.
  draw_text(" " + (tile_ ? country_names()->item(tile_->country_id()) : std::string()), owner_line_rect(),
            plat::DT_LEFT, color, false);
  draw_text(status_line(), status_line_rect(), plat::DT_LEFT, color, false);
  if (directions) {
    draw_text(text_of("#GAME_PROPERTIES_TEXT_2=") + " " + *directions, directions_line_rect(), plat::DT_LEFT, color,
              false);
  }
}

// --- terrain objects and rivers ---

void PROPERTIES_DIALOG::draw_terrain_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    const TERRAIN& t = must(terrain_);
    // Tile and object share this corner, so their cells, equal in size, lie exactly over each
    // other.
    const std::int32_t x = picture_left() + 24, y = picture_top() + 71;
    draw_tile_layers(buffer, x, y);
    // Rivers have their own surface and sprite array, and index() counts within whichever sheet is
    // chosen, so the two must not be swapped.
    if (t.id() == river) {
      draw_sheet_cell(buffer, main.river_surface(), main.river_sprite_array, t.index(), tile_cell_width,
                      tile_cell_height, x, y, true);
    } else {
      draw_sheet_cell(buffer, main.terrain_surface(), main.terrain_sprite_array, t.index(), tile_cell_width,
                      tile_cell_height, x, y, true);
    }
  } catch (...) {
    rescue_feature("draw_terrain_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_terrain_text_to_buffer() {
  try {
    const TERRAIN& t = must(terrain_);
    // A missing tile counts as not own, so the lines turn gold.
    const bool own = tile_ && game().friendly_tile(tile_);
    const std::string directions = directions_text(t.edge_id());
    // Only a river with at least one edge bit set gets the directions line; the edge bits of other
    // terrain are not shown.
    const bool with_directions = t.id() == river && !directions.empty();
    draw_object_lines(name_line(t.name(), main_window().terrain_names()->item(t.id())), own,
                      with_directions ? &directions : nullptr);
  } catch (...) {
    rescue_feature("draw_terrain_text_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_terrain_properties_text_to_buffer() {
  try {
    // One list holds the values of terrain and resources. Terrain kinds are found at id + 2, so a
    // river, id 0, is at position 2; resources use id + 7. A change to the list's order must keep
    // both offsets right.
    const TERRAIN_STRUCT& v = must(must(campaign().terrain_defence_list()).i_th(must(terrain_).id() + 2));
    const std::string bonus = " " + text_of("#GAME_PROPERTIES_TEXT_1=");
    for (std::int32_t row = 0; row < 8; ++row) {
      // The first seven rows are defence bonuses and get the suffix; the eighth is the movement
      // value and stands alone.
      const std::string label = text_of(bonus_rows[row].first) + (row < 7 ? bonus : "");
      draw_text(label, terrain_label_rect(row), plat::DT_RIGHT, *gold(), true);
    }
    for (std::int32_t row = 0; row < 8; ++row) {
      const BONUS value = bonus_rows[row].second;
      // The table stores member functions, so the row's value is read from the entry by calling
      // through the pointer. Its order fixes which value stands beside which label.
      draw_text(std::to_string((v.*value)()), terrain_value_rect(row), plat::DT_LEFT, *gold(), true);
    }
  } catch (...) {
    rescue_feature("draw_terrain_properties_text_to_buffer");
  }
}

// --- resources ---

void PROPERTIES_DIALOG::draw_resource_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    const std::int32_t x = picture_left() + 24;
    draw_tile_layers(buffer, x, picture_top() + 72);
    // The resource's cell has its own height and starts 13 pixels above the tile, at 59 against
    // 72, so the object rises over the tile's upper edge.
    draw_sheet_cell(buffer, main.resource_surface(), main.resource_sprite_array, must(resource_).index(),
                    tile_cell_width, resource_cell_height, x, picture_top() + 59, true);
    // Comes after the resource's cell so that the marker lies on top of it.
    draw_resource_level_to_buffer();
  } catch (...) {
    rescue_feature("draw_resource_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_resource_level_to_buffer() {
  try {
    const RESOURCE& r = must(resource_);
    // No marker is drawn for level 0, nor where the player may not know the level; drawing it
    // there would give away what the text line hides.
    if (r.level() < 1 || !RESOURCE_PANEL::level_known(game(), tile_, main_window().last_resource_position_selected)) {
      return;
    }
    draw_resource_level_mark(r, tile_.get());
  } catch (...) {
    rescue("draw_resource_level_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_resource_text_to_buffer() {
  try {
    const RESOURCE& r = must(resource_);
    const bool own = resource_is_own();
    const std::string directions = directions_text(r.edge_id());
    // Unlike a river, these two kinds keep the line even when no edge bit is set; it then shows
    // its label with nothing after it.
    const bool with_directions = r.id() == fortification || r.id() == fortress;
    draw_object_lines(name_line(r.name(), main_window().resource_names()->item(r.id())), own,
                      with_directions ? &directions : nullptr);
  } catch (...) {
    rescue_feature("draw_resource_text_to_buffer");
  }
}

// An empty result means that the level is hidden, and draw_resource_level_text_to_buffer draws
// nothing on it. Otherwise the text has the level, and the research in brackets when that may be
// known too.
std::string PROPERTIES_DIALOG::anti_aircraft_line() {
  const RESOURCE& r = must(resource_);
  const ref<MAP_POSITION>& p = main_window().last_resource_position_selected;
  if (!RESOURCE_PANEL::level_known(game(), tile_, p)) return "";
  // A tile that is missing or controlled by nobody has no research.
  std::int32_t research = 0;
  if (tile_ && tile_->control_id() >= 1) {
    // The research is that of the country controlling the tile, not of its owner. Control ids
    // count from 1, so 0 must not reach country().
    research = must(must(country(tile_->control_id()).research()).level_array())
                   .item(UPGRADE_DIALOG::anti_aircraft_radar);
  }
  const std::string level = main_window().research_names()->item(UPGRADE_DIALOG::anti_aircraft_radar) + " " +
                            std::to_string(r.level());
  // With level 2 and research 4 the line ends in "2 (4)".
  const std::string with_research = level + " (" + std::to_string(research) + ")";
  // The research is shown for the side's own resource, or for any when fog of war is off. Under
  // fog another side's resource shows the level alone, here "2".
  if (resource_is_own() || !must(game().options()).fog_of_war()) return with_research;
  return level;
}

void PROPERTIES_DIALOG::draw_resource_level_text_to_buffer() {
  try {
    const std::string line = anti_aircraft_line();
    if (line.empty()) return;
    // Worked out only after the early return, as a hidden line needs no colour.
    const bool own = resource_is_own();
    draw_text(line, level_line_rect(1), plat::DT_LEFT, side_color(own), true);
  } catch (...) {
    rescue_feature("draw_resource_level_text_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_resource_properties_text_to_buffer() {
  try {
    const RESOURCE& r = must(resource_);
    // The same list as for terrain, at an offset of 7: a fortification, id 5, is at position 12
    // and a fortress at 13.
    const TERRAIN_STRUCT& bonuses = must(must(campaign().terrain_defence_list()).i_th(r.id() + 7));
    for (std::int32_t row = 0; row < 8; ++row) {
      const std::string label = text_of(bonus_rows[row].first) + (row < 7 ? " Bonus" : "");
      // Columns 0 and 1 take the bonuses, which depend only on the resource's kind. They are drawn
      // before the tile is tested, so a resource without an owner still shows this half.
      draw_text(label, resource_cell_rect(0, row), plat::DT_RIGHT, *gold(), false);
    }
    for (std::int32_t row = 0; row < 8; ++row) {
      const BONUS value = bonus_rows[row].second;
      draw_text(std::to_string((bonuses.*value)()), resource_cell_rect(1, row), plat::DT_LEFT, *gold(), false);
    }
    // A tile owned by nobody has no table of defences.
    if (!tile_ || tile_->country_id() == IDS::sea_id) return;
    // The owner's table is the one unit types index by their id; resources follow from 16, so a
    // fortification is item 21. The owner counts here, not the controlling country.
    const COMBAT_TARGET_STRUCT& values =
        must(must(country(tile_->country_id()).combat_target_info()).item(16 + r.id()));
    // The level may enter the table only where the player knows it, the same condition as for the
    // marker and the anti-aircraft line.
    const bool bonus =
        r.level() > 0 && RESOURCE_PANEL::level_known(game(), tile_, main_window().last_resource_position_selected);
    for (std::int32_t row = 0; row < 8; ++row) {
      const DEFENCE defence = terrain_defence_rows[row].second;
      const std::int32_t v = (values.*defence)();
      std::string text = std::to_string(v);
      // The raised value is added in brackets in the bomber row alone: a defence of 6 with level 2
      // gives "6[8]".
      if (row == terrain_bomber_defence_row && bonus) text += "[" + std::to_string(v + r.level()) + "]";
      // Columns 2 and 3 stand beside the bonuses in the same rows, and the supply in the eighth
      // row drops to the place set apart by table_row_top.
      draw_text(text_of(terrain_defence_rows[row].first), resource_cell_rect(2, row), plat::DT_RIGHT, *gold(), false);
      draw_text(text, resource_cell_rect(3, row), plat::DT_LEFT, *gold(), false);
    }
  } catch (...) {
    rescue_feature("draw_resource_properties_text_to_buffer");
  }
}

}  // namespace qv7::game
