// Sub-second file times and the guard that keeps deletes inside a folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/fs/fs.hpp"
#include "platform/fs/program_files.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

// Sets access and modification time alike, the second entry being the modification time. The
// system call takes the host() path, whereas the plat functions under test are given program()
// paths.
void set_time(const TempFolder& folder, const std::string& name, std::int64_t seconds, std::int64_t nanoseconds) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder.host() + "/" + name).c_str(), times, 0), 0);
}

TEST(ProgramFiles, TimesKeepFractionsOfASecond) {
  TempFolder folder;
  folder.write("a.sav", "");
  folder.write("b.sav", "");
  set_time(folder, "a.sav", 1700000000, 200000000);
  set_time(folder, "b.sav", 1700000000, 700000000);
  // 1700000000 s and 200000000 ns join into one count of nanoseconds. Both files share the same
  // whole second, so the comparison below would fail if the fraction were dropped.
  EXPECT_EQ(plat::modification_time_ns(folder.program() + "a.sav"), 1700000000200000000);
  EXPECT_LT(*plat::modification_time_ns(folder.program() + "a.sav"),
            *plat::modification_time_ns(folder.program() + "b.sav"));
  EXPECT_EQ(plat::modification_time_ns(folder.program() + "missing.sav"), std::nullopt);
}

TEST(ProgramFiles, DeletesStayInsideTheFolder) {
  TempFolder folder;
  folder.write("program/Save/a.sav", "a");
  folder.write("outside.sav", "o");
  // The link leads back to the temporary folder's root, so Save\link\outside.sav names the outer
  // file without any ".." in its text.
  std::filesystem::create_directory_symlink(folder.host(), folder.host() + "/program/Save/link");
  const std::string program = folder.program() + "program\\";
  // A ".." is allowed when the path ends up inside again, and new.sav shows that the file need not
  // exist.
  for (const char* inside : {"Save\\a.sav", "Save\\..\\Save\\a.sav", "new.sav"})
    EXPECT_TRUE(plat::is_inside_folder(program + inside, program)) << inside;
  // The empty name leaves the folder's own path, which does not count as inside itself.
  for (const char* outside : {"..\\outside.sav", "Save\\..\\..\\outside.sav", "Save\\link\\outside.sav", ""})
    EXPECT_FALSE(plat::is_inside_folder(program + outside, program)) << outside;
  EXPECT_FALSE(plat::is_inside_folder(folder.program() + "programme\\x.sav", program));

  EXPECT_THROW(plat::remove_file_inside(program, program + "Save\\..\\..\\outside.sav"), plat::FileError);
  EXPECT_TRUE(folder.exists("outside.sav"));
  // The same call on an inside file does delete, so the throw above comes from the path given.
  plat::remove_file_inside(program, program + "Save\\a.sav");
  EXPECT_FALSE(folder.exists("program/Save/a.sav"));
}

}  // namespace
}  // namespace qv7::test
