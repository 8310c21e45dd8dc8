#pragma once
// One phase of the computer opponent's turn on the screen: transport.

#include "common/core/linked_list.hpp"
#include "game/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_TRANSPORT : public virtual AI_PHASE_TOOLKIT {
 public:
  // Whether the plan list holds a plan of the same country and id with an
  // equal first goal, and the index (from 1) of the first such entry; the
  // count of the list when there is none.
  bool plan_list_has_plan(const ref<PLAN_EVENT>& plan);
  std::int32_t plan_list_index(const ref<PLAN_EVENT>& plan);

  // --- the transport phases the turn driver calls ---
  // Land units of the transport plans embark.
  void animate_amphibious_transport();
  void animate_sea_transport();
  // The loaded transports sail, and land their units where they can.
  void animate_amphibious_transport_move_and_unload();
  void animate_sea_transport_move_and_unload();
  void animate_amphibious_transport_move();
  void animate_sea_transport_move();

  // The plans the amphibious transport phase serves this turn, and one
  // number per plan at the same position; the phase makes and fills both.
  ref<LINKED_LIST<ref<PLAN_EVENT>>> plan_list;
  ref<LINKED_LIST<std::int32_t>> plan_size_list;
};

}  // namespace qv7::game
