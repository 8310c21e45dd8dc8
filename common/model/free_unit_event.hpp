#pragma once
// FREE_UNIT_EVENT: when country_id surrenders, its units pass to transfer_id
// with the chances land_percentage and naval_percentage.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class FREE_UNIT_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t transfer_id, std::int32_t land_percentage, std::int32_t naval_percentage);

  std::int32_t country_id() const { return country_id_; }
  std::int32_t transfer_id() const { return transfer_id_; }
  std::int32_t land_percentage() const { return land_percentage_; }
  std::int32_t naval_percentage() const { return naval_percentage_; }

  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_transfer_id(std::int32_t value) { transfer_id_ = value; }
  void set_land_percentage(std::int32_t value) { land_percentage_ = value; }
  void set_naval_percentage(std::int32_t value) { naval_percentage_ = value; }

  bool operator==(const FREE_UNIT_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t country_id_ = 0;
  std::int32_t transfer_id_ = 0;
  std::int32_t land_percentage_ = 0;
  std::int32_t naval_percentage_ = 0;
};

}  // namespace qv7
