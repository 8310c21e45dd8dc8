#pragma once
// The unit states that change how far a unit may move and attack, shared
// by the movement ranges and the computer player's reach tests.

#include <cstdint>

#include "common/model/engineers.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

// The land unit kinds whose reach makes a position unsafe, in the order the
// reach tests ask them: corps, army, engineers, paratroops, tank group and
// partisans.
inline constexpr std::int32_t attacking_types[] = {UNIT_ID_CONSTANTS::corps_id,      UNIT_ID_CONSTANTS::army_id,
                                                   UNIT_ID_CONSTANTS::engineers_id,  UNIT_ID_CONSTANTS::paratroops_id,
                                                   UNIT_ID_CONSTANTS::tank_group_id, UNIT_ID_CONSTANTS::partisans_id};

// Paratroops prepared for a drop.
inline bool prepared_paratroops(const UNIT& unit) {
  if (unit.id() != UNIT_ID_CONSTANTS::paratroops_id) return false;
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return paratroops != nullptr && paratroops->prepared();
}

// Engineers building a fortification.
inline bool fortifying_engineers(const UNIT& unit) {
  if (unit.id() != UNIT_ID_CONSTANTS::engineers_id) return false;
  const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
  return engineers != nullptr && engineers->fortification_start_date() != nullptr;
}

}  // namespace qv7
