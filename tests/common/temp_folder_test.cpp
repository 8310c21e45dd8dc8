#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

struct stat status_of(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// A copy of a program folder links its sheets and copies the rest; removing
// the copy, read-only folders and all, leaves the linked files untouched: a
// new mode or change time there would reach every later test's copy.
TEST(TempFolderCopy, RemovingACopyLeavesTheLinkedFilesAsTheyWere) {
  const TempFolder program;
  fs::create_directories(fs::path(program.host()) / "Bitmaps");
  const fs::path sheet = fs::path(program.host()) / "Bitmaps" / "tile_sprites.bmp";
  std::ofstream(sheet) << "sheet";
  std::ofstream(fs::path(program.host()) / "qv7.ini") << "settings";
  fs::permissions(sheet, fs::perms::owner_read | fs::perms::owner_write);
  const struct stat before = status_of(sheet);

  std::string copy_path;
  {
    const TempFolder copy;
    copy_path = copy.host();
    copy.fill_with_program_folder(program.host());
    EXPECT_TRUE(fs::is_symlink(fs::path(copy_path) / "Bitmaps" / "tile_sprites.bmp"));
    EXPECT_EQ(copy.read("qv7.ini"), "settings");
    fs::permissions(fs::path(copy_path) / "Bitmaps", fs::perms::owner_read | fs::perms::owner_exec);
  }

  EXPECT_FALSE(fs::exists(copy_path));
  const struct stat after = status_of(sheet);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
}

}  // namespace
}  // namespace qv7::test
