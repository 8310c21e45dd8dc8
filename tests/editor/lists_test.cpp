// The editor's key, file and settings lists against the project's lists in
// data/lists, which the generators and the validator read too.

#include <gtest/gtest.h>

#include <fstream>

#include "common/data/application_text.hpp"
#include "editor/data/application_settings_text.hpp"
#include "editor/data/application_support_file_info.hpp"
#include "editor/data/application_text.hpp"
#include "editor/data/campaign_support_file_info.hpp"
#include "editor/display/map_window.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/support/built_program_folder.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

std::vector<std::string> lines_of(const std::string& name) {
  std::ifstream in(EditorFixture::data_folder() + "/lists/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(EditorLists, MatchTheProjectsLists) {
  editor::APPLICATION_TEXT text;
  EXPECT_EQ(text.localization_keys(), lines_of("editor_keys.txt"));
  // 651, then the two of the editor's own Save As checks and the seven of
  // its word on a placed unit that the game holds back.
  EXPECT_EQ(text.localization_keys().size(), 660u);
  EXPECT_EQ(&text.localization_keys(), &editor::APPLICATION_TEXT().localization_keys());
  editor::APPLICATION_SETTINGS_TEXT settings;
  EXPECT_EQ(settings.settings_keys(), lines_of("editor_settings_keys.txt"));
  editor::APPLICATION_SUPPORT_FILE_INFO files;
  const auto& list = files.support_files();
  std::vector<std::string> entries;
  for (std::int32_t i = list->lower(); i <= list->upper(); ++i) entries.push_back(list->item(i));
  EXPECT_EQ(list->lower(), 1);
  EXPECT_EQ(entries, lines_of("editor_files.txt"));
}

// Both programs: a translation holds the first keys of the list (the game's
// 584, the editor's 651); every key added after them, and no other, has a
// built-in text, in list order, and it is the shipped file's text.
TEST(EditorLists, EveryKeyAddedAfterTheTranslatedOnesHasTheShippedTextBuiltIn) {
  const qv7::APPLICATION_TEXT game;
  const editor::APPLICATION_TEXT editor;
  const std::pair<const LOCALIZATION_TEXT*, std::size_t> programs[] = {{&game, 584}, {&editor, 651}};
  const std::string shipped = built_program_folder().string() + "/localization.txt";
  for (const auto& [text, translated] : programs) {
    const std::vector<std::string>& keys = text->localization_keys();
    SCOPED_TRACE(keys.front());
    ASSERT_LE(translated, keys.size());
    std::vector<std::string> built_in;
    for (const LOCALIZATION_TEXT::BUILT_IN_TEXT& entry : text->built_in_texts()) {
      built_in.push_back(entry.key);
      EXPECT_EQ(text->trimmed_key_value(entry.key, shipped), entry.text) << entry.key;
    }
    EXPECT_EQ(built_in, std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(translated), keys.end()));
  }
}

TEST(EditorLists, ACampaignFolderNeedsItsScriptsAndSettings) {
  editor::CAMPAIGN_SUPPORT_FILE_INFO campaign;
  const auto& list = campaign.support_files();
  ASSERT_EQ(list->count(), 28);
  EXPECT_EQ(list->item(25), "Scripts\\AI\\purchase.txt");
  EXPECT_EQ(list->item(26), "Scripts\\AI\\diplomacy.txt");
  TempFolder temp;
  for (std::int32_t i = 1; i <= 28; ++i) {
    std::string path = list->item(i);
    for (char& c : path) c = c == '\\' ? '/' : c;
    if (path != "Scripts/AI/research.txt") temp.write("Europe/" + path, "");
  }
  EXPECT_FALSE(campaign.support_files_exist(temp.program() + "Europe\\"));
  EXPECT_EQ(campaign.last_support_file_error_string(), "Could not find Europe\\Scripts\\AI\\research.txt");
}

TEST(EditorLists, MiniMapWindowStylesAndCursors) {
  editor::MAP_WINDOW map;
  EXPECT_EQ(map.default_style(), 0x00CF0000u);
  EXPECT_EQ(map.default_ex_style(), 0x80u);
  map.change_cursor_to_wait();
  EXPECT_EQ(map.cursor()->system_identifier(), plat::IDC_WAIT);
  EXPECT_EQ(plat::current_cursor(), map.cursor());
  map.change_cursor_to_default();
  EXPECT_EQ(map.cursor()->system_identifier(), plat::IDC_ARROW);
}

}  // namespace
}  // namespace qv7::test
