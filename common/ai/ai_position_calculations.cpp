// The cities and ports of a side, and the per-tile tests the position
// searches share.

#include "common/ai/ai_position_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

AI_POSITION_CALCULATIONS::AI_POSITION_CALCULATIONS() = default;
AI_POSITION_CALCULATIONS::~AI_POSITION_CALCULATIONS() = default;

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// Compares coordinates rather than object identity, so a freshly made position matches an equal
// one in the list. Null entries are skipped, and an empty list gives false.
bool AI_POSITION_CALCULATIONS::list_holds_position(const POSITION_LIST& list, std::int32_t x, std::int32_t y) {
  for (const auto& p : list.items())
    if (p && p->x() == x && p->y() == y) return true;
  return false;
}

// The two answers are not opposites: a tile controlled by neither side gives false for both. A
// caller must therefore ask for the side it means and not negate the other answer.
bool AI_POSITION_CALCULATIONS::side_place(std::int32_t x, std::int32_t y, bool enemy) const {
  // A place belongs to the side of the country controlling its tile.
  const std::int32_t side = alignment_of(tile_ref(tile_at(x, y)).control_id());
  return enemy ? enemy_alignment(side) : friendly_alignment(side);
}

bool AI_POSITION_CALCULATIONS::place_at(std::int32_t x, std::int32_t y, PLACE place, bool enemy) const {
  const RESOURCE* resource = resource_at(x, y);
  if (resource == nullptr) return false;
  const std::int32_t kind = resource->id();
  const bool of_kind = place == PLACE::port ? kind == RESOURCE::port_id
                                            : (kind == RESOURCE::city_id || kind == RESOURCE::capital_id ||
                                               kind == RESOURCE::fortress_id);
  return of_kind && side_place(x, y, enemy);
}

// This reads the tile's country_id, while side_place reads its control_id, so on a tile held by
// another country the two tests judge different countries.
bool AI_POSITION_CALCULATIONS::full_activation_at(std::int32_t x, std::int32_t y) const {
  return activation_of(tile_ref(tile_at(x, y)).country_id()) == ALIGN::full_activation;
}

// Only the presence of a resource is remembered. Its kind and the controlling side are read afresh
// by place_at, so a change of control needs no rebuild. The returned reference is to the member
// itself, and a later call that finds the map changed refills it.
const std::vector<AI_POSITION_CALCULATIONS::RESOURCE_CELL>& AI_POSITION_CALCULATIONS::resource_cells() {
  const ref<MAP<ref<RESOURCE>>>& map = campaign()->resource_map();
  const std::uint64_t writes = must(map).writes().count();
  if (resource_cells_map_ == map && resource_cells_writes_ == writes && resource_cells_width_ == map_width() &&
      resource_cells_height_ == map_height())
    return resource_cells_;
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::vector<ref<RESOURCE>>& cells = layer_cells(map, w, h);
  resource_cells_.clear();
  // The layer is stored row by row, so with w = 10 the cell (3, 2) is at 2 * 10 + 3 = 23, yet the
  // walk goes column by column. That order carries over into the place lists and decides which of
  // two equally near places comes first.
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y)
      if (cells[static_cast<std::size_t>(y) * w + x]) resource_cells_.push_back({x, y});
  resource_cells_map_ = map;
  resource_cells_writes_ = writes;
  resource_cells_width_ = w;
  resource_cells_height_ = h;
  return resource_cells_;
}

// Builds a new list with new positions on each call. When the side has no such place the list is
// empty, not null.
ref<POSITION_LIST> AI_POSITION_CALCULATIONS::place_position_list(PLACE place, bool enemy) {
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  for (const RESOURCE_CELL& cell : resource_cells())
    if (place_at(cell.x, cell.y, place, enemy)) list->extend(new_map_position(cell.x, cell.y));
  return list;
}

ref<POSITION_LIST> AI_POSITION_CALCULATIONS::friendly_city_position_list() try {
  return place_position_list(PLACE::city, false);
} catch (...) {
  // The handler returns no value, so rescue must not come back normally; the same holds for the
  // other handlers of this form.
  rescue("friendly_city_position_list");
}

ref<POSITION_LIST> AI_POSITION_CALCULATIONS::enemy_city_position_list() try {
  return place_position_list(PLACE::city, true);
} catch (...) {
  rescue("enemy_city_position_list");
}

ref<POSITION_LIST> AI_POSITION_CALCULATIONS::friendly_port_position_list() try {
  return place_position_list(PLACE::port, false);
} catch (...) {
  rescue("friendly_port_position_list");
}

ref<POSITION_LIST> AI_POSITION_CALCULATIONS::enemy_port_position_list() try {
  return place_position_list(PLACE::port, true);
} catch (...) {
  rescue("enemy_port_position_list");
}

}  // namespace qv7
