/*
 * Fills the event in one call and defines its archive layout.
 */
#include "common/model/partisan_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void PARTISAN_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                          std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                          std::int32_t partisan_flag, std::int32_t range, bool add_unit, bool restricted) {
  // The first seven arguments go to the inherited event attributes; only the remaining five are
  // stored directly below.
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  partisan_flag_ = partisan_flag;
  range_ = range;
  add_unit_ = add_unit;
  restricted_ = restricted;
}

template <class Archive>
void PARTISAN_EVENT::serialize(Archive& archive, std::uint32_t) {
  // This order differs from make's, with the three flags ahead of the numbers; it is the order in
  // which stored values are read back.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, flag_, add_unit_, restricted_, trigger_, type_,
          ai_, country_id_, partisan_flag_, range_);
}

}  // namespace qv7

QV7_STORABLE(qv7::PARTISAN_EVENT)
