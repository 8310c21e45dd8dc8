/*
 * Fills a unit event and moves it through the archive. make passes the common attributes to
 * GAME_EVENT and keeps the date, position and unit list handles as given, without testing them for
 * null.
 */
#include "common/model/unit_event.hpp"

#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void UNIT_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                      std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                      bool full_research, const ref<DATE>& date, const ref<MAP_POSITION>& map_position,
                      const ref<GAME_LIST<ref<UNIT>>>& unit_list) {
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  full_research_ = full_research;
  date_ = date;
  map_position_ = map_position;
  unit_list_ = unit_list;
}

template <class Archive>
void UNIT_EVENT::serialize(Archive& archive, std::uint32_t) {
  // The GAME_EVENT attributes are listed by name among the event's own. This order is the stored
  // layout: data written in one order cannot be read in another.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, date_, map_position_, unit_list_, flag_,
          full_research_, trigger_, type_, ai_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::UNIT_EVENT)
