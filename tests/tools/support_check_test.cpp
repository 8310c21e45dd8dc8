/*
 * Feeds small in-memory texts to the checkers for localization, settings and template files, and
 * short strings to the predicates and the path helper beside them. The file checkers return a list
 * of problems, so an empty list means the text was accepted, while the predicates answer yes or
 * no. Expected faults are compared word for word, so rewording a message in the checker breaks
 * these tests. No test reads a file or depends on another having run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/validate/support_check.hpp"

namespace qv7::tools {
namespace {

const std::vector<std::string> keys{"#OK=", "#SAVE=", "#MAY="};

TEST(LocalizationCheck, AcceptsEveryKeyOnceAtLineStart) {
  // The empty line before #MAY= belongs to the accepted form: a line without a key is no fault.
  EXPECT_TRUE(check_localization("#OK=OK\n#SAVE=Save\n\n#MAY=May\n", keys).empty());
}

TEST(LocalizationCheck, FindsEachFault) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"#OK=OK\n#SAVE=Save\n", "missing key #MAY="},
      {"#OK=OK\n#SAVE=Save\n#MAY=May\nsee #MAY= above\n", "key #MAY= stands on 2 lines"},
      {"Press #OK=\n#OK=OK\n#SAVE=Save\n#MAY=May\n", "key #OK= does not begin its line"},
      {"#OK=OK\n#SAVE=Save\n#MAY=\n", "key #MAY= has no text"},
      {"#OK=OK #1\n#SAVE=Save\n#MAY=May\n", "text of #OK= holds a number sign"},
      {"#OK=OK\n#SAVE=Saved/Games\n#MAY=May\n", "text of #SAVE= is not a safe folder name"},
  };
  for (const auto& c : cases) {
    const auto problems = check_localization(c.text, keys);
    // Looks for the expected fault anywhere in the list, so further problems do not fail the case.
    // "Press #OK=" followed by "#OK=OK", for one, also puts that key on two lines.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.fault), problems.end()) << c.text;
  }
}

// A key the programs carry built in may be left out; written, it is checked
// like any other, and leaving it out excuses no other key.
TEST(LocalizationCheck, AKeyThatMayBeLackingIsCheckedWhenThere) {
  const std::set<std::string> may_lack{"#MAY="};
  EXPECT_TRUE(check_localization("#OK=OK\n#SAVE=Save\n", keys, may_lack).empty());
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"#OK=OK\n", "missing key #SAVE="},
      {"#OK=OK\n#SAVE=Save\n#MAY=May\nsee #MAY= above\n", "key #MAY= stands on 2 lines"},
      {"#OK=OK\n#SAVE=Save\nIn #MAY=May\n", "key #MAY= does not begin its line"},
      {"#OK=OK\n#SAVE=Save\n#MAY= \n", "key #MAY= has no text"},
      {"#OK=OK\n#SAVE=Save\n#MAY=May #5\n", "text of #MAY= holds a number sign"},
  };
  for (const auto& c : cases) {
    const auto problems = check_localization(c.text, keys, may_lack);
    // Compares the whole list, so exactly one problem may come back. For "#OK=OK" alone that is
    // the missing #SAVE=; a report of the absent #MAY= as well would fail.
    EXPECT_EQ(problems, Problems{c.fault}) << c.text;
  }
}

TEST(SettingsCheck, NumbersAndLineForm) {
  const std::vector<std::string> settings{"#GRID=", "#TIMER="};
  EXPECT_TRUE(check_settings("#GRID= 1\n#TIMER= 5\n", settings).empty());
  EXPECT_EQ(check_settings("#GRID= 1\n", settings), Problems{"missing setting #TIMER="});
  EXPECT_EQ(check_settings("#GRID= on\n#TIMER= 5\n", settings), Problems{"setting #GRID= is not a number"});
  // Writers look for "key, one blank, value": other forms read but never change.
  EXPECT_EQ(check_settings("#GRID=  1\n#TIMER= 5\n", settings),
            Problems{"setting #GRID= is not written as key, blank, value"});

  // Blanks around the number are accepted, as is a fraction without a leading digit.
  for (const char* good : {" 1", " -2.5", " 1e3", " +.5 ", " 1024"}) EXPECT_TRUE(is_settings_number(good)) << good;
  // A tab is not a blank here, an exponent needs digits, and a sign must touch its number.
  for (const char* bad : {"", " ", " on", " 1.2.3", " 1e", " 1\t", " - 1"}) EXPECT_FALSE(is_settings_number(bad)) << bad;
}

TEST(TemplateCheck, OnlyLoneBracesOpenBlocks) {
  EXPECT_TRUE(check_template("Help text with { braces } inside lines\n{ not a block\n").empty());
  // Blanks and a tab around the brace still leave it alone on its line, unlike "{ not a block"
  // above.
  EXPECT_EQ(check_template("help\n  {\t\n").size(), 1u);
  EXPECT_EQ(check_template("help\n}\n").size(), 1u);
}

TEST(ScriptValues, IntegerAndFolderNameForms) {
  for (const char* good : {"1", " 12 ", "-3", "+4"}) EXPECT_TRUE(is_script_integer(good)) << good;
  for (const char* bad : {"", " ", "1\t", "1,2", "x"}) EXPECT_FALSE(is_script_integer(bad)) << bad;
  for (const char* good : {"Save", "E-mail", "Saved Games", "Campaigns"}) EXPECT_TRUE(is_safe_folder_name(good));
  // Dots are refused at either end, a blank at the end; "Saved Games" shows that an inner blank
  // passes.
  for (const char* bad : {"", ".hidden", "a/b", "a\\b", "trailing ", "x:y", "tail."}) EXPECT_FALSE(is_safe_folder_name(bad));
}

TEST(HostPath, ListEntriesBecomeSubFolders) {
  // On POSIX hosts a backslash is an ordinary file name character, so each must become a separator
  // for the folders to be found.
  EXPECT_EQ(host_path("/p", "Snf\\unit.snf"), std::filesystem::path("/p/Snf/unit.snf"));
  EXPECT_EQ(host_path("/p", "Templates\\AI\\fleet.txt"), std::filesystem::path("/p/Templates/AI/fleet.txt"));
  EXPECT_EQ(host_path("/p", "qv7.ini"), std::filesystem::path("/p/qv7.ini"));
}

}  // namespace
}  // namespace qv7::tools
