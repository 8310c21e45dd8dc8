// The first message of the checks of the resource, territory, supply,
// victory and unit scripts, and the position and condition key tests of the
// opponent's scripts.

#include <gtest/gtest.h>

#include "common/model/campaign.hpp"
#include "common/scripts/position_condition_checks.hpp"
#include "common/scripts/resource_script.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/supply_script.hpp"
#include "common/scripts/territory_script.hpp"
#include "common/scripts/unit_script.hpp"
#include "common/scripts/victory_script.hpp"
#include "tests/scripts/script_test_support.hpp"

namespace qv7::test {
namespace {

// Each case starts from one passing block and changes only what it needs, so the expected text
// shows which check speaks first. Where a script holds two faults, the case pins the order of the
// checks: swapping two checks would change the reported message even though the same scripts are
// refused. An empty expected text means that the script passes.
TEST(ResourceScriptCheck, FirstMessageOfEachFault) {
  // This block has to pass by itself, because a fault in it could hide the one a case plants. The
  // cases rely on the map too: 2,2 is a resource of country 2, 6,2 is a resource of another
  // country, and 3,3 holds none.
  const LINES v{"#NAME= R",       "#POPUP= p",    "#FLAG= 0",          "#TYPE= 0",       "#AI= 0",
                "#COUNTRY_ID= 2", "#TRIGGER= 10", "#DATE= 1939/09/01", "#RESOURCE= 2,2", "#TRIGGER_RESOURCE= 4,2"};
  auto m = [](int n, const std::string& body) { return block_message("Resource Event(", n, body); };
  // Syntax goes key by key over the whole script. Block 1 has a malformed trigger resource and
  // block 2 a malformed resource, yet block 2 is reported, because #RESOURCE= is parsed in all
  // blocks first. Values keep the same order of keys: in the last case the trigger resource 3,3
  // does not exist, but the added #RESOURCE= 6,2 is reported before it.
  expect_messages<RESOURCE_SCRIPT>(
      "resource.txt",
      {
          {"valid", script({v}), ""},
          {"no trigger resource", script({without(v, "#TRIGGER_RESOURCE=")}),
           m(1, "Could not find #TRIGGER_RESOURCE=")},
          {"5a over all blocks before 5b", script({with(v, "#TRIGGER_RESOURCE=", "4"), with(v, "#RESOURCE=", "2")}),
           m(2, "Invalid #RESOURCE= 2;  expected format #RESOURCE= x,y")},
          {"trigger resource form", script({with(v, "#TRIGGER_RESOURCE=", "4")}),
           m(1, "Invalid #TRIGGER_RESOURCE= 4\nExpected format #TRIGGER_RESOURCE= x,y")},
          {"country 7 after flag, type and ai", script({with(v, "#COUNTRY_ID=", "7")}),
           m(1, "Invalid #COUNTRY_ID value")},
          {"another country's resource", script({with(v, "#RESOURCE=", "6,2")}),
           m(1, "Invalid #RESOURCE= 6,2;  does not match #COUNTRY_ID")},
          {"no resource", script({with(v, "#RESOURCE=", "3,3")}),
           m(1, "Invalid #RESOURCE= 3,3;  map resource not found")},
          {"trigger resources after every resource",
           script({plus(with(v, "#TRIGGER_RESOURCE=", "3,3"), "#RESOURCE= 6,2")}),
           m(1, "Invalid #RESOURCE= 6,2;  does not match #COUNTRY_ID")},
      });
}

TEST(TerritoryScriptCheck, FirstMessageOfEachFault) {
  // Country 10 is an inactive minor that owns both positions. It also stands as its own
  // #TRANSFER_ID=, which is accepted, so the base block covers that edge as well.
  const LINES v{"#NAME= T",        "#POPUP= p",          "#FLAG= 0",          "#TYPE= 0",
                "#AI= 0",          "#COUNTRY_ID= 10",    "#TRANSFER_ID= 10",  "#TRIGGER= 5",
                "#DATE= 1940/1/1", "#MAP_POSITION= 6,2", "#MAP_POSITION= 5,5"};
  auto m = [](int n, const std::string& body) { return block_message("Territory Event(", n, body); };
  // The country rule has two stages with separate texts: 2 is refused as a major, while 11 is a
  // minor but already active. For tiles, 2,2 fails on its owner and 5,8 fails as a capital. The
  // port at 6,4 passes, so a resource on the tile is not a fault in itself.
  expect_messages<TERRITORY_SCRIPT>(
      "territory.txt", {
                           {"valid, transfer to itself", script({v}), ""},
                           {"a major power", script({with(v, "#COUNTRY_ID=", "2")}),
                            m(1, "Invalid #COUNTRY_ID value.  #COUNTRY_ID must be a minor")},
                           {"an active minor", script({with(v, "#COUNTRY_ID=", "11")}),
                            m(1, "Invalid #COUNTRY_ID must be an inactive minor")},
                           {"transfer 0", script({with(v, "#TRANSFER_ID=", "0")}), m(1, "Invalid #TRANSFER_ID value")},
                           {"trigger 101", script({with(v, "#TRIGGER=", "101")}), m(1, "Invalid #TRIGGER value")},
                           {"another country's tile", script({with(v, "#MAP_POSITION=", "2,2")}),
                            m(1, "Invalid #MAP_POSITION= 2,2;  does not match #COUNTRY_ID")},
                           {"a capital", script({with(v, "#MAP_POSITION=", "5,8")}),
                            m(1, "Invalid #MAP_POSITION= 5,8;  cannot be a capital")},
                           {"a port", script({with(v, "#MAP_POSITION=", "6,4")}), ""},
                       });
}

TEST(SupplyScriptCheck, FirstMessageOfEachFault) {
  // The destination range [0, 10] sits on both limits, so a check that wrongly excluded 0 or 10
  // would already fail the valid case. Season 4 is likewise accepted while 5 is refused.
  const LINES v{"#NAME= S",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 0",
                "#AI= 0",
                "#COUNTRY_ID= 2",
                "#TRIGGER= 5",
                "#SEASON_FLAG= 4",
                "#DATE= 1940/1/1",
                "#SOURCE_POSITION= 5,5 [14]",
                "#DESTINATION_RESOURCE= 2,2 [0, 10]"};
  auto m = [](int n, const std::string& body) { return block_message("Supply Event(", n, body); };
  // The three source syntax cases share this ending. The destination message cannot use it, since
  // it puts a line break before its expected format instead of a semicolon.
  const std::string source_form = ";  expected format #SOURCE_POSITION= x,y [unit_id]";
  // A blank source passes but a missing source line does not, so the key must be present even when
  // unused. Position comes before detail: -1,5 [13] is reported as off the map, not for its unit,
  // and 3,3 [-1, 5] for its lacking resource, not for its minimum. Minimum and maximum are each
  // held against their own limit and not against each other, so [7, 2] passes.
  expect_messages<SUPPLY_SCRIPT>(
      "supply.txt",
      {
          {"valid", script({v}), ""},
          {"empty source", script({with(v, "#SOURCE_POSITION=", "  ")}), ""},
          {"no source line", script({without(v, "#SOURCE_POSITION=")}), m(1, "Could not find #SOURCE_POSITION=")},
          {"source without group", script({with(v, "#SOURCE_POSITION=", "12,5")}),
           m(1, "Invalid #SOURCE_POSITION= 12,5" + source_form)},
          {"source with two groups", script({with(v, "#SOURCE_POSITION=", "12,5 [3] [4]")}),
           m(1, "Invalid #SOURCE_POSITION= 12,5 [3] [4]" + source_form)},
          {"5a over all blocks before 5b",
           script({with(v, "#DESTINATION_RESOURCE=", "2,2"), with(v, "#SOURCE_POSITION=", "1")}),
           m(2, "Invalid #SOURCE_POSITION= 1" + source_form)},
          {"destination without group", script({with(v, "#DESTINATION_RESOURCE=", "2,2")}),
           m(1, "Invalid #DESTINATION_RESOURCE= 2,2\nExpected format #DESTINATION_RESOURCE= x,y [min, max]")},
          {"season 5", script({with(v, "#SEASON_FLAG=", "5")}), m(1, "Invalid #SEASON_FLAG value")},
          {"partisans at the source", script({with(v, "#SOURCE_POSITION=", "5,5 [13]")}),
           m(1, "Invalid #SOURCE_POSITION= 5,5 [13];  invalid unit_id value")},
          {"source off the map before its unit", script({with(v, "#SOURCE_POSITION=", "-1,5 [13]")}),
           m(1, "Invalid #SOURCE_POSITION= -1,5 [13];  out of map range")},
          {"destination without resource", script({with(v, "#DESTINATION_RESOURCE=", "3,3 [-1, 5]")}),
           m(1, "Invalid #DESTINATION_RESOURCE= 3,3 [-1, 5];  map resource not found")},
          {"min -1", script({with(v, "#DESTINATION_RESOURCE=", "2,2 [-1, 5]")}),
           m(1, "Invalid #DESTINATION_RESOURCE= 2,2 [-1, 5];  invalid min value;  expected >= 0")},
          {"max 11", script({with(v, "#DESTINATION_RESOURCE=", "2,2 [3, 11]")}),
           m(1, "Invalid #DESTINATION_RESOURCE= 2,2 [3, 11];  invalid max value;  expected <= 10")},
          {"min above max", script({with(v, "#DESTINATION_RESOURCE=", "2,2 [7, 2]")}), ""},
      });
}

TEST(VictoryScriptCheck, FirstMessageOfEachFault) {
  // Victory blocks need no #COUNTRY_ID=, so the valid case can add one with the value x and still
  // pass: the key is not read. The tile 9,1 counts as land here although it also touches water.
  const LINES v{"#NAME= V",      "#POPUP= p",     "#FLAG= 0",        "#TYPE= 0",           "#AI= 0",
                "#TRIGGER= 100", "#ALIGNMENT= 2", "#DATE= 1945/5/8", "#MAP_POSITION= 2,2", "#MAP_POSITION= 9,1"};
  auto m = [](int n, const std::string& body) { return block_message("Victory Event(", n, body); };
  // A tab before the 1 makes the alignment not a number, which has its own text without the value,
  // whereas 0 is a number outside the range. A bracket group after 5,7 is refused as syntax,
  // because these positions take plain x,y.
  expect_messages<VICTORY_SCRIPT>(
      "victory.txt",
      {
          {"valid, land and water tile", script({plus(v, "#COUNTRY_ID= x")}), ""},
          {"alignment 0", script({with(v, "#ALIGNMENT=", "0")}), m(1, "Invalid #ALIGNMENT value")},
          {"alignment after a tab", script({with(v, "#ALIGNMENT=", "\t1")}), m(1, "#ALIGNMENT is not a valid number")},
          {"water", script({with(v, "#MAP_POSITION=", "8,8")}),
           m(1, "Invalid #MAP_POSITION= 8,8;  must be a LAND tile")},
          {"bracket group", script({with(v, "#MAP_POSITION=", "5,7 [2]")}),
           m(1, "Invalid #MAP_POSITION= 5,7 [2];  expected format #MAP_POSITION= x,y")},
      });
}

TEST(UnitScriptCheck, FirstMessageOfEachFault) {
  // The condition line is deliberately odd: its ranges [5, 2] and [-1, -5] run backwards and below
  // zero. It still passes, so the check does not compare the two ends of a range.
  const LINES v{"#NAME= U",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 0",
                "#AI= 0",
                "#COUNTRY_ID= 2",
                "#TRIGGER= 5",
                "#DESTINATION_RESOURCE= 2,2",
                "#DATE= 1940/1/1",
                "#CONDITION_POSITION= 4,3 [5, 2] [-1, -5] [1]",
                "#UNIT= 2 [10] [1.5] [3rd Army]"};
  auto m = [](int n, const std::string& body) { return block_message("Unit Event(", n, body); };
  // Builds a case from the unit line alone. The value serves as the case name, as the replaced
  // line and as the quoted part of the message, so the three cannot drift apart. An empty reason
  // means that the unit passes.
  auto unit = [&](const std::string& value, const std::string& reason) {
    return CHECK_CASE{value, script({with(v, "#UNIT=", value)}),
                reason.empty() ? "" : m(1, "Invalid #UNIT= " + value + reason)};
  };
  // Syntax covers all blocks before any value is judged, so block 3's destination beats block 1's
  // month 0. Values then go block by block, so block 1's strength beats block 2's flag. The
  // strength limit grows with experience: 11 fails at 0, while at 2.5 the unit may have 12 but not
  // 13. At -0.5 even 10 is too strong, so strength is reported before experience. 1e400 exceeds a
  // double, yet must end as an experience fault and not as bad syntax.
  std::vector<CHECK_CASE> cases{
      {"valid", script({v}), ""},
      {"no unit", script({without(v, "#UNIT=")}), m(1, "Could not find #UNIT=")},
      {"destination syntax of block 3 before the date of block 1",
       script({with(v, "#DATE=", "1940/0/1"), v, plus(v, "#DESTINATION_RESOURCE= 2")}),
       m(3, "Invalid #DESTINATION_RESOURCE= 2;  expected format #DESTINATION_RESOURCE= x,y")},
      {"condition with four groups", script({with(v, "#CONDITION_POSITION=", "4,3 [0, 3] [1, 5] [1] [0]")}),
       m(1,
         "Invalid #CONDITION_POSITION= 4,3 [0, 3] [1, 5] [1] [0]\nExpected format #CONDITION_POSITION= x,y "
         "[min_range, max_range] [min_units, max_units] [alignment]")},
      {"two groups", script({with(v, "#UNIT=", "1 [10] [1.5]")}),
       m(1, "Invalid #UNIT= 1 [10] [1.5];  expected format #UNIT= unit_id [strength] [experience] [name]")},
      {"experience not a number", script({with(v, "#UNIT=", "1 [10] [x] [Name]")}),
       m(1, "Invalid #UNIT= 1 [10] [x] [Name];  expected format #UNIT= unit_id [strength] [experience] [name]")},
      {"destination on oil", script({with(v, "#DESTINATION_RESOURCE=", "2,4")}),
       m(1, "Invalid #DESTINATION_RESOURCE= 2,4;  must be either a port, city or fortress")},
      {"destination without resource", script({with(v, "#DESTINATION_RESOURCE=", "3,3")}),
       m(1, "Invalid #DESTINATION_RESOURCE= 3,3;  map resource not found")},
      {"condition alignment 3", script({with(v, "#CONDITION_POSITION=", "4,3 [0, 3] [1, 5] [3]")}),
       m(1, "Invalid #CONDITION_POSITION= 4,3 [0, 3] [1, 5] [3];  invalid alignment value")},
      {"unit fault of block 1 before flag of block 2",
       script({with(v, "#UNIT=", "1 [11] [0] [A]"), with(v, "#FLAG=", "2")}),
       m(1, "Invalid #UNIT= 1 [11] [0] [A];  invalid strength value")},
      unit("10 [8] [0] [Fleet]", ";  Type (Water) does not match #DESTINATION_RESOURCE type (Land)"),
      unit("20 [8] [0] [Fleet]", ";  Type (Water) does not match #DESTINATION_RESOURCE type (Land)"),
      unit("13 [8] [0] [Band]", ";  invalid unit_id value"),
      unit("1 [12] [2.5] [A]", ""),
      unit("1 [13] [2.5] [A]", ";  invalid strength value"),
      unit("1 [10] [-0.5] [A]", ";  invalid strength value"),
      unit("1 [10] [5] [A]", ""),
      unit("1 [10] [5.01] [A]", ";  invalid experience value"),
      unit("1 [1] [1e30] [A]", ";  invalid experience value"),
      unit("1 [1] [1e400] [A]", ";  invalid experience value"),
      unit("1 [10] [1] [a*b]", ";  invalid unit name"),
      unit("1 [10] [1] []", ""),
  };
  expect_messages<UNIT_SCRIPT>("unit.txt", cases);
}

// The two steps are called separately here, as static functions: syntax needs only the key and its
// text, values also needs the campaign for its map. Both return no value when there is nothing to
// report.
TEST(PositionConditionChecks, SyntaxAndValues) {
  using P = POSITION_CONDITION_CHECKS;
  const ref<CAMPAIGN> campaign = script_campaign();
  // An empty position is accepted by both steps, so a block may carry the key without naming a
  // tile.
  EXPECT_EQ(P::syntax("#FRIENDLY_POSITION=", ""), std::nullopt);
  EXPECT_EQ(P::values(*campaign, "#FRIENDLY_POSITION=", ""), std::nullopt);
  EXPECT_EQ(P::syntax("#FRIENDLY_POSITION=", "12"),
            "Invalid #FRIENDLY_POSITION= 12;  expected format #FRIENDLY_POSITION= x,y");
  EXPECT_EQ(P::values(*campaign, "#FRIENDLY_POSITION=", "3,9"), "Invalid #FRIENDLY_POSITION= 3,9;  out of map range");
  EXPECT_EQ(P::values(*campaign, "#FRIENDLY_POSITION=", "8,8"),
            "Invalid #FRIENDLY_POSITION= 8,8;  must be a valid land tile");
  EXPECT_EQ(P::values(*campaign, "#FRIENDLY_POSITION=", "9,1"), std::nullopt);

  // The value takes three groups of one number each; joining two of them as [1, 50] is refused.
  EXPECT_EQ(P::syntax("#VARIABLE_CONDITION=", "5 [1] [50] [0]"), std::nullopt);
  EXPECT_EQ(P::syntax("#VARIABLE_CONDITION=", "5 [1, 50] [0]"),
            "Invalid #VARIABLE_CONDITION= 5 [1, 50] [0]\nExpected format #VARIABLE_CONDITION= country_id "
            "[political_alignment, activation%] [surrendered_flag]");
  EXPECT_EQ(P::values(*campaign, "#VARIABLE_CONDITION=", "5 [3] [50] [0]"),
            "Invalid #VARIABLE_CONDITION= 5 [3] [50] [0];  invalid political_alignment value");

  EXPECT_EQ(P::syntax("#TACTICAL_CONDITION=", "2,2 [1] [2]"),
            "Invalid #TACTICAL_CONDITION= 2,2 [1] [2]\nExpected format #TACTICAL_CONDITION= x,y [tactical_id]");
  // The id is refused at 4, on a tile whose resource is acceptable, so the message can only come
  // from the id.
  EXPECT_EQ(P::values(*campaign, "#TACTICAL_CONDITION=", "2,2 [4]"),
            "Invalid #TACTICAL_CONDITION= 2,2 [4];  invalid tactical_id");
  EXPECT_EQ(P::values(*campaign, "#TACTICAL_CONDITION=", "3,3 [1]"),
            "Invalid #TACTICAL_CONDITION= 3,3 [1];  map resource not found");
  EXPECT_EQ(P::values(*campaign, "#TACTICAL_CONDITION=", "2,4 [1]"),
            "Invalid #TACTICAL_CONDITION= 2,4 [1];  resource must be: port, city, capital, fortress");
  // Id 3 at 0,0 passes without a resource message, unlike id 1 at 3,3 above.
  EXPECT_EQ(P::values(*campaign, "#TACTICAL_CONDITION=", "0,0 [3]"), std::nullopt);

  // Leaving out the alignment group is a syntax fault; all three groups are required.
  EXPECT_EQ(P::syntax("#CANCEL_POSITION=", "2,2 [0, 3] [1, 5]"),
            "Invalid #CANCEL_POSITION= 2,2 [0, 3] [1, 5]\nExpected format #CANCEL_POSITION= x,y [min_range, "
            "max_range] [min_units, max_units] [alignment]");
  // Reversed and negative ranges pass here as in the unit script. Among the groups, the alignment
  // is the one these cases see refused: 2 passes and 3 does not.
  EXPECT_EQ(P::values(*campaign, "#ACTIVATE_POSITION=", "2,2 [5, 2] [-1, -4] [2]"), std::nullopt);
  EXPECT_EQ(P::values(*campaign, "#ACTIVATE_POSITION=", "2,2 [0, 3] [1, 4] [3]"),
            "Invalid #ACTIVATE_POSITION= 2,2 [0, 3] [1, 4] [3];  invalid alignment value");
}

}  // namespace
}  // namespace qv7::test
