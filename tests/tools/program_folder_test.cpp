#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tools/validate/folder_validator.hpp"

namespace qv7::tools {
namespace {

namespace fs = std::filesystem;

std::string joined(const Problems& problems) {
  std::string s;
  for (const auto& p : problems) s += p + "\n";
  return s;
}

// Runs the generators into a fresh folder, as a clean build would.
class GeneratedFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() /
                           ("qv7_program_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())));
    fs::create_directories(*folder_);
    const std::string data = QV7_DATA_FOLDER;
    for (const std::string& tool : generators()) {
      const std::string command = "\"" + tool + "\" \"" + data + "\" \"" + folder_->string() + "\"";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  static std::vector<std::string> generators() {
    std::vector<std::string> tools{QV7_TEXTGEN};
#ifdef QV7_DATAGEN
    tools.push_back(QV7_DATAGEN);
#endif
    return tools;
  }
  static fs::path* folder_;
};
fs::path* GeneratedFolder::folder_ = nullptr;

// The validator's report on a generated folder.
FolderReport report_on(const fs::path& folder) {
  auto report = validate_program_folder(folder, QV7_DATA_FOLDER);
#ifndef QV7_DATAGEN
  // Without the data generator the stored files cannot be there.
  std::erase_if(report.problems, [](const std::string& p) {
    return p.rfind("missing file Snf\\", 0) == 0 || p.rfind("missing file Inf\\", 0) == 0;
  });
#endif
  return report;
}

TEST_F(GeneratedFolder, PassesTheValidator) {
  const auto report = report_on(*folder_);
  EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
  // Only pictures and sounds may be missing here: they come from the art
  // generators, which these tests do not run.
  for (const auto& p : report.missing_art) EXPECT_EQ(p.rfind("missing file ", 0), 0u) << p;
}

TEST_F(GeneratedFolder, ValidatorReportsDamage) {
  const fs::path copy = folder_->string() + "_damaged";
  fs::copy(*folder_, copy, fs::copy_options::recursive);
  fs::remove(copy / "Templates" / "AI" / "fleet.txt");
  {
    std::ofstream ini(copy / "qv7.ini", std::ios::app);
    ini << "#TIMER= 7\n";
  }
  const auto report = validate_program_folder(copy, QV7_DATA_FOLDER);
  fs::remove_all(copy);
  const std::string text = joined(report.problems);
  EXPECT_NE(text.find("missing file Templates\\AI\\fleet.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("qv7.ini: setting #TIMER= stands on 2 lines"), std::string::npos) << text;
}

// A translation holds the keys both programs start with: the game's first 584
// and the editor's first 651. The validator takes one that holds just those,
// names a missing one of them, and checks an added key that is written.
TEST_F(GeneratedFolder, ValidatorTakesATranslationOfTheTranslatedKeys) {
  const fs::path lists = fs::path(QV7_DATA_FOLDER) / "lists";
  const auto game = read_list(lists / "game_keys.txt");
  const auto editor = read_list(lists / "editor_keys.txt");
  ASSERT_GT(game.size(), 584u);
  ASSERT_GT(editor.size(), 651u);
  std::vector<std::string> translated(game.begin(), game.begin() + 584);
  translated.insert(translated.end(), editor.begin(), editor.begin() + 651);
  const auto shipped = split_lines(read_text(*folder_ / "localization.txt"));
  // The generated folder's copy whose file keeps the lines of the translated
  // keys other than lacking, and adds the extra line.
  const fs::path copy = folder_->string() + "_translated";
  const auto report_on_translation = [&](const std::string& lacking, const std::string& extra) {
    fs::remove_all(copy);
    fs::copy(*folder_, copy, fs::copy_options::recursive);
    std::ofstream out(copy / "localization.txt", std::ios::binary | std::ios::trunc);
    for (const auto& line : shipped) {
      const bool kept = std::any_of(translated.begin(), translated.end(), [&](const std::string& key) {
        return key != lacking && line.rfind(key, 0) == 0;
      });
      if (kept) out << line << "\n";
    }
    out << extra;
    out.close();
    return report_on(copy).problems;
  };
  EXPECT_EQ(report_on_translation("", ""), Problems{});
  // A key of the game's translated ones, then one of the editor's only.
  for (const std::string lacking : {"#MAIN_MENU=", "#SHIFT_MAP_ERROR="})
    EXPECT_EQ(report_on_translation(lacking, ""), Problems{"localization.txt: missing key " + lacking});
  EXPECT_EQ(report_on_translation("", editor.back() + "\n"),
            Problems{"localization.txt: key " + editor.back() + " has no text"});
  fs::remove_all(copy);
}

// A data folder that is not there, or whose lists cannot be read or hold
// nothing, is said as such, and validate_program fails, even with a
// translation that lacks a key it would otherwise name.
TEST_F(GeneratedFolder, ValidatorRefusesDataItCannotRead) {
  const fs::path copy = folder_->string() + "_unkeyed";
  fs::remove_all(copy);
  fs::copy(*folder_, copy, fs::copy_options::recursive);
  {
    std::ifstream in(copy / "localization.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t key = text.find("#MAIN_MENU=");
    ASSERT_NE(key, std::string::npos);
    text.erase(key, text.find('\n', key) + 1 - key);
    std::ofstream(copy / "localization.txt", std::ios::binary | std::ios::trunc) << text;
  }
  const fs::path data = folder_->string() + "_data";
  const fs::path lists = data / "lists";
  const struct {
    const char* what;
    std::function<void()> make;
    std::string problem;
  } cases[] = {
      {"no data folder", [] {}, "the data folder " + data.string() + " cannot be read"},
      {"no lists", [&] { fs::create_directories(data); },
       "data list " + (lists / "game_files.txt").string() + " cannot be read"},
      {"an empty key list",
       [&] {
         fs::copy(QV7_DATA_FOLDER, data, fs::copy_options::recursive);
         std::ofstream(lists / "game_keys.txt", std::ios::trunc);
       },
       "data list " + (lists / "game_keys.txt").string() + " holds no entry"},
      {"a key list missing",
       [&] {
         fs::copy(QV7_DATA_FOLDER, data, fs::copy_options::recursive);
         fs::remove(lists / "editor_settings_keys.txt");
       },
       "data list " + (lists / "editor_settings_keys.txt").string() + " cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(data);
    c.make();
    const auto report = validate_program_folder(copy, data);
    EXPECT_NE(std::find(report.problems.begin(), report.problems.end(), c.problem), report.problems.end())
        << joined(report.problems);
    const std::string command = "\"" QV7_VALIDATE_PROGRAM "\" \"" + copy.string() + "\" \"" + data.string() +
                                "\" > /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
  }
  // The same folder with the real data: the key it lacks is named.
  const auto report = validate_program_folder(copy, QV7_DATA_FOLDER);
  EXPECT_NE(std::find(report.problems.begin(), report.problems.end(), "localization.txt: missing key #MAIN_MENU="),
            report.problems.end())
      << joined(report.problems);
  fs::remove_all(data);
  fs::remove_all(copy);
}

// The closing line counts in words: one problem, not "1 problems".
TEST(FolderReportSummary, CountsInWords) {
  const struct {
    std::size_t problems, missing;
    const char* line;
  } cases[] = {
      {0, 0, "0 problems, 0 pictures or sounds missing"},
      {1, 1, "1 problem, 1 picture or sound missing"},
      {2, 1, "2 problems, 1 picture or sound missing"},
      {1, 3, "1 problem, 3 pictures or sounds missing"},
  };
  for (const auto& c : cases) {
    FolderReport report;
    report.problems.resize(c.problems, "fault");
    report.missing_art.resize(c.missing, "missing");
    EXPECT_EQ(summary_line(report), c.line);
  }
}

// The folder the build writes, with the pictures and sounds of the art
// generators: nothing may be missing there.
TEST(BuildProgramFolder, IsComplete) {
  fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "program";
  if (const char* env = std::getenv("QV7_PROGRAM_DIR")) folder = env;
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no program folder at " << folder;
  const auto report = validate_program_folder(folder, QV7_DATA_FOLDER);
  EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
  EXPECT_TRUE(report.missing_art.empty()) << joined(report.missing_art);
}

}  // namespace
}  // namespace qv7::tools
