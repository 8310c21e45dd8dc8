// Deleting the selected map entries, giving tiles an owner and controller,
// and rebuilding the capital lists from the map.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/new_campaign_values.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

using POSITIONS = LINKED_LIST<ref<MAP_POSITION>>;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Appends each capital found on a tile of countries 1 to 45 to the list that list_of picks. It
// only adds: a position whose capital has gone stays in the list. In a list that was empty,
// first() is then the topmost capital, and the leftmost of its row.
void add_capital_positions(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height,
                           const ref<POSITIONS>& (COUNTRY::*list_of)() const) {
  const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
  const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const TILE* tile = tiles.item_at(x, y).get();
      const RESOURCE* resource = resources.item_at(x, y).get();
      if (!tile || !resource || resource->id() != RES::capital_id) continue;
      if (tile->country_id() < 1 || tile->country_id() > 45) continue;
      POSITIONS& list = must((country_of(campaign, tile->country_id()).*list_of)());
      bool held = false;
      // Passing over a position already held makes a second run add nothing.
      for (const ref<MAP_POSITION>& p : list) held = held || (p && p->x() == x && p->y() == y);
      if (held) continue;
      auto position = std::make_shared<MAP_POSITION>();
      position->make(x, y);
      list.extend(position);
    }
  }
}

}  // namespace

// The layer is known only as ANY, so its type is found by trying the casts in turn. A null layer
// or one of another type, such as a map of integers, gives null, which delete_map_entries takes
// for an empty cell.
ref<GAME_OBJECT> MAIN_WINDOW::object_at(const ref<ANY>& layer, std::int32_t x, std::int32_t y) {
  if (auto tiles = std::dynamic_pointer_cast<MAP<ref<TILE>>>(layer)) return tiles->item_at(x, y);
  if (auto terrain = std::dynamic_pointer_cast<MAP<ref<TERRAIN>>>(layer)) return terrain->item_at(x, y);
  if (auto resources = std::dynamic_pointer_cast<MAP<ref<RESOURCE>>>(layer)) return resources->item_at(x, y);
  if (auto units = std::dynamic_pointer_cast<MAP<ref<UNIT>>>(layer)) return units->item_at(x, y);
  return nullptr;
}

void MAIN_WINDOW::put_object(const ref<ANY>& layer, const ref<GAME_OBJECT>& object, std::int32_t x, std::int32_t y) {
  // An object of another class than the layer holds is not put.
  if (auto tiles = std::dynamic_pointer_cast<MAP<ref<TILE>>>(layer)) {
    // A null object, or one the cast refuses, is put as null, which empties the cell;
    // delete_map_entries clears cells this way. The same holds for the other layers.
    tiles->put_at(std::dynamic_pointer_cast<TILE>(object), x, y);
  } else if (auto resources = std::dynamic_pointer_cast<MAP<ref<RESOURCE>>>(layer)) {
    resources->put_at(std::dynamic_pointer_cast<RESOURCE>(object), x, y);
  } else if (auto terrain = std::dynamic_pointer_cast<MAP<ref<TERRAIN>>>(layer)) {
    terrain->put_at(std::dynamic_pointer_cast<TERRAIN>(object), x, y);
  } else if (auto units = std::dynamic_pointer_cast<MAP<ref<UNIT>>>(layer)) {
    units->put_at(std::dynamic_pointer_cast<UNIT>(object), x, y);
  }
}

// Deletes what the current layer holds at the selected positions, as one undo step, and uses the
// selection up. Each pass drops the first selected position whether or not its object was removed,
// so the loop ends even when the user keeps a capital.
void MAIN_WINDOW::delete_map_entries() {
  try {
    set_undo_point();
    const CAMPAIGN& before = must(must(game()).campaign());
    // The layers are changed in place, so the comparison at the end needs deep copies taken before
    // the first deletion.
    const ref<ANY> tiles_before = deep_twin(std::static_pointer_cast<ANY>(before.tile_map()));
    const ref<ANY> terrain_before = deep_twin(std::static_pointer_cast<ANY>(before.terrain_map()));
    const ref<ANY> resources_before = deep_twin(std::static_pointer_cast<ANY>(before.resource_map()));
    LINKED_LIST<ref<ANY>>& selection = *selection_list();
    while (!selection.is_empty()) {
      const CAMPAIGN& campaign = must(must(game()).campaign());
      const MAP_POSITION& p = must(std::dynamic_pointer_cast<MAP_POSITION>(selection.first()));
      // This reference keeps the object alive: its cell is emptied below, yet the unit is still
      // read and compared afterwards.
      const ref<GAME_OBJECT> object = object_at(current_map(), p.x(), p.y());
      const auto* resource = dynamic_cast<const RESOURCE*>(object.get());
      const bool capital = resource && resource->id() == RES::capital_id;
      bool removed = object != nullptr && !capital;
      if (capital) {
        removed = message_box().show(localized_text("#WARNING=") + ":  " + localized_text("#CAPITALS_WARNING=") + "\t",
                                     localized_text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING,
                                     this) == plat::IDYES;
      }
      if (removed) {
        put_object(current_map(), nullptr, p.x(), p.y());
        if (const auto* unit = dynamic_cast<const UNIT*>(object.get())) {
          const COUNTRY& owner = campaign.country(unit->country_id());
          if (unit->country_id() != IDS::sea_id && (owner.alignment() == ALIGN::neutral_alignment ||
                                                    COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id()))) {
            auto& initial = must(country_of(campaign, unit->country_id()).initial_units_list());
            if (!initial.is_empty()) initial.start();
            while (!initial.is_empty() && !initial.after()) {
              // Entries are matched by the unit's contents, not by their map position, and every
              // equal one goes. The loop counts on remove to leave the cursor on the next entry;
              // calling forth as well would skip one.
              if (deep_equal(std::static_pointer_cast<ANY>(must(initial.item()).object()),
                             std::static_pointer_cast<ANY>(object))) {
                initial.remove();
              } else {
                initial.forth();
              }
            }
          }
        }
        // The checks must follow put_object to see the map without the object, and they are
        // skipped when nothing was removed.
        verify_integrity_of_river_map();
        verify_integrity_of_terrain_map();
        verify_integrity_of_resource_map();
        verify_integrity_of_unit_map();
        verify_integrity_of_capitals_list();
        verify_integrity_of_industrial_centers_list();
        // Deleting a capital empties both lists of the tile's owner entirely, not just of this
        // position. The owner is the tile's country, not its controller, and an id outside 1 to 45
        // is passed over.
        if (capital) {
          const std::int32_t owner_id = must(must(campaign.tile_map()).item_at(p.x(), p.y())).country_id();
          if (owner_id >= 1 && owner_id <= 45) {
            COUNTRY& owner = country_of(campaign, owner_id);
            must(owner.capitals_list()).wipe_out();
            must(owner.industrial_centers_list()).wipe_out();
          }
        }
      }
      selection.start();
      selection.remove();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }
    // Facing depends on the units nearby, so it is settled once, after the last deletion and
    // before the final drawing.
    verify_mirror_status_of_unit_map();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    const CAMPAIGN& after = must(must(game()).campaign());
    // Each flag is true if the layer's contents now differ, so a change made by the integrity
    // checks counts as well as the deletion itself.
    reset_script_stamps(!deep_equal(tiles_before, std::static_pointer_cast<ANY>(after.tile_map())),
                        !deep_equal(terrain_before, std::static_pointer_cast<ANY>(after.terrain_map())),
                        !deep_equal(resources_before, std::static_pointer_cast<ANY>(after.resource_map())));
    set_redo_point();
  } catch (...) {
    rescue("delete_map_entries");
  }
}

// Gives every selected tile its owner and controller. A selected capital is also entered as the
// new owner's capital and industrial centre, each only where that list is still empty.
void MAIN_WINDOW::set_owner_controller(std::int32_t owner, std::int32_t controller) {
  try {
    if (!selection_list()->is_empty()) set_undo_point();
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    // The sea has no capital lists.
    const bool has_lists = owner >= 1 && owner <= 45;
    for (const ref<ANY>& item : selection_list()->items()) {
      const MAP_POSITION& p = must(std::dynamic_pointer_cast<MAP_POSITION>(item));
      RESOURCE* resource = resources.item_at(p.x(), p.y()).get();
      const bool capital = has_lists && resource && resource->id() == RES::capital_id;
      // For an owner outside 1 to 45, country 1 is fetched only so that the references below can
      // be bound; capital is false then, and neither list is touched.
      COUNTRY& new_owner = country_of(campaign, has_lists ? owner : 1);
      POSITIONS& capitals = must(new_owner.capitals_list());
      POSITIONS& centres = must(new_owner.industrial_centers_list());
      if (capital && !capitals.is_empty()) {
        const MAP_POSITION& first = must(capitals.first());
        if (p.x() != first.x() && p.y() != first.y()) resource->set_index(resource->index() - 3);
      }
      if (capital && capitals.is_empty()) {
        auto position = std::make_shared<MAP_POSITION>();
        position->make(p.x(), p.y());
        capitals.extend(position);
      }
      // Tested apart from the capitals, since one list may be empty while the other is not. A
      // position object of its own keeps the two lists from sharing one.
      if (capital && centres.is_empty()) {
        auto position = std::make_shared<MAP_POSITION>();
        position->make(p.x(), p.y());
        centres.extend(position);
      }
      TILE& tile = must(tiles.item_at(p.x(), p.y()));
      // The ids are written before the integrity checks, which thus run on the new ownership after
      // each tile.
      tile.set_country_id(owner);
      tile.set_control_id(controller);
      verify_integrity_of_unit_map();
      verify_integrity_of_capitals_list();
      verify_integrity_of_industrial_centers_list();
    }
    reset_map_surface_data();
    draw_map_to_screen();
    close_open_step();
  } catch (...) {
    rescue("set_owner_controller");
  }
}

void MAIN_WINDOW::set_capitals_list() {
  try {
    add_capital_positions(must(must(game()).campaign()), map_width(), map_height(), &COUNTRY::capitals_list);
  } catch (...) {
    rescue("set_capitals_list");
  }
}

// Works from the capital resources too, so an empty centre list gets the same positions as an
// empty capital list.
void MAIN_WINDOW::set_industrial_centers_list() {
  try {
    add_capital_positions(must(must(game()).campaign()), map_width(), map_height(),
                          &COUNTRY::industrial_centers_list);
  } catch (...) {
    rescue("set_industrial_centers_list");
  }
}

// Builds countries 1 to 45, stored under their ids. Before set_new_campaign_values runs, country 3
// has alignment 2, itself as parent and modifier 0, while country 20 has alignment 0, parent 7 and
// modifier 100.
ref<ARRAY<ref<COUNTRY>>> MAIN_WINDOW::country_array() {
  try {
    auto countries = std::make_shared<ARRAY<ref<COUNTRY>>>(1, 45);
    for (std::int32_t id = 1; id <= 45; ++id) {
      // The Allies are 1 to 4, the Axis 5 and 6; 1 and 5 start at war.
      const std::int32_t alignment = id <= 4 ? 2 : id <= 6 ? 1 : 0;
      auto made = std::make_shared<COUNTRY>();
      made->make(id, alignment);
      auto country = deep_twin(made);
      country->set_parent_id(id <= 6 ? id : 7);
      if (id == 1 || id == 5) {
        country->set_activation(100);
        country->set_prepared_for_war(true);
      }
      const bool minor = id >= 7;
      country->set_industrial_modifier(id == 1 || id == 5 || minor ? 100 : 0);
      // Comes after the fields above, so where it sets one of them too, its value is the one that
      // stays.
      set_new_campaign_values(*country);
      countries->put(country, id);
    }
    return countries;
  } catch (...) {
    rescue("country_array");
  }
}

}  // namespace qv7::editor
