// The weather of the zones: the rolls and their chances, the seasonal
// windows, the thaw, the smoothing between zones, and the weather log.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/core/date.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

// A zone whose land row (clear, mud, snow) and sea row (calm, storms, ice)
// are set for one period (season 1 to 4 or window 5 to 8).
ref<WEATHER> zone(const std::string& name, std::int32_t climate = 0) {
  auto w = std::make_shared<WEATHER>();
  w->make();
  w->set_name(name);
  w->set_zone(climate);
  return w;
}

void land(WEATHER& w, std::int32_t period, std::int32_t clear, std::int32_t mud, std::int32_t snow) {
  ARRAY<std::int32_t>& row = *w.primary_seasonal_array()->item(period);
  row.put(clear, 0);
  row.put(mud, 1);
  row.put(snow, 2);
}

void sea(WEATHER& w, std::int32_t period, std::int32_t calm, std::int32_t storms, std::int32_t ice) {
  ARRAY<std::int32_t>& row = *w.secondary_seasonal_array()->item(period);
  row.put(calm, 0);
  row.put(storms, 1);
  row.put(ice, 2);
}

class WeatherTest : public ::testing::Test {
 protected:
  // A computer-opponent game dated d with the zones, and the debug logs on.
  void play(const ref<DATE>& d, const std::vector<ref<WEATHER>>& zones) {
    CampaignBuilder b(6, 4);
    for (const ref<WEATHER>& z : zones) b.campaign()->weather_zone_list()->extend(z);
    b.campaign()->set_date(d);
    f.play(b.campaign(), TURN_FIXTURE::MODE::ai);
    f.scenario().host().key(plat::VK_F1 + 1);
    f.scenario().run_script();
    ASSERT_TRUE(f.window().debug_logs());
  }
  std::string log() { return plat::read_file(f.host_path("DEBUGLOGS\\weather.log")); }
  WEATHER& at(std::int32_t number) { return *f.campaign().weather_zone_list()->i_th(number); }

  TURN_FIXTURE f;
};

// Mud 30 and snow 20: rolls to 30 give mud, to 50 snow, above clear, except
// that snow thaws through mud; checked over many turns against the log.
TEST_F(WeatherTest, TheRollDecidesAsTheChancesSayAndSnowThawsThroughMud) {
  auto z = zone("Plains");
  land(*z, 1, 50, 30, 20);
  play(day(1940, 4, 1), {z});
  std::int32_t previous = 0;
  int thaws = 0;
  const std::string line = "Zone= 1 Clear=50 Mud=30 Snow=20 Random(%):  ";
  for (int turn = 0; turn < 120; ++turn) {
    if (plat::exists(f.host_path("DEBUGLOGS\\weather.log"))) plat::remove_file(f.host_path("DEBUGLOGS\\weather.log"));
    f.window().handle_weather();
    const std::string text = log();
    const std::size_t found = text.find(line);
    ASSERT_NE(found, std::string::npos) << text;
    std::istringstream rest(text.substr(found + line.size()));
    int roll = -1;
    std::string outcome;
    ASSERT_TRUE(rest >> roll >> outcome) << text;
    const std::string expected = roll <= 30 ? "MUD" : roll <= 50 ? "SNOW" : previous == 2 ? "MUD" : "CLEAR";
    EXPECT_EQ(outcome, expected) << roll;
    if (roll > 50 && previous == 2) ++thaws;
    EXPECT_EQ(at(1).primary(), expected == "MUD" ? 1 : expected == "SNOW" ? 2 : 0);
    previous = at(1).primary();
  }
  EXPECT_GT(thaws, 0);
}

// Without a mud chance, snow goes straight to clear.
TEST_F(WeatherTest, WithoutAMudChanceSnowClearsAtOnce) {
  auto z = zone("Steppe");
  land(*z, 1, 100, 0, 0);
  z->set_primary(2);
  play(day(1940, 4, 1), {z});
  f.window().handle_weather();
  EXPECT_EQ(at(1).primary(), 0);
}

// A window's row replaces the season's from its first to its last day when
// it is set; at sea the season's own values decide whether storms or ice
// can come at all.
TEST_F(WeatherTest, SeasonalWindowsApplyOnTheirDaysWhenSet) {
  auto set = zone("Set");
  land(*set, 1, 0, 100, 0);
  land(*set, 5, 0, 0, 100);
  sea(*set, 1, 100, 0, 0);
  sea(*set, 5, 0, 100, 0);
  auto unset = zone("Unset");
  land(*unset, 1, 0, 100, 0);
  const struct {
    std::int32_t month, day, set_primary;
  } cases[] = {{4, 30, 1}, {5, 1, 2}, {5, 10, 2}, {6, 20, 2}};
  play(day(1940, 4, 30), {set, unset});
  for (const auto& c : cases) {
    f.campaign().set_date(day(1940, c.month, c.day));
    f.window().handle_weather();
    EXPECT_EQ(at(1).primary(), c.set_primary) << c.month << "/" << c.day;
    EXPECT_EQ(at(2).primary(), 1) << c.month << "/" << c.day;
    EXPECT_EQ(at(1).secondary(), 0) << c.month << "/" << c.day;
  }
  EXPECT_NE(log().find("Zone= 1 Calm=0 Storms=100 Ice=0"), std::string::npos);
}

// Mud spreads next to snow where the season allows mud; between a clear
// zone and a desert a muddy zone dries.
TEST_F(WeatherTest, ZonesBesideSnowTurnMuddyAndBesideDesertDry) {
  // 10 May: the late-spring rows decide the rolls, spring's the smoothing.
  auto snowy = zone("Snowy");
  land(*snowy, 5, 0, 0, 100);
  auto muddy_in_spring = zone("Muddy in spring");
  land(*muddy_in_spring, 1, 50, 50, 0);
  land(*muddy_in_spring, 5, 100, 0, 0);
  auto dry = zone("Dry");
  land(*dry, 5, 100, 0, 0);
  auto wet = zone("Wet");
  land(*wet, 1, 50, 50, 0);
  land(*wet, 5, 0, 100, 0);
  auto desert = zone("Desert", 2);
  land(*desert, 5, 0, 100, 0);
  play(day(1940, 5, 10), {snowy, muddy_in_spring, dry, wet, desert});
  f.window().handle_weather();
  EXPECT_EQ(at(1).primary(), 2);
  EXPECT_EQ(at(2).primary(), 1);
  EXPECT_EQ(at(3).primary(), 0);
  EXPECT_EQ(at(4).primary(), 0);
  EXPECT_EQ(at(5).primary(), 1);
  // The log shows the rolled results, before smoothing.
  EXPECT_NE(log().find("Zone= 2 Clear=100 Mud=0 Snow=0 Random(%):  "), std::string::npos);
}

// The log's bytes: the header once, then per call the date and season, the
// land and sea lines with the rolls in draw order (all land, then all sea).
TEST_F(WeatherTest, TheLogHoldsTheHeaderOnceAndEveryRollInDrawOrder) {
  auto north = zone("North");
  land(*north, 3, 60, 30, 10);
  sea(*north, 3, 80, 20, 0);
  auto south = zone("South");
  land(*south, 3, 100, 0, 0);
  sea(*south, 3, 90, 0, 10);
  play(day(1941, 10, 5), {north, south});
  // The same draws from a twin of the rules object.
  GAME twin;
  twin.make(deep_twin(f.window().game()->campaign()), f.window().game()->options(), f.window().execution_path());
  twin.seed_random(7);
  std::vector<int> rolls;
  for (int i = 0; i < 8; ++i) rolls.push_back(twin.random_integer(1, 100));
  f.window().handle_weather();
  f.campaign().set_date(day(1941, 10, 19));
  f.window().handle_weather();
  const auto land_end = [](int roll, int mud, int snow, bool was_snow) {
    return roll <= mud && mud != 0 ? " MUD" : roll > mud && roll <= mud + snow && snow != 0 ? " SNOW"
                                             : was_snow && mud != 0 ? " MUD" : " CLEAR";
  };
  const auto sea_end = [](int roll, int storms, int ice) {
    return roll <= storms && storms != 0 ? " STORMS" : roll > storms && roll <= storms + ice && ice != 0 ? " ICE"
                                                                                                        : " CALM";
  };
  const std::string fall = f.text("#FALL=");
  std::ostringstream expected;
  expected << "WEATHER ZONES\n=============\n1 = North\n2 = South\n\n";
  bool north_snow = false;
  for (int call = 0; call < 2; ++call) {
    const int* r = &rolls[static_cast<std::size_t>(call * 4)];
    expected << "\n" << (call == 0 ? "10/05/1941 " : "10/19/1941 ") << fall << "\nLAND\n";
    const std::string north_land = land_end(r[0], 30, 10, north_snow);
    north_snow = north_land == " SNOW";
    expected << "Zone= 1 Clear=60 Mud=30 Snow=10 Random(%):  " << r[0] << north_land << "\n";
    expected << "Zone= 2 Clear=100 Mud=0 Snow=0 Random(%):  " << r[1] << " CLEAR\n";
    expected << "SEA\n";
    expected << "Zone= 1 Calm=80 Storms=20 Ice=0 Random(%):  " << r[2] << sea_end(r[2], 20, 0) << "\n";
    expected << "Zone= 2 Calm=90 Storms=0 Ice=10 Random(%):  " << r[3] << sea_end(r[3], 0, 10) << "\n";
    expected << "\n";
  }
  EXPECT_EQ(log(), expected.str());
}

// An empty zone list still logs its turn; a log that cannot be written is
// noted in the error log and the game goes on.
TEST_F(WeatherTest, AnEmptyZoneListLogsItsTurnAndAnUnwritableLogIsNotFatal) {
  play(day(1941, 1, 2), {});
  f.window().handle_weather();
  EXPECT_EQ(log(), "WEATHER ZONES\n=============\n\n\n01/02/1941 " + f.text("#WINTER=") + "\nLAND\nSEA\n\n");
  std::filesystem::remove_all(f.host_path("DEBUGLOGS"));
  plat::write_file_atomic(f.host_path("DEBUGLOGS"), "a file where the folder should be");
  f.window().handle_weather();
  EXPECT_NE(plat::read_file(f.host_path("ERROR\\errorlog.txt")).find("debug log could not be written"),
            std::string::npos);
}

}  // namespace
}  // namespace qv7::test
