#pragma once
// The computer opponent's turn driver: its phases joined in one level.

#include <functional>
#include <string>
#include <vector>

#include "game/opponent/animate_combat.hpp"
#include "game/opponent/animate_fleet.hpp"
#include "game/opponent/animate_fortification.hpp"
#include "game/opponent/animate_opportunity_movement.hpp"
#include "game/opponent/animate_protective_movement.hpp"
#include "game/opponent/animate_purchases.hpp"
#include "game/opponent/animate_reorganization.hpp"
#include "game/opponent/animate_restrengthening.hpp"
#include "game/opponent/animate_transport.hpp"
#include "game/opponent/animate_upgrades.hpp"

namespace qv7::game {

class ANIMATION_WINDOW : public ANIMATE_PROTECTIVE_MOVEMENT,
                         public ANIMATE_TRANSPORT,
                         public ANIMATE_UPGRADES,
                         public ANIMATE_REORGANIZATION,
                         public ANIMATE_PURCHASES,
                         public ANIMATE_COMBAT,
                         public ANIMATE_RESTRENGTHENING,
                         public ANIMATE_FLEET,
                         public ANIMATE_OPPORTUNITY_MOVEMENT,
                         public ANIMATE_FORTIFICATION {
 public:
  // Plays the computer opponent's whole turn on the screen.
  void animate_and_handle_artificial_intelligence();

  // --- the turn driver ---
  // One step of the computer opponent's turn: a progress text, a
  // recalculation, a planning feature or a phase, by its name.
  struct AI_TURN_STEP {
    std::string name;
    std::function<void()> run;
  };
  // The whole turn's steps in their fixed order; the driver runs them all.
  std::vector<AI_TURN_STEP> ai_turn_steps();

  // --- the computer opponent's planning, carried out by the game window ---
  virtual void handle_plan_primary_assignment() = 0;
  virtual void handle_plan_secondary_assignment() = 0;
  virtual void handle_ai_purchases() = 0;
  virtual void handle_ai_diplomacy() = 0;
  virtual void handle_ai_diplomacy_assignment() = 0;
  virtual void handle_ai_research() = 0;
  virtual void handle_ai_research_assignment() = 0;
  virtual void handle_plan_removals() = 0;
  virtual void handle_plan_declarations_of_war() = 0;
};

}  // namespace qv7::game
