#include "common/model/game_event.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

GAME_EVENT::GAME_EVENT() = default;

void GAME_EVENT::set_event_attributes(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name,
                                      const std::string& popup, std::int32_t trigger, bool flag, std::int32_t type,
                                      std::int32_t ai) {
  list_ = list;
  name_ = name;
  popup_ = popup;
  trigger_ = trigger;
  flag_ = flag;
  type_ = type;
  ai_ = ai;
}

// The seven controls are stored by each kind in its own attribute order.
template <class Archive>
void GAME_EVENT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this));
}

}  // namespace qv7

QV7_STORABLE(qv7::GAME_EVENT)
