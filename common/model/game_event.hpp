#pragma once
// GAME_EVENT: the root of the compiled script events. Every kind carries the
// same seven controls: its repeated values (list), name, popup text, active
// switch (flag), chance in percent (trigger), repeat code (type: 0 removed
// after its first due turn, 1 once fired, 2 kept) and the games that keep it
// (ai: 0 all, 1 computer opponent plays the Axis, 2 it plays the Allies).
// Each kind stores them at its own places among its own attributes, so the
// heirs store all attributes themselves.

#include <cstdint>
#include <string>

#include "common/fwd.hpp"
#include "common/model/ai_id_constants.hpp"

namespace qv7 {

class GAME_EVENT : public ANY, public AI_ID_CONSTANTS {
 public:
  const ref<GAME_LIST<ref<ANY>>>& list() const { return list_; }
  const std::string& name() const { return name_; }
  const std::string& popup() const { return popup_; }
  bool flag() const { return flag_; }
  std::int32_t trigger() const { return trigger_; }
  std::int32_t type() const { return type_; }
  std::int32_t ai() const { return ai_; }

  void set_list(const ref<GAME_LIST<ref<ANY>>>& value) { list_ = value; }
  void set_name(const std::string& value) { name_ = value; }
  void set_popup(const std::string& value) { popup_ = value; }
  void set_flag(bool value) { flag_ = value; }
  void set_event_attributes(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai);

  bool operator==(const GAME_EVENT&) const = default;

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 protected:
  // Only the kinds are made.
  GAME_EVENT();

  ref<GAME_LIST<ref<ANY>>> list_;
  std::string name_;
  std::string popup_;
  bool flag_ = false;
  std::int32_t trigger_ = 0;
  std::int32_t type_ = 0;
  std::int32_t ai_ = 0;
};

}  // namespace qv7
