/*
 * Sets the starting numbers of diplomacy, adds up the chits and handles storage. make or loading
 * must supply the chit table before total_chits is called.
 */
#include "common/model/diplomacy.hpp"

#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void DIPLOMACY::make() {
  // Creates a new table on each call, so a repeated make drops the earlier chits.
  chit_array_ = std::make_shared<ARRAY<std::int32_t>>(first_chit_country_id, last_chit_country_id);
  max_chits_ = 5;
  minor_friendly_cost_ = 75;
  minor_enemy_cost_ = 100;
  major_friendly_cost_ = 125;
  major_enemy_cost_ = 150;
  influence_ = 5;
  effect_min_ = 8;
  effect_max_ = 15;
  bonus_ = 10;
  bonus_min_ = 20;
  bonus_max_ = 30;
}

std::int32_t DIPLOMACY::total_chits() const {
  std::int32_t total = 0;
  // Walks the same inclusive range that make gives the table.
  for (std::int32_t id = first_chit_country_id; id <= last_chit_country_id; ++id) total += must(chit_array_).item(id);
  return total;
}

template <class Archive>
void DIPLOMACY::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), chit_array_, max_chits_, minor_friendly_cost_, minor_enemy_cost_,
          major_friendly_cost_, major_enemy_cost_, influence_, effect_min_, effect_max_, bonus_, bonus_min_,
          bonus_max_);
  // A loaded table is checked against the bounds that total_chits relies on.
  if constexpr (Archive::is_loading::value)
    check_stored_array(chit_array_, first_chit_country_id, last_chit_country_id, "diplomatic chit table");
}

}  // namespace qv7

QV7_STORABLE(qv7::DIPLOMACY)
