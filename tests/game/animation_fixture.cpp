/*
 * Prepares a small campaign with plain rule values, opens the game window on it and lets a test
 * play replay entries or call the window's animations directly. The constructor fills in the
 * defaults, the test then changes the builder, and start() must come before anything that uses the
 * window or the game. The game gets a fixed seed, so a test can tell from the next random number
 * how many were drawn before it. The free functions at the end clear a unit's facing, or copy it
 * between campaigns, so that two campaigns can be compared without it.
 */
#include "tests/game/animation_fixture.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/core/random_sequence.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {

// The defaults go in before the test's own calls on the builder, so a test can override them up to
// start().
ANIMATION_FIXTURE::ANIMATION_FIXTURE(std::int32_t width, std::int32_t height) : builder(width, height) {
  options->make();
  options->set_fog_of_war(false);
  prepare(builder);
}

// The parameter hides the member of the same name, so the values go to whichever builder is passed
// in.
void ANIMATION_FIXTURE::prepare(CampaignBuilder& builder) {
  // A major power is its own parent, as in a real campaign.
  builder.side(5, 1, 100, 5).side(2, 2, 100, 2);
  CAMPAIGN& campaign = *builder.campaign();
  // Emptied first so that the seven values, 5 for each kind from 0 to 6, are the whole list and
  // not appended to an earlier one.
  campaign.resource_mpp_list()->wipe_out();
  for (std::int32_t kind = 0; kind <= 6; ++kind) campaign.resource_mpp_list()->extend(E::encode_integer(5));
  for (std::int32_t i = 0; i < 13; ++i) campaign.terrain_defence_list()->extend(std::make_shared<TERRAIN_STRUCT>());
  // Every country's combat values exist (all 0; transports 5 action points).
  for (std::int32_t id = 1; id <= 45; ++id) {
    ARRAY<ref<COMBAT_TARGET_STRUCT>>& table = *builder.country(id).combat_target_info();
    for (std::int32_t i = table.lower(); i <= table.upper(); ++i) {
      // Each entry is an object of its own, so a test that sets one value for one country doesn't
      // change another's.
      table.put(std::make_shared<COMBAT_TARGET_STRUCT>(), i);
      if (i == 14 || i == 15) table.item(i)->set_ap(5);
    }
  }
}

// Call it once the units are placed: units added later are missing from starting_units. Any result
// but -1 means the window ended, and throws.
void ANIMATION_FIXTURE::start() {
  if (scenario.start() != -1) throw FAILURE("The window did not start");
  window = &scenario.window();
  const CAMPAIGN& campaign = *builder.campaign();
  const MAP<ref<UNIT>>& units = *campaign.unit_map();
  // Holding references keeps these units alive after an animation takes them off the map, so a
  // UNIT& the test got from the builder stays usable.
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (units.item_at(x, y)) starting_units.push_back(units.item_at(x, y));
  use(builder.campaign());
}

// Needs a window, whose execution path it reads, so start() comes first. Calling it with another
// campaign replaces the game and starts the random numbers afresh.
void ANIMATION_FIXTURE::use(const ref<CAMPAIGN>& campaign) {
  game = std::make_shared<GAME>();
  game->make(campaign, options, window->execution_path());
  // first_draw() uses the same seed; the two must change together.
  game->seed_random(1);
  run_game_start_calls(*game);
  window->set_game(game);
  make_game_screen(*window, *campaign);
  window->set_sound_effects(false);
  // Flat counters unless a test turns the pictures on.
  window->three_d_units = false;
}

// Sets the two flags that shown() clears. They stay set until then, so a test can switch between
// replays.
void ANIMATION_FIXTURE::hidden() {
  window->set_debug_animation(true);
  window->playing_replay = true;
}

void ANIMATION_FIXTURE::shown() {
  window->set_debug_animation(false);
  window->playing_replay = false;
}

// A negative ex leaves the entry without an end position, whatever ey is. The returned reference
// lives as long as the replay list holds the entry.
REPLAY_STRUCT& ANIMATION_FIXTURE::record(std::int32_t type, std::int32_t sx, std::int32_t sy, std::int32_t ex,
                                         std::int32_t ey, std::int32_t value_1, std::int32_t value_2) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(new_map_position(sx, sy), ex < 0 ? nullptr : new_map_position(ex, ey), value_1, value_2, type, 0, nullptr,
          nullptr);
  window->replay_list()->extend(r);
  return *r;
}

// Has neither start nor end position. It goes to the end of the list, so add it straight after the
// entry it follows.
REPLAY_STRUCT& ANIMATION_FIXTURE::follow_up(std::int32_t type, std::int32_t value_1, std::int32_t value_2) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(nullptr, nullptr, value_1, value_2, type, 0, nullptr, nullptr);
  window->replay_list()->extend(r);
  return *r;
}

// Gives the exit code if the replay ended the program, or -1 if it ran through.
int ANIMATION_FIXTURE::play() {
  try {
    window->animate_replay_list();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    return end.code;
  }
  return -1;
}

// An unreadable or absent log reads as "", so a test that searches it sees a mismatch instead of
// an exception.
std::string ANIMATION_FIXTURE::error_log() const {
  try {
    return scenario.folder().read("ERROR/errorlog.txt");
  } catch (...) {
    return "";
  }
}

// Null for an empty tile. The pointer doesn't own the unit.
UNIT* ANIMATION_FIXTURE::unit_at(std::int32_t x, std::int32_t y) const {
  return builder.campaign()->unit_map()->item_at(x, y).get();
}

// Uses a throwaway game, so asking doesn't advance the fixture's own random numbers.
std::int32_t ANIMATION_FIXTURE::first_draw() {
  CampaignBuilder twin(4, 4);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  GAME rules;
  TempFolder folder;
  rules.make(twin.campaign(), options, folder.program());
  rules.seed_random(1);
  return rules.random_integer(0, 1000000);
}

// Finds how far the game's random sequence has run by drawing one number and looking for it in a
// fresh sequence of the same seed. After three draws the probe is the fourth number, matched at n
// = 3. The probe is itself a draw, so a second call counts it too. Gives -1 if 100000 steps bring
// no match, as with a wrong seed.
std::int32_t ANIMATION_FIXTURE::draws(std::int32_t seed) {
  // The wide range makes it unlikely that an earlier number equals the probe and gives too low a
  // count.
  constexpr std::int32_t top = 1000000000;
  const std::int32_t probe = game->random_integer(0, top);
  RANDOM_SEQUENCE reference;
  reference.set_seed(seed);
  reference.forth();
  for (std::int32_t n = 0; n < 100000; ++n) {
    reference.forth();
    // Has to scale and round just as random_integer does, in float, or the probe would never be
    // found.
    if (round_half_away(static_cast<float>(top) * reference.real_item()) == probe) return n;
  }
  return -1;
}

namespace {

constexpr std::int32_t facing_bits = 8 | 32;

// The places a unit keeps its facing in: each cell of the unit map (null
// where none stands), then the countries' lists of units to place again.
std::vector<UNIT*> facing_places(CAMPAIGN& campaign) {
  // Empty cells are kept as null, and the order is fixed, so the same index means the same cell in
  // two campaigns of equal size.
  std::vector<UNIT*> places;
  MAP<ref<UNIT>>& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) places.push_back(units.item_at(x, y).get());
  // A unit shown on the map keeps its facing when it leaves it for its
  // country's list of units to place again.
  const ARRAY<ref<COUNTRY>>& countries = *campaign.country_array();
  for (std::int32_t id = countries.lower(); id <= countries.upper(); ++id) {
    if (!countries.item(id)) continue;
    const LINKED_LIST<ref<DATA_MAP_ENTRY>>& waiting = *countries.item(id)->initial_units_list();
    // An entry that holds something other than a unit becomes null and still takes up its index.
    for (std::int32_t k = 1; k <= waiting.count(); ++k)
      places.push_back(dynamic_cast<UNIT*>(waiting.i_th(k)->object().get()));
  }
  return places;
}

}  // namespace

// Other bits of the edge id survive: 43 (32 + 8 + 2 + 1) becomes 3.
void clear_facing(CAMPAIGN& campaign) {
  for (UNIT* u : facing_places(campaign))
    if (u != nullptr) u->set_edge_id(u->edge_id() & ~facing_bits);
}

// Changes the first campaign and leaves the second as it is. A place that is empty in either is
// passed over.
void take_facing(CAMPAIGN& campaign, CAMPAIGN& from) {
  const std::vector<UNIT*> units = facing_places(campaign);
  const std::vector<UNIT*> others = facing_places(from);
  // Campaigns whose places differ differ anyway.
  if (units.size() != others.size()) return;
  // Own bits outside the mask are joined with the other unit's facing: 35 with 8 gives 3 | 8 = 11.
  for (std::size_t k = 0; k < units.size(); ++k)
    if (units[k] != nullptr && others[k] != nullptr)
      units[k]->set_edge_id((units[k]->edge_id() & ~facing_bits) | (others[k]->edge_id() & facing_bits));
}

}  // namespace qv7::test
