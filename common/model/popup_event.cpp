/*
 * Fills an event that adds a country and a date to the general GAME_EVENT fields, and stores or
 * restores it.
 */
#include "common/model/popup_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void POPUP_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                       std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                       const ref<DATE>& date) {
  // Unlike PLAN_EVENT::make(), which passes 0, this hands on the caller's ai value.
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  date_ = date;
}

template <class Archive>
void POPUP_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, date_, flag_, trigger_, type_, ai_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::POPUP_EVENT)
