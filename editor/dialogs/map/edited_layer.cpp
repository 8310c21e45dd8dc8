/*
 * Finds the map object at a position in the layers ticked in the menu, and resolves entries of the
 * window's selection list to positions on the map. Both functions return null when there is
 * nothing to find, so callers have to test the result.
 */
#include "editor/dialogs/map/edited_layer.hpp"

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

ref<ANY> edited_layer_object(COMPOSITE_EDITOR_WINDOW& window, const CAMPAIGN& campaign, std::int32_t x,
                             std::int32_t y) {
  if (!campaign.tile_map() || !campaign.tile_map()->valid_position(x, y)) return nullptr;
  // Layers are tried in a fixed order: river, terrain, resource, unit. A ticked layer with nothing
  // at the position falls through, so with 40027 and 40030 ticked and no river there, the unit is
  // returned.
  if (window.menu_checked(40027)) {
    if (auto river = std::dynamic_pointer_cast<TERRAIN>(campaign.river_map()->item_at(x, y))) return river;
  }
  if (window.menu_checked(40028)) {
    if (auto terrain = std::dynamic_pointer_cast<TERRAIN>(campaign.terrain_map()->item_at(x, y))) return terrain;
  }
  if (window.menu_checked(40029)) {
    if (auto resource = std::dynamic_pointer_cast<RESOURCE>(campaign.resource_map()->item_at(x, y))) return resource;
  }
  if (window.menu_checked(40030)) {
    if (auto unit = std::dynamic_pointer_cast<UNIT>(campaign.unit_map()->item_at(x, y))) return unit;
  }
  return nullptr;
}

ref<MAP_POSITION> selected_position(COMPOSITE_EDITOR_WINDOW& window, const CAMPAIGN& campaign, std::int32_t i) {
  const auto& selection = window.selection_list();
  // The index i counts from 1: with three entries, 0 and 4 give null.
  if (!selection || i < 1 || i > selection->count()) return nullptr;
  auto position = std::dynamic_pointer_cast<MAP_POSITION>(selection->i_th(i));
  if (!position || !campaign.tile_map()->valid_position(position->x(), position->y())) return nullptr;
  return position;
}

}  // namespace qv7::editor
