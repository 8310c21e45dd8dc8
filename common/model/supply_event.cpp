/*
 * Fills a supply event and defines its stored layout. The attributes common to events go through
 * the base class, the rest is assigned here.
 */
#include "common/model/supply_event.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void SUPPLY_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                        std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                        std::int32_t season_flag, const ref<DATE>& date, const ref<MAP_POSITION>& map_position,
                        std::int32_t unit_id) {
  // Sets the inherited part; the fields below belong to this class alone.
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  season_flag_ = season_flag;
  date_ = date;
  map_position_ = map_position;
  unit_id_ = unit_id;
}

template <class Archive>
void SUPPLY_EVENT::serialize(Archive& archive, std::uint32_t) {
  // Inherited members such as list_ and trigger_ are named here beside the event's own, and their
  // order is the stored order.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, map_position_, date_, flag_, trigger_, type_, ai_,
          country_id_, unit_id_, season_flag_);
}

}  // namespace qv7

QV7_STORABLE(qv7::SUPPLY_EVENT)
