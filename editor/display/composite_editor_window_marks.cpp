// The marks drawn with units and resources on the map surface: counter
// plates, flags, strength, level and mode marks with their values, and the
// resources' flags and levels.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/sub.hpp"
#include "common/model/sub_mode_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"
#include "window/sprite.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;
using AIR_MODE = AIR_FLEET_MODE_CONSTANTS;
using SUB_MODE = SUB_MODE_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The font is made on the first call and shared by the marks that write text here, so no text call
// creates a font of its own.
const std::shared_ptr<plat::Font>& arial_font() {
  static const std::shared_ptr<plat::Font> font = plat::Font::make("Arial", 14, 600);
  return font;
}

// Grey is used for strength values, which are written over the strength plate; white is used for
// mode values and resource levels.
constexpr plat::Color label_grey = plat::Color::rgb(50, 50, 50);
constexpr plat::Color label_white = plat::Color::rgb(255, 255, 255);

}  // namespace

// Text goes through a device context borrowed from the map surface. When the surface gives none,
// the text is silently left out and the rest of the map is still drawn.
void COMPOSITE_EDITOR_WINDOW::write_on_map_surface(const std::string& text, const plat::Rect& rect,
                                                   const std::shared_ptr<plat::Font>& font, plat::Color color) {
  std::shared_ptr<plat::Dc> dc;
  if (map_surface_->get_dc(dc) != plat::DD_OK || !dc) return;
  // A null font is allowed and keeps the font the context already has.
  if (font) dc->select_font(font);
  // Without the transparent mode the text would be set on a filled box that hides the plate
  // beneath it.
  dc->set_bk_mode(plat::BkMode::TRANSPARENT);
  dc->set_text_color(color);
  plat::Rect r = rect;
  dc->draw_text(text, r, plat::DT_CENTER);
  // The context has to be given back before the surface is blitted to again, since DirectDraw
  // keeps a surface locked while its context is out.
  map_surface_->release_dc(dc);
}

// Gives the cell number within a group of eight colours, which the counter, strength and level
// marks use to pick from their sheets. A major country takes the colour of whoever controls the
// unit; a minor takes 8 when it is axis and fully activated, and 7 otherwise.
std::int32_t COMPOSITE_EDITOR_WINDOW::side_color(const UNIT& unit) const {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())) return unit.control_id();
  // A country that is not found falls to 7, as does an axis minor that is not yet fully activated.
  const COUNTRY* country = MAP_CAMPAIGN_VIEW::country(*game_->campaign(), unit.country_id());
  return country && country->alignment() == ALIGN::axis_alignment && country->activation() == ALIGN::full_activation
             ? 8
             : 7;
}

// The counter plate depends on the unit's type: land and water units have separate style settings,
// and a unit of another type keeps style 2 and so has no plate.
void COMPOSITE_EDITOR_WINDOW::draw_counter_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    if (!unit) return;
    std::int32_t style = 2;
    if (unit->type_id() == TYPE::land_type_id) style = land_counter_style_;
    if (unit->type_id() == TYPE::water_type_id) style = naval_counter_style_;
    // Styles 0 and 1 have plates on the sheet; from 2 on there is nothing to draw.
    if (style > 1) return;
    // The sheet holds eight colours per style, so colour 7 in style 0 is cell 7 and in style 1 is
    // cell 7 + 8 = 15.
    if (const auto* sprite = sheet_sprite(counter_, side_color(*unit) + 8 * style)) {
      draw_sprite_on_map_surface(counter_.surface, *sprite, x, y);
    }
  } catch (...) {
    rescue("draw_counter_on_map_surface");
  }
}

// The country id is the cell number on both flag sheets. Only the 3D sheet has a mirrored order,
// used when bit 32 of the unit's edge id is set.
void COMPOSITE_EDITOR_WINDOW::draw_unit_flag_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    if (!unit) return;
    const std::int32_t c = unit->country_id();
    if (menu_checked(three_d_units_item)) {
      // The mirror sheet holds the rows of 5 flags reversed.
      const bool mirrored = (unit->edge_id() & 32) != 0;
      // Reverses the place within a row of five: 1 becomes 5, 7 becomes 10 - 7 + 6 = 9, and 3
      // stays 3. Multiples of five need their own case because c / 5 already counts the next row
      // for them: 5 would give 11 where c - 4 gives 1.
      const std::int32_t cell = !mirrored ? c : c % 5 == 0 ? c - 4 : 10 * (c / 5) - c + 6;
      if (const auto* sprite = sheet_sprite(three_d_flag_, cell)) {
        draw_sprite_on_map_surface(three_d_flag_.surface, *sprite, x, y);
      }
    } else if (const auto* sprite = sheet_sprite(military_flag_, c)) {
      draw_sprite_on_map_surface(military_flag_.surface, *sprite, x, y);
    }
  } catch (...) {
    rescue("draw_unit_flag_on_map_surface");
  }
}

// Draws the coloured plate and then the number on it. A missing plate picture does not stop the
// number.
void COMPOSITE_EDITOR_WINDOW::draw_unit_strength_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    if (!unit) return;
    if (const auto* sprite = sheet_sprite(strength_, side_color(*unit))) {
      draw_sprite_on_map_surface(strength_.surface, *sprite, x, y);
    }
    // Has to follow the plate, which would otherwise cover the digits.
    draw_unit_strength_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_unit_strength_on_map_surface");
  }
}

// Looks the unit up again by position, so it can also be called without the plate. It stops early
// when surfaces are lost, as the text needs the map surface's device context.
void COMPOSITE_EDITOR_WINDOW::draw_unit_strength_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    if (lost_surfaces()) return;
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    if (!unit) return;
    plat::Point p = map_surface_pixel(x, y);
    p.x += 55;
    // The number sits 6 pixels lower with 3D units than with the other style.
    p.y += menu_checked(three_d_units_item) ? 31 : 25;
    const std::int32_t s = unit->strength();
    // Left and right are offsets from the mark's corner. Each box used below is 18 pixels wide and
    // the text is centred in it, so moving a box by one pixel moves its digit by one pixel.
    auto write = [&](const std::string& text, std::int32_t left, std::int32_t right) {
      write_on_map_surface(text, plat::Rect{p.x + left, p.y + 2, p.x + right, p.y + 17}, arial_font(), label_grey);
    };
    // Two-digit strengths are set as two narrow digits; 20 and over (no
    // such strength is meant) is written whole rather than as a wrong pair.
    if (s < 10 || s >= 20) {
      // One centred text serves 0 to 9, and also negative values and those from 20 up.
      write(std::to_string(s), 1, 19);
    } else if (s == 11) {
      // The pair 11 is set closer than the others: its boxes are centred at 8 and 13, five pixels
      // apart.
      write("1", -1, 17);
      write("1", 4, 22);
    } else {
      // For 10 to 19 except 11 the digits are centred at 7 and 13. A strength of 15 writes "1" and
      // then 15 - 10 = "5"; a strength of 10 writes "1" and "0".
      write("1", -2, 16);
      write(std::to_string(s - 10), 4, 22);
    }
  } catch (...) {
    rescue("draw_unit_strength_value_on_map_surface");
  }
}

// A unit can carry up to three level marks, one for its level and one for each auxiliary level,
// drawn in that order at the same map position.
void COMPOSITE_EDITOR_WINDOW::draw_unit_level_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    if (!unit) return;
    const std::int32_t side = side_color(*unit);
    const std::int32_t values[] = {unit->level(), unit->auxilary_level_1(), unit->auxilary_level_2()};
    for (std::int32_t band = 0; band < 3; ++band) {
      const std::int32_t v = values[band];
      // A level of zero or less has no picture, and the cell formula below would point into the
      // wrong group for it.
      if (v <= 0) continue;
      // Each value has a band of 40 cells, made of five levels of eight colours. A first auxiliary
      // level of 2 in colour 7 is cell 40 + 8 + 7 = 55. A level above 5 would run into the next
      // band.
      if (const auto* sprite = sheet_sprite(unit_level_, 40 * band + 8 * (v - 1) + side)) {
        draw_sprite_on_map_surface(unit_level_.surface, *sprite, x, y);
      }
    }
  } catch (...) {
    rescue("draw_unit_level_on_map_surface");
  }
}

// Finds the mode cell and the text key from the unit's class, then draws the picture and the text.
// Cell 0 stands for "no mark", so a class or mode not handled below shows nothing.
void COMPOSITE_EDITOR_WINDOW::draw_unit_mode_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const ref<UNIT>& held = game_->campaign()->unit_map()->item_at(x, y);
    if (!held) return;
    // Modes other than 1 and 2 get the ground text; callers have already ruled out the automatic
    // mode.
    auto air_mode_key = [](std::int32_t mode) {
      return mode == 1 ? "#INTERCEPT_MODE_INDICATOR=" : mode == 2 ? "#ESCORT_MODE_INDICATOR=" : "#GROUND_MODE_INDICATOR=";
    };
    std::int32_t cell = 0;
    std::string key;
    if (const auto* sub = dynamic_cast<const SUB*>(held.get())) {
      if (sub->mode() == SUB_MODE::sub_silent_mode) cell = 4, key = "#SILENT_MODE_INDICATOR=";
    } else if (const auto* air = dynamic_cast<const AIR_FLEET*>(held.get())) {
      // The mode number itself is the cell on the mode sheet, so new mode values need matching
      // pictures there. Carriers follow the same rule.
      if (air->mode() != AIR_MODE::air_auto_mode) cell = air->mode(), key = air_mode_key(air->mode());
    } else if (const auto* carrier = dynamic_cast<const CARRIER*>(held.get())) {
      if (carrier->mode() != AIR_MODE::air_auto_mode) cell = carrier->mode(), key = air_mode_key(carrier->mode());
    } else if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(held.get())) {
      // k is the country id for a major. For a minor it is 7 when allied, 8 when axis and 0
      // otherwise; unlike side_color, activation plays no part here.
      std::int32_t k = paratroops->country_id();
      if (!COUNTRY_ID_CONSTANTS::is_major_country_id(k)) {
        const COUNTRY* country = MAP_CAMPAIGN_VIEW::country(*game_->campaign(), k);
        const std::int32_t alignment = country ? country->alignment() : 0;
        k = alignment == ALIGN::allied_alignment ? 7 : alignment == ALIGN::axis_alignment ? 8 : 0;
      }
      // A prepared unit is marked unless its picture index is exactly 34 * k, which for an allied
      // minor is 34 * 7 = 238.
      if (paratroops->prepared() && paratroops->index() != 34 * k) cell = 3, key = "#PREPARATION_INDICATOR=";
    } else if (const auto* engineers = dynamic_cast<const ENGINEERS*>(held.get())) {
      // The mark shows as long as a start date is set; the date's value is not looked at.
      if (engineers->fortification_start_date()) cell = 3, key = "#FORTIFICATION_INDICATOR=";
    } else if (const auto* hq = dynamic_cast<const HQ*>(held.get())) {
      // Only these two modes are marked; in another mode the cell stays 0.
      if (hq->mode() == HQ_MODE::hq_auto_assisted_mode) cell = 5, key = "#HQ_AUTO_ASSISTED_INDICATOR=";
      if (hq->mode() == HQ_MODE::hq_manual_mode) cell = 3, key = "#HQ_MANUAL_INDICATOR=";
    }
    if (cell == 0) return;
    if (const auto* sprite = sheet_sprite(mode_, cell)) draw_sprite_on_map_surface(mode_.surface, *sprite, x, y);
    // The text goes on after the picture so that it stays readable, and it is written even if the
    // sheet has no such cell.
    draw_mode_value_on_map_surface(x, y, key);
  } catch (...) {
    rescue("draw_unit_mode_on_map_surface");
  }
}

// Writes the localized text for the key in a box 14 by 12 pixels, placed to match the mode
// picture.
void COMPOSITE_EDITOR_WINDOW::draw_mode_value_on_map_surface(std::int32_t x, std::int32_t y,
                                                            const std::string& key) {
  try {
    if (lost_surfaces()) return;
    const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(*game_->campaign(), x, y);
    const bool mirrored = unit && (unit->edge_id() & 32) != 0;
    plat::Point p = map_surface_pixel(x, y);
    // With bit 32 of the edge id set, the text moves 36 pixels to the left. A position without a
    // unit counts as not mirrored.
    p.x += mirrored ? 39 : 75;
    p.y += menu_checked(three_d_units_item) ? 37 : 30;
    write_on_map_surface(localized_text(key), plat::Rect{p.x + 1, p.y - 1, p.x + 15, p.y + 11}, arial_font(),
                         label_white);
  } catch (...) {
    rescue("draw_mode_value_on_map_surface");
  }
}

// Decides how often a flag is drawn and whose it is. With campaign objectives, a flag appears
// where the owner's capitals list names this position; without them, it appears on a resource with
// the capital id.
void COMPOSITE_EDITOR_WINDOW::draw_resource_resource_flag_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
    const RESOURCE* resource = MAP_CAMPAIGN_VIEW::resource(campaign, x, y);
    if (!tile || !resource) return;
    const std::int32_t owner = tile->country_id();
    const std::int32_t controller = tile->control_id();
    const std::int32_t owner_alignment = MAP_CAMPAIGN_VIEW::alignment(campaign, owner);
    const std::int32_t controller_alignment = MAP_CAMPAIGN_VIEW::alignment(campaign, controller);
    std::int32_t times = 0;
    // The owner's flag is the default, and it also stays when the controller is neutral.
    std::int32_t shown = owner;
    if (campaign.objectives()) {
      if (const COUNTRY* country = MAP_CAMPAIGN_VIEW::country(campaign, owner); country && country->capitals_list()) {
        for (const auto& capital : *country->capitals_list()) {
          // Counts matching entries, so a position that is not in the list leaves 0 and draws no
          // flag.
          if (capital && capital->x() == x && capital->y() == y) ++times;
        }
      }
      // With objectives, a major's capital shows the controller even when both have the same
      // alignment. Without objectives, further down, only a change of alignment switches the flag.
      if (controller != IDS::neutral_id &&
          (owner_alignment != controller_alignment ||
           (COUNTRY_ID_CONSTANTS::is_major_country_id(owner) && controller != owner))) {
        shown = controller;
      }
    } else {
      times = resource->id() == RES::capital_id ? 1 : 0;
      if (controller != IDS::neutral_id && owner_alignment != controller_alignment) shown = controller;
    }
    // Country 0 is the sea: no flag.
    if (shown < 1) return;
    for (std::int32_t i = 0; i < times; ++i) {
      if (const auto* sprite = sheet_sprite(resource_flag_, shown)) {
        draw_sprite_on_map_surface(resource_flag_.surface, *sprite, x, y);
      }
    }
  } catch (...) {
    rescue("draw_resource_resource_flag_on_map_surface");
  }
}

// Shows the level of a resource that is above zero and has no unit on its tile; the number is
// written after the plate, which would otherwise cover it.
void COMPOSITE_EDITOR_WINDOW::draw_resource_level_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
    const RESOURCE* resource = MAP_CAMPAIGN_VIEW::resource(campaign, x, y);
    if (!tile || !resource || MAP_CAMPAIGN_VIEW::unit(campaign, x, y) || resource->level() <= 0) return;
    const std::int32_t owner = tile->country_id();
    const std::int32_t owner_alignment = MAP_CAMPAIGN_VIEW::alignment(campaign, owner);
    const bool occupied = owner_alignment != MAP_CAMPAIGN_VIEW::alignment(campaign, tile->control_id());
    // The colour for a minor owner whose tile is not occupied: 8 for alignment 1, otherwise 7. The
    // next line replaces it with the controller's id for a major owner or when owner and
    // controller differ in alignment.
    std::int32_t color = owner_alignment == 1 ? 8 : 7;
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(owner) || occupied) color = tile->control_id();
    if (const auto* sprite = sheet_sprite(resource_level_, color)) {
      draw_sprite_on_map_surface(resource_level_.surface, *sprite, x, y);
    }
    draw_resource_level_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_resource_level_on_map_surface");
  }
}

// Checks only that a resource is there. The tests for a level above zero and for a unit on the
// tile are made by draw_resource_level_on_map_surface.
void COMPOSITE_EDITOR_WINDOW::draw_resource_level_value_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    if (lost_surfaces()) return;
    const RESOURCE* resource = MAP_CAMPAIGN_VIEW::resource(*game_->campaign(), x, y);
    if (!resource) return;
    plat::Point p = map_surface_pixel(x, y);
    p.x += 75;
    p.y += 47;
    write_on_map_surface(std::to_string(resource->level()), plat::Rect{p.x + 1, p.y - 1, p.x + 15, p.y + 11},
                         arial_font(), label_white);
  } catch (...) {
    rescue("draw_resource_level_value_on_map_surface");
  }
}

}  // namespace qv7::editor
