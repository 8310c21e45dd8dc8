#pragma once
// The research levels of the listed major powers side by side, opened over
// a snapshot of the research dialog: one row per research area, one column
// per power with its flag on top, and one button that closes it. It changes
// nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7::game {

class MAIN_WINDOW;
class RESEARCH_DIALOG;

class RESEARCH_TABLE_DIALOG : public GAME_DIALOG {
 public:
  // Shows the table; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it with result 2.
  void close_dialog();

  void setup_dialog() override;
  void initialize_major_country_list();
  void on_paint() override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  void draw_flags_to_buffer();
  // The area names, into the buffer.
  void draw_research_text_to_screen();
  void draw_research_level_text_to_buffer();

  plat::Rect research_name_rect(std::int32_t area);
  plat::Rect flag_rect(std::int32_t position);
  plat::Rect level_rect(std::int32_t area, std::int32_t position);
  plat::Rect ok_button_rect();
  ref<ARRAY<plat::Rect>> flag_rectangle_array();

  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }

 protected:
  std::string class_label() const override { return "research_table_dialog"; }

 private:
  MAIN_WINDOW& main_window() const;
  RESEARCH_DIALOG& research_window() const;

  std::vector<std::int32_t> major_country_list_;
  MAIN_WINDOW* main_window_ = nullptr;
  RESEARCH_DIALOG* parent_window_ = nullptr;
};

}  // namespace qv7::game
