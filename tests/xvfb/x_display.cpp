/*
 * Starts child programs with posix_spawnp and turns a dump of the X screen into a bitmap. run
 * waits for what spawn started, and screen_shot uses run to have xwd write a file, which it then
 * decodes by hand. A direct caller of spawn has to reap the child with waitpid; run does so
 * itself.
 */
#include "tests/xvfb/x_display.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace xtest {

namespace {

// Big-endian whatever the host's order: bytes 00 00 01 02 give 258. The casts come before the
// shifts because a byte promotes to int, which a shift by 24 could overflow.
std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

pid_t spawn(const std::vector<std::string>& argv, const std::string& folder, const std::string& display) {
  std::vector<char*> args;
  // These pointers borrow the strings' own storage, so argv must stay unchanged until posix_spawnp
  // returns.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The environment as it is, with the display given instead of DISPLAY.
  const std::string display_entry = "DISPLAY=" + display;
  std::vector<char*> environment;
  for (char** e = environ; *e; ++e)
    if (display.empty() || std::strncmp(*e, "DISPLAY=", 8) != 0) environment.push_back(*e);
  if (!display.empty()) environment.push_back(const_cast<char*>(display_entry.c_str()));
  environment.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder changes in the child alone, before the exec, so a relative program path with a
  // slash is looked up from there.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  // A failure comes back as the return value, and pid is then unspecified, hence the reset.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environment.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int run(const std::vector<std::string>& argv, const std::string& display) {
  const pid_t pid = spawn(argv, "", display);
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal gives -1, the same as one that never started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A ZPixmap of 32 or 24 bits per pixel.
std::shared_ptr<plat::Bitmap> screen_shot(const std::string& scratch, const std::string& display) {
  if (run({"xwd", "-root", "-silent", "-out", scratch}, display) != 0) return nullptr;
  std::ifstream in(scratch, std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last field read, 19, ends at byte 80, so this bound covers the header reads.
  if (d.size() < 100) return nullptr;
  auto field = [&](int i) { return be32(d.data() + 4 * i); };
  const std::uint32_t header_size = field(0), width = field(4), height = field(5), byte_order = field(7),
                      bits_per_pixel = field(11), bytes_per_line = field(12), red_mask = field(14),
                      green_mask = field(15), blue_mask = field(16), ncolors = field(19);
  if (bits_per_pixel != 32 && bits_per_pixel != 24) return nullptr;
  const std::uint32_t bytes = bits_per_pixel / 8;
  // The pixels follow the header and a colour table of 12-byte entries: 107 and 256 entries give
  // 3179.
  const std::size_t start = header_size + std::size_t(ncolors) * 12;
  if (d.size() < start + std::size_t(bytes_per_line) * height) return nullptr;
  // Counts the zero bits below the mask: 0xFF0000 gives 16. A zero mask gives 0 instead of looping
  // forever.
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
      // Order 0 means the least significant byte comes first; otherwise, with 4 bytes, i = 0 takes
      // p[3].
      for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[byte_order == 0 ? i : bytes - 1 - i]) << (8 * i);
      const std::uint32_t r = (v & red_mask) >> shift_of(red_mask), g = (v & green_mask) >> shift_of(green_mask),
                          b = (v & blue_mask) >> shift_of(blue_mask);
      picture->put_pixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), (r << 16) | (g << 8) | b);
    }
  }
  return picture;
}

std::string scratch_folder(const std::string& stem) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + stem + "_XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void set_program_environment() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

}  // namespace xtest
