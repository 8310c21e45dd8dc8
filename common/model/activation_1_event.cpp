/*
 * Fills an event from its common attributes plus a country, an activation change and a condition,
 * and archives them in one fixed order.
 */
#include "common/model/activation_1_event.hpp"

#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void ACTIVATION_1_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                              std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai,
                              std::int32_t country_id, const ref<ACTIVATION_EVENT_STRUCT>& activation,
                              const ref<ACTIVATION_1_CONDITION_EVENT_STRUCT>& condition) {
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  activation_ = activation;
  condition_ = condition;
}

template <class Archive>
void ACTIVATION_1_EVENT::serialize(Archive& archive, std::uint32_t) {
  // flag_ is stored before trigger_, although make takes trigger first; stored values are matched
  // by position, so saving and loading both rely on this order.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, activation_, condition_, flag_, trigger_, type_,
          ai_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ACTIVATION_1_EVENT)
