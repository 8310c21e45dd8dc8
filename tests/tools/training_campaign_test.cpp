// The campaign that ships in the program folder: "Training 1939" as the
// build writes it, checked as the game needs it, stored and read back, and
// the builder's refusals of a faulty description.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/e.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/script_folder.hpp"
#include "common/scripts/script_text.hpp"
#include "common/scripts/victory_script.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/catalogue/unit_catalogue.hpp"
#include "tools/validate/folder_validator.hpp"

namespace qv7 {
namespace {

namespace fs = std::filesystem;

const fs::path program = QV7_PROGRAM_DIR;
const fs::path training_file = program / "Campaigns" / "Training 1939.cgn";
const fs::path training_folder = program / "Campaigns" / "_Training 1939";

ref<CAMPAIGN> training() {
  auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(training_file.string()));
  if (!campaign) ADD_FAILURE() << "cannot read " << training_file;
  return campaign;
}

// A copy whose files keep their change times, as the script stamps need.
void copy_keeping_times(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file())
      fs::last_write_time(to / fs::relative(entry.path(), from), fs::last_write_time(entry.path()));
}

TEST(TrainingCampaign, HasATileEverywhereAndItsCountriesOnTheirSides) {
  auto c = training();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name(), "Training 1939");
  EXPECT_TRUE(c->c());
  EXPECT_TRUE(c->axis_turn());
  EXPECT_EQ(c->date()->year(), 1939);
  EXPECT_EQ(c->end_date()->year(), 1941);
  const auto& tiles = *c->tile_map();
  ASSERT_EQ(tiles.width(), 40);
  ASSERT_EQ(tiles.height(), 24);
  ASSERT_EQ(c->weather_zone_list()->count(), 1);
  EXPECT_EQ(c->weather_zone_list()->first()->zone(), 0);  // temperate
  for (std::int32_t y = 0; y < 24; ++y)
    for (std::int32_t x = 0; x < 40; ++x) {
      const auto& tile = tiles.item_at(x, y);
      ASSERT_TRUE(tile) << x << "," << y;
      EXPECT_TRUE(tile->index() >= 1 && tile->index() <= 80) << x << "," << y;
      EXPECT_EQ(tile->type_id() == 2, tile->country_id() == 0) << "sea and only sea is nobody's, " << x << "," << y;
      // The last row of an odd column is no tile: no zone there.
      EXPECT_EQ(c->weather_map()->item_at(x, y), x % 2 == 1 && y == 23 ? 0 : 1) << x << "," << y;
    }
  struct SIDE {
    std::int32_t id, alignment, activation;
  };
  for (const SIDE s : {SIDE{1, 2, 100}, SIDE{2, 2, 100}, SIDE{5, 1, 100}, SIDE{12, 2, 0}}) {
    const COUNTRY& country = *c->country_array()->item(s.id);
    EXPECT_EQ(country.alignment(), s.alignment) << s.id;
    EXPECT_EQ(country.activation(), s.activation) << s.id;
  }
  // Benelux leans to the Allies under nobody until it joins.
  EXPECT_EQ(c->country_array()->item(12)->parent_id(), 7);
  // The defaults of a new campaign came with it.
  EXPECT_FALSE(c->terrain_defence_list()->is_empty());
  EXPECT_EQ(c->resource_mpp_list()->count(), 7);
}

TEST(TrainingCampaign, CapitalsAndResourcesStandOnTheirCountriesLand) {
  auto c = training();
  ASSERT_TRUE(c);
  std::map<std::int32_t, int> kinds;
  const auto& resources = *c->resource_map();
  for (std::int32_t y = 0; y < 24; ++y)
    for (std::int32_t x = 0; x < 40; ++x)
      if (const auto& r = resources.item_at(x, y)) {
        ++kinds[r->id()];
        EXPECT_NE(c->tile_map()->item_at(x, y)->country_id(), 0) << x << "," << y;
        if (r->id() == RESOURCE::port_id) {
          EXPECT_EQ(c->tile_map()->item_at(x, y)->type_id(), 3) << "port on the coast";
        }
      }
  EXPECT_EQ(kinds[RESOURCE::capital_id], 4);
  EXPECT_EQ(kinds[RESOURCE::city_id], 6);
  EXPECT_EQ(kinds[RESOURCE::port_id], 3);
  EXPECT_EQ(kinds[RESOURCE::mine_id], 2);
  EXPECT_EQ(kinds[RESOURCE::oil_id], 1);
  for (std::int32_t id : {1, 2, 5, 12}) {
    const auto& capitals = *c->country_array()->item(id)->capitals_list();
    ASSERT_EQ(capitals.count(), 1) << id;
    const MAP_POSITION& p = *capitals.first();
    EXPECT_EQ(resources.item_at(p.x(), p.y())->id(), RESOURCE::capital_id) << id;
    EXPECT_EQ(c->tile_map()->item_at(p.x(), p.y())->country_id(), id);
    // The saved initial strength of a capital in its own connected land.
    if (id != 12) {
      EXPECT_GT(resources.item_at(p.x(), p.y())->strength(), 0) << id;
    }
  }
}

TEST(TrainingCampaign, UnitsStandOnValidTilesAndInTheirInitialLists) {
  auto c = training();
  ASSERT_TRUE(c);
  std::map<std::int32_t, std::map<std::int32_t, int>> forces;  // country -> unit type -> count
  int on_map = 0;
  for (std::int32_t y = 0; y < 24; ++y)
    for (std::int32_t x = 0; x < 40; ++x) {
      const auto& unit = c->unit_map()->item_at(x, y);
      if (!unit) continue;
      ++on_map;
      ++forces[unit->country_id()][unit->id()];
      EXPECT_TRUE(unit->index() >= 1 && unit->index() <= 272) << x << "," << y;
      const std::int32_t type = c->tile_map()->item_at(x, y)->type_id();
      EXPECT_NE(type, catalogue::naval_unit(unit->id()) ? 1 : 2) << unit->name() << " at " << x << "," << y;
      bool listed = false;
      const auto& entries = *c->country_array()->item(unit->country_id())->initial_units_list();
      for (std::int32_t i = 1; i <= entries.count(); ++i)
        listed |= entries.i_th(i)->object() == unit && entries.i_th(i)->x() == x && entries.i_th(i)->y() == y;
      EXPECT_TRUE(listed) << unit->name();
      if (auto transport = std::dynamic_pointer_cast<TRANSPORT>(unit)) {
        EXPECT_TRUE(transport->unit());
      }
    }
  int listed = 0;
  for (std::int32_t id = 1; id <= 45; ++id) listed += c->country_array()->item(id)->initial_units_list()->count();
  EXPECT_EQ(listed, on_map);
  const std::map<std::int32_t, int> major = {{0, 1}, {1, 3}, {2, 1}, {6, 1}, {7, 1}};
  auto with = [&](std::map<std::int32_t, int> units, std::initializer_list<std::int32_t> extra) {
    for (std::int32_t id : extra) units[id] = 1;
    return units;
  };
  EXPECT_EQ(forces[1], with(major, {9, 10, 14}));
  // France holds a fourth corps behind its border, between Benelux and the
  // fortified line.
  std::map<std::int32_t, int> france = major;
  france[1] = 4;
  EXPECT_EQ(forces[2], france);
  // Germany starts stronger: two more headquarters, corps, an army and a
  // tank group for its offensives through Benelux and on Paris.
  EXPECT_EQ(forces[5], (std::map<std::int32_t, int>{{0, 3}, {1, 5}, {2, 2}, {6, 2}, {7, 1}, {12, 1}}));
}

// Each power starts with production points and earns, from the resources it
// holds, enough for a corps within two turns and for research besides.
// Land painted with the editor's neutral brush goes to country 7, a minor
// with the patrons of a new campaign: the game takes the campaign.
TEST(TrainingCampaign, LandPaintedNeutralKeepsTheCampaignSound) {
  auto c = training();
  ASSERT_TRUE(c);
  ASSERT_EQ(CAMPAIGN_CONSISTENCY::first_fault(*c), "");
  TILE& land = *c->tile_map()->item_at(24, 5);
  ASSERT_EQ(land.country_id(), 5);
  land.set_country_id(7);
  land.set_control_id(7);
  EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(*c), "");
}

TEST(TrainingCampaign, EveryPowerHasAnIncomeThatPaysForUnitsAndResearch) {
  auto c = training();
  ASSERT_TRUE(c);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  test::TempFolder folder;
  GAME rules;
  rules.make(c, options, folder.program());
  for (std::int32_t id : {1, 2, 5}) {
    const COUNTRY& power = *c->country_array()->item(id);
    EXPECT_GT(power.mpp(), 0) << id;
    EXPECT_GT(power.industrial_modifier(), 0) << id;
    const float income = rules.calculate_military_production_points(id);
    const std::int32_t corps = E::decode_integer(power.unit_build_info()->cost_array()->item(1));
    const std::int32_t chit = power.research()->cost_array()->item(0);
    EXPECT_GE(2 * income, static_cast<float>(corps)) << id;
    EXPECT_GE(power.mpp() + 2 * income, static_cast<float>(corps + chit)) << id;
  }
  EXPECT_GT(rules.calculate_military_production_points(5), rules.calculate_military_production_points(2))
      << "Germany out-produces France alone";
}

TEST(TrainingCampaign, ScriptsAreCompiledAndPassTheValidator) {
  auto c = training();
  ASSERT_TRUE(c);
  ASSERT_EQ(c->victory_event_list()->count(), 3);
  EXPECT_EQ(c->victory_event_list()->first()->alignment(), 1);
  // The Allies also win by holding out: that victory is due on the last day
  // only, so it cannot end the game before Germany has had its time.
  EXPECT_EQ(c->victory_event_list()->last()->alignment(), 2);
  EXPECT_EQ(*c->victory_event_list()->last()->date(), *c->end_date());
  ASSERT_EQ(c->war_entry_event_list()->count(), 1);
  EXPECT_EQ(c->war_entry_event_list()->first()->country_id(), 12);
  EXPECT_EQ(c->popup_event_list()->count(), 1);
  // The computer opponent's plans: every power buys, researches and guards
  // its capital; Germany strikes at Brussels and Paris, France at Berlin.
  EXPECT_EQ(c->master_purchase_event_list()->count(), 3);
  EXPECT_EQ(c->master_research_event_list()->count(), 3);
  EXPECT_EQ(c->master_garrison_event_list()->count(), 3);
  ASSERT_EQ(c->master_offensive_event_list()->count(), 3);
  EXPECT_EQ(c->master_offensive_event_list()->first()->country_id(), 5);
  EXPECT_EQ(c->master_offensive_event_list()->last()->country_id(), 2);
  std::string problems;
  for (const auto& p : tools::check_campaigns(program)) problems += p + "\n";
  EXPECT_EQ(problems, "");
}

// The validator on a copy of the shipped campaigns with one fault each.
TEST(TrainingCampaign, TheValidatorReportsDamage) {
  struct CASE {
    std::function<void(CAMPAIGN&, const fs::path&)> damage;
    const char* problem;
  };
  const CASE cases[] = {
      {[](CAMPAIGN& c, const fs::path&) { c.tile_map()->put_at(nullptr, 3, 4); }, "no tile at 3,4"},
      {[](CAMPAIGN& c, const fs::path&) { c.country_array()->item(2)->capitals_list()->wipe_out(); },
       "country 2 has no capital"},
      {[](CAMPAIGN& c, const fs::path&) { c.country_array()->item(1)->initial_units_list()->wipe_out(); },
       "unit at 6,4 is not in its country's initial units"},
      {[](CAMPAIGN& c, const fs::path&) { c.unit_map()->put_at(c.unit_map()->item_at(13, 4), 14, 14); },
       "unit at 14,14 cannot stand on its tile"},
      {[](CAMPAIGN&, const fs::path& folder) {
         const auto file = folder / "_Training 1939" / "Scripts" / "Events" / "victory.txt";
         fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
       },
       "script victory.txt is not the one compiled"},
  };
  for (const CASE& k : cases) {
    test::TempFolder folder;
    const fs::path campaigns = fs::path(folder.host()) / "Campaigns";
    copy_keeping_times(program / "Campaigns", campaigns);
    auto c = training();
    ASSERT_TRUE(c);
    k.damage(*c, campaigns);
    std::ofstream(campaigns / "Training 1939.cgn", std::ios::binary | std::ios::trunc) << store_bytes(c);
    std::string problems;
    for (const auto& p : tools::check_campaigns(folder.host())) problems += p + "\n";
    EXPECT_NE(problems.find(k.problem), std::string::npos) << k.problem << "\n" << problems;
    EXPECT_EQ(problems.find("war_entry.txt"), std::string::npos) << "an untouched script stays valid\n" << problems;
  }
}

TEST(TrainingCampaign, ReadsBackDeepEqualAfterStoring) {
  auto c = training();
  ASSERT_TRUE(c);
  auto again = retrieve_bytes(store_bytes(c));
  ASSERT_TRUE(again);
  EXPECT_TRUE(deep_equal(c, again));
}

// The builder run on a changed copy of the description, into a program
// folder of its own: links to the generated folder's files, which the
// builder and the editor only read, and an empty campaigns folder.
class FaultyDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("qv7_builder_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(root_ / "program" / "Campaigns");
    // The settings are a copy, so that a write to them shows.
    for (const auto& entry : fs::directory_iterator(program)) {
      const fs::path name = entry.path().filename();
      if (name == "editor.ini") fs::copy_file(entry.path(), root_ / "program" / name);
      if (name != "Campaigns" && name != "editor.ini") fs::create_symlink(entry.path(), root_ / "program" / name);
    }
    fs::copy(fs::path(QV7_DATA_FOLDER) / "campaigns" / "training_1939", root_ / "source", fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(root_ / "source" / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    std::ofstream(root_ / "source" / file, std::ios::trunc) << s;
  }
  // The builder's exit status and what it wrote to stderr.
  std::pair<int, std::string> build() {
    const fs::path errors = root_ / "errors.txt";
    const std::string command = "\"" + std::string(QV7_CAMPAIGN_BUILDER) + "\" \"" + (root_ / "source").string() +
                                "\" \"" + (root_ / "program").string() + "\" 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {status, text.str()};
  }
  bool stored() const { return fs::exists(root_ / "program" / "Campaigns" / "Training 1939.cgn"); }
  // The campaign the builder stored; none when the build failed.
  ref<CAMPAIGN> built() {
    const auto [status, errors] = build();
    if (status != 0) {
      ADD_FAILURE() << errors;
      return nullptr;
    }
    return std::dynamic_pointer_cast<CAMPAIGN>(
        retrieve((root_ / "program" / "Campaigns" / "Training 1939.cgn").string()));
  }

  fs::path root_;
};

// The editor saves it in a scratch home: the program folder gains the
// campaign's file and its folder as Save As writes them, and nothing else.
TEST_F(FaultyDescription, TheUnchangedCopyBuilds) {
  const auto file_text = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const auto listing = [](const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      names.insert(fs::relative(entry.path(), folder).string());
    return names;
  };
  const std::set<std::string> before = listing(root_ / "program");
  const auto [status, errors] = build();
  EXPECT_EQ(status, 0) << errors;
  EXPECT_TRUE(stored());
  EXPECT_EQ(file_text(root_ / "program" / "editor.ini"), file_text(program / "editor.ini"));
  std::set<std::string> added;
  for (const std::string& name : listing(root_ / "program"))
    if (!before.count(name)) added.insert(name);
  const std::string folder = "Campaigns/_Training 1939";
  std::set<std::string> expected{"Campaigns/Training 1939.cgn", folder, folder + "/campaign.ini",
                                 folder + "/MapData", folder + "/MapData/map_data.txt", folder + "/Scripts",
                                 folder + "/Scripts/AI", folder + "/Scripts/Events"};
  for (const auto& [family, kind] : {std::pair{"AI", SCRIPT_KIND::ai}, std::pair{"Events", SCRIPT_KIND::event}})
    for (std::int32_t index = 0; index < SCRIPT_FOLDER::script_count(kind); ++index)
      expected.insert(folder + "/Scripts/" + family + "/" + SCRIPT_FOLDER::file_name(kind, index));
  EXPECT_EQ(added, expected);
  EXPECT_TRUE(fs::is_empty(root_ / "campaign_builder_homes"));
}

// A value campaign.txt gives replaces the new campaign's for that country
// alone.
TEST_F(FaultyDescription, ACountrysRuleValuesAreThoseOfANewCampaignUnlessGiven) {
  replace("campaign.txt", "patrons: B 5 2",
          "patrons: B 5 2\nhq attachments: G 2\nhq range: B 1\ncooperative: B 0\nbuild penalty: G 25\n"
          "fortification delay: F 12");
  auto c = built();
  ASSERT_TRUE(c);
  struct VALUES {
    std::int32_t id, attachments, range, penalty, delay, occupation;
    bool cooperative;
  };
  // The campaign's own occupation lines give its four countries 0.
  for (const VALUES v : {VALUES{5, 2, 5, 25, 30, 0, true}, VALUES{12, 3, 1, 50, 30, 0, false},
                         VALUES{2, 5, 5, 10, 12, 0, true}, VALUES{1, 5, 5, 10, 30, 0, true},
                         VALUES{30, 3, 3, 50, 30, 80, true}}) {
    const COUNTRY& k = *c->country_array()->item(v.id);
    SCOPED_TRACE(v.id);
    EXPECT_EQ(k.max_hq_attachments(), v.attachments);
    EXPECT_EQ(k.max_hq_attachment_range(), v.range);
    EXPECT_EQ(k.build_penalty(), v.penalty);
    EXPECT_EQ(k.fortification_delay(), v.delay);
    EXPECT_EQ(k.max_occupational_efficiency(), v.occupation);
    EXPECT_EQ(k.cooperative(), v.cooperative);
  }
  // Benelux follows its own patrons, every other minor those of a new campaign.
  EXPECT_EQ(c->country_array()->item(12)->axis_parent_id(), 5);
  EXPECT_EQ(c->country_array()->item(12)->allied_parent_id(), 2);
  EXPECT_EQ(c->country_array()->item(30)->allied_parent_id(), 1);
  EXPECT_EQ(c->country_array()->item(30)->axis_parent_id(), 5);
}

// A build limit campaign.txt gives replaces the rule tables' for that
// country and type alone, and the type's list holds a name for every unit
// the limit allows.
TEST_F(FaultyDescription, ABuildLimitIsTheRuleTablesUnlessGiven) {
  replace("campaign.txt", "patrons: B 5 2", "patrons: B 5 2\nbuild limit: G 1 60\nbuild limit: F 2 3");
  auto c = built();
  ASSERT_TRUE(c);
  struct LIMIT {
    std::int32_t country, type, limit, ordinals;
  };
  // The tables give a great power 48 corps and 20 armies, France 10 armies.
  for (const LIMIT l : {LIMIT{5, 1, 60, 60}, LIMIT{5, 2, 20, 20}, LIMIT{2, 2, 3, 10}, LIMIT{1, 1, 48, 48}}) {
    SCOPED_TRACE(std::to_string(l.country) + " " + std::to_string(l.type));
    const UNIT_BUILD_STRUCT& build = *c->country_array()->item(l.country)->unit_build_info();
    EXPECT_EQ(E::decode_integer(build.limit_array()->item(l.type)), l.limit);
    std::set<std::string> names;
    for (const std::string& name : build.name_array()->item(l.type)->items()) names.insert(E::decode_string(name));
    for (const std::int32_t n : {1, 21, l.ordinals}) EXPECT_EQ(names.count(catalogue::ordinal(n)) == 1, n <= l.ordinals) << n;
    EXPECT_FALSE(names.count(catalogue::ordinal(l.ordinals + 1)));
  }
}

// A starting headquarters takes the rating the editor gives one placed
// without a rated name, or the one campaign.txt gives its letter.
TEST_F(FaultyDescription, StartingHeadquartersHaveTheUnnamedRatingUnlessGiven) {
  replace("campaign.txt", "unit: H 2 0 French", "unit: H 2 0 French\nhq rating: H 6");
  auto c = built();
  ASSERT_TRUE(c);
  std::map<std::int32_t, std::multiset<std::int32_t>> ratings;  // country -> its headquarters' ratings
  for (std::int32_t y = 0; y < 24; ++y)
    for (std::int32_t x = 0; x < 40; ++x)
      if (auto hq = std::dynamic_pointer_cast<LAND_UNIT>(c->unit_map()->item_at(x, y)); hq && hq->id() == 0)
        ratings[hq->country_id()].insert(hq->hq_rating());
  EXPECT_EQ(ratings[1], (std::multiset<std::int32_t>{3}));
  EXPECT_EQ(ratings[2], (std::multiset<std::int32_t>{6}));
  EXPECT_EQ(ratings[5], (std::multiset<std::int32_t>{3, 3, 3}));
}

TEST_F(FaultyDescription, AScriptErrorStopsTheBuildWithItsExactMessage) {
  replace("Scripts/Events/victory.txt", "#ALIGNMENT= 2", "#ALIGNMENT= 3");
  auto campaign = training();
  ASSERT_TRUE(campaign);
  SCRIPT_CAMPAIGN_CONTEXT context(campaign);
  VICTORY_SCRIPT script;
  const auto victory = root_ / "source" / "Scripts" / "Events" / "victory.txt";
  const auto text = SCRIPT_TEXT::read(plat::program_path(victory.string()));
  ASSERT_FALSE(script.script_verified(context, text));
  const auto [status, errors] = build();
  EXPECT_NE(status, 0);
  EXPECT_NE(errors.find("victory.txt: " + script.last_error_string()), std::string::npos) << errors;
  EXPECT_FALSE(stored());
  EXPECT_FALSE(fs::exists(root_ / "program" / "Campaigns" / "_Training 1939"));
}

// A [terrain] layer of Training's size with one letter on German land.
std::string terrain_layer_with(char letter) {
  std::string layer = "[terrain]\n";
  for (int y = 0; y < 24; ++y) {
    std::string row(40, '.');
    if (y == 5) row[24] = letter;
    layer += row + "\n";
  }
  return layer;
}

TEST_F(FaultyDescription, MapFaultsStopTheBuild) {
  struct CASE {
    std::string file;
    std::string from;
    std::string to;
    std::string message;
  };
  const std::string pairs = " 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0";
  const CASE cases[] = {
      {"campaign.txt", "weather: Temperate 0", "weather: Temperate 0 60/50" + pairs,
       "60/50: the chances add up to more than 100"},
      {"campaign.txt", "weather: Temperate 0", "weather: Temperate 0 10/0", "weather: name climate [8 land pairs"},
      {"campaign.txt", "country: B 12 2 0 7", "country: B 12 2 0 7\neconomy: Q 100 100",
       "economy of country letter Q without a country"},
      {"campaign.txt", "country: B 12 2 0 7", "country: B 12 2 0 7\noccupation: Q 80",
       "occupation of country letter Q without a country"},
      {"campaign.txt", "country: B 12 2 0 7", "country: B 12 2 0 7\noccupation: B 120", "120 is outside 0..100"},
      {"campaign.txt", "patrons: B 5 2", "patrons: F 5 2", "patrons of F, which is no minor"},
      {"campaign.txt", "patrons: B 5 2", "patrons: B 5 2\nhq range: Q 3", "hq range of country letter Q without a country"},
      {"campaign.txt", "patrons: B 5 2", "patrons: B 5 2\ncooperative: B 2", "2 is outside 0..1"},
      {"campaign.txt", "patrons: B 5 2", "patrons: B 5 2\nbuild penalty: B 5\nbuild penalty: B 6",
       "build penalty of B given twice"},
      {"campaign.txt", "patrons: B 5 2", "patrons: B 5 2\nbuild limit: G 13 5", "13 is outside 1..12"},
      {"campaign.txt", "patrons: B 5 2", "patrons: B 5 2\nbuild limit: Q 1 5",
       "build limit of country letter Q without a country"},
      {"map.txt", "[rivers]", terrain_layer_with('f') + "[rivers]", "terrain letter f at 24,5 has no legend"},
      {"campaign.txt", "name: Training 1939", "name: ../Training 1939",
       "'../Training 1939' cannot name a folder of the campaigns"},
      {"campaign.txt", "resource: X 4 12", "resource: X 3 9", "Benelux Every country that owns land needs a capital"},
      {"campaign.txt", "unit: b 1 9 British", "unit: b 1 1 British", "1st British at 13,4 cannot stand"},
      {"campaign.txt", "unit: n 12 1 Benelux", "", "unit letter n at 19,11 has no legend"},
      {"campaign.txt", "unit: H 2 0 French", "unit: H 2 0 French\nhq rating: C 4", "hq rating of C, which is no headquarters"},
      {"campaign.txt", "unit: H 2 0 French", "hq rating: H 4\nunit: H 2 0 French", "hq rating of H, which is no headquarters"},
      {"campaign.txt", "unit: H 2 0 French", "unit: H 2 0 French\nhq rating: H 11", "11 is outside 0..10"},
      {"campaign.txt", "resource: p 0 1", "resource: p 0 4", "picture 4 is not of its kind"},
      {"map.txt", "........................c...............", "........................z...............",
       "river at 24,9 is not a hex digit 1-f on land"},
      {"map.txt", "[weather]", "[weather]\n1111111111111111111111111111111111111111",
       "layer [weather] is not the size of [owners]"},
  };
  for (const CASE& c : cases) {
    TearDown();
    SetUp();
    replace(c.file, c.from, c.to);
    const auto [status, errors] = build();
    EXPECT_NE(status, 0) << c.message;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(stored()) << c.message;
    EXPECT_FALSE(fs::exists(root_ / "program" / "Campaigns" / "_Training 1939")) << c.message;
  }
}

}  // namespace
}  // namespace qv7
