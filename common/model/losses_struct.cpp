/*
 * Creates a country's table of units lost, indexed by unit type, and adds up parts of it for
 * naval, land and air losses. The totals are worked out from the table at each call, so nothing
 * has to be kept in step. The table must exist first, through make() or loading.
 */
#include "common/model/losses_struct.hpp"

#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Replaces the table only; the production points spent and lost keep their values.
void LOSSES_STRUCT::make() { unit_losses_array_ = std::make_shared<ARRAY<std::int32_t>>(0, 15); }

std::int32_t LOSSES_STRUCT::sum(std::initializer_list<std::int32_t> types) const {
  std::int32_t total = 0;
  // A type listed twice would be counted twice. With 2 air fleets and 1 bomber lost, air_losses()
  // gets 0 + 2 + 1 = 3.
  for (std::int32_t type : types) total += must(unit_losses_array_).item(type);
  return total;
}

std::int32_t LOSSES_STRUCT::naval_losses() const {
  return sum({battleship_id, cruiser_id, carrier_id, sub_id, transport_id, amphibious_transport_id});
}

std::int32_t LOSSES_STRUCT::land_losses() const {
  return sum({hq_id, corps_id, army_id, engineers_id, paratroops_id, rockets_id, tank_group_id, partisans_id});
}

std::int32_t LOSSES_STRUCT::air_losses() const { return sum({air_fleet_id, bombers_id}); }

template <class Archive>
void LOSSES_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), unit_losses_array_, mpp_spent_, mpp_losses_);
  // Runs only when loading, once the array has been read, with the same bounds 0 and 15 that
  // make() uses.
  if constexpr (Archive::is_loading::value) check_stored_array(unit_losses_array_, 0, 15, "losses table");
}
QV7_STORABLE(LOSSES_STRUCT)

}  // namespace qv7
