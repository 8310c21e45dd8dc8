#pragma once
// What a source file needs to define a storable class's serialize: the
// archive, the standard types, the containers' stored forms, and QV7_STORABLE
// to instantiate serialize for both directions. Include it only in .cpp
// files: it is heavy.
//
// Reading is hardened here for outside input (files from other players,
// network messages): every count is checked against the bytes that are left
// before anything is allocated, booleans must be 0 or 1, a back reference
// must name an object of the type it is read as, reference cycles and deep
// nesting are refused. Every such fault throws; the store turns it into Void.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <algorithm>
#include <typeinfo>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/serial/stored_form_writer.hpp"
#include "common/serial/polymorphic_caster.hpp"

namespace qv7 {

// A count read from stored input must fit into the bytes still unread, each
// item taking at least min_item_bytes; a larger one marks a damaged or
// hostile input and fails before allocating.
void check_stored_count(std::uint64_t count, std::uint64_t min_item_bytes);

namespace detail {

// Bookkeeping of the shared references of the input being read.
// A new object must take the next number (the writer numbers objects in the
// order it meets them, the reader meets them in the same order).
void note_new_object(std::uint32_t id, const std::type_info& type);
// A reference to an object read before: it must exist, be of the type it is
// read as, and not be one of the objects still being read (a cycle).
void check_old_object(std::uint32_t id, const std::type_info& type);
// Around the reading of a new object's attributes: nesting depth and cycles.
void begin_object(std::uint32_t id);
void end_object(std::uint32_t id);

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

// Hardened loads of the portable binary archive. Each is more specialized
// than cereal's generic load for the same type, so overload resolution
// picks it wherever this header is included (every storable class's source).
namespace cereal {

// A stored boolean is one byte, 0 or 1; any other value would be a bool
// holding neither, which the compiler may assume never happens.
inline void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, bool& value) {
  std::uint8_t byte = 0;
  archive.template loadBinary<1>(&byte, 1);
  if (byte > 1) throw Exception("Stored boolean neither 0 nor 1");
  value = byte == 1;
}

// cereal would size the string from the stored count before reading it.
template <class Traits, class Alloc>
void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, std::basic_string<char, Traits, Alloc>& text) {
  size_type size = 0;
  archive(make_size_tag(size));
  qv7::check_stored_count(size, 1);
  text.resize(static_cast<std::size_t>(size));
  if (size > 0) archive(binary_data(text.data(), static_cast<std::size_t>(size)));
}

// cereal would size the vector from the stored count before reading it.
template <class T, class A>
void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, std::vector<T, A>& items) {
  if constexpr (std::is_same_v<A, std::allocator<T>>) {
    qv7::detail::serialize_items(archive, items);
  } else {
    std::vector<T> loaded;
    qv7::detail::serialize_items(archive, loaded);
    items.assign(loaded.begin(), loaded.end());
  }
}
template <class A>
void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive, std::vector<bool, A>& items) {
  std::vector<bool> loaded;
  qv7::detail::serialize_items(archive, loaded);
  items.assign(loaded.begin(), loaded.end());
}

// Shared references: the checks of note_new_object and check_old_object.
// cereal's own load would cast a back reference to whatever type the reader
// expects, so a forged file could make one object pass for another.
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(PortableBinaryInputArchive& archive,
                               memory_detail::PtrWrapper<std::shared_ptr<T>&>& wrapper) {
  static_assert(!traits::has_load_and_construct<T, PortableBinaryInputArchive>::value,
                "stored classes have default constructors");
  std::uint32_t id = 0;
  archive(id);
  using NonConstT = std::remove_const_t<T>;
  if (id & detail::msb_32bit) {
    const std::uint32_t number = id & ~detail::msb_32bit;
    qv7::detail::note_new_object(number, typeid(NonConstT));
    std::shared_ptr<NonConstT> ptr(detail::Construct<NonConstT, PortableBinaryInputArchive>::load_andor_construct());
    archive.registerSharedPointer(id, ptr);
    qv7::detail::begin_object(number);
    archive(*ptr);
    qv7::detail::end_object(number);
    wrapper.ptr = std::move(ptr);
  } else {
    if (id != 0) qv7::detail::check_old_object(id, typeid(NonConstT));
    wrapper.ptr = std::static_pointer_cast<T>(archive.getSharedPointer(id));
  }
}

}  // namespace cereal

// Instantiates T::serialize for storing and retrieving; one line in T's .cpp.
#define QV7_STORABLE(T)                                                                              \
  template void T::serialize<qv7::stored_form_writer>(qv7::stored_form_writer&, std::uint32_t);     \
  template void T::serialize<cereal::PortableBinaryInputArchive>(cereal::PortableBinaryInputArchive&, \
                                                                 std::uint32_t);

// The stored container types' serialize, instantiated once elsewhere.
#include "common/serial/stored_containers.hpp"
