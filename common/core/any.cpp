/*
 * Compares two references by content, through the left object's virtual is_equal.
 */
#include "common/core/any.hpp"

namespace qv7 {

bool is_equal_ref(const ref<ANY>& a, const ref<ANY>& b) {
  if (!a || !b) return a == b;
  return a->is_equal(*b);
}

}  // namespace qv7
