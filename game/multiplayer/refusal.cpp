#include "game/multiplayer/refusal.hpp"

namespace qv7::game {

std::string refusal_words(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const REFUSAL& refusal) {
    return refusal.what();
  } catch (...) {
    return {};
  }
}

}  // namespace qv7::game
