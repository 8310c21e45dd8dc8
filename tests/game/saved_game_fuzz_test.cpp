// Saved games under seeded random damage, loaded as a player loads them
// (Load Game from the main menu) and, when they start, played through one
// end of turn with the computer's turn. The seeds are a game against the
// computer on a shipped campaign and the faults that once ended the program
// from the Load dialog or in the computer's turn: no map centre, a weather
// value naming a missing zone, a weather-zone index out of range, tile
// pictures 0, -1 and -5, rule tables shorter than the rules index, a
// resource of kind -1 and stored passwords whose verify would run for hours.
// Each file is listed as unreadable, refused with a box, or plays; none ends
// the program. Two more kinds of input: a hot-seat game whose stored
// passwords are changed, loaded with a password typed, which loads or is
// refused within seconds; and a shipped campaign whose values are changed,
// which the campaign check refuses or the computer plays for a few turns
// within a memory ceiling.
#include <gtest/gtest.h>

#include <sodium.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/e.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/memory_limit.hpp"
#include "tests/support/random_damage.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

// The shipped training campaign against the computer, the player's turn.
ref<SAVED_GAME> computer_game() {
  auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  EXPECT_TRUE(campaign);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(true);
  options->set_axis_ai(!campaign->axis_turn());
  return saved_game_of(campaign, options);
}

std::string spoilt(const ref<SAVED_GAME>& base, const std::function<void(CAMPAIGN&)>& spoil) {
  const ref<SAVED_GAME> game = deep_twin(base);
  spoil(*game->campaign());
  return store_bytes(game);
}

std::string with_passwords(const ref<SAVED_GAME>& base, const std::optional<std::string>& axis,
                           const std::optional<std::string>& allied) {
  const ref<SAVED_GAME> game = deep_twin(base);
  if (axis) game->options()->set_stored_side_pwd(true, *axis);
  if (allied) game->options()->set_stored_side_pwd(false, *allied);
  return store_bytes(game);
}

// How long the fuzz passes run: QV7_FUZZ_SECONDS, else the given seconds.
std::chrono::steady_clock::duration fuzz_time(double otherwise) {
  const char* configured = std::getenv("QV7_FUZZ_SECONDS");
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(configured ? std::atof(configured) : otherwise));
}

// An older hash as the game once wrote one, for the password "alpha".
std::string older_hash() {
  EXPECT_GE(sodium_init(), 0);
  char hash[crypto_pwhash_STRBYTES];
  EXPECT_EQ(crypto_pwhash_str(hash, "alpha", 5, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  return hash;
}

// Values that sizes, ranges and products trip over.
std::int32_t edge_value(std::mt19937& random) {
  static constexpr std::int32_t values[] = {INT_MIN, -100000, -9, -2, -1, 0,    1,    2,    5,    6,      8,
                                            9,       10,      11, 15, 16, 100,  101, 365,  366, 1000, 1001, INT_MAX};
  return values[random() % std::size(values)];
}

RESOURCE& first_resource(CAMPAIGN& c) {
  const auto& layer = *c.resource_map();
  for (std::int32_t y = 0; y < layer.height(); ++y)
    for (std::int32_t x = 0; x < layer.width(); ++x)
      if (const ref<RESOURCE>& resource = layer.item_at(x, y)) return *resource;
  throw FAILURE("the campaign has no resource");
}

struct LOADS {
  std::size_t cases = 0;
  std::size_t played = 0;
};

// Loads one file from the Load dialog; expected_unreadable: whether it must
// be listed as unreadable. A game that starts is given the typed password
// when one is asked, ends a turn when asked to (the computer's follows),
// and the player quits to the main menu.
void load_saved_game(SCENARIO& s, const std::string& bytes, std::optional<bool> expected_unreadable,
                     const char* typed_password, bool end_turn, LOADS& loads) {
  RECORDING_WINDOW& w = s.window();
  SCOPED_TRACE("file " + std::to_string(loads.cases++));
  std::filesystem::remove_all(s.folder().host() + "/Save");
  s.folder().write("Save/fuzz.sav", bytes);
  bool unreadable = false;
  bool chosen = false;
  bool typed = false;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    auto& listed = *w.saved_game_dialog();
    if (listed.information_message_dialog()->is_running()) {
      listed.information_message_dialog()->on_menu_command(40001);
    } else if (listed.question_message_dialog()->is_running()) {
      listed.question_message_dialog()->on_menu_command(40001);
    } else if (listed.is_running()) {
      if (!chosen && listed.row_count() == 1 && listed.description_list()[0] != "File could not be read") {
        chosen = true;
        click(h, listed.save_load_button_rect());
      } else {
        unreadable = !chosen;
        listed.close_dialog();
      }
    } else if (typed_password && w.password_dialog()->is_running()) {
      // Typed once; a dialog that asks again is given up.
      if (typed) {
        w.password_dialog()->on_menu_command(40002);
      } else {
        typed = true;
        h.type(typed_password);
        h.key(plat::VK_RETURN);
      }
    } else if (w.question_message_main_dialog()->is_running() || w.information_message_main_dialog()->is_running()) {
      h.key(plat::VK_RETURN);
    } else if (w.dialog_popped_up()) {
      w.close_open_dialogs();
    }
  });
  try {
    for (const int command : {10, 15, 29}) {
      if (command != 10 && !w.show_game()) break;
      if (command == 15 && !end_turn) continue;
      if (command == 15) ++loads.played;
      w.post_command(command);
      ASSERT_EQ(s.run_script(), -1);
    }
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    FAIL() << "the program ended: " << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
  }
  s.host().set_idle_hook(nullptr);
  ASSERT_FALSE(w.show_game());
  if (expected_unreadable) { EXPECT_EQ(unreadable, *expected_unreadable); }
}

// The log holds only the refusals, each naming its file.
void expect_only_refusals_logged(SCENARIO& s) {
  const std::filesystem::path log = s.folder().host() + "/ERROR/errorlog.txt";
  if (!std::filesystem::exists(log)) return;
  std::istringstream lines(s.folder().read("ERROR/errorlog.txt"));
  for (std::string line; std::getline(lines, line);) EXPECT_NE(line.find("refused file"), std::string::npos) << line;
}

TEST(SavedGameLoadFuzz, DamagedGamesAreRefusedOrPlayNeverEndingTheProgram) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  const ref<SAVED_GAME> base = computer_game();
  const std::int32_t zones = base->campaign()->weather_zone_list()->count();
  const std::vector<std::string> seeds{
      store_bytes(base),
      spoilt(base, [](CAMPAIGN& c) { c.set_center_position(nullptr); }),
      spoilt(base, [&](CAMPAIGN& c) { c.weather_map()->put_at(zones + 1, 3, 3); }),
      spoilt(base, [](CAMPAIGN& c) { c.weather_map()->put_at(-1, 3, 3); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(0); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-1); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-5); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.movement_cost_list(), 5); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.terrain_defence_list(), 9); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.resource_mpp_list(), 3); }),
      spoilt(base, [](CAMPAIGN& c) { first_resource(c).set_id(-1); }),
      with_passwords(base, "$argon2id$v=19$m=8,t=4294967295,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA", std::nullopt),
      with_passwords(base, std::nullopt, "$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
  };
  LOADS loads;
  // The base plays; each seeded fault is listed as unreadable.
  const auto load_case = [&](const std::string& bytes, std::optional<bool> expected_unreadable) {
    load_saved_game(s, bytes, expected_unreadable, nullptr, true, loads);
  };
  for (std::size_t i = 0; i < seeds.size(); ++i) ASSERT_NO_FATAL_FAILURE(load_case(seeds[i], i > 0));
  std::mt19937 random(62);
  const auto fuzz_end = std::chrono::steady_clock::now() + fuzz_time(5.0);
  do {
    ASSERT_NO_FATAL_FAILURE(load_case(randomly_damaged(seeds[random() % seeds.size()], random), std::nullopt));
  } while (std::chrono::steady_clock::now() < fuzz_end);
  std::printf("fuzzed saved games: %zu, %zu played\n", loads.cases, loads.played);
  expect_only_refusals_logged(s);
}

// A stored password changed: a verifier or an older hash with a character
// flipped, cut short or lengthened, an older hash naming other passes,
// memory or lanes, or another text. The game is listed as unreadable or
// loads with the password typed, and either within seconds: no verify
// runs for longer than the game's own.
std::string changed_password(const std::string& stored, std::mt19937& random) {
  static constexpr const char* numbers[] = {"0", "1", "2", "3", "8", "4096", "65536", "65537", "1048576",
                                            "4294967295", "18446744073709551616", "-1", ""};
  std::string changed = stored;
  switch (random() % 5) {
    case 0:
      if (!changed.empty()) changed[random() % changed.size()] ^= static_cast<char>(1 + random() % 127);
      break;
    case 1: changed.resize(random() % (changed.size() + 1)); break;
    case 2: changed += static_cast<char>(' ' + random() % 95); break;
    case 3: {
      // One of the parameters of the older form, whatever the text holds.
      static constexpr const char* names[] = {"m=", "t=", "p=", "v="};
      const std::string name = names[random() % std::size(names)];
      const std::size_t at = changed.find(name);
      if (at == std::string::npos) break;
      const std::size_t end = changed.find_first_of(",$", at);
      changed.replace(at + name.size(), end == std::string::npos ? std::string::npos : end - at - name.size(),
                      numbers[random() % std::size(numbers)]);
      break;
    }
    default: changed = random() % 2 == 0 ? std::string("$argon2id$") : std::string(1 + random() % 40, 'x');
  }
  return changed;
}

TEST(SavedGameLoadFuzz, ChangedStoredPasswordsLoadOrAreRefusedWithinSeconds) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  const ref<SAVED_GAME> base = computer_game();
  base->options()->set_ai(false);
  base->options()->set_hotseat(true);
  base->options()->set_axis_pwd("alpha");
  base->options()->set_allied_pwd("alpha");
  const std::vector<std::string> stored{*base->options()->axis_pwd(), older_hash()};
  LOADS loads;
  std::mt19937 random(104);
  const auto fuzz_end = std::chrono::steady_clock::now() + fuzz_time(3.0);
  do {
    const std::string password = changed_password(stored[random() % stored.size()], random);
    const bool axis = random() % 2 == 0;
    SCOPED_TRACE(password);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(load_saved_game(s,
                                            with_passwords(base, axis ? std::optional(password) : std::nullopt,
                                                           axis ? std::nullopt : std::optional(password)),
                                            std::nullopt, "alpha", false, loads));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  } while (std::chrono::steady_clock::now() < fuzz_end);
  std::printf("fuzzed stored passwords: %zu\n", loads.cases);
  expect_only_refusals_logged(s);
}

// One value of a campaign changed to a value that ranges and products trip
// over: a movement cost, a tile's or a terrain's cost, a resource's value
// or strength, a country's modifiers, delays, parent or points, a convoy's
// share, a weather zone's conditions, a unit's values or the turn length.
void change_a_value(CAMPAIGN& c, std::mt19937& random) {
  const std::int32_t value = edge_value(random);
  const std::int32_t w = c.tile_map()->width();
  const std::int32_t h = c.tile_map()->height();
  // The first object at or after a random place of the layer, row by row.
  const auto some = [&](const auto& layer) {
    const std::int32_t from = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(w * h));
    for (std::int32_t k = 0; k < w * h; ++k) {
      const std::int32_t cell = (from + k) % (w * h);
      if (const auto& item = layer->item_at(cell % w, cell / w)) return item;
    }
    return std::decay_t<decltype(layer->item_at(0, 0))>{};
  };
  COUNTRY& country = *c.country_array()->item(1 + static_cast<std::int32_t>(random() % 45));
  switch (random() % 16) {
    case 0: c.movement_cost_list()->put_i_th(value, 1 + static_cast<std::int32_t>(random() % 7)); break;
    case 1: some(c.tile_map())->set_movement_cost(value); break;
    case 2:
      if (const auto terrain = some(c.terrain_map())) terrain->set_movement_cost(value);
      break;
    case 3: c.resource_mpp_list()->put_i_th(E::encode_integer(value), 1 + static_cast<std::int32_t>(random() % 7)); break;
    case 4:
      if (const auto resource = some(c.resource_map())) resource->set_strength(value);
      break;
    case 5: country.set_industrial_modifier(value); break;
    case 6: country.set_build_penalty(value); break;
    case 7: country.set_fortification_delay(value); break;
    case 8:
      if (country.research()) country.research()->set_it_increment_percentage(value);
      break;
    case 9: country.set_parent_id(random() % 2 == 0 ? 0 : value); break;
    case 10: country.set_mpp(value); break;
    case 11:
      if (!c.convoy_event_list()->is_empty()) c.convoy_event_list()->first()->set_percentage(value);
      break;
    case 12:
      if (!c.weather_zone_list()->is_empty()) {
        WEATHER& zone = *c.weather_zone_list()->first();
        if (random() % 2 == 0) zone.set_primary(value);
        else zone.set_secondary(value);
      }
      break;
    case 13:
      if (const auto unit = some(c.unit_map())) {
        if (random() % 2 == 0) unit->set_strength(value);
        else unit->set_action_points(value);
      }
      break;
    case 14: c.economy()->set_turn_length(value); break;
    default: c.movement_cost_list()->put_i_th(-2, 1); break;
  }
}

// Each changed campaign is refused by the check the campaign list makes, or
// the computer plays it on both sides for two turns; the memory it may
// take stays under a ceiling the unbounded searches once ran far past.
TEST(CampaignValueFuzz, ChangedValuesAreRefusedOrPlayedByTheComputerWithinMemory) {
  const ref<CAMPAIGN> shipped =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  ASSERT_TRUE(shipped);
  MEMORY_LIMIT limit(std::size_t{1} << 30, "a changed campaign under the computer");
  std::mt19937 random(1104);
  std::size_t checked = 0;
  std::size_t played = 0;
  const char* configured = std::getenv("QV7_FUZZ_PLAYS");
  const std::size_t most_played = configured ? static_cast<std::size_t>(std::atoi(configured)) : 1;
  const auto fuzz_end = std::chrono::steady_clock::now() + fuzz_time(3.0);
  do {
    const ref<CAMPAIGN> campaign = deep_twin(shipped);
    for (std::uint32_t n = 1 + random() % 3; n > 0; --n) change_a_value(*campaign, random);
    ++checked;
    const std::string fault = game::campaign_fault(*campaign);
    if (!fault.empty() || played == most_played) continue;
    ++played;
    SCENARIO s;
    s.set_setting("#SOUND_EFFECTS=", "0");
    ASSERT_EQ(s.start(), -1);
    put_campaign(s, "Changed 1939.cgn", campaign);
    try {
      s.window().play_self("Changed 1939", static_cast<std::uint32_t>(random()), 2, nullptr);
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      ADD_FAILURE() << "a campaign the check takes ended the program: "
                    << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    }
  } while (std::chrono::steady_clock::now() < fuzz_end || played < std::min<std::size_t>(most_played, 1));
  std::printf("changed campaigns: %zu checked, %zu played, %zu MiB at most\n", checked, played,
              limit.peak_growth() >> 20);
}

}  // namespace
}  // namespace qv7::test
