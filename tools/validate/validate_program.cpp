// validate_program: checks a generated program folder and lists every fault.
// Usage: validate_program <program folder> <data folder>. Missing pictures
// and sounds are listed but only fail with --require-art.

#include <cstdio>
#include <cstring>

#include "tools/validate/folder_validator.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: validate_program <program folder> <data folder> [--require-art]\n");
    return 2;
  }
  const bool require_art = argc > 3 && std::strcmp(argv[3], "--require-art") == 0;
  const auto report = qv7::tools::validate_program_folder(argv[1], argv[2]);
  for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
  for (const auto& p : report.missing_art) std::printf("%s\n", p.c_str());
  std::printf("%s\n", qv7::tools::summary_line(report).c_str());
  return report.problems.empty() && (!require_art || report.missing_art.empty()) ? 0 : 1;
}
