/*
 * Opens a wave file by filling an open block and passing it to the inherited open_device.
 */
#include "game/sound/glim_mci_wave_audio.hpp"

#include "game/sound/glim_mci_wave_open_parms.hpp"

namespace qv7::game {

const std::string& GLIM_MCI_WAVE_AUDIO::wave_audio_device_type() {
  // Static, since the block keeps only its address.
  static const std::string text = "waveaudio";
  return text;
}

void GLIM_MCI_WAVE_AUDIO::open_file(const std::string& a_file_name) {
  GLIM_MCI_WAVE_OPEN_PARMS block;
  block.make(parent(), wave_audio_device_type());
  block.set_element_name(a_file_name);
  open_device(block, mci_open_type + mci_open_element);
}

}  // namespace qv7::game
