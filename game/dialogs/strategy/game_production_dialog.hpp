#pragma once
// The production queue of a major power opened by a right click on its
// production points flag in the main window, over the main window.

#include "game/dialogs/strategy/production_queue_dialog.hpp"

namespace qv7::game {

class GAME_PRODUCTION_DIALOG : public PRODUCTION_QUEUE_DIALOG {
 public:
  // Shows the queue of the major power; returns when it has closed.
  void activate_dialog(plat::Window* main_window, std::int32_t major_country_id);

 protected:
  std::string class_label() const override { return "game_production_dialog"; }
  MAIN_WINDOW& main_of_dialog() const override;
  plat::Window& covered_window() const override;
  plat::Dc& covered_buffer() const override;
  void take_parent() override;

 private:
  MAIN_WINDOW* parent_window_ = nullptr;
};

}  // namespace qv7::game
