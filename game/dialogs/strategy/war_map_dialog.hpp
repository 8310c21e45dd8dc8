#pragma once
// The war map over the map dialog: the whole map with the flag of every
// country that still has a capital, framed by its alignment and activation,
// and a text box naming the selected country with its resources. Its
// buttons declare war on the selected country (after a question; in e-mail
// and network games the declaration is recorded for the other side's
// replay), switch the flags to activation percentages, and close.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/strategy/flag_map_dialog.hpp"

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;
class QUESTION_MESSAGE_DIALOG;

class WAR_MAP_DIALOG : public FLAG_MAP_DIALOG {
 public:
  // Closes it (and its open message dialogs) from outside.
  void close_dialog();

  // --- set-up, painting and drawing ---
  void setup_dialog() override;
  void on_paint() override;
  void draw_flags_to_buffer();
  void draw_highlight_flag(std::int32_t country_id);
  void draw_unhighlight_flag(std::int32_t country_id);
  void draw_text_to_buffer();
  void draw_text_to_screen();
  void on_destroy() override;

  // --- layout, computed at each call ---
  plat::Rect declare_war_button_rect();
  plat::Rect activations_button_rect();
  plat::Rect close_button_rect();
  plat::Rect name_text_rect();
  plat::Rect hint_text_rect();
  plat::Rect city_icon_rect();
  plat::Rect port_icon_rect();
  plat::Rect oil_icon_rect();
  plat::Rect mine_icon_rect();
  plat::Rect fortress_icon_rect();
  plat::Rect text_box_rect() override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;

  // --- child dialogs, made on first use and kept ---
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog();

  // --- input and commands ---
  void on_menu_command(int id) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;

  // --- state, for the callers and the tests ---
  bool show_activations() const { return show_activations_; }
  std::int32_t button_state(std::int32_t button) const { return button_states_[static_cast<std::size_t>(button)]; }

 protected:
  std::string class_label() const override { return "war_map_dialog"; }
  std::string map_name() const override { return "war map"; }

 private:
  // The face's left, top and bottom edges and the client's centre line.
  struct FACE {
    std::int32_t l, t, b, m;
  };
  FACE face();
  plat::Rect button_rect(std::int32_t row);
  plat::Rect resource_icon_rect(std::int32_t column);
  // The flag of the country, national or neutral with its activation, at
  // the top-left of its rectangle.
  void draw_flag(plat::Dc& target, std::int32_t country_id);
  void draw_hint() override;
  void clear_selection() override;
  void declare_war();
  void switch_activations();
  void release_resources();

  std::shared_ptr<plat::Dc> resource_sprites_dc_;
  std::shared_ptr<plat::Dc> highlight_buffer_dc_;
  std::shared_ptr<plat::Bitmap> resource_sprites_bitmap_;
  std::shared_ptr<plat::Bitmap> highlight_buffer_bitmap_;
  ref<window::SPRITE_ARRAY> resource_sprites_array_;
  std::array<std::int32_t, 3> button_states_{};
  bool show_activations_ = false;
};

}  // namespace qv7::game
