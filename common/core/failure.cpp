/*
 * Builds the failure texts and throws them for the checked containers, and turns whatever
 * exception is being handled back into text. The fail_ functions never return, so the accessors
 * that call them need no fallback value.
 */
#include "common/core/failure.hpp"

#include <exception>

namespace qv7 {

FAILURE::FAILURE(const std::string& text, std::optional<std::int32_t> code)
    : std::runtime_error(text), code(code) {}

// Defined out of line so that the class's vtable has its home in this file.
FAILURE::~FAILURE() = default;

void fail_list_cursor(std::int32_t position) {
  throw FAILURE("Cursor position " + std::to_string(position) + " outside the list");
}

void fail_empty_list_item() { throw FAILURE("Item of an empty list"); }

void fail_list_item(std::int32_t index, std::int32_t count) {
  throw FAILURE("List item " + std::to_string(index) + " outside 1.." + std::to_string(count));
}

void fail_array_index(std::int32_t index, std::int32_t lower, std::int32_t upper) {
  throw FAILURE("Array index " + std::to_string(index) + " outside " + std::to_string(lower) + ".." +
                std::to_string(upper));
}

void fail_map_size(std::int32_t width, std::int32_t height) {
  throw FAILURE("Map size " + std::to_string(width) + "x" + std::to_string(height) + " out of range");
}

void fail_map_position(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  throw FAILURE("Map position " + std::to_string(x) + "," + std::to_string(y) + " outside " +
                std::to_string(width) + "x" + std::to_string(height));
}

void fail_map_item(std::int32_t index, std::int32_t upper) {
  throw FAILURE("Map item " + std::to_string(index) + " outside 1.." + std::to_string(upper));
}

// Rethrows the current exception to find its type, so it must run while one is being handled;
// otherwise the bare throw ends in std::terminate.
std::string current_failure_text() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown failure";
  }
}

}  // namespace qv7
