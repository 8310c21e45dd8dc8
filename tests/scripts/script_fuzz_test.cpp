// Random and mutated scripts of every kind, the computer opponent's among
// them: checking and compiling never crash and never raise, a passed file
// compiles to one event per block, and every block either gives an event or
// is noted as left out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/activation_1_script.hpp"
#include "common/scripts/activation_2_script.hpp"
#include "common/scripts/activation_3_script.hpp"
#include "common/scripts/amphibious_minor_script.hpp"
#include "common/scripts/annexation_script.hpp"
#include "common/scripts/convoy_script.hpp"
#include "common/scripts/diplomacy_script.hpp"
#include "common/scripts/fleet_script.hpp"
#include "common/scripts/fortification_script.hpp"
#include "common/scripts/free_unit_script.hpp"
#include "common/scripts/garrison_script.hpp"
#include "common/scripts/naval_loop_script.hpp"
#include "common/scripts/offensive_script.hpp"
#include "common/scripts/partisan_script.hpp"
#include "common/scripts/popup_script.hpp"
#include "common/scripts/purchase_script.hpp"
#include "common/scripts/research_script.hpp"
#include "common/scripts/resource_script.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/script_values.hpp"
#include "common/scripts/supply_script.hpp"
#include "common/scripts/surrender_script.hpp"
#include "common/scripts/territory_script.hpp"
#include "common/scripts/transport_minor_script.hpp"
#include "common/scripts/unit_script.hpp"
#include "common/scripts/victory_script.hpp"
#include "common/scripts/war_entry_script.hpp"
#include "tests/scripts/script_test_support.hpp"
#include "tests/support/random_damage.hpp"

namespace qv7::test {
namespace {

// Random texts are built from the keys of one kind of script at a time, damaged, and run through
// both the check and the extraction. A KIND joins a maker for the script with a counter for the
// campaign list it fills, so one loop can treat all the classes alike. The expected number of
// blocks comes from opening_lines, which counts braces apart from the scripts' own reading; it
// must equal the events made plus the blocks noted as left out. The rounds share one campaign,
// which works because an extraction replaces the events of the one before.
struct KIND {
  std::function<std::unique_ptr<SCRIPT_FILE>()> make;
  std::function<std::int32_t(const CAMPAIGN&)> count;
};

// LIST is deduced from the member pointer, so a caller names only the script class.
template <class SCRIPT, class LIST>
KIND kind(LIST (CAMPAIGN::*list)() const) {
  // The second lambda keeps the member pointer by value and calls it on the campaign it is given,
  // so it counts the list as it stands at that moment.
  return KIND{[] { return std::make_unique<SCRIPT>(); },
              [list](const CAMPAIGN& campaign) { return ((campaign.*list)())->count(); }};
}

// Classes and lists are paired by hand, and a script paired with the wrong list would upset the
// block count in the test. A new kind is fuzzed only once it has an entry here.
std::vector<KIND> kinds() {
  return {kind<ACTIVATION_1_SCRIPT>(&CAMPAIGN::activation_1_event_list),
          kind<ACTIVATION_2_SCRIPT>(&CAMPAIGN::activation_2_event_list),
          kind<ACTIVATION_3_SCRIPT>(&CAMPAIGN::activation_3_event_list),
          kind<ANNEXATION_SCRIPT>(&CAMPAIGN::annexation_event_list),
          kind<CONVOY_SCRIPT>(&CAMPAIGN::convoy_event_list),
          kind<FREE_UNIT_SCRIPT>(&CAMPAIGN::free_unit_event_list),
          kind<NAVAL_LOOP_SCRIPT>(&CAMPAIGN::naval_loop_event_list),
          kind<PARTISAN_SCRIPT>(&CAMPAIGN::partisan_event_list),
          kind<SURRENDER_SCRIPT>(&CAMPAIGN::surrender_event_list),
          kind<RESOURCE_SCRIPT>(&CAMPAIGN::resource_event_list),
          kind<TERRITORY_SCRIPT>(&CAMPAIGN::territory_event_list),
          kind<SUPPLY_SCRIPT>(&CAMPAIGN::supply_event_list),
          kind<VICTORY_SCRIPT>(&CAMPAIGN::victory_event_list),
          kind<UNIT_SCRIPT>(&CAMPAIGN::unit_event_list),
          kind<WAR_ENTRY_SCRIPT>(&CAMPAIGN::war_entry_event_list),
          kind<POPUP_SCRIPT>(&CAMPAIGN::popup_event_list),
          kind<GARRISON_SCRIPT>(&CAMPAIGN::master_garrison_event_list),
          kind<FORTIFICATION_SCRIPT>(&CAMPAIGN::master_fortification_event_list),
          kind<OFFENSIVE_SCRIPT>(&CAMPAIGN::master_offensive_event_list),
          kind<AMPHIBIOUS_SCRIPT>(&CAMPAIGN::master_amphibious_event_list),
          kind<TRANSPORT_SCRIPT>(&CAMPAIGN::master_transport_event_list),
          kind<AMPHIBIOUS_MINOR_SCRIPT>(&CAMPAIGN::master_amphibious_minor_event_list),
          kind<TRANSPORT_MINOR_SCRIPT>(&CAMPAIGN::master_transport_minor_event_list),
          kind<FLEET_SCRIPT>(&CAMPAIGN::master_fleet_event_list),
          kind<PURCHASE_SCRIPT>(&CAMPAIGN::master_purchase_event_list),
          kind<DIPLOMACY_SCRIPT>(&CAMPAIGN::master_diplomacy_event_list),
          kind<RESEARCH_SCRIPT>(&CAMPAIGN::master_research_event_list)};
}

// Values are drawn without regard to the key, so a date may land on a number. Some go past a
// limit: 4294967296 is 2 to the power 32, one more than 32 bits can hold, 1e400 is too large for a
// double, and 2147483647 is the largest signed 32-bit number.
const std::vector<std::string> kValues{"1",
                                       "0",
                                       "2",
                                       "100",
                                       "-1",
                                       "2,2",
                                       "8,4",
                                       "6,4",
                                       "1940/1/1",
                                       "1939/2/30",
                                       "[0, 50] [1]",
                                       "[150,50][1]",
                                       "5 [1] [50] [0]",
                                       "2 [1] [1]",
                                       "2,2 [0, 3] [1, 4] [2] [0]",
                                       "4,2 [2]",
                                       "6,2",
                                       "50 [3]",
                                       "0 [0]",
                                       "4,3 [0, 3] [1, 5] [1]",
                                       "4,3 [0, 3] [1, 5] [1]",
                                       "5,5 [14]",
                                       "2,2 [0, 10]",
                                       "2 [10] [1.5] [A]",
                                       "1 [1] [1e30] [*]",
                                       "",
                                       "x",
                                       "4294967296",
                                       "-99999999999",
                                       "1e400",
                                       "[",
                                       "]",
                                       ",",
                                       "[[]]",
                                       "9,9",
                                       "-5,-5",
                                       "2147483647,2147483647"};
// These characters carry the structure of a script, so a single one can open or close a block,
// split a line or alter a number.
const std::string kNoise = "{}[],#=0123456789- \t\r\nxe.*/";

std::string random_script(std::mt19937& random, const std::vector<std::string>& keys) {
  // The result runs from 0 to n - 1. n must not be 0, because the remainder would then be
  // undefined.
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::string text;
  // There are 0 to 3 blocks; 0 leaves the text empty, which is a valid file.
  const std::size_t blocks = pick(4);
  for (std::size_t b = 0; b < blocks; ++b) {
    // One brace in eight gets blanks before it and a carriage return after it, and must still
    // count as an opening line.
    text += pick(8) == 0 ? " \t{\r\n" : "{\n";
    for (const std::string& key : keys) {
      if (pick(12) == 0) continue;  // a key left out
      // One key in six is written twice with separately drawn values, which reaches both the keys
      // that may repeat and those where one line counts.
      const std::size_t lines = pick(6) == 0 ? 2 : 1;
      for (std::size_t l = 0; l < lines; ++l)
        text += (pick(15) == 0 ? "  " : "") + key + " " + kValues[pick(kValues.size())] + "\n";
    }
    // One block in ten gets no }, so it runs into the next { or the end of the text.
    text += pick(10) == 0 ? "" : "}\n";
  }
  // Byte damage of every kind, now and then.
  if (pick(5) == 0) text = randomly_damaged(text, random);
  // Mutations: characters replaced, inserted or dropped.
  const std::size_t mutations = pick(4) == 0 ? 0 : pick(6);
  // Three texts in four are given 0 to 5 changes. Emptiness is tested before each one, because
  // erasing can use up the text and pick(0) would divide by zero.
  for (std::size_t m = 0; m < mutations && !text.empty(); ++m) {
    const std::size_t at = pick(text.size());
    switch (pick(3)) {
      case 0:
        text[at] = kNoise[pick(kNoise.size())];
        break;
      case 1:
        // at is below the size, so the new character goes before an existing one and never after
        // the last.
        text.insert(at, 1, kNoise[pick(kNoise.size())]);
        break;
      default:
        text.erase(at, 1);
        break;
    }
  }
  return text;
}

std::int32_t opening_lines(const SCRIPT_TEXT& text) {
  std::int32_t n = 0;
  // Lines are numbered from 1. Only a brace alone on its line counts, but two such lines in a row
  // count as 2 blocks, and both have to be accounted for.
  for (std::int32_t i = 1; i <= text.line_count(); ++i) n += SCRIPT_VALUES::trimmed(text.line(i)) == "{" ? 1 : 0;
  return n;
}

TEST(ScriptFuzz, CheckingAndCompilingAreTotal) {
  // The fixed seed brings a failing round back on the next run. One generator serves all kinds, so
  // a draw added or removed anywhere changes the texts that follow.
  std::mt19937 random(20261217);
  const ref<CAMPAIGN> campaign = script_campaign();
  std::int32_t passed_files = 0;
  for (const KIND& k : kinds()) {
    for (int round = 0; round < 300; ++round) {
      // A new script for each round keeps an error string of an earlier round from being taken for
      // this one's. Its own key list then feeds the generator.
      std::unique_ptr<SCRIPT_FILE> script = k.make();
      const SCRIPT_TEXT text = SCRIPT_TEXT::from_content("fuzz.txt", random_script(random, script->keyword_list()));
      SCRIPT_CAMPAIGN_CONTEXT context(campaign);
      bool passed = false;
      // The extraction follows whatever the check answers, because it has to cope with refused
      // text by itself.
      ASSERT_NO_THROW(passed = script->script_verified(context, text));
      ASSERT_NO_THROW(script->extract_events(context, text));
      std::int32_t left_out = 0;
      // Only notes with these words stand for a block. A stray } is noted too, as closing no
      // block, and would spoil the sum.
      for (const std::string& note : context.problems()) left_out += note.find("left out") != std::string::npos ? 1 : 0;
      const std::int32_t blocks = opening_lines(text);
      // With three opening lines, one event and two notes give 1 + 2 = 3. A block that vanished
      // without a note would make the sum too small.
      ASSERT_EQ(k.count(*campaign) + left_out, blocks);
      if (passed) {
        ++passed_files;
        // The sum alone would also hold if a passed file had blocks left out; no notes at all
        // means that each block became an event.
        ASSERT_TRUE(context.problems().empty());
        ASSERT_EQ(k.count(*campaign), blocks);
      } else {
        // back() is undefined on an empty string, so this check has to come first.
        ASSERT_FALSE(script->last_error_string().empty());
        ASSERT_EQ(script->last_error_string().back(), '\t');
      }
    }
  }
  // If every text were refused, the checks for passed files would never run and the loop would
  // still succeed.
  EXPECT_GT(passed_files, 0);
}

}  // namespace
}  // namespace qv7::test
