// The info bar's texts for the tile under the mouse: what the tile holds or
// the cost of moving there, its coordinates after a name or the weather,
// its owner and political state or the side of the unit there, and for a
// major power the player may see, its industrial percentage.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/season_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Index into a country's research level array; the level found there enters the industry
// percentage.
constexpr std::int32_t industrial_technology = 16;

}  // namespace

// Works by overwriting: the tile's owner fills the right text first, then a shown unit or object
// replaces or extends the texts, then an empty or hidden tile resets the left one, and last a
// movement cost takes its place. Moving a block changes which text wins.
INFO_BAR_TEXTS GAME_DRAW_WINDOW::info_bar_texts(std::int32_t x, std::int32_t y) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  // A tile is required at the position, whereas the unit, resource, terrain and river may each be
  // null and are tested before use.
  const TILE& tile = must(campaign.tile_map()->item_at(x, y));
  const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(x, y);
  const ref<TERRAIN> terrain = campaign.terrain_map()->item_at(x, y);
  const ref<TERRAIN> river = campaign.river_map()->item_at(x, y);
  const std::int32_t fog_value = campaign.fog_of_war_map()->item_at(x, y);
  const std::int32_t weather_value = campaign.weather_map()->item_at(x, y);
  const ref<ARRAY<std::string>> names = country_names();
  const auto text = [&](const char* key) { return localized_text(key); };
  // Country 0 is the sea: it has a name but no record.
  const auto country = [&](std::int32_t id) -> const COUNTRY* {
    return id >= IDS::first_country_id && id <= IDS::last_country_id ? campaign.country_array()->item(id).get()
                                                                     : nullptr;
  };
  // An id without a record gets alignment 0, so the comparisons below need no null check for the
  // sea.
  const auto alignment_of = [&](std::int32_t id) { return country(id) ? country(id)->alignment() : 0; };

  INFO_BAR_TEXTS t;
  // Names and weather are later put in front of the coordinates, so "(12, 7)" can become "Name
  // (12, 7)".
  t.middle = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";

  const std::int32_t owner_id = tile.country_id();
  const std::int32_t controller_id = tile.control_id();
  const COUNTRY* owner = country(owner_id);
  const std::int32_t owner_alignment = alignment_of(owner_id);
  const std::int32_t controller_alignment = alignment_of(controller_id);
  const std::string owner_name = names->item(owner_id);
  // The surrender cases come before the occupied one, which would otherwise catch a surrendered
  // country's tile held by the other side. Liberated means that owner and controller share an
  // alignment. The second case names the country's occupier, not the tile's controller, and
  // applies only while the campaign has no objectives; with them the tile falls through to the
  // cases below.
  if (owner_id != IDS::sea_id && owner && owner->surrendered() && owner_alignment == controller_alignment) {
    t.right = owner_name + " (" + text("#LIBERATED=") + " -> " + names->item(controller_id) + ")";
  } else if (owner_id != IDS::sea_id && owner && owner->surrendered() && !campaign.objectives()) {
    t.right = owner_name + " (" + text("#SURRENDERED=") + " -> " + names->item(owner->occupier_id()) + ")";
  } else if (owner_id != IDS::sea_id && owner_alignment != ALIGN::neutral_alignment &&
             controller_id != IDS::neutral_id && owner_alignment != controller_alignment) {
    t.right = owner_name + " (" + text("#OCCUPIED=") + " -> " + names->item(controller_id) + ")";
  } else if (owner_id != IDS::sea_id && owner_alignment == ALIGN::neutral_alignment) {
    t.right = owner_name + " (" + political_alignment_names()->item(0) + ")";
  } else if (owner_id == IDS::sea_id) {
    // The weather value indexes the zone list and 0 means no zone, so it is tested before the
    // look-up. Without a zone, or with weather off, the right text stays empty.
    if (options.weather() && weather_value != 0)
      t.right = must(campaign.weather_zone_list()->i_th(weather_value)).name();
  } else {
    // Reached by a non-neutral owner whose tile matched no case above; an activation of 75 gives
    // "Name (Alignment:75%)".
    t.right = owner_name + " (" + political_alignment_names()->item(owner_alignment) + ":" +
              std::to_string(owner->activation()) + "%)";
    // The side whose turn it is counts as the player's own; under fog, only that side's major
    // powers show their industry.
    const bool own_side = (campaign.axis_turn() && owner_alignment == ALIGN::axis_alignment) ||
                          (!campaign.axis_turn() && owner_alignment == ALIGN::allied_alignment);
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(owner_id) && (!options.fog_of_war() || own_side)) {
      const RESEARCH& research = must(owner->research());
      // A modifier of 80, level 2 and an increment of 10 give 80 + 2 * 10, shown as ":100%". The
      // sum is done in 64 bits so that large values do not overflow 32.
      t.industry = ":" +
                   std::to_string(std::int64_t{owner->industrial_modifier()} +
                                  std::int64_t{research.level_array()->item(industrial_technology)} *
                                      research.it_increment_percentage()) +
                   "%";
      t.industry_shown = true;
    }
  }

  // Only a fully hidden cell conceals the unit; a partly seen one shows its type, while its name
  // below also needs the revealed state.
  const bool unit_shown = unit && !temporarily_hiding_units && (!options.fog_of_war() || fog_value != FOG::fog_hidden);
  ref<TERRAIN> object;  // the resource, terrain or river shown
  if (!unit_shown && !temporarily_hiding_units) {
    // A resource takes precedence over terrain, and terrain over a river.
    object = resource ? ref<TERRAIN>(resource) : terrain ? terrain : river;
  }
  // Stays empty when weather is off or the tile has no zone, and then no weather word is put
  // before the coordinates.
  std::optional<std::string> condition;
  if (options.weather() && weather_value != 0) {
    const WEATHER& zone = must(campaign.weather_zone_list()->i_th(weather_value));
    const bool land = owner_id != IDS::sea_id;
    // A desert zone goes by its own name everywhere. A frozen one does so on land, under a shown
    // object or in winter; open sea in a frozen zone in summer falls to the sea condition name
    // taken from the secondary value.
    const bool zone_named = zone.zone() == WEATHER_ZONE_CONSTANTS::desert ||
                            (zone.zone() == WEATHER_ZONE_CONSTANTS::frozen &&
                             (land || object || campaign.season() == SEASON_CONSTANTS::winter));
    if (zone_named) {
      condition = weather_zone_names()->item(zone.zone());
    } else {
      condition = land ? ground_condition_names()->item(zone.primary()) : sea_condition_names()->item(zone.secondary());
    }
  }
  if (unit_shown) {
    if (!unit->name().empty() && (!options.fog_of_war() || fog_value == FOG::fog_revealed))
      t.middle = unit->name() + " " + t.middle;
    // A transport shows what it carries once fully seen; without cargo, itself.
    std::int32_t shown_type = unit->id();
    if ((unit->id() == U::transport_id || unit->id() == U::amphibious_transport_id) && fog_value == FOG::fog_revealed) {
      const auto carrier = std::dynamic_pointer_cast<TRANSPORT>(unit);
      if (carrier && carrier->unit()) shown_type = carrier->unit()->id();
    }
    t.left = unit_names()->item(shown_type);
    // The unit's side replaces the owner text, so the industry percentage that belongs to that
    // owner is switched off as well.
    t.right = rules.axis_unit(unit) ? text("#AXIS_UNIT=") : text("#ALLIED_UNIT=");
    t.industry_shown = false;
  } else if (object) {
    // An object's own name takes precedence over the weather word; the two are not shown together.
    if (!object->name().empty()) {
      t.middle = object->name() + " " + t.middle;
    } else if (condition) {
      t.middle = *condition + " " + t.middle;
    }
    // Comparing the pointers tells whether the object came from the resource map. Terrain and
    // rivers share one name table.
    t.left = object == resource ? resource_names()->item(resource->id()) : terrain_names()->item(object->id());
  } else if (condition) {
    t.middle = *condition + " " + t.middle;
  }

  // Replaces whatever left text was chosen above, so a hidden tile gives just its movement type
  // there.
  if ((!unit && !resource && !terrain && !river) || (options.fog_of_war() && fog_value == FOG::fog_hidden)) {
    t.left = movement_type_names()->item(tile.type_id());
  }

  // The cost of a position the range list does not hold is not shown.
  const ref<MAP_POSITION> position = new_map_position(x, y);
  // The null check must come first, as there is no movement list while no range has been worked
  // out.
  const bool in_range = unit_movement_list && rules.edge_list_has_map_position(unit_movement_list, position);
  const bool controlled = unit_controlled_movement_list && !unit_controlled_movement_list->is_empty();
  // A non-empty controlled list rules this case out and leaves the cost to the next one, so the
  // two never both apply.
  if (unit_position_selected && selected_unit_is_moveable && in_range && !controlled) {
    t.left = text("#MOVEMENT_COST=") + " = " + format_g(rules.return_edge_list_weight(unit_movement_list, position));
    t.movement_cost = true;
  } else if (controlled && in_range) {
    // The listed weight is rounded before the controlled weight is added: 2.5 with a controlled
    // weight of 3 gives 3 + 3 = 6.
    const std::int32_t cost =
        round_half_away(rules.return_edge_list_weight(unit_movement_list, position)) + unit_controlled_movement_weight;
    t.left = text("#MOVEMENT_COST=") + " = " + std::to_string(cost);
    t.movement_cost = true;
  }
  return t;
}

void GAME_DRAW_WINDOW::draw_info_bar_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    // The bar is put together in the buffer, background first and then texts, icon and timer over
    // it, and reaches the screen in the single copy at the end, so no half-drawn bar is seen.
    draw_info_bar_to_buffer_dc();
    const INFO_BAR_TEXTS t = info_bar_texts(x, y);
    plat::Dc& buffer = must(client_buffer_dc_);
    // A movement cost is written in gold to set it apart from the ordinary white text.
    draw_outlined_text(buffer, buffer, t.left, info_bar_left_text_rect(), plat::DT_CENTER, arial_font(),
                       t.movement_cost ? *gold() : white, black, true, false, false);
    draw_outlined_text(buffer, buffer, t.middle, info_bar_middle_text_rect(), plat::DT_CENTER, arial_font(), white,
                       black, true, false, false);
    draw_outlined_text(buffer, buffer, t.right, info_bar_right_text_rect(), plat::DT_CENTER, arial_font(), white, black,
                       true, false, false);
    // The percentage and its icon go together; neither is drawn for a tile whose industry is not
    // shown.
    if (t.industry_shown) {
      draw_outlined_text(buffer, buffer, t.industry, industry_icon_rect(), plat::DT_LEFT, arial_font(), white, black,
                         true, false, false);
      draw_industry_to_buffer_dc();
    }
    draw_timer_text_to_buffer_dc();
    const plat::Rect place = info_bar_place();
    // Source and destination use the same offset, because the buffer has the same layout as the
    // client area.
    must(client_dc_)
        .bit_blt(place.left, place.top, place.width(), place.height(), &buffer, place.left, place.top,
                 plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_info_bar_text_to_screen");
  }
}

}  // namespace qv7::game
