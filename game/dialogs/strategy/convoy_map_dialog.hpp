#pragma once
// The convoy map over the map dialog: the war map with every shown convoy's
// route coloured by its state, a marker on every submarine the player may
// see, and each sender's flag at its capital framed by its convoy's state.
// Clicking a flag selects the sender: its route turns yellow and the text
// box describes the convoy; a major power of the side to move raises or
// lowers its convoy's share with two arrows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/strategy/flag_map_dialog.hpp"

namespace qv7 {
class CONVOY_EVENT;
class COUNTRY;
class MAP_POSITION;
}  // namespace qv7

namespace qv7::game {

class CONVOY_MAP_DIALOG : public FLAG_MAP_DIALOG {
 public:
  // Closes it from outside.
  void close_dialog();

  // --- set-up, layout and key arrays ---
  void setup_dialog() override;
  plat::Rect return_button_rect();
  plat::Rect name_text_rect();
  plat::Rect hint_text_rect();
  plat::Rect first_text_rect();
  plat::Rect second_text_rect();
  plat::Rect arrows_rect();
  plat::Rect up_arrow_rect();
  plat::Rect down_arrow_rect();
  plat::Rect percentage_text_rect();
  plat::Rect text_box_rect() override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<std::string>> season_names();
  void on_destroy() override;

  // --- the convoy tests ---
  bool same_side(const CONVOY_EVENT& e);
  bool cut_off(const CONVOY_EVENT& e);
  bool shown(const CONVOY_EVENT& e);
  bool route_open(const CONVOY_EVENT& e);
  bool triggered(const CONVOY_EVENT& e);
  bool running(const CONVOY_EVENT& e);
  bool failed(const CONVOY_EVENT& e);

  // --- drawing ---
  void draw_convoys_to_buffer();
  void draw_highlighted_convoy();
  void draw_activation_sprites_to_buffer();
  void draw_activation_sprites_to_screen();
  void draw_flags_to_buffer();
  void draw_highlight_flag();
  void draw_arrows_to_buffer();
  void draw_convoy_text_to_buffer();
  void draw_convoy_text_to_screen();
  // The production points the convoy carries this turn.
  std::int32_t convoy_mpp(const CONVOY_EVENT& e);

  // --- painting, input and commands ---
  void on_paint() override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;

  // --- state, for the callers and the tests ---
  const std::vector<ref<CONVOY_EVENT>>& convoy_event_list() const { return convoy_event_list_; }
  bool up_arrow_down() const { return up_arrow_down_; }
  bool down_arrow_down() const { return down_arrow_down_; }
  bool failed_full_convoy(std::int32_t id) const { return failed_full_convoy_[static_cast<std::size_t>(id)]; }

 protected:
  std::string class_label() const override { return "convoy_map_dialog"; }
  std::string map_name() const override { return "convoy map"; }

 private:
  // The first event of the sender in the list, or Void.
  ref<CONVOY_EVENT> selected_event();
  // The selected event's arrows may act.
  bool arrows_active();
  // Whether the country sides with the player to move.
  bool sides_with_mover(const COUNTRY& c);
  // The point of a map position in the dialog (odd columns half a row lower).
  plat::Point projected(const MAP_POSITION& p, float dx, float dy);
  void draw_route(plat::Dc& target, const CONVOY_EVENT& e, plat::Color colour);
  void draw_submarine_markers(plat::Dc& target);
  void draw_hint() override;
  void clear_selection() override;
  void release_resources();

  std::shared_ptr<plat::Dc> activation_sprite_dc_;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
  std::shared_ptr<plat::Bitmap> activation_sprite_bitmap_;
  ref<window::SPRITE_ARRAY> activation_sprite_array_;
  std::vector<bool> failed_full_convoy_ = std::vector<bool>(46, false);
  std::vector<ref<CONVOY_EVENT>> convoy_event_list_;
  bool up_arrow_down_ = false;
  bool down_arrow_down_ = false;
};

}  // namespace qv7::game
