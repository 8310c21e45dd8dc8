// The unit box (the selected unit) and the defender box (the target of an
// attack): the unit's portrait, flag and figures. Own units show in full and
// in white; any other unit in gold, with its figures as dashes where fog of
// war shows that it is there but not what it is.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// The figures of one unit as both boxes write them.
struct UNIT_FIGURES {
  // Starts with the unit's own name only where fog lets it be read; otherwise it holds just the
  // type and the country.
  std::string name;
  std::string strength;
  std::string supply;
  // Current points, with a second figure in brackets that is either the full points or, for
  // prepared paratroops, another limit from the combat target info.
  std::string action_points;
  // For a headquarters this slot carries the rating instead, since the same text line serves both.
  std::string readiness;
  std::string morale;
  // Stays empty for anything but a land unit, so it must not be written without testing
  // is_land_unit.
  std::string entrenchment;
  bool is_land_unit = false;
  // Can only be true together with is_land_unit; it swaps readiness for the rating and gives the
  // morale line to the entrenchment.
  bool is_headquarters = false;
  // The weak flags turn a line grey in place of the box's own colour. They have no effect when the
  // figures are shown as dashes.
  bool weak_supply = false;
  bool weak_readiness = false;
  bool weak_morale = false;
};

}  // namespace

// Copies one cell of a sheet straight onto the primary surface. The position is in client
// coordinates and is shifted here, so callers must not add the window's place themselves. A sheet
// or cell array that is not loaded means that nothing is drawn, and a failed blit only leaves a
// log entry under the given label.
void GAME_DRAW_WINDOW::blit_sprite_to_screen(const std::string& label, const std::shared_ptr<plat::Surface>& source,
                                             const ref<window::SPRITE_ARRAY>& cells, std::int32_t cell, std::int32_t x,
                                             std::int32_t y) {
  if (!primary_surface_ || !source || !cells) return;
  // Either side of the blit can be lost on its own. Testing both first skips the drawing quietly
  // instead of logging a failure for each sprite.
  if (primary_surface_->is_lost() == plat::DDERR_SURFACELOST || source->is_lost() == plat::DDERR_SURFACELOST) return;
  const window::SPRITE& sprite = must(cells->item(cell));
  const plat::Rect area = plat::Rect::xywh(sprite.source_x(), sprite.source_y(), sprite.width(), sprite.height());
  // The source colour key leaves the background visible around the figure, and the wait flag lets
  // the call sit out a busy blitter rather than come back with an error.
  const std::int32_t result = primary_surface_->blt_fast(x + primary_to_client_x(), y + primary_to_client_y(), *source,
                                                         &area, plat::DDBLTFAST_SRCCOLORKEY | plat::DDBLTFAST_WAIT);
  log_directx_failure(label, result);
}

void GAME_DRAW_WINDOW::draw_text_lines_to_screen(const std::vector<SCREEN_TEXT_LINE>& lines) {
  plat::Dc& target = must(client_dc_);
  plat::Dc& background = must(client_buffer_dc_);
  for (const SCREEN_TEXT_LINE& line : lines) {
    draw_outlined_text(target, background, line.text, line.rectangle, plat::DT_LEFT, arial_font(), line.color, black,
                       true, false, false);
  }
}

// The portrait, with a minor country's headquarters flag under it (3-D
// pictures) or over it (military symbols).
void GAME_DRAW_WINDOW::draw_unit_sprites_to_screen(const std::string& label, std::int32_t x, std::int32_t y,
                                                   std::int32_t left, std::int32_t top) {
  // The tile must hold a unit: callers test for one first or, as the unit box does, pass the
  // selected unit's tile.
  const UNIT& unit = must(must(must(game_).campaign()).unit_map()->item_at(x, y));
  const bool minor_headquarters = COUNTRY_ID_CONSTANTS::is_minor_country_id(unit.country_id()) && unit.id() == U::hq_id;
  if (three_d_units && minor_headquarters) {
    // Whatever is blitted first ends up underneath, so this call has to stay ahead of the portrait
    // and the military one below has to stay behind it. The asterisks added to the label tell the
    // blits apart in the log.
    blit_sprite_to_screen(label, three_d_flag_surface_, three_d_flag_sprite_array, unit.country_id(), left + 14,
                          top + 10);
  }
  blit_sprite_to_screen(label + "*", unit_surface_, unit_sprite_array, unit.index(), left + 8, top + 10);
  if (!three_d_units && minor_headquarters) {
    blit_sprite_to_screen(label + "**", military_flag_surface_, military_flag_sprite_array, unit.country_id(),
                          left + 32, top + 20);
  }
}

std::vector<SCREEN_TEXT_LINE> GAME_DRAW_WINDOW::unit_text_lines(std::int32_t x, std::int32_t y, bool defender) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const bool fog = must(rules.options()).fog_of_war();
  const ref<MAP_POSITION> position = new_map_position(x, y);
  const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  // Everything below uses the unit without a further test, so an empty tile has to stop here; the
  // exception reaches the catch block of the drawing method.
  if (!unit) throw FAILURE("No unit at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  const std::int32_t fog_value = campaign.fog_of_war_map()->item_at(x, y);
  // Covers spotted tiles only. The defender box turns away fog_hidden tiles itself before it asks
  // for these lines.
  const bool hidden = fog && fog_value == FOG::fog_spotted;
  const auto text = [&](const char* key) { return localized_text(key); };

  UNIT_FIGURES f;
  const auto land_unit = std::dynamic_pointer_cast<LAND_UNIT>(unit);
  f.is_land_unit = land_unit != nullptr;
  f.is_headquarters = land_unit && unit->id() == U::hq_id;
  const std::string type_name = unit_names()->item(unit->id());
  const std::string country_name = country_names()->item(unit->country_id());
  const std::string name = unit->name();
  // With fog on, the unit's own name needs a fully revealed tile. A corps named "First" from
  // France then reads "First Corps (France)", while on a spotted tile it reads "Corps (France)".
  // This test ignores whose unit it is.
  if (!name.empty() && (!fog || fog_value == FOG::fog_revealed)) {
    // Both kinds of transport leave out their type, giving "First (France)".
    const bool carrier_of_units = unit->id() == U::transport_id || unit->id() == U::amphibious_transport_id;
    f.name = carrier_of_units ? name + " (" + country_name + ")" : name + " " + type_name + " (" + country_name + ")";
  } else {
    f.name = type_name + " (" + country_name + ")";
  }

  const std::int32_t strength = unit->strength();
  // The ceiling is the sum of the normal and the elite reinforcement limits, the latter depending
  // on the position. It is printed only when it differs: strength 7 with limits 10 and 2 gives "7
  // (12)", strength 12 gives plain "12".
  const std::int32_t most =
      rules.calculate_max_reinforcement_value(unit) + rules.calculate_max_elite_reinforcement_points(position);
  f.strength = text("#STRENGTH=") + " " + std::to_string(strength);
  if (strength != most) f.strength += " (" + std::to_string(most) + ")";

  f.supply = text("#SUPPLY=") + " " + std::to_string(unit->supply());
  f.weak_supply = unit->supply() <= 5;

  const COMBAT_TARGET_STRUCT& target_info = must(unit->combat_target_info());
  const std::int32_t points = unit->action_points();
  const std::int32_t full_points = target_info.ap();
  const auto para = std::dynamic_pointer_cast<PARATROOPS>(unit);
  const auto sappers = std::dynamic_pointer_cast<ENGINEERS>(unit);
  const bool prepared = para && para->prepared();
  // A start date that is set marks work in progress; without one the engineers count as ordinary
  // units here.
  const bool fortifying = sappers && sappers->fortification_start_date();
  f.action_points = text("#ACTION_POINTS=") + " " + std::to_string(points);
  // The full points follow in brackets when they differ from the current ones: 3 of 5 reads "3
  // (5)". Low supply adds them even when equal if the full value is 1, giving "1 (1)". An
  // amphibious transport holding more than its full points shows the plain number.
  if (!(unit->id() == U::amphibious_transport_id && points > full_points) && !prepared && !fortifying &&
      (points != full_points || (unit->supply() < 5 && full_points == 1))) {
    // This branch must exclude prepared and fortifying units, because each of them has its own
    // text below and would otherwise never reach it.
    f.action_points += " (" + std::to_string(full_points) + ")";
  } else if (prepared && points != target_info.opr()) {
    // Prepared paratroops are measured against a different limit: 1 point with a limit of 4 reads
    // "1 (4)", and with equal values no bracket appears.
    f.action_points += " (" + std::to_string(target_info.opr()) + ")";
  } else if (fortifying) {
    // Replaces the whole text, whatever points the unit still has, so engineers at work show 0.
    f.action_points = text("#ACTION_POINTS=") + " 0";
  }

  const float readiness = rules.calculate_unit_readiness(unit, position) * 10.0f;
  // Rounding comes before the test for weakness, so the colour agrees with the printed number: a
  // line that says 50% is grey, one that says 51% is not.
  const std::int32_t readiness_percent = round_half_away(readiness);
  const std::int32_t morale_percent = round_half_away(unit->morale() * 10.0f);
  f.readiness = text("#READINESS=") + " " + std::to_string(readiness_percent) + "%";
  f.morale = text("#MORALE=") + " " + std::to_string(morale_percent) + "%";
  // A headquarters is exempt, because its readiness line shows a rating to which the percentage
  // limit does not apply.
  f.weak_readiness = !f.is_headquarters && readiness_percent <= 50;
  f.weak_morale = !f.is_headquarters && morale_percent <= 50;
  // Must come after the readiness text, which it overwrites. The pointer needs no test, as
  // is_headquarters is set only for a land unit.
  if (f.is_headquarters) f.readiness = text("#RATING=") + " " + std::to_string(land_unit->hq_rating());

  if (land_unit) {
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(x, y);
    const ref<TERRAIN> terrain = campaign.terrain_map()->item_at(x, y);
    // A resource takes precedence over the terrain beneath it. Resource id 3 reads entry 10 of the
    // defence list, terrain id 3 alone reads entry 5, and a tile with neither reads entry 1. The
    // offsets depend on the order of that list, so the two have to change together.
    const std::int32_t entry = resource ? resource->id() + 7 : terrain ? terrain->id() + 2 : 1;
    const std::int32_t deepest = must(campaign.terrain_defence_list()->i_th(entry)).me();
    f.entrenchment = text("#FULL_ENTRENCHMENT=") + " " + std::to_string(land_unit->entrenchment());
    // The limit is shown only while there is still room to dig in: 2 of 4 reads "2 (4)", 4 of 4
    // just "4".
    if (land_unit->entrenchment() < deepest) f.entrenchment += " (" + std::to_string(deepest) + ")";
  }

  // The defender box never counts its unit as own, so it is written in gold, and with dashes on a
  // spotted tile, without asking which side it belongs to.
  const bool own = !defender && rules.friendly_unit(unit);
  const plat::Color colour = own ? white : *gold();
  const plat::Color grey = *medium_grey();
  // Both boxes share the line numbers and differ only in where a number lies on the screen.
  const auto place = [&](std::int32_t line) { return defender ? defender_text_rect(line) : unit_text_rect(line); };
  std::vector<SCREEN_TEXT_LINE> lines;
  const auto add = [&](std::int32_t line, const std::string& words, plat::Color c) {
    lines.push_back(SCREEN_TEXT_LINE{place(line), " " + words, c});
  };
  const std::string dash = " -";
  // The first line is written even for a spotted unit, whose type and country therefore stay
  // readable above the dashes.
  add(1, f.name, colour);
  if (!own && hidden) {
    add(2, text("#STRENGTH=") + dash, colour);
    add(6, text("#SUPPLY=") + dash, colour);
    add(8, text("#ACTION_POINTS=") + dash, colour);
    add(3, text("#READINESS=") + dash, colour);
    add(4, text("#MORALE=") + dash, colour);
    if (f.is_land_unit) add(7, text("#FULL_ENTRENCHMENT=") + dash, colour);
    add(5, text("#EXPERIENCE=") + dash, colour);
    return lines;
  }
  add(2, f.strength, colour);
  add(6, f.supply, f.weak_supply ? grey : colour);
  add(8, f.action_points, colour);
  add(3, f.readiness, f.weak_readiness ? grey : colour);
  if (!f.is_headquarters) add(4, f.morale, f.weak_morale ? grey : colour);
  if (f.is_land_unit) add(f.is_headquarters ? 4 : 7, f.entrenchment, colour);
  return lines;
}

void GAME_DRAW_WINDOW::draw_unit_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    // The empty box goes first, as the portrait, the text and the medals are all painted over it.
    draw_unit_box_to_screen();
    const plat::Rect first = unit_text_rect(1);
    // The sprites are placed from a point 87 pixels left of the text, which keeps the picture
    // clear of the lines.
    draw_unit_sprites_to_screen("draw_unit_text_to_screen", x, y, first.left - 87, game_rect_.bottom);
    const std::vector<SCREEN_TEXT_LINE> lines = unit_text_lines(x, y, false);
    draw_text_lines_to_screen(lines);
    // Lines end with the experience dash when fog hides the details.
    if (lines.back().rectangle != unit_text_rect(5)) {
      draw_unit_experience_medals_to_screen(unit_text_rect(5), game_->campaign()->unit_map()->item_at(x, y));
    }
  } catch (...) {
    rescue("draw_unit_text_to_screen");
  }
}

// Gives four lines for a tile that holds a resource: name, status, value and efficiency. The
// caller has checked that the resource exists. Name and status are shown whatever the fog says;
// the two figures need a revealed tile.
std::vector<SCREEN_TEXT_LINE> GAME_DRAW_WINDOW::defender_resource_text_lines(std::int32_t x, std::int32_t y) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const RESOURCE& resource = must(campaign.resource_map()->item_at(x, y));
  const TILE& tile = must(campaign.tile_map()->item_at(x, y));
  const bool seen =
      !must(rules.options()).fog_of_war() || campaign.fog_of_war_map()->item_at(x, y) == FOG::fog_revealed;
  const auto text = [&](const char* key) { return localized_text(key); };
  const std::string kind = resource_names()->item(resource.id());
  const std::string name = resource.name().empty() ? kind : resource.name() + " (" + kind + ")";
  // The status compares two countries of the same tile, the one it belongs to and the one that
  // controls it, by alignment rather than by id. Land held by a partner of the same side is
  // therefore not marked as occupied.
  const std::int32_t owner = must(campaign.country_array()->item(tile.country_id())).alignment();
  const std::int32_t controller = must(campaign.country_array()->item(tile.control_id())).alignment();
  std::string status = text("#STATUS=") + " ";
  // A neutral owner settles the status by itself; the controller is not looked at.
  if (owner == ALIGN::neutral_alignment) {
    status += text("#NEUTRAL=");
  } else if (owner == ALIGN::axis_alignment) {
    // The side named is the one in control: Axis land held by the Allies gets the Allied text
    // followed by the occupied note in brackets.
    status +=
        controller == ALIGN::axis_alignment ? text("#PA_AXIS=") : text("#PA_ALLIED=") + " (" + text("#OCCUPIED=") + ")";
  } else {
    status += controller == ALIGN::allied_alignment ? text("#PA_ALLIED=")
                                                    : text("#PA_AXIS=") + " (" + text("#OCCUPIED=") + ")";
  }
  // The dashes are the starting value, and only a tile that is seen replaces them.
  std::string value = text("#VALUE=") + " -";
  std::string efficiency = text("#EFFICIENCY=") + " -";
  if (seen) {
    // Ids up to capital_id have an entry in the list, at id + 1; higher ids are worth 0 and must
    // not look one up. An entry that decodes to 2 at strength 5 gives 10. The product is formed in
    // 64 bits so that it cannot overflow a 32-bit integer.
    const std::int64_t points =
        resource.id() <= RES::capital_id
            ? std::int64_t{E::decode_integer(campaign.resource_mpp_list()->i_th(resource.id() + 1))} * resource.strength()
            : 0;
    value = text("#VALUE=") + " " + std::to_string(points) + " " + text("#MPP=");
    efficiency = text("#EFFICIENCY=") + " " + std::to_string(std::int64_t{resource.strength()} * 10) + "%";
  }
  std::vector<SCREEN_TEXT_LINE> lines;
  std::int32_t line = 1;
  // The order of this list is the order on the screen, as the line number just counts up from 1.
  for (const std::string* words : std::initializer_list<const std::string*>{&name, &status, &value, &efficiency}) {
    lines.push_back(SCREEN_TEXT_LINE{resource_text_rect(line++), " " + *words, *gold()});
  }
  return lines;
}

// A unit that fog hides completely is not shown: the tile's resource is
// described instead, and without a resource the box stays empty.
void GAME_DRAW_WINDOW::draw_defender_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    // Drawn before any decision, which clears what the box showed for an earlier tile even when
    // nothing follows.
    draw_resource_box_to_screen();
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const bool fog = must(rules.options()).fog_of_war();
    const plat::Rect first = defender_text_rect(1);
    const std::int32_t left = first.left - 87;
    if (rules.has_unit(new_map_position(x, y)) &&
        !(fog && campaign.fog_of_war_map()->item_at(x, y) == FOG::fog_hidden)) {
      draw_unit_sprites_to_screen("draw_defender_text_to_screen", x, y, left, game_rect_.bottom);
      const std::vector<SCREEN_TEXT_LINE> lines = unit_text_lines(x, y, true);
      draw_text_lines_to_screen(lines);
      if (lines.back().rectangle != defender_text_rect(5)) {
        draw_unit_experience_medals_to_screen(defender_text_rect(5), campaign.unit_map()->item_at(x, y));
      }
      // Without this return the resource of the same tile would be painted over the unit.
      return;
    }
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(x, y);
    if (!resource) return;
    blit_sprite_to_screen("draw_resource_text_to_screen*", resource_surface_, resource_sprite_array, resource->index(),
                          left + 3, game_rect_.bottom + 10);
    draw_text_lines_to_screen(defender_resource_text_lines(x, y));
  } catch (...) {
    rescue("draw_defender_text_to_screen");
  }
}

}  // namespace qv7::game
