// The purchase phase of the computer opponent: marked units of the build
// lists are rebuilt, the purchase events' units are bought, and every
// produced unit whose date has come is placed on the map.
#include <vector>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/animate_purchases.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// An asterisk anywhere in a build list name flags that entry as one to be bought again.
bool marked(const std::string& name) { return name.find('*') != std::string::npos; }

// Cuts the last character whatever it is, so the mark is expected at the end and marked() has to
// be tested first: "Alpha*" becomes "Alpha", but a plain "Alpha" would become "Alph".
std::string unmarked(const std::string& name) { return name.substr(0, name.size() - 1); }

}  // namespace

// The answer depends on whose turn is running: a country that matches on the axis turn does not
// match on the allied one.
bool ANIMATE_PURCHASES::side_country(const COUNTRY& country) {
  return country.alignment() == (phase_campaign().axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment);
}

// Build costs, limits and the production queue go by country, while funds go by payer. A 0 in
// payer or set means that the country cannot buy, and both purchase paths test for it before they
// go on.
ANIMATE_PURCHASES::BUYER ANIMATE_PURCHASES::buyer_of(std::int32_t country_id) {
  return BUYER{country_id, paying_country(country_id), prototype_set(country_id)};
}

// Must be asked again before each unit, because each payment lowers the payer's points: with 100
// points and a price of 60 the first unit passes and the second fails at 40.
bool ANIMATE_PURCHASES::purchase_allowed(const BUYER& buyer, std::int32_t type, std::int32_t price) {
  return phase_country(buyer.payer).mpp() >= price && within_build_limit(buyer.country, type);
}

// B1 and B2: a copy of the prototype with the buyer's combat values.
ref<UNIT> ANIMATE_PURCHASES::bought_unit(const BUYER& buyer, std::int32_t type) {
  const ref<UNIT> unit = unit_prototype(buyer.set, type);
  unit->set_country_id(buyer.country);
  unit->set_control_id(buyer.payer);
  unit->set_strength(10);
  give_bought_unit_combat_values(*unit, buyer.country);
  return unit;
}

// B3: today, or later by the type's delay (halved for a rebuilt unit).
ref<DATE> ANIMATE_PURCHASES::production_date(const UNIT& unit, bool rebuilt) {
  const ref<DATE> date = deep_twin(phase_campaign().date());
  if (game_->options()->production_delay()) {
    const std::int32_t delay = build_delay(unit.country_id(), unit.id());
    // The delay counts in months of 30 days. Multiplying before halving keeps odd delays exact: 3
    // gives 45 days for a rebuilt unit, where 3 / 2 * 30 would give 30.
    date->day_add(rebuilt ? delay * 30 / 2 : delay * 30);
  }
  return date;
}

// B4: a marked name loses its mark in the build list and on the unit.
void ANIMATE_PURCHASES::unmark_name(UNIT& unit) {
  const std::string name = unit.name();
  if (!marked(name)) return;
  // The list entry is looked up by its old, marked name. If the mark stayed in the list, the next
  // run of the phase would rebuild the same unit again.
  game_->replace_build_list_name(unit.country_id(), unit.id(), name, unmarked(name));
  unit.set_name(unmarked(name));
}

// B6: the country's levels, cut at random when the payer is short of
// production points.
void ANIMATE_PURCHASES::give_bought_unit_levels(const ref<UNIT>& unit, std::int32_t payer, bool draw_for_cut) {
  GAME& rules = *game_;
  set_unit_levels(unit);
  const double income = rules.calculate_military_production_points_from_country(payer, payer);
  // Short of points means less than four times the payer's income: with an income of 50, 199
  // points are short and 200 are not. Rebuilt units pass true for draw_for_cut and can escape the
  // cut by a draw; scripted units pass false and are cut whenever the payer is short.
  if (phase_country(payer).mpp() < 4 * income && (!draw_for_cut || rules.random_boolean(50))) {
    unit->set_level(rules.random_integer(0, unit->level()));
    unit->set_auxilary_level_1(rules.random_integer(0, unit->auxilary_level_1()));
    unit->set_auxilary_level_2(rules.random_integer(0, unit->auxilary_level_2()));
  }
  // Follows the cut so that the index reflects the final level: index 20 with level 2 becomes 22.
  // The test relies on the ids between tank_group_id and bombers_id forming one block.
  if (unit->level() != 0 && unit->id() >= U::tank_group_id && unit->id() <= U::bombers_id)
    unit->set_index(unit->index() + unit->level());
  // Comes last so that it works on the levels and index left by the steps above.
  set_unit_level_research_combat_target_info(unit);
}

// B7 to B9: the recorded cost, the production entry and the payment.
void ANIMATE_PURCHASES::complete_purchase(const ref<UNIT>& unit, const ref<DATE>& date, const BUYER& buyer,
                                          std::int32_t price) {
  const std::int32_t base = build_cost(buyer.country, unit->id());
  const COUNTRY& country = phase_country(buyer.country);
  // The penalty is a percentage of the base cost, scaled by ammo: cost 60, base 100, penalty 20
  // and ammo 1 give 80. The base is widened to 64 bits before the multiplication so that a 32-bit
  // product cannot overflow.
  unit->set_cost(round_half_away_held(unit->cost() + static_cast<double>(std::int64_t{base} * country.build_penalty()) * 0.01 * unit->ammo()));
  // Callers set the cost without the technology deduction because it is made here: base 100 at
  // level 2 takes off 10.
  unit->set_cost(round_half_away_held(unit->cost() - 0.05 * base * production_technology_level(buyer.country)));
  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(unit, date);
  phase_country(buyer.country).production_list()->extend(deep_twin(entry));
  COUNTRY& payer = phase_country(buyer.payer);
  // Nothing is checked here, so purchase_allowed must have accepted this price first, or the
  // payer's points could fall below zero.
  payer.set_mpp(payer.mpp() - price);
  draw_mpp_text_to_screen();
}

void ANIMATE_PURCHASES::rebuild_headquarters(const BUYER& buyer) {
  const std::int32_t base = build_cost(buyer.country, U::hq_id);
  const std::int32_t pt = production_technology_level(buyer.country);
  const auto& list = phase_country(buyer.country).unit_build_info()->hq_list();
  if (!list) return;
  // Rebuilding renames entries; the walk goes over the list as it was.
  const std::vector<ref<HQ_STRUCT>> entries = list->items();
  for (const ref<HQ_STRUCT>& entry : entries) {
    const std::string name = entry->name() ? E::decode_string(*entry->name()) : "";
    if (!marked(name)) continue;
    const std::int32_t rating = E::decode_integer(entry->rating());
    const std::int32_t c1 = round_half_away(0.6 * base);
    // With base 100, rating 8 and technology level 2, c1 is 60, the rating adds 24 and technology
    // takes off 10, so the price is 74.
    const std::int32_t price = round_half_away(c1 + round_half_away(0.05 * rating * c1) - 0.05 * base * pt);
    // A headquarters that is refused keeps its mark and is tried again when the phase next runs.
    if (!purchase_allowed(buyer, 0, price)) continue;
    const ref<UNIT> unit = bought_unit(buyer, 0);
    unit->set_cost(add_rounded(c1, 0.05 * rating * c1));
    unit->set_name(name);
    if (auto* hq = dynamic_cast<LAND_UNIT*>(unit.get())) hq->set_hq_rating(rating);
    const ref<DATE> date = production_date(*unit, true);
    unmark_name(*unit);
    mark_excess_over_soft_limit(*unit);
    complete_purchase(unit, date, buyer, price);
  }
}

void ANIMATE_PURCHASES::rebuild_units(const BUYER& buyer) {
  const std::int32_t pt = production_technology_level(buyer.country);
  // Type 0, the headquarters, is left out because its price depends on a rating and
  // rebuild_headquarters deals with it.
  for (std::int32_t type = 1; type <= 12; ++type) {
    const std::int32_t base = build_cost(buyer.country, type);
    for (const std::string& name : build_list_names(buyer.country, type)) {
      if (!marked(name)) continue;
      const std::int32_t c1 = round_half_away(0.6 * base);
      const std::int32_t price = round_half_away(c1 - 0.05 * base * pt);
      // Goes on to the next name instead of stopping, since a later, cheaper type may still be
      // within the payer's means.
      if (!purchase_allowed(buyer, type, price)) continue;
      const ref<UNIT> unit = bought_unit(buyer, type);
      unit->set_cost(c1);
      unit->set_name(name);
      const ref<DATE> date = production_date(*unit, true);
      unmark_name(*unit);
      mark_excess_over_soft_limit(*unit);
      give_bought_unit_levels(unit, buyer.payer, true);
      complete_purchase(unit, date, buyer, price);
    }
  }
}

// The first headquarters of the build list whose name no unit bears, with
// its rating; "" when every name is in use.
void ANIMATE_PURCHASES::name_scripted_unit(UNIT& unit) {
  GAME& rules = *game_;
  const std::int32_t country_id = unit.country_id();
  if (unit.id() != U::hq_id) {
    unit.set_name(first_free_build_name(country_id, unit.id()));
    return;
  }
  const auto& list = phase_country(country_id).unit_build_info()->hq_list();
  if (!list) return;
  for (const ref<HQ_STRUCT>& entry : list->items()) {
    const std::string name = entry->name() ? E::decode_string(*entry->name()) : "";
    // A name already borne by a unit of the country is passed over, so two headquarters do not
    // share one. If no entry is free, the unit's name stays as it was.
    if (rules.has_unit_name(country_id, 0, name)) continue;
    unit.set_name(name);
    if (auto* hq = dynamic_cast<LAND_UNIT*>(&unit)) hq->set_hq_rating(E::decode_integer(entry->rating()));
    return;
  }
}

void ANIMATE_PURCHASES::buy_scripted_unit(const BUYER& buyer, std::int32_t type, std::int32_t price) {
  GAME& rules = *game_;
  const ref<UNIT> unit = bought_unit(buyer, type);
  unit->set_cost(build_cost(buyer.country, type));
  if (unit->name().empty()) name_scripted_unit(*unit);
  // Must be read before unmark_name removes the asterisk. The name may just have come from the
  // build list, so a scripted purchase can turn out to be a rebuild.
  const bool rebuilt = marked(unit->name());
  const ref<DATE> date = production_date(*unit, rebuilt);
  if (rebuilt && rules.options()->production_delay()) unit->set_cost(round_half_away_held(0.6 * unit->cost()));
  unmark_name(*unit);
  if (type == U::hq_id) {
    std::int32_t rating = 3;
    // By now unmark_name has put the unmarked name on the unit and in the list, so the two agree.
    // A name that is not in the list keeps the rating of 3.
    if (rules.build_list_has_unit_name(buyer.country, U::hq_id, unit->name()))
      rating = rules.build_list_hq_rating(buyer.country, unit->name());
    if (auto* hq = dynamic_cast<LAND_UNIT*>(unit.get())) hq->set_hq_rating(rating);
    // Each rating point adds 5 percent to the recorded cost: 100 with rating 8 becomes 140.
    unit->set_cost(add_rounded(unit->cost(), 0.05 * rating * unit->cost()));
  }
  mark_excess_over_soft_limit(*unit);
  give_bought_unit_levels(unit, buyer.payer, false);
  complete_purchase(unit, date, buyer, price);
}

void ANIMATE_PURCHASES::buy_scripted_units(const PURCHASE_EVENT& event) {
  GAME& rules = *game_;
  const BUYER buyer = buyer_of(event.country_id());
  // A minor without a side has no prototype set, and one that no parent
  // pays for (a country without land that joined under no patron) buys
  // nothing.
  if (buyer.set == 0 || buyer.payer == 0) return;
  const std::int32_t pt = production_technology_level(buyer.country);
  const double income = rules.calculate_military_production_points_from_country(buyer.payer, buyer.payer);
  // Fixed before the first purchase, so spending does not shorten the run: with an income of 50,
  // 201 points give 11 passes and 200 give one.
  const std::int32_t passes = phase_country(buyer.payer).mpp() > 4 * income ? 11 : 1;
  for (std::int32_t pass = 0; pass < passes; ++pass)
    for (std::int32_t type = 0; type <= 12; ++type) {
      const ref<ARRAY<std::int32_t>>& entry = event.unit_array()->item(type);
      if (!entry) continue;
      const std::int32_t chance = entry->item(0);
      // One draw decides for the whole batch of this type, and each pass draws anew.
      if (chance == 0 || !rules.random_boolean(chance)) continue;
      const std::int32_t base = build_cost(buyer.country, type);
      for (std::int32_t n = 0; n < entry->item(1); ++n) {
        const std::int32_t price = round_half_away(base - 0.05 * base * pt);
        if (purchase_allowed(buyer, type, price)) buy_scripted_unit(buyer, type, price);
      }
    }
}

void ANIMATE_PURCHASES::animate_purchases() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + ".");
    for (std::int32_t id = 1; id <= 45; ++id) {
      const COUNTRY& country = phase_country(id);
      if (!side_country(country) || country.surrendered() || country.annexed()) continue;
      const BUYER buyer = buyer_of(id);
      if (buyer.set == 0 || buyer.payer == 0) continue;
      // Rebuilding comes before the purchase events and so has first claim on the payer's points.
      rebuild_headquarters(buyer);
      rebuild_units(buyer);
    }
    draw_working_text_to_screen(localized_text("#THINKING=") + "..");
    for (const ref<PURCHASE_EVENT>& event : *phase_campaign().purchase_event_list()) {
      const COUNTRY& country = phase_country(event->country_id());
      if (!country.surrendered() && !country.annexed()) buy_scripted_units(*event);
    }
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    // Runs after the buying so that a unit bought without a production delay, and so dated today,
    // can enter the map in the same phase.
    place_produced_units();
  } catch (...) {
    rescue("animate_purchases");
  }
}

}  // namespace qv7::game
