#pragma once
// The parameter block of an open command for the wave-audio device
// (MCI_WAVE_OPEN_PARMS): the open block and the buffer length in seconds.

#include <cstdint>

#include "game/sound/glim_mci_open_parms.hpp"

namespace qv7::game {

class GLIM_MCI_WAVE_OPEN_PARMS : public GLIM_MCI_OPEN_PARMS {
 public:
  static constexpr std::int32_t structure_size = 24;

  std::uint32_t buffer_seconds() const { return buffer_seconds_; }

 private:
  std::uint32_t buffer_seconds_ = 0;
};

}  // namespace qv7::game
