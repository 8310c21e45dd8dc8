// Command 8, a new game against the computer opponent: the campaign, the
// side, difficulty and bonus, the options, then the game start.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Starts a game against the computer opponent and supplies the immediate repaint that the setup
// commands use between dialogs. The repaint invalidates the window, calls the paint handler
// directly and then validates, so no second paint stays pending. For a new game, the chosen
// campaign is first turned into a GAME with its event lists merged into one plan list. The side
// dialog and the options dialog follow in that order, each after a repaint, and
// start_campaign_game comes last.
void MAIN_WINDOW::repaint_now() {
  invalidate();
  on_paint();
  validate();
}

ref<GAME> MAIN_WINDOW::make_computer_game(const ref<CAMPAIGN>& chosen) {
  auto options = std::make_shared<OPTIONS>();
  options->set_ai(true);
  auto new_game = std::make_shared<GAME>();
  new_game->make(chosen, options, execution_path());
  set_game(new_game);

  // The computer opponent works from one list of plans.
  const CAMPAIGN& campaign = must(new_game->campaign());
  GAME_LIST<ref<PLAN_EVENT>>& plans = must(campaign.master_plan_event_list());
  // Purchase, research and diplomacy events are not among these lists and stay where they are.
  for (const auto* kind :
       {&campaign.master_garrison_event_list(), &campaign.master_fortification_event_list(),
        &campaign.master_offensive_event_list(), &campaign.master_amphibious_event_list(),
        &campaign.master_transport_event_list(), &campaign.master_amphibious_minor_event_list(),
        &campaign.master_transport_minor_event_list(), &campaign.master_fleet_event_list()}) {
    const GAME_LIST<ref<PLAN_EVENT>>& list = must(*kind);
    // Lists count from 1, so the last index is count() itself and an empty list adds nothing.
    // Garrison and fortification lists of 2 and 3 events add five plans, the garrison ones first.
    for (std::int32_t i = 1; i <= list.count(); ++i) plans.extend(list.i_th(i));
  }
  for (const auto* kind :
       {&campaign.master_garrison_event_list(), &campaign.master_fortification_event_list(),
        &campaign.master_offensive_event_list(), &campaign.master_amphibious_event_list(),
        &campaign.master_transport_event_list(), &campaign.master_amphibious_minor_event_list(),
        &campaign.master_transport_minor_event_list(), &campaign.master_fleet_event_list()}) {
    // Emptied only after the merge above. The plan list holds its own references, so the events
    // outlive the lists they came from and each is now found through the plans alone.
    must(*kind).wipe_out();
  }
  // Starting values, put in place before the side dialog is opened.
  options->set_difficulty(0);
  options->set_computer_experience_bonus(0.0f);
  return new_game;
}

void MAIN_WINDOW::new_campaign_game_command() {
  draw_outlined_text(must(client_dc_of_window()), must(client_buffer_dc()), "", main_menu_text_rect(),
                     plat::DT_CENTER, arial_font(), plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true,
                     true, false);
  draw_small_message_popup_to_screen(localized_text("#LOADING="));
  change_cursot_to_wait();
  const ref<SELECT_CAMPAIGN_DIALOG> selection = select_campaign_dialog();
  if (selection->run_modal() != 1) {
    // A start refused after the campaign's own files were put in place
    // leaves the program's files for the next choice.
    if (selection->customized()) set_support_file_paths();
    change_cursor_to_default();
    repaint_now();
    return;
  }
  initialize_main_menu_buttons_dc();
  initialize_main_screen_bitmap();
  repaint_now();

  const ref<GAME> new_game = make_computer_game(selection->campaign());

  change_cursot_to_wait();
  choose_side_dialog()->activate_dialog(this, false);
  change_cursot_to_wait();
  repaint_now();
  // Has to wait until the side dialog has closed, since the removal goes by which side is flagged
  // as ai.
  new_game->remove_inapplicable_ai_flagged_events();
  change_cursot_to_wait();
  options_dialog()->run_modal();
  repaint_now();
  start_campaign_game();
}

}  // namespace qv7::game

