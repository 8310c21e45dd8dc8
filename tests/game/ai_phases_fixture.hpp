#pragma once
// The fixture of the computer opponent's moving phases: Germany (Axis, at
// war, the computer's side and the side to move) on an 8 x 6 map of sea,
// with plans, unit lists and positions made in a line each.

#include <utility>
#include <vector>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {

using CELLS = std::vector<std::pair<int, int>>;

inline ref<PLAN_EVENT> make_plan(std::int32_t id, const CELLS& goals, std::int32_t country_id = 5) {
  using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;
  auto list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  for (const auto& [x, y] : goals) list->extend(at(x, y));
  auto p = std::make_shared<PLAN_EVENT>();
  p->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "plan", "", 100, true, 2, 5, 0, id, country_id, 2, 10, 0, list,
          day(1939, 9, 1), 0, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), std::make_shared<CONDITIONS>(),
          std::make_shared<CONDITIONS>());
  return p;
}

inline ref<POSITION_LIST> position_list(const CELLS& cells) {
  auto list = std::make_shared<POSITION_LIST>();
  for (const auto& [x, y] : cells) list->extend(at(x, y));
  return list;
}

class AI_PHASES : public TURN_STEPS {
 protected:
  void SetUp() override {
    TURN_STEPS::SetUp();
    b.side(5, 1).side(1, 1);
    options().set_ai(true);
    options().set_axis_ai(true);
  }
  // A new campaign and options for the next case of a table.
  void next_case() {
    TearDown();
    b = CampaignBuilder{8, 6};
    options_ = std::make_shared<OPTIONS>();
    SetUp();
  }
  // A new campaign and options for the next case, played on the window
  // already started: cheaper than next_case where the case reads nothing
  // the window keeps from the last one.
  void next_campaign() {
    TearDown();
    b = CampaignBuilder{8, 6};
    options_ = std::make_shared<OPTIONS>();
    b.side(5, 1).side(1, 1);
    options().set_ai(true);
    options().set_axis_ai(true);
  }
  // Land of the country over the rectangle, every step costing 1.
  void land(int x0, int y0, int x1, int y1, std::int32_t country_id = 5) {
    b.land(x0, y0, x1, y1, country_id);
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) b.tile(x, y).set_movement_cost(1);
  }
  // The plan joins the side's plans with the unit at the position.
  ref<PLAN_EVENT> assign(std::int32_t id, const CELLS& goals, int x, int y) {
    auto p = make_plan(id, goals);
    campaign().plan_event_list()->extend(p);
    campaign().plan_map()->put_at(p, x, y);
    p->set_size(1);
    p->set_initial_size(1);
    return p;
  }
  UNIT* unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  // Where the unit now stands, or (-1,-1).
  std::pair<int, int> where(const UNIT* unit) {
    for (std::int32_t x = 0; x < campaign().tile_map()->width(); ++x)
      for (std::int32_t y = 0; y < campaign().tile_map()->height(); ++y)
        if (unit_at(x, y) == unit) return {x, y};
    return {-1, -1};
  }
  float distance(std::pair<int, int> a, std::pair<int, int> c) {
    return rules().calculate_distance_between_positions(at(a.first, a.second), at(c.first, c.second));
  }
};

}  // namespace qv7::test
