#pragma once
// The state the hardened loads of archive.hpp check against while one
// stored input is read: how many bytes are left, which objects have been
// met and which are still being read. The store installs it around each
// read; reads do not nest.

#include <cstdint>
#include <memory>

namespace qv7 {

namespace detail {
struct stored_read_state;
}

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
