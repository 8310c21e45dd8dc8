#pragma once
// The program folder the build generated: QV7_PROGRAM_DIR when set, else
// <build>/program beside the test program's <build>/tests.

#include <cstdlib>
#include <filesystem>

namespace qv7::test {

inline std::filesystem::path built_program_folder() {
  if (const char* env = std::getenv("QV7_PROGRAM_DIR")) return env;
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "program";
}

}  // namespace qv7::test
