#pragma once
// ECONOMY: the campaign's turn length and production-point collection.

#include <cstdint>

#include "common/fwd.hpp"

namespace qv7 {

class ECONOMY : public ANY {
 public:
  // A new campaign's economy: seasonal, alternate, collecting, not
  // normalized, turn length 1, normalization period 14.
  void make();

  bool seasonal() const { return seasonal_; }
  bool alternate() const { return alternate_; }
  bool collect() const { return collect_; }
  bool normalized() const { return normalized_; }
  std::int32_t turn_length() const { return turn_length_; }
  std::int32_t normalization_period() const { return normalization_period_; }

  void set_seasonal(bool value) { seasonal_ = value; }
  void set_alternate(bool value) { alternate_ = value; }
  void set_collect(bool value) { collect_ = value; }
  void set_normalized(bool value) { normalized_ = value; }
  void set_turn_length(std::int32_t value) { turn_length_ = value; }
  void set_normalization_period(std::int32_t value) { normalization_period_ = value; }

  bool operator==(const ECONOMY&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  bool seasonal_ = false;
  bool alternate_ = false;
  bool collect_ = false;
  bool normalized_ = false;
  std::int32_t turn_length_ = 0;
  std::int32_t normalization_period_ = 0;
};

}  // namespace qv7
