/*
 * Carries the values of one condition on a country and does not evaluate it. make and the setters
 * store what they are given without range checks. A default-constructed condition names country 0,
 * which is the sea, so it needs a country id before use.
 */
#pragma once
// VARIABLE_CONDITION_EVENT_STRUCT: a condition on one country's state: its
// alignment, an activation of at least activation percent, and a surrendered
// state equal to flag.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"

namespace qv7 {

class VARIABLE_CONDITION_EVENT_STRUCT : public ANY, public COUNTRY_ID_CONSTANTS, public POLITICAL_ALIGNMENT_CONSTANTS {
 public:
  void make(std::int32_t country_id, std::int32_t alignment, std::int32_t activation, bool flag);

  bool flag() const { return flag_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t alignment() const { return alignment_; }
  std::int32_t activation() const { return activation_; }

  void set_flag(bool value) { flag_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_alignment(std::int32_t value) { alignment_ = value; }
  void set_activation(std::int32_t value) { activation_ = value; }

  bool operator==(const VARIABLE_CONDITION_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // False asks for a country that has not surrendered; it does not mean that surrender is ignored.
  bool flag_ = false;
  std::int32_t country_id_ = 0;
  std::int32_t alignment_ = 0;
  // A lower bound in percent: with 60 here, a country at 60 or 75 meets it and one at 59 does not.
  std::int32_t activation_ = 0;
};

}  // namespace qv7
