// The object store's files: whole-file reads, and writes that replace the
// old file only once the new one is complete on disk.

#include <sys/stat.h>

#include "common/core/failure.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

namespace {

// A file that refuses writing to this process, or that carries no write
// permission at all: the host's form of a read-only file, which stays
// read-only even for a process that may write anything.
bool exists_not_writable(const std::string& path) {
  if (!plat::is_file(path)) return false;
  if (!plat::is_writable(path)) return true;
  struct stat info {};
  return ::stat(plat::host_path(path).c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

store_outcome store(const ref<ANY>& root, const std::string& path) {
  if (exists_not_writable(path)) return store_outcome::not_writable;
  // The stored form first: a graph that cannot be written leaves no file.
  const std::string bytes = store_bytes(root);
  try {
    plat::write_file_atomic(path, bytes);
  } catch (const plat::FileError& e) {
    throw FAILURE(e.what());
  }
  return store_outcome::stored;
}

ref<ANY> retrieve(const std::string& path) {
  std::string bytes;
  try {
    if (!plat::is_file(path)) return nullptr;
    bytes = plat::read_file(path);
  } catch (...) {
    return nullptr;
  }
  return retrieve_bytes(bytes);
}

}  // namespace qv7
