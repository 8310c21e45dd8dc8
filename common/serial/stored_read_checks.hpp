#pragma once
// The state the store's reader and the stored forms of archive.hpp check
// against while one stored input is read: how many bytes are left, which objects have been
// met and which are still being read. The store installs it around each
// read; reads do not nest.

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace qv7 {

namespace detail {
struct stored_read_state;
}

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

}  // namespace detail

// The input being read, as far as the checks need it.
class stored_input_bytes {
 public:
  virtual ~stored_input_bytes() = default;
  virtual std::uint64_t left() const = 0;
};

// Installs the checks' state for the lifetime of the scope.
class stored_read_scope {
 public:
  explicit stored_read_scope(const stored_input_bytes& input);
  ~stored_read_scope();
  stored_read_scope(const stored_read_scope&) = delete;
  stored_read_scope& operator=(const stored_read_scope&) = delete;

 private:
  std::unique_ptr<detail::stored_read_state> state_;
};

}  // namespace qv7
