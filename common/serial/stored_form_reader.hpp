#pragma once
// The reader of the store's form (see stored_form_writer.hpp), straight from
// the caller's bytes. It reads what cereal's portable binary input archive
// read, with the checks of stored_read_checks.hpp for outside input, and
// refuses what that archive refused, and data not marked little-endian,
// whose every number that archive would have read with its bytes turned.
// That archive read every field through a stream, looked each class
// version up in a hash table keyed by the class's name, kept every object
// in a node-based hash table and copied a function object for every
// reference of a class with heirs: most of the time of copying a campaign.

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
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "common/core/any.hpp"
#include "common/serial/stored_form_writer.hpp"
#include "common/serial/stored_read_checks.hpp"

namespace qv7 {

class stored_form_reader;

namespace detail {

// A list's stored form, both directions (archive.hpp).
template <class Archive, class T>
void serialize_items(Archive& archive, std::vector<T>& items);

// A stored class with heirs, as the reader needs it when a reference of a
// base class names it: its class, and how to read an object of it.
struct readable_type_entry {
  const std::type_info* type;
  ref<ANY> (*read)(stored_form_reader& reader);
};

void enter_readable_type(const char* name, const readable_type_entry& entry);
// The entry of the stored name, or nullptr when no class has it.
const readable_type_entry* find_readable_type(std::string_view name);

template <class T>
struct readable_type_registration {
  readable_type_registration();
};

}  // namespace detail

class stored_form_reader : public stored_input_bytes {
 public:
  using is_loading = std::true_type;
  using is_saving = std::false_type;

  // Reads the bytes, which must outlive the reader; their first byte is the
  // portable archive's mark of little-endian data.
  explicit stored_form_reader(std::string_view bytes);
  stored_form_reader(const stored_form_reader&) = delete;
  stored_form_reader& operator=(const stored_form_reader&) = delete;

  std::uint64_t left() const override { return static_cast<std::uint64_t>(end_ - cursor_); }

  template <class... T>
  stored_form_reader& operator()(T&&... items) {
    (read(items), ...);
    return *this;
  }

  // The object's own form, its class version first if it is new here.
  template <class T>
  void read_object(T& object) {
    const std::uint32_t slot = detail::class_slot<T>();
    if (slot >= versions_.size()) versions_.resize(slot + 1);
    std::optional<std::uint32_t>& version = versions_[slot];
    if (!version) {
      std::uint32_t stored = 0;
      read(stored);
      version = stored;
    }
    cereal::access::member_serialize(*this, object, *version);
  }

  // A reference's object number, and the object if it is new here; a back
  // reference must name an object of T read before and no longer open.
  template <class T>
  ref<T> read_referenced() {
    std::uint32_t id = 0;
    read(id);
    if (id & new_mark) {
      const std::uint32_t number = id & ~new_mark;
      detail::note_new_object(number, typeid(T));
      ref<T> object = std::make_shared<T>();
      objects_.push_back(object);
      detail::begin_object(number);
      read_object(*object);
      detail::end_object(number);
      return object;
    }
    if (id == 0) return nullptr;
    detail::check_old_object(id, typeid(T));
    return std::static_pointer_cast<T>(objects_[id - 1]);
  }

 private:
  static constexpr std::uint32_t new_mark = 0x80000000u;
  static constexpr std::uint32_t own_class_mark = 0x40000000u;

  template <class T>
  void read(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      // One byte, 0 or 1; any other value would be a bool holding neither,
      // which the compiler may assume never happens.
      std::uint8_t byte = 0;
      take_number(byte);
      if (byte > 1) throw_fault("Stored boolean neither 0 nor 1");
      value = byte == 1;
    } else if constexpr (std::is_arithmetic_v<T>) {
      take_number(value);
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      read(number);
      value = static_cast<T>(number);
    } else {
      read_compound(value);
    }
  }

  template <class T>
  void read_compound(cereal::base_class<T>& base) {
    read_object(*base.base_ptr);
  }
  template <class T>
  void read_compound(cereal::NameValuePair<T>& pair) {
    read(pair.value);
  }
  template <class T>
  void read_compound(cereal::SizeTag<T>& tag) {
    cereal::size_type size = 0;
    read(size);
    tag.size = static_cast<std::remove_reference_t<T>>(size);
  }
  template <class T>
  void read_compound(cereal::BinaryData<T>& data) {
    take(data.data, static_cast<std::size_t>(data.size));
  }
  // Sized from the count only once the count fits the bytes left.
  void read_compound(std::string& text) {
    cereal::size_type size = 0;
    read(size);
    check_stored_count(size, 1);
    text.resize(static_cast<std::size_t>(size));
    take(text.data(), text.size());
  }
  template <class T, class A>
  void read_compound(std::vector<T, A>& items) {
    if constexpr (std::is_same_v<A, std::allocator<T>>) {
      detail::serialize_items(*this, items);
    } else {
      std::vector<T> loaded;
      detail::serialize_items(*this, loaded);
      items.assign(loaded.begin(), loaded.end());
    }
  }
  template <class T>
  void read_compound(std::optional<T>& value) {
    bool empty = true;
    read(empty);
    if (empty) {
      value.reset();
    } else {
      value.emplace();
      read(*value);
    }
  }
  template <class T>
  void read_compound(std::shared_ptr<T>& pointer) {
    using CLASS = std::remove_const_t<T>;
    if constexpr (std::is_polymorphic_v<CLASS>) {
      static_assert(std::is_base_of_v<ANY, CLASS>, "a stored class with heirs is an ANY");
      std::uint32_t type = 0;
      read(type);
      if (type & own_class_mark) {
        if constexpr (std::is_abstract_v<CLASS>) {
          throw_fault("Stored object of an abstract class");
        } else {
          pointer = read_referenced<CLASS>();
        }
      } else if (type == 0) {
        pointer = nullptr;
      } else {
        const detail::readable_type_entry& entry = stored_type(type);
        if (*entry.type == typeid(CLASS)) throw_fault("Stored type names the reference's own class");
        const ref<ANY> object = entry.read(*this);
        pointer = std::dynamic_pointer_cast<CLASS>(object);
        if (object && !pointer) throw_fault("Stored object of a class the reference cannot hold");
      }
    } else {
      pointer = read_referenced<CLASS>();
    }
  }
  template <class T>
  void read_compound(T& object) {
    read_object(object);
  }

  // A copy of a known size compiles to a load, not to a call of the
  // sanitizer's checked memcpy.
  template <class T>
  void take_number(T& value) {
    if (static_cast<std::size_t>(end_ - cursor_) < sizeof value) throw_fault("Stored input ends early");
    std::memcpy(&value, cursor_, sizeof value);
    cursor_ += sizeof value;
  }
  void take(void* data, std::size_t size) {
    if (static_cast<std::size_t>(end_ - cursor_) < size) throw_fault("Stored input ends early");
    // An empty list or text may have no storage at all.
    if (size == 0) return;
    std::memcpy(data, cursor_, size);
    cursor_ += size;
  }
  [[noreturn]] static void throw_fault(const char* what);
  // The stored type that number names, its name read first on its first
  // appearance.
  const detail::readable_type_entry& stored_type(std::uint32_t number);

  const char* cursor_;
  const char* end_;
  std::vector<std::optional<std::uint32_t>> versions_;  // by class slot
  std::vector<std::shared_ptr<void>> objects_;           // by number - 1
  std::unordered_map<std::uint32_t, const detail::readable_type_entry*> types_;
};

namespace detail {

template <class T>
readable_type_registration<T>::readable_type_registration() {
  static_assert(std::is_base_of_v<ANY, T>, "a stored class is an ANY");
  enter_readable_type(cereal::detail::binding_name<T>::name(),
                      readable_type_entry{&typeid(T), [](stored_form_reader& reader) -> ref<ANY> {
                                            return reader.read_referenced<T>();
                                          }});
}

}  // namespace detail

}  // namespace qv7

CEREAL_REGISTER_ARCHIVE(qv7::stored_form_reader)

namespace cereal::detail {

// A stored type's registration enters it into the reader's table of types
// (see CEREAL_REGISTER_TYPE, which instantiates this for every archive).
template <class T>
struct polymorphic_serialization_support<qv7::stored_form_reader, T> {
  static void instantiate() CEREAL_USED;
  typedef instantiate_function<instantiate> unused;
};
template <class T>
void polymorphic_serialization_support<qv7::stored_form_reader, T>::instantiate() {
  StaticObject<qv7::detail::readable_type_registration<T>>::getInstance();
}

}  // namespace cereal::detail
