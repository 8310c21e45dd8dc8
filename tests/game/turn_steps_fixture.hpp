#pragma once
// The fixture of the turn steps' tests: the real window started headless in
// a copy of the program folder, and a small campaign made in code played by
// a rules object with a known seed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {

constexpr std::int32_t test_seed = 4711;

class TURN_STEPS : public ::testing::Test {
 protected:
  TURN_STEPS();
  void SetUp() override;
  // A fatal report ends the test with its text.
  void TearDown() override;

  // Makes the rules object on the builder's campaign, seeded with test_seed.
  void play(bool axis_turn = true);
  RECORDING_WINDOW& window() { return s.window(); }
  GAME& rules() { return *window().game(); }
  CAMPAIGN& campaign() { return *b.campaign(); }
  OPTIONS& options() { return *options_; }
  COUNTRY& country(std::int32_t id) { return b.country(id); }
  // The random draws made since the seed (one probe draw is spent on it).
  std::int32_t draws();
  // The texts of the activity summary, in order.
  std::vector<std::string> activity();
  std::vector<std::int32_t> activity_countries();

  SCENARIO s;
  // The first boxes a test has checked itself: its failures on purpose.
  std::size_t expected_error_boxes = 0;
  CampaignBuilder b{8, 6};
  ref<OPTIONS> options_ = std::make_shared<OPTIONS>();
};

ref<DATE> day(std::int32_t year, std::int32_t month, std::int32_t d);
// A plan of the country with the goal cells: trigger 100, type 2, size 1,
// 10 turns, no conditions. Without a country, Germany's.
ref<PLAN_EVENT> plan(std::int32_t id, std::int32_t country_id, const std::vector<std::pair<int, int>>& goals);
ref<PLAN_EVENT> plan(std::int32_t id, const std::vector<std::pair<int, int>>& goals);
// A list of map positions as the events hold them.
ref<GAME_LIST<ref<ANY>>> positions(const std::vector<std::pair<int, int>>& cells);

}  // namespace qv7::test
