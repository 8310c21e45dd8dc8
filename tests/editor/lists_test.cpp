// The editor's key, file and settings lists against the project's lists in
// data/lists, which the generators and the validator read too.

#include <gtest/gtest.h>

#include <fstream>

#include "editor/data/application_settings_text.hpp"
#include "editor/data/application_support_file_info.hpp"
#include "editor/data/application_text.hpp"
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
  EXPECT_EQ(text.localization_keys().size(), 651u);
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

}  // namespace
}  // namespace qv7::test
