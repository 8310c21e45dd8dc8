#pragma once
// Shrinks a failing step file to a few steps (delta debugging over its
// lines): each candidate is replayed by a child process of this program,
// so that a signal or a hang ends only the child, and it is kept when the
// child finds what the whole file found (the same signature).

#include <string>
#include <vector>

namespace qv7::test {

class SHRINKER {
 public:
  // program: this program's path; mode: "game" or "editor"; options: more
  // arguments for every replay (the hang limit).
  SHRINKER(std::string program, std::string mode, std::vector<std::string> options);
  // The signature a replay of the lines finds, empty when none.
  std::string replay(const std::vector<std::string>& lines);
  // The smallest set of lines found within the time that still finds the
  // signature.
  std::vector<std::string> shrink(std::vector<std::string> lines, const std::string& signature, int seconds);
  // The signature in a replay's output: its finding line, else the
  // sanitizer's report line, else the exit status.
  static std::string signature_of(const std::string& output, int status);
  // Signatures match when they agree but for their numbers.
  static bool same(const std::string& a, const std::string& b);

 private:
  std::string program_;
  std::string mode_;
  std::vector<std::string> options_;
  std::string scratch_;
  int replays_ = 0;
};

}  // namespace qv7::test
