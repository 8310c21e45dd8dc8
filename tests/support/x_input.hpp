#pragma once
// Real X input for the tests on a virtual display: xdotool runs as a child
// process, and the test's message loop goes on while it types, as it goes
// on while a player types.

#include <string>
#include <vector>

namespace qv7::test {

class XInput {
 public:
  XInput() = default;
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // Starts xdotool with these arguments (e.g. {"key", "b"}) and returns at
  // once; false when it could not start or the previous run goes on.
  bool start(const std::vector<std::string>& arguments);
  // Whether the last run goes on; a run that ended is reaped.
  bool running();
  // Whether the last run ended with exit code 0.
  bool succeeded() const { return succeeded_; }

 private:
  int pid_ = -1;
  bool succeeded_ = false;
};

}  // namespace qv7::test
