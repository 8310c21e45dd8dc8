// The value forms of the script files.

#include "common/scripts/script_values.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/annexation_script.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/script_text.hpp"
#include "tests/scripts/script_test_support.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

using V = SCRIPT_VALUES;

// The strict test is_integer and the lenient reader integer differ on purpose: text that the first
// refuses still gives a number from the second.
TEST(ScriptValues, WholeNumbers) {
  // Blanks on either side, a sign and leading zeros are accepted, up to both ends of the 32-bit
  // range.
  for (const char* text : {"12", " 12 ", "+5", "-5", "0", "2147483647", "-2147483648", "  007  "})
    EXPECT_TRUE(V::is_integer(text)) << text;
  // A tab is refused where a blank is not, and so is a number one past either end of the range.
  for (const char* text : {"", " ", "+", "1 2", "12\t", "\t12", "2147483648", "-2147483649", "99999999999999999999",
                           "1e3", "1.0", "12,5", "--1"})
    EXPECT_FALSE(V::is_integer(text)) << text;
  // Reading stops at the first character that cannot belong to the number, so 12,50 gives 12; no
  // digits give 0, and a number too large is held at the nearest limit.
  EXPECT_EQ(V::integer("12,50"), 12);
  EXPECT_EQ(V::integer(""), 0);
  EXPECT_EQ(V::integer("  -7x"), -7);
  EXPECT_EQ(V::integer("99999999999999999999"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(V::integer("-99999999999"), -2147483647 - 1);
}

TEST(ScriptValues, RealsAndDates) {
  // One digit on either side of the point is enough, but an exponent needs digits of its own.
  for (const char* text : {"1.5", "1e0", " -0.5 ", "1e30", ".5", "1.", "2E-3", "+4"})
    EXPECT_TRUE(V::is_real(text)) << text;
  for (const char* text : {"", "e5", "1e", "x", ".", "1.5.2", "1e+", "nan", "inf"})
    EXPECT_FALSE(V::is_real(text)) << text;
  EXPECT_DOUBLE_EQ(V::real("2E-3"), 0.002);

  // A tab after a date is accepted, unlike after a whole number. 1940 is a leap year and 1941 is
  // not, so the 29th of February passes in one and fails in the other.
  for (const char* text : {"1940/5/10", "1940/05/10", " 1940/5/10\t", "1940/2/29", "2000/12/31"})
    EXPECT_TRUE(V::is_date(text)) << text;
  for (const char* text : {"1940/13/01", "1941/2/29", "40/5/10", "19400/5/10", "1940/5/10/1", "1940/005/10",
                           "1940-5-10", "1940/5/", "1940/0/1", "1940/1/0", ""})
    EXPECT_FALSE(V::is_date(text)) << text;
  // The text form pads month and day to two digits, and an impossible day gives null instead of a
  // date.
  EXPECT_EQ(V::date("1940/5/10")->text(), "1940/05/10");
  EXPECT_EQ(V::date("1940/5/32"), nullptr);
}

// The second argument lists the separators in the order they must appear, one character each. Four
// separators cut the text into five pieces: the last is empty because nothing follows the closing
// bracket, and blanks stay in the pieces.
TEST(ScriptValues, PiecesAndPositions) {
  EXPECT_EQ(V::pieces("3,4 [1, 2]", ",[,]"), (std::vector<std::string>{"3", "4 ", "1", " 2", ""}));
  // After the opening bracket a comma is due, and the text has none.
  EXPECT_EQ(V::pieces("3,4 [1]", ",[,]"), std::nullopt);
  EXPECT_TRUE(V::is_position(" 3 , 4"));
  EXPECT_FALSE(V::is_position("3,4,5"));
  EXPECT_FALSE(V::is_position("3"));
  EXPECT_FALSE(V::is_position(""));
}

TEST(ScriptText, LinesLoseOneCarriageReturnAndTheStampIsTakenBeforeReading) {
  // The second line ends in two carriage returns, of which one must stay.
  const SCRIPT_TEXT text = SCRIPT_TEXT::from_content("C:\\c\\Scripts\\Events\\a.txt", "one\r\ntwo\r\r\nthree");
  ASSERT_EQ(text.line_count(), 3);
  EXPECT_EQ(text.line(1), "one");
  EXPECT_EQ(text.line(2), "two\r");
  EXPECT_EQ(text.line(3), "three");
  EXPECT_EQ(text.bare_name(), "a.txt");

  // The snapshot is what is checked and compiled, whatever the file holds by then.
  TempFolder folder;
  const LINES v{"#NAME= A",        "#POPUP= p",       "#FLAG= 1",    "#TYPE= 0",       "#AI= 0",
                "#COUNTRY_ID= 12", "#TRANSFER_ID= 2", "#TRIGGER= 0", "#DATE= 1939/9/1"};
  folder.write("annexation.txt", script({v, v}));
  struct stat info {};
  ASSERT_EQ(::stat((folder.host() + "/annexation.txt").c_str(), &info), 0);
  const SCRIPT_TEXT snapshot = SCRIPT_TEXT::read(folder.program() + "annexation.txt");
  EXPECT_EQ(snapshot.stamp(), static_cast<std::int32_t>(info.st_mtime));
  // From here the file holds an unclosed block, while the snapshot still holds two whole ones, so
  // the two events below can come only from the snapshot.
  folder.write("annexation.txt", "{\n");
  const ref<CAMPAIGN> campaign = script_campaign();
  SCRIPT_CAMPAIGN_CONTEXT context(campaign);
  ANNEXATION_SCRIPT annexation;
  EXPECT_TRUE(annexation.script_verified(context, snapshot));
  annexation.extract_events(context, snapshot);
  EXPECT_EQ(campaign->annexation_event_list()->count(), 2);
  // Given a path instead of a snapshot, the check reads the file as it is now and fails.
  EXPECT_FALSE(annexation.script_verified(context, folder.program() + "annexation.txt"));
  EXPECT_EQ(context.last_progress(), "#SCRIPT_ANNEXATION=  (VERIFY):  1");

  // A changed file that fails keeps the compiled events; an unchanged one is
  // compiled without a check.
  const std::string path = folder.program() + "annexation.txt";
  // A known stamp of 0 differs from the file's, so the file is checked; the failed check gives no
  // stamp and leaves both events in place.
  EXPECT_EQ(annexation.compile_if_changed(context, path, 0), std::nullopt);
  EXPECT_EQ(annexation.last_error_string(), file_message("annexation.txt", "(End of File):  expected }"));
  EXPECT_EQ(campaign->annexation_event_list()->count(), 2);
  const std::int32_t stamp = SCRIPT_TEXT::read(path).stamp();
  // With the file's own stamp the check is skipped, so even the broken text is compiled. It yields
  // no event, and the count falls from 2 to 0 because compiling replaces the earlier events.
  EXPECT_EQ(annexation.compile_if_changed(context, path, stamp), stamp);
  EXPECT_EQ(campaign->annexation_event_list()->count(), 0);
  folder.write("annexation.txt", script({v}));
  ASSERT_EQ(::stat((folder.host() + "/annexation.txt").c_str(), &info), 0);
  // Stamp 0 forces the check again; this time it passes, and the answer is the stamp to hand in
  // next time.
  EXPECT_EQ(annexation.compile_if_changed(context, path, 0), static_cast<std::int32_t>(info.st_mtime));
  EXPECT_EQ(campaign->annexation_event_list()->count(), 1);
}

}  // namespace
}  // namespace qv7::test
