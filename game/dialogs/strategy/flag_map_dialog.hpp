#pragma once
// The base of the war map and the convoy map: the war map shown over the map
// dialog with country flags at their capitals, and a text box below it that
// describes the selected flag. It keeps the main window, the flag rectangles
// and the selection, the flag frames, the saved background of the text box,
// and the lost-surface check on timer 1.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace qv7 {
class COUNTRY;
class GAME;
class MAP_POSITION;
}  // namespace qv7

namespace qv7::game {

class MAIN_WINDOW;

class FLAG_MAP_DIALOG : public GAME_DIALOG {
 public:
  // Shows the map over its parent; returns when it has closed.
  void activate_dialog(plat::Window* main_window);

  plat::Rect map_rect();
  // Its background is saved at each paint and put back to clear the box.
  virtual plat::Rect text_box_rect() = 0;
  void draw_map_to_buffer();
  // Clears the selection: the hint shows again.
  void on_right_button_down(std::uint32_t keys, int x, int y) override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_destroy() override;

  // By country id 1..45: its flag's rectangle, empty without a flag; made
  // by the last draw_flags_to_buffer.
  const ref<ARRAY<plat::Rect>>& flag_rect_array() const { return flag_rect_array_; }
  std::int32_t last_flag_highlighted() const { return last_flag_highlighted_; }

 protected:
  static constexpr int surface_timer = 1;
  static constexpr std::uint32_t surface_check_period_ms = 75;

  // Names the dialog in its failures: "war map", "convoy map".
  virtual std::string map_name() const = 0;
  MAIN_WINDOW& main() const;
  // Takes the selected flag's drawing off the screen and empties the text box.
  virtual void clear_selection() = 0;
  // The hint under the map, drawn while no flag is selected.
  virtual void draw_hint() = 0;
  COUNTRY& country(std::int32_t id) const;

  // The start of the set-up: the parent dialog, the picture over it with
  // the menu buttons, and the flag frames.
  void set_up_flag_map(const std::string& picture);
  // The buffer that keeps the text box's background; the box depends on
  // the client size, so it is measured at the covered size.
  void make_text_box_buffer();
  // Covers the parent's client area; false while nothing may be drawn
  // (hidden, a fatal failure being reported, lost surfaces).
  bool fit_over_parent();
  // Under the wait cursor, which stays on: the parent's buffer behind the
  // picture, the play clock of a network game kept current, and the text
  // box's background saved.
  void compose_map_face();
  // Puts the saved background of the text box back into the buffer.
  void restore_text_box_in_buffer();
  // The flag's rectangle at a capital, moved in so that its frame stays
  // inside the map.
  static plat::Rect capital_flag_rect(const MAP_POSITION& capital, const plat::Rect& map, const GAME& game);
  // A country's flag sprite (a cell of the main window's flag sheet) with
  // its top-left corner at (x, y).
  void draw_flag_sprite(plat::Dc& target, std::int32_t x, std::int32_t y, std::int32_t cell);
  // A cell of the flag frames around the flag at r.
  void draw_flag_frame(plat::Dc& target, const plat::Rect& r, std::int32_t cell);
  // Stops the surface check and ends the dialog.
  void close_map(std::int32_t result);

  std::shared_ptr<plat::Dc> flag_highlights_sprite_dc_;
  std::shared_ptr<plat::Dc> buffer_dc_;
  std::shared_ptr<plat::Bitmap> flag_highlights_bitmap_;
  std::shared_ptr<plat::Bitmap> buffer_bitmap_;
  ref<window::SPRITE_ARRAY> flag_highlights_sprite_array_;
  ref<ARRAY<plat::Rect>> flag_rect_array_;
  GAME_DIALOG* parent_window_ = nullptr;
  MAIN_WINDOW* main_window_ = nullptr;
  bool flag_highlighted_ = false;
  std::int32_t last_flag_highlighted_ = -1;
};

}  // namespace qv7::game
