/*
 * Holds either a verdict already known or the read end of a pipe that will bring it, where fd_ >=
 * 0 means it has not been read yet. verdict() moves from the second state to the first: it reads
 * one byte, settles the answer and closes the pipe, so later calls answer from verdict_ alone.
 */
#include "platform/shell/program_start.hpp"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace plat {

ProgramStart ProgramStart::watched(int verdict_pipe) {
  ProgramStart start(Verdict::watching);
  start.fd_ = verdict_pipe;
  return start;
}

ProgramStart::~ProgramStart() {
  if (fd_ >= 0) ::close(fd_);
}

// The source keeps -1, so the descriptor has one owner and is closed once.
ProgramStart::ProgramStart(ProgramStart&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), verdict_(other.verdict_) {}

ProgramStart& ProgramStart::operator=(ProgramStart&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    verdict_ = other.verdict_;
  }
  return *this;
}

ProgramStart::Verdict ProgramStart::verdict() {
  if (fd_ < 0) return verdict_;
  char byte = 0;
  ssize_t n;
  do n = ::read(fd_, &byte, 1); while (n < 0 && errno == EINTR);
  // The pipe is still empty and its write end open: fd_ is kept for the next call.
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return verdict_;
  // A watcher that ended without its word could not watch the start.
  verdict_ = n == 1 && byte == '0' ? Verdict::started : Verdict::failed;
  ::close(std::exchange(fd_, -1));
  return verdict_;
}

}  // namespace plat
