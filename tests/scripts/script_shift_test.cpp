// Position shifts of the script files, and the line rewriting under them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/scripts/activation_2_script.hpp"
#include "common/scripts/amphibious_minor_script.hpp"
#include "common/scripts/convoy_script.hpp"
#include "common/scripts/diplomacy_script.hpp"
#include "common/scripts/fleet_script.hpp"
#include "common/scripts/garrison_script.hpp"
#include "common/scripts/purchase_script.hpp"
#include "common/scripts/research_script.hpp"
#include "common/scripts/supply_script.hpp"
#include "common/scripts/unit_script.hpp"
#include "common/scripts/victory_script.hpp"
#include "platform/fs/fs.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

// The text with every LF made CR LF.
std::string crlf(const std::string& text) {
  // Text that already holds CR LF would come out as CR CR LF, so the golden texts must be written
  // with plain LF ends.
  std::string result;
  for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

// A script text before and after a shift, both with LF ends; expect_shift makes the CR LF forms
// itself.
struct SHIFT_GOLDEN {
  std::string before;
  std::string after;
};

// Runs one shift of SCRIPT twice, over the LF and the CR LF form of the pair, and compares the
// whole file, so lines that must stay are checked as strictly as lines that move. The range first
// to last includes both ends and is held against the coordinate being shifted: the column for an x
// shift, the row for a y shift.
template <class SCRIPT>
void expect_shift(bool x_axis, int shift, int first, int last, const SHIFT_GOLDEN& golden) {
  // Both passes share this folder, and the second write replaces the file the first pass has
  // shifted.
  TempFolder folder;
  for (bool windows_ends : {false, true}) {
    const std::string before = windows_ends ? crlf(golden.before) : golden.before;
    const std::string after = windows_ends ? crlf(golden.after) : golden.after;
    folder.write("script.txt", before);
    const std::string path = folder.program() + "script.txt";
    // A new script object for each pass, so nothing kept from the LF pass can help the CR LF pass.
    SCRIPT script;
    if (x_axis)
      script.x_shift_positions(path, shift, first, last);
    else
      script.y_shift_positions(path, shift, first, last);
    // The added text names the pass that failed, since both compare under the same line of the
    // test.
    EXPECT_EQ(folder.read("script.txt"), after) << (windows_ends ? "CR LF" : "LF");
  }
}

// The odd column rule: an odd x shift takes a position in an even column up one row, and one in an
// odd column keeps its row. Shifted by 1, 2,5 becomes 3,4 while 3,5 becomes 4,5; 2,0 becomes 3,0,
// as there is no row above 0. #NAME holds 4,7 as well, but is no position key and stays.
TEST(ScriptShift, WorkedPairsAndTheOddColumnRule) {
  // An indented key loses the wrong characters, so its line stays.
  expect_shift<CONVOY_SCRIPT>(true, 1, 0, 20,
                              {"#WAYPOINT= 2,0\n#WAYPOINT= 2,5\n#WAYPOINT=3,5\n  #SOURCE_PORT= 4, 7\n"
                               "#DESTINATION_PORT= 4,0\n#NAME= 4,7\n",
                               "#WAYPOINT= 3,0\n#WAYPOINT= 3,4\n#WAYPOINT= 4,5\n  #SOURCE_PORT= 4, 7\n"
                               "#DESTINATION_PORT= 5,0\n#NAME= 4,7\n"});
  // Odd negative shifts follow the same rule; row 0 stays.
  expect_shift<VICTORY_SCRIPT>(
      true, -1, 0, 20,
      {"{\n#MAP_POSITION= 8,0\n#MAP_POSITION=9,6\n}\n", "{\n#MAP_POSITION= 7,0\n#MAP_POSITION= 8,6\n}\n"});
  // An even shift changes no row; outside the range a line is only normalised.
  expect_shift<VICTORY_SCRIPT>(true, 2, 4, 5,
                               {"#MAP_POSITION= 4,7\n#MAP_POSITION= 6 , 7\n#MAP_POSITION= x,7\n#MAP_POSITION=\n",
                                "#MAP_POSITION= 6,7\n#MAP_POSITION= 6,7\n#MAP_POSITION= x,7\n#MAP_POSITION=\n"});
  // A y shift tests the row, not the column: row 7 lies in 5 to 9 and becomes 4, while 5,4 stays
  // although its column would fit the range. Columns never change here.
  expect_shift<VICTORY_SCRIPT>(
      false, -3, 5, 9, {"#MAP_POSITION= 4,7\n#MAP_POSITION= 5,4\n", "#MAP_POSITION= 4,4\n#MAP_POSITION= 5,4\n"});
}

// What follows the two numbers must survive the rewrite, and a key that needs a bracket group is
// left alone when it has none.
TEST(ScriptShift, BracketGroupsAndTailsAreKept) {
  // 4,3 becomes 5,2 and the rest of the line is kept, down to the two blanks before the tail. The
  // second line has no comma before its bracket, so it is no position and stays.
  expect_shift<ACTIVATION_2_SCRIPT>(
      true, 1, 0, 20,
      {"text before\n{\n#CONDITION_POSITION= 4,3 [0, 3] [1, 5] [1] [0]  tail\n#CONDITION_POSITION= 4 [0]\n}\n",
       "text before\n{\n#CONDITION_POSITION= 5,2 [0, 3] [1, 5] [1] [0]  tail\n#CONDITION_POSITION= 4 [0]\n}\n"});
  // The run of blanks between y and the bracket shrinks to one, but the blanks inside the bracket
  // stay. The last line, 10,4 without a group, is not moved by this script even though column 10
  // is in range.
  expect_shift<SUPPLY_SCRIPT>(true, 1, 0, 20,
                              {"#DESTINATION_RESOURCE= 10,4 [0, 5]\n#SOURCE_POSITION= 5,5   [ 3 ]\n"
                               "#SOURCE_POSITION=\n#DESTINATION_RESOURCE= 10,4\n",
                               "#DESTINATION_RESOURCE= 11,3 [0, 5]\n#SOURCE_POSITION= 6,5 [ 3 ]\n"
                               "#SOURCE_POSITION=\n#DESTINATION_RESOURCE= 10,4\n"});
  // With first and last both 4, one column is shifted. #DESTINATION_RESOURCE moves here without a
  // bracket group, unlike in the supply script, and the 4,3 inside the bracket of #UNIT is not
  // taken for a position.
  expect_shift<UNIT_SCRIPT>(true, 1, 4, 4,
                            {"#CONDITION_POSITION= 4,3 [0, 3] [1, 5] [1]\n#DESTINATION_RESOURCE=4, 3\n"
                             "#UNIT= 4 [3] [0] [4,3]\n",
                             "#CONDITION_POSITION= 5,2 [0, 3] [1, 5] [1]\n#DESTINATION_RESOURCE= 5,2\n"
                             "#UNIT= 4 [3] [0] [4,3]\n"});
}

// Each opponent script has its own set of position keys, so every text also holds a key or form
// that must not move.
TEST(ScriptShift, OpponentScriptsMoveTheirPositionKeys) {
  // Plans: goals, friendly positions and the three bracketed keys; an empty
  // goal, a remark after y and other keys stay.
  const SHIFT_GOLDEN amphibious{
      "{\n#GOAL_POSITION= 4,7\n#GOAL_POSITION= 3,7\n#GOAL_POSITION=\n#FRIENDLY_POSITION= 4,0\n"
      "#TACTICAL_CONDITION= 6,9 [2]\n#ACTIVATE_POSITION=6 , 9\t[2]\n#CANCEL_POSITION= 30,5 [0, 2] [1, 10] [2] x\n"
      "#GOAL_POSITION= 4,7 remark\n#SIZE= 4,7\n}\n",
      "{\n#GOAL_POSITION= 5,6\n#GOAL_POSITION= 4,7\n#GOAL_POSITION=\n#FRIENDLY_POSITION= 5,0\n"
      "#TACTICAL_CONDITION= 7,8 [2]\n#ACTIVATE_POSITION=6 , 9\t[2]\n#CANCEL_POSITION= 30,5 [0, 2] [1, 10] [2] x\n"
      "#GOAL_POSITION= 4,7 remark\n#SIZE= 4,7\n}\n"};
  // The tab before the bracket keeps the #ACTIVATE_POSITION line as it is, blanks included, while
  // column 30 of #CANCEL_POSITION lies past the last column, 20.
  expect_shift<AMPHIBIOUS_SCRIPT>(true, 1, 0, 20, amphibious);
  // The same pair, so both amphibious scripts must treat these keys alike.
  expect_shift<AMPHIBIOUS_MINOR_SCRIPT>(true, 1, 0, 20, amphibious);
  // A negative column counts as even.
  expect_shift<AMPHIBIOUS_SCRIPT>(true, 1, -5, 5,
                                  {"#GOAL_POSITION= -1,4\n#GOAL_POSITION= -2,4\n",
                                   "#GOAL_POSITION= 0,3\n#GOAL_POSITION= -1,3\n"});
  // An even shift, so 4,7 keeps its row and becomes 6,7.
  expect_shift<FLEET_SCRIPT>(true, 2, 0, 20,
                             {"#GOAL_POSITION= 4,7\n#STEAL= 4,7\n", "#GOAL_POSITION= 6,7\n#STEAL= 4,7\n"});
  // Signs and leading zeros go; a position outside the range is rewritten
  // as it is.
  expect_shift<GARRISON_SCRIPT>(false, -2, 3, 9,
                                {"#GOAL_POSITION=+05, 03\n#GOAL_POSITION= 10,10\n",
                                 "#GOAL_POSITION= 5,1\n#GOAL_POSITION= 10,10\n"});
  // Purchase, research and diplomacy: the four keys without goals.
  const SHIFT_GOLDEN allocation{
      "#TACTICAL_CONDITION=  12,5   [2]\n#TACTICAL_CONDITION= 30,5 [2]\n"
      "#CANCEL_POSITION= 12,5 [0, 2] [1, 10] [2]\n#FRIENDLY_POSITION= 12,0\n#FRIENDLY_POSITION=\n"
      "#GOAL_POSITION= 12,5\n",
      "#TACTICAL_CONDITION= 13,4 [2]\n#TACTICAL_CONDITION= 30,5 [2]\n"
      "#CANCEL_POSITION= 13,4 [0, 2] [1, 10] [2]\n#FRIENDLY_POSITION= 13,0\n#FRIENDLY_POSITION=\n"
      "#GOAL_POSITION= 12,5\n"};
  // The goal at 12,5 lies within columns 10 to 20 and still stays, which shows that the key is not
  // moved, rather than that the range left it out. 12,5 under the other keys becomes 13,4, and
  // 12,0 becomes 13,0.
  expect_shift<PURCHASE_SCRIPT>(true, 1, 10, 20, allocation);
  expect_shift<RESEARCH_SCRIPT>(true, 1, 10, 20, allocation);
  expect_shift<DIPLOMACY_SCRIPT>(true, 1, 10, 20, allocation);
  // Rows 4 and 10 lie one step outside each end of 5 to 9 and stay; row 6 becomes 3.
  expect_shift<PURCHASE_SCRIPT>(false, -3, 5, 9,
                                {"#ACTIVATE_POSITION= 12,6 [0, 2] [1, 10] [2]\n#FRIENDLY_POSITION= 1,4\n"
                                 "#FRIENDLY_POSITION= 1,10\n",
                                 "#ACTIVATE_POSITION= 12,3 [0, 2] [1, 10] [2]\n#FRIENDLY_POSITION= 1,4\n"
                                 "#FRIENDLY_POSITION= 1,10\n"});
}

// Two edge cases: a last line without a line end gets none added, and a shift that changes nothing
// leaves the file itself in place.
TEST(ScriptShift, FileWithoutFinalLineEndAndUnchangedFile) {
  expect_shift<VICTORY_SCRIPT>(true, 1, 0, 9, {"a\n#MAP_POSITION= 3,3", "a\n#MAP_POSITION= 4,3"});
  // Nothing to change: the file is not written at all.
  TempFolder folder;
  // The line must already be in normalised form, because a line outside the range is still
  // rewritten when its blanks differ.
  folder.write("victory.txt", "#MAP_POSITION= 3,3\n");
  const std::string host = folder.host() + "/victory.txt";
  // Without write permission for the owner, this mode differs from what a newly made file usually
  // gets, so the mode check after the rewrite means something.
  ASSERT_EQ(::chmod(host.c_str(), 0444), 0);
  struct stat before {};
  ASSERT_EQ(::stat(host.c_str(), &before), 0);
  VICTORY_SCRIPT script;
  script.x_shift_positions(folder.program() + "victory.txt", 1, 5, 9);
  struct stat after {};
  ASSERT_EQ(::stat(host.c_str(), &after), 0);
  // An equal inode number means that the path still names the same file and no new one was put in
  // its place.
  EXPECT_EQ(before.st_ino, after.st_ino);
  // A rewrite keeps the file's mode.
  script.x_shift_positions(folder.program() + "victory.txt", 1, 0, 9);
  // Asked again, because the struct still holds the values from before the rewrite.
  ASSERT_EQ(::stat(host.c_str(), &after), 0);
  // The mask drops the file type bits, leaving the permissions.
  EXPECT_EQ(after.st_mode & 0777, 0444u);
  EXPECT_EQ(folder.read("victory.txt"), "#MAP_POSITION= 4,3\n");
}

// The steps work on one file in turn, so each expected text builds on the one before. Line numbers
// start at 1.
TEST(TextFileRoutines, ReplaceLineKeepsEveryLineEnd) {
  TempFolder folder;
  const std::string path = folder.program() + "f.txt";
  TEXT_DIRECTORY_FILE_SUPPORT files;
  folder.write("f.txt", "one\r\ntwo\nthree\r\nfour\nfive");
  files.replace_line_in_file("three", "3333333", path, 3);
  EXPECT_EQ(folder.read("f.txt"), "one\r\ntwo\n3333333\r\nfour\nfive");
  files.replace_line_in_file("one", "1", path, 1);
  EXPECT_EQ(folder.read("f.txt"), "1\r\ntwo\n3333333\r\nfour\nfive");
  // A shorter old line replaces only that many characters.
  files.replace_line_in_file("33", "x", path, 3);
  EXPECT_EQ(folder.read("f.txt"), "1\r\ntwo\nx33333\r\nfour\nfive");
  files.replace_line_in_file("five", "5", path, 5);
  files.replace_line_in_file("none", "6", path, 9);
  EXPECT_EQ(folder.read("f.txt"), "1\r\ntwo\nx33333\r\nfour\n5");

  // The new text is shorter than the old one, so any leftover of the old content would show.
  files.write_text_file("short", path);
  EXPECT_EQ(folder.read("f.txt"), "short");
  const std::string ini = folder.program() + "campaign.ini";
  // The first call makes the file, and each later one adds to its end.
  for (const char* line : {"a\n", "b\n", "c\n", "d\n"}) files.create_text_file(line, ini);
  EXPECT_EQ(folder.read("campaign.ini"), "a\nb\nc\nd\n");
}

}  // namespace
}  // namespace qv7::test
