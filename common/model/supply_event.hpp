#pragma once
// SUPPLY_EVENT: strength losses of the destination resources of list (one
// SUPPLY_EVENT_STRUCT each) caused from a source position, where a unit of
// type unit_id (14: any type) must stand; map_position is Void without one.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"
#include "common/model/season_constants.hpp"

namespace qv7 {

class SUPPLY_EVENT : public GAME_EVENT, public SEASON_CONSTANTS {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            std::int32_t season_flag, const ref<DATE>& date, const ref<MAP_POSITION>& map_position,
            std::int32_t unit_id);

  const ref<MAP_POSITION>& map_position() const { return map_position_; }
  const ref<DATE>& date() const { return date_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t unit_id() const { return unit_id_; }
  std::int32_t season_flag() const { return season_flag_; }

  void set_map_position(const ref<MAP_POSITION>& value) { map_position_ = value; }
  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_unit_id(std::int32_t value) { unit_id_ = value; }
  void set_season_flag(std::int32_t value) { season_flag_ = value; }

  bool operator==(const SUPPLY_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> map_position_;
  ref<DATE> date_;
  std::int32_t country_id_ = 0;
  std::int32_t unit_id_ = 0;
  std::int32_t season_flag_ = 0;
};

}  // namespace qv7
