#pragma once
// The orders a player gives one unit in several steps, drawn for the random
// player of the game: a move along waypoints laid with Ctrl+click, ended by
// a click on the last waypoint or on another tile of the range (a sail when
// the unit is a transport, a drop when it is prepared paratroops); an
// embarkation at a port, answered Yes; an unload from a transport; the
// preparation of paratroops; an operational move. Each step is one of the
// game player's own step lines (click, ctrl, right, menu, key), drawn from
// what the screen shows as the order goes on; an order whose next step the
// screen no longer offers ends, and play goes on with drawn steps. A unit
// out of view is brought into it first with a click on the mini map.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/random/map_view.hpp"

namespace qv7::test {

class RECORDING_WINDOW;
class STEP_RECORD;

class ORDER_PLAYER {
 public:
  explicit ORDER_PLAYER(STEP_RECORD& record) : record_(record) {}

  // The next step of the order under way, or the first of a new order
  // (drawn with the chance of start_percent on the game screen); Void when
  // no order takes this step. tracking: a pop-up menu is shown; dialog: a
  // dialog runs.
  std::optional<std::string> step(RECORDING_WINDOW& window, bool tracking, bool dialog, std::uint32_t start_percent);
  // A new game or a load: no order is under way.
  void reset() { order_ = NONE; }

  // The orders carried to their last step.
  struct COUNTS {
    std::uint64_t waypoint_moves = 0, last_waypoint_clicks = 0, sails = 0, drops = 0, embarkations = 0,
                  unloads = 0, preparations = 0, operations = 0;
  };
  const COUNTS& counts() const { return counts_; }
  // "orders: waypoint moves W (onto the last waypoint L), sails S, ..."
  std::string text() const;

 private:
  using TILE = MAP_VIEW::TILE;
  enum ORDER { NONE, MOVE, EMBARK, UNLOAD, PREPARE, OPERATE };

  std::optional<std::string> start(RECORDING_WINDOW& window);
  // The order's first step on its unit: its selection or its pop-up.
  std::string first_line() const;
  std::optional<std::string> go_on(RECORDING_WINDOW& window, bool tracking, bool dialog);
  std::optional<std::string> move_step(RECORDING_WINDOW& window);
  // The menu steps of an order given from the unit's pop-up: the command
  // (in the set-mode sub-menu for a preparation), answered Yes when asked.
  std::optional<std::string> menu_step(RECORDING_WINDOW& window, bool tracking, bool dialog);
  // The tile clicked in the mode the command left (unload, operate).
  std::optional<std::string> mode_step(RECORDING_WINDOW& window);
  // Tiles of the view the selected unit may be sent to, but for its own.
  std::vector<TILE> range_tiles(RECORDING_WINDOW& window) const;
  std::optional<std::string> end(std::uint64_t& count, std::string line);

  STEP_RECORD& record_;
  MAP_VIEW view_;
  COUNTS counts_;
  ORDER order_ = NONE;
  TILE unit_{};
  // What the order counts as when carried out; MOVE: the waypoints still
  // to lay.
  std::uint64_t* move_count_ = nullptr;
  std::uint32_t waypoints_left_ = 0;
  // Menu orders: the command; how far the order came (-1: its unit is
  // being brought into view).
  std::int32_t command_ = 0;
  int stage_ = 0;
};

}  // namespace qv7::test
