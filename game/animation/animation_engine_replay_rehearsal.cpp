// The rehearsal of a received replay list: played unseen on a copy of the
// rules and the campaign before it plays for the watcher, so that a list
// whose playback would fail, or leave a state the game's check refuses, or
// that moves a unit further than the action points the playback left it
// carry it, is refused before anything of it plays.
#include <exception>
#include <string>
#include <utility>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/replay_struct.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/multiplayer/rehearsal_copy.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"

namespace qv7::game {

namespace {

// What a playback changes of the window besides the campaign, kept for
// the rehearsal's end.
struct REHEARSAL_KEPT_STATE {
  ref<GAME> rules;
  ref<GAME_LIST<ref<REPLAY_STRUCT>>> replay_list;
  bool debug_animation;
  bool playing_replay;
  std::int32_t map_offset_x;
  std::int32_t map_offset_y;
  ref<MAP_DRAWING_STATE::EDGES> unit_movement_list;
  ref<MAP_POSITION> unit_moved_to_position;
  ref<MAP_POSITION> last_unit_position_selected;
  GAME_INITIALIZATION_WINDOW::SUMMARY_LIST losses_summary_list;
};

// The units the campaign holds: on the map, carried, queued, on naval
// loops and waiting to join.
bool holds_unit(const CAMPAIGN& campaign, const UNIT* unit) {
  const MAP<ref<UNIT>>& units = must(campaign.unit_map());
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const UNIT* held = units.item_at(x, y).get();
      if (held == unit) return true;
      if (const auto* transport = dynamic_cast<const TRANSPORT*>(held); transport && transport->unit().get() == unit)
        return true;
    }
  if (const auto& loops = campaign.naval_loop_list())
    for (const ref<NAVAL_LOOP>& loop : loops->items())
      if (loop && loop->unit_list())
        for (const ref<NAVAL_LOOP_STRUCT>& ship : loop->unit_list()->items())
          if (ship && ship->unit().get() == unit) return true;
  for (const ref<COUNTRY>& country : must(campaign.country_array()).values()) {
    if (!country) continue;
    if (const auto& queue = country->production_list())
      for (const ref<PRODUCTION_STRUCT>& order : queue->items())
        if (order && order->unit().get() == unit) return true;
    if (const auto& initial = country->initial_units_list())
      for (const ref<DATA_MAP_ENTRY>& entry : initial->items())
        if (entry && entry->object().get() == unit) return true;
  }
  return false;
}

bool carries_units_of(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  for (const ref<REPLAY_STRUCT>& record : list.items())
    if (record && record->unit() && holds_unit(campaign, record->unit().get())) return true;
  return false;
}

}  // namespace

void ANIMATION_ENGINE::rehearse_replay_list() {
  // The watcher's copy stays while only the received lists have changed
  // its game since.
  if (!received_copy_.in_step_with(game_)) received_copy_.take(must(game_));
  // Ahead of the watcher's game until the list's playback there.
  received_copy_.played_ahead();
  rehearse_replay_list(received_copy_);
}

void ANIMATION_ENGINE::prepare_received_copy() {
  received_copy_.take(must(game_));
  received_copy_.played_on(game_);
}

void ANIMATION_ENGINE::rehearse_replay_list(REHEARSAL_COPY& copy) {
  GAME& rules = must(game_);
  // A record that carries one of the campaign's own units (a placement of
  // the program's own list) takes the copy anew with the list, so that the
  // unit stays the campaign's.
  ref<GAME_LIST<ref<REPLAY_STRUCT>>> played;
  if (carries_units_of(must(replay_list_), must(rules.campaign()))) {
    played = copy.take_with(rules, replay_list_);
  } else {
    if (!copy.held()) copy.take(rules);
    played = deep_twin(replay_list_);
  }
  const REHEARSAL_KEPT_STATE kept{game_,           replay_list_,        debug_animation_,
                          playing_replay,  map_offset_x_,       map_offset_y_,
                          unit_movement_list, unit_moved_to_position, last_unit_position_selected,
                          losses_summary_list_};
  const auto restore = [&] {
    game_ = kept.rules;
    replay_list_ = kept.replay_list;
    debug_animation_ = kept.debug_animation;
    playing_replay = kept.playing_replay;
    map_offset_x_ = kept.map_offset_x;
    map_offset_y_ = kept.map_offset_y;
    unit_movement_list = kept.unit_movement_list;
    unit_moved_to_position = kept.unit_moved_to_position;
    last_unit_position_selected = kept.last_unit_position_selected;
    losses_summary_list_ = kept.losses_summary_list;
    rehearsing_ = false;
    rehearsed_reach_ = nullptr;
  };
  game_ = copy.game();
  replay_list_ = played;
  // Unseen: nothing is drawn, played or waited for.
  debug_animation_ = true;
  playing_replay = true;
  rehearsing_ = true;
  rehearsed_reach_ = &copy.reach();
  try {
    animate_replay_list();
  } catch (...) {
    restore();
    copy.forget();
    throw;
  }
  restore();
  if (const std::string fault = copy.fault_of_list(must(kept.replay_list), rules); !fault.empty()) {
    copy.forget();
    throw REFUSAL("The received moves leave a campaign the game refuses: " + fault);
  }
}

void ANIMATION_ENGINE::play_rehearsed_record(std::size_t index) {
  const ref<REPLAY_STRUCT> record = replay_snapshot_[index];
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  // A move the unit's action points, as the playback so far left them,
  // cannot pay for is refused before it plays.
  if (const std::string fault = rehearsed_reach_->fault_before(must(record), rules); !fault.empty())
    throw REFUSAL("The received moves " + fault);
  const ref<MAP_POSITION>& from = record->start_position();
  const auto& units = *campaign.unit_map();
  const ref<UNIT> mover = from && units.valid_position(from->x(), from->y()) ? units.item_at(from->x(), from->y()) : nullptr;
  try {
    play_replay_record(index);
    rehearsed_reach_->played(*record, mover, campaign);
  } catch (const REFUSAL&) {
    throw;
  } catch (const std::exception& failure) {
    const ref<MAP_POSITION>& start = must(record).start_position();
    throw REFUSAL("A received " + replay_record_name(record->type()) +
                  (start ? " from (" + std::to_string(start->x()) + ", " + std::to_string(start->y()) + ")" : "") +
                  " cannot be played: " + failure.what());
  }
}

}  // namespace qv7::game
