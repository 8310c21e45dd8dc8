// Naval loops: units sent on a scripted passage off the map, and their
// arrival at the exit or their return.
#include <algorithm>

#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

std::vector<ref<MAP_POSITION>> starts_of(const NAVAL_LOOP_EVENT& e) {
  std::vector<ref<MAP_POSITION>> out;
  if (e.list())
    for (const ref<ANY>& item : e.list()->items()) out.push_back(std::dynamic_pointer_cast<MAP_POSITION>(item));
  return out;
}

}  // namespace

void GAME_WINDOW::handle_naval_loop_scripts() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const bool visible = !(ai_turn && rules.options()->fog_of_war());
    auto unit_of = [&](const NAVAL_LOOP_EVENT& e, const ref<MAP_POSITION>& p) -> ref<UNIT> {
      const ref<UNIT>& u = campaign.unit_map()->item_at(p->x(), p->y());
      return u && u->country_id() == e.country_id() ? u : nullptr;
    };
    walk_event_list(
        *campaign.naval_loop_event_list(),
        [&](NAVAL_LOOP_EVENT& e) {
          const std::int32_t alignment = country_of(e.country_id()).alignment();
          if (!((alignment == ALIGN::axis_alignment && campaign.axis_turn()) ||
                (alignment == ALIGN::allied_alignment && !campaign.axis_turn())))
            return false;
          for (const ref<MAP_POSITION>& p : starts_of(e))
            if (unit_of(e, p)) return true;
          return false;
        },
        [&](NAVAL_LOOP_EVENT& e) {
          const auto starts = starts_of(e);
          if (visible) {
            center_map_on_map_position(*starts.front(), true);
            delay(500);
            for (const ref<MAP_POSITION>& p : starts) {
              if (!unit_of(e, p)) continue;
              draw_unit_selection_highlight_on_map_surface(*p);
              draw_map_to_screen();
              delay(50);
            }
            if (!e.popup().empty()) {
              splash(e.popup(), e.country_id(), 2000);
              draw_map_layers_on_map_surface();
              draw_map_to_screen();
              delay(250);
            }
          }
          auto travellers = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
          auto start_list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
          for (const ref<MAP_POSITION>& p : starts) {
            start_list->extend(p);
            const ref<UNIT> u = unit_of(e, p);
            if (!u) continue;
            auto traveller = std::make_shared<NAVAL_LOOP_STRUCT>();
            traveller->make(u, campaign.plan_map()->item_at(p->x(), p->y()),
                            campaign.waypoint_map()->item_at(p->x(), p->y()), 0);
            travellers->extend(traveller);
            rules.remove_unit(p);
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            delay(50);
          }
          auto loop = std::make_shared<NAVAL_LOOP>();
          loop->make(travellers, start_list, e.finish_list(), e.delay(), e.failed_delay());
          campaign.naval_loop_list()->extend(loop);
        });
  } catch (...) {
    rescue("handle_naval_loop_scripts");
  }
}

void GAME_WINDOW::bring_back(const NAVAL_LOOP_STRUCT& traveller, const ref<MAP_POSITION>& position, bool arrival) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const ref<UNIT>& unit = traveller.unit();
  ++naval_loop_returns_;
  add_unit_and_update_fog_of_war_map(unit, *position);
  if (const auto transport = std::dynamic_pointer_cast<TRANSPORT>(unit); transport && arrival) transport->set_moved(false);
  if (traveller.plan()) {
    if (!rules.has_plan(traveller.plan())) campaign.plan_event_list()->extend(traveller.plan());
    rules.add_entry_to_plan(position, traveller.plan());
  }
  if (arrival && traveller.waypoint_list()) campaign.waypoint_map()->put_at(traveller.waypoint_list(), position->x(), position->y());
  if (rules.options()->email() || rules.options()->network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    record->make(position, nullptr, 0, 0, REPLAY::placement_record, 0, nullptr, deep_twin(unit));
    replay_list()->extend(record);
  }
}

void GAME_WINDOW::handle_naval_loop_arrivals(bool count_turn) {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const bool visible = !(ai_turn && rules.options()->fog_of_war());
    GAME_LIST<ref<NAVAL_LOOP>>& loops = *campaign.naval_loop_list();
    if (count_turn) {
      for (const ref<NAVAL_LOOP>& loop : loops.items()) {
        for (const ref<NAVAL_LOOP_STRUCT>& s : loop->unit_list()->items()) {
          if ((rules.axis_unit(s->unit()) && campaign.axis_turn()) || (rules.allied_unit(s->unit()) && !campaign.axis_turn()))
            s->set_turns_passed(s->turns_passed() + 1);
        }
      }
    }
    auto refresh = [&](UNIT& unit) {
      unit.set_supply(5);
      // A ship of no action points comes back with none, not fewer: the
      // checks refuse a negative count, as the combat steps' floor keeps it.
      unit.set_action_points(std::max(unit.combat_target_info()->ap() - 1, 0));
    };
    auto free_next_to = [&](const ref<MAP_POSITION>& centre) -> ref<MAP_POSITION> {
      const ref<POSITION_LIST> around = rules.calculate_range_list_from_position(centre, 1, 2, true);
      for (const ref<MAP_POSITION>& q : around->items())
        if (!rules.has_unit(q) && !(q->x() == centre->x() && q->y() == centre->y())) return q;
      return nullptr;
    };
    bool centred = false;
    for (const ref<NAVAL_LOOP>& loop : loops.items()) {
      GAME_LIST<ref<NAVAL_LOOP_STRUCT>>& travellers = *loop->unit_list();
      travellers.start();
      while (!travellers.after()) {
        const ref<NAVAL_LOOP_STRUCT> s = travellers.item();
        if (s->turns_passed() < loop->delay() || s->turns_passed() > loop->failed_delay()) {
          travellers.forth();
          continue;
        }
        refresh(*s->unit());
        ref<MAP_POSITION> exit;
        for (const ref<MAP_POSITION>& f : loop->finish_list()->items())
          if ((exit = free_next_to(f))) break;
        if (!exit) {
          travellers.forth();
          continue;
        }
        if (!centred && visible) {
          center_map_on_map_position(*exit, true);
          delay(500);
          centred = true;
        }
        bring_back(*s, exit, true);
        if (visible) {
          draw_map_layers_on_map_surface();
          draw_unit_selection_highlight_on_map_surface(*exit);
          draw_map_to_screen();
        }
        animate_spotted_enemy_units(*exit);
        animate_spotted_enemy_resources(*exit);
        delay(500);
        travellers.remove();
      }
    }
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    for (const ref<NAVAL_LOOP>& loop : loops.items()) {
      GAME_LIST<ref<NAVAL_LOOP_STRUCT>>& travellers = *loop->unit_list();
      travellers.start();
      while (!travellers.after()) {
        const ref<NAVAL_LOOP_STRUCT> s = travellers.item();
        if (s->turns_passed() <= loop->failed_delay()) {
          travellers.forth();
          continue;
        }
        refresh(*s->unit());
        ref<MAP_POSITION> back;
        for (const ref<MAP_POSITION>& start : loop->start_list()->items())
          if ((back = free_next_to(start))) break;
        if (!back) {
          travellers.forth();
          continue;
        }
        if (!centred && visible) {
          center_map_on_map_position(*back, true);
          delay(500);
          centred = true;
          splash(localized_text("#NAVAL_LOOP_FAILED="), s->unit()->country_id(), 2000);
          draw_map_layers_on_map_surface();
          draw_map_to_screen();
          delay(250);
        }
        bring_back(*s, back, false);
        if (visible) {
          draw_map_layers_on_map_surface();
          draw_map_entry_to_screen(*back);
        }
        animate_spotted_enemy_units(*back);
        travellers.remove();
      }
    }
    loops.start();
    while (!loops.after()) {
      if (loops.item()->unit_list()->is_empty()) {
        loops.remove();
      } else {
        loops.forth();
      }
    }
  } catch (...) {
    rescue("handle_naval_loop_arrivals");
  }
}

}  // namespace qv7::game
