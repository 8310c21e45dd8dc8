#pragma once
// The map object that the unit and map object dialogs act on: the object of
// the edited layer (river, terrain, resource or unit, by the checked item
// of the Map menu) at a map position.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
class MAP_POSITION;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

// Void off the map, on the tile and weather layers, and where the layer's
// cell holds nothing of its kind (a river or terrain is a TERRAIN, a
// resource a RESOURCE, a unit a UNIT).
ref<ANY> edited_layer_object(COMPOSITE_EDITOR_WINDOW& window, const CAMPAIGN& campaign, std::int32_t x,
                             std::int32_t y);
// The map position at item i of the window's selection list; Void when the
// list is shorter or the item lies off the campaign's map.
ref<MAP_POSITION> selected_position(COMPOSITE_EDITOR_WINDOW& window, const CAMPAIGN& campaign, std::int32_t i);

}  // namespace qv7::editor
