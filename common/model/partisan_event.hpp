/*
 * Holds the settings of a partisan rising as plain data, without carrying it out. The event's
 * general attributes come from GAME_EVENT, while PARTISAN_FLAG_CONSTANTS lends the names and range
 * test for partisan_flag.
 */
#pragma once
// PARTISAN_EVENT: partisans of country_id rising at the positions of list.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"
#include "common/model/partisan_flag_constants.hpp"

namespace qv7 {

class PARTISAN_EVENT : public GAME_EVENT, public PARTISAN_FLAG_CONSTANTS {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t partisan_flag, std::int32_t range, bool add_unit, bool restricted);

  bool add_unit() const { return add_unit_; }
  bool restricted() const { return restricted_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t partisan_flag() const { return partisan_flag_; }
  std::int32_t range() const { return range_; }

  void set_add_unit(bool value) { add_unit_ = value; }
  void set_restricted(bool value) { restricted_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  // Stores the number as given; the inherited is_valid_partisan_flag tells whether it lies in 0 to
  // 3, so 3 (partisans_full) passes and 4 does not.
  void set_partisan_flag(std::int32_t value) { partisan_flag_ = value; }
  void set_range(std::int32_t value) { range_ = value; }

  // The default compares both bases too, which is why even the memberless PARTISAN_FLAG_CONSTANTS
  // needs its own operator==.
  bool operator==(const PARTISAN_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  bool add_unit_ = false;
  bool restricted_ = false;
  std::int32_t country_id_ = 0;
  std::int32_t partisan_flag_ = 0;
  std::int32_t range_ = 0;
};

}  // namespace qv7
