// The unit layer's repair: units only where they may stand, their
// bookkeeping fields, no country's initial unit off the map, the initial
// units of neutral and inactive minor countries, and the tiles that land
// units hold.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// The two sets of minor countries' unit pictures: 205 to 238 for all but
// the Axis minors at war, 239 to 272 for those.
void set_national_sprite(UNIT& unit, const COUNTRY& country, bool inactive_rule_for_all) {
  // The two sets lie 34 apart, so 205 pairs with 239 and 238 with 272; an index outside both is
  // left alone. With inactive_rule_for_all, a picture of the second set goes back to the first
  // even when the country is at war.
  const std::int32_t index = unit.index();
  const bool first_set = index >= 205 && index <= 238;
  const bool second_set = index >= 239 && index <= 272;
  if (country.alignment() == ALIGN::axis_alignment && country_at_war(country) && first_set) {
    unit.set_index(index + 34);
  } else if (country.alignment() == ALIGN::allied_alignment && country_at_war(country) && second_set) {
    unit.set_index(index - 34);
  } else if ((inactive_rule_for_all || !country_at_war(country)) && second_set) {
    unit.set_index(index - 34);
  }
}

// Odd columns have no tile in the bottom row: at height 10, (3, 9) is off the map while (2, 9) is
// on it.
bool off_map(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return x < 0 || x >= width || y < 0 || y >= height || (x % 2 == 1 && y == height - 1);
}

}  // namespace

// Three passes whose order matters. The first clears misplaced units, sets the fields of the rest
// and may add to the initial unit lists; the second drops list entries that lie off the map; the
// third puts listed units back and relies on every entry having a tile.
void MAIN_WINDOW::verify_integrity_of_unit_map() {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    const std::int32_t width = map_width();
    const std::int32_t height = map_height();
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<TERRAIN>>& terrain_map = must(campaign.terrain_map());
    const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    MAP<ref<UNIT>>& units = must(campaign.unit_map());
    auto country = [&](std::int32_t id) -> const COUNTRY& { return campaign.country(id); };
    // Edits go through the array entry, since the lambda above hands out countries for reading
    // only.
    auto own_country = [&](std::int32_t id) -> COUNTRY& { return must(must(campaign.country_array()).item(id)); };

    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        const ref<TILE>& tile = tiles.item_at(x, y);
        {
          const UNIT* standing = units.item_at(x, y).get();
          const bool gap = x % 2 == 1 && y == height - 1;
          const bool wrong_kind = standing && tile && standing->type_id() != tile->type_id() &&
                                  tile->type_id() != TYPE::land_and_water_type_id;
          // This runs before the skip for missing tiles, so a unit standing where there is no tile
          // is removed as well. A tile of the mixed land and water type accepts either kind of
          // unit.
          if (gap || !tile || map_edge_position(x, y, width, height) || wrong_kind) units.put_at(nullptr, x, y);
        }
        if (!tile) continue;
        TILE& t = *tile;
        const ref<UNIT> unit_ref = units.item_at(x, y);
        if (!unit_ref) continue;
        UNIT& u = *unit_ref;
        u.set_ammo(0);
        const TERRAIN* terrain = terrain_map.item_at(x, y).get();
        const bool resource_here = resources.item_at(x, y) != nullptr;
        // U is the unit's country, T the tile's, K the one controlling the tile and O the occupier
        // recorded for T. They are read before any control id changes, so the tests below all see
        // the state the tile had at the start.
        const COUNTRY& U = country(u.country_id());
        const COUNTRY& T = country(t.country_id());
        const COUNTRY& K = country(t.control_id());
        const COUNTRY& O = country(T.occupier_id());

        // A land unit may stand on its own country's land, or on foreign land if its country is at
        // war and the tile's country is at war or annexed. Terrain with a movement cost of -1 bars
        // it even at home.
        const bool land_rule =
            u.type_id() == TYPE::land_type_id && (!terrain || terrain->movement_cost() != -1) &&
            (t.type_id() == TYPE::land_type_id || t.type_id() == TYPE::land_and_water_type_id) &&
            (t.country_id() == u.country_id() || ((country_at_war(T) || T.annexed()) && country_at_war(U)));
        // Water without a resource is open to any naval unit. With a resource, the tile must
        // belong to the unit's country, or both countries must be at war with the controller on
        // the unit's side; if the tile's country has surrendered, its occupier must be on that
        // side too.
        const bool naval_rule =
            u.type_id() == TYPE::water_type_id && t.type_id() == TYPE::water_type_id &&
            (!resource_here || (t.country_id() != IDS::sea_id &&
                                (t.country_id() == u.country_id() ||
                                 (country_at_war(T) && country_at_war(U) && K.alignment() == U.alignment() &&
                                  (!T.surrendered() || O.alignment() == U.alignment())))));
        if (U.surrendered() || U.annexed() || !(land_rule || naval_rule)) {
          units.put_at(nullptr, x, y);
          continue;
        }
        const bool minor = COUNTRY_ID_CONSTANTS::is_minor_country_id(u.country_id());
        // This reads the unit's old control id, so it must come before set_control_id below. Units
        // removed here come back in the last pass if they are on an initial unit list.
        if (u.control_id() != IDS::neutral_id && (U.parent_id() == 7 || (minor && !country_at_war(U)))) {
          units.put_at(nullptr, x, y);
          continue;
        }
        u.set_control_id(U.units_controller());
        if (minor) set_national_sprite(u, U, false);
        if (U.alignment() == ALIGN::neutral_alignment || (minor && !country_at_war(U))) {
          DATA_MAP_ENTRY entry;
          entry.make(unit_ref, x, y);
          // The temporary entry serves only for the lookup, so a unit that is already listed is
          // not entered a second time.
          if (!has_initial_unit(u.country_id(), entry)) {
            auto added = std::make_shared<DATA_MAP_ENTRY>();
            added->make(unit_ref, x, y);
            must(own_country(u.country_id()).initial_units_list()).extend(added);
          }
        }
        if (u.type_id() != TYPE::land_type_id) continue;
        // The side holding the tile depends on T: its own alignment while it stands, its
        // occupier's once it has surrendered or been annexed. If the annexing country has itself
        // surrendered, the test turns round, and a unit of that country's alignment counts as the
        // captor.
        const bool captured = (T.surrendered() && O.alignment() != U.alignment()) ||
                              (!T.surrendered() && !T.annexed() && T.alignment() != U.alignment()) ||
                              (T.annexed() && !O.surrendered() && O.alignment() != U.alignment()) ||
                              (T.annexed() && O.surrendered() && O.alignment() == U.alignment());
        if (captured) {
          // The unit's control id was renewed from units_controller above, so the tile goes to the
          // current controller and not to a stale one.
          t.set_control_id(u.control_id());
        } else if (K.alignment() != U.alignment()) {
          // The unit is no captor here, yet the controller is on another side, so control returns
          // to whoever holds T: its parent while it stands, its occupier after a surrender or
          // annexation, or the occupier's own occupier if an annexing country has surrendered.
          if (!T.surrendered() && !T.annexed()) {
            t.set_control_id(T.parent_id());
          } else if (T.surrendered() || !O.surrendered()) {
            t.set_control_id(T.occupier_id());
          } else {
            t.set_control_id(O.occupier_id());
          }
        }
      }
    }

    // A place off the map (cut away by a smaller map) holds no unit: the
    // initial units listed there go from every country's list, as the
    // units that stood there went with their tiles.
    for (std::int32_t c = 1; c <= 45; ++c) {
      const auto& initial = own_country(c).initial_units_list();
      if (!initial) continue;
      // The position is saved before the walk because the walk moves the list's own cursor.
      const std::int32_t cursor = initial->index();
      for (initial->start(); !initial->after();) {
        const DATA_MAP_ENTRY& entry = must(initial->item());
        if (off_map(entry.x(), entry.y(), width, height)) {
          initial->remove();
        } else {
          initial->forth();
        }
      }
      restore_cursor(*initial, cursor);
    }

    // The initial units of neutral and inactive minor countries go back on
    // the map.
    for (std::int32_t c = 8; c <= 45; ++c) {
      COUNTRY& minor = own_country(c);
      // Annexed countries are passed over; their lists stay as they are and nothing is put back
      // for them.
      if (!((minor.parent_id() == 7 || !country_at_war(minor)) && !minor.annexed())) continue;
      if (!minor.initial_units_list() || minor.initial_units_list()->is_empty()) continue;
      auto& list = *minor.initial_units_list();
      const std::int32_t cursor = list.index();
      for (list.start(); !list.after();) {
        const DATA_MAP_ENTRY& entry = must(list.item());
        const std::int32_t x = entry.x();
        const std::int32_t y = entry.y();
        const ref<UNIT> unit_ref = std::dynamic_pointer_cast<UNIT>(entry.object());
        // An entry whose object is missing or is no unit cannot be placed, so it leaves the list.
        if (!unit_ref) {
          list.remove();
          continue;
        }
        UNIT& u = *unit_ref;
        u.set_ammo(0);
        // A missing tile fails here and ends the whole repair through the handler below, which is
        // why off-map entries had to go first.
        const TILE& t = must(tiles.item_at(x, y));
        // This is looser than the rules of the first pass: a land unit needs a tile of its own
        // country, and a naval unit just needs water.
        const bool valid = (u.type_id() == TYPE::land_type_id && t.country_id() == u.country_id()) ||
                           (u.type_id() == TYPE::water_type_id && t.type_id() == TYPE::water_type_id);
        if (!valid) {
          list.remove();
          continue;
        }
        if (COUNTRY_ID_CONSTANTS::is_minor_country_id(u.country_id())) {
          u.set_control_id(7);
          set_national_sprite(u, country(u.country_id()), true);
        }
        // A unit is never put on an edge position, where the check above
        // removes it, nor over another unit.
        const UNIT* standing = units.item_at(x, y).get();
        // A unit that finds its place taken or on the edge is not put on the map but stays listed.
        // Finding itself there is fine, as the first pass may have left it standing.
        if (!map_edge_position(x, y, width, height) && (!standing || standing == unit_ref.get()))
          units.put_at(unit_ref, x, y);
        list.forth();
      }
      restore_cursor(list, cursor);
    }
  } catch (...) {
    rescue("verify_integrity_of_unit_map");
  }
}

}  // namespace qv7::editor
