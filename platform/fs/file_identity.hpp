#pragma once
// Which file a path names and in which state: a file is only rewritten,
// replaced or touched with a new change time, so the same identity means the
// same bytes, and a picture or a sound loaded again (a new game, a display
// change, a program-folder copy that links to the files) is not decoded
// again.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;

  // None for a missing file, and for a file changed in the last two seconds:
  // time stamps follow a coarse clock, and two writes within one tick would
  // look alike.
  static std::optional<FileIdentity> of(const std::string& host_path);
};

}  // namespace plat
