#pragma once
// One program on one X display, seen and driven from outside: started in a
// folder with that display, photographed with xwd, given the pointer and
// keys with xdotool on the same display, and ended by a signal.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"

namespace qv7::test {

class DisplayProgram {
 public:
  // display: an X display name (":34"); name: the prefix of this side's
  // screenshots in shots.
  DisplayProgram(std::string display, std::string name, std::string shots, std::string scratch);
  ~DisplayProgram();
  DisplayProgram(const DisplayProgram&) = delete;
  DisplayProgram& operator=(const DisplayProgram&) = delete;

  const std::string& display() const { return display_; }
  bool start(const std::string& program, const std::string& folder);
  // Whether the program still runs; a program that ended is reaped.
  bool running();
  // Its exit code (128 + signal for a signal), -1 while it runs.
  int exit_code() const { return exit_code_; }
  void signal(int number);
  // Waits up to limit for the program to end, then kills it.
  int end_within(std::chrono::milliseconds limit);

  // Runs a tool (xdotool, xwd) on this display and waits for it: its exit code.
  int run_tool(const std::vector<std::string>& argv);
  void move_to(int x, int y);
  void click_at(int x, int y, int button = 1);
  void key(const std::string& name);
  void type(const std::string& text);

  // The whole screen now (null when xwd failed).
  std::shared_ptr<plat::Bitmap> shot();
  // Takes a screenshot as the last one; false when xwd failed.
  bool look() { return (last_ = shot()) != nullptr; }
  // Screenshots, pause apart, until one holds (at most limit): false, with
  // the last one saved as "<name>_failed.png" and a line on stderr, when
  // none did. A screen that shows for a second wants no pause.
  bool wait_for(const std::string& what, const std::function<bool(const plat::Bitmap&)>& holds,
                std::chrono::milliseconds limit = std::chrono::seconds(40),
                std::chrono::milliseconds pause = std::chrono::milliseconds(250));
  const std::shared_ptr<plat::Bitmap>& last() const { return last_; }
  void save(const std::string& name);

 private:
  std::string display_;
  std::string name_;
  std::string shots_;
  std::string scratch_;
  pid_t pid_ = -1;
  int exit_code_ = -1;
  std::shared_ptr<plat::Bitmap> last_;
};

}  // namespace qv7::test
