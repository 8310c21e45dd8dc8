// The computer opponent's purchase, diplomacy and research scripts: the
// events in effect for its turn, and the diplomacy and research chits its
// side buys with them.
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research.hpp"
#include "common/model/research_event.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// The refreshes share the walk of the event scripts: the candidate tests
// (side, no event of the same key in effect yet, the country test and the
// date) and the condition tests, in their order, gate the roll; a fired
// event is copied into the working list without its activate conditions,
// and the type rule keeps or drops the master event.
template <class EVENT, class IN_EFFECT, class SIDE_COUNTRIES, class CONDITIONS>
void GAME_WINDOW::refresh_script_events(GAME_LIST<ref<EVENT>>& master, GAME_LIST<ref<EVENT>>& working,
                                        IN_EFFECT&& in_effect, SIDE_COUNTRIES&& countries_take_part,
                                        CONDITIONS&& conditions_fail) {
  GAME& rules = *game();
  // The side comes from the option that says which side the computer plays, whereas the two
  // assignment methods below take it from whose turn it is.
  const std::int32_t side = rules.options()->axis_ai() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  walk_event_list(
      master,
      [&](EVENT& e) {
        // The callbacks receive a plain reference, but the duplicate and condition tests need the
        // counted handle. It is taken from the master list's current item, so the walk has to keep
        // that list positioned on e.
        const ref<EVENT> event = master.item();
        // The tests stop at the first failure, so the script conditions are evaluated only for
        // events that already match on side, key, countries and date.
        if (country_of(e.country_id()).alignment() != side || in_effect(event)) return false;
        if (!countries_take_part(e) || !date_reached(e.date())) return false;
        // Difficulty sets the highest event level admitted: difficulty 0 lets through levels up to
        // 2, and a level 5 event needs difficulty 3.
        return !conditions_fail(event) && rules.options()->difficulty() + 2 >= e.level();
      },
      [&](EVENT& e) {
        show_event_message(e.popup(), e.country_id(), 2000);
        // The copy has to be deep because its activate list is emptied two lines down. With a
        // shared list the master event would lose its conditions too.
        const ref<EVENT> copy = deep_twin(master.item());
        working.extend(copy);
        copy->activate_list()->wipe_out();
      });
}

// Rebuilds the purchase events in effect from the master list. The removal comes before the walk,
// since the walk refuses an event that has_purchase_event already reports.
void GAME_WINDOW::handle_ai_purchases() {
  try {
    GAME& g = *game();
    g.remove_all_purchase_events();
    refresh_script_events(
        *g.campaign()->master_purchase_event_list(), *g.campaign()->purchase_event_list(),
        [&](const ref<PURCHASE_EVENT>& e) { return g.has_purchase_event(e); },
        [&](const PURCHASE_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          return !c.surrendered() && !c.annexed();
        },
        [&](const ref<PURCHASE_EVENT>& e) {
          // True means that the event is held back, the opposite sense to the country test above.
          // One failing condition is enough, and the later ones are then not evaluated.
          return g.purchase_friendly_position_failure(e) || g.purchase_variable_condition_failure(e) ||
                 g.purchase_tactical_condition_failure(e) || g.purchase_position_activate_failure(e) ||
                 g.purchase_position_cancel_failure(e);
        });
  } catch (...) {
    rescue("handle_ai_purchases");
  }
}

// Follows the same steps as the purchase refresh with the research lists and tests. The events
// left in effect are what handle_ai_research_assignment spends on.
void GAME_WINDOW::handle_ai_research() {
  try {
    GAME& g = *game();
    g.remove_all_research_events();
    refresh_script_events(
        *g.campaign()->master_research_event_list(), *g.campaign()->research_event_list(),
        [&](const ref<RESEARCH_EVENT>& e) { return g.has_research_event(e); },
        [&](const RESEARCH_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          return !c.surrendered() && !c.annexed();
        },
        [&](const ref<RESEARCH_EVENT>& e) {
          return g.research_friendly_position_failure(e) || g.research_variable_condition_failure(e) ||
                 g.research_tactical_condition_failure(e) || g.research_position_activate_failure(e) ||
                 g.research_position_cancel_failure(e);
        });
  } catch (...) {
    rescue("handle_ai_research");
  }
}

// Diplomacy is for a country at war and aims at one that is not.
void GAME_WINDOW::handle_ai_diplomacy() {
  try {
    GAME& g = *game();
    g.remove_all_diplomacy_events();
    refresh_script_events(
        *g.campaign()->master_diplomacy_event_list(), *g.campaign()->diplomacy_event_list(),
        [&](const ref<DIPLOMACY_EVENT>& e) { return g.has_diplomacy_event(e); },
        [&](const DIPLOMACY_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          const COUNTRY& t = country_of(e.diplomacy_id());
          // Both countries must be neither surrendered nor annexed. The buyer has to be at full
          // activation and the target below it, so a target that has fully joined no longer draws
          // new events.
          return !c.surrendered() && !c.annexed() && c.activation() == ALIGN::full_activation && !t.surrendered() &&
                 !t.annexed() && t.activation() != ALIGN::full_activation;
        },
        [&](const ref<DIPLOMACY_EVENT>& e) {
          return g.diplomacy_friendly_position_failure(e) || g.diplomacy_variable_condition_failure(e) ||
                 g.diplomacy_tactical_condition_failure(e) || g.diplomacy_position_activate_failure(e) ||
                 g.diplomacy_position_cancel_failure(e);
        });
  } catch (...) {
    rescue("handle_ai_diplomacy");
  }
}

// Withdraws chits from countries now at full activation, then goes through the diplomacy events in
// effect and buys at most one chit for each.
void GAME_WINDOW::handle_ai_diplomacy_assignment() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    CAMPAIGN& campaign = *game()->campaign();
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    // Chits placed in countries that have joined the war are withdrawn
    // without refund.
    for (std::int32_t c = 1; c <= 6; ++c) {
      const COUNTRY& major = country_of(c);
      if (major.alignment() != side || major.activation() != ALIGN::full_activation) continue;
      // put takes the value first and the index second, here and in the purchases below; swapping
      // them would write to the wrong country.
      ARRAY<std::int32_t>& chits = *major.diplomacy()->chit_array();
      for (std::int32_t t = 1; t <= 45; ++t)
        if (country_of(t).activation() == ALIGN::full_activation && chits.item(t) != 0) chits.put(0, t);
    }
    for (const ref<DIPLOMACY_EVENT>& event : *campaign.diplomacy_event_list()) {
      COUNTRY& buyer = country_of(event->country_id());
      const std::int32_t t = event->diplomacy_id();
      DIPLOMACY& diplomacy = *buyer.diplomacy();
      // Only reaching the limit exactly stops the purchase.
      if (diplomacy.max_chits() == diplomacy.total_chits()) continue;
      // Picks one of four prices by the target's size and by whether it shares the buyer's
      // alignment. A minor country on the other side, for example, costs minor_enemy_cost.
      const bool same_side = buyer.alignment() == country_of(t).alignment();
      const std::int32_t cost = COUNTRY_ID_CONSTANTS::is_major_country_id(t)
                                    ? (same_side ? diplomacy.major_friendly_cost() : diplomacy.major_enemy_cost())
                                    : (same_side ? diplomacy.minor_friendly_cost() : diplomacy.minor_enemy_cost());
      // A price equal to the remaining points is still paid: 50 points and a cost of 50 leave 0.
      // An event that is too dear is skipped, and later events may still buy.
      if (cost > buyer.mpp()) continue;
      diplomacy.chit_array()->put(diplomacy.chit_array()->item(t) + 1, t);
      buyer.set_mpp(buyer.mpp() - cost);
    }
  } catch (...) {
    rescue("handle_ai_diplomacy_assignment");
  }
}

// Settles completed fields first, so that the points they return can already pay for the new chits
// bought in the second loop.
void GAME_WINDOW::handle_ai_research_assignment() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    // Completed fields give back half of what their chits cost.
    for (std::int32_t c = 1; c <= 6; ++c) {
      COUNTRY& major = country_of(c);
      if (major.alignment() != side) continue;
      RESEARCH& research = *major.research();
      for (std::int32_t i = 0; i <= 16; ++i) {
        if (research.level_array()->item(i) != research.max_level_array()->item(i)) continue;
        // The product is formed before halving, so rounding happens once: 3 chits at 75 make 225
        // and return 112. The chits are read here and cleared only afterwards; clearing them also
        // keeps the refund from being paid again next time.
        major.set_mpp(major.mpp() + research.cost_array()->item(i) * research.chit_array()->item(i) / 2);
        research.chit_array()->put(0, i);
      }
    }
    for (const ref<RESEARCH_EVENT>& event : *campaign.research_event_list()) {
      COUNTRY& buyer = country_of(event->country_id());
      RESEARCH& research = *buyer.research();
      const float income =
          rules.calculate_military_production_points_from_country(event->country_id(), buyer.parent_id());
      // A country holding more than four times its income gets 11 passes over the fields instead
      // of one. With an income of 100, 401 points give 11 passes and 400 give one. The number is
      // fixed before buying and does not shrink as points are spent.
      const std::int32_t passes = static_cast<float>(buyer.mpp()) > 4.0f * income ? 11 : 1;
      for (std::int32_t pass = 0; pass < passes; ++pass)
        for (std::int32_t i = 0; i <= 16; ++i) {
          // The event carries a separate chance for each field. A chance of 0 skips the field
          // without a roll, and each pass rolls again for the others.
          const std::int32_t chance = event->research_array()->item(i)->item(0);
          if (chance == 0 || !rules.random_boolean(chance)) continue;
          if (research.chit_array()->item(i) == research.max_chits_array()->item(i) ||
              research.level_array()->item(i) == research.max_level_array()->item(i))
            continue;
          const std::int32_t cost = research.cost_array()->item(i);
          // Rolled whether or not the country can pay, so a free chit also spares a country that
          // has the points.
          const bool free = rules.random_boolean(10);
          // Being free lifts only the price test. The ceiling on total chit cost still applies:
          // with max_mpp at 300 and 250 already placed, a chit of 50 fits and one of 75 does not.
          if (!(cost <= buyer.mpp() || free) || research.total_chit_cost() + cost > research.max_mpp()) continue;
          research.chit_array()->put(research.chit_array()->item(i) + 1, i);
          if (!free) buyer.set_mpp(buyer.mpp() - cost);
        }
    }
  } catch (...) {
    rescue("handle_ai_research_assignment");
  }
}

}  // namespace qv7::game
