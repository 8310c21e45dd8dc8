#pragma once
// One phase of the computer opponent's turn on the screen: purchases.

#include <cstdint>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class DATE;
class PRODUCTION_STRUCT;
class PURCHASE_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_PURCHASES : public virtual AI_PHASE_TOOLKIT {
 public:
  // Rebuilds the marked units of the side's build lists, buys the units of
  // the purchase events, and places the produced units whose date has come.
  void animate_purchases();

 private:
  // The three countries of a purchase: the buyer, the payer (and
  // controller) and the prototype set.
  struct BUYER {
    std::int32_t country;
    std::int32_t payer;
    std::int32_t set;
  };
  bool side_country(const COUNTRY& country);
  BUYER buyer_of(std::int32_t country_id);
  bool purchase_allowed(const BUYER& buyer, std::int32_t type, std::int32_t price);
  ref<UNIT> bought_unit(const BUYER& buyer, std::int32_t type);
  ref<DATE> production_date(const UNIT& unit, bool rebuilt);
  void unmark_name(UNIT& unit);
  void give_bought_unit_levels(const ref<UNIT>& unit, std::int32_t payer, bool draw_for_cut);
  void complete_purchase(const ref<UNIT>& unit, const ref<DATE>& date, const BUYER& buyer, std::int32_t price);
  void rebuild_headquarters(const BUYER& buyer);
  void rebuild_units(const BUYER& buyer);
  void name_scripted_unit(UNIT& unit);
  void buy_scripted_unit(const BUYER& buyer, std::int32_t type, std::int32_t price);
  void buy_scripted_units(const PURCHASE_EVENT& event);
  // The placement of produced units.
  bool placing_country(const COUNTRY& country);
  ref<MAP_POSITION> desired_placement(const ref<UNIT>& unit, std::int32_t& rule);
  bool place_produced_unit(const PRODUCTION_STRUCT& entry, std::int32_t& rule);
  void place_produced_units();
};

}  // namespace qv7::game
