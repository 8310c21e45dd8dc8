// Countries entering the war: joins, declarations of war, the activation
// and war entry scripts, diplomacy and research.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/research.hpp"
#include "common/model/tile.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/war_entry_event.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using WarEntry = TURN_STEPS;

ref<ACTIVATION_EVENT_STRUCT> push(std::int32_t min, std::int32_t max, std::int32_t alignment) {
  auto a = std::make_shared<ACTIVATION_EVENT_STRUCT>();
  a->make(min, max, alignment);
  return a;
}

ref<ACTIVATION_3_EVENT> activation_3(std::int32_t country_id, std::int32_t amount, std::int32_t direction) {
  auto e = std::make_shared<ACTIVATION_3_EVENT>();
  e->make(positions({}), "a", "", 100, true, 0, 0, country_id, day(1939, 9, 1), push(amount, amount, direction));
  return e;
}

ref<ACTIVATION_1_EVENT> answer_to_war(std::int32_t declared_on, std::int32_t declaring_side, std::int32_t country_id,
                                      std::int32_t trigger, std::int32_t type) {
  auto condition = std::make_shared<ACTIVATION_1_CONDITION_EVENT_STRUCT>();
  condition->make(declared_on, 1, declaring_side);
  auto e = std::make_shared<ACTIVATION_1_EVENT>();
  e->make(positions({}), "w", "", trigger, true, type, 0, country_id, push(10, 10, 2), condition);
  return e;
}

// The country's initial unit, listed at (x, y) and not yet on the map.
void initial_unit(CampaignBuilder& b, std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id) {
  const ref<UNIT> unit = b.campaign()->unit_map()->item_at(x, y);
  b.unit(x, y, unit_id, country_id);
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  entry->make(b.campaign()->unit_map()->item_at(x, y), x, y);
  b.country(country_id).initial_units_list()->extend(entry);
  b.campaign()->unit_map()->put_at(unit, x, y);
}

TEST_F(WarEntry, ANeutralMinorJoiningTheAlliesTakesItsPatronAndLosesTheChitsOnIt) {
  b.land(0, 0, 3, 3, 20);
  campaign().set_unit_placement_variation(false);
  initial_unit(b, 1, 1, 1, 20);
  b.country(20).set_allied_parent_id(1);
  b.country(1).diplomacy()->chit_array()->put(3, 20);
  b.country(5).diplomacy()->chit_array()->put(2, 20);
  options().set_email(true);
  play();
  window().handle_country_join(20, 2);
  EXPECT_EQ(country(20).activation(), 100);
  EXPECT_EQ(country(20).alignment(), 2);
  EXPECT_EQ(country(20).parent_id(), 1);
  EXPECT_TRUE(country(20).prepared_for_war());
  EXPECT_EQ(b.tile(2, 2).control_id(), 1);
  EXPECT_EQ(country(1).diplomacy()->chit_array()->item(20), 0);
  EXPECT_EQ(country(5).diplomacy()->chit_array()->item(20), 0);
  // The join's record, then the placement of its unit.
  ASSERT_EQ(window().replay_list()->count(), 2);
  EXPECT_EQ(window().replay_list()->first()->type(), 12);
  EXPECT_EQ(window().replay_list()->first()->value_1(), 2);
  EXPECT_EQ(window().replay_list()->last()->type(), 13);
  ASSERT_NE(campaign().unit_map()->item_at(1, 1), nullptr);
  EXPECT_EQ(campaign().unit_map()->item_at(1, 1)->control_id(), 1);
  EXPECT_EQ(draws(), 0);
}

// A major already on a side brings no units; a join to side 0 does nothing.
TEST_F(WarEntry, AnAlignedMajorBringsNoUnitsAndSideZeroChangesNothing) {
  b.side(3, 2, 60, 3);
  b.land(0, 0, 3, 3, 3);
  initial_unit(b, 1, 1, 1, 3);
  play();
  window().handle_country_join(3, 2);
  EXPECT_EQ(country(3).activation(), 100);
  EXPECT_EQ(campaign().unit_map()->item_at(1, 1), nullptr);
  window().handle_country_join(22, 0);
  EXPECT_EQ(country(22).activation(), 0);
  EXPECT_FALSE(country(22).prepared_for_war());
  EXPECT_TRUE(window().replay_list()->is_empty());
}

TEST_F(WarEntry, ADeclarationOnAMajorTakesItsMinorsAndRollsItsAnswers) {
  b.side(5, 1, 100, 5).side(2, 0, 30, 2);
  b.country(33).set_allied_parent_id(1);
  b.land(0, 0, 2, 2, 30).land(3, 0, 5, 2, 31).land(6, 0, 7, 2, 33);
  b.side(30, 0, 100, 2).side(31, 0, 40, 2);
  b.country(33).capitals_list()->extend(at(6, 1));
  b.country(33).set_activation(95);
  campaign().activation_1_event_list()->extend(answer_to_war(2, 1, 33, 100, 0));  // fires, joins
  campaign().activation_1_event_list()->extend(answer_to_war(2, 1, 33, 100, 2));  // country now at war: skipped
  campaign().activation_1_event_list()->extend(answer_to_war(4, 1, 33, 100, 0));  // another country: skipped
  play();
  window().handle_declaration_of_war(2);
  EXPECT_EQ(country(2).alignment(), 2);
  EXPECT_EQ(country(2).activation(), 100);
  // A dependent minor at war switches with its territory, one not at war silently.
  EXPECT_EQ(country(30).alignment(), 2);
  EXPECT_EQ(b.tile(1, 1).control_id(), 2);
  EXPECT_EQ(country(31).alignment(), 2);
  EXPECT_EQ(b.tile(4, 1).control_id(), 31);
  EXPECT_EQ(country(33).activation(), 100);
  EXPECT_EQ(country(33).alignment(), 2);
  EXPECT_EQ(campaign().activation_1_event_list()->count(), 2);
  EXPECT_EQ(draws(), 2);  // one roll and one gain
  const auto texts = activity();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{2, 30, 33}));
}

// Watching the other side's declaration replayed: the target and its minors
// change sides, but no answer is rolled; the declaring side's rolls arrive
// as join records of their own.
TEST_F(WarEntry, AReplayedDeclarationRollsNoAnswers) {
  b.side(5, 1, 100, 5).side(2, 0, 30, 2);
  b.land(0, 0, 2, 2, 30).land(6, 0, 7, 2, 33);
  b.side(30, 0, 100, 2);
  b.country(33).capitals_list()->extend(at(6, 1));
  b.country(33).set_activation(95);
  campaign().activation_1_event_list()->extend(answer_to_war(2, 1, 33, 100, 0));
  play();
  window().playing_replay = true;
  window().handle_declaration_of_war(2);
  EXPECT_EQ(country(2).alignment(), 2);
  EXPECT_EQ(country(30).alignment(), 2);
  EXPECT_EQ(country(33).activation(), 95);
  EXPECT_EQ(campaign().activation_1_event_list()->count(), 1);
  EXPECT_EQ(draws(), 0);
}

// The sign and side rules of an activation change, row by row.
TEST_F(WarEntry, ActivationEventsMoveLeanAndFlipAsTheTableSays) {
  struct Row {
    std::int32_t id, alignment, activation, amount, direction;
    std::int32_t end_alignment, end_activation;
  };
  const std::vector<Row> rows = {
      {20, 0, 0, 10, 1, 1, 10},    // a neutral first leans to the direction
      {20, 2, 5, 20, 1, 1, 15},    // a minor pushed past neutral changes sides
      {3, 2, 5, 20, 1, 2, 0},      // a major stops at 0
      {20, 1, 80, 30, 1, 1, 100},  // 100 or more: it joins and ends at 100
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.activation);
    CampaignBuilder fresh(8, 6);
    b = fresh;
    b.land(0, 0, 3, 3, row.id);
    b.country(row.id).capitals_list()->extend(at(1, 1));
    b.side(row.id, row.alignment, row.activation, row.id);
    b.country(row.id).set_axis_parent_id(5);
    b.country(row.id).set_allied_parent_id(1);
    campaign().activation_3_event_list()->extend(activation_3(row.id, row.amount, row.direction));
    play();
    window().handle_activation_scripts();
    EXPECT_EQ(country(row.id).alignment(), row.end_alignment);
    EXPECT_EQ(country(row.id).activation(), row.end_activation);
    EXPECT_EQ(draws(), 2);
  }
}

// The drift: a country at 90 or more grows by 1 to 5 a turn and shows its
// preparation once; annexed and surrendered countries are left alone.
TEST_F(WarEntry, TheDriftPreparesOnceAndSkipsAnnexedAndSurrenderedCountries) {
  b.side(20, 2, 91, 1).side(21, 1, 92, 5).side(22, 2, 93, 1);
  b.country(21).set_annexed(true);
  b.country(22).set_surrendered(true);
  b.country(20).set_prepared_for_war(false);
  play();
  window().handle_activation_scripts();
  EXPECT_GT(country(20).activation(), 91);
  EXPECT_TRUE(country(20).prepared_for_war());
  EXPECT_EQ(country(21).activation(), 92);
  EXPECT_EQ(country(22).activation(), 93);
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{20}));
  EXPECT_EQ(draws(), 1);
  for (int turn = 0; turn < 20 && country(20).activation() != 100; ++turn) window().handle_activation_scripts();
  EXPECT_EQ(country(20).activation(), 100);
  ASSERT_EQ(activity().size(), 2u);  // the preparation once, then the join
}

TEST_F(WarEntry, AWarEntryWaitsForItsSideAndItsConditions) {
  b.land(0, 0, 3, 3, 20);
  b.country(20).capitals_list()->extend(at(1, 1));
  b.country(20).set_allied_parent_id(1);
  b.side(20, 1, 50, 5).side(21, 2, 100, 1);
  auto condition = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  condition->make(21, 2, 60, false);
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  list->extend(condition);
  auto e = std::make_shared<WAR_ENTRY_EVENT>();
  e->make(list, "w", "War", 100, true, 1, 0, 20, 2, day(1939, 9, 1));
  campaign().war_entry_event_list()->extend(e);
  play();
  window().handle_war_entry_scripts();  // leaning to the Axis: never rolled for
  EXPECT_EQ(draws(), 0);
  country(20).set_alignment(2);
  window().handle_war_entry_scripts();
  EXPECT_EQ(country(20).activation(), 100);
  EXPECT_TRUE(campaign().war_entry_event_list()->is_empty());
  EXPECT_EQ(activity(), (std::vector<std::string>{"War"}));
}

// Diplomacy draws one roll per target, then the gain and the bonus chance
// of each hit; effective activity below the roll misses.
TEST_F(WarEntry, DiplomacyRollsFortyFiveTimesAndMovesAHitCountry) {
  b.side(5, 1, 100, 5).side(1, 2, 100, 1);
  b.land(0, 0, 3, 3, 20);
  DIPLOMACY& german = *b.country(5).diplomacy();
  german.chit_array()->put(30, 20);  // 30 chits at 5 %: certain
  campaign().set_consumable_diplomacy_chits(true);
  play();
  window().handle_diplomacy();
  EXPECT_EQ(country(20).alignment(), 1);
  EXPECT_GE(country(20).activation(), german.effect_min());
  EXPECT_EQ(german.chit_array()->item(20), 29);
  const std::int32_t made = draws();
  EXPECT_TRUE(made == 47 || made == 48) << made;
  ASSERT_EQ(activity_countries().size(), 1u);
  EXPECT_EQ(activity_countries()[0], 5);
}

// A hit that takes a country to 100 or more makes it join: the success
// message comes first, then the join.
TEST_F(WarEntry, ADiplomaticHitToOneHundredMakesTheCountryJoin) {
  b.side(5, 1, 100, 5);
  b.land(0, 0, 3, 3, 20);
  b.side(20, 1, 97, 5);
  b.country(20).set_axis_parent_id(5);
  b.country(5).diplomacy()->chit_array()->put(30, 20);
  options().set_fog_of_war(false);
  play();
  window().handle_diplomacy();
  EXPECT_EQ(country(20).activation(), 100);
  EXPECT_EQ(country(20).alignment(), 1);
  EXPECT_EQ(country(20).parent_id(), 5);
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{5, 20}));
  EXPECT_EQ(activity()[1], window().country_names()->item(20) + " " + window().localized_text("#JOINS_THE_AXIS="));
}

TEST_F(WarEntry, DiplomacyOfTheOtherSideOrWithoutEffectDoesNothing) {
  b.side(5, 1, 100, 5).side(1, 2, 100, 1);
  b.country(1).diplomacy()->chit_array()->put(30, 20);
  b.country(5).diplomacy()->chit_array()->put(6, 21);
  b.country(1).diplomacy()->chit_array()->put(9, 21);  // enemy 45 against friendly 30
  play();
  window().handle_diplomacy();
  EXPECT_EQ(country(20).activation(), 0);
  EXPECT_EQ(country(21).activation(), 0);
  EXPECT_EQ(draws(), 45);
  EXPECT_TRUE(activity().empty());
}

// Research: 17 rolls for each eligible major; a maxed area never advances.
TEST_F(WarEntry, ResearchRollsSeventeenPerMajorAndStopsAtTheMaximum) {
  b.side(5, 1, 100, 5).side(6, 1, 100, 6).side(1, 2, 100, 1);
  b.country(6).set_surrendered(true);
  RESEARCH& german = *b.country(5).research();
  german.chit_array()->put(25, 0);  // chance 125: certain
  german.chit_array()->put(25, 1);
  german.max_level_array()->put(0, 1);
  campaign().set_consumable_research_chits(true);
  options().set_fog_of_war(false);
  play();
  window().handle_research_development_levels();
  EXPECT_EQ(german.level_array()->item(0), 1);
  EXPECT_EQ(german.chit_array()->item(0), 24);
  EXPECT_EQ(german.level_array()->item(1), 0);
  EXPECT_EQ(german.chit_array()->item(1), 25);
  EXPECT_EQ(draws(), 17);
  ASSERT_EQ(window().research_summary_list().size(), 1u);
  EXPECT_EQ(window().research_summary_list()[0].country_id, 5);
}

// The debug logs: the header once, the entries appended; a log that cannot
// be written costs an error-log line, never the game.
TEST_F(WarEntry, DebugLogsWriteTheirHeaderOnceAndNeverStopTheGame) {
  b.side(5, 1, 100, 5);
  options().set_ai(true);
  play();
  window().set_debug_logs(true);
  window().handle_research_development_levels();
  window().handle_research_development_levels();
  const std::string log = s.folder().read("DEBUGLOGS/research.log");
  EXPECT_EQ(log.rfind("RESEARCH CONSTANTS\n==================\n0 = ", 0), 0u);
  EXPECT_EQ(log.find("RESEARCH CONSTANTS", 1), std::string::npos);
  std::size_t dates = 0;
  for (std::size_t at = log.find("\n09/01/1939\n"); at != std::string::npos; at = log.find("\n09/01/1939\n", at + 1))
    ++dates;
  EXPECT_EQ(dates, 2u);
  // A file in the way of the folder: no log, the step goes on.
  plat::remove_file(s.folder().host() + "/DEBUGLOGS/research.log");
  std::filesystem::remove(s.folder().host() + "/DEBUGLOGS");
  plat::write_file_atomic(s.folder().host() + "/DEBUGLOGS", "in the way");
  EXPECT_NO_THROW(window().handle_diplomacy());
  EXPECT_NE(s.folder().read("ERROR/errorlog.txt").find("diplomacy.log"), std::string::npos);
}

}  // namespace
}  // namespace qv7::test
