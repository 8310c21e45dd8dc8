#pragma once
// Checks that retrieval runs on the tables of the model: a stored file is
// outside input, and the rules index these arrays without testing their
// bounds, so an array that is missing or has other bounds than its class
// fixes makes the whole file unreadable.

#include <cstdint>
#include <string>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"

namespace qv7 {

template <class T>
void check_stored_array(const ref<ARRAY<T>>& array, std::int32_t lower, std::int32_t upper, const char* what) {
  if (!array || array->lower() != lower || array->upper() != upper)
    throw FAILURE(std::string("Stored ") + what + " does not have the bounds " + std::to_string(lower) + ".." +
                  std::to_string(upper));
}

// An array of arrays: the outer and every inner one with their bounds.
template <class T>
void check_stored_table(const ref<ARRAY<ref<ARRAY<T>>>>& table, std::int32_t lower, std::int32_t upper,
                        std::int32_t inner_lower, std::int32_t inner_upper, const char* what) {
  check_stored_array(table, lower, upper, what);
  for (const auto& row : table->values()) check_stored_array(row, inner_lower, inner_upper, what);
}

}  // namespace qv7
