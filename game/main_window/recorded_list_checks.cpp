// The checks of the program's own replay lists as the receiving side
// checks them: a list that ordinary play records and a peer or an e-mail
// file would refuse is a fault of the recording or of the checks.
#include "game/main_window/recorded_list_checks.hpp"

#include <exception>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;

// Whether a headquarters on the map lists the tile.
bool attached(const CAMPAIGN& campaign, const MAP_POSITION& at) {
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const auto* hq = dynamic_cast<const HQ*>(units.item_at(x, y).get()); hq && hq->attached_unit_list())
        for (const ref<MAP_POSITION>& p : *hq->attached_unit_list())
          if (p && p->x() == at.x() && p->y() == at.y()) return true;
  return false;
}

// An e-mail file of the turn: its records on the campaign it started from.
ref<SAVED_GAME> email_turn(const ref<CAMPAIGN>& start, const ref<CAMPAIGN>& now,
                           const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& records, const ref<OPTIONS>& played) {
  ref<OPTIONS> options = deep_twin(played);
  options->set_ai(false);
  options->set_email(true);
  auto stamp = std::make_shared<DATE>();
  stamp->make(2026, 3, 7);
  const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
  auto game = std::make_shared<SAVED_GAME>();
  game->make(now, nullptr, start, options, stamp, "v1.07", list(), list(), list(), list(), 0, false,
             records, nullptr, nullptr);
  return game;
}

std::string position_text(const ref<MAP_POSITION>& at) {
  return at ? "(" + std::to_string(at->x()) + ", " + std::to_string(at->y()) + ")" : "-";
}

// The list's records, each its kind, tiles and values, for the refusal: the
// refused one is among them, whatever the words of the refusal name.
std::string records_text(const GAME_LIST<ref<REPLAY_STRUCT>>& list) {
  std::string text;
  for (const ref<REPLAY_STRUCT>& r : list.items())
    text += (text.empty() ? "" : "; ") + replay_record_name(r->type()) + " " + position_text(r->start_position()) +
            " to " + position_text(r->end_position()) + " values " + std::to_string(r->value_1()) + ", " +
            std::to_string(r->value_2());
  return text;
}

}  // namespace

RECORDED_LIST_CHECKS::RECORDED_LIST_CHECKS(MAIN_WINDOW& window)
    : window_(window),
      naval_loop_returns_at_start_(window.naval_loop_returns()),
      turn_records_(std::make_shared<REPLAY_LIST>()) {
  window_.replay_watcher = [this] { take_list(); };
}

RECORDED_LIST_CHECKS::~RECORDED_LIST_CHECKS() { window_.replay_watcher = nullptr; }

void RECORDED_LIST_CHECKS::take_list() {
  const CAMPAIGN& campaign = *window_.game()->campaign();
  if (!turn_start_) {
    turn_start_ = deep_twin(window_.game()->campaign());
    // One copy a side's turn, as a peer receives it, taken of the same
    // state as the turn's start: the judgement of its taking is the e-mail
    // file's judgement of that start.
    receiver_.take(*window_.game());
    turn_start_fault_ = receiver_.fault_as_taken();
  }
  const REPLAY_LIST& list = *window_.replay_list();
  ++counts_.lists;
  count_records(campaign, list);
  for (const ref<REPLAY_STRUCT>& r : list.items()) turn_records_->extend(deep_twin(r));
  // As a peer's list: the receiving side is not the computer.
  const bool computer = window_.ai_turn;
  try {
    check_replay_list(list, campaign);
    if (const std::string fault = turn_length_.take(list, campaign); !fault.empty())
      throw REFUSAL("The received moves of this turn " + fault);
    window_.ai_turn = false;
    // What the turn draws and computes between its lists.
    if (receiver_.held()) receiver_.follow(*window_.game());
    window_.play_outside_input([&] { window_.rehearse_replay_list(receiver_); });
  } catch (const std::exception& refusal) {
    if (refusal_.empty())
      refusal_ = "list " + std::to_string(counts_.lists) + ": " + refusal.what() + " (records: " + records_text(list) + ")";
  }
  window_.ai_turn = computer;
}

void RECORDED_LIST_CHECKS::count_records(const CAMPAIGN& campaign, const REPLAY_LIST& list) {
  const std::vector<ref<REPLAY_STRUCT>>& records = list.items();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const REPLAY_STRUCT& r = *records[i];
    ++counts_.records;
    if (!r.start_position() || !r.end_position()) continue;
    const MAP_POSITION& from = *r.start_position();
    const MAP_POSITION& to = *r.end_position();
    const bool move = r.type() == REPLAY::move_record || r.type() == REPLAY::operational_move_record;
    if (move && attached(campaign, from)) ++counts_.attached_moves;
    const auto* paratroops = dynamic_cast<const PARATROOPS*>(campaign.unit_map()->item_at(from.x(), from.y()).get());
    if (r.type() != REPLAY::move_record || !paratroops || !paratroops->prepared()) continue;
    ++counts_.drops;
    // Onto a hidden enemy the unit is shattered when the contact leaves it
    // a strength below 1 or no free tile beside the enemy to land on.
    if (campaign.unit_map()->item_at(to.x(), to.y()) == nullptr) continue;
    const REPLAY_STRUCT* contact = i + 1 < records.size() ? records[i + 1].get() : nullptr;
    const bool strength_left = contact && !contact->start_position() && contact->value_1() >= 1;
    if (!strength_left || !window_.game()->adjacent_empty_tile(r.end_position(), 1, 1, false)) ++counts_.failed_drops;
  }
}

std::string RECORDED_LIST_CHECKS::end_turn(bool campaign_found_sound) {
  ++counts_.turns;
  counts_.naval_loop_returns = window_.naval_loop_returns() - naval_loop_returns_at_start_;
  if (turn_start_ && refusal_.empty()) {
    const ref<SAVED_GAME> file =
        email_turn(turn_start_, window_.game()->campaign(), turn_records_, window_.game()->options());
    // The checks of saved_game_fault, in its order.
    std::string fault = campaign_found_sound ? std::string() : campaign_fault(*file->campaign());
    if (fault.empty() && !turn_start_fault_.empty()) fault = "an earlier campaign: " + turn_start_fault_;
    if (fault.empty()) fault = saved_game_fault_of_sound_campaigns(*file);
    if (!fault.empty()) refusal_ = "the turn as an e-mail file: " + fault;
  }
  turn_start_.reset();
  turn_records_ = std::make_shared<REPLAY_LIST>();
  turn_length_.end_turn();
  std::string refusal;
  refusal.swap(refusal_);
  return refusal;
}

std::string RECORDED_LIST_CHECKS::text() const {
  return "recorded lists checked: " + std::to_string(counts_.lists) + ", records " + std::to_string(counts_.records) +
         ", paratroop drops " + std::to_string(counts_.drops) + " (failed " + std::to_string(counts_.failed_drops) +
         "), naval loop returns " + std::to_string(counts_.naval_loop_returns) + ", moves of attached units " +
         std::to_string(counts_.attached_moves) + "\n";
}

}  // namespace qv7::game
