#include "common/model/free_unit_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void FREE_UNIT_EVENT::make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
                           std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
                           std::int32_t transfer_id, std::int32_t land_percentage, std::int32_t naval_percentage) {
  set_event_attributes(list, name, popup, trigger, flag, type, ai);
  country_id_ = country_id;
  transfer_id_ = transfer_id;
  land_percentage_ = land_percentage;
  naval_percentage_ = naval_percentage;
}

template <class Archive>
void FREE_UNIT_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_EVENT>(this), list_, name_, popup_, flag_, trigger_, type_, ai_, country_id_,
          transfer_id_, land_percentage_, naval_percentage_);
}

}  // namespace qv7

QV7_STORABLE(qv7::FREE_UNIT_EVENT)
