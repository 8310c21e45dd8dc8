#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST_F(GeneratedFolder, PassesTheValidator) {
  auto report = validate_program_folder(*folder_, QV7_DATA_FOLDER);
#ifndef QV7_DATAGEN
  // Without the data generator the stored files cannot be there.
  std::erase_if(report.problems, [](const std::string& p) {
    return p.rfind("missing file Snf\\", 0) == 0 || p.rfind("missing file Inf\\", 0) == 0;
  });
#endif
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
