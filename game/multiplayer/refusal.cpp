#include "game/multiplayer/refusal.hpp"

#include "platform/net/frame_seal.hpp"

namespace qv7::game {

std::string refusal_words(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const REFUSAL& refusal) {
    return refusal.what();
  } catch (const plat::FrameRefused& refused) {
    // A frame the connection's session does not open is the peer's fault.
    return refused.what();
  } catch (...) {
    return {};
  }
}

}  // namespace qv7::game
