#include "common/serial/stored_form_writer.hpp"

#include <cereal/details/util.hpp>

#include <algorithm>
#include <atomic>
#include <typeindex>
#include <unordered_map>

#include "common/core/failure.hpp"

namespace qv7 {

namespace detail {

// The tables of one writer at a time. An entry counts for the writer whose
// generation it holds, so a new writer starts with empty tables without
// clearing them.
struct stored_writer_tables {
  struct OBJECT_SLOT {
    const void* object = nullptr;
    std::uint32_t number = 0;
    std::uint32_t generation = 0;
  };
  struct TYPE_SLOT {
    std::uint32_t number = 0;
    std::uint32_t generation = 0;
  };
  // Open addressing, at most half full; the size is a power of two.
  std::vector<OBJECT_SLOT> objects = std::vector<OBJECT_SLOT>(1u << 12);
  std::uint32_t objects_used = 0;
  std::vector<std::uint32_t> classes_met;
  std::vector<TYPE_SLOT> types;
  std::uint32_t generation = 0;
  bool held = false;

  // A fresh generation; at its wrap every entry is cleared so that none
  // left from 2^32 writers ago counts.
  std::uint32_t next_generation() {
    objects_used = 0;
    if (++generation == 0) {
      objects.assign(objects.size(), OBJECT_SLOT{});
      classes_met.assign(classes_met.size(), 0);
      types.assign(types.size(), TYPE_SLOT{});
      generation = 1;
    }
    return generation;
  }
};

namespace {

thread_local stored_writer_tables thread_tables;

struct STORED_TYPES {
  std::unordered_map<std::type_index, stored_type_entry> by_type;
};
STORED_TYPES& stored_types() {
  static STORED_TYPES types;
  return types;
}

std::size_t object_hash(const void* object, std::size_t mask) {
  const std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed ^ (mixed >> 32)) & mask;
}

}  // namespace

std::uint32_t next_class_slot() {
  static std::atomic<std::uint32_t> slots{0};
  return slots++;
}

void enter_stored_type(const std::type_info& type, const stored_type_entry& entry) {
  stored_types().by_type.emplace(std::type_index(type), entry);
}

const stored_type_entry* find_stored_type(const std::type_info& type) {
  // The registry's key hashes the type's name: the thread remembers each
  // type by the address of its description.
  thread_local std::unordered_map<const std::type_info*, const stored_type_entry*> met;
  if (const auto known = met.find(&type); known != met.end()) return known->second;
  const auto& by_type = stored_types().by_type;
  const auto found = by_type.find(std::type_index(type));
  const stored_type_entry* entry = found == by_type.end() ? nullptr : &found->second;
  met.emplace(&type, entry);
  return entry;
}

}  // namespace detail

stored_form_writer::stored_form_writer(std::string& bytes) : bytes_(bytes) {
  tables_ = &detail::thread_tables;
  if (tables_->held) {
    own_tables_ = std::make_unique<detail::stored_writer_tables>();
    tables_ = own_tables_.get();
  }
  tables_->held = true;
  generation_ = tables_->next_generation();
  classes_met_ = &tables_->classes_met;
  const std::size_t written = bytes_.size();
  // A page past what is written, not the whole capacity: a buffer kept for
  // reuse holds the capacity of the largest form written into it, and
  // clearing all of it before each small form cost more than writing it.
  bytes_.resize(written + 4096);
  cursor_ = bytes_.data() + written;
  end_ = bytes_.data() + bytes_.size();
  // The portable archive's first byte: the data are little-endian.
  write(std::uint8_t{1});
}

stored_form_writer::~stored_form_writer() {
  bytes_.resize(static_cast<std::size_t>(cursor_ - bytes_.data()));
  tables_->held = false;
}

void stored_form_writer::grow(std::size_t size) {
  const std::size_t written = static_cast<std::size_t>(cursor_ - bytes_.data());
  bytes_.resize(std::max(bytes_.size() * 2, written + size));
  cursor_ = bytes_.data() + written;
  end_ = bytes_.data() + bytes_.size();
}

std::uint32_t stored_form_writer::object_number(const void* object) {
  if (!object) return 0;
  auto& slots = tables_->objects;
  std::size_t mask = slots.size() - 1;
  for (std::size_t at = detail::object_hash(object, mask);; at = (at + 1) & mask) {
    auto& slot = slots[at];
    if (slot.generation != generation_) {
      if (2 * (tables_->objects_used + 1) > slots.size()) break;
      slot = {object, ++objects_, generation_};
      ++tables_->objects_used;
      return slot.number | new_mark;
    }
    if (slot.object == object) return slot.number;
  }
  // Half full: the table doubles, and the object goes into the new one.
  std::vector<detail::stored_writer_tables::OBJECT_SLOT> larger(slots.size() * 2);
  mask = larger.size() - 1;
  for (const auto& slot : slots) {
    if (slot.generation != generation_) continue;
    std::size_t at = detail::object_hash(slot.object, mask);
    while (larger[at].generation == generation_) at = (at + 1) & mask;
    larger[at] = slot;
  }
  slots.swap(larger);
  return object_number(object);
}

void stored_form_writer::write_of_stored_type(const std::type_info& type, const void* whole_object, bool sole) {
  const detail::stored_type_entry* entry = detail::find_stored_type(type);
  if (!entry)
    throw FAILURE("Cannot store the object: its class " + cereal::util::demangle(type.name()) + " is not registered");
  auto& types = tables_->types;
  if (entry->slot >= types.size()) types.resize(entry->slot + 1);
  auto& known = types[entry->slot];
  if (known.generation == generation_) {
    write(known.number);
  } else {
    known = {++types_, generation_};
    write(known.number | new_mark);
    write(std::string(entry->name));
  }
  entry->write(*this, whole_object, sole);
}

}  // namespace qv7
