#pragma once
// WEATHER: one weather zone: its climate, the trigger percentages of the
// land and sea conditions per season period, and its current conditions.

#include <cstdint>
#include <string>

#include "common/core/array.hpp"
#include "common/fwd.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/season_constants.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/weather_zone_constants.hpp"

namespace qv7 {

class WEATHER : public ANY,
                public SEASON_CONSTANTS,
                public WEATHER_ZONE_CONSTANTS,
                public PRIMARY_SEASONAL_EFFECTS_CONSTANTS,
                public SECONDARY_SEASONAL_EFFECTS_CONSTANTS {
 public:
  // Season period 1 to 8 -> condition 0 to 2 -> percentage.
  using SEASONAL_TABLE = ARRAY<ref<ARRAY<std::int32_t>>>;

  // A new zone: empty name, climate 0, sixteen separate rows of three zeros.
  void make();

  const std::string& name() const { return name_; }
  const ref<SEASONAL_TABLE>& primary_seasonal_array() const { return primary_seasonal_array_; }
  const ref<SEASONAL_TABLE>& secondary_seasonal_array() const { return secondary_seasonal_array_; }
  std::int32_t zone() const { return zone_; }
  std::int32_t primary() const { return primary_; }
  std::int32_t secondary() const { return secondary_; }

  void set_name(const std::string& value) { name_ = value; }
  void set_primary_seasonal_array(const ref<SEASONAL_TABLE>& value) { primary_seasonal_array_ = value; }
  void set_secondary_seasonal_array(const ref<SEASONAL_TABLE>& value) { secondary_seasonal_array_ = value; }
  void set_zone(std::int32_t value) { zone_ = value; }
  // Current land and sea condition (code 0 to 2).
  void set_primary(std::int32_t value) { primary_ = value; }
  void set_secondary(std::int32_t value) { secondary_ = value; }

  bool operator==(const WEATHER&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::string name_;
  ref<SEASONAL_TABLE> primary_seasonal_array_;
  ref<SEASONAL_TABLE> secondary_seasonal_array_;
  std::int32_t zone_ = 0;
  std::int32_t primary_ = 0;
  std::int32_t secondary_ = 0;
};

}  // namespace qv7
