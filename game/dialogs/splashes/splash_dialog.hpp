#pragma once
// The base of the timed pop-ups that cover the main window: no buttons; a
// pop-up closes after `delay` milliseconds counted in 55 ms ticks of its
// timer 1 (at the first tick n with 55 n > delay), or at once with result 1
// at a click, a double click or a key, or with result 2 by command 40002.
// The keys pressed just after it closed by itself reach no window.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/modal_dialog.hpp"
#include "game/initialization/draw_text_routines.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/fonts.hpp"

namespace plat {
class Bitmap;
class Dc;
}  // namespace plat

namespace qv7::game {

class MAIN_WINDOW;

class SPLASH_DIALOG : public MODAL_DIALOG, public FONTS, public FONT_COLORS, public DRAW_TEXT_ROUTINES {
 public:
  static constexpr std::int32_t dialog_template = 104;
  static constexpr std::int32_t tick_period = 55;
  // How long after closing by itself the pop-up takes the presses made,
  // and the clicks and Returns after the next box's first paint (the
  // letters typed then are the box's): less than a player needs to see it
  // gone and the next box come.
  static constexpr std::uint32_t aimed_press_time = 500;

  void make(plat::Window* parent);

  // The base part of every pop-up's set-up, its last step: the main
  // window's picture into its buffer, its dialog flag, the focus, the tick
  // count from 0 and timer 1.
  void setup_dialog() override;
  void on_timer(int id) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_menu_command(int id) override;
  // Releases the contexts and bitmaps that are attached; a second call
  // does nothing.
  void on_destroy() override;

  MAIN_WINDOW* parent_window() const { return parent_window_; }
  std::int32_t delay() const { return delay_; }
  std::int32_t delay_ticks() const { return delay_ticks_; }
  const std::shared_ptr<plat::Bitmap>& dialog_bitmap() const { return dialog_bitmap_; }
  const std::shared_ptr<plat::Dc>& client_dc_of_splash() const { return client_dc_; }

 protected:
  virtual std::string class_label() const { return "splash_dialog"; }
  [[noreturn]] void rescue_feature(const std::string& feature) { rescue(class_label() + ": " + feature); }

  // The start of every activation: the main window (the parent when it is
  // one), the program folder from it and the delay.
  void begin_activation(std::int32_t delay);
  // Shows the pop-up until its delay runs out or it is dismissed; a
  // self-played game, which nobody watches, goes on at once.
  void show_for_delay();
  // The heirs' first set-up steps: 1 x 1 at (0, 0), the screen context and
  // a buffer as large as the main window's client area.
  void make_client_resources();
  std::shared_ptr<plat::Bitmap> load_picture(const std::string& name);
  MAIN_WINDOW& main_window() const;
  // The heirs' first paint steps: over the main window's client area, with
  // its buffered picture copied into the buffer.
  void cover_with_main_picture();
  // The buffer to the screen.
  void show_buffer();
  // A flag of the main window's sheet, opaque, at (x, y) of the screen;
  // nothing for an id outside 1..45.
  void draw_flag_to_screen(std::int32_t country_id, std::int32_t x, std::int32_t y);

  std::shared_ptr<plat::Dc> client_dc_;
  std::shared_ptr<plat::Dc> client_buffer_dc_;
  std::shared_ptr<plat::Bitmap> dialog_bitmap_;
  std::shared_ptr<plat::Bitmap> client_buffer_bitmap_;
  std::string execution_path_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::int32_t delay_ = 0;
  std::int32_t delay_ticks_ = 0;
};

}  // namespace qv7::game
