#include "common/core/pool_allocator.hpp"

#include <mutex>
#include <new>
#include <vector>

namespace qv7 {

namespace {

// Held for the process, so that the chunks stay reachable (and no leak
// check counts them) whichever thread's lists hold their blocks.
struct CHUNKS {
  std::mutex lock;
  std::vector<void*> kept;
};

CHUNKS& chunks() {
  static CHUNKS* const all = new CHUNKS;
  return *all;
}

}  // namespace

void* pool_chunk(std::size_t bytes, std::size_t alignment) {
  void* chunk = ::operator new(bytes, std::align_val_t{alignment});
  CHUNKS& all = chunks();
  const std::lock_guard<std::mutex> hold(all.lock);
  all.kept.push_back(chunk);
  return chunk;
}

}  // namespace qv7
