#pragma once
// The parameter block of an open command (MCI_OPEN_PARMS). The texts belong
// to the block's creator, which keeps them alive until the command is sent.

#include <cstdint>
#include <string>

#include "game/sound/glim_mci_generic_parms.hpp"

namespace qv7::game {

class GLIM_MCI_OPEN_PARMS : public GLIM_MCI_GENERIC_PARMS {
 public:
  static constexpr std::int32_t structure_size = 20;

  void make(const STRATEGY_GAME_WINDOW* parent, const std::string& device_type) {
    set_callback(parent);
    set_device_type(device_type);
  }

  void set_device_type(const std::string& text) { device_type_ = &text; }
  void set_element_name(const std::string& text) { element_name_ = &text; }
  const std::string* device_type() const { return device_type_; }
  const std::string* element_name() const { return element_name_; }
  const std::string* alias() const { return alias_; }
  // The identifier the device was opened under; 0 until an open succeeds.
  std::uint32_t device_id() const { return device_id_; }
  void set_device_id(std::uint32_t id) { device_id_ = id; }

 private:
  std::uint32_t device_id_ = 0;
  const std::string* device_type_ = nullptr;
  const std::string* element_name_ = nullptr;
  const std::string* alias_ = nullptr;
};

}  // namespace qv7::game
