// Fortifications that engineers finish building.
#include <bit>

#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;

// Days a fortification takes: the country's delay, longer for more sides.
std::int32_t fortification_days(std::int32_t delay, std::int32_t edge_id) {
  // The low eight bits of the edge id each stand for one side, so their count gives the size of
  // the work.
  const int sides = std::popcount(static_cast<std::uint32_t>(edge_id) & 0xFFu);
  std::int32_t extra = 0;
  // The division is done in whole numbers before the multiplication. With a delay of 10, a third
  // is 3: two sides take 13 days, four take 16 and six take 19, while a single side takes the
  // plain 10.
  if (delay > 0) {
    if (sides == 2 || sides == 3) extra = delay / 3;
    if (sides == 4 || sides == 5) extra = 2 * (delay / 3);
    if (sides == 6 || sides == 7) extra = 3 * (delay / 3);
  }
  return delay + extra;
}

}  // namespace

// Scans the map for engineers whose building time is over and puts the finished fortification on
// the resource map. The engineers carry the state: a start date means that work is going on, and
// clearing it ends the job.
void GAME_WINDOW::handle_fortification_completions() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    // Under fog of war the computer's completions are neither shown nor put in the summary; the
    // building itself goes on the same way.
    const bool hidden = ai_turn && rules.options()->fog_of_war();
    for (std::int32_t x = 0; x < rules.map_width(); ++x) {
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        const auto engineers = std::dynamic_pointer_cast<ENGINEERS>(campaign.unit_map()->item_at(x, y));
        if (!engineers || !engineers->fortification_start_date()) continue;
        // A copy is taken because day_add changes the date it is called on, and the engineers'
        // start date must survive while work continues.
        DATE due = *engineers->fortification_start_date();
        due.day_add(fortification_days(country_of(engineers->country_id()).fortification_delay(),
                                       engineers->fortification_edge_id()));
        // The fortification is ready on the due day itself, not the day after.
        if (due > *campaign.date()) continue;
        ref<FORTIFICATION> prototype;
        for (const ref<RESOURCE>& candidate : rules.resource_sprite_data_list()->items()) {
          const auto f = std::dynamic_pointer_cast<FORTIFICATION>(candidate);
          if (f && (f->edge_id() == engineers->fortification_edge_id() || f->id() != RES::fortification_id)) {
            prototype = f;
            break;
          }
        }
        // Without a prototype the engineers go on building.
        if (!prototype) continue;
        const MAP_POSITION position = *new_map_position(x, y);
        // Own means the side whose turn it is. Its completions are shown on the map, while the
        // other side's go to the activity summary without moving the view.
        const bool own = campaign.axis_turn() ? rules.axis_unit(engineers) : rules.allied_unit(engineers);
        const std::string text = localized_text("#FORTIFICATION_COMPLETED=");
        if (!hidden && own) {
          center_map_on_map_position(position, true);
          delay(500);
          draw_unit_selection_highlight_on_map_surface(position);
          draw_map_to_screen();
          delay(500);
          if (!text.empty()) {
            splash(text, engineers->country_id(), 2000);
            draw_map_to_screen();
            delay(500);
          }
        } else if (!hidden) {
          add_activity(text, engineers->country_id());
        }
        if (campaign.resource_map()->item_at(x, y)) {
          // A fortification is never built over another resource.
          rules.log_routine_failure("handle_fortification_completions",
                                    "A resource stands at " + std::to_string(x) + "," + std::to_string(y) +
                                        "; the fortification is not placed");
        } else {
          // The prototype belongs to the shared sprite data, so the map gets a twin of its own.
          // Marking the prototype for destruction on overrun would affect later fortifications
          // too.
          const ref<FORTIFICATION> fortification = deep_twin(prototype);
          fortification->set_destroy_on_overrun(true);
          campaign.resource_map()->put_at(fortification, x, y);
        }
        // Cleared in both cases, so engineers on a tile with another resource are released as well
        // and the failure is not logged again at the next call.
        engineers->set_fortification_start_date(nullptr);
        engineers->set_fortification_edge_id(0);
        // A second drawing is needed because the first came before the fortification was placed.
        if (!hidden && own) {
          draw_map_layers_on_map_surface();
          draw_map_to_screen();
          delay(1000);
        }
      }
    }
  } catch (...) {
    rescue("handle_fortification_completions");
  }
}

}  // namespace qv7::game
