#pragma once
// The parameter block of a multimedia-control command that takes no other
// value than the window to notify (MCI_GENERIC_PARMS), and the root of the
// parameter-block family. The block is a value the object owns; its size is
// that of the 32-bit Windows structure.

#include <cstdint>

namespace qv7::game {

class STRATEGY_GAME_WINDOW;

class GLIM_MCI_GENERIC_PARMS {
 public:
  static constexpr std::int32_t structure_size = 4;

  virtual ~GLIM_MCI_GENERIC_PARMS() = default;

  // The window that would receive a notification; no command of the
  // program asks for one.
  void set_callback(const STRATEGY_GAME_WINDOW* window) { callback_ = window; }
  const STRATEGY_GAME_WINDOW* callback() const { return callback_; }

 private:
  const STRATEGY_GAME_WINDOW* callback_ = nullptr;
};

}  // namespace qv7::game
