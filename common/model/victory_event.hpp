#pragma once
// VICTORY_EVENT: the side alignment wins once its date is reached and it
// controls every objective of list.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class VICTORY_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t alignment,
            const ref<DATE>& date);

  const ref<DATE>& date() const { return date_; }
  std::int32_t alignment() const { return alignment_; }

  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_alignment(std::int32_t value) { alignment_ = value; }

  bool operator==(const VICTORY_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> date_;
  std::int32_t alignment_ = 0;
};

}  // namespace qv7
