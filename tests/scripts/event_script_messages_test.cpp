// The first message of every script check, as the author reads it: labels,
// block numbers, tabs and line feeds, and the order of the passes.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/activation_1_script.hpp"
#include "common/scripts/activation_2_script.hpp"
#include "common/scripts/activation_3_script.hpp"
#include "common/scripts/annexation_script.hpp"
#include "common/scripts/convoy_script.hpp"
#include "common/scripts/free_unit_script.hpp"
#include "common/scripts/naval_loop_script.hpp"
#include "common/scripts/partisan_script.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/surrender_script.hpp"
#include "common/scripts/war_entry_script.hpp"
#include "tests/scripts/script_test_support.hpp"

namespace qv7::test {
namespace {

// Expected text for a fault in the n-th block, counted from 1. Faults in the brace structure use
// file_message with a line number instead.
std::string surrender(int n, const std::string& body) { return block_message("Surrender Event(", n, body); }

// A row holds a case name, the script text and the first message expected; an empty message means
// the script passes. Rows with two faults fix the order of the passes: braces over the file, then
// the presence of keys over the blocks, then numbers, then positions. A missing key in block 3
// thus hides a bad number in block 1, and reordering the passes would change the message.
TEST(SurrenderScriptCheck, FirstMessageOfEachFault) {
  // Base block that passes; the rows alter it to bring out a fault. #TRIGGER= 100 sits on the
  // upper limit, as 101 is refused. The first position has to be a city or, for this receiver, may
  // be the capital 0,0; later ones may lie elsewhere, such as on the port 4,2.
  const LINES v{"#NAME= Fall",   "#POPUP= p",          "#FLAG= 1",          "#TYPE= 0",
                "#AI= 0",        "#COUNTRY_ID= 2",     "#TRANSFER_ID= 2",   "#SURRENDERED_TO= 2",
                "#TRIGGER= 100", "#MAP_POSITION= 2,2", "#MAP_POSITION= 3,3"};
  // Country 10 hands over to 3, the receiver without capitals. without() takes out both
  // #MAP_POSITION lines before plus() appends 6,2, which becomes the first and sole position. With
  // this receiver a first position on the capital 5,8 is refused.
  const LINES minor =
      plus(without(with(with(v, "#COUNTRY_ID=", "10"), "#TRANSFER_ID=", "3"), "#MAP_POSITION="), "#MAP_POSITION= 6,2");
  // 4294967297 is 2^32 + 1 and would wrap to 1, a trigger in range, if the overflow went
  // unnoticed; it has to fail as a number. An indented #AI= counts as present but its value can't
  // be read, so the message is about the number and not about a missing key. Position 1,9 is out
  // of range because column 1 is odd, where the last row does not belong to the map.
  expect_messages<SURRENDER_SCRIPT>(
      "surrender.txt",
      {
          {"valid", script({v, v}), ""},
          {"empty file", "", ""},
          {"brace lines with blanks and tabs", " \t{ \n" + v[0] + "\n}\t\n", surrender(1, "Could not find #POPUP=")},
          {"two braces on a line are no brace", "{}\n", ""},
          {"closing first", "}\n", file_message("surrender.txt", "Line(1):  found };  expected {")},
          {"second opening", "{\n{\n}\n}\n", file_message("surrender.txt", "Line(2):  found {;  expected }")},
          {"open at the end", script({v}) + "{\n#NAME= x\n",
           file_message("surrender.txt", "(End of File):  expected }")},
          {"no position", script({without(v, "#MAP_POSITION=")}), surrender(1, "Could not find #MAP_POSITION=")},
          {"presence of block 3 before numbers of block 1", script({with(v, "#FLAG=", "x"), v, without(v, "#AI=")}),
           surrender(3, "Could not find #AI=")},
          {"numbers of block 2 before positions of block 1",
           script({with(v, "#MAP_POSITION=", "2;2"), with(v, "#TRIGGER=", "1 0")}),
           surrender(2, "#TRIGGER is not a valid number")},
          {"tab before a number", script({with(v, "#FLAG=", "\t1")}), surrender(1, "#FLAG is not a valid number")},
          {"number beyond 32 bits", script({with(v, "#TRIGGER=", "4294967297")}),
           surrender(1, "#TRIGGER is not a valid number")},
          {"indented number key", script({plus(without(v, "#AI="), "  #AI= 0")}),
           surrender(1, "#AI is not a valid number")},
          {"two commas", script({with(v, "#MAP_POSITION=", "2,2,3")}),
           surrender(1, "Invalid #MAP_POSITION= 2,2,3;  expected format #MAP_POSITION= x,y")},
          {"flag 2", script({with(v, "#FLAG=", "2")}), surrender(1, "Invalid #FLAG value")},
          {"country 7", script({with(v, "#COUNTRY_ID=", "7")}), surrender(1, "Invalid #COUNTRY_ID value")},
          {"country 0", script({with(v, "#COUNTRY_ID=", "0")}), surrender(1, "Invalid #COUNTRY_ID value")},
          {"surrendered to 0", script({with(v, "#SURRENDERED_TO=", "0")}),
           surrender(1, "Invalid #SURRENDERED_TO value")},
          {"trigger 101", script({with(v, "#TRIGGER=", "101")}), surrender(1, "Invalid #TRIGGER value")},
          {"last row of an odd column", script({with(v, "#MAP_POSITION=", "1,9")}),
           surrender(1, "Invalid #MAP_POSITION= 1,9;  out of map range")},
          {"owner differs", script({with(minor, "#MAP_POSITION=", "2,2")}),
           surrender(1, "Invalid #MAP_POSITION= 2,2;  does not match #COUNTRY_ID")},
          {"sea tile of nobody", script({with(v, "#MAP_POSITION=", "8,8")}),
           surrender(1, "Invalid #MAP_POSITION= 8,8;  Alignment does not match #COUNTRY_ID")},
          {"first on a port", script({with(v, "#MAP_POSITION=", "4,2")}),
           surrender(1, "Invalid #MAP_POSITION= 4,2;  must be a city")},
          {"first on the capital", script({with(v, "#MAP_POSITION=", "0,0")}), ""},
          {"receiver without capitals, first on a city", script({minor}), ""},
          {"receiver without capitals, first on a capital", script({with(minor, "#MAP_POSITION=", "5,8")}),
           surrender(1, "Invalid #MAP_POSITION= 5,8;  must be a city")},
          {"later positions need no city", script({plus(v, "#MAP_POSITION= 4,2")}), ""},
      });
}

TEST(ConvoyScriptCheck, FirstMessageOfEachFault) {
  // #MAX_PERCENTAGE= 150 passes, so 100 is not its limit; the row with 20 fails because it falls
  // below #PERCENTAGE= 30. #TYPE= 2 is the highest type accepted, as 3 is refused.
  const LINES v{"#NAME= Convoy",
                "#POPUP= p",
                "#FLAG= 1",
                "#TYPE= 2",
                "#AI= 0",
                "#COUNTRY_ID= 10",
                "#TRANSFER_ID= 2",
                "#COUNTRY_ID_TRIGGER= 50",
                "#TRANSFER_ID_TRIGGER= 60",
                "#PERCENTAGE= 30",
                "#MAX_PERCENTAGE= 150",
                "#SPRING_REDUCTION= 1",
                "#SUMMER_REDUCTION= 2",
                "#FALL_REDUCTION= 3",
                "#WINTER_REDUCTION= 4",
                "#SOURCE_PORT= 6,4",
                "#DESTINATION_PORT= 4,2",
                "#WAYPOINT= 8,4",
                "#WAYPOINT= 9,4"};
  auto convoy = [](int n, const std::string& body) { return block_message("Convoy Event(", n, body); };
  // Transfer to 10 fails as a value although it also equals #COUNTRY_ID, so that test comes before
  // the one for sameness, which 2 to 2 reaches. Minor 10 may transfer to its parents 2 and 3 but
  // not to 4. An emptied #SOURCE_PORT= still counts as present and fails on its form; 3,3 holds no
  // resource, while 2,2 holds one that is not a port. A waypoint without a comma is reported as
  // out of map range, not as a fault of form.
  expect_messages<CONVOY_SCRIPT>(
      "convoy.txt",
      {
          {"valid", script({v}), ""},
          {"presence before numbers", script({with(v, "#FLAG=", "a"), v, without(v, "#AI=")}),
           convoy(3, "Could not find #AI=")},
          {"flag 2", script({with(v, "#FLAG=", "2")}), convoy(1, "Invalid #FLAG value")},
          {"type 3", script({with(v, "#TYPE=", "3")}), convoy(1, "Invalid #TYPE value")},
          {"max below percentage", script({with(v, "#MAX_PERCENTAGE=", "20")}),
           convoy(1, "Invalid #MAX_PERCENTAGE value")},
          {"transfer to a minor", script({with(v, "#TRANSFER_ID=", "10")}), convoy(1, "Invalid #TRANSFER_ID value")},
          {"transfer to itself", script({with(with(v, "#COUNTRY_ID=", "2"), "#TRANSFER_ID=", "2")}),
           convoy(1, "Invalid #TRANSFER_ID; value cannot be the same as #COUNTRY_ID")},
          {"major to any other major", script({with(with(v, "#COUNTRY_ID=", "2"), "#TRANSFER_ID=", "4")}), ""},
          {"minor to its Allied parent", script({with(v, "#TRANSFER_ID=", "3")}), ""},
          {"minor to no parent", script({with(v, "#TRANSFER_ID=", "4")}),
           convoy(1, "Invalid #TRANSFER_ID; value must be a parent or potential parent of #COUNTRY_ID")},
          {"no source port", script({with(v, "#SOURCE_PORT=", "")}),
           convoy(1, "Invalid #SOURCE_PORT= ;  expected format #SOURCE_PORT= x,y")},
          {"destination with two commas", script({with(v, "#DESTINATION_PORT=", "4,2,1")}),
           convoy(1, "Invalid #DESTINATION_PORT= 4,2,1;  expected format #DESTINATION_PORT= x,y")},
          {"source off the map", script({with(v, "#SOURCE_PORT=", "10,2")}),
           convoy(1, "Invalid #SOURCE_PORT= 10,2;  out of map range")},
          {"source without resource", script({with(v, "#SOURCE_PORT=", "3,3")}),
           convoy(1, "Invalid #SOURCE_PORT= 3,3;  map resource not found")},
          {"destination on a city", script({with(v, "#DESTINATION_PORT=", "2,2")}),
           convoy(1, "Invalid #DESTINATION_PORT= 2,2;  is not a port")},
          {"second source is checked", script({plus(v, "#SOURCE_PORT= 2,2")}),
           convoy(1, "Invalid #SOURCE_PORT= 2,2;  is not a port")},
          {"waypoint on land", script({plus(v, "#WAYPOINT= 2,2")}),
           convoy(1, "Invalid #WAYPOINT= 2,2;  is not a sea tile")},
          {"waypoint that is no position", script({plus(v, "#WAYPOINT= 8")}),
           convoy(1, "Invalid #WAYPOINT= 8;  out of map range")},
      });
}

TEST(NavalLoopScriptCheck, FirstMessageOfEachFault) {
  // #FAILED_DELAY may equal #DELAY, as here with 2 and 2, but not fall below it. The blank after
  // the comma in 8, 3 is accepted.
  const LINES v{"#NAME= Loop",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 1",
                "#AI= 2",
                "#COUNTRY_ID= 6",
                "#TRIGGER= 100",
                "#DELAY= 2",
                "#FAILED_DELAY= 2",
                "#START_POSITION= 8,1",
                "#START_POSITION= 8, 3",
                "#FINISH_POSITION= 9,2"};
  auto loop = [](int n, const std::string& body) { return block_message("Naval Loop Event(", n, body); };
  // The form of start positions is checked over the blocks before that of finish positions, so a
  // bad start in block 2 is reported ahead of a bad finish in block 1; one loop doing both per
  // block would turn this round. #FAILED_DELAY= -1 is both negative and below #DELAY= 2, and the
  // message for a negative value wins; 1 gets past that test and fails the comparison with 2.
  expect_messages<NAVAL_LOOP_SCRIPT>(
      "naval_loop.txt",
      {
          {"valid", script({v}), ""},
          {"no finish", script({without(v, "#FINISH_POSITION=")}), loop(1, "Could not find #FINISH_POSITION=")},
          {"bad start in block 2 before bad finish in block 1",
           script({with(v, "#FINISH_POSITION=", "9"), with(v, "#START_POSITION=", "8,1,2")}),
           loop(2, "Invalid #START_POSITION= 8,1,2;  expected format #START_POSITION= x,y")},
          {"finish body on a new line", script({with(v, "#FINISH_POSITION=", "9")}),
           loop(1, "Invalid #FINISH_POSITION= 9\nExpected format #FINISH_POSITION= x,y")},
          {"country 7", script({with(v, "#COUNTRY_ID=", "7")}), loop(1, "Invalid #COUNTRY_ID value")},
          {"delay -1", script({with(v, "#DELAY=", "-1")}), loop(1, "Invalid #DELAY value")},
          {"failed delay below 0", script({with(v, "#FAILED_DELAY=", "-1")}), loop(1, "Invalid #FAILED_DELAY value")},
          {"failed delay below delay", script({with(v, "#FAILED_DELAY=", "1")}),
           loop(1, "Invalid #FAILED_DELAY value;  #FAILED_DELAY value must be >= #DELAY value")},
          {"start on land", script({with(v, "#START_POSITION=", "2,2")}),
           loop(1, "Invalid #START_POSITION= 2,2;  must be of type WATER")},
          {"finish off the map", script({with(v, "#FINISH_POSITION=", "9,9")}),
           loop(1, "Invalid #FINISH_POSITION= 9,9;  out of map range")},
      });
}

TEST(PartisanScriptCheck, FirstMessageOfEachFault) {
  // Two values sit on a limit that a row then steps over: #DISRUPTION_RANGE 10 passes and 11
  // fails, #ADD_UNIT 1 passes and 2 fails.
  const LINES v{"#NAME= P",           "#POPUP= p",         "#FLAG= 1",          "#TYPE= 0",     "#AI= 0",
                "#COUNTRY_ID= 2",     "#TRIGGER= 50",      "#PARTISAN_FLAG= 3", "#ADD_UNIT= 1", "#DISRUPTION_RANGE= 10",
                "#MAP_POSITION= 1,1", "#MAP_POSITION= 2,4"};
  auto partisan = [](int n, const std::string& body) { return block_message("Partisan Event(", n, body); };
  // Shared ending for tiles that are land but offer none of the listed cover.
  const std::string cover = ";  must be FOREST, MARSH, MOUNTAIN, MINE, OIL or CITY";
  // The land test comes before the cover test: the water at 8,8 is reported as not LAND, not as
  // lacking cover. A port or a fortification alone does not count as cover, while the city at 2,2
  // does.
  expect_messages<PARTISAN_SCRIPT>(
      "partisan.txt",
      {
          {"valid", script({v}), ""},
          {"partisan flag 0", script({with(v, "#PARTISAN_FLAG=", "0")}), partisan(1, "Invalid #PARTISAN_FLAG value")},
          {"add unit 2", script({with(v, "#ADD_UNIT=", "2")}), partisan(1, "Invalid #ADD_UNIT value")},
          {"range 11", script({with(v, "#DISRUPTION_RANGE=", "11")}), partisan(1, "Invalid #DISRUPTION_RANGE value")},
          {"on water", script({with(v, "#MAP_POSITION=", "8,8")}),
           partisan(1, "Invalid #MAP_POSITION= 8,8;  is not of type LAND")},
          {"open land", script({with(v, "#MAP_POSITION=", "3,3")}), partisan(1, "Invalid #MAP_POSITION= 3,3" + cover)},
          {"a port alone", script({with(v, "#MAP_POSITION=", "4,2")}),
           partisan(1, "Invalid #MAP_POSITION= 4,2" + cover)},
          {"a fortification alone", script({with(v, "#MAP_POSITION=", "2,6")}),
           partisan(1, "Invalid #MAP_POSITION= 2,6" + cover)},
          {"a city", script({with(v, "#MAP_POSITION=", "2,2")}), ""},
      });
}

TEST(FreeUnitScriptCheck, FirstMessageOfEachFault) {
  // Country and transfer are both 2, which this script accepts and the convoy script refuses. The
  // percentages stand at both ends of their range, 100 and 0.
  const LINES v{"#NAME= F",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 0",
                "#AI= 1",
                "#COUNTRY_ID= 2",
                "#TRANSFER_ID= 2",
                "#TRIGGER= 5",
                "#LAND_PERCENTAGE= 100",
                "#NAVAL_PERCENTAGE= 0"};
  auto free_unit = [](int n, const std::string& body) { return block_message("Free Unit Event(", n, body); };
  // With 150 in block 1 and no #TRIGGER in block 2, block 2 is reported, since presence is tested
  // over the blocks before ranges. Id 7 is refused although higher ids such as 10 and 12 are valid
  // countries in other tables, so a plain bounds test would not be enough.
  expect_messages<FREE_UNIT_SCRIPT>(
      "free_unit.txt",
      {
          {"valid, transfer to itself", script({v}), ""},
          {"presence of block 2 before ranges of block 1",
           script({with(v, "#LAND_PERCENTAGE=", "150"), without(v, "#TRIGGER=")}),
           free_unit(2, "Could not find #TRIGGER=")},
          {"land 150", script({with(v, "#LAND_PERCENTAGE=", "150")}), free_unit(1, "Invalid #LAND_PERCENTAGE value")},
          {"country 46", script({with(v, "#COUNTRY_ID=", "46")}), free_unit(1, "Invalid #COUNTRY_ID value")},
          {"transfer 7", script({with(v, "#TRANSFER_ID=", "7")}), free_unit(1, "Invalid #TRANSFER_ID value")},
          {"naval -1", script({with(v, "#NAVAL_PERCENTAGE=", "-1")}), free_unit(1, "Invalid #NAVAL_PERCENTAGE value")},
      });
}

TEST(ActivationScriptChecks, FirstMessageOfEachFault) {
  // The minimum 10 stands above the maximum 5 and still passes: the first is held against 0 and
  // the second against 100, and the two are not compared.
  const LINES one{"#NAME= A",
                  "#POPUP= p",
                  "#FLAG= 0",
                  "#TYPE= 2",
                  "#AI= 0",
                  "#COUNTRY_ID= 10",
                  "#TRIGGER= 100",
                  "#ACTIVATION= [10, 5] [2]",
                  "#CONDITION= 2 [1] [1]"};
  auto a1 = [](int n, const std::string& body) { return block_message("Activation #1 Event(", n, body); };
  // A line that does not split into the expected groups, such as [0, 50, 3] with three numbers in
  // one bracket, is reported with the expected format on a new line. A line of the right form with
  // a bad value names that value instead. The blank after the key differs as well: the range
  // messages for #ACTIVATION have one, while its form message and the #CONDITION messages have
  // none.
  expect_messages<ACTIVATION_1_SCRIPT>(
      "activation_1.txt",
      {
          {"valid, min above max", script({one}), ""},
          {"type 3", script({with(one, "#TYPE=", "3")}), a1(1, "Invalid #TYPE value")},
          {"activation form", script({with(one, "#ACTIVATION=", "[0, 50, 3] [1]")}),
           a1(1,
              "Invalid #ACTIVATION=[0, 50, 3] [1]\nExpected format #ACTIVATION= [min%, max%] [political_direction]")},
          {"condition form", script({with(one, "#CONDITION=", "2 [1]")}),
           a1(1,
              "Invalid #CONDITION=2 [1]\nExpected format #CONDITION= country_id [political_event] "
              "[political_alignment]")},
          {"min -1", script({with(one, "#ACTIVATION=", "[-1, 50] [1]")}),
           a1(1, "Invalid #ACTIVATION= [-1, 50] [1];  invalid min% value;  expected >= 0")},
          {"max 101", script({with(one, "#ACTIVATION=", "[0, 101] [1]")}),
           a1(1, "Invalid #ACTIVATION= [0, 101] [1];  invalid max% value;  expected <= 100")},
          {"direction 3", script({with(one, "#ACTIVATION=", "[0, 50] [3]")}),
           a1(1, "Invalid #ACTIVATION= [0, 50] [3];  invalid political_direction value")},
          {"second activation line is checked", script({plus(one, "#ACTIVATION= [0, 50] [3]")}),
           a1(1, "Invalid #ACTIVATION= [0, 50] [3];  invalid political_direction value")},
          {"condition country 7", script({with(one, "#CONDITION=", "7 [1] [1]")}),
           a1(1, "Invalid #CONDITION=7 [1] [1];  invalid country_id value")},
          {"political event 2", script({with(one, "#CONDITION=", "2 [2] [1]")}),
           a1(1, "Invalid #CONDITION=2 [2] [1];  invalid political_event value")},
      });

  // Month and day may be written with one digit, as here, or with a leading zero, as in the war
  // entry block. The last group of #CONDITION_POSITION accepts 0, which the surrender script
  // refuses as a #COUNTRY_ID.
  const LINES two{"#NAME= A",
                  "#POPUP= p",
                  "#FLAG= 0",
                  "#TYPE= 2",
                  "#AI= 0",
                  "#COUNTRY_ID= 10",
                  "#TRIGGER= 100",
                  "#DATE= 1940/5/10",
                  "#ACTIVATION= [0, 100] [1]",
                  "#VARIABLE_CONDITION= 5 [1] [50] [0]",
                  "#CONDITION_POSITION= 2,2 [0, 3] [1, 4] [2] [0]"};
  auto a2 = [](int n, const std::string& body) { return block_message("Activation #2 Event(", n, body); };
  // Begins with the line feed, so that it can follow the rejected line directly.
  const std::string position_form =
      "\nExpected format #CONDITION_POSITION= x,y [min_range, max_range] [min_units, max_units] [alignment] "
      "[aligned_country_id]";
  // Dates are held against the calendar and not just against a pattern: 1941 is no leap year, so
  // 2/29 fails as month 13 does. A #VARIABLE_CONDITION with a group too few is repeated without an
  // expected format, unlike in scripts 3 and war entry.
  expect_messages<ACTIVATION_2_SCRIPT>(
      "activation_2.txt",
      {
          {"valid", script({two}), ""},
          {"no condition position", script({without(two, "#CONDITION_POSITION=")}),
           a2(1, "Could not find #CONDITION_POSITION=")},
          {"month 13", script({with(two, "#DATE=", "1940/13/01")}),
           a2(1, "Invalid #DATE= 1940/13/01;  expected format #DATE=yyyy/mm/dd")},
          {"no such day", script({with(two, "#DATE=", "1941/2/29")}),
           a2(1, "Invalid #DATE= 1941/2/29;  expected format #DATE=yyyy/mm/dd")},
          {"two groups", script({with(two, "#VARIABLE_CONDITION=", "5 [1] [50]")}),
           a2(1, "Invalid #VARIABLE_CONDITION= 5 [1] [50]")},
          {"three groups", script({with(two, "#CONDITION_POSITION=", "2,2 [0, 3] [1, 4] [2]")}),
           a2(1, "Invalid #CONDITION_POSITION= 2,2 [0, 3] [1, 4] [2]" + position_form)},
          {"condition country 7", script({with(two, "#VARIABLE_CONDITION=", "7 [1] [50] [0]")}),
           a2(1, "Invalid #VARIABLE_CONDITION= 7 [1] [50] [0];  invalid country_id value")},
          {"activation 101", script({with(two, "#VARIABLE_CONDITION=", "5 [1] [101] [0]")}),
           a2(1, "Invalid #VARIABLE_CONDITION= 5 [1] [101] [0];  invalid activation%;  expected range [0, 100]")},
          {"last row of an odd column", script({with(two, "#CONDITION_POSITION=", "1,9 [0, 3] [1, 4] [2] [0]")}),
           a2(1, "Invalid #CONDITION_POSITION= 1,9 [0, 3] [1, 4] [2] [0];  out of map range")},
          {"aligned country 7", script({with(two, "#CONDITION_POSITION=", "2,2 [0, 3] [1, 4] [2] [7]")}),
           a2(1, "Invalid #CONDITION_POSITION= 2,2 [0, 3] [1, 4] [2] [7];  invalid aligned_country_id value")},
      });

  // Built from the block of script 2, so a change to that block reaches these rows too.
  const LINES three = without(two, "#CONDITION_POSITION=");
  auto a3 = [](int n, const std::string& body) { return block_message("Activation #3 Event(", n, body); };
  // Blanks around the brackets are optional, and a minimum of 150 passes because it has no upper
  // limit here. The last two rows fix the order of the checks. When both lines of one block are
  // malformed, #ACTIVATION is reported first. With #FLAG= 2 in block 1 and a malformed condition
  // in block 2, block 2 is reported, since the form of these lines is checked over the blocks
  // before the flag's range. 5 [1, 50] [0] is malformed because it has two groups where the
  // passing line has three.
  expect_messages<ACTIVATION_3_SCRIPT>(
      "activation_3.txt",
      {
          {"valid", script({three}), ""},
          {"min 150 and max 50, written without blanks", script({with(three, "#ACTIVATION=", "[150,50][1]")}), ""},
          {"third group", script({with(three, "#ACTIVATION=", "[0, 50] [1] [2]")}),
           a3(1,
              "Invalid #ACTIVATION=[0, 50] [1] [2]\nExpected format #ACTIVATION= [min%, max%] "
              "[political_direction]")},
          {"activation syntax before condition syntax",
           script({with(with(three, "#VARIABLE_CONDITION=", "5 [1, 50] [0]"), "#ACTIVATION=", "[1]")}),
           a3(1, "Invalid #ACTIVATION=[1]\nExpected format #ACTIVATION= [min%, max%] [political_direction]")},
          {"condition syntax of block 2 before flag of block 1",
           script({with(three, "#FLAG=", "2"), with(three, "#VARIABLE_CONDITION=", "5 [1, 50] [0]")}),
           a3(2,
              "Invalid #VARIABLE_CONDITION= 5 [1, 50] [0]\nExpected format #VARIABLE_CONDITION= country_id "
              "[political_alignment, activation%] [surrendered_flag]")},
      });
}

TEST(WarEntryAndAnnexationScriptChecks, FirstMessageOfEachFault) {
  // Text after the third group of #VARIABLE_CONDITION is passed over, hence "and more" in a valid
  // block; a third group after #ACTIVATION is a fault in script 3.
  const LINES v{"#NAME= W",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 0",
                "#AI= 0",
                "#COUNTRY_ID= 10",
                "#TRIGGER= 100",
                "#ALIGNMENT= 1",
                "#DATE= 1941/06/22",
                "#VARIABLE_CONDITION= 5 [1] [75] [0] and more"};
  auto war = [](int n, const std::string& body) { return block_message("War Entry Event(", n, body); };
  // The indented row shows how a value is cut out. The key is found despite two leading blanks,
  // but as many characters as the key has are dropped from the start of the line.
  // #VARIABLE_CONDITION= has 20 and here ends at the 22nd, so its last two, N=, stay in front of 5
  // [1] [75] [0]. The line then fails on its form, and the message repeats the leftover. An
  // #ALIGNMENT that is no number gets the same message as one out of range.
  expect_messages<WAR_ENTRY_SCRIPT>(
      "war_entry.txt",
      {
          {"valid, text after the third group", script({v}), ""},
          {"alignment 0", script({with(v, "#ALIGNMENT=", "0")}), war(1, "Invalid #ALIGNMENT value")},
          {"alignment no number", script({with(v, "#ALIGNMENT=", "x")}), war(1, "Invalid #ALIGNMENT value")},
          {"second condition line", script({v, plus(v, "#VARIABLE_CONDITION= 5 [1] [75] [2]")}),
           war(2, "Invalid #VARIABLE_CONDITION= 5 [1] [75] [2];  invalid surrendered_flag;  expected range [0, 1]")},
          {"indented condition",
           script({plus(without(v, "#VARIABLE_CONDITION="), "  #VARIABLE_CONDITION= 5 [1] [75] [0]")}),
           war(1,
               "Invalid #VARIABLE_CONDITION= N= 5 [1] [75] [0]\nExpected format #VARIABLE_CONDITION= country_id "
               "[political_alignment, activation%] [surrendered_flag]")},
      });

  // Country 12 meets the three demands on an annexed country: a minor, inactive, with a capital.
  // #TRIGGER= 0 is accepted.
  const LINES a{"#NAME= A",        "#POPUP= p",       "#FLAG= 1",    "#TYPE= 0",       "#AI= 0",
                "#COUNTRY_ID= 12", "#TRANSFER_ID= 2", "#TRIGGER= 0", "#DATE= 1939/9/1"};
  auto annexation = [](int n, const std::string& body) { return block_message("Annexation Event(", n, body); };
  // The #COUNTRY_ID rows break one demand at a time: 5 is a major and 7 neutral, both refused as
  // values; 11 is a minor but fully active; 10 has no capital. The #DATE message has no blank
  // after the key, unlike that of activation script 2. April has 30 days, so 1941/4/31 fails. #AI=
  // 2 is accepted and 3 is not.
  expect_messages<ANNEXATION_SCRIPT>(
      "annexation.txt",
      {
          {"valid", script({a}), ""},
          {"missing transfer after a bad number", script({with(a, "#FLAG=", "x"), without(a, "#TRANSFER_ID=")}),
           annexation(2, "Could not find #TRANSFER_ID=")},
          {"transfer not a number", script({with(a, "#TRANSFER_ID=", "two")}),
           annexation(1, "#TRANSFER_ID is not a valid number")},
          {"bad date, no blank after the key", script({with(a, "#DATE=", "1941/4/31")}),
           annexation(1, "Invalid #DATE=1941/4/31;  expected format #DATE=yyyy/mm/dd")},
          {"ai 3", script({with(a, "#AI=", "3")}), annexation(1, "Invalid #AI value")},
          {"ai 2", script({with(a, "#AI=", "2")}), ""},
          {"a major annexed", script({a, with(a, "#COUNTRY_ID=", "5")}), annexation(2, "Invalid #COUNTRY_ID value")},
          {"neutral annexed", script({with(a, "#COUNTRY_ID=", "7")}), annexation(1, "Invalid #COUNTRY_ID value")},
          {"fully active minor", script({with(a, "#COUNTRY_ID=", "11")}),
           annexation(1, "Invalid #COUNTRY_ID must be an inactive minor")},
          {"minor without capital", script({with(a, "#COUNTRY_ID=", "10")}),
           annexation(1, "Invalid #COUNTRY_ID must have a capital")},
          {"transfer to a minor", script({with(a, "#TRANSFER_ID=", "8")}), annexation(1, "Invalid #TRANSFER_ID value")},
          {"transfer 7", script({with(a, "#TRANSFER_ID=", "7")}), annexation(1, "Invalid #TRANSFER_ID value")},
      });

  // A minor id the campaign holds no country for is no inactive minor.
  const ref<CAMPAIGN> without_countries = script_campaign();
  // Index 12 is the #COUNTRY_ID of block a, so the id is still in range and the check meets a null
  // entry. It has to give the message that the active minor 11 gets, without reading a country
  // through the null.
  without_countries->country_array()->put(nullptr, 12);
  expect_messages<ANNEXATION_SCRIPT>(
      "annexation.txt",
      {{"no such country", script({a}), annexation(1, "Invalid #COUNTRY_ID must be an inactive minor")}},
      without_countries);
}

}  // namespace
}  // namespace qv7::test
