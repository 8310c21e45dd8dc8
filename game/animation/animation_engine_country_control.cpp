// Who controls a country's tiles when it is liberated, joins a side or
// surrenders, and where the land that a surrendered country held in other
// countries' names goes. Each is one column-by-column pass over the map.
#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fortification.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/animation/campaign_lookups.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The tile at the first capital of the country, Void without capitals.
ref<TILE> capital_tile(const CAMPAIGN& campaign, const COUNTRY& country) {
  const ref<LINKED_LIST<ref<MAP_POSITION>>>& capitals = country.capitals_list();
  // A null list and an empty one give the same null answer, and both callers test it before using
  // the tile.
  if (!capitals || capitals->is_empty()) return nullptr;
  const MAP_POSITION& capital = must(capitals->first());
  return campaign.tile_map()->item_at(capital.x(), capital.y());
}

}  // namespace

// Hands the parent the tiles that the country owns and that its own side already holds. If the
// capital of minor 12 is held by 3, the parent becomes 3, and a tile of 12 held by an ally 5
// passes to 3 as well.
void ANIMATION_ENGINE::animate_and_update_control_id_for_a_liberated_country(std::int32_t country_id) {
  try {
    const CAMPAIGN& campaign = must(game_->campaign());
    COUNTRY& liberated = country_in(campaign, country_id);
    // The parent has to be settled before the loop, because each tile taken there goes to
    // parent_id(). A major keeps the parent it has.
    if (!COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) {
      // A liberated minor follows whoever holds its capital.
      if (const ref<TILE> capital = capital_tile(campaign, liberated)) liberated.set_parent_id(capital->control_id());
    }
    for (std::int32_t x = 0; x < map_width(); ++x) {
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const TILE* tile = campaign.tile_map()->item_at(x, y).get();
        // country_id() is the owner of the land and control_id() its present holder. The filter is
        // on the owner, so land the country merely occupies is not touched.
        if (tile == nullptr || tile->country_id() != country_id) continue;
        // Tiles held by a country of another alignment stay with that holder; liberation takes
        // nothing from the opposing side.
        if (country_in(campaign, tile->control_id()).alignment() != liberated.alignment()) continue;
        const ref<MAP_POSITION> p = new_map_position(x, y);
        take_tile(*p, liberated.parent_id(), country_id);
        draw_update_mini_map_dc(*p);
      }
    }
  } catch (...) {
    rescue("animate_and_update_control_id_for_a_liberated_country");
  }
}

// Unlike the liberation pass this has no alignment test: each tile the country owns goes to its
// parent, whoever held it before.
void ANIMATION_ENGINE::animate_and_update_control_id_for_a_joining_country(std::int32_t country_id) {
  try {
    const CAMPAIGN& campaign = must(game_->campaign());
    const COUNTRY& joining = country_in(campaign, country_id);
    const bool minor = COUNTRY_ID_CONSTANTS::is_minor_country_id(country_id);
    for (std::int32_t x = 0; x < map_width(); ++x) {
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const TILE* tile = campaign.tile_map()->item_at(x, y).get();
        if (tile == nullptr || tile->country_id() != country_id) continue;
        RESOURCE* resource = campaign.resource_map()->item_at(x, y).get();
        // The strength becomes 5 whether it was higher or lower. It is also the threshold in
        // scripted_unit_target and unit_event_can_place, so a free resource tile reset here can
        // take scripted units directly. Majors keep their strengths.
        if (resource != nullptr && minor) resource->set_strength(5);
        const ref<MAP_POSITION> p = new_map_position(x, y);
        game_->set_new_tile_control(p, joining.parent_id());
        draw_update_mini_map_dc(*p);
      }
    }
  } catch (...) {
    rescue("animate_and_update_control_id_for_a_joining_country");
  }
}

void ANIMATION_ENGINE::animate_and_update_control_id_for_a_surrendered_country(std::int32_t country_id,
                                                                                std::int32_t new_controller_id) {
  try {
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    for (std::int32_t x = 0; x < map_width(); ++x) {
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const ref<MAP_POSITION> p = new_map_position(x, y);
        const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
        if (tile && tile->country_id() == country_id) surrender_tile(*p, tile, new_controller_id);
        // Outside the test on purpose of the pass over the whole map: positions of other countries
        // are updated too, not just the surrendered ones.
        draw_update_mini_map_dc(*p);
      }
    }
    redraw_after_surrender();
  } catch (...) {
    rescue("animate_and_update_control_id_for_a_surrendered_country");
  }
}

// The branches are tried in order and the first match decides the tile. A unit that is neither
// naval, friendly nor enemy leaves control unchanged. The caller has already checked game_ and the
// campaign, so they are dereferenced here without a test.
void ANIMATION_ENGINE::surrender_tile(const MAP_POSITION& position, const ref<TILE>& tile,
                                      std::int32_t new_controller_id) {
  GAME& rules = *game_;
  const CAMPAIGN& campaign = *rules.campaign();
  const ref<MAP_POSITION> p = new_map_position(position.x(), position.y());
  const ref<UNIT> unit = campaign.unit_map()->item_at(p->x(), p->y());
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(p->x(), p->y());
  // False for an empty tile as well, so the later branches have to test the unit separately.
  const bool naval = unit && unit->type_id() == TYPE_ID_CONSTANTS::water_type_id;
  // A unit standing on the enemy city next to a port decides the port.
  ref<UNIT> city_holder;
  if (resource && resource->id() == RES::port_id && rules.adjacent_resource_type(p, 2, 3, 0, true)) {
    const ref<MAP_POSITION> city = rules.adjacent_resource_type_position(p, 2, 3, 0, true);
    if (city) city_holder = campaign.unit_map()->item_at(city->x(), city->y());
  }
  // An enemy ship on a resource tile keeps it, ahead of any unit in the neighbouring city. When
  // the new controller is neutral this branch is skipped and the ship no longer decides.
  if (unit && rules.enemy_unit(unit) && naval && resource && new_controller_id != IDS::neutral_id) {
    take_tile(position, unit->control_id(), unit->control_id());
  } else if (city_holder) {
    // A city holder that is not an enemy leaves the port with its present controller, since
    // entering this branch rules out the ones below.
    if (rules.enemy_unit(city_holder)) take_tile(position, city_holder->control_id(), city_holder->country_id());
  } else if (!unit || naval) {
    // The cast of a null resource gives null, so the fortification test also guards the
    // resource->id() calls after it. The friendly_tile test has to precede take_tile, as it asks
    // about the tile before the handover.
    const auto* fortification = dynamic_cast<const FORTIFICATION*>(resource.get());
    if (!rules.friendly_tile(tile) && fortification != nullptr &&
        (resource->id() == RES::fortification_id || resource->id() == RES::fortress_id) &&
        fortification->destroy_on_overrun())
      campaign.resource_map()->put_at(nullptr, p->x(), p->y());
    take_tile(position, new_controller_id, new_controller_id);
  } else if (rules.friendly_unit(unit)) {
    // Same handover as for an empty tile, but a fortification under a friendly unit is left
    // standing.
    take_tile(position, new_controller_id, new_controller_id);
  } else if (rules.enemy_unit(unit)) {
    // An enemy unit keeps the ground it stands on, so the new controller does not get this tile.
    take_tile(position, unit->control_id(), unit->country_id());
  }
  // The local ref keeps the resource alive even when it was just taken off the resource map, so
  // this call is valid after each branch.
  if (resource) resource->set_level(0);
}

// Selects tiles by the control map, not by owner. If 9 surrenders and a tile of country 4 is
// entered under 9, a non-naval unit on it takes it; otherwise it goes to the holder of 4's
// capital.
void ANIMATION_ENGINE::animate_and_update_auxilary_control_id_for_a_surrendered_country(std::int32_t country_id) {
  try {
    const CAMPAIGN& campaign = must(game_->campaign());
    const MAP<std::int32_t>& auxilary = must(campaign.control_map());
    for (std::int32_t x = 0; x < map_width(); ++x) {
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const TILE* tile = campaign.tile_map()->item_at(x, y).get();
        if (tile == nullptr || auxilary.item_at(x, y) != country_id) continue;
        const ref<MAP_POSITION> p = new_map_position(x, y);
        const UNIT* unit = campaign.unit_map()->item_at(x, y).get();
        // A ship does not hold the tile, so a tile with one is treated like an empty tile.
        if (unit != nullptr && unit->type_id() != TYPE_ID_CONSTANTS::water_type_id) {
          take_tile(*p, unit->control_id(), unit->country_id());
        } else if (const ref<TILE> capital = capital_tile(campaign, country_in(campaign, tile->country_id()))) {
          // Back to whoever holds the owner's capital; an owner without a
          // capital leaves the tile as it is.
          take_tile(*p, capital->control_id(), capital->country_id());
        }
        draw_update_mini_map_dc(*p);
      }
    }
    redraw_after_surrender();
  } catch (...) {
    rescue("animate_and_update_auxilary_control_id_for_a_surrendered_country");
  }
}

// Shared end of both surrender passes. The map surface is rebuilt before it is shown; in the other
// order the screen would still show the old control.
void ANIMATION_ENGINE::redraw_after_surrender() {
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_mini_map_to_screen();
  draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
}

}  // namespace qv7::game
