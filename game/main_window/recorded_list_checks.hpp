#pragma once
// RECORDED_LIST_CHECKS: holds every replay list the program's own turns
// record to the checks the receiving side applies. Each list is taken as a
// peer sends it (the list check and the turn's lists so far held to what
// one turn makes, then played unseen on a copy with every record's check
// and the check of the state it leaves), and each side's turn's lists
// together as an e-mail file holds them, on the campaign the turn started
// from. It counts what the lists hold of the kinds that are
// rare in short games: paratroop drops (and failed ones), ships naval loops
// brought back and moves of units headquarters have attached.

#include <cstdint>
#include <memory>
#include <string>

#include "common/core/linked_list.hpp"
#include "game/multiplayer/received_turn_length.hpp"
#include "game/multiplayer/rehearsal_copy.hpp"

namespace qv7 {

class CAMPAIGN;
class REPLAY_STRUCT;

namespace game {

class MAIN_WINDOW;

class RECORDED_LIST_CHECKS {
 public:
  struct COUNTS {
    std::int32_t lists = 0;
    std::int32_t records = 0;
    std::int32_t drops = 0;
    // Drops that shattered the unit: onto an enemy that left it no
    // strength (s < 1) or no free tile beside it to land on.
    std::int32_t failed_drops = 0;
    std::int32_t naval_loop_returns = 0;
    std::int32_t attached_moves = 0;
    std::int32_t turns = 0;
  };

  // Watches the window's lists from now on, until the checks go.
  explicit RECORDED_LIST_CHECKS(MAIN_WINDOW& window);
  ~RECORDED_LIST_CHECKS();
  RECORDED_LIST_CHECKS(const RECORDED_LIST_CHECKS&) = delete;
  RECORDED_LIST_CHECKS& operator=(const RECORDED_LIST_CHECKS&) = delete;

  // After each side's turn: the turn's lists as an e-mail file (its
  // campaign not judged again when the caller has just found the game's
  // campaign sound). The first refusal since the last call, naming the list
  // and its record, or "".
  std::string end_turn(bool campaign_found_sound = false);
  const COUNTS& counts() const { return counts_; }
  // "recorded lists checked: N, records R, paratroop drops D (failed F),
  // naval loop returns L, moves of attached units A".
  std::string text() const;

 private:
  using REPLAY_LIST = GAME_LIST<std::shared_ptr<REPLAY_STRUCT>>;
  // The list about to play, as a peer's.
  void take_list();
  void count_records(const CAMPAIGN& campaign, const REPLAY_LIST& list);

  MAIN_WINDOW& window_;
  COUNTS counts_;
  std::int32_t naval_loop_returns_at_start_ = 0;
  std::shared_ptr<CAMPAIGN> turn_start_;
  // The check's fault of the turn's start, judged on the receiving side's
  // copy taken of the same state at the same time.
  std::string turn_start_fault_;
  std::shared_ptr<REPLAY_LIST> turn_records_;
  // The turn's lists together, as the watching side holds them.
  RECEIVED_TURN_LENGTH turn_length_;
  std::string refusal_;
  // The receiving side's copy, from the turn's first list on: each list
  // that passes plays on it as on a peer's game.
  REHEARSAL_COPY receiver_;
};

}  // namespace game
}  // namespace qv7
