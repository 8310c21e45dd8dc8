/*
 * Runs the production queue modally over the purchase dialog and gives the shared queue code its
 * windows, background buffer and starting power. activate_dialog stores the main window before
 * run_modal, as main_of_dialog throws without it. The shared set-up then calls take_parent ahead
 * of covered_window and choose_major, which depend on the parent it stores.
 */
#include "game/dialogs/strategy/production_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

void PRODUCTION_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (!main_window_) throw FAILURE("The production dialog has no main window");
    execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

MAIN_WINDOW& PRODUCTION_DIALOG::main_of_dialog() const {
  if (!main_window_) throw FAILURE("The production dialog has no main window");
  return *main_window_;
}

plat::Window& PRODUCTION_DIALOG::covered_window() const {
  if (!parent_window_) throw FAILURE("The production dialog has no purchase dialog to cover");
  return *parent_window_;
}

// The cast down holds because parent_window_ can only point to a purchase dialog.
plat::Dc& PRODUCTION_DIALOG::covered_buffer() const {
  return must(static_cast<PURCHASE_UNIT_DIALOG&>(covered_window()).client_buffer_dc());
}

// A parent of another type leaves null here, and covered_window then throws.
void PRODUCTION_DIALOG::take_parent() { parent_window_ = dynamic_cast<PURCHASE_UNIT_DIALOG*>(dialog_parent()); }

void PRODUCTION_DIALOG::choose_major() {
  last_major_selected_ = static_cast<PURCHASE_UNIT_DIALOG&>(covered_window()).last_major_selected();
}

}  // namespace qv7::game
