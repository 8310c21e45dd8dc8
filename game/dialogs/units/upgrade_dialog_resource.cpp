// The upgrade dialog's resource: the tile, national colour, resource and
// level marker in the object box, its three text lines, its level line with
// the anti-aircraft radar bound, and its defence values.
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/units/resource_panel.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using IDS = COUNTRY_ID_CONSTANTS;

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;

// The position in this table is also the row in the grid: entry 0 goes to row 1 and entry 6 to row
// 7. Reordering the entries moves the lines on the screen.
const std::pair<const char*, GETTER> resource_defence_rows[7] = {
    {"#PROPERTIES_TEXT_20=", &COMBAT_TARGET_STRUCT::sd}, {"#PROPERTIES_TEXT_21=", &COMBAT_TARGET_STRUCT::td},
    {"#PROPERTIES_TEXT_22=", &COMBAT_TARGET_STRUCT::ad}, {"#PROPERTIES_TEXT_23=", &COMBAT_TARGET_STRUCT::bd},
    {"#PROPERTIES_TEXT_24=", &COMBAT_TARGET_STRUCT::nd}, {"#PROPERTIES_TEXT_25=", &COMBAT_TARGET_STRUCT::cd},
    {"#PROPERTIES_TEXT_26=", &COMBAT_TARGET_STRUCT::ud}};

// Zero-based index of the bd entry above, shown in grid row 4. It has to follow that entry if the
// table changes, or the level bonus lands on another value.
constexpr std::int32_t resource_bomber_defence_row = 3;

}  // namespace

// Leaves the decision to the resource panel's rule, applied to the tile and the resource position
// last selected in the main window.
bool UPGRADE_DIALOG::resource_level_known() {
  return RESOURCE_PANEL::level_known(game(), tile_, main_window().last_resource_position_selected);
}

// Restores the empty box and then paints from back to front: tile, national colour, resource,
// level mark and text. The result stays in the buffer until draw_object_to_screen or show_face
// brings it to the screen.
void UPGRADE_DIALOG::draw_resource_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = object_box_rect();
    restore_box(buffer, object_box_buffer_dc_.get(), box);
    const std::int32_t x = picture_left() + 24;
    // A position without a tile shows the resource alone.
    if (tile_) {
      draw_sheet_cell(buffer, main.tile_surface(), main.tile_sprite_array, tile_->index(), tile_cell_width,
                      tile_cell_height, x, picture_top() + 72, true);
      // A control id below 1 means nobody controls the tile, and the sprite index below would then
      // fall before the first country's block.
      if (main.national_colors && tile_->control_id() >= 1) {
        // The national sprites come in blocks of 72 per controller, starting with country 1. Tile
        // index 5 under controller 3 gives 5 + 72 * 2 = 149.
        draw_sheet_cell(buffer, main.national_tile_surface(), main.national_tile_sprite_array,
                        tile_->index() + 72 * (tile_->control_id() - 1), tile_cell_width, tile_cell_height, x,
                        picture_top() + 72, true);
      }
    }
    // The resource starts 13 pixels above the tile (59 against 72) and uses its own cell height,
    // so it rises over the tile's upper edge.
    draw_sheet_cell(buffer, main.resource_surface(), main.resource_sprite_array, must(resource_).index(),
                    tile_cell_width, resource_cell_height, x, picture_top() + 59, true);
    draw_resource_level_to_buffer();
    draw_resource_text_to_buffer();
  } catch (...) {
    rescue_feature("draw_resource_to_buffer");
  }
}

void UPGRADE_DIALOG::draw_resource_level_to_buffer() {
  try {
    const RESOURCE& r = must(resource_);
    // Level 0 has no mark. The level is the copy's, so the mark appears or goes as the arrows step
    // between 0 and 1.
    if (r.level() < 1) return;
    // The tile may be missing here, in which case a null pointer is passed on.
    draw_resource_level_mark(r, tile_.get());
  } catch (...) {
    rescue("draw_resource_level_to_buffer");
  }
}

void UPGRADE_DIALOG::draw_resource_text_to_buffer() {
  try {
    const RESOURCE& r = must(resource_);
    plat::Dc& buffer = must(client_buffer_dc_);
    const ref<ARRAY<std::string>> countries = country_names();
    const std::string kind = main_window().resource_names()->item(r.id());
    const std::string line_1 = r.name().empty() ? kind : r.name() + " (" + kind + ")";
    std::string owner, status;
    if (tile_) {
      // This is the country the tile belongs to, which can differ from the controller that pays
      // for the upgrade and whose research sets the bound.
      owner = countries->item(tile_->country_id());
      const ARRAY<std::string>& sides = must(POLITICAL_ALIGNMENT_CONSTANTS::alignment_names());
      status = RESOURCE_PANEL::status_text(campaign(), *tile_, *countries, {sides.item(0), sides.item(1), sides.item(2)},
                                           [this](const char* key) { return text_of(key); });
    }
    draw_text(buffer, " " + line_1, resource_text_rect(1), plat::DT_LEFT, white, false);
    draw_text(buffer, " " + owner, resource_text_rect(2), plat::DT_LEFT, white, false);
    draw_text(buffer, " " + status, resource_text_rect(3), plat::DT_LEFT, white, false);
  } catch (...) {
    rescue_feature("draw_resource_text_to_buffer");
  }
}

// Also stores the bound for pair 1, which the arrows depend on. The bound comes from the research
// of the tile's controller, not from the country the tile belongs to.
void UPGRADE_DIALOG::draw_resource_level_text_to_screen() {
  try {
    const RESOURCE& r = must(resource_);
    // A tile that is missing or controlled by nobody has no research.
    std::int32_t bound = 0;
    if (tile_ && tile_->control_id() >= 1) {
      bound = must(must(country(tile_->control_id()).research()).level_array()).item(anti_aircraft_radar);
    }
    max_levels_[0] = bound;
    // With no controller the bound is 0, so a resource opened at level 0 is shown in grey as one
    // that cannot be raised.
    const plat::Color color = initial_levels_[0] == bound ? *medium_grey() : plat::Color::rgb(255, 255, 255);
    draw_text(must(client_dc_),
              main_window().research_names()->item(anti_aircraft_radar) + " " + std::to_string(r.level()) + " (" +
                  std::to_string(bound) + ")",
              level_text_rect(1), plat::DT_LEFT, color, true);
  } catch (...) {
    rescue_feature("draw_resource_level_text_to_screen");
  }
}

// Shows the defence values that the tile's country has for this kind of resource. They do not
// change with the level; only the bracketed bomber defence follows the copy.
void UPGRADE_DIALOG::draw_resource_properties_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = properties_box_rect();
    restore_box(buffer, properties_box_buffer_dc_.get(), box);
    const RESOURCE& r = must(resource_);
    // The box has already been restored at this point, so a missing tile or a sea tile leaves it
    // empty instead of showing old values.
    if (!tile_ || tile_->country_id() == IDS::sea_id) return;
    // The table is shared with the units, which are looked up by their plain id; resources follow
    // from index 16, so resource id 2 reads entry 18.
    const COMBAT_TARGET_STRUCT& values =
        must(must(country(tile_->country_id()).combat_target_info()).item(16 + r.id()));
    // The bracket would give the level away, so it is added only when the player may know it.
    const bool bonus = r.level() > 0 && resource_level_known();
    for (std::int32_t row = 0; row < 7; ++row) {
      const auto& [key, getter] = resource_defence_rows[row];
      const std::int32_t v = (values.*getter)();
      std::string text = std::to_string(v);
      // A base value of 3 at level 2 reads "3[5]"; the number in brackets is the total, not the
      // bonus.
      if (row == resource_bomber_defence_row && bonus) text += "[" + std::to_string(v + r.level()) + "]";
      // Grid rows count from 1 and the table from 0, hence row + 1. Columns 3 and 4 are the ones
      // that hold the defence values of a unit too.
      draw_text(buffer, text_of(key), property_cell_rect(3, row + 1), plat::DT_RIGHT, *gold(), false);
      draw_text(buffer, text, property_cell_rect(4, row + 1), plat::DT_LEFT, *gold(), false);
    }
    // Row 9 is the first of the lower block, so this value stands apart from the seven defence
    // rows.
    draw_text(buffer, text_of("#PROPERTIES_TEXT_27="), property_cell_rect(3, 9), plat::DT_RIGHT, *gold(), false);
    draw_text(buffer, std::to_string(values.s()), property_cell_rect(4, 9), plat::DT_LEFT, *gold(), false);
  } catch (...) {
    rescue_feature("draw_resource_properties_text_to_buffer");
  }
}

}  // namespace qv7::game
