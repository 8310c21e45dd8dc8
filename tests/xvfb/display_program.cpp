/*
 * Runs one child process and drives its X display through external tools. A positive pid_ stands
 * for a child not yet reaped; signal and end_within ask running() first, which reaps an ended
 * child and keeps its exit code. Screenshots taken by wait_for replace last_, which save writes
 * out as a PNG.
 */
#include "tests/xvfb/display_program.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "platform/host/png_file.hpp"
#include "tests/xvfb/x_display.hpp"

namespace qv7::test {

DisplayProgram::DisplayProgram(std::string display, std::string name, std::string shots, std::string scratch)
    : display_(std::move(display)), name_(std::move(name)), shots_(std::move(shots)), scratch_(std::move(scratch)) {}

DisplayProgram::~DisplayProgram() {
  // A limit of zero skips the waiting, so a child still running is killed at once.
  if (running()) end_within(std::chrono::milliseconds(0));
}

bool DisplayProgram::start(const std::string& program, const std::string& folder) {
  // The old pid_ is overwritten, so an earlier program must have ended before this call.
  pid_ = xtest::spawn({program}, folder, display_);
  exit_code_ = -1;
  return pid_ > 0;
}

bool DisplayProgram::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // WNOHANG makes waitpid return 0 at once while the child lives; a child halted by SIGSTOP also
  // counts as running.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // Once reaped, the number may go to another process, so it must not be signalled again.
  pid_ = -1;
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

void DisplayProgram::signal(int number) {
  if (running()) kill(pid_, number);
}

int DisplayProgram::end_within(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (running()) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // SIGKILL is 9, so a killed program reports 137.
    exit_code_ = 128 + SIGKILL;
  }
  return exit_code_;
}

int DisplayProgram::run_tool(const std::vector<std::string>& argv) { return xtest::run(argv, display_); }

void DisplayProgram::move_to(int x, int y) { run_tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}); }

void DisplayProgram::click_at(int x, int y, int button) {
  move_to(x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  run_tool({"xdotool", "click", std::to_string(button)});
}

void DisplayProgram::key(const std::string& name) { run_tool({"xdotool", "key", name}); }

void DisplayProgram::type(const std::string& text) { run_tool({"xdotool", "type", "--delay", "100", text}); }

std::shared_ptr<plat::Bitmap> DisplayProgram::shot() { return xtest::screen_shot(scratch_, display_); }

bool DisplayProgram::wait_for(const std::string& what, const std::function<bool(const plat::Bitmap&)>& holds,
                              std::chrono::milliseconds limit, std::chrono::milliseconds pause) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // At least one screenshot is taken, even with a limit of zero. The limit is checked only after
  // the pause, so a wait can overrun it.
  do {
    last_ = shot();
    if (last_ && holds(*last_)) return true;
    std::this_thread::sleep_for(pause);
  } while (std::chrono::steady_clock::now() < end);
  std::fprintf(stderr, "%s: no screen showed %s\n", name_.c_str(), what.c_str());
  save("failed");
  return false;
}

void DisplayProgram::save(const std::string& name) {
  if (last_) plat::write_png(*last_, shots_ + "/" + name_ + "_" + name + ".png");
}

}  // namespace qv7::test
