// Tile controllers after countries changed their war, surrender,
// annexation or occupation status.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// Any activation short of full counts as not at war. Below, that sends the tiles of an unoccupied
// country to its parent or to 7.
bool at_war(const COUNTRY& c) { return c.activation() == ALIGN::full_activation; }

// The occupier of a country, or the occupier's occupier when the country
// is annexed and its occupier has surrendered.
std::int32_t occupying_controller(const CAMPAIGN& campaign, const COUNTRY& country) {
  // The occupier is looked up before the annexed test, so both callers first make sure that the
  // occupier id is not 0.
  const COUNTRY& occupier = campaign.country(country.occupier_id());
  // If country 12 is annexed by 3 and 3 has surrendered to 5, the result is 5. The chain is
  // followed one step further and then stops.
  if (country.annexed() && occupier.surrendered()) return occupier.occupier_id();
  return country.occupier_id();
}

}  // namespace

// The new status of the countries has to be set before this runs. The list is worked through in
// order, so a later country sees the controllers that an earlier one left behind.
void MAIN_WINDOW::update_country_occupier(const LINKED_LIST<std::int32_t>& country_ids, bool keep) {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    auto country = [&](std::int32_t id) -> const COUNTRY& { return campaign.country(id); };
    // An enemy at war that holds the tile keeps it. A tile controlled by no
    // country (0) has no such holder.
    auto kept = [&](std::int32_t holder, std::int32_t computed, std::int32_t against) {
      if (!keep || holder == 0) return computed;
      const COUNTRY& k = country(holder);
      if (at_war(k) && !k.surrendered() && !k.annexed() && k.alignment() != country(against).alignment())
        return holder;
      return computed;
    };

    for (const std::int32_t c : country_ids.items()) {
      COUNTRY& listed = must(must(campaign.country_array()).item(c));
      // The capital is turned into a city before the lists are wiped, because its position comes
      // from the list. Once the list is empty, a second run skips this block, so the index is not
      // lowered twice.
      if (listed.annexed() && listed.capitals_list() && !listed.capitals_list()->is_empty()) {
        const MAP_POSITION& p = must(listed.capitals_list()->first());
        if (tiles.valid_position(p.x(), p.y())) {
          if (RESOURCE* capital = resources.item_at(p.x(), p.y()).get()) {
            capital->set_id(RES::city_id);
            const TILE* tile = tiles.item_at(p.x(), p.y()).get();
            // An index of 10 becomes 7 on a minor country's tile and stays 10 elsewhere.
            if (tile && COUNTRY_ID_CONSTANTS::is_minor_country_id(tile->country_id()))
              capital->set_index(capital->index() - 3);
          }
        }
      }
      if (listed.annexed()) {
        if (listed.capitals_list()) listed.capitals_list()->wipe_out();
        if (listed.industrial_centers_list()) listed.industrial_centers_list()->wipe_out();
      }

      for (std::int32_t y = 0; y < map_height(); ++y) {
        for (std::int32_t x = 0; x < map_width(); ++x) {
          TILE* tile = tiles.item_at(x, y).get();
          if (!tile) continue;
          const std::int32_t owner_id = tile->country_id();
          const std::int32_t holder = tile->control_id();
          if (owner_id != c) {
            // While the listed country is at war and has not surrendered, it keeps the foreign
            // tiles it holds. Otherwise each goes to its owner's occupier, to the owner's parent
            // or to 7.
            if (holder != c || !(listed.surrendered() || !at_war(listed))) continue;
            const COUNTRY& owner = country(owner_id);
            if (owner.occupier_id() != 0) {
              tile->set_control_id(occupying_controller(campaign, owner));
            } else {
              const bool own_parent = COUNTRY_ID_CONSTANTS::is_major_country_id(owner_id) || at_war(owner);
              tile->set_control_id(own_parent ? owner.parent_id() : 7);
            }
          } else if (listed.occupier_id() != 0) {
            const std::int32_t occupier = occupying_controller(campaign, listed);
            // The holder is measured against the occupier: one of another alignment can keep the
            // tile, one of the occupier's own alignment cannot.
            tile->set_control_id(kept(holder, occupier, occupier));
          } else if (!at_war(listed)) {
            tile->set_control_id(COUNTRY_ID_CONSTANTS::is_major_country_id(c) ? listed.parent_id() : 7);
          } else {
            tile->set_control_id(kept(holder, listed.parent_id(), c));
          }
        }
      }

      for (std::int32_t i = 1; i <= 45; ++i) {
        const COUNTRY& annexed = country(i);
        if (!annexed.annexed() || annexed.occupier_id() != c) continue;
        // If 3 annexed 12 and then surrendered to 5, the tiles of 12 go to 5, unless keep leaves
        // one with an enemy of 5.
        const std::int32_t ruler = listed.surrendered() ? listed.occupier_id() : c;
        for (std::int32_t y = 0; y < map_height(); ++y) {
          for (std::int32_t x = 0; x < map_width(); ++x) {
            TILE* tile = tiles.item_at(x, y).get();
            if (tile && tile->country_id() == i) tile->set_control_id(kept(tile->control_id(), ruler, ruler));
          }
        }
      }
    }

    // Left until the whole list is done, so that the unit checks and the drawing work on the final
    // controllers.
    verify_integrity_of_unit_map();
    verify_mirror_status_of_unit_map();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
  } catch (...) {
    rescue("update_country_occupier");
  }
}

}  // namespace qv7::editor
