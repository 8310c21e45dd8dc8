// Self-play: the computer plays both sides of the shipped campaigns. Each
// turn writes its automatic save once; at the moment it is written the save
// reads back equal to the game and stores to the same bytes (the hand-over
// then turns the units to face their enemies and brings in the naval loops'
// arrivals, which a loaded game does again). After every side's turn the
// campaign is consistent. The same seed gives the same game twice. Both
// sides spend their production points on units, reinforcements and research.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/date.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/country.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/recorded_list_checks.hpp"
#include "game/main_window/self_play_war_log.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

// Why the program ended: the error log's line, else the last box.
std::string end_report(SCENARIO& s) {
  try {
    const std::string log = s.folder().read("ERROR/errorlog.txt");
    if (!log.empty()) return log.substr(0, log.find('\n'));
  } catch (...) {
  }
  return s.host().message_boxes().empty() ? "ended" : s.host().message_boxes().back().text;
}

struct SELF_PLAY_RUN {
  std::string final_save;
  std::string summary;
  std::string failure;
  std::int32_t turns = 0;
  bool game_over = false;
  // The player's own automatic save, there before the run, is as it was.
  bool player_save_kept = false;
};

// Plays the turns in a fresh program folder; checks the autosave as each
// turn writes it, and the campaign after each turn, which it also hands to
// the observer. With lists checked, every list each side's turn records is
// taken as a peer and an e-mail file's receiver take it.
SELF_PLAY_RUN self_play(const std::string& campaign, std::uint32_t seed, std::int32_t turns,
                        const std::function<void(const CAMPAIGN&)>& observe = nullptr, bool lists_checked = false) {
  SELF_PLAY_RUN run;
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  s.set_setting("#PRODUCTION_DELAY=", "1");
  s.set_setting("#RESEARCH=", "1");
  if (s.start() != -1) {
    run.failure = "the program did not start";
    return run;
  }
  RECORDING_WINDOW& w = s.window();
  s.folder().write("Save/Autosave.sav", "the player's game");
  w.self_play = true;
  const std::string autosave_path = w.autosave_path(RECORDING_WINDOW::AUTOSAVE_MODE::ai);
  const std::string autosave = plat::host_path(autosave_path);
  std::int32_t turn = 1;
  std::int32_t saves = 0;
  w.saved_game_hook = [&](const std::string& path) {
    if (path != autosave_path) return;
    ++saves;
    const std::string bytes = plat::read_file(autosave);
    const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve_bytes(bytes));
    if (!saved) {
      ADD_FAILURE() << "turn " << turn << ": the autosave does not read back";
      return;
    }
    EXPECT_TRUE(deep_equal(saved->campaign(), w.game()->campaign())) << "turn " << turn;
    EXPECT_TRUE(deep_equal(saved->options(), w.game()->options())) << "turn " << turn;
    EXPECT_EQ(store_bytes(saved), bytes) << "turn " << turn;
    // The save holds the campaign itself, not a copy: the same bytes.
    EXPECT_TRUE(store_bytes(w.turn_snapshot(w.master_play_time())) == bytes) << "turn " << turn;
  };
  std::optional<game::RECORDED_LIST_CHECKS> lists;
  if (lists_checked) lists.emplace(w);
  try {
    const auto summary = w.play_self(campaign, seed, turns, [&](std::int32_t ended) {
      if (lists) {
        EXPECT_EQ(lists->end_turn(), "") << "turn " << ended;
      }
      EXPECT_EQ(saves, 1) << "autosaves of turn " << ended;
      // A saved game of this turn would pass the load's check.
      EXPECT_EQ(game::campaign_fault(*w.game()->campaign()), "") << "after turn " << ended;
      saves = 0;
      turn = ended + 1;
      if (observe) observe(*w.game()->campaign());
    });
    run.summary = summary.text;
    run.turns = summary.turns;
    run.game_over = w.game()->campaign()->game_over();
    run.final_save = plat::read_file(autosave);
    run.player_save_kept = s.folder().read("Save/Autosave.sav") == "the player's game";
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    run.failure = end_report(s);
  }
  w.saved_game_hook = nullptr;
  lists.reset();
  return run;
}

// Self-play starts a campaign file as the campaign list does: one that
// the list refuses is refused before its first turn. A short rule table
// used to end the program in it; a plan of a per-kind list, which the new
// game merges into the computer's plans, stopped the check after turn 1,
// and without the check left saves the Load refuses.
TEST(SelfPlay, ACampaignTheListRefusesIsRefusedBeforeItsFirstTurn) {
  const struct {
    const char* fault;
    std::function<void(CAMPAIGN&)> spoil;
  } cases[] = {
      {"the movement-cost table has 5 entries, 7 expected", [](CAMPAIGN& c) { shorten(*c.movement_cost_list(), 5); }},
      {"the side of a condition position of a garrison plan event is 99, 0 to 2 expected",
       [](CAMPAIGN& c) {
         for (const ref<PLAN_EVENT>& plan : c.master_garrison_event_list()->items())
           if (plan->name().find("Hold Paris") != std::string::npos) plan->cancel_list()->first()->set_alignment(99);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    auto campaign =
        std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
    ASSERT_TRUE(campaign);
    c.spoil(*campaign);
    put_campaign(s, "Spoilt 1939.cgn", campaign);
    std::string failure;
    try {
      s.window().play_self("Spoilt 1939", 1, 2, nullptr);
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      failure = end_report(s);
    }
    EXPECT_NE(failure.find(std::string("cannot be played: ") + c.fault), std::string::npos) << failure;
  }
}

// The slowest side's turn by wall time need not be the slowest by processor
// time (another process can hold the processor): each is named.
TEST(SelfPlay, SlowestTurnIsTakenByWallTimeAndByProcessorTimeApart) {
  using SUMMARY = game::MAIN_WINDOW::SELF_PLAY_SUMMARY;
  SUMMARY summary;
  const struct {
    bool axis;
    SUMMARY::TURN_TIME time;
  } turns[] = {{true, {1, 0.5, 0.25}}, {false, {2, 0.75, 0.125}}, {true, {3, 0.25, 0.5}}, {false, {4, 0.75, 0.5}}};
  for (const auto& t : turns) summary.note_turn(t.axis, t.time);
  EXPECT_EQ(summary.slowest.turn, 2);
  EXPECT_EQ(summary.slowest.cpu_seconds, 0.125);
  EXPECT_EQ(summary.slowest_cpu.turn, 3);
  EXPECT_EQ(summary.slowest_cpu.seconds, 0.25);
  EXPECT_EQ(summary.axis_seconds, 0.75);
  EXPECT_EQ(summary.allied_cpu_seconds, 0.625);
}

TEST(SelfPlay, TrainingNineteenThirtyNineTenTurnsBothSidesSavesReadBackAndRepeat) {
  const SELF_PLAY_RUN first = self_play("Training 1939", 11, 10);
  ASSERT_EQ(first.failure, "");
  EXPECT_EQ(first.turns, 10);
  EXPECT_NE(first.summary.find("turns: 10"), std::string::npos) << first.summary;
  EXPECT_NE(first.summary.find("seconds, Axis: "), std::string::npos) << first.summary;
  EXPECT_NE(first.summary.find("CPU seconds, Allies: "), std::string::npos) << first.summary;
  EXPECT_NE(first.summary.find("; by CPU: "), std::string::npos) << first.summary;
  EXPECT_TRUE(first.player_save_kept);
  const SELF_PLAY_RUN second = self_play("Training 1939", 11, 10);
  ASSERT_EQ(second.failure, "");
  EXPECT_TRUE(first.final_save == second.final_save) << "the same seed played a different game";
}

// Nobody sees a self-played game: its status texts, panels, splash pictures
// and hand-over screens are not drawn. Drawn or not, the same turns leave the
// same campaign and the same next random draw.
TEST(SelfPlay, UndrawnScreenLeavesTheSameGame) {
  struct PLAYED {
    std::string campaign;
    std::int32_t next_draw = 0;
  };
  const auto play = [](bool drawn) {
    SCENARIO s;
    s.set_setting("#SOUND_EFFECTS=", "0");
    PLAYED played;
    if (s.start() != -1) return played;
    RECORDING_WINDOW& w = s.window();
    w.skip_unseen_drawing = !drawn;
    w.play_self("Training 1939", 5, 6, nullptr);
    played.campaign = store_bytes(w.game()->campaign());
    played.next_draw = w.game()->random_integer(0, 1000000);
    return played;
  };
  const PLAYED drawn = play(true);
  const PLAYED undrawn = play(false);
  ASSERT_FALSE(drawn.campaign.empty());
  EXPECT_TRUE(drawn.campaign == undrawn.campaign) << "the campaigns' bytes differ";
  EXPECT_EQ(drawn.next_draw, undrawn.next_draw);
}

// The grand campaign's first twelve sides' turns: the computer's first Allied
// turn used to end the program. Every list they record is taken by the other
// side's checks.
TEST(SelfPlay, EuropeNineteenThirtyNineTwelveTurnsStayConsistent) {
  const SELF_PLAY_RUN run = self_play("Europe 1939", 1, 12, nullptr, true);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.turns, 12);
}

// A whole game, every list of it taken by the other side's checks.
TEST(SelfPlay, TrainingNineteenThirtyNinePlaysToItsEnd) {
  const SELF_PLAY_RUN run = self_play("Training 1939", 6, 1000, nullptr, true);
  ASSERT_EQ(run.failure, "");
  EXPECT_TRUE(run.game_over) << run.summary;
  // The war is decided within the campaign's dates (this game in August 1941,
  // with France's surrender): no game was while the Axis needed London,
  // which it has no ships to reach, and Germany's offensives waited on a
  // draw of up to 99 Allied units near Berlin.
  const std::size_t ended = run.summary.find("ended: victory, ");
  ASSERT_NE(ended, std::string::npos) << run.summary;
  // "ended: victory, <date>: <the ending's text>", one blank after the colon.
  const std::size_t colon = run.summary.find(": ", ended + 16);
  ASSERT_NE(colon, std::string::npos);
  EXPECT_NE(run.summary[colon + 2], ' ') << run.summary.substr(ended, 80);
  EXPECT_NE(run.summary.find(" surrendered: France\n"), std::string::npos) << run.summary;
  // The war's events carry their dates: the sides at war from the start,
  // and every surrender the turn list names.
  EXPECT_NE(run.summary.find("event: 1939/09/01 at war: Germany (Axis) from the start\n"), std::string::npos)
      << run.summary;
  for (const char* country : {"France", "United Kingdom", "Germany"}) {
    const bool surrendered = run.summary.find(std::string(" ") + country + " (turn ") != std::string::npos;
    const bool dated = run.summary.find(std::string(" surrendered: ") + country + "\n") != std::string::npos;
    EXPECT_EQ(dated, surrendered) << country << "\n" << run.summary;
  }
  EXPECT_NE(run.summary.find("american ground units abroad: most 0\n"), std::string::npos) << run.summary;
}

// Each side's plans outlast the other side's turn: that turn used to judge
// them from its own side (the goal looked won, the own capital lost) and
// dropped them, so no plan of either side lived beyond one turn.
TEST(SelfPlay, TrainingNineteenThirtyNinePlansOutlastTheOtherSidesTurn) {
  std::int32_t longest = 0;
  const SELF_PLAY_RUN run = self_play("Training 1939", 1, 12, [&](const CAMPAIGN& campaign) {
    for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list())
      if (plan->country_id() == COUNTRY_ID_CONSTANTS::germany_id) longest = std::max(longest, plan->turns_passed());
  });
  ASSERT_EQ(run.failure, "");
  EXPECT_GE(longest, 3) << run.summary;
}

// The computer plays both sides: the events flagged for the Axis computer
// and those flagged for the Allied computer both stay in the game.
TEST(SelfPlay, BothSidesKeepTheEventsOfTheirComputer) {
  const ref<CAMPAIGN> duel = duel_campaign();
  for (const std::int32_t ai : {0, 1, 2}) {
    auto e = std::make_shared<POPUP_EVENT>();
    e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "e" + std::to_string(ai), "", 100, true, 0, ai, 5,
            duel->date());
    duel->popup_event_list()->extend(e);
  }
  for (const bool axis_first : {true, false}) {
    SCOPED_TRACE(axis_first ? "the Axis moves first" : "the Allies move first");
    SCENARIO s;
    s.set_setting("#SOUND_EFFECTS=", "0");
    ASSERT_EQ(s.start(), -1);
    duel->set_axis_turn(axis_first);
    put_campaign(s, "duel.cgn", duel);
    s.window().play_self("duel", 1, 0, nullptr);
    std::vector<std::int32_t> kept;
    for (const auto& e : s.window().game()->campaign()->popup_event_list()->items()) kept.push_back(e->ai());
    EXPECT_EQ(kept, (std::vector<std::int32_t>{0, 1, 2}));
  }
}

// A major power as a side's turn finds it: what is queued for production,
// the research chits and levels together, and the strength of its units.
struct POWER_STATE {
  bool moving = false;
  std::set<const UNIT*> queued;
  std::int32_t research = 0;
  std::map<const UNIT*, std::int32_t> strength;
};

std::map<std::int32_t, POWER_STATE> powers(const CAMPAIGN& campaign) {
  std::map<std::int32_t, POWER_STATE> states;
  const std::int32_t side = campaign.axis_turn() ? 1 : 2;
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& power = *campaign.country_array()->item(id);
    POWER_STATE& state = states[id];
    state.moving = power.alignment() == side && !power.surrendered();
    for (const ref<PRODUCTION_STRUCT>& entry : *power.production_list()) state.queued.insert(entry->unit().get());
    for (std::int32_t area = 0; area <= 16; ++area)
      state.research += power.research()->chit_array()->item(area) + power.research()->level_array()->item(area);
  }
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const ref<UNIT>& unit = units.item_at(x, y); unit && states.count(unit->control_id()))
        states[unit->control_id()].strength[unit.get()] = unit->strength();
  return states;
}

// The summary tells the production points each power has left unspent at
// the end and the most it held after any side's turn.
TEST(SelfPlay, TrainingNineteenThirtyNineBothSidesBuyReinforceAndResearch) {
  // Per side (1 Axis, 2 Allies), over its own turns: the units its powers
  // queued, the units whose strength rose, and the turns its research grew.
  std::map<std::int32_t, std::map<std::string, std::int32_t>> done;
  std::map<std::int32_t, POWER_STATE> before;
  std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> points;  // power -> (last, most)
  const SELF_PLAY_RUN run = self_play("Training 1939", 3, 16, [&](const CAMPAIGN& campaign) {
    for (const std::int32_t id : {1, 2, 5}) {
      auto& [last, most] = points[id];
      last = campaign.country_array()->item(id)->mpp();
      most = std::max(most, last);
    }
    auto after = powers(campaign);
    for (const auto& [id, was] : before) {
      if (!was.moving) continue;
      const POWER_STATE& now = after[id];
      const std::int32_t side = campaign.country_array()->item(id)->alignment();
      for (const UNIT* unit : now.queued) done[side]["buy"] += !was.queued.count(unit);
      for (const auto& [unit, strength] : now.strength)
        if (const auto old = was.strength.find(unit); old != was.strength.end())
          done[side]["reinforce"] += strength > old->second;
      done[side]["research"] += now.research > was.research;
    }
    before = std::move(after);
  });
  ASSERT_EQ(run.failure, "");
  for (std::int32_t side : {1, 2})
    for (const char* what : {"buy", "reinforce", "research"})
      EXPECT_GT(done[side][what], 0) << (side == 1 ? "Axis " : "Allies ") << what << "\n" << run.summary;
  const std::map<std::int32_t, std::string> names = {{1, "United Kingdom"}, {2, "France"}, {5, "Germany"}};
  for (const auto& [id, name] : names) {
    const auto [last, most] = points[id];
    ASSERT_GT(most, 0) << name;
    const std::size_t start = run.summary.find("\n" + name + ": units ");
    ASSERT_NE(start, std::string::npos) << run.summary;
    const std::string line = run.summary.substr(start + 1, run.summary.find('\n', start + 1) - start - 1);
    const std::string unspent = ", production points unspent " + std::to_string(last);
    EXPECT_TRUE(line.ends_with(unspent)) << line;
    EXPECT_NE(run.summary.find("\nproduction points held: " + name + " most " + std::to_string(most) + " from "),
              std::string::npos)
        << run.summary;
  }
}

// The war log counts the American ground units that fought in Europe or
// Africa, as attacker or defender, each once, from the date of the first
// such combat; a fight aimed into the American or Canadian box, an American
// air fleet and a British corps count for nothing.
TEST(SelfPlay, WarLogCountsAmericanGroundUnitsThatFoughtOutsideTheAmericanBoxes) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(8, 4);
  b.land(0, 0, 1, 3, IDS::usa_id).land(2, 0, 3, 3, IDS::canada_id).land(4, 0, 7, 3, IDS::germany_id);
  const UNIT& boxed = b.unit(1, 1, 2, IDS::usa_id);
  const UNIT& landed = b.unit(4, 1, 1, IDS::usa_id);
  const UNIT& air = b.unit(4, 2, 7, IDS::usa_id);
  const UNIT& british = b.unit(5, 2, 1, IDS::uk_id);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  const std::string line = "american ground units in combat in Europe or Africa: ";
  war.note_combat(campaign, boxed, *new_map_position(2, 1));
  war.note_combat(campaign, air, *new_map_position(5, 1));
  war.note_combat(campaign, british, *new_map_position(5, 1));
  EXPECT_NE(war.text().find(line + "0\n"), std::string::npos) << war.text();
  auto date = std::make_shared<DATE>();
  date->make(1942, 11, 8);
  campaign.set_date(date);
  war.note_combat(campaign, landed, *new_map_position(5, 1));
  date = std::make_shared<DATE>();
  date->make(1943, 2, 14);
  campaign.set_date(date);
  war.note_combat(campaign, landed, *new_map_position(5, 0));
  war.note_combat(campaign, boxed, *new_map_position(4, 0));
  EXPECT_NE(war.text().find(line + "2 from 1942/11/08\n"), std::string::npos) << war.text();
}

void set_date(CAMPAIGN& campaign, std::int32_t year, std::int32_t month, std::int32_t day) {
  auto date = std::make_shared<DATE>();
  date->make(year, month, day);
  campaign.set_date(date);
}

bool has_line(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// Sets the count of one country's ground units on a row of the map, placed
// from column 0: removes the last ones placed, or places more.
void set_units_on_row(CampaignBuilder& b, std::int32_t row, std::int32_t country_id, std::int32_t& placed,
                      std::int32_t count) {
  for (; placed > count; --placed) b.campaign()->unit_map()->put_at(nullptr, placed - 1, row);
  for (; placed < count; ++placed) b.unit(placed, row, 1, country_id);
}

// The war log's peaks carry the date each was reached: the most Americans
// abroad (and those abroad while the United States are not at war), the
// most German units above the start before March 1940, the most British
// and American ground units in France from May 1944 to June 1945, the most
// units a major's headquarters had attached and the most production points
// a major held.
TEST(SelfPlay, WarLogDatesEachPeakWhenItIsReached) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(10, 4);
  b.land(0, 0, 1, 3, IDS::usa_id).land(2, 0, 4, 3, IDS::uk_id).land(5, 0, 7, 3, IDS::france_id);
  b.land(8, 0, 9, 3, IDS::germany_id);
  b.side(IDS::usa_id, 2, 40).side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::germany_id, 1);
  b.unit(8, 0, 1, IDS::germany_id);
  auto& attached = *dynamic_cast<HQ&>(b.unit(4, 0, 0, IDS::uk_id)).attached_unit_list();
  attached.extend(new_map_position(3, 0));
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  struct STEP {
    std::int32_t year, month, day;
    std::vector<std::pair<std::int32_t, std::int32_t>> units;  // (x, controller) added on row 1
    std::int32_t usa_activation;
    std::int32_t uk_points;
  };
  const std::vector<STEP> steps = {
      {1939, 10, 1, {{2, IDS::usa_id}, {8, IDS::germany_id}}, 40, 150},
      {1940, 2, 20, {{3, IDS::usa_id}, {9, IDS::germany_id}}, 40, 400},
      {1940, 4, 1, {{4, IDS::usa_id}, {8, IDS::germany_id}, {9, IDS::germany_id}}, 100, 300},
      {1944, 4, 1, {{5, IDS::uk_id}, {6, IDS::uk_id}}, 100, 900},
      {1944, 7, 1, {{7, IDS::usa_id}}, 100, 900},
      {1945, 8, 1, {{5, IDS::usa_id}}, 100, 50},
  };
  std::int32_t row = 1;
  for (std::int32_t turn = 0; turn < static_cast<std::int32_t>(steps.size()); ++turn) {
    const STEP& step = steps[turn];
    set_date(campaign, step.year, step.month, step.day);
    b.country(IDS::usa_id).set_activation(step.usa_activation);
    b.country(IDS::uk_id).set_mpp(step.uk_points);
    for (const auto& [x, controller] : step.units) b.unit(x, row, x == 8 || x == 9 ? 6 : 1, controller);
    if (step.year == 1944 && step.month == 4) attached.extend(new_map_position(2, 0));
    ++row;
    if (row > 3) row = 1;
    war.observe(campaign, turn + 1, turn % 2 + 1);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "hq attached units: 1 most 2 from 1944/04/01")) << text;
  EXPECT_TRUE(has_line(text, "production points held: 1 most 900 from 1944/04/01")) << text;
  EXPECT_EQ(text.find("production points held: 4 "), std::string::npos) << "none held: " << text;
  EXPECT_TRUE(has_line(text, "american ground units abroad: most 5 from 1945/08/01")) << text;
  EXPECT_TRUE(has_line(text, "american ground units abroad before the war: most 2 from 1940/02/20")) << text;
  EXPECT_TRUE(has_line(text, "german units above the start before 1940/03/01: most 2 from 1940/02/20")) << text;
  EXPECT_TRUE(has_line(text, "western ground units in France 1944/05-1945/06: most 3 from 1944/07/01, american "
                             "most 1 from 1944/07/01"))
      << text;
}

// The first landing is dated by the first look at British or American
// ground units in France after fallen France was seen without any, in
// whatever month: not the British corps there from the start, nor one
// left there as France falls.
TEST(SelfPlay, WarLogDatesTheFirstLandingInFallenFranceWhateverTheMonth) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(6, 2);
  b.land(0, 0, 3, 1, IDS::france_id).land(4, 0, 5, 1, IDS::uk_id);
  b.side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::germany_id, 1);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  struct STEP {
    std::int32_t year, month, day;
    bool france_fallen;
    std::int32_t british_in_france;  // corps on row 0 from column 0
  };
  const std::vector<STEP> steps = {
      {1939, 9, 8, false, 2}, {1940, 6, 21, true, 1}, {1940, 7, 5, true, 0},
      {1944, 4, 21, true, 1}, {1944, 5, 5, true, 3},
  };
  std::int32_t placed = 0;
  for (std::int32_t turn = 0; turn < static_cast<std::int32_t>(steps.size()); ++turn) {
    const STEP& step = steps[turn];
    set_date(campaign, step.year, step.month, step.day);
    b.country(IDS::france_id).set_surrendered(step.france_fallen);
    set_units_on_row(b, 0, IDS::uk_id, placed, step.british_in_france);
    war.observe(campaign, turn + 1, turn % 2 + 1);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "event: 1944/04/21 western ground units in France")) << text;
  EXPECT_EQ(text.find("western ground units in France\n"), text.rfind("western ground units in France\n")) << text;
}

// A major's turns at the production-point cap are counted on its side's
// turns, from the first one's date, also while it has surrendered: occupied
// France gathers its empire's production and buys nothing.
TEST(SelfPlay, WarLogCountsTurnsAtTheCapOfEveryMajorOnItsSidesTurns) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(2, 2);
  b.side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::germany_id, 1);
  b.country(IDS::france_id).set_surrendered(true);
  b.country(IDS::france_id).set_mpp(COUNTRY::highest_mpp);
  b.country(IDS::germany_id).set_mpp(COUNTRY::highest_mpp);
  b.country(IDS::uk_id).set_mpp(COUNTRY::highest_mpp - 1);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  for (std::int32_t turn = 1; turn <= 5; ++turn) {
    set_date(campaign, 1944, 1, turn);
    war.observe(campaign, turn, turn % 2 == 1 ? 1 : 2);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "cap turns: 2 2 from 1944/01/02")) << text;
  EXPECT_TRUE(has_line(text, "cap turns: 5 3 from 1944/01/01")) << text;
  EXPECT_EQ(text.find("cap turns: 1 "), std::string::npos) << "below the cap: " << text;
}


// The middle of the production points a major held after the sides' turns
// of 1943 (the lower middle of an even count), and the most British and
// American ground units in France in June 1944 alone and from May to
// September 1944: the points Germany holds through the middle of the war,
// the landing month and the summer in Normandy.
TEST(SelfPlay, WarLogGivesTheMedianHeldIn1943AndTheMostInFranceInJuneAndBySeptember1944) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(8, 2);
  b.land(0, 0, 7, 1, IDS::france_id);
  b.side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::germany_id, 1);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  struct STEP {
    std::int32_t year, month, day;
    std::int32_t german_points;
    std::int32_t british_in_france;  // units on row 0 from column 0
  };
  const std::vector<STEP> steps = {
      {1942, 12, 18, 9000, 0}, {1943, 1, 1, 700, 0},  {1943, 5, 7, 100, 0},   {1943, 9, 3, 900, 0},
      {1943, 12, 31, 300, 0},  {1944, 1, 1, 9999, 0}, {1944, 5, 19, 0, 5},    {1944, 6, 2, 0, 2},
      {1944, 6, 30, 0, 3},     {1944, 7, 7, 0, 4},    {1944, 9, 29, 0, 6},   {1944, 10, 6, 0, 7},
  };
  std::int32_t placed = 0;
  for (std::int32_t turn = 0; turn < static_cast<std::int32_t>(steps.size()); ++turn) {
    const STEP& step = steps[turn];
    set_date(campaign, step.year, step.month, step.day);
    b.country(IDS::germany_id).set_mpp(step.german_points);
    set_units_on_row(b, 0, IDS::uk_id, placed, step.british_in_france);
    war.observe(campaign, turn + 1, turn % 2 + 1);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "production points held in 1943: 5 median 300")) << text;
  EXPECT_EQ(text.find("production points held in 1943: 1 "), std::string::npos) << "held nothing: " << text;
  EXPECT_TRUE(has_line(text, "western ground units in France 1944/06: most 3 from 1944/06/30")) << text;
  EXPECT_TRUE(has_line(text, "western ground units in France 1944/05-09: most 6 from 1944/09/29")) << text;
}

// The garrison the landings meet: the middle of the German ground units on
// the tiles France held at the start (also once a tile has passed to Vichy
// France) after the sides' turns from January to April 1944; and each
// major's home city that a country of the enemy side took, with its first
// taker, not a port or a city a country of its own side took.
TEST(SelfPlay, WarLogGivesTheGermansOnFrancesStartTilesEarlyIn1944AndTheCitiesEnemiesTook) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(8, 2);
  b.land(0, 0, 3, 1, IDS::france_id).land(4, 0, 5, 1, IDS::germany_id).land(6, 0, 7, 1, IDS::ussr_id);
  b.side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::ussr_id, 2).side(IDS::germany_id, 1);
  b.side(IDS::italy_id, 1).side(IDS::finland_id, 1, 100, IDS::germany_id);
  b.resource(4, 0, RESOURCE::city_id);
  b.resource(6, 0, RESOURCE::city_id);
  b.resource(7, 0, RESOURCE::port_id);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  b.tile(3, 1).set_country_id(IDS::vichy_france_id);
  // Germany's corps on France's row 1 from column 0; one stands in Germany
  // and a British one in France throughout.
  b.unit(5, 1, 1, IDS::germany_id);
  b.unit(0, 0, 1, IDS::uk_id);
  struct STEP {
    std::int32_t year, month, day;
    std::int32_t germans_in_france;
    std::int32_t soviet_city_control;
  };
  const std::vector<STEP> steps = {
      {1943, 12, 31, 0, IDS::ussr_id},   {1944, 1, 14, 4, IDS::finland_id}, {1944, 2, 11, 4, IDS::germany_id},
      {1944, 4, 30, 1, IDS::germany_id}, {1944, 5, 5, 0, IDS::ussr_id},
  };
  std::int32_t placed = 0;
  for (std::int32_t turn = 0; turn < static_cast<std::int32_t>(steps.size()); ++turn) {
    const STEP& step = steps[turn];
    set_date(campaign, step.year, step.month, step.day);
    set_units_on_row(b, 1, IDS::germany_id, placed, step.germans_in_france);
    b.tile(6, 0).set_control_id(step.soviet_city_control);
    b.tile(7, 0).set_control_id(IDS::germany_id);
    b.tile(4, 0).set_control_id(IDS::italy_id);
    war.observe(campaign, turn + 1, turn % 2 + 1);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "german ground units on France's start tiles 1944/01-04: median 4")) << text;
  EXPECT_TRUE(has_line(text, "city taken: 6,0 of 4 by 19 from 1944/01/14")) << text;
  EXPECT_EQ(text.find("city taken: 7,0"), std::string::npos) << "a port: " << text;
  EXPECT_EQ(text.find("city taken: 4,0"), std::string::npos) << "taken by its own side: " << text;
}
// The coast the landings meet and the fight for the beachheads: the middle
// of the German ground units on France's start tiles with a sea neighbour
// after the sides' turns from January to May 1944, and the most German
// ground units beside a British or American ground unit in France in June
// and July 1944, each counted once. Neighbours are the rules' eight: the
// tile two columns away in the same row is one (east and west), and a
// western unit outside France draws none.
TEST(SelfPlay, WarLogGivesTheGermansOnFrancesCoastEarlyIn1944AndThoseFacingTheLandings) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(8, 4);
  b.land(1, 0, 5, 3, IDS::france_id).land(6, 0, 7, 3, IDS::germany_id);
  b.side(IDS::uk_id, 2).side(IDS::france_id, 2).side(IDS::germany_id, 1);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  using UNITS = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (x, y)
  struct STEP {
    std::int32_t year, month, day;
    UNITS germans;
    UNITS british;
  };
  // Columns 1 and 2 are France's coast: the diagonals of column 1 and the
  // west of column 2 touch the sea of column 0.
  const std::vector<STEP> steps = {
      {1943, 12, 31, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {3, 3}}, {}},
      {1944, 1, 14, {{2, 0}, {2, 1}, {2, 2}, {3, 0}}, {}},
      {1944, 3, 10, {{1, 0}, {2, 3}, {3, 1}}, {}},
      {1944, 5, 31, {{2, 0}, {2, 1}, {1, 1}, {3, 3}}, {}},
      {1944, 6, 2, {{3, 1}, {4, 2}, {2, 2}, {5, 2}, {7, 1}}, {{3, 2}, {2, 3}, {7, 0}}},
      {1944, 7, 28, {{3, 1}, {2, 2}}, {{3, 2}}},
      {1944, 8, 4, {{3, 1}, {4, 2}, {2, 2}, {4, 3}, {3, 3}}, {{3, 2}}},
  };
  for (std::int32_t turn = 0; turn < static_cast<std::int32_t>(steps.size()); ++turn) {
    const STEP& step = steps[turn];
    set_date(campaign, step.year, step.month, step.day);
    for (std::int32_t x = 0; x < 8; ++x)
      for (std::int32_t y = 0; y < 4; ++y) campaign.unit_map()->put_at(nullptr, x, y);
    for (const auto& [x, y] : step.germans) b.unit(x, y, 1, IDS::germany_id);
    for (const auto& [x, y] : step.british) b.unit(x, y, 1, IDS::uk_id);
    war.observe(campaign, turn + 1, turn % 2 + 1);
  }
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "german ground units on France's coast 1944/01-05: median 3")) << text;
  EXPECT_TRUE(has_line(text, "german ground units next to western ones in France 1944/06-07: most 4 from 1944/06/02"))
      << text;
}

// Units ready in a build queue for more than twelve turns count as waiting;
// the most of them carries the date the most was reached, like every peak.
TEST(SelfPlay, WarLogDatesTheMostWaitingUnitsWhenReached) {
  using IDS = COUNTRY_ID_CONSTANTS;
  CampaignBuilder b(4, 2);
  b.land(0, 0, 3, 1, IDS::uk_id).side(IDS::uk_id, 2);
  CAMPAIGN& campaign = *b.campaign();
  COUNTRY& uk = b.country(IDS::uk_id);
  if (!uk.production_list()) uk.set_production_list(std::make_shared<LINKED_LIST<ref<PRODUCTION_STRUCT>>>());
  auto queue = [&] {
    auto unit = std::make_shared<UNIT>();
    unit->make(1, 1, IDS::uk_id, IDS::uk_id, 0, 1);
    auto entry = std::make_shared<PRODUCTION_STRUCT>();
    entry->make(unit, deep_twin(campaign.date()));
    uk.production_list()->extend(entry);
  };
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  set_date(campaign, 1940, 1, 1);
  war.start(campaign);
  for (std::int32_t turn = 1; turn <= 16; ++turn) {
    set_date(campaign, 1940, 1, turn);
    if (turn <= 2) queue();
    war.observe(campaign, turn, 2);
  }
  // The first unit waits from turn 14 (one), the second joins at turn 15.
  EXPECT_TRUE(has_line(war.text(), "waiting: " + std::to_string(IDS::uk_id) + " most 2 from 1940/01/15"))
      << war.text();
}

// A capital coming back to its own country names who brought it back: the
// foreign unit standing in it, else its side when the country had
// surrendered; a capture names the taker.
TEST(SelfPlay, WarLogNamesWhoTakesOrLiberatesACapital) {
  using IDS = COUNTRY_ID_CONSTANTS;
  struct CASE {
    std::int32_t unit_controller;  // 0: no unit in the capital
    bool surrendered;
    std::string line;
  };
  const std::vector<CASE> cases = {
      {IDS::uk_id, true, "capital of 2 liberated by 1"},
      {IDS::usa_id, false, "capital of 2 liberated by 3"},
      {0, true, "capital of 2 liberated by the Allies"},
      {IDS::france_id, false, "capital of 2 taken back by 2"},
  };
  for (const CASE& c : cases) {
    CampaignBuilder b(4, 2);
    b.land(0, 0, 3, 1, IDS::france_id);
    b.side(IDS::france_id, 2).side(IDS::uk_id, 2).side(IDS::usa_id, 2).side(IDS::germany_id, 1);
    b.country(IDS::france_id).capitals_list()->extend(new_map_position(1, 0));
    CAMPAIGN& campaign = *b.campaign();
    b.tile(1, 0).set_control_id(IDS::germany_id);
    b.country(IDS::france_id).set_surrendered(c.surrendered);
    game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
    war.start(campaign);
    set_date(campaign, 1944, 8, 25);
    b.tile(1, 0).set_control_id(IDS::france_id);
    b.country(IDS::france_id).set_surrendered(false);
    if (c.unit_controller != 0) b.unit(1, 0, 1, c.unit_controller);
    war.observe(campaign, 1, 2);
    EXPECT_TRUE(has_line(war.text(), "event: 1944/08/25 " + c.line)) << war.text();
    b.tile(1, 0).set_control_id(IDS::germany_id);
    war.observe(campaign, 2, 1);
    EXPECT_TRUE(has_line(war.text(), "event: 1944/08/25 capital of 2 taken by 5")) << war.text();
  }
}

// A country that enters the war and surrenders between two observations,
// as Denmark does on the day it is attacked, is logged at war before its
// surrender; one seen at war before logs its entry once.
TEST(SelfPlay, WarLogLogsTheEntryOfACountryThatFallsWithinATurn) {
  using IDS = COUNTRY_ID_CONSTANTS;
  constexpr std::int32_t denmark = 16, norway = 32;
  CampaignBuilder b(2, 2);
  b.side(IDS::uk_id, 2).side(IDS::germany_id, 1).side(denmark, 2, 0).side(norway, 2, 0);
  CAMPAIGN& campaign = *b.campaign();
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  set_date(campaign, 1940, 4, 19);
  b.country(norway).set_activation(100);
  war.observe(campaign, 1, 1);
  set_date(campaign, 1940, 5, 3);
  for (const std::int32_t id : {denmark, norway}) {
    b.country(id).set_activation(100);
    b.country(id).set_surrendered(true);
  }
  war.observe(campaign, 2, 1);
  const std::string text = war.text();
  EXPECT_TRUE(has_line(text, "event: 1940/05/03 at war: 16 (Allied)")) << text;
  EXPECT_TRUE(has_line(text, "event: 1940/05/03 surrendered: 16")) << text;
  EXPECT_LT(text.find("at war: 16"), text.find("surrendered: 16")) << text;
  EXPECT_TRUE(has_line(text, "event: 1940/04/19 at war: 32 (Allied)")) << text;
  EXPECT_EQ(text.find("1940/05/03 at war: 32"), std::string::npos) << text;
}

// The naval war: the ships each side loses from the start on, and the
// production points raiders take from each major's convoys.
TEST(SelfPlay, WarLogCountsShipsLostBySideAndRaidLosses) {
  using IDS = COUNTRY_ID_CONSTANTS;
  using U = UNIT_ID_CONSTANTS;
  CampaignBuilder b(2, 2);
  b.side(IDS::uk_id, 2).side(IDS::germany_id, 1).side(IDS::italy_id, 1);
  CAMPAIGN& campaign = *b.campaign();
  const auto lose = [&](std::int32_t country, std::int32_t unit_id, std::int32_t count) {
    ARRAY<std::int32_t>& losses = *b.country(country).losses()->unit_losses_array();
    losses.put(losses.item(unit_id) + count, unit_id);
  };
  lose(IDS::germany_id, U::sub_id, 4);  // before the start: not counted
  game::SELF_PLAY_WAR_LOG war([](std::int32_t id) { return std::to_string(id); });
  war.start(campaign);
  EXPECT_TRUE(has_line(war.text(), "ships lost: Axis 0, Allies 0")) << war.text();
  EXPECT_TRUE(has_line(war.text(), "production points lost to raids: 0")) << war.text();
  lose(IDS::germany_id, U::sub_id, 2);
  lose(IDS::italy_id, U::cruiser_id, 1);
  lose(IDS::uk_id, U::transport_id, 1);
  lose(IDS::uk_id, U::corps_id, 3);  // no ship
  war.observe(campaign, 1, 1);
  EXPECT_TRUE(has_line(war.text(), "production points lost to raids by convoy:")) << war.text();
  war.note_raid_losses(IDS::usa_id, IDS::uk_id, 25);
  war.note_raid_losses(IDS::france_id, IDS::uk_id, 0);
  war.note_raid_losses(IDS::uk_id, IDS::ussr_id, 5);
  lose(IDS::uk_id, U::battleship_id, 1);
  war.observe(campaign, 2, 2);
  war.note_raid_losses(IDS::usa_id, IDS::uk_id, 7);
  war.note_raid_losses(IDS::france_id, IDS::uk_id, 3);
  EXPECT_TRUE(has_line(war.text(), "ships lost: Axis 3, Allies 2")) << war.text();
  EXPECT_TRUE(has_line(war.text(), "production points lost to raids: 40 (1 35, 4 5)")) << war.text();
  // Each convoy apart, so that one route's share can be told from the others'.
  EXPECT_TRUE(has_line(war.text(), "production points lost to raids by convoy: 1 to 4 5, 2 to 1 3, 3 to 1 32"))
      << war.text();
}

}  // namespace
}  // namespace qv7::test
