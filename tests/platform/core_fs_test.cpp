/*
 * Runs the platform layer's clock, kernel release parsing, decimal number handling and file
 * functions against known answers. The file tests mostly set up and inspect files from the host
 * side through TempFolder, while the plat functions get backslash paths built on its program()
 * prefix, so each side checks the other. The clock test replaces the clock behind plat's time
 * functions and has to put it back before it ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "platform/core/c_number.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/system_version.hpp"
#include "platform/fs/fs.hpp"
#include "tests/support/temp_folder.hpp"

using qv7::test::TempFolder;

TEST(Clock, VirtualClockDrivesTicksWaitsAndLocalTime) {
  plat::VirtualClock virtual_clock({2008, 12, 31, 23, 59, 58});
  plat::set_clock(&virtual_clock);
  EXPECT_EQ(plat::tick_count(), 0u);
  plat::busy_wait(1400);  // returns at once, clock moved to the deadline
  EXPECT_EQ(plat::tick_count(), 1400u);
  // 1400 + 1000 = 2400 ms since the start; the odd 400 ms do not show in the local time, while the
  // carry runs from the seconds right up to the year.
  virtual_clock.advance(1000);
  // 2.4 s after 23:59:58 on New Year's Eve
  EXPECT_EQ(plat::local_now(), (plat::LocalTime{2009, 1, 1, 0, 0, 0}));
  // Past the 32-bit millisecond range (49.7 days) nothing wraps.
  virtual_clock.set_milliseconds(0x1'0000'0000ull + 5);
  // A count cut to 32 bits would read 5 here.
  EXPECT_EQ(plat::tick_count(), 0x1'0000'0005ull);
  // The installed clock lives on this test's stack, so it must be taken out before the test
  // returns. From here on time passes by itself, which is why the last wait is checked only
  // against a lower bound.
  plat::set_clock(nullptr);
  const std::uint64_t a = plat::tick_count();
  plat::busy_wait(2);
  EXPECT_GE(plat::tick_count(), a + 2);
}

TEST(SystemVersion, ReadsMajorMinorBuildFromKernelRelease) {
  // Three numbers at most are kept: a fourth one or a suffix is dropped, and missing ones read as
  // 0.
  EXPECT_EQ(plat::parse_kernel_release("6.1.0-18-amd64").text(), "6.1.0");
  EXPECT_EQ(plat::parse_kernel_release("5.15.153.1-microsoft-standard-WSL2").text(), "5.15.153");
  EXPECT_EQ(plat::parse_kernel_release("6.8").text(), "6.8.0");
  EXPECT_EQ(plat::parse_kernel_release("").text(), "0.0.0");
  // The running kernel differs between machines, so only a major number other than 0 can be asked
  // for.
  EXPECT_NE(plat::system_version().major, 0u);
}

TEST(CNumber, ParsesOnlyPlainDecimals) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Blanks and a carriage return around the number are accepted, but the rest must be one whole
  // decimal. strtod alone would take "0x10", "inf" and "nan", and would read a 1 from the front of
  // "1e" or "1 2".
  const Case cases[] = {{" 1", 1.0},     {"1024", 1024.0}, {"-2.5 ", -2.5}, {"+.5", 0.5},  {"1e3", 1000.0},
                        {"1.E-1", 0.1},  {"  7\r", 7.0},   {"on", {}},      {"", {}},      {" ", {}},
                        {"1e", {}},      {"0x10", {}},     {"inf", {}},     {"nan", {}},   {"1 2", {}},
                        {".", {}},       {"1,5", {}}};
  for (const Case& c : cases) EXPECT_EQ(plat::parse_c_decimal(c.text), c.value) << c.text;
  EXPECT_EQ(plat::format_c_g(1024), "1024");
  EXPECT_EQ(plat::format_c_g(0.5), "0.5");
  // Six significant digits, as with %g: 1234567 rounds to 1.23457e+06.
  EXPECT_EQ(plat::format_c_g(1234567), "1.23457e+06");
}

TEST(Fs, BackslashPathsFindAnyCaseVariant) {
  TempFolder temp;
  temp.write("Sound/War2.WAV", "x");
  const std::string base = temp.program();
  EXPECT_TRUE(plat::is_file(base + "Sound\\War2.WAV"));
  EXPECT_TRUE(plat::is_file(base + "sound\\war2.wav"));
  // The host path carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(plat::host_path(base + "SOUND\\war2.wav"), temp.host() + "/Sound/War2.WAV");
  // A new file goes into the existing folder, whatever case the program uses.
  EXPECT_EQ(plat::host_path(base + "sound\\new.wav"), temp.host() + "/Sound/new.wav");
  EXPECT_FALSE(plat::exists(base + "Sound\\war3.wav"));
  // Folder listing: case-insensitive order, never the host's.
  temp.write("list/b.txt", "");
  // Stands beside a.txt below, so the host's file system must tell case apart. The two names tie
  // when case is ignored, and the capital comes first.
  temp.write("list/A.txt", "");
  temp.write("list/c.txt", "");
  temp.write("list/a.txt", "");
  EXPECT_EQ(plat::list_folder(base + "list"), (std::vector<std::string>{"A.txt", "a.txt", "b.txt", "c.txt"}));
  // Unlike is_file, this compares the exact spelling: b.txt is there, yet B.txt is not found.
  EXPECT_TRUE(plat::folder_has_entry(base + "list", "A.txt"));
  EXPECT_FALSE(plat::folder_has_entry(base + "list", "B.txt"));
  EXPECT_TRUE(plat::list_folder(base + "missing").empty());
}

TEST(Fs, WritesAppendsCopiesAndCreatesFolders) {
  TempFolder temp;
  const std::string base = temp.program();
  plat::create_folders(base + "ERROR\\deep");
  EXPECT_TRUE(plat::is_folder(base + "error\\DEEP"));
  plat::append_file(base + "ERROR\\errorlog.txt", "one\n");
  // The other spelling must reach the same folder and file; otherwise the log would be split in
  // two.
  plat::append_file(base + "error\\errorlog.txt", "two\n");
  EXPECT_EQ(temp.read("ERROR/errorlog.txt"), "one\ntwo\n");

  temp.write("qv7.ini", "#GRID= 0\r\n");
  ::chmod((temp.host() + "/qv7.ini").c_str(), 0600);
  // Replacing through another spelling keeps the name on disk, as the listing below shows, and the
  // file's mode.
  plat::write_file_atomic(base + "QV7.INI", "#GRID= 1\r\n");
  EXPECT_EQ(temp.read("qv7.ini"), "#GRID= 1\r\n");
  struct stat info{};
  ::stat((temp.host() + "/qv7.ini").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(plat::list_folder(base), (std::vector<std::string>{"ERROR", "qv7.ini"}));  // no temporary left

  plat::copy_file(base + "qv7.ini", base + "ERROR\\copy.ini");
  EXPECT_EQ(temp.read("ERROR/copy.ini"), "#GRID= 1\r\n");
  // A missing file gives an empty time, whereas reading one throws.
  EXPECT_TRUE(plat::modification_time(base + "qv7.ini").has_value());
  EXPECT_FALSE(plat::modification_time(base + "nothing").has_value());
  EXPECT_THROW(plat::read_file(base + "nothing"), plat::FileError);
  // Missing parent folders are not created by a write; that takes create_folders.
  EXPECT_THROW(plat::write_file_atomic(base + "no\\such\\folder.txt", "x"), plat::FileError);
}

// A file of the longest name the file systems hold, or at the end of the
// longest path, is saved back whole, its mode kept and no temporary file
// left, as any other file: its temporary file gets a name that fits.
TEST(Fs, AFileOfTheLongestNameOrPathIsReplacedWhole) {
  TempFolder temp;
  // Grows by 200 letters and a separator at a time, stopping while more than 20 bytes are still
  // free. What remains is about 220 bytes at most, so one name below the 255-byte limit can fill
  // the path exactly.
  std::string deep = temp.program();
  while (plat::host_path(deep).size() + 201 < plat::longest_path - 20) deep += std::string(200, 'd') + "\\";
  plat::create_folders(deep);
  struct CASE {
    const char* what;
    std::string folder, name;
  };
  const std::string base = temp.program();
  // The letter \xe9 is one byte in program form but two in the host name: 127 * 2 + 1 = 255. The
  // last case leaves 2 bytes for it for the same reason.
  for (const CASE& c : {CASE{"246 letters", base, std::string(246, 'n')},
                        CASE{"255 letters", base, std::string(255, 'n')},
                        CASE{"255 bytes of accented letters", base, std::string(127, '\xe9') + "n"},
                        CASE{"the longest path", deep, std::string(plat::longest_path - plat::host_path(deep).size(), 'p')},
                        CASE{"the longest path, accented", deep,
                             std::string(plat::longest_path - plat::host_path(deep).size() - 2, 'p') + "\xe9"}}) {
    SCOPED_TRACE(c.what);
    const std::string path = c.folder + c.name;
    ASSERT_LE(plat::host_path(path).size(), plat::longest_path);
    // Made by another program: the system holds such names.
    std::ofstream(plat::host_path(path)) << "old";
    ::chmod(plat::host_path(path).c_str(), 0600);
    ASSERT_EQ(plat::read_file(path), "old");
    EXPECT_NO_THROW(plat::write_file_atomic(path, "new"));
    EXPECT_EQ(plat::read_file(path), "new");
    struct stat info{};
    ::stat(plat::host_path(path).c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::vector<std::string> entries = plat::list_folder(c.folder);
    // Found once under its program-form name: the replacement neither added a second file nor
    // changed the accented letters.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), c.name), 1);
    for (const std::string& entry : entries) EXPECT_EQ(entry.find(".tmp"), std::string::npos) << entry;
    plat::remove_file(path);
  }
}

TEST(Fs, LinesDropCarriageReturns) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A carriage return goes only at the end of a line, also when no newline follows; inside a line
  // it stays. A final newline ends the last line and does not start an empty one.
  const Case cases[] = {{"", {}},
                        {"a\r\nb\r\n", {"a", "b"}},
                        {"a\nb", {"a", "b"}},
                        {"\n\r\n", {"", ""}},
                        {"a\r", {"a"}},
                        {"a\rb\n", {"a\rb"}}};
  for (const Case& c : cases) {
    plat::TextLines lines(c.text);
    std::vector<std::string> got;
    std::string line;
    while (lines.next(line)) got.push_back(line);
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(Fs, CurrentFolderIsInProgramForm) {
  const std::string folder = plat::current_folder();
  ASSERT_FALSE(folder.empty());
  // Program form starts with a backslash and has no slashes, and the result can be passed straight
  // back to the file functions.
  EXPECT_EQ(folder[0], '\\');
  EXPECT_EQ(folder.find('/'), std::string::npos);
  EXPECT_TRUE(plat::is_folder(folder));
}

TEST(Fs, ReadOnlyFileIsNotWritableEvenForTheSuperUser) {
  TempFolder temp;
  temp.write("locked.sav", "x");
  temp.write("open.sav", "x");
  ::chmod((temp.host() + "/locked.sav").c_str(), 0444);
  // For the super-user an access check or a trial open succeeds despite mode 0444, so the answer
  // has to come from the mode bits. A missing file counts as not writable.
  EXPECT_FALSE(plat::is_writable(temp.program() + "locked.sav"));
  EXPECT_TRUE(plat::is_writable(temp.program() + "open.sav"));
  EXPECT_FALSE(plat::is_writable(temp.program() + "missing.sav"));
}
