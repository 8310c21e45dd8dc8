#pragma once
// The root of the rules classes: the campaign and options being played, the
// game's random numbers and the queries every rule asks. Every later rules
// class inherits it; GAME, at the end of the chain, is the only one made.

#include "common/fwd.hpp"

namespace qv7 {

class GAME;

class GAME_ENGINE {
 public:
  virtual ~GAME_ENGINE() = default;

 protected:
  // The whole rules object, for routines that call a feature of a class
  // further down the chain.
  GAME& game_self();
};

}  // namespace qv7
