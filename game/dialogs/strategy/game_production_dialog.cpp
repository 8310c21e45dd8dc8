/*
 * Supplies the production queue with the main window as the window it covers, the buffer behind it
 * and the parent it takes; activate_dialog must store that window first, because the other
 * overrides throw while it is null.
 */
#include "game/dialogs/strategy/game_production_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

void GAME_PRODUCTION_DIALOG::activate_dialog(plat::Window* main_window, std::int32_t major_country_id) {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (!parent_window_) throw FAILURE("The production dialog has no main window");
    execution_path_ = parent_window_->execution_path();
    // Stored ahead of run_modal, which returns only once the dialog has closed.
    last_major_selected_ = major_country_id;
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

MAIN_WINDOW& GAME_PRODUCTION_DIALOG::main_of_dialog() const {
  if (!parent_window_) throw FAILURE("The production dialog has no main window");
  return *parent_window_;
}

plat::Window& GAME_PRODUCTION_DIALOG::covered_window() const { return main_of_dialog(); }

plat::Dc& GAME_PRODUCTION_DIALOG::covered_buffer() const { return must(main_of_dialog().client_buffer_dc()); }

void GAME_PRODUCTION_DIALOG::take_parent() { cover_main_window(main_of_dialog()); }

}  // namespace qv7::game
