// Repairs of the countries' capital and industrial centre lists: only
// cities and capitals in the country's own territory stay, and the first
// entry must be a capital.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"

namespace qv7::editor {

namespace {

using POSITIONS = LINKED_LIST<ref<MAP_POSITION>>;
using RES = RESOURCE_ID_CONSTANTS;

// The caller picks the list through a member pointer, so capitals and industrial centres pass
// through the same repair. Countries 1 to 45 are visited in turn, and a country with a null or
// empty list is skipped.
void verify_positions(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height,
                      const ref<POSITIONS>& (COUNTRY::*list_of)() const) {
  const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
  const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
  for (std::int32_t c = 1; c <= 45; ++c) {
    const ref<POSITIONS>& held = (must(must(campaign.country_array()).item(c)).*list_of)();
    if (!held || held->is_empty()) continue;
    POSITIONS& list = *held;
    const std::int32_t cursor = list.index();
    for (list.start(); !list.after() && !list.is_empty();) {
      const MAP_POSITION& p = must(list.item());
      // Both maps are read only for a position inside width and height; one off the map keeps null
      // pointers and so counts as having neither tile nor resource.
      const bool on_map = p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height;
      const TILE* tile = on_map ? tiles.item_at(p.x(), p.y()).get() : nullptr;
      const RESOURCE* resource = on_map ? resources.item_at(p.x(), p.y()).get() : nullptr;
      // The test applies again whenever a removal brings a new entry to the front. With a capital
      // on foreign ground followed by an own city, the capital is removed, the city comes first,
      // and the whole list is wiped.
      if (list.isfirst() && !(resource && resource->id() == RES::capital_id)) {
        list.wipe_out();
        break;
      }
      const bool city_or_capital = resource && (resource->id() == RES::city_id || resource->id() == RES::capital_id);
      if (city_or_capital && tile && tile->country_id() == c) {
        list.forth();
      } else {
        // There is no forth() here: the removal leaves the cursor on the following entry, and
        // another step would pass over that one unchecked.
        list.remove();
      }
    }
    restore_cursor(list, cursor);
  }
}

}  // namespace

void MAIN_WINDOW::verify_integrity_of_capitals_list() {
  try {
    verify_positions(must(must(game()).campaign()), map_width(), map_height(), &COUNTRY::capitals_list);
  } catch (...) {
    rescue("verify_integrity_of_capitals_list");
  }
}

void MAIN_WINDOW::verify_integrity_of_industrial_centers_list() {
  try {
    verify_positions(must(must(game()).campaign()), map_width(), map_height(), &COUNTRY::industrial_centers_list);
  } catch (...) {
    rescue("verify_integrity_of_industrial_centers_list");
  }
}

}  // namespace qv7::editor
