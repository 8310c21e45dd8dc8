#include "game/sound/sound.hpp"

#include <optional>

#include "common/core/failure.hpp"
#include "common/data/error_log.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/glim_mci_wave_audio.hpp"
#include "platform/audio/sound_device.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::game {

namespace {

// The sound names, in the order of SOUND::BUFFER_ID.
constexpr const char* sound_names[SOUND::buffer_count] = {
    "air_fleet_attack1", "air_fleet_attack2", "air_fleet_movement1", "air_fleet_movement2",
    "amphibious_transport", "battle1", "battle2", "battle3", "battle4", "battle5", "battle6", "battle7",
    "battle8", "battle9", "battle10", "bomber_attack1", "bomber_attack2", "bomber_movement1",
    "bomber_movement2", "button_click", "capital1", "capital2", "capital3", "capital4", "capital5",
    "capital6", "capital_eastern", "capital_middle_eastern", "capital_western", "carrier_attack", "chat",
    "city_eastern", "city_middle_eastern", "city_western", "click", "corps_army_movement1",
    "corps_army_movement2", "coup", "credits", "depth_charge_attack", "escorts1", "escorts2", "explosion1",
    "explosion2", "fortification_destroyed1", "fortification_destroyed2", "game_over", "hover_click",
    "hq_movement1", "hq_movement2", "interceptors1", "interceptors2", "intro", "jet_attack", "jet_bomber",
    "jet_escorts", "jet_interceptors", "jet_movement", "landing_casualty1", "landing_casualty2",
    "liberation", "menu_selection", "mine", "motorized_movement", "mpp_collection", "naval_attack",
    "naval_movement", "notify", "oil", "operational_movement", "paratroops_deployment",
    "paratroops_transport", "partisans_movement", "port", "rocket_attack1", "rocket_attack2",
    "rocket_movement", "storm1", "storm2", "sub_dives", "sub_movement", "surface_raiders", "tank_movement1",
    "tank_movement2", "theme", "timer", "torpedo_attack", "transport_movement", "war1", "war2"};

// The format the wave device reads of a file, always tagged PCM. The sound
// device reads the sound with its own format; the record's byte rate sizes
// the two-second explosion buffers.
struct WAVE_FORMAT_RECORD {
  std::uint16_t format_tag = 1;
  std::uint16_t channels = 0;
  std::uint32_t samples_per_second = 0;
  std::uint32_t average_bytes_per_second = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits_per_sample = 0;
};

// Two seconds of the largest format the device takes (8 channels of 32-bit
// samples at 384 kHz) stay far below this; a file claiming more is damaged.
constexpr std::uint64_t max_buffer_bytes = 64u * 1024u * 1024u;

std::string label_of(SOUND::BUFFER_ID id) {
  return std::string("sound: initialize_") + sound_names[id] + "_buffer";
}

}  // namespace

std::string SOUND::sound_name(BUFFER_ID id) { return sound_names[id]; }

std::string SOUND::wave_file_name(BUFFER_ID id) {
  if (id == explosion1_buffer || id == explosion2_buffer) return "explosion.wav";
  return std::string(sound_names[id]) + ".wav";
}

std::uint32_t SOUND::buffer_flags(BUFFER_ID id) {
  using plat::SoundBuffer;
  switch (id) {
    case intro_buffer:
    case theme_buffer:
    case timer_buffer:
      return SoundBuffer::static_buffer | SoundBuffer::control_volume;
    case chat_buffer:
    case notify_buffer:
      return SoundBuffer::static_buffer | SoundBuffer::global_focus;
    default:
      return SoundBuffer::static_buffer;
  }
}

void SOUND::initialize_buffer(BUFFER_ID id) try {
  buffers_[id].reset();
  const std::string file = wave_file_name(id);
  // The wave device reads the format; a file it cannot open gives zeros.
  GLIM_MCI_WAVE_AUDIO device;
  device.make(parent_window_);
  device.open_file(execution_path_ + sound_path(file));
  WAVE_FORMAT_RECORD format;
  format.channels = static_cast<std::uint16_t>(device.channels());
  format.samples_per_second = static_cast<std::uint32_t>(device.samples_per_second());
  format.bits_per_sample = static_cast<std::uint16_t>(device.bits_per_sample());
  format.block_align = static_cast<std::uint16_t>(device.block_align());
  format.average_bytes_per_second = static_cast<std::uint32_t>(device.average_bytes_per_second());
  device.close();
  // The explosions get two seconds each, whatever the file's length.
  std::uint64_t buffer_bytes = 0;
  if (id == explosion1_buffer || id == explosion2_buffer) {
    buffer_bytes = 2 * std::uint64_t{format.average_bytes_per_second};
  }
  buffers_[id] = create_buffer(id, execution_path_ + sound_path(file), buffer_bytes);
} catch (...) {
  report(label_of(id));
}

MAIN_WINDOW& SOUND::must_parent_window() const {
  if (parent_window_ == nullptr) throw FAILURE("Void target");
  return *parent_window_;
}

plat::SoundDevice& SOUND::must_device() const {
  if (ds_ == nullptr) throw FAILURE("Void target");
  return *ds_;
}

std::string SOUND::sound_path(const std::string& file_name) const {
  const std::optional<std::string> path = must_parent_window().sound_file_path(file_name);
  if (!path) throw FAILURE("Sound file not in the support-file list: " + file_name);
  return *path;
}

SOUND::BUFFER SOUND::create_buffer(BUFFER_ID id, const std::string& path, std::uint64_t buffer_bytes) {
  plat::SoundDevice& device = must_device();
  // A damaged or missing sound is not worth ending the game for: the buffer
  // stays silent and the error log says why, under the loader's label.
  const std::string label = label_of(id);
  const auto log_line = [folder = execution_path_, label](const std::string& text) {
    ERROR_LOG::append_short_line(folder, label, text);
  };
  try {
    if (buffer_bytes > max_buffer_bytes) {
      throw plat::SoundError("Buffer size out of range: " + path, plat::sound_result::bad_format);
    }
    device.set_failure_log(log_line);
    return device.create_buffer_from_file(plat::host_path(path), buffer_flags(id),
                                          static_cast<std::uint32_t>(buffer_bytes), sound_names[id]);
  } catch (const plat::SoundError& e) {
    log_line(e.what());
    return device.create_silent_buffer(buffer_flags(id), sound_names[id]);
  }
}

}  // namespace qv7::game
