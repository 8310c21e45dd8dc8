/*
 * Replays candidate step lists in a child process and cuts lines from them while the failure stays
 * the same. shrink() hands a candidate to replay(), which writes the scratch file, runs the
 * program through the shell and turns output and status into a signature with signature_of();
 * same() then compares it with the wanted one. The replays of an object share one scratch path, so
 * they have to run one after another. shrink() deletes that file at the end, while a direct
 * replay() leaves it behind.
 */
#include "tests/random/shrinker.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qv7::test {

SHRINKER::SHRINKER(std::string program, std::string mode, std::vector<std::string> options)
    : program_(std::move(program)), mode_(std::move(mode)), options_(std::move(options)) {
  scratch_ = "/tmp/random_player_shrink_" + std::to_string(::getpid()) + ".steps";
}

// A FINDING line wins even after a sanitizer line, so the scan goes on once a mark is found.
std::string SHRINKER::signature_of(const std::string& output, int status) {
  std::istringstream in(output);
  std::string sanitizer;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("FINDING: ", 0) == 0) return line.substr(9);
    if (sanitizer.empty()) {
      for (const char* mark : {"ERROR: AddressSanitizer: ", "runtime error: ", "ERROR: LeakSanitizer: "}) {
        const std::size_t at = line.find(mark);
        if (at != std::string::npos) sanitizer = "sanitizer: " + line.substr(at);
      }
    }
  }
  if (!sanitizer.empty()) {
    // The kind of report, without addresses.
    const std::size_t end = sanitizer.find(" on address");
    return sanitizer.substr(0, end);
  }
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

bool SHRINKER::same(const std::string& a, const std::string& b) {
  // Dropping the digits lets "x at 12,3" match "x at 4,15", since both become "x at ,".
  const auto letters = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (c < '0' || c > '9') out += c;
    return out;
  };
  return letters(a) == letters(b);
}

std::string SHRINKER::replay(const std::vector<std::string>& lines) {
  {
    // The inner scope closes the stream, so the lines are on file before the child opens it.
    std::ofstream out(scratch_, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
  }
  std::string command = "'" + program_ + "' " + mode_ + " --replay '" + scratch_ + "'";
  for (const std::string& option : options_) command += " " + option;
  command += " 2>&1";
  ++replays_;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return signature_of(output, status);
}

std::vector<std::string> SHRINKER::shrink(std::vector<std::string> lines, const std::string& signature,
                                          int seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Tested between replays, so one already running may pass the limit.
  const auto in_time = [&] {
    return std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds);
  };
  const auto fails = [&](const std::vector<std::string>& candidate) {
    return same(replay(candidate), signature);
  };
  // The game or session in which the finding came, alone: the earlier ones
  // cost a replay each time and seldom matter.
  std::size_t last_start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("game ", 0) == 0 || lines[i].rfind("editor ", 0) == 0) last_start = i;
  if (last_start > 0) {
    std::vector<std::string> last(lines.begin() + static_cast<std::ptrdiff_t>(last_start), lines.end());
    if (fails(last)) lines = std::move(last);
  }
  // Complements of n chunks (delta debugging), n doubling while nothing
  // can go; down to single lines.
  std::size_t n = 2;
  while (lines.size() >= 2 && in_time()) {
    // Rounded up: 10 lines with n = 4 give chunks of 3, starting at 0, 3, 6 and 9, the last
    // holding one line.
    const std::size_t chunk = (lines.size() + n - 1) / n;
    bool reduced = false;
    for (std::size_t first = 0; first < lines.size() && in_time(); first += chunk) {
      std::vector<std::string> rest(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
      if (first + chunk < lines.size())
        rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(first + chunk), lines.end());
      if (fails(rest)) {
        lines = std::move(rest);
        // With one chunk gone, n - 1 keeps the chunk size about the same: 12 lines at n = 4 and
        // the 9 left at n = 3 both give chunks of 3.
        n = std::max<std::size_t>(n - 1, 2);
        reduced = true;
        std::fprintf(stderr, "shrink: %zu lines (%d replays)\n", lines.size(), replays_);
        break;
      }
    }
    if (!reduced) {
      if (chunk <= 1) break;
      n = std::min(n * 2, lines.size());
    }
  }
  std::remove(scratch_.c_str());
  return lines;
}

}  // namespace qv7::test
