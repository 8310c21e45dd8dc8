// Diplomatic activity of the major powers, active minors, morale changes of
// a country's units and submarine dives.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/game_engine.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// For each country, the sum over the major powers of the side of chits
// placed on it times the power's influence.
ref<ARRAY<std::int32_t>> activity_of_side(const CAMPAIGN& campaign, std::int32_t side) {
  auto result = std::make_shared<ARRAY<std::int32_t>>(1, 45);
  for (std::int32_t c = 1; c <= 6; ++c) {
    const COUNTRY& major = must(campaign.country_array()->item(c));
    if (major.alignment() != side) continue;
    const DIPLOMACY& diplomacy = must(major.diplomacy());
    const ARRAY<std::int32_t>& chits = must(diplomacy.chit_array());
    for (std::int32_t i = 1; i <= 45; ++i) result->put(result->item(i) + chits.item(i) * diplomacy.influence(), i);
  }
  return result;
}

}  // namespace

ref<ARRAY<std::int32_t>> GAME_ENGINE::calculate_friendly_diplomatic_activity() try {
  return activity_of_side(*campaign_, side_to_move());
} catch (...) {
  rescue("calculate_friendly_diplomatic_activity");
}

ref<ARRAY<std::int32_t>> GAME_ENGINE::calculate_enemy_diplomatic_activity() try {
  return activity_of_side(*campaign_, other_side());
} catch (...) {
  rescue("calculate_enemy_diplomatic_activity");
}

// A later power replaces an earlier one only with a strictly higher value,
// so on a tie the lower id stays.
ref<ARRAY<std::int32_t>> GAME_ENGINE::calculate_highest_friendly_diplomatic_activity() try {
  auto result = std::make_shared<ARRAY<std::int32_t>>(1, 45);
  ARRAY<std::int32_t> best(1, 45);
  const std::int32_t side = side_to_move();
  for (std::int32_t c = 1; c <= 6; ++c) {
    const COUNTRY& major = must(campaign_->country_array()->item(c));
    if (major.alignment() != side) continue;
    const DIPLOMACY& diplomacy = must(major.diplomacy());
    const ARRAY<std::int32_t>& chits = must(diplomacy.chit_array());
    for (std::int32_t i = 1; i <= 45; ++i) {
      const std::int32_t v = chits.item(i) * diplomacy.influence();
      if (v > best.item(i)) {
        result->put(c, i);
        best.put(v, i);
      }
    }
  }
  return result;
} catch (...) {
  rescue("calculate_highest_friendly_diplomatic_activity");
}

bool GAME_ENGINE::has_active_minor(std::int32_t major_id) try {
  const std::int32_t alignment = alignment_of(major_id);
  for (std::int32_t m = 8; m <= 45; ++m) {
    const COUNTRY& minor = must(campaign_->country_array()->item(m));
    if (minor.alignment() == alignment && minor.activation() == ALIGN::full_activation &&
        minor.parent_id() == major_id && !minor.surrendered() && !minor.annexed())
      return true;
  }
  return false;
} catch (...) {
  rescue("has_active_minor");
}

// Every land and naval unit of the country on the map draws one number, row
// by row, whether or not its morale then changes. A rise below 15 scales the
// morale; otherwise the change is added, but no fall takes a unit at 5 or
// below any lower.
void GAME_ENGINE::update_country_unit_morale_status(std::int32_t country_id, std::int32_t land_minimum,
                                                    std::int32_t land_maximum, std::int32_t naval_minimum,
                                                    std::int32_t naval_maximum) try {
  for (std::int32_t y = 0; y < map_height_; ++y) {
    for (std::int32_t x = 0; x < map_width_; ++x) {
      UNIT* unit = unit_at(x, y);
      if (unit == nullptr || unit->country_id() != country_id) continue;
      std::int32_t p = 0;
      if (unit->type_id() == TYPE::land_type_id)
        p = random_integer(land_minimum, land_maximum);
      else if (unit->type_id() == TYPE::water_type_id)
        p = random_integer(naval_minimum, naval_maximum);
      else
        continue;
      const double m = unit->morale();
      if (p >= 0 && m < 15.0)
        unit->set_morale(static_cast<float>((p * 0.01 + 1.0) * m));
      else if (m > 5.0)
        unit->set_morale(static_cast<float>(p * 0.01 * m + m));
    }
  }
} catch (...) {
  rescue("update_country_unit_morale_status");
}

bool GAME_ENGINE::submarine_dives_from_attack(const ref<UNIT>& attacker, const ref<UNIT>& submarine) try {
  std::int32_t chance = (must(submarine).level() + 2) * 10;
  const std::int32_t id = must(attacker).id();
  if (id == U::battleship_id || id == U::cruiser_id || id == U::carrier_id) chance -= 10 * attacker->auxilary_level_1();
  return random_boolean(chance);
} catch (...) {
  rescue("submarine_dives_from_attack");
}

}  // namespace qv7
