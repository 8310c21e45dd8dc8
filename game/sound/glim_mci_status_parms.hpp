#pragma once
// The parameter block of a status command (MCI_STATUS_PARMS): the item asked
// for and the value the device answers.

#include <cstdint>

#include "game/sound/glim_mci_generic_parms.hpp"

namespace qv7::game {

class GLIM_MCI_STATUS_PARMS : public GLIM_MCI_GENERIC_PARMS {
 public:
  static constexpr std::int32_t structure_size = 16;

  void make(const STRATEGY_GAME_WINDOW* parent, std::uint32_t item) {
    set_callback(parent);
    set_item(item);
  }

  std::uint32_t item() const { return item_; }
  void set_item(std::uint32_t item) { item_ = item; }
  std::uint32_t track() const { return track_; }
  // Zero until a status command has answered.
  std::uint32_t return_value() const { return return_value_; }
  void set_return_value(std::uint32_t value) { return_value_ = value; }

 private:
  std::uint32_t return_value_ = 0;
  std::uint32_t item_ = 0;
  std::uint32_t track_ = 0;
};

}  // namespace qv7::game
