/*
 * Fills a victory event and moves it through the archive. make passes the common attributes to
 * GAME_EVENT, then keeps the side and the date handle as given.
 */
#include "common/model/victory_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void VICTORY_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                         std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t alignment,
                         const ref<DATE>& date) {
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  alignment_ = alignment;
  date_ = date;
}

template <class Archive>
void VICTORY_EVENT::serialize(Archive& archive, std::uint32_t) {
  // The GAME_EVENT attributes are listed by name, and their order is part of the stored layout.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, date_, flag_, trigger_, type_, ai_, alignment_);
}

}  // namespace qv7

QV7_STORABLE(qv7::VICTORY_EVENT)
