// The game's own start-up checks, run on the build's program folder: what
// the game verifies before it starts must pass, and the lists the generators
// and the validator read must be the game's own lists.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/core/array.hpp"
#include "common/data/application_settings_text.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/data/application_text.hpp"
#include "common/data/campaign_settings_text.hpp"
#include "tools/validate/support_check.hpp"
#include "tests/support/built_program_folder.hpp"

namespace qv7::tools {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> list(const char* name) { return read_list(fs::path(QV7_DATA_FOLDER) / "lists" / name); }

TEST(GameLists, MatchTheDataLists) {
  EXPECT_EQ(APPLICATION_TEXT().localization_keys(), list("game_keys.txt"));
  EXPECT_EQ(APPLICATION_SETTINGS_TEXT().settings_keys(), list("game_settings_keys.txt"));
  EXPECT_EQ(CAMPAIGN_SETTINGS_TEXT().settings_keys(), list("campaign_settings_keys.txt"));
  const auto& files = *APPLICATION_SUPPORT_FILE_INFO().support_files();
  std::vector<std::string> entries;
  for (std::int32_t i = files.lower(); i <= files.upper(); ++i) entries.push_back(files.item(i));
  EXPECT_EQ(entries, list("game_files.txt"));
}

TEST(GameStartUp, AcceptsTheProgramFolder) {
  const fs::path folder = qv7::test::built_program_folder();
  if (!fs::is_directory(folder / "Bitmaps")) GTEST_SKIP() << "no complete program folder at " << folder;
  APPLICATION_SUPPORT_FILE_INFO files;
  EXPECT_TRUE(files.support_files_exist(folder.string() + "/")) << files.last_support_file_error_string();

  APPLICATION_TEXT text;
  const std::string localization = (folder / "localization.txt").string();
  ASSERT_TRUE(text.localization_text_verified(localization)) << text.last_localization_text_error_string();
  text.set_localized_text_list(localization);
  for (std::size_t i = 0; i < text.localized_text_list().size(); ++i)
    EXPECT_TRUE(text.localized_text_list()[i] && !text.localized_text_list()[i]->empty()) << text.localization_keys()[i];
  EXPECT_EQ(text.localized_text("#OK="), "OK");
  // The message line while a unit is operated, unloaded or placed: one text
  // for the three, so it names none of them alone.
  const std::string destination = text.localized_text("#OPERATIONAL_MOVEMENT_TEXT_3=");
  for (const char* one_mode : {"operational", "unload", "place"})
    EXPECT_EQ(destination.find(one_mode), std::string::npos) << destination;

  APPLICATION_SETTINGS_TEXT settings;
  EXPECT_TRUE(settings.settings_text_verified((folder / "qv7.ini").string())) << settings.last_settings_text_error_string();
  CAMPAIGN_SETTINGS_TEXT campaign;
  EXPECT_TRUE(campaign.settings_text_verified((folder / "Templates" / "campaign.ini").string()))
      << campaign.last_settings_text_error_string();
}

}  // namespace
}  // namespace qv7::tools
