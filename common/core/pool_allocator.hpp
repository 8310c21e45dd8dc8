#pragma once
// POOL_ALLOCATOR: the allocator of the small objects the rules make and drop
// by the thousand in every fill and list (map positions and edges held by
// shared references). Single objects of one size come from a free list of
// the allocating thread, refilled from large chunks that last as long as the
// process: a turn drops and remakes the same objects over and over, and the
// free list serves them without the general heap's bookkeeping. A block may
// be freed by another thread than the one that took it; it then joins that
// thread's list. Arrays go to the general heap.

#include <cstddef>
#include <memory>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QV7_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QV7_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QV7_POOL_POISON(address, size) ((void)(address), (void)(size))
#define QV7_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace qv7 {

// A chunk of bytes aligned to alignment, never given back: the blocks of
// every thread's lists are carved from such chunks.
void* pool_chunk(std::size_t bytes, std::size_t alignment);

template <class T>
class POOL_ALLOCATOR {
 public:
  using value_type = T;

  POOL_ALLOCATOR() = default;
  template <class U>
  POOL_ALLOCATOR(const POOL_ALLOCATOR<U>&) {}

  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>{}.allocate(n);
    if (free_ == nullptr) refill();
    BLOCK* block = free_;
    QV7_POOL_UNPOISON(block, stride);
    free_ = block->next;
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T* p, std::size_t n) {
    if (n != 1) {
      std::allocator<T>{}.deallocate(p, n);
      return;
    }
    give(reinterpret_cast<BLOCK*>(p));
  }

  template <class U>
  bool operator==(const POOL_ALLOCATOR<U>&) const {
    return true;
  }

 private:
  union BLOCK {
    BLOCK* next;
    alignas(T) std::byte bytes[sizeof(T)];
  };
  static constexpr std::size_t stride = sizeof(BLOCK);
  static constexpr std::size_t chunk_blocks = (std::size_t{64} << 10) / stride;

  static void give(BLOCK* block) {
    block->next = free_;
    QV7_POOL_POISON(block, stride);
    free_ = block;
  }
  static void refill() {
    auto* blocks = static_cast<BLOCK*>(pool_chunk(stride * chunk_blocks, alignof(BLOCK)));
    // Handed out from the chunk's start, as the heap would.
    for (std::size_t i = chunk_blocks; i-- > 0;) give(blocks + i);
  }

  static inline thread_local BLOCK* free_ = nullptr;
};

// A new object held by a shared reference, its control block and itself in
// one pooled block.
template <class T, class... ARGS>
std::shared_ptr<T> make_pooled(ARGS&&... args) {
  return std::allocate_shared<T>(POOL_ALLOCATOR<T>(), std::forward<ARGS>(args)...);
}

}  // namespace qv7
