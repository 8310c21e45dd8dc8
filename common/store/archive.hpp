#pragma once
// What a source file needs to define a storable class's serialize: the
// archive, the standard types, the containers' stored forms, and QV7_STORABLE
// to instantiate serialize for both directions. Include it only in .cpp
// files: it is heavy.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"

namespace qv7 {

// A count read from a stored file must fit into what is left of the input;
// a larger one marks a damaged or hostile file and fails before allocating.
void check_stored_count(std::uint64_t count);

namespace detail {
template <class Archive, class T>
void serialize_items(Archive& archive, std::vector<T>& items) {
  cereal::size_type size = items.size();
  archive(cereal::make_size_tag(size));
  if constexpr (Archive::is_loading::value) {
    check_stored_count(size);
    items.resize(static_cast<std::size_t>(size));
  }
  if constexpr (std::is_same_v<T, bool>) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool value = items[i];
      archive(value);
      items[i] = value;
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
  template void T::serialize<cereal::PortableBinaryOutputArchive>(cereal::PortableBinaryOutputArchive&, \
                                                                  std::uint32_t);                    \
  template void T::serialize<cereal::PortableBinaryInputArchive>(cereal::PortableBinaryInputArchive&, \
                                                                 std::uint32_t);
