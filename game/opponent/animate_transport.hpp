#pragma once
// One phase of the computer opponent's turn on the screen: transport.

#include <string>

#include "common/core/linked_list.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class UNIT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_TRANSPORT : public virtual AI_PHASE_TOOLKIT {
 public:
  // Whether the plan list holds a plan of the same country and id with an
  // equal first goal, and the index (from 1) of the first such entry; the
  // count of the list when there is none.
  bool plan_list_has_plan(const ref<PLAN_EVENT>& plan);
  std::int32_t plan_list_index(const ref<PLAN_EVENT>& plan);

  // The plans the amphibious transport phase serves this turn, and one
  // number per plan at the same position; the phase makes and fills both.
  ref<LINKED_LIST<ref<PLAN_EVENT>>> plan_list;
  ref<LINKED_LIST<std::int32_t>> plan_size_list;

  // --- transports: embarkation, landings, transport moves ---
  // Land units of amphibious (sea transport) plans board in friendly ports.
  void animate_amphibious_transport();
  void animate_sea_transport();
  // Amphibious transports land their units: those of a plan together on the
  // plan's coast, free ones on the nearest coast.
  void animate_amphibious_transport_move_and_unload();
  // Sea transports sail into their plans' ports and unload there.
  void animate_sea_transport_move_and_unload();
  // Transports of plans sail along their routes toward their plans' goals.
  void animate_amphibious_transport_move();
  void animate_sea_transport_move();

 protected:
  // The twins' differences.
  struct EMBARKATION_KIND {
    bool amphibious;
    std::int32_t transport_id;
    std::int32_t record_type;
    std::string tag;
  };
  struct TRANSPORT_MOVE_KIND {
    bool amphibious;
    std::int32_t transport_id;
    std::int32_t route_threshold;
    std::string tag;
  };
  // How a moved unit reacts to what it meets at the end of its move.
  enum class LANDING_REACTION { naval, transport, land, follow_up };

  void embark(const EMBARKATION_KIND& kind);
  // Whether a land-and-water tile at the position may take the unit.
  bool usable_boarding_tile(const UNIT& unit, const ref<MAP_POSITION>& position);
  // Moves a ship aside from the port or next to it; false when none can go.
  bool bump_from_port(const ref<MAP_POSITION>& port);
  // The unit moves from one position toward another with surprise contact
  // and reacts; the end position, or none when it did not move.
  ref<MAP_POSITION> landing_phase_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                       const ref<MAP_POSITION>& to, LANDING_REACTION reaction,
                                       const ref<MAP_EDGE>& best_attack);
  // The transport at the position lands its unit on the landing tile (the
  // plan entry going along when carry_plan), and the landed unit acts.
  void land_unit(const ref<UNIT>& transport, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& landing,
                 bool carry_plan, const ref<MAP_POSITION>& stay_goal, const ref<MAP_POSITION>& attack_goal);
  // The landed unit holds and strikes, or moves on to a city, an unload or an
  // attack position; it stays on a stay_goal it landed on.
  void landed_unit_follows_up(const ref<MAP_POSITION>& landing, const ref<MAP_POSITION>& stay_goal,
                              const ref<MAP_POSITION>& attack_goal);
  // The amphibious landing phase's two kinds of transport.
  void handle_plan_amphibious_transport(const ref<UNIT>& transport, const ref<MAP_POSITION>& position,
                                        const ref<PLAN_EVENT>& plan);
  void handle_free_amphibious_transport(const ref<UNIT>& transport, const ref<MAP_POSITION>& position);
  // The sea transport phase's pieces.
  void handle_sea_transport(const ref<UNIT>& transport, const ref<MAP_POSITION>& position);
  void clear_sea_transport_neighbour(const ref<MAP_POSITION>& position);
  void sea_transport_landing(const ref<UNIT>& transport, const ref<MAP_POSITION>& position);
  // The unit at the position leaves its plan, which then counts one unit
  // less from its start too.
  void release_plan_entry(const ref<MAP_POSITION>& position);
  // The transport moves without landing.
  void move_transports(const TRANSPORT_MOVE_KIND& kind);
  // The combat line and the attack of the unit at one position on another.
  void landing_phase_attack(const UNIT& attacker, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target,
                            bool after_move, const std::string& score);
};

}  // namespace qv7::game
