#include "game/multiplayer/received_objects.hpp"

#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
constexpr std::int32_t last_unit_type = UNIT_ID_CONSTANTS::amphibious_transport_id;
constexpr std::int32_t last_record_kind = REPLAY::placement_record;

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
  if (!game) throw FAILURE("The received game is not a saved game");
  if (const std::string fault = saved_game_fault(*game, false); !fault.empty())
    throw FAILURE("The received game cannot be played: " + fault);
  if (!game->master_play_time() || !game->play_time()) throw FAILURE("The received game is incomplete");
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
  if (!list) throw FAILURE("The received weather zones are not a weather list");
  const auto& own = campaign.weather_zone_list();
  if (!own || own->count() != list->count()) throw FAILURE("The received weather zones do not fit the campaign");
  for (const ref<WEATHER>& zone : list->items())
    if (!zone) throw FAILURE("The received weather zones hold an empty item");
  return list;
}

bool is_replay_list(const ref<ANY>& object) {
  return std::dynamic_pointer_cast<GAME_LIST<ref<REPLAY_STRUCT>>>(object) != nullptr;
}

void check_replay_list(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  if (list.items().size() > max_replay_records) throw FAILURE("The received moves are too many");
  for (const ref<REPLAY_STRUCT>& record : list.items()) {
    if (!record) throw FAILURE("The received moves hold an empty record");
    if (record->type() < 0 || record->type() > last_record_kind)
      throw FAILURE("The received moves hold a record of unknown kind " + std::to_string(record->type()));
    if (!on_map(record->start_position(), campaign) || !on_map(record->end_position(), campaign))
      throw FAILURE("The received moves leave the map");
    if (const auto& path = record->controlled_movement_list()) {
      if (path->items().size() > max_replay_records) throw FAILURE("The received moves are too many");
      for (const auto& step : path->items())
        if (!step || !on_map(step, campaign)) throw FAILURE("The received moves leave the map");
    }
    if (!country_in_range(record->country_id()) || !unit_sound(record->unit()))
      throw FAILURE("The received moves name an unknown country or unit");
  }
}

void check_replay_record(const REPLAY_STRUCT& record, const CAMPAIGN& campaign) {
  const std::int32_t type = record.type();
  const std::string kind = "A received record of kind " + std::to_string(type);
  const auto& start = record.start_position();
  const auto& end = record.end_position();
  if (!on_map(start, campaign) || !on_map(end, campaign)) throw FAILURE(kind + " leaves the map");
  const auto unit_at = [&](const ref<MAP_POSITION>& at) -> const UNIT* {
    const auto& units = campaign.unit_map();
    if (!units || !units->valid_position(at->x(), at->y())) return nullptr;
    return units->item_at(at->x(), at->y()).get();
  };
  const auto need_unit = [&](const ref<MAP_POSITION>& at) {
    const UNIT* unit = unit_at(at);
    if (unit == nullptr) throw FAILURE(kind + " acts on an empty tile");
    return unit;
  };
  const auto need_country = [&](std::int32_t id) {
    const auto& countries = campaign.country_array();
    if (!countries || id < countries->lower() || id > countries->upper() || !countries->item(id))
      throw FAILURE(kind + " names no country of the campaign (" + std::to_string(id) + ")");
    if (!takes_part(campaign, id))
      throw FAILURE(kind + " names country " + std::to_string(id) + ", which takes no part in the campaign");
  };
  // The records are the moves of the side whose turn they replay: a unit
  // that acts in them is that side's (one that answers, as an interceptor,
  // or is struck may be the other's).
  const std::int32_t moving_side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  const auto need_own_unit = [&](const ref<MAP_POSITION>& at) {
    const UNIT* unit = need_unit(at);
    if (campaign.country(unit->control_id()).alignment() != moving_side)
      throw FAILURE(kind + " acts with a unit of the side that is not moving");
    return unit;
  };
  // The same kinds the playback skips for want of their tiles.
  const bool on_one_tile =
      type == REPLAY::disband_record || type == REPLAY::strength_gain_record || type == REPLAY::placement_record;
  if (type <= REPLAY::amphibious_embarkation_record && !on_one_tile && (!start || !end)) return;
  if (on_one_tile && !start) return;
  switch (type) {
    case REPLAY::attack_record:
    case REPLAY::move_record:
    case REPLAY::operational_move_record:
    case REPLAY::disband_record:
    case REPLAY::strength_gain_record:
      need_own_unit(start);
      break;
    case REPLAY::submarine_dive_record:
      if (unit_at(start) != nullptr) {
        need_own_unit(start);
        need_unit(end);
      }
      break;
    case REPLAY::interception_record:
      // The other side's interceptor meets the moving side's attacker.
      need_unit(start);
      need_own_unit(end);
      break;
    case REPLAY::escorted_interception_record:
      // The moving side's escort meets the other side's interceptor.
      need_own_unit(start);
      need_unit(end);
      break;
    case REPLAY::unload_record: {
      const auto* transport = dynamic_cast<const TRANSPORT*>(need_own_unit(start));
      if (transport == nullptr || !dynamic_cast<const LAND_UNIT*>(transport->unit().get()))
        throw FAILURE(kind + " has no loaded transport to unload");
      break;
    }
    case REPLAY::transport_embarkation_record:
    case REPLAY::amphibious_embarkation_record: {
      const auto* land = dynamic_cast<const LAND_UNIT*>(need_own_unit(start));
      if (land == nullptr) throw FAILURE(kind + " has no land unit to embark");
      need_country(land->country_id());
      break;
    }
    case REPLAY::declaration_of_war_record:
    case REPLAY::country_join_record:
      need_country(record.country_id());
      break;
    case REPLAY::placement_record:
      if (!record.unit()) throw FAILURE(kind + " places no unit");
      need_country(record.unit()->country_id());
      // A country that the moving side's war brings in gets its units
      // placed in that turn, on the other side: a placement's side is open.
      need_country(record.unit()->control_id());
      break;
    default:
      break;
  }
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
  const auto fail = [&]() -> ref<TIME> { throw FAILURE("The received play time is not a time"); };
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
