/*
 * Fills a plan from the values given for it, then saves or restores it together with its running
 * figures. make() hands the general event fields to the base class and keeps the plan's own
 * fields, taking the lists and the date as the refs it is given. serialize() covers both groups,
 * so a restored plan goes on with the figures it had when saved and needs no new make() call.
 */
#include "common/model/plan_event.hpp"

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void PLAN_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                      std::int32_t trigger, bool flag, std::int32_t type, std::int32_t country_id, std::int32_t level,
                      std::int32_t id, std::int32_t size, std::int32_t build_length, std::int32_t length,
                      std::int32_t edge_id, const ref<GAME_LIST<ref<MAP_POSITION>>>& goal_position_list,
                      const ref<DATE>& date, std::int32_t steal,
                      const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list,
                      const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list,
                      const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list,
                      const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list) {
  set_event_attributes(list, name, popup, trigger, flag, type, 0);
  country_id_ = country_id;
  level_ = level;
  id_ = id;
  size_ = size;
  build_length_ = build_length;
  length_ = length;
  edge_id_ = edge_id;
  goal_position_list_ = goal_position_list;
  date_ = date;
  steal_ = steal;
  friendly_position_list_ = friendly_position_list;
  tactical_condition_list_ = tactical_condition_list;
  activate_list_ = activate_list;
  cancel_list_ = cancel_list;
  // A second make() on the same object also wipes these figures, so set_initial_size() and the
  // other setters for them belong after it.
  initial_size_ = 0;
  turns_passed_ = 0;
  start_ratio_ = 0.0f;
  cancel_ratio_ = 0.0f;
  tactical_defence_ = 0.0f;
  tactical_threat_ = 0.0f;
}

template <class Archive>
void PLAN_EVENT::serialize(Archive& archive, std::uint32_t) {
  // The order of this list is the stored order: with an archive that writes no field names, moving
  // an entry would make older data load into the wrong fields.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, goal_position_list_, date_,
          friendly_position_list_, activate_list_, cancel_list_, tactical_condition_list_, flag_, trigger_, type_, ai_,
          country_id_, level_, id_, steal_, size_, initial_size_, build_length_, length_, edge_id_, turns_passed_,
          start_ratio_, cancel_ratio_, tactical_defence_, tactical_threat_);
}

}  // namespace qv7

QV7_STORABLE(qv7::PLAN_EVENT)
