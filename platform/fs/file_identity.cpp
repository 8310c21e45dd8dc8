/*
 * Builds a file's identity from stat, which follows links, so a link and its target give the same
 * one.
 */
#include "platform/fs/file_identity.hpp"

#include <sys/stat.h>
#include <time.h>

namespace plat {

std::optional<FileIdentity> FileIdentity::of(const std::string& host_path) {
  struct stat st {};
  if (::stat(host_path.c_str(), &st) != 0) return std::nullopt;
  const auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t settled_before = ns(now) - std::int64_t{2'000'000'000};
  // Time stamps in the future also count as unsettled and give no identity.
  if (ns(st.st_mtim) >= settled_before || ns(st.st_ctim) >= settled_before) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

}  // namespace plat
