// Production points and tile control at the end of a turn.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/value_ranges.hpp"
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {

using IDS = COUNTRY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

}  // namespace

// Scans the whole map column by column. Beside each resource held by the enemy of the moving side,
// it looks for unoccupied tiles of the same country that the moving side still controls, and gives
// them the control of the resource's own tile. Two passes handle ordinary tiles by type, and a
// third handles a neighbouring port.
void GAME_WINDOW::handle_control_update_of_empty_tiles_around_resources() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    // Both control ids are written together, so a returned tile carries the same pair as the
    // resource's tile; the mini map is then redrawn at that one position.
    const auto give_back = [&](const ref<MAP_POSITION>& q, std::int32_t controller, std::int32_t auxiliary) {
      rules.set_new_tile_control(q, controller);
      rules.set_auxilary_control_id(q, auxiliary);
      draw_update_mini_map_dc(*q);
    };
    for (std::int32_t x = 0; x < rules.map_width(); ++x) {
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
        if (!resource) continue;
        const ref<MAP_POSITION> p = new_map_position(x, y);
        const TILE& tile = *campaign.tile_map()->item_at(x, y);
        // Owner is the country the land belongs to, controller the one who holds it now. All three
        // values are read once per resource and serve all three passes.
        const std::int32_t owner = tile.country_id();
        const std::int32_t controller = tile.control_id();
        const std::int32_t auxiliary = campaign.control_map()->item_at(x, y);
        // Passes 1 and 2: empty tiles of the resource's owner held by the
        // moving side go back to the resource's controller.
        for (const std::int32_t tile_type : {1, 2}) {
          // The fortification test belongs to these two passes only; the port pass below runs for
          // a fortification too.
          if (resource->id() == RES::fortification_id || !rules.enemy_resource(resource, p) ||
              !rules.adjacent_empty_tile(p, 1, tile_type, false))
            continue;
          const ref<POSITION_LIST> neighbours = rules.adjacent_empty_tile_list(p, 1, tile_type, false);
          for (const ref<MAP_POSITION>& q : *neighbours) {
            const ref<TILE>& near = campaign.tile_map()->item_at(q->x(), q->y());
            // A land tile with a resource on it is left alone here; a port gets its own test in
            // pass 3. The other tile type must instead belong to a country, not to the sea.
            const bool qualifies =
                tile_type == TYPE::land_type_id
                    ? rules.friendly_tile(near) && near->country_id() == owner && !rules.has_resource(q)
                    : near->country_id() != IDS::sea_id && rules.friendly_tile(near) && near->country_id() == owner;
            if (qualifies) give_back(q, controller, auxiliary);
          }
        }
        // Pass 3: an unguarded friendly port beside it.
        if (rules.adjacent_resource_type(p, 1, RES::port_id, 0, false)) {
          const ref<MAP_POSITION> q = rules.adjacent_resource_type_position(p, 1, RES::port_id, 0, false);
          const ref<TILE>& near = campaign.tile_map()->item_at(q->x(), q->y());
          // The port changes hands only when no unit stands on it and adjacent_units finds none
          // near it, so a guarded port stays with the side that holds it.
          if (rules.enemy_resource(resource, p) && !rules.has_unit(q) && !rules.adjacent_units(1, q, 2, 1, false, true) &&
              rules.friendly_tile(near) && near->country_id() == owner)
            give_back(q, controller, auxiliary);
        }
      }
    }
  } catch (...) {
    rescue("handle_control_update_of_empty_tiles_around_resources");
  }
}

// Makes whoever holds a surrendered country's capital its occupier. The country is looked up by
// the tile's country_id, not by its controller: if country 9 has surrendered to 2 and its capital
// is now controlled by 5, the occupier becomes 5. convoy_controller_id then answers 5 for country
// 9.
void GAME_WINDOW::handle_surrender_status_update() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    for (std::int32_t x = 0; x < rules.map_width(); ++x) {
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
        if (!resource || resource->id() != RES::capital_id) continue;
        const TILE& tile = *campaign.tile_map()->item_at(x, y);
        COUNTRY& country = *campaign.country_array()->item(tile.country_id());
        if (country.surrendered() && tile.control_id() != country.occupier_id())
          country.set_occupier_id(tile.control_id());
      }
    }
  } catch (...) {
    rescue("handle_surrender_status_update");
  }
}

// Answers who draws the production a country sends by convoy. The order of the tests matters:
// surrender comes first, so a surrendered major answers with its occupier and not with itself. A
// minor that is not fully active counts as neutral, and what remains goes by its parent.
std::int32_t GAME_WINDOW::convoy_controller_id(std::int32_t country_id) {
  const COUNTRY& country = *game()->campaign()->country_array()->item(country_id);
  if (country.surrendered()) return country.occupier_id();
  if (IDS::is_major_country_id(country_id)) return country_id;
  if (IDS::is_minor_country_id(country_id) && country.activation() != ALIGN::full_activation) return IDS::neutral_id;
  return country.parent_id();
}

// Collects production for the side on turn, then moves points along the convoys, then pays the
// receipts and shows the summary. Raiding losses come from lost_convoy_mpp_array_, which
// handle_convoy_scripts fills, so that method has to run first for this turn's losses to count.
void GAME_WINDOW::handle_mpp_collection() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    const auto country = [&](std::int32_t id) -> COUNTRY& { return *campaign.country_array()->item(id); };
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    // A surrendered major still takes part while it has an active minor. Majors that do not take
    // part get no entry in the old and new figures.
    const auto takes_part = [&](std::int32_t major) {
      const COUNTRY& c = country(major);
      return c.alignment() == side && (!c.surrendered() || rules.has_active_minor(major));
    };
    // Treasuries before and after production. The old figure is also needed below to tell what a
    // major collected this turn from what it had saved.
    ARRAY<std::int32_t> old_mpp_array(1, 6);
    ARRAY<std::int32_t> new_mpp_array(1, 6);
    for (std::int32_t major = 1; major <= 6; ++major)
      if (takes_part(major)) old_mpp_array.put(country(major).mpp(), major);
    if (side == ALIGN::axis_alignment) {
      rules.calculate_axis_military_production_points();
    } else {
      rules.calculate_allied_military_production_points();
    }
    for (std::int32_t major = 1; major <= 6; ++major)
      if (takes_part(major)) new_mpp_array.put(country(major).mpp(), major);
    // These lists run in parallel for each receiver: the same place in each one describes the same
    // convoy, so every counted convoy must push to all of them.
    SPLASH_CONVOY_MPP_SUMMARY_DIALOG::LISTS convoy_mpp_array(1, 6);
    SPLASH_CONVOY_MPP_SUMMARY_DIALOG::LISTS convoy_season_decrease_array(1, 6);
    SPLASH_CONVOY_MPP_SUMMARY_DIALOG::LISTS convoy_country_id_array(1, 6);
    // The losses as paid, one per counted convoy, for the summary.
    SPLASH_CONVOY_MPP_SUMMARY_DIALOG::LISTS lost_convoy_mpp_array(1, 6);
    // Receipts wait here until the loop is done, while a major's payments leave its treasury at
    // once. Paying receipts early would count them twice in the sender's share below.
    ARRAY<std::int32_t> net_receipts(1, 6);
    // A major's treasury once its receipts are paid.
    const auto prospect = [&](std::int32_t major) {
      return std::int64_t{country(major).mpp()} + net_receipts.item(major);
    };
    for (const ref<CONVOY_EVENT>& convoy : *rules.active_convoy_event_list()) {
      const std::int32_t sender = convoy->country_id();
      const std::int32_t receiver = convoy->transfer_id();
      COUNTRY& from = country(sender);
      // The receiver must be on the side on turn. A surrendered sender counts whatever its
      // alignment. The receiver also indexes arrays that run from 1 to 6, so a counted convoy has
      // to end at a major.
      const bool counts = country(receiver).alignment() == side && (from.alignment() == side || from.surrendered());
      if (!counts) continue;
      const std::int32_t p = convoy->percentage();
      const std::int32_t d = convoy->season_decrease_array()->item(campaign.season());
      std::int32_t amount = 0;
      // A sender that is not a major pays out of its production as its controller would draw it;
      // no treasury of its own is reduced.
      if (!IDS::is_major_country_id(sender)) {
        const std::int32_t x = round_half_away(
            rules.calculate_military_production_points_from_country(sender, convoy_controller_id(sender)));
        amount = percent_of_percent(x, p, d);
      } else {
        // A major shares this turn's production plus what earlier convoys brought it, less what it
        // has already sent. With 40 points before, 100 now and 20 received, x is 80; a share of 50
        // at a season rate of 50 sends 20.
        const std::int64_t x = std::int64_t{from.mpp()} - old_mpp_array.item(sender) + net_receipts.item(sender);
        amount = percent_of_percent(x, p, d);
      }
      // A share above 100 per cent can take more than the sender collected,
      // and a second convoy of the sender then carries less than nothing;
      // a treasury may fall below 0 by it, down to the lowest the checks
      // accept. What a convoy moves is held so that neither its payer, now
      // or after the receipts, falls further: no points come from nothing.
      if (IDS::is_major_country_id(sender))
        amount = clamp_to_int(std::min<std::int64_t>(
            amount, std::min<std::int64_t>(from.mpp(), prospect(sender)) - VALUE_RANGES::least_mpp));
      // A negative amount makes the receiver the payer, so its own prospect sets the floor. If
      // that stands 10 above the lowest allowed, an amount of -25 becomes -10.
      amount = clamp_to_int(std::max<std::int64_t>(amount, VALUE_RANGES::least_mpp - prospect(receiver)));
      convoy_mpp_array.item(receiver).push_back(amount);
      convoy_season_decrease_array.item(receiver).push_back(d);
      convoy_country_id_array.item(receiver).push_back(sender);
      if (IDS::is_major_country_id(sender)) from.set_mpp(clamp_to_int(std::int64_t{from.mpp()} - amount));
      // The raiders' loss of this convoy, recorded in the same order; never
      // more than the convoy carries, so no receipt is negative.
      const std::vector<std::int32_t>& lost = lost_convoy_mpp_array_.item(receiver);
      // The count is taken after the push above, so k is this convoy's place from 1 and its
      // recorded loss sits at k - 1. With no record for that place the loss is 0.
      const std::size_t k = convoy_mpp_array.item(receiver).size();
      const std::int32_t recorded = k <= lost.size() ? lost[k - 1] : 0;
      // The upper bound is raised to at least 0 because std::clamp needs its bounds in order, and
      // amount may be negative. For an amount of 20 and a recorded loss of 25, the loss is 20 and
      // nothing arrives.
      const std::int32_t loss = std::clamp(recorded, 0, std::max(amount, 0));
      lost_convoy_mpp_array.item(receiver).push_back(loss);
      net_receipts.put(clamp_to_int(std::int64_t{net_receipts.item(receiver)} + amount - loss), receiver);
    }
    // The sum is made in 64 bits and clamped on the way back, so a large treasury cannot overflow.
    for (std::int32_t major = 1; major <= 6; ++major)
      country(major).set_mpp(clamp_to_int(std::int64_t{country(major).mpp()} + net_receipts.item(major)));
    // Points are already paid by now. This return skips only the sound, the summary and the
    // redraw, so the computer's income stays hidden under fog of war.
    if (ai_turn && rules.options()->fog_of_war()) return;
    if (sound_effects() && sound()) sound()->play_mpp_collection_sound();
    // new_mpp_array was read before any convoy moved, so the summary can show production apart
    // from convoy traffic.
    splash_convoy_mpp_summary_dialog()->activate_dialog(15000, old_mpp_array, new_mpp_array, convoy_mpp_array,
                                                        lost_convoy_mpp_array, convoy_season_decrease_array,
                                                        convoy_country_id_array);
    draw_map_to_screen();
  } catch (...) {
    rescue("handle_mpp_collection");
  }
}

}  // namespace qv7::game
