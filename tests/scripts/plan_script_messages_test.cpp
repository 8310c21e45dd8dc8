// The first message of the plan script checks, as the author reads it: the
// passes in their order, the number, form and value rules the plan kinds
// share, and each kind's rules for its goal and friendly positions.

#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fortification.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/amphibious_minor_script.hpp"
#include "common/scripts/fleet_script.hpp"
#include "common/scripts/fortification_script.hpp"
#include "common/scripts/garrison_script.hpp"
#include "common/scripts/offensive_script.hpp"
#include "common/scripts/transport_minor_script.hpp"
#include "common/store/object_store.hpp"
#include "tests/scripts/script_test_support.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

// An offensive of Germany on the city (6,2) of the script campaign.
const LINES kBuildUp{"#NAME= Drive",
                     "#POPUP= p",
                     "#FLAG= 1",
                     "#TYPE= 0",
                     "#COUNTRY_ID= 2",
                     "#TRIGGER= 100",
                     "#LEVEL= 4",
                     "#SIZE= 0",
                     "#BUILD_LENGTH= 3",
                     "#LENGTH= 5",
                     "#GOAL_POSITION= 6,2",
                     "#DATE= 1940/5/10",
                     "#STEAL= 3",
                     "#FRIENDLY_POSITION= 2,3",
                     "#VARIABLE_CONDITION= 5 [1] [50] [0]",
                     "#TACTICAL_CONDITION= 4,2 [2]",
                     "#ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [1]",
                     "#CANCEL_POSITION= 4,3 [-1, 3] [1, -5] [2]"};

// Derives the garrison block from the offensive one, so both share their condition lines, date and
// trigger. The goal is taken out and added again, which moves it to the end of the block with the
// position 2,2. The fortification test builds on this block too.
LINES garrison_block() {
  LINES lines = without(without(without(without(kBuildUp, "#SIZE="), "#BUILD_LENGTH="), "#STEAL="), "#GOAL_POSITION=");
  return plus(lines, "#GOAL_POSITION= 2,2");
}

// Expected text for a fault in block n of an offensive script, counted from 1.
std::string offensive(int n, const std::string& body) { return block_message("Offensive Event(", n, body); }

// Missing keys are looked for in all blocks first, then come the numbers, the forms of goals and
// dates, the forms of friendly positions and conditions, and finally the values. A row with faults
// in two blocks therefore expects the fault of the earlier pass, even when it stands in the later
// block.
TEST(PlanScriptCheck, PassesInOrderAndTheSharedRules) {
  const LINES v = kBuildUp;
  expect_messages<OFFENSIVE_SCRIPT>(
      "offensive.txt",
      {
          {"valid, two blocks", script({v, v}), ""},
          {"empty file", "", ""},
          {"only text outside blocks", "#FLAG= 7\n", ""},
          {"second opening", "{\n\n{\n}\n}\n", file_message("offensive.txt", "Line(3):  found {;  expected }")},
          {"closing first", "}\n", file_message("offensive.txt", "Line(1):  found };  expected {")},
          {"open at the end", script({v}) + "{\n", file_message("offensive.txt", "(End of File):  expected }")},
          {"a missing key in block 2 beats a bad value in block 1",
           script({with(v, "#LEVEL=", "5"), without(v, "#STEAL=")}), offensive(2, "Could not find #STEAL=")},
          {"the name is looked for first", script({without(v, "#NAME=")}), offensive(1, "Could not find #NAME=")},
          {"flag +1 and a blank", script({with(v, "#FLAG=", "+1 ")}), ""},
          {"flag 1x", script({with(v, "#FLAG=", "1x")}), offensive(1, "#FLAG is not a valid number")},
          {"steal is a number key", script({with(v, "#STEAL=", "")}), offensive(1, "#STEAL is not a valid number")},
          {"number beyond 32 bits", script({with(v, "#SIZE=", "2147483648")}),
           offensive(1, "#SIZE is not a valid number")},
          {"indented level", script({plus(without(v, "#LEVEL="), "  #LEVEL= 4")}),
           offensive(1, "#LEVEL is not a valid number")},
          {"build length before length", script({plus(without(v, "#BUILD_LENGTH="), "#BUILD_LENGTH= x")}),
           offensive(1, "#BUILD_LENGTH is not a valid number")},
          {"goal form", script({with(v, "#GOAL_POSITION=", "6;2")}),
           offensive(1, "Invalid #GOAL_POSITION= 6;2;  expected format #GOAL_POSITION= x,y")},
          {"empty goal and friendly lines", script({plus(plus(v, "#GOAL_POSITION="), "#FRIENDLY_POSITION=  ")}), ""},
          {"a bad date in block 3 before a friendly form in block 1",
           script({with(v, "#FRIENDLY_POSITION=", "2;3"), v, with(v, "#DATE=", "1940/2/30")}),
           offensive(3, "Invalid #DATE= 1940/2/30;  expected format #DATE=yyyy/mm/dd")},
          {"friendly form", script({with(v, "#FRIENDLY_POSITION=", "2;3")}),
           offensive(1, "Invalid #FRIENDLY_POSITION= 2;3;  expected format #FRIENDLY_POSITION= x,y")},
          {"variable condition in two groups", script({with(v, "#VARIABLE_CONDITION=", "5 [1, 50] [0]")}),
           offensive(1, "Invalid #VARIABLE_CONDITION= 5 [1, 50] [0]")},
          {"empty tactical condition", script({with(v, "#TACTICAL_CONDITION=", "")}),
           offensive(1, "Invalid #TACTICAL_CONDITION= \nExpected format #TACTICAL_CONDITION= x,y [tactical_id]")},
          {"cancel form", script({with(v, "#CANCEL_POSITION=", "4,3 [0, 3] [1, 5]")}),
           offensive(1, "Invalid #CANCEL_POSITION= 4,3 [0, 3] [1, 5]\nExpected format #CANCEL_POSITION= x,y "
                        "[min_range, max_range] [min_units, max_units] [alignment]")},
          {"flag 2", script({with(v, "#FLAG=", "2")}), offensive(1, "Invalid #FLAG value")},
          {"type 3", script({with(v, "#TYPE=", "3")}), offensive(1, "Invalid #TYPE value")},
          {"country 7", script({with(v, "#COUNTRY_ID=", "7")}), offensive(1, "Invalid #COUNTRY_ID value")},
          {"country 0", script({with(v, "#COUNTRY_ID=", "0")}), offensive(1, "Invalid #COUNTRY_ID value")},
          {"trigger 101", script({with(v, "#TRIGGER=", "101")}), offensive(1, "Invalid #TRIGGER value")},
          {"level 5", script({with(v, "#LEVEL=", "5")}), offensive(1, "Invalid #LEVEL value")},
          {"length -1", script({with(v, "#LENGTH=", "-1")}), offensive(1, "Invalid #LENGTH value")},
          {"steal 4", script({with(v, "#STEAL=", "4")}), offensive(1, "Invalid #STEAL value")},
          {"keys in list order: trigger before goal",
           script({with(with(v, "#TRIGGER=", "101"), "#GOAL_POSITION=", "2,4")}),
           offensive(1, "Invalid #TRIGGER value")},
          {"keys in list order: goal before steal", script({with(with(v, "#STEAL=", "4"), "#GOAL_POSITION=", "2,4")}),
           offensive(1, "Invalid #GOAL_POSITION= 2,4;  resource must be: city, capital, fortress")},
          {"goal on oil", script({with(v, "#GOAL_POSITION=", "2,4")}),
           offensive(1, "Invalid #GOAL_POSITION= 2,4;  resource must be: city, capital, fortress")},
          {"goal without resource", script({with(v, "#GOAL_POSITION=", "3,3")}),
           offensive(1, "Invalid #GOAL_POSITION= 3,3;  map resource not found")},
          {"second goal on a fortification", script({plus(v, "#GOAL_POSITION= 2,6")}),
           offensive(1, "Invalid #GOAL_POSITION= 2,6;  resource must be: city, capital, fortress")},
          {"goal on the capital in the last inner row", script({with(v, "#GOAL_POSITION=", "5,8")}), ""},
          {"friendly in row 0 and the last row of an even column",
           script({plus(with(v, "#FRIENDLY_POSITION=", "0,0"), "#FRIENDLY_POSITION= 4,9")}), ""},
          {"friendly in the last row of an odd column", script({with(v, "#FRIENDLY_POSITION=", "3,9")}),
           offensive(1, "Invalid #FRIENDLY_POSITION= 3,9;  out of map range")},
          {"friendly at sea", script({with(v, "#FRIENDLY_POSITION=", "8,4")}),
           offensive(1, "Invalid #FRIENDLY_POSITION= 8,4;  must be a valid land tile")},
          {"variable condition country 7", script({with(v, "#VARIABLE_CONDITION=", "7 [1] [50] [0]")}),
           offensive(1, "Invalid #VARIABLE_CONDITION= 7 [1] [50] [0];  invalid country_id value")},
          {"tactical condition on oil", script({with(v, "#TACTICAL_CONDITION=", "2,4 [1]")}),
           offensive(1, "Invalid #TACTICAL_CONDITION= 2,4 [1];  resource must be: port, city, capital, fortress")},
          {"activate alignment 3", script({with(v, "#ACTIVATE_POSITION=", "4,3 [0, 3] [1, 5] [3]")}),
           offensive(1, "Invalid #ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [3];  invalid alignment value")},
      });
}

// The goal range on a 20 x 10 map: off the frame, and off row 0 in the even
// columns.
TEST(PlanScriptCheck, GoalRangeOnBothColumnParities) {
  CampaignBuilder b(20, 10);
  // The land covers all 20 columns and 10 rows, so a goal can be refused for its coordinates only
  // and not for lying at sea.
  b.land(0, 0, 19, 9, 2);
  b.side(2, 1);
  // The block's tactical condition names the tile 4,2, and a condition on a tile without a
  // resource is refused. Without this resource the goals that should pass would fail on that line
  // instead.
  b.resource(4, 2, 0);
  const ref<CAMPAIGN> campaign = b.campaign();
  // Swaps in the goal under test and leaves the rest of the block valid, so a message can come
  // from nothing but the goal.
  auto garrison = [](const std::string& goal) {
    return script({with(garrison_block(), "#GOAL_POSITION=", goal)});
  };
  auto out = [](const std::string& goal) {
    return block_message("Garrison Event(", 1, "Invalid #GOAL_POSITION= " + goal + ";  out of map range");
  };
  std::vector<CHECK_CASE> cases;
  // Columns 0 and 19 are the frame, and -1 and 20 lie beyond the map. Row 9 is refused in both
  // kinds of column, while row 0 is refused in column 2, an even one.
  for (const char* goal : {"0,5", "19,5", "2,0", "2,9", "3,9", "-1,4", "20,4"})
    cases.push_back({goal, garrison(goal), out(goal)});
  // The counterparts that must pass: row 0 is open to the odd columns 1 and 3, row 8 is the last
  // inner row, and column 18 is the last inner column. Goals thus run over columns 1 to 18, with
  // rows 0 to 8 in odd columns and 1 to 8 in even ones.
  for (const char* goal : {"3,0", "2,8", "1,0", "18,1"}) cases.push_back({goal, garrison(goal), ""});
  // Two script texts are joined here, and the block count runs on across them, so the bad length
  // is reported for block 2.
  cases.push_back({"length -1 in block 2", garrison("3,3") + script({with(garrison_block(), "#LENGTH=", "-1")}),
                   block_message("Garrison Event(", 2, "Invalid #LENGTH value")});
  // A negative size would be a bad value if the key were read, so passing shows that the garrison
  // check ignores the line.
  cases.push_back({"a #SIZE= line is no key of garrison.txt",
                   script({plus(garrison_block(), "#SIZE= -4")}), ""});
  expect_messages<GARRISON_SCRIPT>("garrison.txt", cases, campaign);
}

// Each #EDGE= value from 0 to 7 sets the bit of that number, and the resulting set must equal the
// edge set of a stored fortification. The values 0 and 3 give 1 + 8 = 9, and 0 and 1 give 1 + 2 =
// 3. Both have a prototype, whereas 0 alone gives 1, which has none.
TEST(PlanScriptCheck, FortificationEdgesAgainstThePrototypes) {
  // Prototypes, stored as the program folder holds them: a port, a fortress
  // with the set 6, fortifications with the edge sets 9 and 3, and a
  // fortification with the set 12.
  TempFolder program;
  program.write("Snf/keep", "");
  auto prototypes = std::make_shared<GAME_LIST<ref<GAME_OBJECT>>>();
  // This entry is a plain RESOURCE and no FORTIFICATION, so the search has to get past an entry of
  // another type before it reaches the edge sets.
  prototypes->extend(std::make_shared<RESOURCE>());
  // Each pair is the kind and its edge set. Kind 5 is the one the check accepts; the set 6 is
  // stored under kind 6 alone, so that a match on the edges without the kind would show up as a
  // wrongly accepted script.
  for (const auto& [kind, edges] : std::vector<std::pair<int, int>>{{6, 6}, {5, 9}, {5, 3}, {5, 12}}) {
    auto prototype = std::make_shared<FORTIFICATION>();
    prototype->set_id(kind);
    prototype->set_edge_id(edges);
    prototypes->extend(prototype);
  }
  // The check finds the prototypes through the program folder, which is handed to the first
  // expect_messages call below. The last call of this test leaves the folder out, and the same
  // edge set 9 is then refused.
  store(prototypes, program.program() + "Snf\\resource.snf");

  // The length goes and a first edge line comes in. The goal moves to 3,3, an empty tile, because
  // a fortification may not be planned on a tile that already has a resource.
  const LINES v = with(plus(without(garrison_block(), "#LENGTH="), "#EDGE= 0"), "#GOAL_POSITION=", "3,3");
  const LINES nine = plus(v, "#EDGE= 3");
  auto fort = [](const std::string& body) { return block_message("Fortification Event(", 1, body); };
  // Replacing a key changes its first line only, so the block with 0 and 3 becomes 2 and 3, giving
  // 4 + 8 = 12, the last prototype in the list. In the same way 1 and 2 give 2 + 4 = 6, which only
  // the fortress has. The first edge line is read as a number and may not be empty, while an empty
  // later line is skipped and a later "2x" counts as an invalid value. A repeated 3 leaves the set
  // at 9, so values are combined as bits and not added up.
  expect_messages<FORTIFICATION_SCRIPT>(
      "fortification.txt",
      {
          {"0 and 3 give 9", script({nine}), ""},
          {"a value given twice sets one bit", script({plus(nine, "#EDGE= 3")}), ""},
          {"an empty later line adds nothing", script({plus(nine, "#EDGE=")}), ""},
          {"0 and 1 give 3", script({plus(v, "#EDGE= 1")}), ""},
          {"an empty first line is no number", script({plus(without(v, "#EDGE="), "#EDGE=")}),
           fort("#EDGE is not a valid number")},
          {"edge 8", script({plus(v, "#EDGE= 8")}), fort("Invalid #EDGE= 8;  invalid value")},
          {"edge -1", script({with(v, "#EDGE=", "-1")}), fort("Invalid #EDGE= -1;  invalid value")},
          {"a later line that is no number", script({plus(nine, "#EDGE= 2x")}),
           fort("Invalid #EDGE= 2x;  invalid value")},
          {"no prototype carries 1", script({v}), fort("Invalid #EDGE= combination of values")},
          {"12 after the others", script({with(plus(v, "#EDGE= 3"), "#EDGE=", "2")}), ""},
          {"a fortress's set is no fortification's", script({with(plus(v, "#EDGE= 2"), "#EDGE=", "1")}),
           fort("Invalid #EDGE= combination of values")},
          {"goal on the fortification", script({with(nine, "#GOAL_POSITION=", "2,6")}),
           fort("Invalid #GOAL_POSITION= 2,6;  cannot be a resource position")},
          {"goal on an empty tile", script({with(nine, "#GOAL_POSITION=", "3,3")}), ""},
          {"goal in column 0", script({with(nine, "#GOAL_POSITION=", "0,3")}),
           fort("Invalid #GOAL_POSITION= 0,3;  out of map range")},
      },
      nullptr, program.program());
  // Without prototypes no edge set passes.
  expect_messages<FORTIFICATION_SCRIPT>(
      "fortification.txt", {{"no prototypes", script({nine}), fort("Invalid #EDGE= combination of values")}});
}

// The first goal must be a port and the goals after it must be sea tiles. An empty goal line does
// not count, so clearing the first one makes 8,4 the first goal, and that water tile fails for
// lack of a resource.
TEST(PlanScriptCheck, TransportGoalsAndFriendlyPositions) {
  const LINES v = plus(with(kBuildUp, "#GOAL_POSITION=", "6,4"), "#GOAL_POSITION= 8,4");
  auto transport = [](const std::string& body) { return block_message("Transport Event(", 1, body); };
  // Two of the goal rules report under "Plan Event(" instead of the script's own label: the kind
  // of the first goal's resource and the sea tile of the later goals. The rows must keep the two
  // labels apart.
  auto plan = [](const std::string& body) { return block_message("Plan Event(", 1, body); };
  // The row for the second goal adds 4,2 behind 6,4 and 8,4, so it is really the third goal line
  // that fails, which shows that the sea rule goes on past the second one. Land of nobody is
  // refused as a friendly position, but a minor's land passes.
  const std::vector<CHECK_CASE> cases{
      {"a port, then water", script({v}), ""},
      {"an empty first line: the next is the first goal", script({with(v, "#GOAL_POSITION=", "")}),
       transport("Invalid #GOAL_POSITION= 8,4;  map resource not found")},
      {"first on a city", script({with(v, "#GOAL_POSITION=", "6,2")}),
       plan("Invalid #GOAL_POSITION= 6,2;  resource must be: port")},
      {"first without resource", script({with(v, "#GOAL_POSITION=", "3,3")}),
       transport("Invalid #GOAL_POSITION= 3,3;  map resource not found")},
      {"second on land", script({plus(v, "#GOAL_POSITION= 4,2")}),
       plan("Invalid #GOAL_POSITION= 4,2;  must be a sea tile ")},
      {"friendly on land of nobody", script({with(v, "#FRIENDLY_POSITION=", "9,1")}),
       transport("Invalid #FRIENDLY_POSITION= 9,1;  must be a valid land or coastal tile")},
      {"friendly on a minor's land", script({with(v, "#FRIENDLY_POSITION=", "6,6")}), ""},
      {"missing steal", script({without(v, "#STEAL=")}), transport("Could not find #STEAL=")},
  };
  expect_messages<TRANSPORT_SCRIPT>("transport.txt", cases);
  // The minor script follows the same rules, so its table is a copy with only the label changed,
  // and a new transport row is tried on both scripts.
  std::vector<CHECK_CASE> minor = cases;
  // Searching backwards from position 0 matches only at the very start of the message. "Transport
  // Event(" is 16 characters long, and exactly those are replaced. Messages under "Plan Event("
  // and empty ones do not match and stay as they are.
  for (CHECK_CASE& c : minor)
    if (c.message.rfind("Transport Event(", 0) == 0) c.message.replace(0, 16, "Transport Minor Event(");
  expect_messages<TRANSPORT_MINOR_SCRIPT>("transport_minor.txt", minor);
}

TEST(PlanScriptCheck, FleetGoalsAndFriendlyPositions) {
  const ref<CAMPAIGN> campaign = script_campaign();
  // Fleet blocks start from a friendly coastal tile, so the plan's country 2 needs water of its
  // own. The tile must be set before the campaign is passed on below, or the valid row would fail;
  // 8,4 stays water of nobody for the row that needs it.
  campaign->tile_map()->item_at(8, 8)->set_country_id(2);  // German water
  const LINES v = with(with(without(kBuildUp, "#STEAL="), "#GOAL_POSITION=", "8,4"), "#FRIENDLY_POSITION=", "8,8");
  auto fleet = [](const std::string& body) { return block_message("Fleet Event(", 1, body); };
  // The first friendly position has a stricter rule than the later ones: it must be a coastal
  // tile, so 2,3 on land fails there but passes as a second line. Later lines may be land or
  // coast, yet water of nobody is refused. Goals obey the inner range, so column 9 is out on this
  // map, and #STEAL= 9 is ignored because the key is not read here.
  expect_messages<FLEET_SCRIPT>(
      "fleet.txt",
      {
          {"valid, a #STEAL= line is no key", script({plus(v, "#STEAL= 9")}), ""},
          {"goal on land", script({with(v, "#GOAL_POSITION=", "6,2")}),
           fleet("Invalid #GOAL_POSITION= 6,2;  must be a sea or coastal tile ")},
          {"goal in the last column", script({with(v, "#GOAL_POSITION=", "9,4")}),
           fleet("Invalid #GOAL_POSITION= 9,4;  out of map range")},
          {"first friendly on land", script({with(v, "#FRIENDLY_POSITION=", "2,3")}),
           fleet("Invalid #FRIENDLY_POSITION= 2,3;  must be a valid coastal tile")},
          {"later friendly on land", script({plus(v, "#FRIENDLY_POSITION= 2,3")}), ""},
          {"later friendly on water of nobody", script({plus(v, "#FRIENDLY_POSITION= 8,4")}),
           fleet("Invalid #FRIENDLY_POSITION= 8,4;  must be a valid land or coastal tile")},
      },
      campaign);
}

TEST(PlanScriptCheck, AmphibiousLandTargetsAndTheCoastalSearch) {
  // The tactical condition moves to 8,5, which has a resource that conditions accept. Goals do not
  // take a port, so the row with its goal on 8,5 fails on the kind of resource, not on a missing
  // one. The second goal 10,3 is water.
  const LINES v = plus(with(with(with(kBuildUp, "#GOAL_POSITION=", "6,3"), "#FRIENDLY_POSITION=", "2,2"),
                            "#TACTICAL_CONDITION=", "8,5 [0]"),
                       "#GOAL_POSITION= 10,3");
  // Each pair is a script and the message body without its label, because the same rows are run
  // under two labels below. The first goal must be a city, capital or fortress close to the coast,
  // and the later ones must be sea tiles, as the added 7,3 shows. With the first goal line empty,
  // 10,3 is judged as the land target and fails for want of a resource.
  const std::vector<std::pair<std::string, std::string>> cases{
      {script({v}), ""},
      {script({with(v, "#GOAL_POSITION=", "4,3")}), ""},  // found on the second search
      {script({with(v, "#GOAL_POSITION=", "2,3")}),
       "Invalid #GOAL_POSITION= 2,3;  resource must be: <= 2 tiles from coast"},
      {script({with(v, "#GOAL_POSITION=", "8,5")}),
       "Invalid #GOAL_POSITION= 8,5;  resource must be: city, capital, fortress"},
      {script({with(v, "#GOAL_POSITION=", "5,3")}), "Invalid #GOAL_POSITION= 5,3;  map resource not found"},
      {script({plus(v, "#GOAL_POSITION= 7,3")}), "Invalid #GOAL_POSITION= 7,3;  must be a sea tile "},
      {script({with(v, "#GOAL_POSITION=", "")}), "Invalid #GOAL_POSITION= 10,3;  map resource not found"},
      {script({with(v, "#FRIENDLY_POSITION=", "10,2")}),
       "Invalid #FRIENDLY_POSITION= 10,2;  must be a valid land or coastal tile"},
  };
  // Both scripts get the same rows, and only the label and the row on the missing capital depend
  // on this flag.
  for (const bool minor : {false, true}) {
    std::vector<CHECK_CASE> table;
    const std::string label = minor ? "Amphibious Minor Event(" : "Amphibious Event(";
    // The script text also serves as the name of its row. An empty body stays empty, since
    // wrapping it in a label would turn an accepted script into an expected message.
    for (const auto& [text, body] : cases)
      table.push_back({text, text, body.empty() ? "" : block_message(label, 1, body)});
    // Italy has no capital: the amphibious check refuses the plan, the minor
    // one searches towards the target itself.
    const std::string italy = script({with(v, "#COUNTRY_ID=", "6")});
    table.push_back(
        {"no capital", italy,
         minor ? "" : block_message(label, 1, "Invalid #GOAL_POSITION= 6,3;  #COUNTRY_ID has no capital")});
    // The script class is a template argument and must be fixed at compile time, so the flag
    // chooses between two calls instead of being passed along.
    if (minor)
      expect_messages<AMPHIBIOUS_MINOR_SCRIPT>("amphibious_minor.txt", table, coast_campaign());
    else
      expect_messages<AMPHIBIOUS_SCRIPT>("amphibious.txt", table, coast_campaign());
  }
}

}  // namespace
}  // namespace qv7::test
