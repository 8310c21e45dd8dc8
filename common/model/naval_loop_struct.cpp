/*
 * Fills the record of a travelling unit and defines how it is archived.
 */
#include "common/model/naval_loop_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/unit.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void NAVAL_LOOP_STRUCT::make(const ref<UNIT>& unit, const ref<PLAN_EVENT>& plan,
                             const ref<GAME_LIST<ref<MAP_POSITION>>>& waypoint_list, std::int32_t turns_passed) {
  unit_ = unit;
  plan_ = plan;
  waypoint_list_ = waypoint_list;
  turns_passed_ = turns_passed;
}

template <class Archive>
void NAVAL_LOOP_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // The values carry no names, so their order is the format: a field moved or inserted here would
  // make earlier data load into the wrong members.
  archive(cereal::base_class<ANY>(this), unit_, plan_, waypoint_list_, turns_passed_);
}

}  // namespace qv7

QV7_STORABLE(qv7::NAVAL_LOOP_STRUCT)
