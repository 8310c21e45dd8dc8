// The end-of-turn sequence: the date, the end-of-turn steps in their fixed
// order, the end of the campaign by date and the per-turn reset.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {

// Sets the flag for the lifetime of the guard.
class TURN_IN_PROGRESS {
 public:
  // The flag is cleared in the destructor, so it is released on every way out of the scope,
  // exceptions included.
  explicit TURN_IN_PROGRESS(bool& flag) : flag_(flag) { flag_ = true; }
  ~TURN_IN_PROGRESS() { flag_ = false; }
  // Copying is ruled out because the first copy to be destroyed would clear the flag while the
  // turn is still running.
  TURN_IN_PROGRESS(const TURN_IN_PROGRESS&) = delete;
  TURN_IN_PROGRESS& operator=(const TURN_IN_PROGRESS&) = delete;

 private:
  bool& flag_;
};

// Gives the days of one turn: the campaign's fixed length, or a length by season taken from the
// current date.
std::int32_t turn_length_of(const CAMPAIGN& campaign) {
  if (!campaign.economy()->seasonal()) return campaign.economy()->turn_length();
  const std::int32_t month = campaign.date()->month();
  const std::int32_t day = campaign.date()->day();
  // Compares month and day without the year. The tests below rely on their ascending order: 5
  // April is not before 21 March but is before 21 June, so it gives 14. The boundary day itself
  // belongs to the new season.
  const auto before = [&](std::int32_t m, std::int32_t d) { return month < m || (month == m && day < d); };
  if (before(3, 21)) return 28;
  if (before(6, 21)) return 14;
  if (before(9, 21)) return 7;
  if (before(12, 21)) return 14;
  // From 21 December on, the length is the same as in the first weeks of the year, so winter runs
  // across the year's end.
  return 28;
}

}  // namespace

void GAME_WINDOW::reset_lists_and_flags() {
  try {
    if (unit_position_selected) {
      unit_position_selected = false;
      // The movement lists are cleared here only for a selected unit that could move and has not.
      // The end-of-turn steps wipe them without conditions before calling this method.
      if (!unit_moved && selected_unit_is_moveable) {
        unit_movement_list->wipe_out();
        selected_unit_is_moveable = false;
        unit_controlled_movement_list->wipe_out();
        unit_controlled_movement_weight = 0;
      }
    }
    terrain_position_selected = false;
    resource_position_selected = false;
    if (placing_new_unit) {
      unit_purchase_placement_list->wipe_out();
      placing_new_unit = false;
    }
    if (operating_unit) {
      unit_operate_list->wipe_out();
      operating_unit = false;
    }
    if (unloading_unit) {
      unit_unload_list->wipe_out();
      unloading_unit = false;
    }
    game_menu_buttons_offset_ = last_game_menu_buttons_offset_;
    set_game_menu_tool_tips();
  } catch (...) {
    rescue("reset_lists_and_flags");
  }
}

void GAME_WINDOW::handle_end_turn() {
  // A timer or a message handled inside a splash of this turn must not end
  // the turn again.
  if (turn_in_progress_) return;
  // Declared outside the try block, so the flag is still set while the handler below runs.
  TURN_IN_PROGRESS guard(turn_in_progress_);
  try {
    // A result of true asks for another turn to be ended at once. Looping here keeps successive
    // computer turns from nesting calls.
    while (end_one_turn()) {
    }
  } catch (...) {
    rescue("handle_end_turn");
  }
}

// Ends one side's turn and returns whether the next must be ended straight away; only the
// hand-over to the computer can return true.
bool GAME_WINDOW::end_one_turn() {
  const CAMPAIGN& campaign = *game()->campaign();
  const OPTIONS& options = *game()->options();
  // 1. The screen boxes, and the notification icon back to its picture.
  draw_info_bar_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  stop_tray_icon_timer();
  if (tray_icon_.is_shown() && tray_icon_.icon() != class_icon) tray_icon_.modify(class_icon);
  // 2 to 6.
  advance_date();
  run_end_of_turn_steps();
  // 7.
  if (*campaign.date() > *campaign.end_date()) end_campaign_by_date();
  // 8. The hand-over.
  if (!campaign.game_over() && options.ai()) return hand_over_to_computer_game_side();
  // The game_over state is read again after the steps, since the date check may just have set it;
  // end_of_game then runs instead of a hand-over.
  if (!campaign.game_over() && options.hotseat()) {
    hand_over_hot_seat();
  } else if (!campaign.game_over() && options.email()) {
    hand_over_email();
  } else if (!campaign.game_over() && options.network()) {
    hand_over_network();
  } else if (campaign.game_over()) {
    end_of_game();
  }
  return false;
}

std::int32_t GAME_WINDOW::turn_length() { return turn_length_of(*game()->campaign()); }

// Works on a copy, so the campaign's date does not change. With 7-day turns and the Axis starting,
// the date stays put when the Axis ends its turn and moves 7 days when the Allies do; with
// alternate set it moves after every turn.
ref<DATE> GAME_WINDOW::date_after_turn(const CAMPAIGN& campaign) {
  auto date = std::make_shared<DATE>(*campaign.date());
  // The side that moves second in each cycle closes the cycle.
  const bool second_side_ends = campaign.axis_started() ? !campaign.axis_turn() : campaign.axis_turn();
  if (campaign.economy()->alternate() || second_side_ends) date->day_add(turn_length_of(campaign));
  return date;
}

void GAME_WINDOW::advance_date() {
  CAMPAIGN& campaign = *game()->campaign();
  if (const ref<DATE> next = date_after_turn(campaign); *next != *campaign.date()) campaign.set_date(next);
  draw_date_text_to_screen();
}

// Runs the steps in a fixed order, since later ones read what earlier ones leave behind.
// advance_date must have run before, so the steps work with the new date.
void GAME_WINDOW::run_end_of_turn_steps() {
  GAME& rules = *game();
  const CAMPAIGN& campaign = *rules.campaign();
  const OPTIONS& options = *rules.options();
  // 3.
  handle_weather();
  // 4.
  unit_movement_list->wipe_out();
  unit_controlled_movement_list->wipe_out();
  unit_unload_list->wipe_out();
  unit_operate_list->wipe_out();
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  delay(500);
  // 5.
  rules.calculate_maximum_surrender_mpp();
  handle_control_update_of_empty_tiles_around_resources();
  // Campaigns with objectives skip liberation and surrender. Otherwise the surrender list is
  // calculated only after liberations are handled, so it reflects them.
  if (!campaign.objectives()) {
    handle_country_liberation(rules.calculate_country_liberation_list());
    handle_country_surrender(rules.calculate_country_surrender_list());
    handle_surrender_status_update();
  }
  // 6.
  handle_activation_scripts();
  handle_war_entry_scripts();
  handle_annexation_scripts();
  handle_territory_scripts();
  handle_resource_scripts();
  handle_unit_scripts();
  handle_partisan_scripts();
  handle_naval_loop_scripts();
  handle_fortification_completions();
  handle_supply_scripts();
  if (options.diplomacy()) handle_diplomacy();
  // Active comes before inactive because the second reads the first's list, and both follow the
  // scripts and diplomacy, which can change sides, control and activation.
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  handle_convoy_scripts();
  handle_naval_damages_at_sea();
  handle_popup_scripts();
  if (options.research()) handle_research_development_levels();
  if (campaign.economy()->collect()) {
    handle_mpp_collection();
    draw_mpp_text_to_screen();
  }
  handle_victory_scripts();
  change_cursot_to_wait();
  rules.wipe_out_production_lists_for_surrendered_or_annexed_countries();
  // The convoy handlers calculated this map with false, so it is calculated again with true before
  // the turn is handed over.
  rules.calculate_naval_connection_map(true);
  start_tray_icon_timer();
}

void GAME_WINDOW::end_campaign_by_date() {
  // Set first, so that end_one_turn goes on to end_of_game instead of handing over.
  game()->campaign()->set_game_over(true);
  redraw_screen_boxes();
  const std::string text = localized_text("#STALEMATE=");
  black_out_with_text(text, true);
  delay(3000);
  activity_summary_list_.push_back({text, 7});
}

void GAME_WINDOW::redraw_screen_boxes() {
  draw_info_bar_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  draw_date_mini_map_box_to_screen();
  draw_flag_mpp_box_to_screen();
  draw_blank_game_menu_buttons_to_screen();
}

}  // namespace qv7::game
