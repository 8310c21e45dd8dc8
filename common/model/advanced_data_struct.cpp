/*
 * Archives the rule switches after the ANY base, in the order of their declaration.
 */
#include "common/model/advanced_data_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void ADVANCED_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // Seventeen bools in a row look alike to the archive, so moving one here would silently give its
  // stored value to another switch.
  archive(cereal::base_class<ANY>(this), objectives_, borders_, research_, diplomacy_, purchases_,
          unit_placement_variation_, reinforcement_, elite_reinforcement_, upgrades_, operational_movement_,
          transports_, amphibious_transports_, disbanding_, rebasing_, railheads_, consumable_diplomacy_chits_,
          consumable_research_chits_);
}
QV7_STORABLE(ADVANCED_DATA_STRUCT)

}  // namespace qv7
