#pragma once
// The start of an external program, judged in two steps: whether it could
// be run at all, and whether it then ended with a failure within its first
// second (the desktop's opener finding nothing to open the file with),
// which counts as not started. The second verdict comes from a watcher
// process through a pipe, so that the caller goes on at once and learns it
// when it looks (on a timer of its window loop), never waiting for it.

namespace plat {

class ProgramStart {
 public:
  enum class Verdict { watching, started, failed };

  // A start whose verdict is known now.
  explicit ProgramStart(Verdict known) : verdict_(known) {}
  // A start whose verdict comes as one byte on `verdict_pipe` (a
  // non-blocking read end, owned from now on): '0' started, anything else
  // or the end of the pipe without a byte failed.
  static ProgramStart watched(int verdict_pipe);
  ~ProgramStart();
  ProgramStart(ProgramStart&& other) noexcept;
  ProgramStart& operator=(ProgramStart&& other) noexcept;
  ProgramStart(const ProgramStart&) = delete;
  ProgramStart& operator=(const ProgramStart&) = delete;

  // The verdict as far as it has come; never waits.
  Verdict verdict();
  // Readable once the verdict has come; -1 once it has been read.
  int descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  Verdict verdict_ = Verdict::watching;
};

}  // namespace plat
