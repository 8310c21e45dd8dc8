// Sides of countries, units, tiles and resources, seen from the side whose
// turn it is, and the small changes of the unit layer and of tile control.
// A side is an alignment: 0 neutral, 1 Axis, 2 Allies; the sea (country id
// 0) has no country and answers neutral.

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/game_engine.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// The answer follows the country's present alignment, so units and tiles change sides together
// with the country that controls them, without being touched themselves.
std::int32_t GAME_ENGINE::alignment_of(std::int32_t country_id) const {
  return campaign_->country(country_id).alignment();
}

std::int32_t GAME_ENGINE::activation_of(std::int32_t country_id) const {
  return campaign_->country(country_id).activation();
}

// There are only two answers: the turn belongs to the Axis or to the Allies, never to the
// neutrals. This and other_side must stay opposites, as the neighbour counts choose between them
// with the enemy flag.
std::int32_t GAME_ENGINE::side_to_move() const {
  return campaign_->axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
}
std::int32_t GAME_ENGINE::other_side() const {
  return campaign_->axis_turn() ? ALIGN::allied_alignment : ALIGN::axis_alignment;
}

bool GAME_ENGINE::axis_country(std::int32_t country_id) try {
  return alignment_of(country_id) == ALIGN::axis_alignment;
} catch (...) {
  rescue("axis_country");
}

bool GAME_ENGINE::allied_country(std::int32_t country_id) try {
  return alignment_of(country_id) == ALIGN::allied_alignment;
} catch (...) {
  rescue("allied_country");
}

// Friendly means on the side to move, so the same country gives the opposite answer once the turn
// passes, unless it is neutral, which is false on both turns.
bool GAME_ENGINE::friendly_country(std::int32_t country_id) try {
  if (campaign_->axis_turn()) return axis_country(country_id);
  return allied_country(country_id);
} catch (...) {
  rescue("friendly_country");
}

// Judged by the controlling country, not by the unit's own country id.
bool GAME_ENGINE::axis_unit(const ref<UNIT>& unit) try {
  return alignment_of(must(unit).control_id()) == ALIGN::axis_alignment;
} catch (...) {
  rescue("axis_unit");
}

bool GAME_ENGINE::allied_unit(const ref<UNIT>& unit) try {
  return alignment_of(must(unit).control_id()) == ALIGN::allied_alignment;
} catch (...) {
  rescue("allied_unit");
}

bool GAME_ENGINE::friendly_unit(const ref<UNIT>& unit) try {
  if (campaign_->axis_turn()) return axis_unit(unit);
  return allied_unit(unit);
} catch (...) {
  rescue("friendly_unit");
}

// Asks for the opposite side instead of negating friendly_unit: a unit under neutral control is
// neither friendly nor enemy, on either turn.
bool GAME_ENGINE::enemy_unit(const ref<UNIT>& unit) try {
  if (campaign_->axis_turn()) return allied_unit(unit);
  return axis_unit(unit);
} catch (...) {
  rescue("enemy_unit");
}

// Control decides, so a tile that belongs to an Allied country but is held by an Axis one is an
// Axis tile.
bool GAME_ENGINE::axis_tile(const ref<TILE>& tile) try {
  return alignment_of(must(tile).control_id()) == ALIGN::axis_alignment;
} catch (...) {
  rescue("axis_tile");
}

bool GAME_ENGINE::allied_tile(const ref<TILE>& tile) try {
  return alignment_of(must(tile).control_id()) == ALIGN::allied_alignment;
} catch (...) {
  rescue("allied_tile");
}

bool GAME_ENGINE::friendly_tile(const ref<TILE>& tile) try {
  if (campaign_->axis_turn()) return axis_tile(tile);
  return allied_tile(tile);
} catch (...) {
  rescue("friendly_tile");
}

// As with units, a tile under neutral control is neither friendly nor enemy, so this is not the
// negation of friendly_tile.
bool GAME_ENGINE::enemy_tile(const ref<TILE>& tile) try {
  if (campaign_->axis_turn()) return allied_tile(tile);
  return axis_tile(tile);
} catch (...) {
  rescue("enemy_tile");
}

// The resource members judge the tile under the resource; the resource
// object itself is not consulted.
bool GAME_ENGINE::axis_resource(const ref<RESOURCE>&, const ref<MAP_POSITION>& position) try {
  // The position must be that of the resource, since it alone selects the tile to judge.
  return axis_tile(campaign_->tile_map()->item_at(must(position).x(), position->y()));
} catch (...) {
  rescue("axis_resource");
}

bool GAME_ENGINE::allied_resource(const ref<RESOURCE>&, const ref<MAP_POSITION>& position) try {
  return allied_tile(campaign_->tile_map()->item_at(must(position).x(), position->y()));
} catch (...) {
  rescue("allied_resource");
}

bool GAME_ENGINE::friendly_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position) try {
  if (campaign_->axis_turn()) return axis_resource(resource, position);
  return allied_resource(resource, position);
} catch (...) {
  rescue("friendly_resource");
}

bool GAME_ENGINE::enemy_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position) try {
  if (campaign_->axis_turn()) return allied_resource(resource, position);
  return axis_resource(resource, position);
} catch (...) {
  rescue("enemy_resource");
}

// Compares sides, not countries: a tile of an Allied country held by another Allied country is not
// occupied, while one held by an Axis or a neutral country is.
bool GAME_ENGINE::occupied_tile(const ref<TILE>& tile) try {
  return alignment_of(must(tile).country_id()) != alignment_of(tile->control_id());
} catch (...) {
  rescue("occupied_tile");
}

// Works in two steps: the controllers must be on the same side, then either both own countries are
// fully active or they are the same country.
bool GAME_ENGINE::unit_tile_alignment_match(const ref<UNIT>& unit, const ref<TILE>& tile) try {
  if (alignment_of(must(unit).control_id()) != alignment_of(must(tile).control_id())) return false;
  // Two fully active countries of one side share their tiles. If either is short of full
  // activation, a unit matches only tiles of its own country, even though the sides agree.
  if (activation_of(tile->country_id()) == ALIGN::full_activation &&
      activation_of(unit->country_id()) == ALIGN::full_activation)
    return true;
  return unit->country_id() == tile->country_id();
} catch (...) {
  rescue("unit_tile_alignment_match");
}

// An empty cell holds a null reference, which is also what remove_unit writes.
bool GAME_ENGINE::has_unit(const ref<MAP_POSITION>& position) try {
  return campaign_->unit_map()->item_at(must(position).x(), position->y()) != nullptr;
} catch (...) {
  rescue("has_unit");
}

bool GAME_ENGINE::has_resource(const ref<MAP_POSITION>& position) try {
  return campaign_->resource_map()->item_at(must(position).x(), position->y()) != nullptr;
} catch (...) {
  rescue("has_resource");
}

// Only the unit layer is written; the tile below keeps its country and its control. The cell is
// not tested for an occupant, so a caller that must keep one asks has_unit first.
void GAME_ENGINE::add_unit(const ref<UNIT>& unit, const ref<MAP_POSITION>& position) try {
  campaign_->unit_map()->put_at(unit, must(position).x(), position->y());
} catch (...) {
  rescue("add_unit");
}

void GAME_ENGINE::remove_unit(const ref<MAP_POSITION>& position) try {
  campaign_->unit_map()->put_at(nullptr, must(position).x(), position->y());
} catch (...) {
  rescue("remove_unit");
}

// Changes who holds the tile and leaves the country it belongs to, so afterwards occupied_tile can
// answer true. The tile object is altered in place, so other holders of the same reference see the
// change.
void GAME_ENGINE::set_new_tile_control(const ref<MAP_POSITION>& position, std::int32_t control_id) try {
  must(campaign_->tile_map()->item_at(must(position).x(), position->y())).set_control_id(control_id);
} catch (...) {
  rescue("set_new_tile_control");
}

// The counterpart of set_new_tile_control: the owning country changes and the controller stays.
void GAME_ENGINE::set_new_tile_country_id(const ref<MAP_POSITION>& position, std::int32_t country_id) try {
  must(campaign_->tile_map()->item_at(must(position).x(), position->y())).set_country_id(country_id);
} catch (...) {
  rescue("set_new_tile_country_id");
}

// Writes to the campaign's separate control map; the tile's own control id, which the side tests
// in this file read, is not set here.
void GAME_ENGINE::set_auxilary_control_id(const ref<MAP_POSITION>& position, std::int32_t control_id) try {
  campaign_->control_map()->put_at(control_id, must(position).x(), position->y());
} catch (...) {
  rescue("set_auxilary_control_id");
}

}  // namespace qv7
