/*
 * Holds the table that links a unit type's levels to research areas, combat values and price
 * steps, with accessors that let callers use its entries. A caller takes the slots of a type,
 * reads or writes each slot's level on the unit through level_of and set_level_of, and applies the
 * slot's values through value_of and set_value. The table is fixed data, and the unit or combat
 * values passed in hold all that changes.
 */
#include "common/rules/unit_technology.hpp"

#include "common/model/combat_target_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using T = UNIT_TECHNOLOGY;
}  // namespace

// A VALUE without a case of its own falls to the default and reads opr. A new enumerator needs a
// case here and in set_value, or it would silently share the operational range.
std::int32_t UNIT_TECHNOLOGY::value_of(const COMBAT_TARGET_STRUCT& c, VALUE v) {
  switch (v) {
    case sa: return c.sa();
    case ta: return c.ta();
    case aa: return c.aa();
    case ba: return c.ba();
    case na: return c.na();
    case ca: return c.ca();
    case ua: return c.ua();
    case ra: return c.ra();
    case sd: return c.sd();
    case td: return c.td();
    case ad: return c.ad();
    case bd: return c.bd();
    case nd: return c.nd();
    case cd: return c.cd();
    case ud: return c.ud();
    case ap: return c.ap();
    case s: return c.s();
    case sr: return c.sr();
    default: return c.opr();
  }
}

void UNIT_TECHNOLOGY::set_value(COMBAT_TARGET_STRUCT& c, VALUE v, std::int32_t x) {
  switch (v) {
    case sa: c.set_sa(x); break;
    case ta: c.set_ta(x); break;
    case aa: c.set_aa(x); break;
    case ba: c.set_ba(x); break;
    case na: c.set_na(x); break;
    case ca: c.set_ca(x); break;
    case ua: c.set_ua(x); break;
    case ra: c.set_ra(x); break;
    case sd: c.set_sd(x); break;
    case td: c.set_td(x); break;
    case ad: c.set_ad(x); break;
    case bd: c.set_bd(x); break;
    case nd: c.set_nd(x); break;
    case cd: c.set_cd(x); break;
    case ud: c.set_ud(x); break;
    case ap: c.set_ap(x); break;
    case s: c.set_s(x); break;
    case sr: c.set_sr(x); break;
    default: c.set_opr(x); break;
  }
}

// The lists are built once and live until the program ends, so the returned reference stays valid.
const std::vector<UNIT_TECHNOLOGY::SLOT>& UNIT_TECHNOLOGY::slots_of(std::int32_t unit_type) {
  static const std::vector<SLOT> none;
  // Each row is level slot, research area, values raised, rate. The first row here says that the
  // main level follows area 0, raises sa and sd, and adds 0.1 of the build cost per step: 20 on a
  // cost of 200.
  static const std::vector<SLOT> infantry = {{0, 0, {sa, sd}, 0.1}, {1, 8, {ta, td}, 0.05}, {2, 9, {ap}, 0.2}};
  static const std::vector<SLOT> paratroops = {{0, 5, {opr}, 0.05}, {1, 0, {sa, sd}, 0.1}, {2, 8, {ta, td}, 0.05}};
  static const std::vector<SLOT> rockets = {{0, 7, {sa, ta, aa, ba, na, ca, ua, ra, sr}, 0.1}, {1, 9, {ap}, 0.05}};
  static const std::vector<SLOT> tanks = {{0, 1, {ta, td, sa, sd}, 0.1}, {1, 9, {ap}, 0.05}};
  static const std::vector<SLOT> air_fleet = {{0, 2, {aa, ad}, 0.1}, {1, 5, {s, ap, sr}, 0.05}};
  static const std::vector<SLOT> bombers = {{0, 3, {ra}, 0.1}, {1, 5, {s, ap, sr}, 0.05}};
  static const std::vector<SLOT> surface = {{0, 4, {na, ca, ra, nd}, 0.1}, {1, 10, {ua, ud}, 0.05}};
  static const std::vector<SLOT> carrier = {{0, 5, {s, sr}, 0.05}, {1, 10, {ua, ud}, 0.05}, {2, 2, {aa, ad}, 0.1}};
  static const std::vector<SLOT> sub = {{0, 6, {na, ca}, 0.1}};
  switch (unit_type) {
    case U::corps_id:
    case U::army_id:
    case U::engineers_id: return infantry;
    case U::paratroops_id: return paratroops;
    case U::rockets_id: return rockets;
    case U::tank_group_id: return tanks;
    case U::air_fleet_id: return air_fleet;
    case U::bombers_id: return bombers;
    case U::battleship_id:
    case U::cruiser_id: return surface;
    case U::carrier_id: return carrier;
    case U::sub_id: return sub;
    default: return none;
  }
}

// Slots other than 0 and 1 mean the second auxiliary level, so callers must stay within 0 to 2.
// set_level_of splits the slots in the same way, and the two must agree.
std::int32_t UNIT_TECHNOLOGY::level_of(const UNIT& unit, std::int32_t slot) {
  if (slot == 0) return unit.level();
  if (slot == 1) return unit.auxilary_level_1();
  return unit.auxilary_level_2();
}

void UNIT_TECHNOLOGY::set_level_of(UNIT& unit, std::int32_t slot, std::int32_t level) {
  if (slot == 0) {
    unit.set_level(level);
  } else if (slot == 1) {
    unit.set_auxilary_level_1(level);
  } else {
    unit.set_auxilary_level_2(level);
  }
}

}  // namespace qv7
