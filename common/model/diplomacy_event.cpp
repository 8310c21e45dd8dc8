#include "common/model/diplomacy_event.hpp"

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void DIPLOMACY_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                           std::int32_t trigger, bool flag, std::int32_t type, std::int32_t country_id,
                           std::int32_t level, std::int32_t diplomacy_id, const ref<DATE>& date,
                           const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list,
                           const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list,
                           const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list,
                           const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list) {
  set_event_attributes(list, name, popup, trigger, flag, type, 0);
  country_id_ = country_id;
  level_ = level;
  diplomacy_id_ = diplomacy_id;
  date_ = date;
  friendly_position_list_ = friendly_position_list;
  tactical_condition_list_ = tactical_condition_list;
  activate_list_ = activate_list;
  cancel_list_ = cancel_list;
}

template <class Archive>
void DIPLOMACY_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, date_, friendly_position_list_,
          tactical_condition_list_, activate_list_, cancel_list_, flag_, trigger_, type_, ai_, country_id_, level_,
          diplomacy_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::DIPLOMACY_EVENT)
