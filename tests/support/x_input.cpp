/*
 * Runs one xdotool process at a time: start spawns it, and running polls it and stores its result
 * for succeeded.
 */
#include "tests/support/x_input.hpp"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qv7::test {

XInput::~XInput() {
  // A run still going is waited for: it ends within its own sleeps.
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool XInput::start(const std::vector<std::string>& arguments) {
  if (running()) return false;
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  // posix_spawnp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  pid_ = pid;
  succeeded_ = false;
  return true;
}

bool XInput::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // With WNOHANG, waitpid returns 0 at once while the child still runs.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  pid_ = -1;
  succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return false;
}

}  // namespace qv7::test
