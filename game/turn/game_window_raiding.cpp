// Convoy raiding: the other side's hunting submarines on or beside a
// convoy's path take a share of what it carries.
#include <algorithm>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/economy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/sub.hpp"
#include "common/model/sub_mode_constants.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/dialogs/splashes/splash_raider_summary_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {

using IDS = COUNTRY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using SUB_MODE = SUB_MODE_CONSTANTS;
// Place of this research area in a country's level_array.
constexpr std::int32_t anti_submarine_warfare = 10;

// A submarine with the tile it was found on. The pair leaves the raiders list once it has raided.
struct RAIDER {
  ref<MAP_POSITION> position;
  ref<SUB> sub;
};

// A country without research, or without a level array, counts as level 0, so callers need no null
// tests of their own.
std::int32_t research_level(const COUNTRY& country, std::int32_t area) {
  return country.research() && country.research()->level_array() ? country.research()->level_array()->item(area)
                                                                  : 0;
}

// The days of a seasonal turn from the campaign date.
std::int32_t seasonal_days(const DATE& date) {
  // Compares month and day only, whatever the year, and strictly: the 21st itself is no longer
  // before the 21st.
  const auto before = [&](std::int32_t m, std::int32_t d) {
    return date.month() < m || (date.month() == m && date.day() < d);
  };
  // The tests must stay in calendar order, as each relies on the earlier ones having failed. 20
  // March gives 28 days, 21 March 14, 21 June 7, 21 September 14 and 21 December 28 again.
  if (before(3, 21)) return 28;
  if (before(6, 21)) return 14;
  if (before(9, 21)) return 7;
  if (before(12, 21)) return 14;
  return 28;
}

}  // namespace

// Forecasts what a convoy will carry, for the raids. A major passes on a share of its production
// plus what earlier convoys brought it: with 30 received, a production of 70, a share of 50 and a
// season rate of 80, the amount is 40. For other senders received plays no part, and controller_id
// decides whose production is drawn.
std::int32_t GAME_WINDOW::convoy_amount(const CONVOY_EVENT& convoy, std::int32_t controller_id,
                                        const ARRAY<std::int32_t>& received) {
  GAME& rules = *game();
  const std::int32_t c = convoy.country_id();
  const std::int32_t s = convoy.season_decrease_array()->item(rules.campaign()->season());
  if (IDS::is_major_country_id(c)) {
    const std::int32_t base = round_half_away(rules.calculate_military_production_points(c));
    return percent_of_percent(std::int64_t{received.item(c)} + base, convoy.percentage(), s);
  }
  const std::int32_t base = round_half_away(rules.calculate_military_production_points_from_country(c, controller_id));
  return percent_of_percent(base, convoy.percentage(), s);
}

// Shows the convoys' messages and lets hunting submarines take their share of each cargo, first
// those on a path, then those beside one. Each raider raids at most once per call. Losses are left
// in lost_convoy_mpp_array_ for handle_mpp_collection, in convoy order for each receiver.
void GAME_WINDOW::handle_convoy_scripts() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const auto country = [&](std::int32_t id) -> COUNTRY& { return *campaign.country_array()->item(id); };
    rules.calculate_naval_connection_map(false);
    // The submarines that may raid, in map order.
    std::vector<RAIDER> raiders;
    for (std::int32_t x = 0; x < rules.map_width(); ++x) {
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        // The cast gives null for an empty tile as well as for any other kind of unit, so one test
        // skips both.
        auto sub = std::dynamic_pointer_cast<SUB>(campaign.unit_map()->item_at(x, y));
        if (!sub || country(sub->country_id()).activation() != ALIGN::full_activation ||
            sub->mode() != SUB_MODE::sub_hunt_mode)
          continue;
        const ref<UNIT> unit = sub;
        // Raiders belong to the side that is not on turn: Allied submarines during the Axis turn,
        // and the reverse.
        if (!(campaign.axis_turn() ? rules.allied_unit(unit) : rules.axis_unit(unit))) continue;
        auto p = std::make_shared<MAP_POSITION>();
        p->make(x, y);
        raiders.push_back({p, sub});
      }
    }
    // received holds each major's running receipts net of losses, and raided the first pass's loss
    // by sender.
    ARRAY<std::int32_t> received(1, 6);
    ARRAY<std::int32_t> raided(1, 45);
    // A fresh array drops the losses of the previous call, which would otherwise stand before this
    // turn's and be read in their place.
    lost_convoy_mpp_array_ = CONVOY_LOSS_ARRAY(1, 6);
    std::vector<SUMMARY_ENTRY> summary;
    std::vector<std::int32_t> summary_countries;

    // One raid on convoy E by the raider; answers the points taken.
    const auto raid = [&](const CONVOY_EVENT& convoy, std::int32_t amount, std::int32_t taken,
                          const RAIDER& raider) {
      const COUNTRY& sender = country(convoy.country_id());
      const COUNTRY& receiver = country(convoy.transfer_id());
      SUB& sub = *raider.sub;
      // The better level of the two ends protects the convoy, but the sender's counts only while
      // it is fully active.
      std::int32_t protection = research_level(receiver, anti_submarine_warfare);
      if (sender.activation() == ALIGN::full_activation && research_level(sender, anti_submarine_warfare) > protection)
        protection = research_level(sender, anti_submarine_warfare);
      // Each level the submarine has over the protection widens f by one; being level or behind
      // leaves it at 1. At strength 10, f of 1 draws from 10 to 15. Level 3 against protection 1
      // gives f of 3 and draws from 20 to 25.
      const std::int32_t f = sub.level() > protection ? 1 + (sub.level() - protection) : 1;
      const std::int32_t g = sub.strength();
      const std::int32_t roll = rules.random_integer(g + ((f - 1) * g) / 2, g + (f * g) / 2);
      const std::int32_t s = convoy.season_decrease_array()->item(campaign.season());
      // The production value of a city, resource kind 3.
      const std::int32_t city_value = rules.decode_integer(campaign.resource_mpp_list()->i_th(4));
      // The factors 0.1 and 10 cancel out, leaving roll times city value times the season rate in
      // per cent: a roll of 12, a value of 5 and a rate of 50 give 30.
      float loss = static_cast<float>(roll * 0.1 * city_value * 10.0 * s / 100.0);
      const ECONOMY& economy = *campaign.economy();
      // Normalized economies scale the loss to the turn's length: 14 days over a period of 28 turn
      // 30 into 15. Without normalization the loss stays as drawn, even with seasonal turns.
      if (economy.seasonal() && economy.normalized()) {
        loss = static_cast<float>(static_cast<double>(seasonal_days(*campaign.date())) * loss /
                                  economy.normalization_period());
      } else if (economy.normalized()) {
        loss = static_cast<float>(static_cast<double>(economy.turn_length()) * loss / economy.normalization_period());
      }
      // Cuts the loss to what is left in the convoy. With an amount of 20, 15 already taken and a
      // loss of 8, only 5 can go. As amount and taken are whole numbers, rounding cannot push the
      // total past the amount.
      if (static_cast<float>(amount) < static_cast<float>(taken) + loss) loss = static_cast<float>(amount - taken);
      // Every raid earns experience, up to 5, and costs one supply, down to 0, whatever the loss
      // came to.
      const float experience = sub.experience() + 0.2f;
      sub.set_experience(experience >= 5.0f ? 5.0f : experience);
      if (sub.supply() >= 1) sub.set_supply(sub.supply() - 1);
      const std::string name = sub.name().empty() ? unit_names()->item(sub.id()) : sub.name();
      const std::string from = country_names()->item(convoy.country_id());
      const std::string to = country_names()->item(convoy.transfer_id());
      activity_summary_list_.push_back(
          {name + " (" + std::to_string(raider.position->x()) + "," + std::to_string(raider.position->y()) + ") " +
               localized_text("#CONVOY_TEXT_2=") + " " + from + " -> " + to + " " +
               localized_text("#CONVOY_TEXT_3=") + ".  " + to + " " + localized_text("#LOST=") + " " +
               std::to_string(round_half_away(loss)) + " " + localized_text("#MPP="),
           sub.country_id()});
      // The same rounding as in the message above, so the points reported are the points taken.
      return round_half_away(loss);
    };
    // The tests a raider passes to raid the convoy, but for where it lies.
    const auto may_raid = [&](const CONVOY_EVENT& convoy, const RAIDER& raider, std::int32_t amount,
                              std::int32_t taken) {
      const COUNTRY& sender = country(convoy.country_id());
      // A surrendered sender's goods go to its occupier, so the sides turn round: those who raid
      // it share the alignment the country still carries.
      const bool hostile = sender.surrendered() ? country(raider.sub->country_id()).alignment() == sender.alignment()
                                                : country(raider.sub->country_id()).alignment() != sender.alignment();
      // Once taken reaches amount the convoy is empty and no further raider is spent on it. A
      // season rate of 0, or an amount of 0 or less, also rules out a raid.
      return hostile && !rules.adjacent_units(1, raider.position, 2, 2, false, true) &&
             convoy.season_decrease_array()->item(campaign.season()) != 0 && taken < amount;
    };
    // One entry for each sending country over both passes; later raids on the same sender add
    // nothing. The first raider's side picks the wording.
    const auto add_summary = [&](const CONVOY_EVENT& convoy, const ref<SUB>& first_raider) {
      const std::int32_t c = convoy.country_id();
      if (std::find(summary_countries.begin(), summary_countries.end(), c) != summary_countries.end()) return;
      const std::string key = rules.axis_unit(first_raider) ? "#CONVOY_TEXT_1a=" : "#CONVOY_TEXT_1b=";
      summary.push_back({localized_text(key) + " " + country_names()->item(c) + " -> " +
                             country_names()->item(convoy.transfer_id()) + " " + localized_text("#CONVOY_TEXT_3="),
                         c});
      summary_countries.push_back(c);
    };

    // The two lists run in parallel: path i belongs to convoy i, counted from 1.
    const LINKED_LIST<ref<CONVOY_EVENT>>& convoys = *rules.active_convoy_event_list();
    const LINKED_LIST<ref<POSITION_LIST>>& paths = *rules.active_convoy_event_path_list();
    // First pass: raiders on the path.
    for (std::int32_t i = 1; i <= convoys.count(); ++i) {
      CONVOY_EVENT& convoy = *convoys.i_th(i);
      const std::int32_t c = convoy.country_id();
      const std::int32_t t = convoy.transfer_id();
      // Clearing the text after showing it keeps the message from appearing again on a later turn.
      if (!convoy.popup().empty()) {
        splash_message_dialog()->activate_dialog(5000, convoy.popup(), c);
        draw_map_to_screen();
        delay(500);
        activity_summary_list_.push_back({convoy.popup(), c});
        convoy.set_popup("");
      }
      // received already includes the convoys handled before this one, so list order matters when
      // a major both receives and sends.
      const std::int32_t amount = convoy_amount(convoy, convoy_controller_id(c), received);
      const POSITION_LIST& path = *paths.i_th(i);
      const auto on_path = [&](const MAP_POSITION& p) {
        return std::any_of(path.begin(), path.end(),
                           [&](const ref<MAP_POSITION>& q) { return q->x() == p.x() && q->y() == p.y(); });
      };
      std::int32_t taken = 0;
      std::vector<ref<SUB>> raided_by;
      // erase answers the next raider, so the iterator advances only when nothing was removed.
      for (auto r = raiders.begin(); r != raiders.end();) {
        if (on_path(*r->position) && may_raid(convoy, *r, amount, taken)) {
          taken += raid(convoy, amount, taken, *r);
          raided_by.push_back(r->sub);
          r = raiders.erase(r);
        } else {
          ++r;
        }
      }
      received.put(received.item(t) - taken + amount, t);
      // Pushed even when nothing was taken. A skipped zero would shift the losses of the convoys
      // that follow.
      lost_convoy_mpp_array_.item(t).push_back(taken);
      raided.put(taken, c);
      if (taken > 0) add_summary(convoy, raided_by.front());
    }
    // Second pass: raiders beside the path, in path order.
    for (std::int32_t i = 1; i <= convoys.count(); ++i) {
      const CONVOY_EVENT& convoy = *convoys.i_th(i);
      const std::int32_t c = convoy.country_id();
      const std::int32_t t = convoy.transfer_id();
      // What the first pass left: a convoy of 40 with 12 recorded in raided starts here at 28, and
      // taken counts from 0 again.
      const std::int32_t amount = convoy_amount(convoy, convoy_controller_id(c), received) - raided.item(c);
      std::int32_t taken = 0;
      std::vector<ref<SUB>> raided_by;
      // With the path as the outer loop, raiders near its start come first, whatever their map
      // order. Only raiders unused in the first pass are still in the list.
      for (const ref<MAP_POSITION>& q : *paths.i_th(i)) {
        for (auto r = raiders.begin(); r != raiders.end();) {
          if (rules.position_within_range_of_other_position(r->position, q, 1, 2) &&
              may_raid(convoy, *r, amount, taken)) {
            taken += raid(convoy, amount, taken, *r);
            raided_by.push_back(r->sub);
            r = raiders.erase(r);
          } else {
            ++r;
          }
        }
      }
      // The cargo itself was credited in the first pass, so only the further loss is taken off.
      received.put(received.item(t) - taken, t);
      lost_convoy_mpp_array_.item(t).push_back(taken);
      if (taken > 0) add_summary(convoy, raided_by.front());
    }
    // Fold: the first half holds each convoy's total loss.
    for (std::int32_t major = 1; major <= 6; ++major) {
      std::vector<std::int32_t>& lost = lost_convoy_mpp_array_.item(major);
      const std::size_t h = lost.size() / 2;
      for (std::size_t j = 0; j < h; ++j) lost[j] += lost[j + h];
    }
    // With nothing taken, summary is empty and the turn goes on without sound or dialog.
    if (!summary.empty()) {
      if (sound_effects() && sound()) sound()->play_surface_raiders_sound();
      splash_raider_summary_dialog()->activate_dialog(5000, summary);
      draw_map_to_screen();
    }
  } catch (...) {
    rescue("handle_convoy_scripts");
  }
}

}  // namespace qv7::game
