#pragma once
// A device of the multimedia control interface: every command goes out
// through send_command with a message, a flag word and a parameter block,
// and what the interface answers is kept in `error`; no command raises a
// failure. On this system the interface knows the one device type the
// program uses, "waveaudio", and of it only the commands open, status and
// close, which read the format of a wave file.

#include <cstdint>

#include "game/sound/glim_mci_generic_parms.hpp"
#include "game/sound/glim_mci_open_parms.hpp"
#include "game/sound/glim_mci_status_parms.hpp"

namespace qv7::game {

class GLIM_MCI_DEVICE {
 public:
  // Commands.
  static constexpr std::uint32_t mci_open = 0x0803;
  static constexpr std::uint32_t mci_close = 0x0804;
  static constexpr std::uint32_t mci_status = 0x0814;
  // Flags.
  static constexpr std::uint32_t mci_notify = 0x1;
  static constexpr std::uint32_t mci_wait = 0x2;
  static constexpr std::uint32_t mci_open_element = 0x0200;
  static constexpr std::uint32_t mci_open_type = 0x2000;
  static constexpr std::uint32_t mci_status_item = 0x0100;
  // Answers other than 0.
  static constexpr std::int32_t mcierr_invalid_device_id = 257;
  static constexpr std::int32_t mcierr_unrecognized_command = 261;
  static constexpr std::int32_t mcierr_invalid_device_name = 263;
  static constexpr std::int32_t mcierr_missing_parameter = 273;
  static constexpr std::int32_t mcierr_unsupported_function = 274;
  static constexpr std::int32_t mcierr_file_not_found = 275;
  static constexpr std::int32_t mcierr_invalid_file = 296;

  GLIM_MCI_DEVICE() = default;
  // A device destroyed while open is closed (the answer is ignored).
  virtual ~GLIM_MCI_DEVICE();
  GLIM_MCI_DEVICE(const GLIM_MCI_DEVICE&) = delete;
  GLIM_MCI_DEVICE& operator=(const GLIM_MCI_DEVICE&) = delete;

  void make(const STRATEGY_GAME_WINDOW* a_parent) { parent_ = a_parent; }

  // error := the interface's answer to the message, with command_flags
  // added to the flags, for the device `item`.
  void send_command(std::uint32_t a_message, std::uint32_t some_flags, GLIM_MCI_GENERIC_PARMS* a_block);
  // Open and close wait for the command to finish; a success opens the
  // device under the identifier written into the block, or closes it.
  void open_device(GLIM_MCI_OPEN_PARMS& a_block, std::uint32_t some_flags);
  void close_device(GLIM_MCI_GENERIC_PARMS& a_block, std::uint32_t some_flags);
  // A status command never asks for a notification.
  void status(GLIM_MCI_STATUS_PARMS& a_block, std::uint32_t some_flags);
  void close();
  // The value of a status item; 0 when the command is refused.
  std::int32_t status_value(std::uint32_t an_item);

  bool is_wait_flag_set() const { return (command_flags_ & mci_wait) != 0; }
  void set_wait_flag() { command_flags_ |= mci_wait; }
  void clear_wait_flag() { command_flags_ &= ~mci_wait; }
  bool is_notify_flag_set() const { return (command_flags_ & mci_notify) != 0; }
  void set_notify_flag() { command_flags_ |= mci_notify; }
  void clear_notify_flag() { command_flags_ &= ~mci_notify; }
  void save_and_clear_notify_flag() {
    old_notify_flag_ = is_notify_flag_set();
    clear_notify_flag();
  }
  void restore_notify_flag() {
    if (old_notify_flag_) set_notify_flag();
  }

  bool no_error() const { return error_ == 0; }

  const STRATEGY_GAME_WINDOW* parent() const { return parent_; }
  bool opened() const { return opened_; }
  std::int32_t error() const { return error_; }
  std::uint32_t command_flags() const { return command_flags_; }
  // The device identifier while open, else 0.
  std::uint32_t item() const { return item_; }

 private:
  const STRATEGY_GAME_WINDOW* parent_ = nullptr;
  bool opened_ = false;
  bool old_notify_flag_ = false;
  std::int32_t error_ = 0;
  std::uint32_t command_flags_ = 0;
  std::uint32_t item_ = 0;
};

}  // namespace qv7::game
