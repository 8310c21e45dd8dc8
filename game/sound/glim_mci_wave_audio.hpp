#pragma once
// The "waveaudio" device: opens a wave file and answers its format values.
// A file that cannot be opened answers 0 for every value.

#include <cstdint>
#include <string>

#include "game/sound/glim_mci_device.hpp"

namespace qv7::game {

class GLIM_MCI_WAVE_AUDIO : public GLIM_MCI_DEVICE {
 public:
  static constexpr std::uint32_t mci_wave_status_formattag = 0x4001;
  static constexpr std::uint32_t mci_wave_status_channels = 0x4002;
  static constexpr std::uint32_t mci_wave_status_samplespersec = 0x4003;
  static constexpr std::uint32_t mci_wave_status_avgbytespersec = 0x4004;
  static constexpr std::uint32_t mci_wave_status_blockalign = 0x4005;
  static constexpr std::uint32_t mci_wave_status_bitspersample = 0x4006;

  // The device type text every wave device names; one text for all.
  static const std::string& wave_audio_device_type();

  // Opens the file (a path in the program's form) as the device's element.
  void open_file(const std::string& a_file_name);

  std::int32_t channels() { return status_value(mci_wave_status_channels); }
  std::int32_t samples_per_second() { return status_value(mci_wave_status_samplespersec); }
  std::int32_t average_bytes_per_second() { return status_value(mci_wave_status_avgbytespersec); }
  std::int32_t block_align() { return status_value(mci_wave_status_blockalign); }
  std::int32_t bits_per_sample() { return status_value(mci_wave_status_bitspersample); }
};

}  // namespace qv7::game
