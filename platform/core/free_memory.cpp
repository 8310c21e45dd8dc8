/*
 * Asks glibc to trim its heap; with another C library the call does nothing.
 */
#include "platform/core/free_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

void return_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace plat
