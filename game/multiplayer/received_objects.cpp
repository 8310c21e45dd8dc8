#include "game/multiplayer/received_objects.hpp"

#include <array>
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/model/campaign.hpp"
#include "common/rules/game_engine.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/turn/rule_table_checks.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
constexpr std::int32_t last_unit_type = UNIT_ID_CONSTANTS::amphibious_transport_id;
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

// The strength a unit on the map may hold.
constexpr std::int32_t max_strength = 15;

// The strengths a record sets as it plays: the two sides' of a combat
// (values 1 and 2, also in an attack's follow-up), and the one a move's or
// an unload's follow-up gives the landed unit. Below 1 the unit is gone.
bool strengths_in_range(const REPLAY_STRUCT& record) {
  const std::int32_t type = record.type();
  if (type == REPLAY::attack_record || type == REPLAY::interception_record ||
      type == REPLAY::escorted_interception_record)
    return record.value_1() <= max_strength && record.value_2() <= max_strength;
  const bool follow_up = !record.start_position() && !record.end_position();
  if (follow_up && (type == REPLAY::move_record || type == REPLAY::unload_record)) return record.value_1() <= max_strength;
  return true;
}

// An interception that met an attack, and an escort's, show the attack of
// the record after them.
bool shows_next_attack(const REPLAY_STRUCT& record) {
  if (!record.start_position() || !record.end_position()) return false;
  return record.type() == REPLAY::escorted_interception_record ||
         (record.type() == REPLAY::interception_record && record.value_2() >= 1);
}

}  // namespace

std::string printable_network_text(const std::string& text, std::size_t max_size) {
  std::string shown = text.substr(0, std::min(text.size(), max_size));
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return shown;
}

ref<SAVED_GAME> checked_network_game(const ref<ANY>& object) {
  auto game = std::dynamic_pointer_cast<SAVED_GAME>(object);
  if (!game) throw REFUSAL("The received game is not a saved game");
  if (const std::string fault = saved_game_fault(*game, false); !fault.empty())
    throw REFUSAL("The received game cannot be played: " + fault);
  if (!game->master_play_time() || !game->play_time()) throw REFUSAL("The received game is incomplete");
  // Whatever the sender's switches, this is a network game between two people.
  OPTIONS& options = *game->options();
  options.set_network(true);
  options.set_hotseat(false);
  options.set_email(false);
  options.set_ai(false);
  return game;
}

ref<GAME_LIST<ref<WEATHER>>> checked_weather_list(const ref<ANY>& object, const CAMPAIGN& campaign) {
  auto list = std::dynamic_pointer_cast<GAME_LIST<ref<WEATHER>>>(object);
  if (!list) throw REFUSAL("The received weather zones are not a weather list");
  const auto& own = campaign.weather_zone_list();
  if (!own || own->count() != list->count()) throw REFUSAL("The received weather zones do not fit the campaign");
  std::int32_t number = 0;
  for (const ref<WEATHER>& zone : list->items()) {
    if (!zone) throw REFUSAL("The received weather zones hold an empty item");
    // The info bar and the weather rules look each condition up by name.
    if (const std::string fault = weather_zone_fault(zone, ++number); !fault.empty())
      throw REFUSAL("The received weather zones cannot be used: " + fault);
  }
  return list;
}

bool is_replay_list(const ref<ANY>& object) {
  return std::dynamic_pointer_cast<GAME_LIST<ref<REPLAY_STRUCT>>>(object) != nullptr;
}

void check_replay_list(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  if (list.items().size() > max_replay_records) throw REFUSAL("The received moves are too many");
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
    if (!strengths_in_range(*record))
      throw REFUSAL("The received moves give a unit a strength above " + std::to_string(max_strength));
  }
  const auto& records = list.items();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const REPLAY_STRUCT* next = i + 1 < records.size() ? records[i + 1].get() : nullptr;
    if (shows_next_attack(*records[i]) && (!next || !next->start_position() || !next->end_position()))
      throw REFUSAL("The received moves hold an interception without the attack it met");
  }
}

namespace {

// A record's kind in the words of its refusal.
std::string record_name(std::int32_t type) {
  static constexpr std::array<const char*, last_record_kind + 1> names{
      "attack",           "attack on a diving submarine", "interception", "escorted interception",
      "move",             "unload",                       "operational move", "disbanding",
      "strength gain",    "embarkation on a transport",   "amphibious embarkation", "declaration of war",
      "country's joining", "placement",                  "preparation of paratroops"};
  return type >= 0 && type <= last_record_kind ? names[static_cast<std::size_t>(type)] : "record";
}

// One record under check against the campaign it plays on; each kind's
// check below refuses what that kind's playback cannot carry out.
struct RECORD_CHECK {
  const REPLAY_STRUCT& record;
  const CAMPAIGN& campaign;
  std::string kind;

  [[noreturn]] void refuse(const std::string& fault) const { throw REFUSAL(kind + " " + fault); }
  const UNIT* unit_at(const ref<MAP_POSITION>& at) const {
    const auto& units = campaign.unit_map();
    if (!units || !units->valid_position(at->x(), at->y())) return nullptr;
    return units->item_at(at->x(), at->y()).get();
  }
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
  // The records are the moves of the side whose turn they replay: a unit
  // that acts in them is that side's (one that answers, as an interceptor,
  // or is struck may be the other's).
  const UNIT& need_own_unit(const ref<MAP_POSITION>& at) const {
    const UNIT& unit = need_unit(at);
    const std::int32_t moving_side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    if (campaign.country(unit.control_id()).alignment() != moving_side)
      refuse("acts with a unit of the side that is not moving");
    return unit;
  }
};

bool same_tile(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

// The combat sets the strengths of the attacker and of what stands on the
// target, which belongs to the other side.
void check_attack(const RECORD_CHECK& c) {
  const UNIT& attacker = c.need_own_unit(c.record.start_position());
  const MAP_POSITION& target = *c.record.end_position();
  if (same_tile(*c.record.start_position(), target)) c.refuse("strikes the tile it starts from");
  const UNIT* defender = c.unit_at(c.record.end_position());
  if (defender == nullptr && !c.campaign.resource_map()->item_at(target.x(), target.y()))
    c.refuse("strikes a tile with no unit and no resource");
  if (defender != nullptr && c.campaign.country(defender->control_id()).alignment() ==
                                 c.campaign.country(attacker.control_id()).alignment())
    c.refuse("strikes a unit of its own side");
}

void check_submarine_dive(const RECORD_CHECK& c) {
  if (c.unit_at(c.record.start_position()) != nullptr) {
    c.need_own_unit(c.record.start_position());
    c.need_unit(c.record.end_position());
  }
}

// The other side's interceptor meets the moving side's attacker.
void check_interception(const RECORD_CHECK& c) {
  c.need_unit(c.record.start_position());
  c.need_own_unit(c.record.end_position());
}

// The moving side's escort meets the other side's interceptor.
void check_escorted_interception(const RECORD_CHECK& c) {
  c.need_own_unit(c.record.start_position());
  c.need_unit(c.record.end_position());
}

void check_unload(const RECORD_CHECK& c) {
  const auto* transport = dynamic_cast<const TRANSPORT*>(&c.need_own_unit(c.record.start_position()));
  if (transport == nullptr || !dynamic_cast<const LAND_UNIT*>(transport->unit().get()))
    c.refuse("has no loaded transport to unload");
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
  if (tile == nullptr || tile->type_id() == TYPE_ID_CONSTANTS::land_type_id) c.refuse("ends on land");
  if (c.unit_at(c.record.end_position()) != nullptr) c.refuse("ends on a tile that holds a unit");
}

// The gain is added to the unit's strength as it stands.
void check_strength_gain(const RECORD_CHECK& c) {
  const std::int64_t strength =
      std::int64_t{c.need_own_unit(c.record.start_position()).strength()} + c.record.value_1();
  if (strength < 0 || strength > max_strength) c.refuse("gives a strength of " + std::to_string(strength));
}

// The unit is set down as it is recorded: it must be one the campaign's
// check takes on that tile, and the tile free, or the unit there is lost.
void check_placement(const RECORD_CHECK& c) {
  if (!c.record.unit()) c.refuse("places no unit");
  c.need_country(c.record.unit()->country_id());
  // A country that the moving side's war brings in gets its units placed in
  // that turn, on the other side: a placement's side is open.
  c.need_country(c.record.unit()->control_id());
  const MAP_POSITION& at = *c.record.start_position();
  if (c.unit_at(c.record.start_position()) != nullptr) c.refuse("places a unit on a tile that holds one");
  if (const std::string fault = unit_on_tile_fault(c.campaign, *c.record.unit(), at.x(), at.y()); !fault.empty())
    c.refuse("places a unit that cannot stand there: " + fault);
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

// A flight (an air fleet's or a bomber's move, paratroops' drop, any
// operational move) lifts the unit off its tile and sets it down on the
// end: on its own tile it would vanish, and on another unit's it would
// take that unit's place, but for paratroops that drop onto the enemy.
void check_move(const RECORD_CHECK& c) {
  const UNIT& unit = c.need_own_unit(c.record.start_position());
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  const bool drop = paratroops != nullptr && paratroops->prepared();
  const bool flight = c.record.type() == REPLAY::operational_move_record || drop ||
                      unit.id() == UNIT_ID_CONSTANTS::air_fleet_id || unit.id() == UNIT_ID_CONSTANTS::bombers_id;
  if (!flight) return;
  const MAP_POSITION& start = *c.record.start_position();
  const MAP_POSITION& end = *c.record.end_position();
  if (same_tile(start, end)) c.refuse("lands on the tile it starts from");
  if (!drop && c.unit_at(c.record.end_position()) != nullptr) c.refuse("lands on a tile that holds a unit");
}

}  // namespace

void check_replay_record(const REPLAY_STRUCT& record, const CAMPAIGN& campaign) {
  const std::int32_t type = record.type();
  const RECORD_CHECK c{record, campaign, "A received " + record_name(type)};
  if (!on_map(record.start_position(), campaign) || !on_map(record.end_position(), campaign))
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
    case REPLAY::declaration_of_war_record: c.need_country(record.country_id()); break;
    case REPLAY::country_join_record:
      c.need_country(record.country_id());
      // The side the country joins.
      if (record.value_1() != ALIGN::axis_alignment && record.value_1() != ALIGN::allied_alignment)
        c.refuse("joins side " + std::to_string(record.value_1()));
      break;
    case REPLAY::placement_record: check_placement(c); break;
    case REPLAY::preparation_record: check_preparation(c); break;
    default: break;
  }
}

void check_replay_record(const REPLAY_STRUCT& record, GAME_ENGINE& rules) {
  check_replay_record(record, must(rules.campaign()));
  // A transport is fitted out at a friendly port of strength 5 or more
  // beside the embarking unit.
  if (record.type() == REPLAY::transport_embarkation_record && record.start_position() && record.end_position() &&
      !rules.adjacent_resource_type_position(record.start_position(), 1, RESOURCE_ID_CONSTANTS::port_id, 5, false))
    throw REFUSAL("A received " + record_name(record.type()) + " has no port beside it");
}

std::string play_time_text(const TIME& time) {
  const std::int32_t hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  const int thousandths = static_cast<int>(time.fractional_second() * 1000.0);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d %s", hour, time.minute() % 100, time.second() % 100,
                thousandths % 1000, time.hour() < 12 ? "AM" : "PM");
  return text;
}

ref<TIME> parse_play_time_text(const std::string& text) {
  // h:mm:ss.fff AM, hour 1 to 12 with one or two digits, every other field
  // its exact number of digits.
  const auto fail = [&]() -> ref<TIME> { throw REFUSAL("The received play time is not a time"); };
  const auto digits = [&](std::size_t at, std::size_t n) {
    if (at + n > text.size()) fail();
    std::int32_t value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') fail();
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const std::size_t colon = text.find(':');
  if (colon != 1 && colon != 2) return fail();
  const std::int32_t hour = digits(0, colon);
  if (text.size() != colon + 13 || text[colon + 3] != ':' || text[colon + 6] != '.' || text[colon + 10] != ' ')
    return fail();
  const std::int32_t minute = digits(colon + 1, 2);
  const std::int32_t second = digits(colon + 4, 2);
  digits(colon + 7, 3);
  const std::string marker = text.substr(colon + 11);
  if (hour < 1 || hour > 12 || (marker != "AM" && marker != "PM")) return fail();
  // Only minutes and seconds are a turn's time left; the hour is 12 AM.
  auto time = std::make_shared<TIME>();
  time->make(0, std::min(minute, 59), std::min(second, 59));
  return time;
}

}  // namespace qv7::game
