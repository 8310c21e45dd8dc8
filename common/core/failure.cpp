#include "common/core/failure.hpp"

#include <exception>

namespace qv7 {

FAILURE::FAILURE(const std::string& text, std::optional<std::int32_t> code)
    : std::runtime_error(text), code(code) {}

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
