// The markers of a resource: the flag of a capital or objective, the
// strength box and the level box.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The country of an id, Void for an id the array does not hold (0, sea).
const COUNTRY* country_or_void(const CAMPAIGN& campaign, std::int32_t id) {
  const auto& countries = must(campaign.country_array());
  // The bounds are checked here because tiles may carry ids outside the array; callers must be
  // ready for null.
  if (id < countries.lower() || id > countries.upper()) return nullptr;
  return countries.item(id).get();
}

// The -1 stands for no country. Two ids without a country therefore compare as the same side.
std::int32_t alignment_of(const CAMPAIGN& campaign, std::int32_t id) {
  const COUNTRY* country = country_or_void(campaign, id);
  return country ? country->alignment() : -1;
}

}  // namespace

// Without objectives only capitals carry a flag. With them, the owner's capitals list decides,
// whatever kind of resource stands on the tile.
void GAME_DRAW_WINDOW::draw_resource_resource_flag_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const TILE& tile = must(campaign.tile_map()->item_at(x, y));
    const RESOURCE& resource = must(campaign.resource_map()->item_at(x, y));
    const std::int32_t owner = tile.country_id();
    const std::int32_t controller = tile.control_id();
    const bool other_side = alignment_of(campaign, owner) != alignment_of(campaign, controller);
    const window::SPRITE_ARRAY& flags = must(resource_flag_sprite_array);
    if (!campaign.objectives()) {
      if (resource.id() != RES::capital_id) return;
      // The controller's flag appears only when it belongs to another side. A tile held by a
      // partner of its owner keeps the owner's flag, unlike in the objectives mode below.
      const std::int32_t shown = controller != IDS::neutral_id && other_side ? controller : owner;
      draw_sprite_on_map_surface(resource_flag_surface_, must(flags.item(shown)), x, y);
      return;
    }
    const COUNTRY* owner_country = country_or_void(campaign, owner);
    // An owner outside the array, or one without a list, has no objectives to mark.
    if (!owner_country || !owner_country->capitals_list()) return;
    // A major power's objective held by an ally shows the ally's flag too.
    const bool held = controller != IDS::neutral_id &&
                      (other_side || (COUNTRY_ID_CONSTANTS::is_major_country_id(owner) && owner != controller));
    // The list covers all the owner's places, so a flag is drawn only for an entry that matches
    // this tile.
    for (const ref<MAP_POSITION>& capital : owner_country->capitals_list()->items())
      if (same_position(capital, x, y))
        draw_sprite_on_map_surface(resource_flag_surface_, must(flags.item(held ? controller : owner)), x, y);
  } catch (...) {
    rescue("draw_resource_resource_flag_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_resource_strength_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    // The box reaches beyond the map's first and last columns.
    if (x == 0 || x == map_width() - 1) return;
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const TILE& tile = must(campaign.tile_map()->item_at(x, y));
    const std::int32_t s = must(campaign.resource_map()->item_at(x, y)).strength();
    const COUNTRY* owner = country_or_void(campaign, tile.country_id());
    // Cell 0 means no box. Cells 1 to 3 are for strength 6 and above, 4 to 6 for less.
    std::int32_t cell = 0;
    // Once the owner is fully active, the controller's side picks the cell: an Allied controller
    // gives 4 at strength 5 and 1 at strength 6. A controller on neither side leaves no box.
    if (owner && owner->activation() == ALIGN::full_activation) {
      const std::int32_t alignment = alignment_of(campaign, tile.control_id());
      if (alignment == ALIGN::allied_alignment) cell = s < 6 ? 4 : 1;
      else if (alignment == ALIGN::axis_alignment)
        cell = s < 6 ? 5 : 2;
    } else if (COUNTRY_ID_CONSTANTS::is_major_country_id(tile.country_id())) {
      // A major power that is not fully active has its own pair of cells; a minor in that state
      // gets no box.
      cell = s < 6 ? 6 : 3;
    }
    if (cell == 0) return;
    // The box comes first, since the value is written over it.
    draw_sprite_on_map_surface(resource_strength_surface_, must(must(resource_strength_sprite_array).item(cell)), x,
                               y);
    draw_resource_strength_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_resource_strength_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_resource_level_on_map_surface(std::int32_t x, std::int32_t y) {
  try {
    GAME& game = must(game_);
    const CAMPAIGN& campaign = must(game.campaign());
    // A unit on the tile suppresses the resource's level marker.
    if (campaign.unit_map()->item_at(x, y)) return;
    if (must(campaign.resource_map()->item_at(x, y)).level() <= 0) return;
    const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
    const std::int32_t owner = must(tile).country_id();
    const std::int32_t controller = tile->control_id();
    // The sheet has columns for the six majors and the two minor sides: a
    // minor controller shows its side's colour.
    auto side_column = [&](std::int32_t id) {
      // An id without a country has alignment -1 and falls through to 0, which draws nothing.
      // Neutral countries share column 7 with the Allies.
      const std::int32_t alignment = alignment_of(campaign, id);
      return alignment == ALIGN::allied_alignment || alignment == ALIGN::neutral_alignment
                 ? 7
                 : (alignment == ALIGN::axis_alignment ? 8 : 0);
    };
    std::int32_t column = 0;
    // The controller counts for a major's tile or an occupied one, otherwise the owner's side
    // does. A minor's tile occupied by major 3 takes column 3, because the majors' ids serve as
    // column numbers; an unoccupied tile of an Axis minor takes column 8.
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(owner) || game.occupied_tile(tile))
      column = COUNTRY_ID_CONSTANTS::is_major_country_id(controller) ? controller : side_column(controller);
    else
      column = side_column(owner);
    if (column == 0) return;
    // As with the strength, the box must be drawn before its number.
    draw_sprite_on_map_surface(resource_level_surface_, must(must(resource_level_sprite_array).item(column)), x, y);
    draw_resource_level_value_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_resource_level_on_map_surface");
  }
}

}  // namespace qv7::game
