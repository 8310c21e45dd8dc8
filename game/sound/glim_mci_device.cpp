/*
 * Answers open, status and close commands from a table of wave formats kept in memory. The public
 * methods set up the flags and go through send_command, which picks the handler and stores its
 * answer in error_. An open reads the file's format once and files it under a new identifier;
 * status then looks values up by that identifier until a close erases the entry.
 */
#include "game/sound/glim_mci_device.hpp"

#include <map>

#include "platform/audio/wave_file.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::game {

namespace {

// The interface's side: the wave files opened, by device identifier. Only
// the window thread sends commands.
struct OPEN_DEVICES {
  std::map<std::uint32_t, plat::WaveFormat> formats;
  // Raised before use, so the first device gets 1 and 0 can stand for no device; a close does not
  // lower it.
  std::uint32_t last_id = 0;
};

// One table shared by all device objects, built on first use.
OPEN_DEVICES& open_devices() {
  static OPEN_DEVICES devices;
  return devices;
}

// Ignores the case of ASCII letters: "WaveAudio" matches.
bool is_wave_audio(const std::string* device_type) {
  if (device_type == nullptr) return false;
  std::string lower = *device_type;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "waveaudio";
}

std::int32_t open_command(std::uint32_t flags, GLIM_MCI_GENERIC_PARMS* block) {
  auto* open = dynamic_cast<GLIM_MCI_OPEN_PARMS*>(block);
  if (open == nullptr || !(flags & GLIM_MCI_DEVICE::mci_open_type) || !(flags & GLIM_MCI_DEVICE::mci_open_element) ||
      open->element_name() == nullptr)
    return GLIM_MCI_DEVICE::mcierr_missing_parameter;
  if (!is_wave_audio(open->device_type())) return GLIM_MCI_DEVICE::mcierr_invalid_device_name;
  const std::string& path = *open->element_name();
  if (!plat::is_file(path)) return GLIM_MCI_DEVICE::mcierr_file_not_found;
  const plat::WaveFormat format = plat::read_wave_format(plat::host_path(path));
  // A format equal to the default-constructed one counts as unreadable. An identifier is taken
  // only after this last test, so a refused open leaves table and block unchanged.
  if (format == plat::WaveFormat{}) return GLIM_MCI_DEVICE::mcierr_invalid_file;
  OPEN_DEVICES& devices = open_devices();
  const std::uint32_t id = ++devices.last_id;
  devices.formats[id] = format;
  open->set_device_id(id);
  return 0;
}

// The device is looked up first, so an unopened one answers 257 whatever the block holds.
std::int32_t status_command(std::uint32_t device, std::uint32_t flags, GLIM_MCI_GENERIC_PARMS* block) {
  const auto found = open_devices().formats.find(device);
  if (found == open_devices().formats.end()) return GLIM_MCI_DEVICE::mcierr_invalid_device_id;
  auto* status = dynamic_cast<GLIM_MCI_STATUS_PARMS*>(block);
  if (status == nullptr || !(flags & GLIM_MCI_DEVICE::mci_status_item)) return GLIM_MCI_DEVICE::mcierr_missing_parameter;
  const plat::WaveFormat& f = found->second;
  // The cases are the item numbers that GLIM_MCI_WAVE_AUDIO names.
  switch (status->item()) {
    case 0x4001: status->set_return_value(f.format_tag); break;
    case 0x4002: status->set_return_value(f.channels); break;
    case 0x4003: status->set_return_value(f.samples_per_second); break;
    case 0x4004: status->set_return_value(f.average_bytes_per_second); break;
    case 0x4005: status->set_return_value(f.block_align); break;
    case 0x4006: status->set_return_value(f.bits_per_sample); break;
    default: return GLIM_MCI_DEVICE::mcierr_unsupported_function;
  }
  return 0;
}

std::int32_t close_command(std::uint32_t device) {
  // erase returns how many entries it removed, so closing an identifier a second time answers 257.
  return open_devices().formats.erase(device) == 1 ? 0 : GLIM_MCI_DEVICE::mcierr_invalid_device_id;
}

}  // namespace

GLIM_MCI_DEVICE::~GLIM_MCI_DEVICE() {
  if (opened_) close_command(item_);
}

void GLIM_MCI_DEVICE::send_command(std::uint32_t a_message, std::uint32_t some_flags,
                                   GLIM_MCI_GENERIC_PARMS* a_block) {
  // Adding equals combining only while no bit is in both: 0x2 + 0x2200 gives 0x2202, but 0x2 + 0x2
  // would give 0x4.
  const std::uint32_t flags = command_flags_ + some_flags;
  switch (a_message) {
    case mci_open: error_ = open_command(flags, a_block); break;
    case mci_status: error_ = status_command(item_, flags, a_block); break;
    case mci_close: error_ = close_command(item_); break;
    default: error_ = mcierr_unrecognized_command; break;
  }
}

void GLIM_MCI_DEVICE::open_device(GLIM_MCI_OPEN_PARMS& a_block, std::uint32_t some_flags) {
  // The flag must be set before send_command reads command_flags_; it is cleared afterwards even
  // if the caller had set it.
  if (!is_wait_flag_set()) set_wait_flag();
  send_command(mci_open, some_flags, &a_block);
  clear_wait_flag();
  if (error_ == 0) {
    item_ = a_block.device_id();
    opened_ = true;
  }
}

void GLIM_MCI_DEVICE::close_device(GLIM_MCI_GENERIC_PARMS& a_block, std::uint32_t some_flags) {
  if (!is_wait_flag_set()) set_wait_flag();
  send_command(mci_close, some_flags, &a_block);
  clear_wait_flag();
  // After a refused close the device keeps its identifier and stays open.
  if (error_ == 0) {
    item_ = 0;
    opened_ = false;
  }
}

void GLIM_MCI_DEVICE::status(GLIM_MCI_STATUS_PARMS& a_block, std::uint32_t some_flags) {
  save_and_clear_notify_flag();
  send_command(mci_status, some_flags, &a_block);
  restore_notify_flag();
}

void GLIM_MCI_DEVICE::close() {
  GLIM_MCI_GENERIC_PARMS block;
  block.set_callback(parent_);
  close_device(block, 0);
}

// The block is fresh for each query, so a refused command leaves its initial 0 to be returned.
std::int32_t GLIM_MCI_DEVICE::status_value(std::uint32_t an_item) {
  GLIM_MCI_STATUS_PARMS block;
  block.make(parent_, an_item);
  status(block, mci_status_item);
  return static_cast<std::int32_t>(block.return_value());
}

}  // namespace qv7::game
