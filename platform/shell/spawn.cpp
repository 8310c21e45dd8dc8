/*
 * Turns a command line, or a program and a file, into an argv and starts it through
 * spawn_detached(), where each start ends up. There the caller forks a short-lived child, the
 * child forks a watcher and the watcher forks the program. The watcher's one byte travels back
 * through a pipe that the returned ProgramStart reads later. A hook, when set, replaces all the
 * forking.
 */
#include "platform/shell/spawn.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace plat {

namespace {

// How long a started program is watched for an exit that says it failed.
constexpr long settle_ms = 1000;

// Built on first use, so a hook can be set even while other files' static objects are being
// initialised.
SpawnHook& hook() {
  static SpawnHook h;
  return h;
}

std::string ascii_lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The last path component, for recognising "C:\Windows\notepad.exe".
std::string base_name(const std::string& path) {
  auto at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::vector<std::string> text_editor() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(name);
    if (value && *value) return split_command_line(value);
  }
  return {"xdg-open"};
}

}  // namespace

SpawnHook set_spawn_hook(SpawnHook h) { return std::exchange(hook(), std::move(h)); }

ProgramStart spawn_detached(const std::vector<std::string>& argv) {
  using Verdict = ProgramStart::Verdict;
  if (argv.empty() || argv[0].empty()) return ProgramStart(Verdict::failed);
  if (hook()) return ProgramStart(hook()(argv) ? Verdict::started : Verdict::failed);
  std::vector<char*> args;
  // The pointers lead into argv's own strings, which outlive the call; execvp wants them
  // non-const. The array is built before the fork, so the children need not allocate.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int verdict[2];
  // With O_CLOEXEC the started program does not keep the write end open. Otherwise a watcher that
  // died without writing would leave the reader waiting for the end of the pipe as long as the
  // program runs.
  if (::pipe2(verdict, O_CLOEXEC) != 0) return ProgramStart(Verdict::failed);
  pid_t child = ::fork();
  if (child < 0) {
    ::close(verdict[0]);
    ::close(verdict[1]);
    return ProgramStart(Verdict::failed);
  }
  if (child == 0) {
    ::close(verdict[0]);
    ::setsid();
    // The watcher is forked and this child ends at once, so the caller
    // reaps it without waiting and init adopts the watcher: nobody of ours
    // is left a zombie. The watcher starts the program and awaits its end
    // for the first second, unpolled, then tells the caller what it saw.
    pid_t watcher = ::fork();
    // Exit code 1 tells the caller that no watcher could be forked. _exit skips the exit handlers
    // and buffered output copied from the caller.
    if (watcher != 0) ::_exit(watcher < 0 ? 1 : 0);
    // An ignored SIGCHLD would be inherited, and the kernel would then discard the program's exit
    // status before waitpid could read it.
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &by_default, nullptr);
    sigset_t child_ended, before;
    sigemptyset(&child_ended);
    sigaddset(&child_ended, SIGCHLD);
    // Blocked before the fork, so that the signal of a program that ends at once stays pending for
    // sigtimedwait instead of being lost.
    sigprocmask(SIG_BLOCK, &child_ended, &before);
    pid_t program = ::fork();
    if (program == 0) {
      // The signal mask survives exec, so the program gets the earlier one back. If exec fails,
      // exit code 127 reaches the watcher like any other failed end.
      sigprocmask(SIG_SETMASK, &before, nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    bool failed = program < 0;
    if (!failed) {
      // 1000 ms gives 1 s and 0 ns; 1500 would give 1 s and 500000000 ns.
      const timespec settle{settle_ms / 1000, (settle_ms % 1000) * 1000000L};
      // A timeout sets EAGAIN and ends the loop as the signal does; an interrupted wait begins
      // again with the full time.
      while (sigtimedwait(&child_ended, nullptr, &settle) < 0 && errno == EINTR) {
      }
      int status = 0;
      // WNOHANG answers 0 for a program still running, which counts as started, as does exit code
      // 0. Exit code 3 or death by a signal counts as failed.
      failed = ::waitpid(program, &status, WNOHANG) == program && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const char word = failed ? '1' : '0';
    (void)!::write(verdict[1], &word, 1);
    ::_exit(0);
  }
  ::close(verdict[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    ::close(verdict[0]);
    return ProgramStart(Verdict::failed);
  }
  ::fcntl(verdict[0], F_SETFL, ::fcntl(verdict[0], F_GETFL) | O_NONBLOCK);
  // The read end is non-blocking by now, which verdict() needs in order to return without waiting;
  // its ownership passes to the result.
  return ProgramStart::watched(verdict[0]);
}

ProgramStart open_with(const std::vector<std::string>& program, const std::string& file) {
  std::vector<std::string> argv = program.empty() ? std::vector<std::string>{"xdg-open"} : program;
  argv.push_back(file);
  return spawn_detached(argv);
}

// Quotes may open inside a word and are dropped: a"b c"d gives the one word ab cd. A pair of
// quotes alone gives an empty word, because the quote sets in_word; an unclosed quote runs to the
// end of the line.
std::vector<std::string> split_command_line(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word.push_back(c);
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

ProgramStart run_command_line(const std::string& line) {
  std::vector<std::string> words = split_command_line(line);
  if (words.empty()) return ProgramStart(ProgramStart::Verdict::failed);
  std::vector<std::string> argv;
  // Only the last path component counts, in any case: C:\Windows\HH.EXE is compared as hh.exe.
  std::string program = ascii_lower(base_name(words[0]));
  if (program == "hh.exe" || program == "hh") {
    argv = {"xdg-open"};
  } else if (program == "notepad.exe" || program == "notepad") {
    // The editor setting is split into words too, so its own options come before the arguments of
    // the line.
    argv = text_editor();
  } else {
    argv = {words[0]};
    for (char& c : argv[0]) {
      if (c == '\\') c = '/';
    }
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string a = words[i];
    for (char& c : a) {
      if (c == '\\') c = '/';
    }
    argv.push_back(a);
  }
  return spawn_detached(argv);
}

}  // namespace plat
