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

bool spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  if (hook()) return hook()(argv);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The exec result comes back through a close-on-exec pipe: end of file
  // means the program started, an errno value that it did not.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    // A second fork: the grandchild is adopted by init, so nobody has to
    // wait for it. Its end is awaited a moment, unpolled: a program that
    // fails at once (the desktop's opener with nothing to open the file
    // with) did not start what it was asked to.
    sigset_t child_ended, before;
    sigemptyset(&child_ended);
    sigaddset(&child_ended, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child_ended, &before);
    pid_t grandchild = ::fork();
    if (grandchild < 0) ::_exit(1);
    if (grandchild > 0) {
      const timespec settle{settle_ms / 1000, (settle_ms % 1000) * 1000000L};
      int status = 0;
      while (sigtimedwait(&child_ended, nullptr, &settle) < 0 && errno == EINTR) {
      }
      const bool failed = ::waitpid(grandchild, &status, WNOHANG) == grandchild &&
                          !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      ::_exit(failed ? 1 : 0);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    ::execvp(args[0], args.data());
    int error = errno;
    (void)!::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  do n = ::read(report[0], &error, sizeof error); while (n < 0 && errno == EINTR);
  ::close(report[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

bool open_with(const std::vector<std::string>& program, const std::string& file) {
  std::vector<std::string> argv = program.empty() ? std::vector<std::string>{"xdg-open"} : program;
  argv.push_back(file);
  return spawn_detached(argv);
}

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

bool run_command_line(const std::string& line) {
  std::vector<std::string> words = split_command_line(line);
  if (words.empty()) return false;
  std::vector<std::string> argv;
  std::string program = ascii_lower(base_name(words[0]));
  if (program == "hh.exe" || program == "hh") {
    argv = {"xdg-open"};
  } else if (program == "notepad.exe" || program == "notepad") {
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
