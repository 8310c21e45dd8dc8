#pragma once
// What a source file needs to define a storable class's serialize: the
// store's reader and writer, the containers' stored forms, and QV7_STORABLE
// to instantiate serialize for both directions. Include it only in .cpp
// files: it is heavy.
//
// Reading is hardened here and in the reader for outside input (files from
// other players, network messages): every count is checked against the
// bytes that are left before anything is allocated, booleans must be 0 or
// 1, a back reference must name an object of the type it is read as,
// reference cycles and deep nesting are refused. Every such fault throws;
// the store turns it into Void.

#include <cereal/cereal.hpp>
#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>

#include <algorithm>
#include <typeinfo>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/serial/polymorphic_caster.hpp"
#include "common/serial/stored_form_reader.hpp"
#include "common/serial/stored_form_writer.hpp"
#include "common/serial/stored_read_checks.hpp"

namespace qv7 {

namespace detail {

// Least number of stored bytes of one item of T: an item cannot take less,
// so a count above the bytes left divided by it is a lie.
template <class T>
constexpr std::uint64_t min_stored_bytes() {
  if constexpr (std::is_arithmetic_v<T>) return sizeof(T);
  return 4;  // a reference's identifiers, a string's or a list's size
}

template <class Archive, class T>
void serialize_items(Archive& archive, std::vector<T>& items) {
  cereal::size_type size = items.size();
  archive(cereal::make_size_tag(size));
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    // Numbers in one block; the count check bounds the allocation by the
    // bytes that are really there.
    if constexpr (Archive::is_loading::value) {
      check_stored_count(size, sizeof(T));
      items.resize(static_cast<std::size_t>(size));
    }
    if (size > 0) archive(cereal::binary_data(items.data(), static_cast<std::size_t>(size) * sizeof(T)));
  } else if constexpr (Archive::is_loading::value) {
    // Grow while reading instead of sizing up front: memory then follows
    // the bytes actually read, however the counts of nested lists lie.
    check_stored_count(size, min_stored_bytes<T>());
    items.clear();
    items.reserve(static_cast<std::size_t>(std::min<cereal::size_type>(size, 1u << 16)));
    for (cereal::size_type i = 0; i < size; ++i) {
      T item{};
      archive(item);
      items.push_back(std::move(item));
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool value = items[i];
      archive(value);
    }
  } else {
    for (auto& item : items) archive(item);
  }
}
}  // namespace detail

template <class T>
template <class Archive>
void ARRAY<T>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this));
  detail::serialize_items(archive, area_);
  archive(lower_, upper_);
  if constexpr (Archive::is_loading::value) {
    if (static_cast<std::int64_t>(upper_) - lower_ + 1 != static_cast<std::int64_t>(area_.size()))
      throw FAILURE("Stored array bounds do not match its items");
  }
}

template <class T>
template <class Archive>
void MAP<T>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this));
  detail::serialize_items(archive, area_);
  archive(object_comparison_, lower_, upper_, height_, width_);
  if constexpr (Archive::is_loading::value) {
    if (width_ < 0 || height_ < 0 || lower_ != 1 ||
        static_cast<std::int64_t>(width_) * height_ != static_cast<std::int64_t>(area_.size()) ||
        upper_ != static_cast<std::int32_t>(area_.size()))
      throw FAILURE("Stored map size does not match its cells");
    writes_.note(WRITE_JOURNAL::every_cell);
  }
}

template <class T>
template <class Archive>
void LINKED_LIST<T>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this));
  detail::serialize_items(archive, items_);
  archive(index_, object_comparison_);
  if constexpr (Archive::is_loading::value) {
    if (index_ < 0 || index_ > count() + 1) throw FAILURE("Stored list cursor outside the list");
    writes_.note();
  }
}

template <class T>
template <class Archive>
void GAME_LIST<T>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LINKED_LIST<T>>(this));
}

template <class T>
template <class Archive>
void SORTED_TWO_WAY_LIST<T>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LINKED_LIST<ref<T>>>(this));
}

template <class Archive>
void SORTED_TWO_WAY_LIST<std::string>::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LINKED_LIST<std::string>>(this));
}

}  // namespace qv7

// Instantiates T::serialize for storing and retrieving; one line in T's .cpp.
#define QV7_STORABLE(T)                                                                              \
  template void T::serialize<qv7::stored_form_writer>(qv7::stored_form_writer&, std::uint32_t);     \
  template void T::serialize<qv7::stored_form_reader>(qv7::stored_form_reader&, std::uint32_t);

// The stored container types' serialize, instantiated once elsewhere.
#include "common/serial/stored_containers.hpp"
