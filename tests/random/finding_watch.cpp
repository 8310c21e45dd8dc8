/*
 * Ends the process with a finding line on a fatal signal or a step that takes too long, and sorts
 * findings into known and new by substring. step() feeds the step number and start time that the
 * watchdog thread and the signal handler read.
 */
#include "tests/random/finding_watch.hpp"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace qv7::test {

namespace {

// At file level because a signal handler gets no object, and atomic because the watchdog thread
// reads them while the player writes.
std::atomic<std::uint64_t> step_number{0};
std::atomic<std::int64_t> step_start{0};

std::int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Only async-signal-safe calls: write and _exit.
void put(const char* text) {
  const ssize_t written = ::write(1, text, std::strlen(text));
  (void)written;
}

void put_number(std::uint64_t n) {
  // A 64-bit number has at most 20 digits, so 24 places also hold the final zero. Digits come
  // lowest first: 105 is stored as 5, 0, 1 and then reversed.
  char digits[24];
  int k = 0;
  do {
    digits[k++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  char text[24];
  for (int i = 0; i < k; ++i) text[i] = digits[k - 1 - i];
  text[k] = 0;
  put(text);
}

[[maybe_unused]] void on_signal(int number) {
  put("FINDING: signal ");
  put_number(static_cast<std::uint64_t>(number));
  put("\nat step ");
  put_number(step_number.load());
  put("\n");
  ::_exit(128 + number);
}

}  // namespace

FINDING_WATCH::FINDING_WATCH(int hang_seconds) : hang_seconds_(hang_seconds) {
#if !defined(__SANITIZE_ADDRESS__)
  // Under AddressSanitizer its own report of the signal says more.
  for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(number, on_signal);
#endif
  // Set before the thread starts: measured from 0, the first look could already seem a hang.
  step_start = now_seconds();
  watchdog_ = std::thread([this] {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (now_seconds() - step_start.load() > hang_seconds_) {
        // _exit does not flush stdio, so buffered output goes out first.
        std::fflush(stdout);
        put("FINDING: hang\nat step ");
        put_number(step_number.load());
        put("\n");
        ::_exit(3);
      }
    }
  });
}

FINDING_WATCH::~FINDING_WATCH() {
  stop_ = true;
  // The join may wait out the thread's 200 ms sleep.
  watchdog_.join();
}

void FINDING_WATCH::step(std::uint64_t number) {
  step_number = number;
  step_start = now_seconds();
}

void FINDING_WATCH::read_known(const std::string& path) {
  std::ifstream in(path);
  // An empty text is found in any signature and would make every finding known, so blank lines are
  // dropped.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') known_.push_back(line);
}

bool FINDING_WATCH::known(const std::string& signature) const {
  for (const std::string& text : known_)
    if (signature.find(text) != std::string::npos) return true;
  return false;
}

bool FINDING_WATCH::pass_known(const std::string& signature) {
  if (!known(signature)) return false;
  ++known_passed_;
  std::printf("KNOWN: %s\n", signature.c_str());
  std::fflush(stdout);
  return true;
}

void FINDING_WATCH::force_known_at(std::uint64_t step) {
  forced_step_ = step;
  known_.push_back(forced_finding);
}

void FINDING_WATCH::print(const std::string& signature) {
  std::printf("FINDING: %s\n", signature.c_str());
  std::fflush(stdout);
}

}  // namespace qv7::test
