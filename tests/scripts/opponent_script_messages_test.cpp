// The first message of the checks of the purchase, research, diplomacy and
// popup scripts.

#include <gtest/gtest.h>

#include "common/scripts/diplomacy_script.hpp"
#include "common/scripts/popup_script.hpp"
#include "common/scripts/purchase_script.hpp"
#include "common/scripts/research_script.hpp"
#include "tests/scripts/script_test_support.hpp"

namespace qv7::test {
namespace {

// Runs short script texts through the checks of four script classes and compares the first message
// each check gives with the expected one. Each test builds one block that passes, changes a line
// or two of it per row, and names the block in which the message must appear. Rows that spoil two
// blocks at once pin the order of the passes: a missing key in a late block is reported before a
// bad value in an early one. The condition lines below end the purchase, research and diplomacy
// blocks, while popup blocks have none.
const LINES kConditions{"#FRIENDLY_POSITION= 2,3", "#VARIABLE_CONDITION= 5 [1] [75] [0]",
                        "#TACTICAL_CONDITION= 4,2 [2]", "#ACTIVATE_POSITION= 4,3 [0, 2] [1, 10] [2]",
                        "#CANCEL_POSITION= 4,3 [0, 2] [1, 10] [2]"};

// The share keys come from the script class under test, so the block has a line for each key that
// class lists. Only the country differs between the callers otherwise: 10 for purchases, 2 for
// research, because the research check refuses a minor.
LINES allocation_block(const std::vector<std::string>& share_keys, const std::string& country) {
  LINES lines{"#NAME= Buy", "#POPUP= p", "#FLAG= 0", "#TYPE= 1", "#COUNTRY_ID= " + country, "#TRIGGER= 100",
              "#LEVEL= 0"};
  // A key already ends in its equals sign, so #HQ= becomes "#HQ= 50 [3]": 50 lies within the
  // accepted percentages 0 to 100, and the maximum 3 is not negative.
  for (const std::string& key : share_keys) lines.push_back(key + " 50 [3]");
  lines.push_back("#DATE= 1939/9/1");
  lines.insert(lines.end(), kConditions.begin(), kConditions.end());
  return lines;
}

// The passes run over all blocks in turn: missing keys, then numbers, then the form of the unit
// lines, then the dates, and values at the end. That is why a bad #SUB= line in block 2 is
// reported before the month 13 in block 1, and why a missing key in block 3 beats the flag x in
// block 1.
TEST(PurchaseScriptCheck, FirstMessageOfEachFault) {
  const LINES v = allocation_block(PURCHASE_SCRIPT().share_keys(), "10");
  // Blocks are counted from 1 in the order they stand in the text, so m(3, ...) expects the fault
  // in the third block.
  auto m = [](int n, const std::string& body) { return block_message("Purchase Event(", n, body); };
  // A unit key is found anywhere in a line, but its value is what remains after cutting the key's
  // length from the start of that line. With "  #BOMBERS= 50 [3]" the nine characters of the key
  // take away the two blanks and "#BOMBER", which leaves "S= 50 [3]" in the message. A #NAME= line
  // holding #CORPS= is caught the same way. An added #HQ= 500 line passes, since the range is
  // applied to the first line of a key alone.
  expect_messages<PURCHASE_SCRIPT>(
      "purchase.txt",
      {
          {"valid, a minor buys", script({v, with(v, "#COUNTRY_ID=", "6")}), ""},
          {"maximum 0, no blank before the group", script({with(with(v, "#HQ=", "0 [0]"), "#SUB=", "20[0]")}), ""},
          {"missing cancel in block 3 before a flag of block 1",
           script({with(v, "#FLAG=", "x"), v, without(v, "#CANCEL_POSITION=")}),
           m(3, "Could not find #CANCEL_POSITION=")},
          {"empty flag", script({with(v, "#FLAG=", "")}), m(1, "#FLAG is not a valid number")},
          {"unit without group", script({with(v, "#HQ=", "50")}),
           m(1, "Invalid #HQ= 50\nExpected format #HQ= % [max_units]")},
          {"unit with two groups", script({with(v, "#ARMY=", "50 [3] [4]")}),
           m(1, "Invalid #ARMY= 50 [3] [4]\nExpected format #ARMY= % [max_units]")},
          {"a unit line of block 2 before a date of block 1",
           script({with(v, "#DATE=", "1939/13/1"), with(v, "#SUB=", "x [1]")}),
           m(2, "Invalid #SUB= x [1]\nExpected format #SUB= % [max_units]")},
          {"a second unit line is formed but never ranged", script({plus(v, "#HQ= 500 [3]")}), ""},
          {"a name holding a unit key", script({with(v, "#NAME=", "#CORPS= plan")}),
           m(1, "Invalid #CORPS= #CORPS= plan\nExpected format #CORPS= % [max_units]")},
          {"indented unit key", script({plus(without(v, "#BOMBERS="), "  #BOMBERS= 50 [3]")}),
           m(1, "Invalid #BOMBERS= S= 50 [3]\nExpected format #BOMBERS= % [max_units]")},
          {"date", script({with(v, "#DATE=", "1939-9-1")}),
           m(1, "Invalid #DATE= 1939-9-1;  expected format #DATE=yyyy/mm/dd")},
          {"variable condition with its format", script({with(v, "#VARIABLE_CONDITION=", "5 [1, 75] [0]")}),
           m(1, "Invalid #VARIABLE_CONDITION= 5 [1, 75] [0]\nExpected format #VARIABLE_CONDITION= country_id "
                "[political_alignment, activation%] [surrendered_flag]")},
          {"country 7", script({with(v, "#COUNTRY_ID=", "7")}), m(1, "Invalid #COUNTRY_ID value")},
          {"country 46", script({with(v, "#COUNTRY_ID=", "46")}), m(1, "Invalid #COUNTRY_ID value")},
          {"percentage 101", script({with(v, "#TANK_GROUP=", "101 [3]")}),
           m(1, "Invalid #TANK_GROUP 101 [3] % value;  expected range [0, 100]")},
          {"maximum -1", script({with(v, "#CARRIER=", "50 [-1]")}),
           m(1, "Invalid #CARRIER 50 [-1] [max_units];  expected >= 0")},
          {"level before the units", script({with(with(v, "#LEVEL=", "5"), "#HQ=", "101 [1]")}),
           m(1, "Invalid #LEVEL value")},
          {"friendly at sea", script({with(v, "#FRIENDLY_POSITION=", "8,4")}),
           m(1, "Invalid #FRIENDLY_POSITION= 8,4;  must be a valid land tile")},
          {"an empty friendly line", script({with(v, "#FRIENDLY_POSITION=", "")}), ""},
      });
}

TEST(ResearchScriptCheck, FirstMessageOfEachFault) {
  // Country 2 passes here as 6 does, while 0 and 8 are refused, so the accepted countries are
  // narrower than for purchases, where 10 may buy.
  const LINES v = allocation_block(RESEARCH_SCRIPT().share_keys(), "2");
  auto m = [](int n, const std::string& body) { return block_message("Research Event(", n, body); };
  // Taking out #ANTI_TANK= leaves #ANTI_SUBMARINE= in place, which shows that the shared beginning
  // of two keys is not enough for a match. The group is named [max_chits] here instead of
  // [max_units], so the message texts cannot be shared with the purchase rows.
  expect_messages<RESEARCH_SCRIPT>(
      "research.txt",
      {
          {"valid", script({v, with(v, "#COUNTRY_ID=", "6")}), ""},
          {"a minor does no research", script({with(v, "#COUNTRY_ID=", "8")}), m(1, "Invalid #COUNTRY_ID value")},
          {"country 0", script({with(v, "#COUNTRY_ID=", "0")}), m(1, "Invalid #COUNTRY_ID value")},
          {"anti-tank is not found in anti-submarine", script({without(v, "#ANTI_TANK=")}),
           m(1, "Could not find #ANTI_TANK=")},
          {"jets without group", script({with(v, "#JETS=", "20")}),
           m(1, "Invalid #JETS= 20\nExpected format #JETS= % [max_chits]")},
          {"chits -1", script({with(v, "#INDUSTRIAL=", "20 [-1]")}),
           m(1, "Invalid #INDUSTRIAL 20 [-1] [max_chits];  expected >= 0")},
          {"percentage -1", script({with(v, "#ANTI_SUBMARINE=", "-1 [2]")}),
           m(1, "Invalid #ANTI_SUBMARINE -1 [2] % value;  expected range [0, 100]")},
          {"level 5", script({with(v, "#LEVEL=", "5")}), m(1, "Invalid #LEVEL value")},
      });
}

TEST(DiplomacyScriptCheck, FirstMessageOfEachFault) {
  // #DIPLOMATIC_ID= takes the place of the share lines. It is read in the number pass, so "ten" is
  // reported as no valid number before its range is looked at.
  LINES v{"#NAME= Pact", "#POPUP= p", "#FLAG= 1", "#TYPE= 2", "#COUNTRY_ID= 2", "#TRIGGER= 100", "#LEVEL= 4",
          "#DIPLOMATIC_ID= 10", "#DATE= 1939/8/23"};
  v.insert(v.end(), kConditions.begin(), kConditions.end());
  auto m = [](int n, const std::string& body) { return block_message("Diplomacy Event(", n, body); };
  // The malformed variable condition gives a single line here, whereas the purchase check adds the
  // expected format as a second line. The acting country and the target have different ranges: 8
  // may not act, yet 10 and 45 are accepted as targets, and 7 and 46 are not.
  expect_messages<DIPLOMACY_SCRIPT>(
      "diplomacy.txt",
      {
          {"valid", script({v, with(v, "#DIPLOMATIC_ID=", "45")}), ""},
          {"missing cancel", script({without(v, "#CANCEL_POSITION=")}), m(1, "Could not find #CANCEL_POSITION=")},
          {"diplomatic id is a number key", script({with(v, "#DIPLOMATIC_ID=", "ten")}),
           m(1, "#DIPLOMATIC_ID is not a valid number")},
          {"a bad number in block 2 before a bad date in block 1",
           script({with(v, "#DATE=", "x"), with(v, "#TYPE=", "")}), m(2, "#TYPE is not a valid number")},
          {"variable condition without its format", script({with(v, "#VARIABLE_CONDITION=", "5 [1, 50] [0]")}),
           m(1, "Invalid #VARIABLE_CONDITION= 5 [1, 50] [0]")},
          {"a minor's diplomacy", script({with(v, "#COUNTRY_ID=", "8")}), m(1, "Invalid #COUNTRY_ID value")},
          {"towards neutral", script({with(v, "#DIPLOMATIC_ID=", "7")}), m(1, "Invalid #DIPLOMATIC_ID value")},
          {"towards 46", script({with(v, "#DIPLOMATIC_ID=", "46")}), m(1, "Invalid #DIPLOMATIC_ID value")},
          {"tactical without resource", script({with(v, "#TACTICAL_CONDITION=", "3,3 [1]")}),
           m(1, "Invalid #TACTICAL_CONDITION= 3,3 [1];  map resource not found")},
          {"tactical id 4", script({with(v, "#TACTICAL_CONDITION=", "0,0 [4]")}),
           m(1, "Invalid #TACTICAL_CONDITION= 0,0 [4];  invalid tactical_id")},
          {"friendly off the map", script({with(v, "#FRIENDLY_POSITION=", "1,9")}),
           m(1, "Invalid #FRIENDLY_POSITION= 1,9;  out of map range")},
          {"cancel alignment 3", script({with(v, "#CANCEL_POSITION=", "4,3 [0, 2] [1, 10] [3]")}),
           m(1, "Invalid #CANCEL_POSITION= 4,3 [0, 2] [1, 10] [3];  invalid alignment value")},
      });
}

TEST(PopupScriptCheck, FirstMessageOfEachFault) {
  // A popup block has #AI= but no #LEVEL= and no condition lines, so it is written out in full
  // instead of being built on the shared lines.
  const LINES v{"#NAME= War", "#POPUP= Germany invades Poland ", "#FLAG= 1",       "#TYPE= 0",
                "#AI= 0",     "#COUNTRY_ID= 0",                   "#TRIGGER= 100", "#DATE= 1939/9/1"};
  auto m = [](int n, const std::string& body) { return block_message("Popup Event(", n, body); };
  // The date 1939/9/31 has the right form and still fails, because September has 30 days: the
  // check looks at the calendar as well as the pattern. Country 0 is accepted here, unlike in the
  // research rows, and 45 is the last one accepted before 46 is refused.
  expect_messages<POPUP_SCRIPT>(
      "popup.txt",
      {
          {"valid, to every player", script({v, with(v, "#COUNTRY_ID=", "45")}), ""},
          {"missing date before any number", script({with(v, "#FLAG=", "x"), without(v, "#DATE=")}),
           m(2, "Could not find #DATE=")},
          {"flag x", script({with(v, "#FLAG=", "x")}), m(1, "#FLAG is not a valid number")},
          {"date", script({with(v, "#DATE=", "1939/9/31")}),
           m(1, "Invalid #DATE= 1939/9/31;  expected format #DATE=yyyy/mm/dd")},
          {"flag 2", script({with(v, "#FLAG=", "2")}), m(1, "Invalid #FLAG value")},
          {"ai 3", script({with(v, "#AI=", "3")}), m(1, "Invalid #AI value")},
          {"country 7", script({with(v, "#COUNTRY_ID=", "7")}), m(1, "Invalid #COUNTRY_ID value")},
          {"country 46", script({with(v, "#COUNTRY_ID=", "46")}), m(1, "Invalid #COUNTRY_ID value")},
          {"trigger 101 in block 2", script({v, with(v, "#TRIGGER=", "101")}), m(2, "Invalid #TRIGGER value")},
          {"trigger -1", script({with(v, "#TRIGGER=", "-1")}), m(1, "Invalid #TRIGGER value")},
      });
}

}  // namespace
}  // namespace qv7::test
