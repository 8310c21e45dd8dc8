/*
 * Keeps the bookkeeping of one read per thread: a scope owns the state, a thread-local pointer
 * leads the free functions to it, and a failed check throws FAILURE. A new object is entered by
 * note_new_object and then enclosed by begin_object and end_object, which index the entry made
 * there; later references to it go through check_old_object.
 */
#include "common/serial/stored_read_checks.hpp"

#include <typeinfo>
#include <vector>

#include "common/core/failure.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

namespace {
// Deeper nesting than any model graph has; it bounds the reader's stack.
constexpr std::int32_t max_depth = 128;

struct object_entry {
  const std::type_info* type;
  bool reading;
};
}  // namespace

namespace detail {
struct stored_read_state {
  const stored_input_bytes* input = nullptr;
  std::vector<object_entry> objects;  // by number - 1
  std::int32_t depth = 0;
};
}  // namespace detail

namespace {
thread_local detail::stored_read_state* current = nullptr;

detail::stored_read_state& context() {
  if (!current) throw FAILURE("Stored input read outside the store");
  return *current;
}
}  // namespace

stored_read_scope::stored_read_scope(const stored_input_bytes& input) : state_(std::make_unique<detail::stored_read_state>()) {
  state_->input = &input;
  current = state_.get();
}

stored_read_scope::~stored_read_scope() { current = nullptr; }

void check_stored_count(std::uint64_t count, std::uint64_t min_item_bytes) {
  const std::uint64_t left = context().input->left();
  // Dividing the bytes left avoids the overflow that count * min_item_bytes could have: with 10
  // left and items of at least 4, 10 / 4 = 2, so a count of 3 fails. A minimum of 0 cannot be a
  // divisor, so there the count itself is held to the bytes left.
  if (min_item_bytes == 0 ? count > left : count > left / min_item_bytes)
    throw FAILURE("Stored count larger than the input");
}

namespace detail {

void note_new_object(std::uint32_t id, const std::type_info& type) {
  auto& objects = context().objects;
  // Numbers start at 1: with two objects entered, only 3 passes.
  if (id != objects.size() + 1) throw FAILURE("Stored object out of sequence");
  objects.push_back({&type, false});
}

void check_old_object(std::uint32_t id, const std::type_info& type) {
  const auto& objects = context().objects;
  if (id > objects.size()) throw FAILURE("Reference to an object not stored before");
  const object_entry& entry = objects[id - 1];
  if (*entry.type != type) throw FAILURE("Stored reference names an object of another class");
  // The model holds no back references; reference counting could never
  // free a cycle.
  if (entry.reading) throw FAILURE("Stored references form a cycle");
}

void begin_object(std::uint32_t id) {
  auto& state = context();
  // Depth 128 still passes; 129 throws before the entry is marked.
  if (++state.depth > max_depth) throw FAILURE("Stored objects nested too deeply");
  state.objects[id - 1].reading = true;
}

void end_object(std::uint32_t id) {
  auto& state = context();
  --state.depth;
  state.objects[id - 1].reading = false;
}

}  // namespace detail

}  // namespace qv7
