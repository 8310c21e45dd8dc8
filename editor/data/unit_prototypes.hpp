#pragma once
// The unit prototypes of "Snf\unit.snf" as the editor prepares new units:
// blocks of 34 prototypes, one per nationality (1 to 6 the major powers,
// 7 Allied minors, 8 Axis minors).

#include <cstdint>
#include <string>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class COUNTRY;
class GAME_OBJECT;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class UNIT_PROTOTYPES {
 public:
  // The list item (from 1) of a unit type's prototype in a block; 0 for a
  // type without a prototype of its own (partisans, transports).
  static std::int32_t item(std::int32_t block, std::int32_t unit_type);
  // A deep copy of that prototype; Void when the item lies beyond the list
  // or is not a unit.
  static ref<UNIT> copy(const GAME_LIST<ref<GAME_OBJECT>>& prototypes, std::int32_t block, std::int32_t unit_type);
  // Makes a copied prototype the country's new unit: strength 10, the name,
  // owner and commander, the country's combat values for the type with
  // their summary values, and the cost: the base cost, for a headquarters
  // with the rating and 5 % of the cost per rating point, less 5 % of the
  // base cost per production technology level.
  static void configure(UNIT& unit, const COUNTRY& country, const std::string& name, std::int32_t rating);
};

}  // namespace qv7::editor
