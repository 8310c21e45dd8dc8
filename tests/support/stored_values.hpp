#pragma once
// Values the model tests make often, and the store's round trip.

#include <cstdint>
#include <memory>

#include "common/core/date.hpp"
#include "common/store/object_store.hpp"

namespace qv7::test {

inline ref<DATE> date_of(std::int32_t y, std::int32_t m, std::int32_t d) {
  auto date = std::make_shared<DATE>();
  date->make(y, m, d);
  return date;
}

// The object stored as bytes and read back; null when it reads back as
// another type.
template <class T>
ref<T> round_trip(const ref<T>& object) {
  return std::dynamic_pointer_cast<T>(retrieve_bytes(store_bytes(object)));
}

}  // namespace qv7::test
