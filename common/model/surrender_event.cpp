/*
 * Fills a surrender event and defines its stored layout, with the common event attributes set
 * through the base class.
 */
#include "common/model/surrender_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void SURRENDER_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                           std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                           std::int32_t transfer_id, std::int32_t surrendered_to) {
  // Covers the first seven parameters; the three ids after them are this class's own.
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  transfer_id_ = transfer_id;
  surrendered_to_ = surrendered_to;
}

template <class Archive>
void SURRENDER_EVENT::serialize(Archive& archive, std::uint32_t) {
  // The inherited members come before the three ids, and this order is the stored one.
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, flag_, trigger_, type_, ai_, country_id_,
          transfer_id_, surrendered_to_);
}

}  // namespace qv7

QV7_STORABLE(qv7::SURRENDER_EVENT)
