/*
 * Describes units that enter play by event: their country, date, place and the units themselves,
 * on top of the GAME_EVENT attributes. make sets everything at once, and the setters replace
 * single parts. Date, position and units are held through handles, and the getters return those
 * handles, so a change to the object behind one is a change to the event.
 */
#pragma once
// UNIT_EVENT: brings the units of unit_list into play at map_position while
// the unit-count conditions of list hold.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class UNIT_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            bool full_research, const ref<DATE>& date, const ref<MAP_POSITION>& map_position,
            const ref<GAME_LIST<ref<UNIT>>>& unit_list);

  const ref<DATE>& date() const { return date_; }
  const ref<MAP_POSITION>& map_position() const { return map_position_; }
  const ref<GAME_LIST<ref<UNIT>>>& unit_list() const { return unit_list_; }
  bool full_research() const { return full_research_; }
  std::int32_t country_id() const { return country_id_; }

  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_map_position(const ref<MAP_POSITION>& value) { map_position_ = value; }
  // Swaps in another list; units of the former one are not carried over.
  void set_unit_list(const ref<GAME_LIST<ref<UNIT>>>& value) { unit_list_ = value; }
  void set_full_research(bool value) { full_research_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  bool operator==(const UNIT_EVENT&) const = default;
  // Lets two events be compared through ANY references, where the static type is not known.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> date_;
  ref<MAP_POSITION> map_position_;
  // Null until make or set_unit_list supplies a list, which is not the same as an empty list.
  ref<GAME_LIST<ref<UNIT>>> unit_list_;
  bool full_research_ = false;
  // Starts at 0, which is the sea and not a country: countries run from 1 to 45.
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
