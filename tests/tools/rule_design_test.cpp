/*
 * Runs the data generator once for the whole suite into a temporary folder, loads the combat,
 * terrain, build and unit lists it writes, and checks that their numbers keep the intended balance
 * between unit types and between kinds of ground. The lists live in static members that the tests
 * share and only read, through small accessors fixed on one country. Since loading can leave a
 * list null, each test asserts the lists it uses before touching them. The code is compiled only
 * when QV7_DATAGEN names the generator.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "tools/validate/support_check.hpp"

#ifdef QV7_DATAGEN

namespace qv7::tools {
namespace {

namespace fs = std::filesystem;

// The order matters: the values run from 0 (hq) to 15 (amphibious_transport) and are used directly
// as indexes into the combat and cost arrays. Resources follow from 16.
enum : std::int32_t { hq, corps, army, engineers, paratroops, rockets, tank_group, air_fleet, bombers, battleship,
                      cruiser, carrier, submarine, partisans, transport, amphibious_transport };
// Positions in the terrain list, counted from 1 as i_th does.
enum : std::int32_t { open_ground = 1, forest = 3, mountain = 4, marsh = 5, fortress = 13 };

// Reads the default tables that datagen writes, as the editor would.
class RuleDesign : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path folder = fs::temp_directory_path() /
                            ("qv7_rules_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string command = std::string("\"") + QV7_DATAGEN + "\" \"" + QV7_DATA_FOLDER + "\" \"" + folder.string() + "\"";
    // A failed assertion leaves this function at once, so the four lists then stay null.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto read = [&](const char* name) { return retrieve_bytes(read_text(folder / "Inf" / name)); };
    // The cast gives null when the stored object has another type, which the tests' first
    // assertions catch.
    combat_ = std::dynamic_pointer_cast<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>(read("combat.inf"));
    terrain_ = std::dynamic_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(read("terrain.inf"));
    builds_ = std::dynamic_pointer_cast<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(read("build.inf"));
    units_ = std::dynamic_pointer_cast<GAME_LIST<ref<GAME_OBJECT>>>(retrieve_bytes(read_text(folder / "Snf" / "unit.snf")));
    // The folder can go now, because the lists are already built in memory.
    fs::remove_all(folder);
  }
  static void TearDownTestSuite() {
    combat_.reset();
    terrain_.reset();
    builds_.reset();
    units_.reset();
  }
  // Values of Germany (country 5), a large power.
  static const COMBAT_TARGET_STRUCT& of(std::int32_t type) { return *combat_->i_th(5)->item(type); }
  // Costs are stored encoded, so they must be decoded before they can be compared.
  static std::int32_t cost(std::int32_t type) { return E::decode_integer(builds_->i_th(5)->cost_array()->item(type)); }
  static const TERRAIN_STRUCT& ground(std::int32_t entry) { return *terrain_->i_th(entry); }

  static inline ref<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>> combat_;
  static inline ref<GAME_LIST<ref<TERRAIN_STRUCT>>> terrain_;
  static inline ref<GAME_LIST<ref<UNIT_BUILD_STRUCT>>> builds_;
  static inline ref<GAME_LIST<ref<GAME_OBJECT>>> units_;
};

TEST_F(RuleDesign, TablesReadBack) {
  ASSERT_TRUE(combat_ && terrain_ && builds_ && units_);
  EXPECT_EQ(combat_->count(), 45);
  EXPECT_EQ(terrain_->count(), 13);
  EXPECT_EQ(builds_->count(), 45);
}

TEST_F(RuleDesign, ArmiesStrongerAndDearerThanCorps) {
  ASSERT_TRUE(combat_ && builds_);
  EXPECT_GT(of(army).sa(), of(corps).sa());
  EXPECT_GT(of(army).sd(), of(corps).sd());
  EXPECT_GT(cost(army), cost(corps));
}

// The comparison covers land types only; air and naval units are left out.
TEST_F(RuleDesign, TankGroupsHitHardestOnOpenGroundOnly) {
  ASSERT_TRUE(combat_ && terrain_);
  for (std::int32_t type : {hq, corps, army, engineers, paratroops, rockets, partisans}) {
    EXPECT_GT(of(tank_group).sa(), of(type).sa()) << type;
    EXPECT_GT(of(tank_group).ta(), of(type).ta()) << type;
  }
  EXPECT_EQ(of(tank_group).tt(), 1);  // terrain bonuses against tanks apply
  for (std::int32_t rough : {forest, mountain, marsh}) EXPECT_GT(ground(rough).tdb(), ground(open_ground).tdb());
  EXPECT_GT(cost(tank_group), cost(army));
}

TEST_F(RuleDesign, BombersStrikeResourcesSubsStrikeTransports) {
  ASSERT_TRUE(combat_);
  // Bombers are skipped because the strict comparison would fail against themselves.
  for (std::int32_t type = hq; type <= amphibious_transport; ++type)
    if (type != bombers) { EXPECT_GT(of(bombers).ra(), of(type).ra()) << type; }
  EXPECT_LT(of(bombers).sa(), of(army).sa());
  // A transport has no defence against submarines, warships a strong one.
  EXPECT_GT(of(submarine).na(), 0);
  EXPECT_EQ(of(transport).ud(), 0);
  EXPECT_GE(of(battleship).ud(), 2);
  EXPECT_GE(of(cruiser).ud(), 2);
}

TEST_F(RuleDesign, FortressesAndMountainsHardestToTake) {
  ASSERT_TRUE(terrain_ && combat_);
  for (std::int32_t entry = 1; entry <= 13; ++entry) {
    // Not strict, so the fortress passes against itself and other ground may tie with it.
    EXPECT_LE(ground(entry).sdb(), ground(fortress).sdb()) << entry;
    EXPECT_LE(ground(entry).me(), ground(fortress).me()) << entry;
    if (entry <= 6) { EXPECT_LE(ground(entry).sdb(), ground(mountain).sdb()) << entry; }
  }
  // No entry may have all seven bonuses at -1: that marks ground that halves
  // an attacker's losses.
  for (std::int32_t entry = 1; entry <= 13; ++entry) EXPECT_GE(ground(entry).sdb(), 0) << entry;
  // The fortress resource (16 + 6) defends best of all resources.
  for (std::int32_t kind = 16; kind <= 21; ++kind) EXPECT_LE(of(kind).sd(), of(22).sd()) << kind;
}

// The count is asserted first so that i_th stays within the list. The values are compared through
// the dereferenced pointer, by content and not by identity.
TEST_F(RuleDesign, PrototypesCarryTheirCountrysValues) {
  ASSERT_TRUE(units_ && combat_);
  ASSERT_EQ(units_->count(), 272);
  for (std::int32_t position = 1; position <= 272; ++position) {
    auto unit = std::dynamic_pointer_cast<UNIT>(units_->i_th(position));
    ASSERT_TRUE(unit);
    EXPECT_EQ(*unit->combat_target_info(), of(unit->id())) << position;
    EXPECT_EQ(unit->action_points(), of(unit->id()).ap()) << position;
  }
}

}  // namespace
}  // namespace qv7::tools

#endif
