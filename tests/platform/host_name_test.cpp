// Program names (Windows-1252) against host names (UTF-8): each has one
// form in the other, files are written and listed under them, and paths the
// host gives are not converted twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fs/fs.hpp"
#include "platform/fs/host_name.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

TEST(HostName, EveryProgramNameHasOneHostNameAndBack) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Save 1939.sav", "Save 1939.sav"},
      {"1939 - 10 - 20\xe9t\xe9", "1939 - 10 - 20\xc3\xa9t\xc3\xa9"},
      {"Gr\xf6\xdf" "e", "Gr\xc3\xb6\xc3\x9f" "e"},
      {"\x80 \x8a \x9f", "\xe2\x82\xac \xc5\xa0 \xc5\xb8"},  // euro, S caron, Y diaeresis
      {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},  // no character: controls
      {"\xa0\xff", "\xc2\xa0\xc3\xbf"},
  };
  for (const auto& [program, host] : cases) {
    EXPECT_EQ(plat::host_name_of(program), host) << program;
    EXPECT_EQ(plat::program_name_of(host), program) << host;
  }
  for (int b = 1; b < 256; ++b) {
    const std::string name(1, static_cast<char>(b));
    EXPECT_EQ(plat::program_name_of(plat::host_name_of(name)), name) << b;
  }
}

TEST(HostName, UTF8NamesWithoutAProgramFormHaveNoneAndOtherNamesAreTheirOwnBytes) {
  for (const char* name : {"\xe4\xb8\xad.sav",       // a CJK character
                           "\xf0\x9f\x98\x80.sav",   // outside the basic plane
                           "\xc2\x80.sav"})            // a control Windows-1252 gives a character
    EXPECT_EQ(plat::program_name_of(name), std::nullopt) << name;
  // Not UTF-8: the names an earlier build wrote in the program's bytes.
  for (const std::string name : {"\xe9t\xe9.sav", "\xff\xfe.sav", "\xc0\xaf.sav" /* an overlong slash */, "\xc3",
                                 "\xe4\xb8\xad\xe9" /* UTF-8, then not */})
    EXPECT_EQ(plat::program_name_of(name), name) << name;
}

TEST(HostName, FilesAreWrittenAndListedUnderTheirNames) {
  TempFolder folder;
  const std::string save = folder.program() + "Save\\";
  // A host file that no program name leads to is not listed.
  folder.write("Save/\xe4\xb8\xad.sav", "other");
  const std::vector<std::string> names = {"1939 - 10 - 20\xe9t\xe9.sav", "plain.sav", "\x80uro.sav", "\xe9t\xe9.sav"};
  for (const std::string& name : names) plat::write_file_atomic(save + name, name);

  EXPECT_EQ(folder.read("Save/1939 - 10 - 20\xc3\xa9t\xc3\xa9.sav"), names[0]);
  EXPECT_EQ(folder.read("Save/\xe2\x82\xac" "uro.sav"), names[2]);
  EXPECT_EQ(folder.read("Save/\xc3\xa9t\xc3\xa9.sav"), names[3]);
  EXPECT_EQ(plat::list_folder(save), names);
  for (const std::string& name : names) {
    EXPECT_EQ(plat::read_file(save + name), name);
    EXPECT_TRUE(plat::folder_has_entry(save, name));
  }
  // The case-insensitive look-up compares program names.
  EXPECT_EQ(plat::read_file(save + "1939 - 10 - 20\xe9T\xe9.SAV"), names[0]);
  plat::remove_file(save + names[2]);
  EXPECT_FALSE(folder.exists("Save/\xe2\x82\xac" "uro.sav"));
}

TEST(HostName, PathsFromTheHostAreNotConvertedTwice) {
  TempFolder folder;
  // A folder whose name converts, one whose name has no program form and
  // one that is not UTF-8: each as the working folder could be.
  for (const std::string& host : {std::string("Caf\xc3\xa9"), std::string("\xe4\xb8\xad"), std::string("\xe9t\xe9")}) {
    folder.write(host + "/qv7.ini", host);
    const std::string program = plat::program_path(folder.host() + "/" + host);
    EXPECT_EQ(program.find('/'), std::string::npos);
    EXPECT_EQ(plat::read_file(program + "\\qv7.ini"), host) << host;
    plat::write_file_atomic(program + "\\Caf\xe9.sav", "new");
    EXPECT_EQ(folder.read(host + "/Caf\xc3\xa9.sav"), "new") << host;
  }
  EXPECT_EQ(plat::program_path(folder.host() + "/Caf\xc3\xa9"), folder.program() + "Caf\xe9");
  EXPECT_EQ(plat::list_folder(folder.program()), (std::vector<std::string>{"Caf\xe9", "\xe9t\xe9"}));
}

// Names an earlier build wrote as the program's bytes: a campaign, its own
// folder and a save are listed, read and written back under the same host
// names, and what is new inside their folders gets UTF-8 names.
TEST(HostName, NamesInTheProgramsOwnBytesAreListedFoundAndKept) {
  TempFolder folder;
  folder.write("Campaigns/\xc9t\xe9 1940.cgn", "campaign");
  folder.write("Campaigns/_\xc9t\xe9 1940/campaign.ini", "ini");
  folder.write("Save/\x80 \xe9t\xe9.sav", "save");
  const std::string campaigns = folder.program() + "Campaigns\\";
  const std::string own = campaigns + "_\xc9t\xe9 1940\\";
  EXPECT_EQ(plat::list_folder(campaigns), (std::vector<std::string>{"_\xc9t\xe9 1940", "\xc9t\xe9 1940.cgn"}));
  EXPECT_EQ(plat::list_folder(folder.program() + "Save"), std::vector<std::string>{"\x80 \xe9t\xe9.sav"});
  EXPECT_TRUE(plat::is_file(campaigns + "\xc9t\xe9 1940.cgn"));
  EXPECT_TRUE(plat::is_folder(own));
  EXPECT_EQ(plat::read_file(campaigns + "\xc9T\xe9 1940.CGN"), "campaign");
  EXPECT_EQ(plat::read_file(own + "Campaign.ini"), "ini");
  EXPECT_EQ(plat::read_file(folder.program() + "Save\\\x80 \xe9t\xe9.sav"), "save");

  plat::write_file_atomic(campaigns + "\xc9t\xe9 1940.cgn", "saved again");
  plat::create_folders(own + "Interface");
  plat::write_file_atomic(own + "Interface\\caf\xe9.bmp", "new");
  EXPECT_EQ(folder.read("Campaigns/\xc9t\xe9 1940.cgn"), "saved again");
  EXPECT_EQ(folder.read("Campaigns/_\xc9t\xe9 1940/Interface/caf\xc3\xa9.bmp"), "new");
  EXPECT_FALSE(folder.exists("Campaigns/\xc3\x89t\xc3\xa9 1940.cgn"));
  EXPECT_FALSE(folder.exists("Campaigns/_\xc3\x89t\xc3\xa9 1940"));
  plat::remove_file(folder.program() + "Save\\\x80 \xe9t\xe9.sav");
  EXPECT_FALSE(folder.exists("Save/\x80 \xe9t\xe9.sav"));
}

// A name present in both forms: one entry, and the UTF-8 file is the one
// read and written, also through a case variant whose byte order would put
// the other first.
TEST(HostName, OfBothFormsOfANameTheUTF8OneIsTheFile) {
  TempFolder folder;
  folder.write("Save/\x80" "A.sav", "bytes");
  folder.write("Save/\xe2\x82\xac" "A.sav", "utf-8");
  const std::string save = folder.program() + "Save\\";
  EXPECT_EQ(plat::list_folder(save), std::vector<std::string>{"\x80" "A.sav"});
  for (const std::string name : {"\x80" "A.sav", "\x80" "a.SAV"})
    EXPECT_EQ(plat::read_file(save + name), "utf-8") << name;
  plat::write_file_atomic(save + "\x80" "A.sav", "written");
  EXPECT_EQ(folder.read("Save/\xe2\x82\xac" "A.sav"), "written");
  EXPECT_EQ(folder.read("Save/\x80" "A.sav"), "bytes");
}

}  // namespace
}  // namespace qv7::test
