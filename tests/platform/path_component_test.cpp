// Names that become one component of a path, and the one-step rename.

#include <gtest/gtest.h>

#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

TEST(PathComponent, OnlyANameInsideItsFolderIsOneComponent) {
  // Only "." and ".." themselves are special: "..." and a name with a leading dot pass as ordinary
  // names.
  for (const std::string name : {"Fall 1939", "_x", "a.b", "...", ".hidden"})
    EXPECT_TRUE(plat::is_one_path_component(name)) << name;
  // The explicit length 3 keeps the zero byte inside the last name; built from the bare literal,
  // the string would end at "a", a name that passes.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "a\\b", "/x", "x/", "C:", std::string("a\0b", 3)})
    EXPECT_FALSE(plat::is_one_path_component(name)) << name;
}

TEST(PathComponent, RenameReplacesTheTarget) {
  TempFolder folder;
  folder.write("a.txt", "new");
  folder.write("b.txt", "old");
  plat::rename_file(folder.program() + "a.txt", folder.program() + "b.txt");
  EXPECT_EQ(folder.read("b.txt"), "new");
  EXPECT_FALSE(folder.exists("a.txt"));
  // The first rename took a.txt away, so this one has no source and must throw.
  EXPECT_THROW(plat::rename_file(folder.program() + "a.txt", folder.program() + "c.txt"), plat::FileError);
}

}  // namespace
}  // namespace qv7::test
