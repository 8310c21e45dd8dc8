// Bringing a loaded campaign into a playable state, and the production-list
// clean-up of every end of turn.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/ai_id_constants.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/options.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/rules/game_engine.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using AI_GAME = AI_ID_CONSTANTS;

// Removes at the cursor the events that the test names, so the walk goes on
// with the event that followed; the others keep their order.
template <class LIST, class TEST>
void remove_events(LIST& list, TEST&& remove) {
  // The walk uses the list's own cursor. It moves forward only when nothing was removed, so two
  // unwanted events in a row are both taken out.
  list.start();
  while (!list.is_empty() && !list.after()) {
    if (remove(must(list.item()).ai()))
      list.remove();
    else
      list.forth();
  }
}

}  // namespace

// The events leave the campaign's lists for good, so the options must be settled before this runs:
// choosing another side for the computer afterwards does not bring them back.
void GAME_ENGINE::remove_inapplicable_ai_flagged_events() try {
  const OPTIONS& o = must(options_);
  // Without a computer player only events meant for every game stay. With an Axis computer player,
  // events for every game and for an Axis computer stay and those for an Allied computer go;
  // otherwise the Axis ones go.
  auto inapplicable = [&](std::int32_t ai) {
    if (!o.ai()) return ai != AI_GAME::every_game;
    if (o.axis_ai()) return ai == AI_GAME::allied_ai_game;
    return ai == AI_GAME::axis_ai_game;
  };
  const CAMPAIGN& c = *campaign_;
  remove_events(must(c.convoy_event_list()), inapplicable);
  remove_events(must(c.resource_event_list()), inapplicable);
  remove_events(must(c.supply_event_list()), inapplicable);
  remove_events(must(c.unit_event_list()), inapplicable);
  remove_events(must(c.free_unit_event_list()), inapplicable);
  remove_events(must(c.partisan_event_list()), inapplicable);
  remove_events(must(c.surrender_event_list()), inapplicable);
  remove_events(must(c.annexation_event_list()), inapplicable);
  remove_events(must(c.territory_event_list()), inapplicable);
  remove_events(must(c.war_entry_event_list()), inapplicable);
  remove_events(must(c.activation_1_event_list()), inapplicable);
  remove_events(must(c.activation_2_event_list()), inapplicable);
  remove_events(must(c.activation_3_event_list()), inapplicable);
  remove_events(must(c.naval_loop_event_list()), inapplicable);
  remove_events(must(c.victory_event_list()), inapplicable);
  remove_events(must(c.popup_event_list()), inapplicable);
} catch (...) {
  rescue("remove_inapplicable_ai_flagged_events");
}

// The entries stay in the initial-unit lists: they put the units back when
// the country joins a side.
void GAME_ENGINE::remove_neutral_units_from_unit_map() try {
  auto& units = must(campaign_->unit_map());
  // Ids start at 1 because 0 is the sea, which has no country.
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY& country = must(campaign_->country_array()->item(id));
    // Neutral countries always lose their units here. A minor country on a side also loses them
    // until it is fully active, while a country that is not minor keeps them as soon as it is on a
    // side.
    const bool off_map = country.alignment() == ALIGN::neutral_alignment ||
                         (is_minor_country_id(id) && country.activation() != ALIGN::full_activation);
    auto& entries = must(country.initial_units_list());
    for (entries.start(); !entries.is_empty() && !entries.after(); entries.forth()) {
      const DATA_MAP_ENTRY& entry = must(entries.item());
      // The cell is found by the coordinates in the entry, not by searching the map for units of
      // the country.
      if (off_map) units.put_at(nullptr, entry.x(), entry.y());
    }
  }
} catch (...) {
  rescue("remove_neutral_units_from_unit_map");
}

// Only the contents go; the list object stays with the country, so later walks over it find an
// empty list. Either condition is enough.
void GAME_ENGINE::wipe_out_production_lists_for_surrendered_or_annexed_countries() try {
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY& country = must(campaign_->country_array()->item(id));
    if (country.surrendered() || country.annexed()) must(country.production_list()).wipe_out();
  }
} catch (...) {
  rescue("wipe_out_production_lists_for_surrendered_or_annexed_countries");
}

// An annexed country without an occupier (id 0, the sea) would hand its land
// to the sea: it keeps its tiles and the case is logged.
void GAME_ENGINE::set_annexed_countries_to_proper_control() try {
  // The loop begins at 8, so countries 1 to 7 keep their tiles here even if marked as annexed.
  for (std::int32_t id = 8; id <= 45; ++id) {
    const COUNTRY& country = must(campaign_->country_array()->item(id));
    if (!country.annexed()) continue;
    const std::int32_t occupier = country.occupier_id();
    if (occupier == sea_id) {
      // A failure while logging is swallowed, so that it cannot stop the countries still to come
      // from being handled.
      try {
        log_routine_failure("set_annexed_countries_to_proper_control",
                            "Annexed country " + std::to_string(id) + " has no occupier; its tiles keep their owner");
      } catch (...) {
      }
      continue;
    }
    for (std::int32_t x = 0; x < map_width_; ++x) {
      for (std::int32_t y = 0; y < map_height_; ++y) {
        const TILE* tile = tile_at(x, y);
        // The tile's country changes and its control id stays. Countries are taken in rising
        // order, so land can pass on twice in one run: if 10 is annexed by 12 and 12 by 3, tiles
        // of 10 go to 12 and then to 3.
        if (tile != nullptr && tile->country_id() == id) set_new_tile_country_id(new_map_position(x, y), occupier);
      }
    }
  }
} catch (...) {
  rescue("set_annexed_countries_to_proper_control");
}

void GAME_ENGINE::set_unsupplied_naval_units_to_partial_supply() try {
  for (std::int32_t x = 0; x < map_width_; ++x) {
    for (std::int32_t y = 0; y < map_height_; ++y) {
      UNIT* unit = unit_at(x, y);
      // Only a supply of exactly 0 is raised: a naval unit at 0 goes to 5, while one at 3 stays at
      // 3. The country and side of the unit do not matter, and units of other types keep their 0.
      if (unit != nullptr && unit->type_id() == TYPE::water_type_id && unit->supply() == 0) unit->set_supply(5);
    }
  }
} catch (...) {
  rescue("set_unsupplied_naval_units_to_partial_supply");
}

}  // namespace qv7
