// File and folder dialogs through an answerer: the checks on the answer.

#include "platform/ui/file_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fs/fs.hpp"
#include "tests/support/temp_folder.hpp"

namespace plat {
namespace {

std::string program_form(std::string host) {
  std::replace(host.begin(), host.end(), '/', '\\');
  return host;
}

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = program_form(temp_.host()) + "\\";
    write_file_atomic(folder_ + "Europe.cgn", "x");
    create_folders(folder_ + "_Europe");
  }
  void TearDown() override { set_file_dialog_presenter(nullptr); }
  std::optional<std::string> answer(FileDialogRequest::Kind kind, std::optional<std::string> choice,
                                    std::uint32_t flags = 0) {
    FileDialogRequest request;
    request.kind = kind;
    request.initial_folder = folder_;
    request.filter_pattern = "*.cgn";
    request.default_extension = "cgn";
    request.flags = flags;
    set_file_dialog_presenter([&](const FileDialogRequest& asked) {
      seen_ = asked;
      return choice;
    });
    return show_file_dialog(request);
  }
  qv7::test::TempFolder temp_;
  std::string folder_;
  FileDialogRequest seen_;
};

TEST_F(FileDialogs, AnswersAreCheckedAsTheCallersExpect) {
  using K = FileDialogRequest::Kind;
  EXPECT_EQ(answer(K::OPEN, "Europe.cgn", OFN_FILEMUSTEXIST), folder_ + "Europe.cgn");
  EXPECT_EQ(seen_.filter_pattern, "*.cgn");
  EXPECT_EQ(answer(K::OPEN, "Asia.cgn", OFN_FILEMUSTEXIST), std::nullopt);
  EXPECT_EQ(answer(K::OPEN, std::nullopt), std::nullopt);
  EXPECT_EQ(answer(K::SAVE, "Asia", OFN_NOCHANGEDIR), folder_ + "Asia.cgn");
  EXPECT_EQ(answer(K::SAVE, folder_ + "Asia.cgn"), folder_ + "Asia.cgn");
  EXPECT_EQ(answer(K::SAVE, ""), std::nullopt);
  EXPECT_EQ(answer(K::FOLDER, folder_ + "_Europe"), folder_ + "_Europe");
  EXPECT_EQ(answer(K::FOLDER, folder_ + "_Asia"), std::nullopt);
}

TEST(FilePattern, MatchesTheExtensionWithoutCase) {
  struct CASE {
    const char* name;
    const char* pattern;
    bool match;
  };
  for (const CASE& c : {CASE{"Europe.cgn", "*.cgn", true}, CASE{"EUROPE.CGN", "*.cgn", true},
                        CASE{".cgn", "*.cgn", false}, CASE{"Europe.cgn.bak", "*.cgn", false},
                        CASE{"map.txt", "*", true}, CASE{"map.txt", "", true}}) {
    EXPECT_EQ(matches_file_pattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  }
}

}  // namespace
}  // namespace plat
