// A campaign's script folders as a whole: their paths, the check and compile
// of the changed files with their stamps, and the shifts of every file.

#include <gtest/gtest.h>
#include <utime.h>

#include <tuple>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_file.hpp"
#include "common/scripts/script_folder.hpp"
#include "tests/scripts/script_test_support.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

// Most tests write script files into a temporary folder, run a folder-wide function and then read
// the campaign's lists, its stamps or the rewritten files; the first two need only paths and key
// lists. A stamp belongs to the file with the same index. It is 0 for a file that is missing, has
// failed or still waits, and otherwise lets the next walk pass over the file while it is
// unchanged. The files are taken in index order, which decides what is already done when one of
// them fails.
TEST(ScriptFolder, PathsBesideTheCampaignFile) {
  EXPECT_EQ(SCRIPT_FOLDER::script_path("C:\\War\\", "Campaigns", "C:\\War\\Campaigns\\Fall 1939.cgn", SCRIPT_KIND::ai),
            "C:\\War\\Campaigns\\_Fall 1939\\Scripts\\AI\\");
  EXPECT_EQ(SCRIPT_FOLDER::script_path("C:\\War\\", "Campaigns", "Fall.cgn", SCRIPT_KIND::event),
            "C:\\War\\Campaigns\\_Fall\\Scripts\\Events\\");
  // Too short to hold a name before the extension: no folder, no file.
  EXPECT_EQ(SCRIPT_FOLDER::script_path("C:\\War\\", "Campaigns", "C:\\a\\.cgn", SCRIPT_KIND::ai), "");
  EXPECT_EQ(SCRIPT_FOLDER::script_path("C:\\War\\", "Campaigns", "cg", SCRIPT_KIND::ai), "");
  EXPECT_FALSE(SCRIPT_FOLDER::script_present("", SCRIPT_KIND::ai, 0));
  EXPECT_EQ(SCRIPT_FOLDER::file_name(SCRIPT_KIND::ai, 10), "research.txt");
  EXPECT_EQ(SCRIPT_FOLDER::file_name(SCRIPT_KIND::event, 15), "popup.txt");
}

TEST(ScriptFolder, EveryFileHasItsScriptAndItsKeys) {
  // Keys counted and placed as the files have them; a class answers one
  // list object every time.
  const std::vector<std::tuple<int, std::size_t, std::size_t, std::string>> ai{
      {0, 15, 7, "#LENGTH="},  {1, 15, 7, "#EDGE="},         {2, 18, 12, "#STEAL="},
      {3, 18, 12, "#STEAL="},  {4, 18, 12, "#STEAL="},       {5, 18, 12, "#STEAL="},
      {6, 18, 12, "#STEAL="},  {7, 17, 12, "#FRIENDLY_POSITION="}, {8, 26, 19, "#SUB="},
      {9, 14, 7, "#DIPLOMATIC_ID="}, {10, 30, 23, "#INDUSTRIAL="}};
  // A row holds the file's index, its number of keys, the place of one key counted from 0, and
  // that key. Row 0 thus says that garrison has 15 keys and that #LENGTH= is the eighth.
  for (const auto& [index, count, at, key] : ai) {
    const auto script = SCRIPT_FOLDER::script(SCRIPT_KIND::ai, index);
    ASSERT_EQ(script->keyword_list().size(), count) << index;
    EXPECT_EQ(script->keyword_list()[at], key) << index;
    EXPECT_EQ(&script->keyword_list(), &SCRIPT_FOLDER::script(SCRIPT_KIND::ai, index)->keyword_list());
  }
  // The bound comes from script_count, so an event file added later is checked here too.
  for (std::int32_t i = 0; i < SCRIPT_FOLDER::script_count(SCRIPT_KIND::event); ++i)
    EXPECT_EQ(SCRIPT_FOLDER::script(SCRIPT_KIND::event, i)->keyword_list().front(), "#NAME=");
  EXPECT_EQ(SCRIPT_FOLDER::script(SCRIPT_KIND::event, 15)->keyword_list().size(), 8u);
}

// A complete block of 15 lines, as many as the garrison script has keys, with #LENGTH= at place 7
// as in the key list.
const LINES kGarrison{"#NAME= Hold",
                      "#POPUP= p",
                      "#FLAG= 0",
                      "#TYPE= 0",
                      "#COUNTRY_ID= 2",
                      "#TRIGGER= 100",
                      "#LEVEL= 0",
                      "#LENGTH= 5",
                      "#GOAL_POSITION= 2,2",
                      "#DATE= 1939/9/1",
                      "#FRIENDLY_POSITION= 2,3",
                      "#VARIABLE_CONDITION= 5 [1] [50] [0]",
                      "#TACTICAL_CONDITION= 4,2 [2]",
                      "#ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [1]",
                      "#CANCEL_POSITION= 4,3 [0, 3] [1, 5] [2]"};

TEST(ScriptFolder, ChangedFilesAreCheckedCompiledAndStamped) {
  TempFolder folder;
  // The code under test gets the folder with backslashes, while write and read take names with
  // forward slashes, relative to the same folder.
  const std::string ai = folder.program() + "Scripts\\AI\\";
  folder.write("Scripts/AI/garrison.txt", script({kGarrison, kGarrison}));
  folder.write("Scripts/AI/offensive.txt", "");
  const ref<CAMPAIGN> campaign = script_campaign();
  // This is a reference to the campaign's own array, so the checks below see the stamps as each
  // walk leaves them.
  ARRAY<std::int32_t>& stamps = *campaign->ai_script_stamp_array();
  SCRIPT_CAMPAIGN_CONTEXT context(campaign);

  // The result converts to true only when a file failed, so false is success. The empty
  // offensive.txt passes as well and gets its stamp.
  EXPECT_FALSE(SCRIPT_FOLDER::compile_changed_scripts(context, ai, SCRIPT_KIND::ai));
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 2);
  EXPECT_NE(stamps.item(0), 0);
  EXPECT_NE(stamps.item(2), 0);
  EXPECT_EQ(stamps.item(1), 0);  // no file

  // An unchanged file is left as it is.
  campaign->master_garrison_event_list()->wipe_out();
  // The list was emptied as a probe: if garrison.txt were compiled again, its two events would
  // come back.
  EXPECT_FALSE(SCRIPT_FOLDER::compile_changed_scripts(context, ai, SCRIPT_KIND::ai));
  EXPECT_TRUE(campaign->master_garrison_event_list()->is_empty());

  // A changed file that fails stops the walk with its message; its stamp
  // becomes 0 and the files after it wait.
  stamps.put(0, 0);
  // Garrison now counts as changed because its stamp is 0, though its text is the same.
  // Fortification, index 1, fails on a } with no block open, and research, index 10, would come
  // later in the walk.
  folder.write("Scripts/AI/fortification.txt", "}\n");
  folder.write("Scripts/AI/research.txt", "");
  const auto failure = SCRIPT_FOLDER::compile_changed_scripts(context, ai, SCRIPT_KIND::ai);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file_name, "fortification.txt");
  EXPECT_EQ(failure->message, file_message("fortification.txt", "Line(1):  found };  expected {"));
  EXPECT_EQ(stamps.item(1), 0);
  EXPECT_EQ(stamps.item(10), 0);
  // A failure does not undo the work of the files before it.
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 2);  // the changed garrison went first
}

TEST(ScriptFolder, AFileDatedZeroIsStampedOne) {
  TempFolder folder;
  folder.write("Scripts/Events/popup.txt", "");
  const std::string host = folder.host() + "/Scripts/Events/popup.txt";
  // The first field is the access time and the second the modification time, both set to the start
  // of the Unix epoch. ::utime is a system call, so it needs the host path and not the one with
  // backslashes.
  const utimbuf epoch{0, 0};
  ASSERT_EQ(::utime(host.c_str(), &epoch), 0);
  const ref<CAMPAIGN> campaign = script_campaign();
  SCRIPT_CAMPAIGN_CONTEXT context(campaign);
  EXPECT_FALSE(SCRIPT_FOLDER::compile_changed_scripts(context, folder.program() + "Scripts\\Events\\",
                                                      SCRIPT_KIND::event));
  // Since 0 marks a file without a valid stamp, a file really dated 0 would look as if it had
  // never been compiled. Index 15 is popup.txt.
  EXPECT_EQ(campaign->event_script_stamp_array()->item(15), 1);
}

TEST(ScriptFolder, ShiftsMoveEveryPresentFile) {
  TempFolder folder;
  // The shift works on single key lines and needs no braces around them. Line ends come back as
  // they were, \r\n here and \n in the other two files.
  folder.write("Scripts/AI/garrison.txt", "#GOAL_POSITION= 4,7\r\n");
  folder.write("Scripts/AI/purchase.txt", "#FRIENDLY_POSITION= 4,7\n#GOAL_POSITION= 4,7\n");
  folder.write("Scripts/Events/victory.txt", "#MAP_POSITION= 4,7\n");
  // With true and 1, 4,7 becomes 5,6, so the second number can change along with the first. With
  // false and 2, only the second number moves, and 4,7 becomes 4,9.
  SCRIPT_FOLDER::shift_scripts(folder.program() + "Scripts\\AI\\", SCRIPT_KIND::ai, true, 1, 0, 9);
  SCRIPT_FOLDER::shift_scripts(folder.program() + "Scripts\\Events\\", SCRIPT_KIND::event, false, 2, 0, 9);
  EXPECT_EQ(folder.read("Scripts/AI/garrison.txt"), "#GOAL_POSITION= 5,6\r\n");
  // Which keys are shifted depends on the file: #GOAL_POSITION= moves in garrison.txt but stays at
  // 4,7 here, where #FRIENDLY_POSITION= moves.
  EXPECT_EQ(folder.read("Scripts/AI/purchase.txt"), "#FRIENDLY_POSITION= 5,6\n#GOAL_POSITION= 4,7\n");
  EXPECT_EQ(folder.read("Scripts/Events/victory.txt"), "#MAP_POSITION= 4,9\n");
}

}  // namespace
}  // namespace qv7::test
