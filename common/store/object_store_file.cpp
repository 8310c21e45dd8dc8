// The object store's files: whole-file reads, and writes that replace the
// old file only once the new one is complete on disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/core/failure.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {

namespace {

// The host's name for a program path ("Snf\unit.snf" -> "Snf/unit.snf").
std::string host_path(const std::string& path) {
  std::string host = path;
  for (char& c : host)
    if (c == '\\') c = '/';
  return host;
}

class file_descriptor {
 public:
  explicit file_descriptor(int fd) : fd_(fd) {}
  ~file_descriptor() { close(); }
  file_descriptor(const file_descriptor&) = delete;
  file_descriptor& operator=(const file_descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when the close reports an error (a write that the
  // system could not complete).
  bool close() {
    if (fd_ < 0) return true;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

[[noreturn]] void fail(const std::string& what, const std::string& path) {
  throw FAILURE(what + " " + path + ": " + std::strerror(errno));
}

// Writes all of bytes to fd; false on an error.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A file that exists and is marked read-only or refuses writing to this
// process; Windows' read-only attribute becomes a file without write bits
// (which also holds for a process that may write anything).
bool exists_not_writable(const std::string& host, struct stat& info) {
  if (::stat(host.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(host.c_str(), W_OK) != 0;
}

}  // namespace

store_outcome store(const ref<ANY>& root, const std::string& path) {
  const std::string host = host_path(path);
  struct stat info {};
  if (exists_not_writable(host, info)) return store_outcome::not_writable;
  const bool existed = ::stat(host.c_str(), &info) == 0;
  if (existed && S_ISDIR(info.st_mode)) throw FAILURE("Cannot store over the folder " + path);

  // The stored form first: a graph that cannot be written leaves no file.
  const std::string bytes = store_bytes(root);

  std::string temporary = host + ".XXXXXX";
  file_descriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) fail("Cannot create a file beside", path);
  mode_t mode = 0;
  if (existed) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const bool written = ::fchmod(file.get(), mode) == 0 && write_all(file.get(), bytes) && ::fsync(file.get()) == 0;
  const int write_error = errno;
  if (!file.close() || !written) {
    if (!written) errno = write_error;
    ::unlink(temporary.c_str());
    fail("Cannot write", path);
  }
  if (::rename(temporary.c_str(), host.c_str()) != 0) {
    const int rename_error = errno;
    ::unlink(temporary.c_str());
    errno = rename_error;
    fail("Cannot replace", path);
  }
  return store_outcome::stored;
}

ref<ANY> retrieve(const std::string& path) {
  std::string bytes;
  {
    file_descriptor file(::open(host_path(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return nullptr;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);
      const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
      if (got < 0) {
        if (errno == EINTR) continue;
        return nullptr;
      }
      if (got == 0) break;
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
  }
  return retrieve_bytes(bytes);
}

}  // namespace qv7
