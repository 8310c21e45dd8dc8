#pragma once
// Script texts and a small campaign for the script tests.
//
// The campaign: a 10 x 10 map. Columns 0 to 4 are land of Germany (2, Axis),
// columns 5 to 7 land of the minor country 10 (Axis side, activation 50,
// parent 2, Allied parent 3), columns 8 and 9 sea; (9,1) is a tile of land
// and water owned by nobody. Resources: a capital at (0,0), a city at (2,2),
// a port at (4,2), an oil field at (2,4), a fortification at (2,6), a city
// at (6,2), a port at (6,4) and a capital at (5,8); a forest at (1,1).
// Germany has its capital at (0,0) in its capitals list; country 10 has none.
// The UK (1) and France (3) are Allied; country 11 is an Allied minor at
// activation 100; country 12 is a neutral minor, not activated, whose
// capitals list names (5,8).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/core/any.hpp"
#include "common/fwd.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/script_text.hpp"

namespace qv7::test {

ref<CAMPAIGN> script_campaign();

// A campaign for the amphibious plans, 12 x 8: land of Germany (2, Axis) in
// columns 0 to 8, sea in 9 to 11; cities at (2,3), (4,3) and (6,3), a port
// at (8,5). Germany's capital is (0,0); Italy (6, Axis) has none.
ref<CAMPAIGN> coast_campaign();

// A block as its lines, "#KEY= value".
using LINES = std::vector<std::string>;

// The block with the first line that holds the key given a new value (the
// key, a blank and the value).
LINES with(LINES lines, const std::string& key, const std::string& value);
// The block without every line that holds the key.
LINES without(LINES lines, const std::string& key);
// The block with one more line at its end.
LINES plus(LINES lines, const std::string& line);
// The blocks as a file text: "{", the lines, "}" for each, all ending in LF.
std::string script(const std::vector<LINES>& blocks);

// A block message: "label(n)", a tab, two line feeds, the body, a tab.
std::string block_message(const std::string& label, int number, const std::string& body);
// A structure message: the file's name, two line feeds, the place, a tab.
std::string file_message(const std::string& file, const std::string& place);

// One case of a check table: the file's text and the first message of its
// check (empty: the file passes).
struct CHECK_CASE {
  std::string what;
  std::string text;
  std::string message;
};

// Checks each case's text as the file of that name, with a fresh script
// object, over the campaign (the script campaign by default) and a rules
// object made on the program folder.
template <class SCRIPT>
void expect_messages(const std::string& file, const std::vector<CHECK_CASE>& cases, ref<CAMPAIGN> campaign = nullptr,
                     const std::string& program_folder = "") {
  if (!campaign) campaign = script_campaign();
  for (const CHECK_CASE& c : cases) {
    SCRIPT script;
    script.make();
    SCRIPT_CAMPAIGN_CONTEXT context(campaign, program_folder);
    const bool passed =
        script.script_verified(context, SCRIPT_TEXT::from_content("C:\\qv7\\_c\\Scripts\\" + file, c.text));
    if (c.message.empty()) {
      EXPECT_TRUE(passed) << c.what << ": " << script.last_error_string();
    } else {
      EXPECT_FALSE(passed) << c.what;
      EXPECT_EQ(script.last_error_string(), c.message) << c.what;
    }
  }
}

// Checks the text, then compiles it (whatever the check said) into the
// campaign; answers whether the check passed.
template <class SCRIPT>
bool compile(const ref<CAMPAIGN>& campaign, const std::string& text, SCRIPT_CAMPAIGN_CONTEXT* notes = nullptr) {
  SCRIPT script;
  SCRIPT_CAMPAIGN_CONTEXT own(campaign);
  SCRIPT_CAMPAIGN_CONTEXT& context = notes ? *notes : own;
  const SCRIPT_TEXT snapshot = SCRIPT_TEXT::from_content("x.txt", text);
  const bool passed = script.script_verified(context, snapshot);
  script.extract_events(context, snapshot);
  return passed;
}

}  // namespace qv7::test
