/*
 * Fills a dated activation event, setting the inherited attributes through a base call, and
 * archives it in one fixed order.
 */
#include "common/model/activation_2_event.hpp"

#include "common/model/activation_event_struct.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void ACTIVATION_2_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                              std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai,
                              std::int32_t country_id, const ref<DATE>& date,
                              const ref<ACTIVATION_EVENT_STRUCT>& activation,
                              const ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>>& variable_condition_list) {
  // The seven attributes shared with other events are inherited and go through this call; the four
  // that belong to this class are assigned directly.
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  date_ = date;
  activation_ = activation;
  variable_condition_list_ = variable_condition_list;
}

template <class Archive>
void ACTIVATION_2_EVENT::serialize(Archive& archive, std::uint32_t) {
  // country_id_ is stored last, though make takes it ahead of the date; saving and loading both
  // rely on the order given here.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, date_, activation_, variable_condition_list_,
          flag_, trigger_, type_, ai_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ACTIVATION_2_EVENT)
