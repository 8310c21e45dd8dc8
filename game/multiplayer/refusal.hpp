#pragma once
// Outside input (a saved game, an e-mail file, a peer's message) that the
// checks refuse. REFUSAL carries the first fault in words a player reads;
// any other failure while such input is used is the program's own and its
// text is logged, not shown. REFUSAL_BOX is what the refusal box shows:
// GAME_WINDOW::file_refusal and GAME_WINDOW::peer_refusal word one.

#include <exception>
#include <string>

#include "common/core/failure.hpp"

namespace qv7::game {

class REFUSAL : public FAILURE {
 public:
  using FAILURE::FAILURE;
};

struct REFUSAL_BOX {
  std::string title;
  std::string line_1;
  std::string line_2;
  std::string line_3;
};

// The refusal's words (a REFUSAL's, or a frame the session refused), or
// empty for any other failure.
std::string refusal_words(std::exception_ptr failure);

}  // namespace qv7::game
