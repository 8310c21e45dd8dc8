#include "game/multiplayer/received_replay_records.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>
#include <span>
#include <string>
#include <typeinfo>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/hex_grid.hpp"
#include "game/multiplayer/received_list_length.hpp"
#include "game/multiplayer/received_move_reach.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/turn/rule_table_checks.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
constexpr std::int32_t last_unit_type = U::amphibious_transport_id;
constexpr std::int32_t last_record_kind = REPLAY::preparation_record;

bool on_map(const ref<MAP_POSITION>& position, const CAMPAIGN& campaign) {
  if (!position) return true;
  const auto& tiles = *campaign.tile_map();
  return position->x() >= 0 && position->x() < tiles.width() && position->y() >= 0 && position->y() < tiles.height();
}

bool country_in_range(std::int32_t id) { return id >= 0 && id <= COUNTRY_ID_CONSTANTS::last_country_id; }

// The unit's kind (its id) indexes the unit tables; its domain (type id) is
// one of the few domains.
bool unit_sound(const ref<UNIT>& unit) {
  return !unit || (country_in_range(unit->country_id()) && country_in_range(unit->control_id()) &&
                   unit->id() >= 0 && unit->id() <= last_unit_type && unit->type_id() >= 0 &&
                   unit->type_id() <= last_unit_type);
}

// The campaign's country array holds an entry for every id, so an entry
// alone does not make a country part of the campaign: a side, a tile or a
// unit of its own does.
bool takes_part(const CAMPAIGN& campaign, std::int32_t id) {
  if (campaign.country(id).alignment() != ALIGN::neutral_alignment) return true;
  const auto& tiles = *campaign.tile_map();
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < tiles.width(); ++x) {
    for (std::int32_t y = 0; y < tiles.height(); ++y) {
      const TILE* tile = tiles.item_at(x, y).get();
      if (tile != nullptr && (tile->country_id() == id || tile->control_id() == id)) return true;
      const UNIT* unit = units.valid_position(x, y) ? units.item_at(x, y).get() : nullptr;
      if (unit != nullptr && (unit->country_id() == id || unit->control_id() == id)) return true;
    }
  }
  return false;
}

// The strength a unit on the map may hold, and a resource.
constexpr std::int32_t max_strength = 15;
constexpr std::int32_t max_resource_strength = 10;

// The first strength out of range that a record sets as it plays: the two
// sides' of a combat (values 1 and 2, also in an attack's follow-up; below
// 1 the unit is gone), and the one an unload's follow-up gives the landed
// unit, which stays on the map (0 leaves it as it is). A move's follow-up
// may hold any strength up to the highest: after a drop onto a unit it is
// the paratroops' strength less the losses they are estimated to take, with
// no lower bound, and below 1 the drop fails; where it gives a landed unit
// its strength the record's own check refuses one below 0. Empty when all
// are in range.
std::string strength_fault(const REPLAY_STRUCT& record) {
  const std::int32_t type = record.type();
  const auto above = [](std::int32_t value) {
    return value > max_strength ? "give a unit a strength above " + std::to_string(max_strength) : std::string();
  };
  if (type == REPLAY::attack_record || type == REPLAY::interception_record ||
      type == REPLAY::escorted_interception_record)
    return above(std::max(record.value_1(), record.value_2()));
  const bool follow_up = !record.start_position() && !record.end_position();
  if (!follow_up || (type != REPLAY::move_record && type != REPLAY::unload_record)) return {};
  if (type == REPLAY::unload_record && record.value_1() < 0)
    return "give a landed unit a strength of " + std::to_string(record.value_1());
  return above(record.value_1());
}

// An interception that met an attack, and an escort's, show the attack of
// the record after them.
bool shows_next_attack(const REPLAY_STRUCT& record) {
  if (!record.start_position() || !record.end_position()) return false;
  return record.type() == REPLAY::escorted_interception_record ||
         (record.type() == REPLAY::interception_record && record.value_2() >= 1);
}

}  // namespace

std::string replay_record_name(std::int32_t type) {
  static constexpr std::array<const char*, last_record_kind + 1> names{
      "attack",           "attack on a diving submarine", "interception", "escorted interception",
      "move",             "unload",                       "operational move", "disbanding",
      "strength gain",    "embarkation on a transport",   "amphibious embarkation", "declaration of war",
      "country's joining", "placement",                  "preparation of paratroops"};
  return type >= 0 && type <= last_record_kind ? names[static_cast<std::size_t>(type)] : "record";
}

namespace {

bool same_tile(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

// One record under check against the campaign it plays on; each kind's
// check below refuses what that kind's playback cannot carry out or would
// leave in a state the campaign's check refuses.
struct RECORD_CHECK {
  const REPLAY_STRUCT& record;
  const CAMPAIGN& campaign;
  // The records of the list that played before this one, the next, and all
  // that come after it.
  std::span<const ref<REPLAY_STRUCT>> played;
  const REPLAY_STRUCT* next;
  std::span<const ref<REPLAY_STRUCT>> after;
  std::string kind;

  [[noreturn]] void refuse(const std::string& fault) const { throw REFUSAL(kind + " " + fault); }
  const UNIT* unit_at(const MAP_POSITION& at) const {
    const auto& units = campaign.unit_map();
    if (!units || !units->valid_position(at.x(), at.y())) return nullptr;
    return units->item_at(at.x(), at.y()).get();
  }
  const UNIT* unit_at(const ref<MAP_POSITION>& at) const { return unit_at(*at); }
  const UNIT& need_unit(const ref<MAP_POSITION>& at) const {
    const UNIT* unit = unit_at(at);
    if (unit == nullptr) refuse("acts on an empty tile");
    return *unit;
  }
  void need_country(std::int32_t id) const {
    const auto& countries = campaign.country_array();
    if (!countries || id < countries->lower() || id > countries->upper() || !countries->item(id))
      refuse("names no country of the campaign (" + std::to_string(id) + ")");
    if (!takes_part(campaign, id)) refuse("names country " + std::to_string(id) + ", which takes no part in the campaign");
  }
  std::int32_t side_of(const UNIT& unit) const { return campaign.country(unit.control_id()).alignment(); }
  std::int32_t moving_side() const {
    return campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  }
  // The records are the moves of the side whose turn they replay: a unit
  // that acts in them is that side's (one that answers, as an interceptor,
  // or is struck may be the other's).
  const UNIT& need_own_unit(const ref<MAP_POSITION>& at) const {
    const UNIT& unit = need_unit(at);
    if (side_of(unit) != moving_side()) refuse("acts with a unit of the side that is not moving");
    return unit;
  }
  // A unit set down on the end must fit the tile's kind, as the campaign's
  // check has it: a land unit (air units among them) not at sea, a ship
  // not on land.
  void need_ground_for(const UNIT& unit, const MAP_POSITION& end) const {
    if (!campaign.tile_map()->item_at(end.x(), end.y())) refuse("ends on a tile that is missing");
    if (!may_enter(unit, end))
      refuse(unit.type_id() == TYPE::land_type_id ? "sets a land unit down at sea" : "sets a ship down on land");
  }
  bool may_enter(const UNIT& unit, const MAP_POSITION& at) const {
    const TILE* found = campaign.tile_map()->item_at(at.x(), at.y()).get();
    if (found == nullptr) return false;
    const std::int32_t tile = found->type_id();
    return !(unit.type_id() == TYPE::land_type_id && tile == TYPE::water_type_id) &&
           !(unit.type_id() == TYPE::water_type_id && tile == TYPE::land_type_id);
  }
  // The n-th of the follow-ups of the record's kind right after it (n from
  // 1), if there are that many.
  const REPLAY_STRUCT* follow_up(std::size_t n) const {
    if (after.size() < n) return nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      const REPLAY_STRUCT* r = after[i].get();
      if (r == nullptr || r->type() != record.type() || r->start_position() || r->end_position()) return nullptr;
    }
    return after[n - 1].get();
  }
  // The end of a move that sets the unit down ("lands" or "ends" there):
  // another tile than the start, of the unit's kind, and free (a unit there
  // would be replaced).
  void need_free_end_for(const UNIT& unit, const std::string& verb) const {
    const MAP_POSITION& end = *record.end_position();
    if (same_tile(*record.start_position(), end)) refuse(verb + " on the tile it starts from");
    need_ground_for(unit, end);
    if (unit_at(end) != nullptr) refuse(verb + " on a tile that holds a unit");
  }
};

// The interception just played, which met this attack, was fought by an
// interceptor that stood on the target tile: the interceptor met by an
// escort, or the one that struck the attacker itself.
bool interceptor_stood_on(const RECORD_CHECK& c, const MAP_POSITION& target) {
  if (c.played.empty() || !c.played.back() || !shows_next_attack(*c.played.back())) return false;
  const REPLAY_STRUCT& fight = *c.played.back();
  const MAP_POSITION& interceptor = fight.type() == REPLAY::escorted_interception_record ? *fight.end_position()
                                                                                          : *fight.start_position();
  return same_tile(interceptor, target);
}

// A hidden unit strikes the mover it met from the tile beside it. The
// move's playback here may have set the mover down short of the tile the
// sender's did: the range it is read from is built from the mover's action
// points, and the attack that cost the sender's mover some of them before
// its move is charged outside the records.
bool strikes_neighbour(const RECORD_CHECK& c) {
  const MAP_POSITION& from = *c.record.start_position();
  const MAP_POSITION& to = *c.record.end_position();
  return hex::direction_of(from.x(), from.y(), to.x(), to.y()) >= 0;
}

// The combat sets the strengths of the attacker and of what stands on the
// target, which belongs to the other side. An interceptor on the target
// that fell in the interception before the attack leaves the strike nothing
// to hit, and its playback changes nothing; so does a hidden unit's strike
// beside it on a mover that this playback set down elsewhere. The attacker
// is the moving side's, or a hidden unit of the other side that a move met
// and that strikes the mover. A resource struck takes the recorded
// strength: the attack's own when the tile holds no unit, or when a
// bombardment of a unit on it carries its unit's strength in the follow-up
// after it. The other side's resource may be bombarded under a unit of the
// attacker's own side, which then takes only the collateral strike of the
// follow-up.
void check_attack(const RECORD_CHECK& c) {
  const UNIT& attacker = c.need_unit(c.record.start_position());
  const MAP_POSITION& target = *c.record.end_position();
  if (same_tile(*c.record.start_position(), target)) c.refuse("strikes the tile it starts from");
  const UNIT* defender = c.unit_at(target);
  const RESOURCE* resource = c.campaign.resource_map()->item_at(target.x(), target.y()).get();
  if (defender == nullptr && resource == nullptr) {
    if (c.side_of(attacker) != c.moving_side()) {
      if (!strikes_neighbour(c)) c.refuse("strikes a tile with no unit and no resource");
      return;
    }
    if (!interceptor_stood_on(c, target)) c.refuse("strikes a tile with no unit and no resource");
    return;
  }
  const std::int32_t id = attacker.id();
  const bool bombards = id == U::rockets_id || id == U::bombers_id || id == U::battleship_id || id == U::cruiser_id;
  const bool follow_up = c.next != nullptr && c.next->type() == REPLAY::attack_record && !c.next->start_position() &&
                         !c.next->end_position();
  const bool bombardment = defender != nullptr && resource != nullptr && bombards &&
                           resource->id() != RES::fortification_id && follow_up;
  const bool own_unit_on_target = defender != nullptr && c.side_of(*defender) == c.side_of(attacker);
  if (own_unit_on_target && !bombardment) c.refuse("strikes a unit of its own side");
  // Where no unit of the other side stands, the target is the resource.
  const bool aims_at_resource = defender == nullptr || own_unit_on_target;
  if (c.side_of(attacker) != c.moving_side() && aims_at_resource)
    c.refuse("acts with a unit of the side that is not moving");
  if (aims_at_resource) {
    const TILE& tile = *c.campaign.tile_map()->item_at(target.x(), target.y());
    if (c.campaign.country(tile.control_id()).alignment() == c.side_of(attacker))
      c.refuse("strikes a resource of its own side");
  }
  const bool resource_struck = resource != nullptr && (defender == nullptr || bombardment);
  const std::int32_t strength = c.record.value_2();
  if (resource_struck && (strength < 0 || strength > max_resource_strength))
    c.refuse("gives the resource a strength of " + std::to_string(strength));
}

void check_submarine_dive(const RECORD_CHECK& c) {
  if (c.unit_at(c.record.start_position()) != nullptr) {
    c.need_own_unit(c.record.start_position());
    c.need_unit(c.record.end_position());
  }
}

// The other side's interceptor meets the moving side's attacker.
void check_interception(const RECORD_CHECK& c) {
  const UNIT& interceptor = c.need_unit(c.record.start_position());
  c.need_own_unit(c.record.end_position());
  if (c.side_of(interceptor) == c.moving_side()) c.refuse("intercepts with a unit of the side that is moving");
}

// The moving side's escort meets the other side's interceptor.
void check_escorted_interception(const RECORD_CHECK& c) {
  c.need_own_unit(c.record.start_position());
  if (c.side_of(c.need_unit(c.record.end_position())) == c.moving_side())
    c.refuse("intercepts with a unit of the side that is moving");
}

// The cargo is set down on the end before the transport leaves the start.
void check_unload(const RECORD_CHECK& c) {
  const auto* transport = dynamic_cast<const TRANSPORT*>(&c.need_own_unit(c.record.start_position()));
  if (transport == nullptr || !dynamic_cast<const LAND_UNIT*>(transport->unit().get()))
    c.refuse("has no loaded transport to unload");
  c.need_free_end_for(*transport->unit(), "ends");
}

// The transport is set down on the end, a tile a ship may stand on that
// holds no unit, before the land unit leaves the start.
void check_embarkation(const RECORD_CHECK& c) {
  const auto* land = dynamic_cast<const LAND_UNIT*>(&c.need_own_unit(c.record.start_position()));
  if (land == nullptr) c.refuse("has no land unit to embark");
  c.need_country(land->country_id());
  const MAP_POSITION& end = *c.record.end_position();
  if (same_tile(*c.record.start_position(), end)) c.refuse("ends on the tile it starts from");
  const TILE* tile = c.campaign.tile_map()->item_at(end.x(), end.y()).get();
  if (tile == nullptr || tile->type_id() == TYPE::land_type_id) c.refuse("ends on land");
  if (c.unit_at(c.record.end_position()) != nullptr) c.refuse("ends on a tile that holds a unit");
}

// The gain is added to the unit's strength as it stands.
void check_strength_gain(const RECORD_CHECK& c) {
  const std::int64_t strength =
      std::int64_t{c.need_own_unit(c.record.start_position()).strength()} + c.record.value_1();
  if (strength < 0 || strength > max_strength) c.refuse("gives a strength of " + std::to_string(strength));
}

// A country that joins a side in the turn has its units placed after its
// joining's record, on whichever side it joined.
bool joined_before(const RECORD_CHECK& c, std::int32_t country_id) {
  for (const ref<REPLAY_STRUCT>& r : c.played)
    if (r && r->country_id() == country_id &&
        (r->type() == REPLAY::country_join_record || r->type() == REPLAY::declaration_of_war_record))
      return true;
  return false;
}

// A ship of a naval loop comes back out on whichever side's turn finds it
// a free tile.
bool returns_from_naval_loop(const CAMPAIGN& campaign, const UNIT& unit) {
  const auto& loops = campaign.naval_loop_list();
  if (!loops) return false;
  for (const auto& loop : loops->items()) {
    if (!loop || !loop->unit_list()) continue;
    for (const auto& traveller : loop->unit_list()->items()) {
      const UNIT* u = traveller ? traveller->unit().get() : nullptr;
      if (u != nullptr && u->id() == unit.id() && u->country_id() == unit.country_id() &&
          u->control_id() == unit.control_id())
        return true;
    }
  }
  return false;
}

// A headquarters commands the land units of its side on the tiles its
// attachment list names.
void check_attachments(const RECORD_CHECK& c, const UNIT& placed) {
  const auto* hq = dynamic_cast<const HQ*>(&placed);
  if (hq == nullptr || !hq->attached_unit_list()) return;
  for (const ref<MAP_POSITION>& p : *hq->attached_unit_list()) {
    if (!p || !on_map(p, c.campaign)) c.refuse("places a headquarters with an attachment off the map");
    const UNIT* attached = c.unit_at(*p);
    if (attached == nullptr || attached->type_id() != TYPE::land_type_id ||
        c.side_of(*attached) != c.campaign.country(placed.control_id()).alignment())
      c.refuse("places a headquarters attached to no unit of its side" + at_position(p->x(), p->y()));
  }
}

// The unit is set down as it is recorded: it must be one the campaign's
// check takes on that tile, and the tile free, or the unit there is lost.
// It is the moving side's, but for the units of a country that joined the
// other side in the turn and for a ship of the other side back from a
// naval loop.
void check_placement(const RECORD_CHECK& c) {
  if (!c.record.unit()) c.refuse("places no unit");
  const UNIT& unit = *c.record.unit();
  c.need_country(unit.country_id());
  c.need_country(unit.control_id());
  if (c.side_of(unit) != c.moving_side() && !joined_before(c, unit.country_id()) &&
      !returns_from_naval_loop(c.campaign, unit))
    c.refuse("places a unit of the side that is not moving");
  const MAP_POSITION& at = *c.record.start_position();
  if (c.unit_at(at) != nullptr) c.refuse("places a unit on a tile that holds one");
  if (const std::string fault = unit_on_tile_fault(c.campaign, unit, at.x(), at.y()); !fault.empty())
    c.refuse("places a unit that cannot stand there: " + fault);
  check_attachments(c, unit);
}

// The record sets the paratroops' flag and action points: 1 prepared with
// none left, or 0 stood down with at most the one point stopping keeps.
void check_preparation(const RECORD_CHECK& c) {
  if (!dynamic_cast<const PARATROOPS*>(&c.need_own_unit(c.record.start_position())))
    c.refuse("acts on a unit that is not paratroops");
  const std::int32_t prepared = c.record.value_1();
  const std::int32_t points = c.record.value_2();
  if ((prepared != 0 && prepared != 1) || points < 0 || points > 1 || (prepared == 1 && points != 0))
    c.refuse("sets prepared " + std::to_string(prepared) + " with " + std::to_string(points) + " action points");
}

// A move steered step by step plays along its laid tiles up to the first
// that is its end. They start on the unit's tile, go from neighbour to
// neighbour and cross only tiles of the unit's kind; the sender keeps the
// laid list whole, so under fog of war it may go on past the end, where the
// unit stopped, and that part does not play.
void check_waypoints(const RECORD_CHECK& c, const UNIT& unit) {
  const auto& laid = c.record.controlled_movement_list();
  if (!laid || laid->is_empty()) return;
  const MAP_POSITION& end = *c.record.end_position();
  const MAP_POSITION* previous = nullptr;
  for (const ref<MAP_POSITION>& step : laid->items()) {
    if (previous == nullptr && !same_tile(*step, *c.record.start_position()))
      c.refuse("has waypoints that do not start on its tile");
    if (previous != nullptr && hex::direction_of(previous->x(), previous->y(), step->x(), step->y()) < 0)
      c.refuse("has a waypoint that is not beside the one before it" + at_position(step->x(), step->y()));
    if (!c.may_enter(unit, *step)) c.refuse("has a waypoint the unit cannot enter" + at_position(step->x(), step->y()));
    if (same_tile(*step, end)) return;
    previous = step.get();
  }
  c.refuse("has waypoints that do not reach its end");
}

// A paratroop drop onto a unit carries the paratroops' strength less their
// estimated losses (below 1 they are shattered), then, when they land
// beside it, the strength landing leaves them; a drop onto a free tile only
// the latter. A landing strength below 0 would stay on the map.
void check_drop_follow_ups(const RECORD_CHECK& c, bool onto_unit) {
  const REPLAY_STRUCT* landing = c.follow_up(onto_unit ? 2 : 1);
  if (onto_unit) {
    const REPLAY_STRUCT* contact = c.follow_up(1);
    if (contact == nullptr || contact->value_1() < 1) return;
  }
  if (landing != nullptr && landing->value_1() < 0)
    c.refuse("gives the landed paratroops a strength of " + std::to_string(landing->value_1()));
}

// A move along a path ends on its end. A flight (an air fleet's or a
// bomber's move, paratroops' drop, any operational move) lifts the unit off
// its tile and sets it down on the end: on its own tile it would vanish, on
// another unit's it would take that unit's place, and the tile must suit
// the unit's kind. Paratroops drop onto a tile the other side may hold
// unseen, and land beside a unit met there; never onto one of their own
// side.
void check_move(const RECORD_CHECK& c) {
  const UNIT& unit = c.need_own_unit(c.record.start_position());
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  const bool drop = paratroops != nullptr && paratroops->prepared();
  const bool flight = c.record.type() == REPLAY::operational_move_record || drop || unit.id() == U::air_fleet_id ||
                      unit.id() == U::bombers_id;
  const MAP_POSITION& end = *c.record.end_position();
  if (!flight) {
    // A move along a path ends where the unit stopped, a free tile of its
    // kind; the rules find the path as the record plays.
    c.need_ground_for(unit, end);
    if (!same_tile(*c.record.start_position(), end) && c.unit_at(end) != nullptr)
      c.refuse("ends on a tile that holds a unit");
    check_waypoints(c, unit);
    return;
  }
  if (!drop) return c.need_free_end_for(unit, "lands");
  if (same_tile(*c.record.start_position(), end)) c.refuse("lands on the tile it starts from");
  c.need_ground_for(unit, end);
  const UNIT* met = c.unit_at(end);
  if (met != nullptr && c.side_of(*met) == c.side_of(unit)) c.refuse("lands on a unit of its own side");
  check_drop_follow_ups(c, met != nullptr);
}

// The war map declares war on a country not yet at war that is not of
// the declaring side: not one of its majors, nor a country that has joined
// it; a minor that only leans to it may be declared on.
void check_declaration_of_war(const RECORD_CHECK& c) {
  const std::int32_t id = c.record.country_id();
  c.need_country(id);
  const COUNTRY& country = c.campaign.country(id);
  if (country.alignment() == c.moving_side() &&
      (COUNTRY_ID_CONSTANTS::is_major_country_id(id) || country.activation() == ALIGN::full_activation))
    c.refuse("names country " + std::to_string(id) + " of the declaring side");
}

// A country joins a side while it is not yet at war; the declaration of
// war that brought it in has joined it already, and its own joining's
// record after it names the same side.
void check_country_join(const RECORD_CHECK& c) {
  const std::int32_t id = c.record.country_id();
  const std::int32_t side = c.record.value_1();
  c.need_country(id);
  if (side != ALIGN::axis_alignment && side != ALIGN::allied_alignment) c.refuse("joins side " + std::to_string(side));
  const COUNTRY& country = c.campaign.country(id);
  if (country.activation() == ALIGN::full_activation && country.alignment() != side)
    c.refuse("moves country " + std::to_string(id) + ", at war on side " + std::to_string(country.alignment()) +
             ", to side " + std::to_string(side));
}

void check_record(const RECORD_CHECK& c) {
  const REPLAY_STRUCT& record = c.record;
  const std::int32_t type = record.type();
  if (!on_map(record.start_position(), c.campaign) || !on_map(record.end_position(), c.campaign))
    c.refuse("leaves the map");
  // The same kinds the playback skips for want of their tiles.
  const bool on_one_tile = type == REPLAY::disband_record || type == REPLAY::strength_gain_record ||
                           type == REPLAY::placement_record || type == REPLAY::preparation_record;
  if (type <= REPLAY::amphibious_embarkation_record && !on_one_tile &&
      (!record.start_position() || !record.end_position()))
    return;
  if (on_one_tile && !record.start_position()) return;
  switch (type) {
    case REPLAY::attack_record: check_attack(c); break;
    case REPLAY::submarine_dive_record: check_submarine_dive(c); break;
    case REPLAY::interception_record: check_interception(c); break;
    case REPLAY::escorted_interception_record: check_escorted_interception(c); break;
    case REPLAY::move_record:
    case REPLAY::operational_move_record: check_move(c); break;
    case REPLAY::disband_record: c.need_own_unit(record.start_position()); break;
    case REPLAY::strength_gain_record: check_strength_gain(c); break;
    case REPLAY::unload_record: check_unload(c); break;
    case REPLAY::transport_embarkation_record:
    case REPLAY::amphibious_embarkation_record: check_embarkation(c); break;
    case REPLAY::declaration_of_war_record: check_declaration_of_war(c); break;
    case REPLAY::country_join_record: check_country_join(c); break;
    case REPLAY::placement_record: check_placement(c); break;
    case REPLAY::preparation_record: check_preparation(c); break;
    default: break;
  }
}

// Whether the attachment names a cell on the map that no land unit holds.
bool emptied(const MAP<ref<UNIT>>& units, const ref<MAP_POSITION>& p) {
  if (!p || !units.valid_position(p->x(), p->y())) return false;
  const UNIT* unit = units.item_at(p->x(), p->y()).get();
  return unit == nullptr || unit->type_id() != TYPE::land_type_id;
}

bool has_emptied_attachments(const CAMPAIGN& campaign, const HQ& hq) {
  const auto& units = *campaign.unit_map();
  return std::any_of(hq.attached_unit_list()->begin(), hq.attached_unit_list()->end(),
                     [&units](const ref<MAP_POSITION>& p) { return emptied(units, p); });
}

// Drops from the headquarters' lists the tiles that hold no land unit.
void drop_emptied_attachments(CAMPAIGN& campaign, HQ& hq) {
  const auto& list = hq.attached_unit_list();
  if (!list) return;
  const auto& units = *campaign.unit_map();
  for (list->start(); !list->after();) {
    if (emptied(units, list->item())) {
      list->remove();
    } else {
      list->forth();
    }
  }
}

}  // namespace

std::string replayed_campaign_fault(CAMPAIGN& played, const std::function<std::string(const CAMPAIGN&)>& judge) {
  // The headquarters' lists as they were, given back once judged; a list
  // with nothing to drop is left as it is. (HQ has no heirs: its type
  // names it.)
  std::vector<std::pair<HQ*, LINKED_LIST<ref<MAP_POSITION>>>> kept;
  if (const auto& units = played.unit_map())
    for (const ref<UNIT>& unit : units->cells())
      if (unit && typeid(*unit) == typeid(HQ)) {
        auto& hq = static_cast<HQ&>(*unit);
        if (!hq.attached_unit_list() || !has_emptied_attachments(played, hq)) continue;
        // The list's cursor too is given back.
        kept.emplace_back(&hq, *hq.attached_unit_list());
        drop_emptied_attachments(played, hq);
      }
  std::string fault = judge(played);
  for (auto& [hq, before] : kept) *hq->attached_unit_list() = std::move(before);
  return fault;
}

std::string replayed_campaign_fault(CAMPAIGN& played) {
  return replayed_campaign_fault(played, [](const CAMPAIGN& c) { return campaign_fault(c); });
}

bool is_replay_list(const ref<ANY>& object) {
  return std::dynamic_pointer_cast<GAME_LIST<ref<REPLAY_STRUCT>>>(object) != nullptr;
}

void check_replay_list(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  if (list.items().size() > max_replay_records) throw REFUSAL("The received moves are too many");
  if (const std::string fault = list_length_fault(list, campaign); !fault.empty())
    throw REFUSAL("The received moves " + fault);
  for (const ref<REPLAY_STRUCT>& record : list.items()) {
    if (!record) throw REFUSAL("The received moves hold an empty record");
    if (record->type() < 0 || record->type() > last_record_kind)
      throw REFUSAL("The received moves hold a record of unknown kind " + std::to_string(record->type()));
    if (!on_map(record->start_position(), campaign) || !on_map(record->end_position(), campaign))
      throw REFUSAL("The received moves leave the map");
    if (const auto& path = record->controlled_movement_list()) {
      if (path->items().size() > max_replay_records) throw REFUSAL("The received moves are too many");
      for (const auto& step : path->items())
        if (!step || !on_map(step, campaign)) throw REFUSAL("The received moves leave the map");
    }
    if (!country_in_range(record->country_id()) || !unit_sound(record->unit()))
      throw REFUSAL("The received moves name an unknown country or unit");
    if (const std::string fault = strength_fault(*record); !fault.empty())
      throw REFUSAL("The received moves " + fault);
  }
  const auto& records = list.items();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const REPLAY_STRUCT* next = i + 1 < records.size() ? records[i + 1].get() : nullptr;
    if (shows_next_attack(*records[i]) && (!next || !next->start_position() || !next->end_position()))
      throw REFUSAL("The received moves hold an interception without the attack it met");
  }
  if (const std::string fault = laid_path_fault(list); !fault.empty())
    throw REFUSAL("The received moves " + fault);
}

void check_replay_record(const std::vector<ref<REPLAY_STRUCT>>& records, std::size_t index,
                         const CAMPAIGN& campaign) {
  const REPLAY_STRUCT& record = must(records.at(index));
  const REPLAY_STRUCT* next = index + 1 < records.size() ? records[index + 1].get() : nullptr;
  check_record(RECORD_CHECK{record, campaign, std::span(records).first(index), next,
                            std::span(records).subspan(index + 1), "A received " + replay_record_name(record.type())});
}

void check_replay_record(const std::vector<ref<REPLAY_STRUCT>>& records, std::size_t index, GAME_ENGINE& rules) {
  check_replay_record(records, index, must(rules.campaign()));
  // A transport is fitted out at a friendly port of strength 5 or more
  // beside the embarking unit.
  const REPLAY_STRUCT& record = *records[index];
  if (record.type() == REPLAY::transport_embarkation_record && record.start_position() && record.end_position() &&
      !rules.adjacent_resource_type_position(record.start_position(), 1, RES::port_id, 5, false))
    throw REFUSAL("A received " + replay_record_name(record.type()) + " has no port beside it");
}

}  // namespace qv7::game
