#pragma once
// The animation engine on the headless host: the real game window after its
// start-up, given a campaign made in code and a rules object seeded for
// repeatable draws.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

struct ANIMATION_FIXTURE {
  // A width x height map of sea; Germany (5) Axis, France (2) Allied, both
  // at war; every production point per strength point of a resource is 5.
  ANIMATION_FIXTURE(std::int32_t width = 12, std::int32_t height = 10);

  // Germany's and France's sides, production points and combat tables on
  // a builder's campaign, as the fixture's own campaign has them.
  static void prepare(CampaignBuilder& builder);
  // Starts the window and hands it the campaign (as built so far) in a new
  // rules object seeded with 1; fog of war off unless set before.
  void start();
  // Hands the started window another campaign the same way.
  void use(const ref<CAMPAIGN>& campaign);
  // Playback without animation (debug_animation and playing_replay), or
  // shown (neither).
  void hidden();
  void shown();

  // Appends a record to the window's replay list.
  REPLAY_STRUCT& record(std::int32_t type, std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey,
                        std::int32_t value_1 = 0, std::int32_t value_2 = 0);
  // A record without positions (a follow-up).
  REPLAY_STRUCT& follow_up(std::int32_t type, std::int32_t value_1, std::int32_t value_2 = 0);
  // Plays the list; answers the exit code of a fatal failure, or -1.
  int play();

  // The error log's text, empty when none was written.
  std::string error_log() const;

  UNIT* unit_at(std::int32_t x, std::int32_t y) const;
  // The next draw of the rules' generator, to compare the random position.
  std::int32_t next_draw() { return game->random_integer(0, 1000000); }
  // The first draw of a fresh generator with the same seed.
  static std::int32_t first_draw();
  // The draws made since the generator was seeded (with 1 at the start);
  // one probe draw is spent on it.
  std::int32_t draws(std::int32_t seed = 1);

  SCENARIO scenario;
  CampaignBuilder builder;
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  ref<GAME> game;
  RECORDING_WINDOW* window = nullptr;
  // The units on the map at the start, kept alive so that a test can look
  // at a unit after the playback took it off the map.
  std::vector<ref<UNIT>> starting_units;
};

// The campaign with every unit's facing bits (South East, South West)
// cleared, for comparing playbacks where only the shown one sets facing.
void clear_facing(CAMPAIGN& campaign);
// The campaign's units given the facing bits of the units in the same
// places of the other campaign: compared with that one afterwards, the two
// agree as they would with both cleared, and the other one needs no copy.
void take_facing(CAMPAIGN& campaign, CAMPAIGN& from);

}  // namespace qv7::test
