#pragma once
// A game on the real window for the end-of-turn tests: the scenario's
// window (start-up done; the game screen's pictures and map surfaces made,
// its handlers not set up, so they stay out of the way), a campaign from the
// builder, options of the play mode and a rules object with a fixed seed.

#include <cstdint>
#include <string>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {

class TURN_FIXTURE {
 public:
  enum class MODE { ai, hotseat, email, network };

  // Starts the program and gives the window a game of the campaign.
  void play(const ref<CAMPAIGN>& campaign, MODE mode, std::int32_t seed = 7);
  // Ends the turn; answers the fatal report's text, or "" when none came.
  std::string end_turn();
  // The window loses the keyboard focus: the hand-over's dialogs wait.
  void lose_focus();
  // The text of a localization key in the program folder's texts.
  std::string text(const std::string& key);
  // The host path of a program path below the working folder.
  std::string host_path(const std::string& relative);

  SCENARIO& scenario() { return scenario_; }
  RECORDING_WINDOW& window() { return scenario_.window(); }
  GAME& game() { return *window().game(); }
  CAMPAIGN& campaign() { return *window().game()->campaign(); }
  OPTIONS& options() { return *window().game()->options(); }

 private:
  SCENARIO scenario_;
};

}  // namespace qv7::test
