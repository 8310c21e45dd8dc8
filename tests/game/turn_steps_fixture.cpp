/*
 * Starts a headless window, plays a campaign built in code on it with a fixed random seed, and
 * reads back what a step did. A test first edits the builder and the options, then calls play(),
 * which hands both to a new rules object, and then calls the window's step handlers. Results are
 * read from the campaign, the activity list and the number of random draws. rules() and draws()
 * need play() to have run, because the seeded game is set there.
 */
#include "tests/game/turn_steps_fixture.hpp"

#include "common/core/random_sequence.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/core/numeric.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {

TURN_STEPS::TURN_STEPS() = default;

void TURN_STEPS::SetUp() {
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a window that did
  // not start.
  ASSERT_EQ(s.start(), -1);
  window().initialize_flag_sprite_dc();
  // The game's sounds are loaded with a game; these steps run without.
  window().set_sound_effects(false);
}

void TURN_STEPS::TearDown() {
  const auto& boxes = s.host().message_boxes();
  // The skip goes by position, not by caption: the first expected_error_boxes boxes are passed
  // over whatever they are, and each later "Error" box is reported.
  for (std::size_t i = expected_error_boxes; i < boxes.size(); ++i)
    if (boxes[i].caption == "Error") ADD_FAILURE() << boxes[i].text;
}

void TURN_STEPS::play(bool axis_turn) {
  campaign().set_axis_turn(axis_turn);
  // Every country gets combat values for every target, as a real campaign has.
  for (std::int32_t id = 1; id <= 45; ++id) {
    // Only empty slots are filled, so combat values a test has already put in survive.
    auto& targets = *country(id).combat_target_info();
    for (std::int32_t t = targets.lower(); t <= targets.upper(); ++t)
      if (!targets.item(t)) targets.put(std::make_shared<COMBAT_TARGET_STRUCT>(), t);
  }
  auto game = std::make_shared<GAME>();
  game->make(b.campaign(), options_, window().execution_path());
  // Seeding comes before the start calls, so a draw made by them would count in draws(). Each
  // further play() starts the count again.
  game->seed_random(test_seed);
  run_game_start_calls(*game);
  window().set_game(game);
  make_game_screen(window(), *b.campaign());
}

// Finds how far the game's sequence has run by drawing one number and replaying the same seed
// until that number turns up. After three rolls the probe is the fourth number, which matches at n
// = 3. The probe itself moves the sequence on, so a second call would return 4. The wide range
// makes a chance match at an earlier place unlikely.
std::int32_t TURN_STEPS::draws() {
  constexpr std::int32_t top = 1000000000;
  const std::int32_t probe = rules().random_integer(0, top);
  RANDOM_SEQUENCE reference;
  reference.set_seed(test_seed);
  reference.forth();
  for (std::int32_t n = 0; n < 100000; ++n) {
    reference.forth();
    // This must repeat random_integer's own arithmetic, in float and with the same rounding, or
    // the probe is never found.
    const float v = static_cast<float>(top) * reference.real_item();
    if (round_half_away(v) == probe) return n;
  }
  // No match within 100000 steps; -1 can't be mistaken for a count.
  return -1;
}

std::vector<std::string> TURN_STEPS::activity() {
  std::vector<std::string> out;
  for (const auto& entry : window().activity_summary_list()) out.push_back(entry.text);
  return out;
}

std::vector<std::int32_t> TURN_STEPS::activity_countries() {
  std::vector<std::int32_t> out;
  for (const auto& entry : window().activity_summary_list()) out.push_back(entry.country_id);
  return out;
}

ref<DATE> day(std::int32_t year, std::int32_t month, std::int32_t d) {
  auto date = std::make_shared<DATE>();
  date->make(year, month, d);
  return date;
}

ref<GAME_LIST<ref<ANY>>> positions(const std::vector<std::pair<int, int>>& cells) {
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  for (const auto& [x, y] : cells) list->extend(at(x, y));
  return list;
}

ref<PLAN_EVENT> plan(std::int32_t id, std::int32_t country_id, const std::vector<std::pair<int, int>>& goals) {
  using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;
  auto list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  for (const auto& [x, y] : goals) list->extend(at(x, y));
  auto p = std::make_shared<PLAN_EVENT>();
  p->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "plan", "", 100, true, 2, country_id, 0, id, 1, 2, 10, 0, list,
          day(1939, 9, 1), 0, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), std::make_shared<CONDITIONS>(),
          std::make_shared<CONDITIONS>());
  return p;
}

ref<PLAN_EVENT> plan(std::int32_t id, const std::vector<std::pair<int, int>>& goals) { return plan(id, 5, goals); }

}  // namespace qv7::test
