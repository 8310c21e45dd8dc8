/*
 * Fills a purchase event and stores or restores it, with a check of its unit table on loading.
 * make() passes the general fields to the base class, with ai fixed at 0, and keeps the table,
 * date and lists as the refs it is given.
 */
#include "common/model/purchase_event.hpp"

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/stored_checks.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void PURCHASE_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                          std::int32_t trigger, bool flag, std::int32_t type, std::int32_t country_id,
                          std::int32_t level, const ref<ARRAY<ref<ARRAY<std::int32_t>>>>& unit_array,
                          const ref<DATE>& date, const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list,
                          const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list,
                          const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list,
                          const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list) {
  set_event_attributes(list, name, popup, trigger, flag, type, 0);
  country_id_ = country_id;
  level_ = level;
  unit_array_ = unit_array;
  date_ = date;
  friendly_position_list_ = friendly_position_list;
  tactical_condition_list_ = tactical_condition_list;
  activate_list_ = activate_list;
  cancel_list_ = cancel_list;
}

template <class Archive>
void PURCHASE_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, unit_array_, date_, friendly_position_list_,
          tactical_condition_list_, activate_list_, cancel_list_, flag_, trigger_, type_, ai_, country_id_, level_);
  if constexpr (Archive::is_loading::value) {
    // Has to follow the archive call, because unit_array_ holds the loaded table only from then
    // on; for a saving archive the branch is left out at compile time. A table given to make()
    // should keep to the same bounds, 0 to 12 and 0 to 4, since its saved copy is checked against
    // them.
    check_stored_table(unit_array_, 0, 12, 0, 4, "purchase table");
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::PURCHASE_EVENT)
