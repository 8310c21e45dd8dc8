// Units on the tiles around a position. The eight-neighbour family counts
// units of a kind that can be reached across the shared tile side and are on
// the requested side of the turn; the four-neighbour family (diagonals, or
// North, East, South, West) compares the alignment of the unit's country
// with a reference country's. Scans never stop early; lists follow the
// visiting order.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// The layers are read once for the scan and each neighbour's crossing test
// is given its direction: the scan is run for most cells a fill or search
// reaches.
std::int32_t GAME_ENGINE::unit_count_around(std::int32_t x, std::int32_t y, std::int32_t movement_type,
                                            std::int32_t tile_type, bool enemy, bool fully_active_only,
                                            POSITION_LIST* list) {
  // When crossing_kinds refuses this pair of movement type and tile type, no neighbour can count.
  // The answer is then 0 before the campaign's layers are read, and a list passed in stays as it
  // was.
  if (!crossing_kinds(movement_type, tile_type)) return 0;
  const MAP<ref<UNIT>>& units = *campaign_->unit_map();
  const MAP<ref<TILE>>& tiles = *campaign_->tile_map();
  // The enemy flag is relative to the turn: on the Axis turn false asks for alignment 1 and true
  // for alignment 2, and on the Allied turn it is the other way round. The side is settled once
  // for the whole scan.
  const std::int32_t side_wanted = enemy ? other_side() : side_to_move();
  std::int32_t count = 0;
  // d is the direction that leads from (x, y) to the neighbour. A return inside the lambda skips
  // that one neighbour; it does not end the scan.
  hex::scan_neighbour_directions_on_map(x, y, map_width_, map_height_, [&](std::int32_t nx, std::int32_t ny,
                                                                           std::int32_t d) {
    const UNIT* unit = units.item_at(nx, ny).get();
    if (unit == nullptr) return;
    // tile_type doubles as the filter on the unit's kind: the unit must be of exactly that type,
    // except that land and water lets units of every type through to the crossing test.
    if (tile_type != TYPE::land_and_water_type_id && unit->type_id() != tile_type) return;
    const TILE* target = tiles.item_at(nx, ny).get();
    // The null test has to come first because the tile is dereferenced for crossing_open.
    if (target == nullptr || !crossing_open(x, y, *target, d, movement_type, tile_type)) return;
    // The side is taken from the country that controls the unit, whereas the activation test that
    // follows looks at the unit's own country. The two ids can differ, so they must not be
    // swapped.
    if (alignment_of(unit->control_id()) != side_wanted) return;
    if (fully_active_only && activation_of(unit->country_id()) != ALIGN::full_activation) return;
    ++count;
    // Only a neighbour that has passed every test gets here, so the list gains one position for
    // each unit counted.
    if (list != nullptr) list->extend(new_map_position(nx, ny));
  });
  return count;
}

// Gathers by kind alone, without asking about crossing, side or activation, so one result can
// serve several calls of fully_active_count_among, for either side. The entries hold plain
// pointers that do not keep the units alive: use the result before the unit layer changes.
GAME_ENGINE::UNITS_AROUND GAME_ENGINE::units_of_type_around(std::int32_t x, std::int32_t y,
                                                            std::int32_t type_id) const {
  const std::vector<ref<UNIT>>& units = layer_cells(campaign_->unit_map(), map_width_, map_height_);
  UNITS_AROUND around;
  hex::scan_neighbour_directions_on_map(x, y, map_width_, map_height_, [&](std::int32_t nx, std::int32_t ny,
                                                                           std::int32_t d) {
    // The layer is one run of cells, row after row, so (nx, ny) lies at ny * width + nx: on a map
    // 10 wide, (3, 2) is cell 23. The index stays inside the run because the scan gives on-map
    // neighbours only.
    const UNIT* unit = units[static_cast<std::size_t>(ny * map_width_ + nx)].get();
    // The post-increment fills slot 0 first and leaves count one past the last filled slot, so
    // readers must stop at count.
    if (unit != nullptr && unit->type_id() == type_id)
      around.neighbours[static_cast<std::size_t>(around.count++)] = {unit, nx, ny, d};
  });
  return around;
}

// Gives the number unit_count_around would give with type_id as both movement and tile type and
// only fully active units wanted, but from neighbours already gathered. around must come from
// units_of_type_around for the same x, y and type_id: the kind is not tested again, and the stored
// directions only hold from that centre.
std::int32_t GAME_ENGINE::fully_active_count_among(std::int32_t x, std::int32_t y, const UNITS_AROUND& around,
                                                   std::int32_t type_id, bool enemy) {
  // Land and water counts units of every kind.
  if (type_id == TYPE::land_and_water_type_id) return unit_count_around(x, y, type_id, type_id, enemy, true, nullptr);
  // The same early answer as in unit_count_around, so both ways of counting agree on kinds that
  // cannot cross.
  if (!crossing_kinds(type_id, type_id)) return 0;
  const MAP<ref<TILE>>& tiles = *campaign_->tile_map();
  const std::int32_t side_wanted = enemy ? other_side() : side_to_move();
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < around.count; ++i) {
    const UNITS_AROUND::NEIGHBOUR& n = around.neighbours[static_cast<std::size_t>(i)];
    const TILE* target = tiles.item_at(n.x, n.y).get();
    if (target == nullptr || !crossing_open(x, y, *target, n.direction, type_id, type_id)) continue;
    if (alignment_of(n.unit->control_id()) != side_wanted) continue;
    if (activation_of(n.unit->country_id()) != ALIGN::full_activation) continue;
    ++count;
  }
  return count;
}

// With two qualifying neighbours, minimum counts up to 2 answer true and 3 answers false. A
// minimum of 0 is met even where no unit stands around.
bool GAME_ENGINE::adjacent_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                 std::int32_t movement_type, std::int32_t tile_type, bool enemy,
                                 bool fully_active_only) try {
  return unit_count_around(must(position).x(), position->y(), movement_type, tile_type, enemy, fully_active_only,
                           nullptr) >= minimum_count;
} catch (...) {
  rescue("adjacent_units");
}

std::int32_t GAME_ENGINE::adjacent_unit_count(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                              std::int32_t tile_type, bool enemy, bool fully_active_only) try {
  return unit_count_around(must(position).x(), position->y(), movement_type, tile_type, enemy, fully_active_only,
                           nullptr);
} catch (...) {
  rescue("adjacent_unit_count");
}

// The list is made before the scan, so a position without qualifying neighbours gives an empty
// list, not a null one.
ref<POSITION_LIST> GAME_ENGINE::adjacent_unit_position_list(const ref<MAP_POSITION>& position,
                                                            std::int32_t movement_type, std::int32_t tile_type,
                                                            bool enemy, bool fully_active_only) try {
  auto list = std::make_shared<POSITION_LIST>();
  // The returned count is dropped, since the list's length already tells it.
  unit_count_around(must(position).x(), position->y(), movement_type, tile_type, enemy, fully_active_only,
                    list.get());
  return list;
} catch (...) {
  rescue("adjacent_unit_position_list");
}

// Whatever the side to move, the Axis units are the friendly ones on the
// Axis turn and the enemy ones on the Allied turn.
bool GAME_ENGINE::adjacent_axis_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                      std::int32_t movement_type, std::int32_t tile_type) try {
  return adjacent_units(minimum_count, position, movement_type, tile_type, !campaign_->axis_turn(), false);
} catch (...) {
  rescue("adjacent_axis_units");
}

bool GAME_ENGINE::adjacent_allied_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                        std::int32_t movement_type, std::int32_t tile_type) try {
  // On the Axis turn the flag is true and selects the other side, alignment 2; on the Allied turn
  // it is false and selects the side to move, which is again alignment 2.
  return adjacent_units(minimum_count, position, movement_type, tile_type, campaign_->axis_turn(), false);
} catch (...) {
  rescue("adjacent_allied_units");
}

namespace {

// The order in these two arrays is the order of the positions in the lists built from them, so
// reordering changes what callers receive.
constexpr std::int32_t diagonal_directions[4] = {hex::north_east, hex::south_east, hex::south_west, hex::north_west};
constexpr std::int32_t true_directions[4] = {hex::north, hex::east, hex::south, hex::west};

}  // namespace

// The four-neighbour family: the unit's kind must equal neighbour_type_id
// and its country's alignment must equal (enemy False) or differ from
// (enemy True) the reference country's. No crossing test, no turn.
static std::int32_t four_neighbour_count(GAME_ENGINE& engine, const CAMPAIGN& campaign, const MAP_POSITION& p,
                                         const std::int32_t (&directions)[4], std::int32_t neighbour_type_id,
                                         std::int32_t reference_country_id, bool enemy, POSITION_LIST* list) {
  // The reference side is read from the country's present alignment on each call, so the answer
  // follows a country that changes sides.
  const std::int32_t reference = campaign.country(reference_country_id).alignment();
  std::int32_t count = 0;
  for (std::int32_t d : directions) {
    // The step is looked up by the centre's x as well as by the direction, so one direction cannot
    // be given a fixed dx and dy for the whole map.
    const hex::OFFSET& o = hex::offset(p.x(), d);
    const std::int32_t nx = p.x() + o.dx;
    const std::int32_t ny = p.y() + o.dy;
    // The edge test must come before the layer is read at (nx, ny). A centre on the border simply
    // has fewer than four candidates.
    if (!hex::on_map(nx, ny, engine.map_width(), engine.map_height())) continue;
    const UNIT* unit = campaign.unit_map()->item_at(nx, ny).get();
    if (unit == nullptr || unit->type_id() != neighbour_type_id) continue;
    // The unit's own country decides here, not the controlling country that the eight-neighbour
    // family asks for.
    const std::int32_t alignment = campaign.country(unit->country_id()).alignment();
    // With enemy true, differing is enough: for a reference of alignment 1, neighbours of
    // alignment 2 and neutral ones of alignment 0 both count. With enemy false only alignment 1
    // counts.
    if (enemy ? alignment == reference : alignment != reference) continue;
    ++count;
    if (list != nullptr) list->extend(new_map_position(nx, ny));
  }
  return count;
}

bool GAME_ENGINE::adjacent_diagonal_unit(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                         std::int32_t neighbour_type_id, std::int32_t reference_country_id,
                                         bool enemy) try {
  return four_neighbour_count(*this, *campaign_, must(position), diagonal_directions, neighbour_type_id,
                              reference_country_id, enemy, nullptr) >= minimum_count;
} catch (...) {
  rescue("adjacent_diagonal_unit");
}

// No minimum is applied here: the list holds each match, from none to four positions.
ref<POSITION_LIST> GAME_ENGINE::adjacent_diagonal_unit_position_list(std::int32_t, const ref<MAP_POSITION>& position,
                                                                     std::int32_t neighbour_type_id,
                                                                     std::int32_t reference_country_id,
                                                                     bool enemy) try {
  auto list = std::make_shared<POSITION_LIST>();
  four_neighbour_count(*this, *campaign_, must(position), diagonal_directions, neighbour_type_id,
                       reference_country_id, enemy, list.get());
  return list;
} catch (...) {
  rescue("adjacent_diagonal_unit_position_list");
}

// Differs from adjacent_diagonal_unit only in the directions handed to the shared count.
bool GAME_ENGINE::adjacent_true_unit(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                     std::int32_t neighbour_type_id, std::int32_t reference_country_id,
                                     bool enemy) try {
  return four_neighbour_count(*this, *campaign_, must(position), true_directions, neighbour_type_id,
                              reference_country_id, enemy, nullptr) >= minimum_count;
} catch (...) {
  rescue("adjacent_true_unit");
}

ref<POSITION_LIST> GAME_ENGINE::adjacent_true_unit_position_list(std::int32_t, const ref<MAP_POSITION>& position,
                                                                 std::int32_t neighbour_type_id,
                                                                 std::int32_t reference_country_id,
                                                                 bool enemy) try {
  auto list = std::make_shared<POSITION_LIST>();
  four_neighbour_count(*this, *campaign_, must(position), true_directions, neighbour_type_id, reference_country_id,
                       enemy, list.get());
  return list;
} catch (...) {
  rescue("adjacent_true_unit_position_list");
}

}  // namespace qv7
