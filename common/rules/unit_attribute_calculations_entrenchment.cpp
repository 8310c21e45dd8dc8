// Entrenchment: land units that end their side's turn with action points
// left dig in one step, up to the maximum of their ground; a fortification
// lifts them at once to half its maximum. Entrenchment is never lowered here.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Must run while the points left over from the turn are still in the units: a unit at 0 does not
// dig in, and recalculated points would hide which units had spent theirs.
void UNIT_ATTRIBUTE_CALCULATIONS::calculate_unit_entrenchment(std::int32_t country_id) try {
  const CAMPAIGN& c = *campaign();
  const auto& grounds = must(c.terrain_defence_list());
  // One list serves all ground: entry 1 for a tile with neither resource nor terrain, terrain from
  // its id plus 2, resources from their id plus 7.
  auto maximum = [&](std::int32_t entry) { return must(grounds.i_th(entry)).me(); };
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      auto* unit = dynamic_cast<LAND_UNIT*>(c.unit_map()->item_at(x, y).get());
      // The cast yields null for an empty tile as well as for a unit that is not a land unit, so
      // one test covers both.
      if (unit == nullptr || unit->control_id() != country_id || unit->action_points() == 0) continue;
      const std::int32_t e = unit->entrenchment();
      // A resource decides the maximum even where the tile also has terrain.
      if (const RESOURCE* resource = c.resource_map()->item_at(x, y).get()) {
        const std::int32_t limit = maximum(resource->id() + 7);
        // With a maximum of 7, a unit at 1 jumps to 7 / 2 = 3, then gains one step per call up to
        // 7.
        if (dynamic_cast<const FORTIFICATION*>(resource) != nullptr && e < limit / 2)
          unit->set_entrenchment(limit / 2);
        else if (e < limit)
          unit->set_entrenchment(e + 1);
      } else if (const TERRAIN* terrain = c.terrain_map()->item_at(x, y).get()) {
        if (e < maximum(terrain->id() + 2)) unit->set_entrenchment(e + 1);
      } else if (e < maximum(1)) {
        unit->set_entrenchment(e + 1);
      }
    }
} catch (...) {
  rescue("calculate_unit_entrenchment");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_axis_entrenchment() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::axis_alignment) calculate_unit_entrenchment(id);
} catch (...) {
  rescue("calculate_axis_entrenchment");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_allied_entrenchment() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::allied_alignment) calculate_unit_entrenchment(id);
} catch (...) {
  rescue("calculate_allied_entrenchment");
}

}  // namespace qv7
