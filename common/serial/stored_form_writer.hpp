#pragma once
// The writer of the store's form: byte for byte what cereal's portable
// binary output archive writes on this (little-endian) host, written
// straight into one growing buffer. cereal's archive sends every field
// through a stream, keeps a copy of every shared reference it meets (an
// atomic count each), enters each object into a node-based hash table and
// looks each class version up in a process-wide table that allocates at
// every look-up; storing a campaign took about 12 ms. This one keeps its
// object numbers, class versions and type names in flat tables reused from
// one write to the next.
//
// The form: numbers as their bytes; a string or list as its 64-bit count
// and then its items; an optional value as "empty" (a boolean) and then the
// value; a class, the first time the writer meets it, as its 32-bit version
// before its attributes; a reference as its object number (the high bit set
// on the object's first appearance, then the object), a reference of a
// class with heirs first as its stored type: 0 for Void, 0x40000000 when the
// object is of the reference's own class, else the type's number (the high
// bit set on its first appearance, then the type's stored name).

#include <cereal/cereal.hpp>
#include <cereal/details/static_object.hpp>
#include <cereal/details/traits.hpp>
#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qv7 {

class stored_form_writer;

namespace detail {

// A stored class with heirs, as the writer needs it when a reference of a
// base class holds an object of it: its stored name, and how to write an
// object of it given the address of the whole object.
struct stored_type_entry {
  const char* name;
  void (*write)(stored_form_writer& writer, const void* whole_object, bool sole);
  std::uint32_t slot;
};

// Numbers each class the writer meets, so its tables are indexed arrays.
std::uint32_t next_class_slot();
template <class T>
std::uint32_t class_slot() {
  static const std::uint32_t slot = next_class_slot();
  return slot;
}

struct stored_writer_tables;

void enter_stored_type(const std::type_info& type, const stored_type_entry& entry);
// The entry of the dynamic type, or nullptr when it is not registered.
const stored_type_entry* find_stored_type(const std::type_info& type);

template <class T>
struct stored_type_registration {
  stored_type_registration();
};

}  // namespace detail

class stored_form_writer {
 public:
  using is_loading = std::false_type;
  using is_saving = std::true_type;

  // Appends to bytes, after what they hold.
  explicit stored_form_writer(std::string& bytes);
  // Cuts bytes to what was written.
  ~stored_form_writer();
  stored_form_writer(const stored_form_writer&) = delete;
  stored_form_writer& operator=(const stored_form_writer&) = delete;

  template <class... T>
  stored_form_writer& operator()(const T&... items) {
    (write(items), ...);
    return *this;
  }

  // The object's own form, its class version first if it is new here.
  template <class T>
  void write_object(const T& object) {
    const std::uint32_t version = cereal::detail::Version<T>::version;
    if (first_meeting_of_class(detail::class_slot<T>())) write(version);
    static_assert(has_member_serialize<T>, "a stored class has serialize(Archive&, std::uint32_t)");
    cereal::access::member_serialize(*this, const_cast<T&>(object), version);
  }

  // A reference's object number, and the object if it is new here. An
  // object that no other reference holds (sole) is met only here: it takes
  // the next number without entering the table.
  template <class T>
  void write_referenced(const T* object, bool sole) {
    const std::uint32_t number = sole ? ++objects_ | new_mark : object_number(static_cast<const void*>(object));
    write(number);
    if (number & new_mark) write_object(*object);
  }

 private:
  static constexpr std::uint32_t new_mark = 0x80000000u;
  static constexpr std::uint32_t own_class_mark = 0x40000000u;

  template <class T>
  static constexpr bool has_member_serialize =
      requires(stored_form_writer& writer, T& object) { cereal::access::member_serialize(writer, object, 0u); };

  template <class T>
  void write(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      put_number(value);
    } else if constexpr (std::is_enum_v<T>) {
      write(static_cast<std::underlying_type_t<T>>(value));
    } else {
      write_compound(value);
    }
  }

  template <class T>
  void write_compound(const cereal::base_class<T>& base) {
    write_object(*base.base_ptr);
  }
  template <class T>
  void write_compound(const cereal::NameValuePair<T>& pair) {
    write(pair.value);
  }
  template <class T>
  void write_compound(const cereal::SizeTag<T>& tag) {
    write(static_cast<cereal::size_type>(tag.size));
  }
  template <class T>
  void write_compound(const cereal::BinaryData<T>& data) {
    put(data.data, static_cast<std::size_t>(data.size));
  }
  void write_compound(const std::string& text) {
    write(static_cast<cereal::size_type>(text.size()));
    put(text.data(), text.size());
  }
  template <class T, class A>
  void write_compound(const std::vector<T, A>& items) {
    write(static_cast<cereal::size_type>(items.size()));
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      put(items.data(), items.size() * sizeof(T));
    } else {
      for (const auto& item : items) write(static_cast<const T&>(item));
    }
  }
  template <class T>
  void write_compound(const std::optional<T>& value) {
    write(!value.has_value());
    if (value) write(*value);
  }
  template <class T>
  void write_compound(const std::shared_ptr<T>& pointer) {
    using CLASS = std::remove_const_t<T>;
    if constexpr (std::is_polymorphic_v<CLASS>) {
      if (!pointer) {
        write(std::uint32_t{0});
      } else if (!std::is_abstract_v<CLASS> && typeid(*pointer) == typeid(CLASS)) {
        write(own_class_mark);
        write_referenced(static_cast<const CLASS*>(pointer.get()), pointer.use_count() == 1);
      } else {
        write_of_stored_type(typeid(*pointer), dynamic_cast<const void*>(pointer.get()), pointer.use_count() == 1);
      }
    } else {
      write_referenced(static_cast<const CLASS*>(pointer.get()), pointer.use_count() == 1);
    }
  }
  template <class T>
  void write_compound(const T& object) {
    write_object(object);
  }

  // A copy of a known size compiles to a store, not to a call of the
  // sanitizer's checked memcpy.
  template <class T>
  void put_number(const T& value) {
    if (static_cast<std::size_t>(end_ - cursor_) < sizeof value) grow(sizeof value);
    std::memcpy(cursor_, &value, sizeof value);
    cursor_ += sizeof value;
  }
  void put(const void* data, std::size_t size) {
    // An empty list or text may have no storage at all.
    if (size == 0) return;
    if (static_cast<std::size_t>(end_ - cursor_) < size) grow(size);
    std::memcpy(cursor_, data, size);
    cursor_ += size;
  }
  void grow(std::size_t size);

  // The object's number: with new_mark the first time, 0 for Void.
  std::uint32_t object_number(const void* object);
  bool first_meeting_of_class(std::uint32_t slot) {
    if (slot >= classes_met_->size()) classes_met_->resize(slot + 1, 0);
    std::uint32_t& met = (*classes_met_)[slot];
    if (met == generation_) return false;
    met = generation_;
    return true;
  }
  // The stored type's number and name, then the object.
  void write_of_stored_type(const std::type_info& type, const void* whole_object, bool sole);

  std::string& bytes_;
  char* cursor_;
  char* end_;
  // The thread's tables, or the writer's own while another writer of the
  // thread holds them.
  std::unique_ptr<detail::stored_writer_tables> own_tables_;
  detail::stored_writer_tables* tables_;
  // An entry of the tables counts for this writer when it holds this.
  std::uint32_t generation_;
  std::vector<std::uint32_t>* classes_met_;
  std::uint32_t objects_ = 0;
  std::uint32_t types_ = 0;
};

namespace detail {

template <class T>
stored_type_registration<T>::stored_type_registration() {
  enter_stored_type(typeid(T), stored_type_entry{cereal::detail::binding_name<T>::name(),
                                                 [](stored_form_writer& writer, const void* whole_object, bool sole) {
                                                   writer.write_referenced(static_cast<const T*>(whole_object), sole);
                                                 },
                                                 class_slot<T>()});
}

}  // namespace detail

}  // namespace qv7

CEREAL_REGISTER_ARCHIVE(qv7::stored_form_writer)

namespace cereal::detail {

// A stored type's registration enters it into the writer's table of types
// (see CEREAL_REGISTER_TYPE, which instantiates this for every archive).
template <class T>
struct polymorphic_serialization_support<qv7::stored_form_writer, T> {
  static void instantiate() CEREAL_USED;
  typedef instantiate_function<instantiate> unused;
};
template <class T>
void polymorphic_serialization_support<qv7::stored_form_writer, T>::instantiate() {
  StaticObject<qv7::detail::stored_type_registration<T>>::getInstance();
}

}  // namespace cereal::detail
