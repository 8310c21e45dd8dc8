#pragma once
// The production queue opened from the purchase unit dialog, over it, on
// the major power selected there.

#include "game/dialogs/strategy/production_queue_dialog.hpp"

namespace qv7::game {

class PURCHASE_UNIT_DIALOG;

class PRODUCTION_DIALOG : public PRODUCTION_QUEUE_DIALOG {
 public:
  // Shows the production queue; returns when it has closed.
  void activate_dialog(plat::Window* main_window);

 protected:
  std::string class_label() const override { return "production_dialog"; }
  MAIN_WINDOW& main_of_dialog() const override;
  plat::Window& covered_window() const override;
  plat::Dc& covered_buffer() const override;
  void take_parent() override;
  void choose_major() override;

 private:
  MAIN_WINDOW* main_window_ = nullptr;
  PURCHASE_UNIT_DIALOG* parent_window_ = nullptr;
};

}  // namespace qv7::game
