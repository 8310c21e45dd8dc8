#include "tests/xvfb/display_program.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/host/png_file.hpp"

extern char** environ;

namespace qv7::test {

namespace {

std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// An xwd file of the root window (a ZPixmap of 24 or 32 bits per pixel).
std::shared_ptr<plat::Bitmap> read_xwd(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return nullptr;
  auto field = [&](int i) { return be32(d.data() + 4 * i); };
  const std::uint32_t header_size = field(0), width = field(4), height = field(5), byte_order = field(7),
                      bits_per_pixel = field(11), bytes_per_line = field(12), red_mask = field(14),
                      green_mask = field(15), blue_mask = field(16), ncolors = field(19);
  if (bits_per_pixel != 32 && bits_per_pixel != 24) return nullptr;
  const std::uint32_t bytes = bits_per_pixel / 8;
  const std::size_t start = header_size + std::size_t(ncolors) * 12;
  if (d.size() < start + std::size_t(bytes_per_line) * height) return nullptr;
  auto shift_of = [](std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  };
  auto picture = plat::Bitmap::make(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = d.data() + start + std::size_t(y) * bytes_per_line + bytes * x;
      std::uint32_t v = 0;
      for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[byte_order == 0 ? i : bytes - 1 - i]) << (8 * i);
      const std::uint32_t r = (v & red_mask) >> shift_of(red_mask), g = (v & green_mask) >> shift_of(green_mask),
                          b = (v & blue_mask) >> shift_of(blue_mask);
      picture->put_pixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), (r << 16) | (g << 8) | b);
    }
  }
  return picture;
}

}  // namespace

DisplayProgram::DisplayProgram(std::string display, std::string name, std::string shots, std::string scratch)
    : display_(std::move(display)), name_(std::move(name)), shots_(std::move(shots)), scratch_(std::move(scratch)) {}

DisplayProgram::~DisplayProgram() {
  if (running()) end_within(std::chrono::milliseconds(0));
}

namespace {

// Starts argv in folder (none: this one's) with DISPLAY set to display.
pid_t spawn_on(const std::string& display, const std::vector<std::string>& argv, const std::string& folder) {
  std::vector<std::string> environment{"DISPLAY=" + display};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) environment.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

bool DisplayProgram::start(const std::string& program, const std::string& folder) {
  pid_ = spawn_on(display_, {program}, folder);
  exit_code_ = -1;
  return pid_ > 0;
}

bool DisplayProgram::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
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
    exit_code_ = 128 + SIGKILL;
  }
  return exit_code_;
}

int DisplayProgram::run_tool(const std::vector<std::string>& argv) {
  const pid_t pid = spawn_on(display_, argv, "");
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DisplayProgram::move_to(int x, int y) { run_tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}); }

void DisplayProgram::click_at(int x, int y, int button) {
  move_to(x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  run_tool({"xdotool", "click", std::to_string(button)});
}

void DisplayProgram::key(const std::string& name) { run_tool({"xdotool", "key", name}); }

void DisplayProgram::type(const std::string& text) { run_tool({"xdotool", "type", "--delay", "100", text}); }

std::shared_ptr<plat::Bitmap> DisplayProgram::shot() {
  if (run_tool({"xwd", "-root", "-silent", "-out", scratch_}) != 0) return nullptr;
  return read_xwd(scratch_);
}

bool DisplayProgram::wait_for(const std::string& what, const std::function<bool(const plat::Bitmap&)>& holds,
                              std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  do {
    last_ = shot();
    if (last_ && holds(*last_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  } while (std::chrono::steady_clock::now() < end);
  std::fprintf(stderr, "%s: no screen showed %s\n", name_.c_str(), what.c_str());
  save("failed");
  return false;
}

void DisplayProgram::save(const std::string& name) {
  if (last_) plat::write_png(*last_, shots_ + "/" + name_ + "_" + name + ".png");
}

}  // namespace qv7::test
