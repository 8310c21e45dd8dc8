#pragma once
// A dialog that draws everything itself on the empty dialog template 104,
// with the game's fonts, colours and text routine: its picture drawn centred
// over the window it covers, and sprite buttons from a shared button sheet.
//
// The button protocol: a move over a button highlights it (picture 2) and a
// move off it draws it normal (picture 1) and cancels a press; a press
// draws it pressed (picture 3) with the click sound; a release runs its
// command only over the button pressed. Rectangle tests are strict: a
// point on a button's edge is outside.

#include <cstdint>
#include <memory>
#include <string>

#include "common/core/array.hpp"
#include "game/dialogs/base/modal_dialog.hpp"
#include "game/initialization/draw_text_routines.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/fonts.hpp"
#include "platform/gfx/rect.hpp"
#include "window/sprite_array.hpp"

namespace plat {
class Bitmap;
class Dc;
}  // namespace plat

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW;
class MAIN_WINDOW;
class MAIN_INITIALIZATION_WINDOW;

class GAME_DIALOG : public MODAL_DIALOG, public FONTS, public FONT_COLORS, public DRAW_TEXT_ROUTINES {
 public:
  static constexpr std::int32_t dialog_template = 104;
  // Button pictures: the cells of the sheet.
  static constexpr std::int32_t button_normal = 1;
  static constexpr std::int32_t button_highlighted = 2;
  static constexpr std::int32_t button_pressed = 3;

  void make(plat::Window* parent);

  // Strictly inside: left < x < right and top < y < bottom.
  static bool mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y);
  // Cell `picture` of the sheet at the top-left corner of button b's
  // rectangle, on the screen or into the back buffer.
  void draw_button_to_screen(std::int32_t button, std::int32_t picture);
  void draw_button_to_buffer(std::int32_t button, std::int32_t picture);

  // The button rectangles, indexed from 0, computed anew at every call.
  virtual ref<ARRAY<plat::Rect>> button_rectangle_array();
  // The command of a button, 0 for a number without a button.
  virtual std::int32_t return_button_menu_constant(std::int32_t button);

  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  // Releases the contexts and bitmaps that are attached; a second call
  // does nothing.
  void on_destroy() override;

  const std::shared_ptr<plat::Dc>& client_dc_of_dialog() const { return client_dc_; }
  const std::shared_ptr<plat::Dc>& client_buffer_dc() const { return client_buffer_dc_; }
  const std::shared_ptr<plat::Bitmap>& dialog_bitmap() const { return dialog_bitmap_; }
  std::int32_t last_button_down() const { return last_button_down_; }
  std::int32_t last_button_highlighted() const { return last_button_highlighted_; }

 protected:
  // The class name in lower case, the first part of every failure label.
  virtual std::string class_label() const { return "game_dialog"; }
  [[noreturn]] void rescue_feature(const std::string& feature) { rescue(class_label() + ": " + feature); }

  // Before a dialog covers the main window: with a game shown, the map is
  // drawn to the screen and the screen copied into the window's buffer (a
  // joined game whose side's password is not proven yet has the blank
  // screen drawn instead); the window's dialog flag is set.
  static void cover_main_window(MAIN_WINDOW& main_window);
  // The main screen's help line. Once this dialog has painted it covers the
  // main window's whole client area, line included, so the line is drawn
  // over the dialog as well, on its copy of the main window's picture.
  void draw_main_menu_help_line(MAIN_INITIALIZATION_WINDOW& window, const std::string& text);
  // The common set-up: 1 x 1 at (0, 0), the screen and buffer contexts (the
  // buffer as large as the covered window's client area), the picture, the
  // button sheet cut into cells, no button down or highlighted.
  void set_up_game_dialog(plat::Window& covered, const GAME_INITIALIZATION_WINDOW& paths,
                          const std::string& picture, const std::string& sheet, std::int32_t cell_width,
                          std::int32_t cell_height);
  // The common start of a paint: over the covered window's client area,
  // wait cursor, the covered window's buffer behind the picture, every
  // button normal, all in the buffer.
  void compose_face(plat::Window& covered, plat::Dc& covered_buffer);
  // The buffer to the screen.
  void show_face();
  // Whether any context or bitmap of the common set-up is still held.
  bool holds_face_resources() const;
  // The background of a face: the covered window's buffer (the area's
  // size) with the picture at its place over it, in the dialog's buffer,
  // which is returned for the rest of the face.
  plat::Dc& lay_picture_over(const plat::Dc* covered_buffer, const plat::Rect& area);
  // A context of its own for a box of the face, with a new bitmap of the
  // box's size.
  static void make_box_buffer(const plat::Rect& box, std::shared_ptr<plat::Bitmap>& bitmap,
                              std::shared_ptr<plat::Dc>& dc);
  // Keeps the box of the buffer in its own context, so that the box can be
  // drawn anew later from the face's background.
  static void save_box(plat::Dc& buffer, plat::Dc& background, const plat::Rect& box);
  // Puts the kept background back under the box, to draw it anew.
  static void restore_box(plat::Dc& buffer, const plat::Dc* background, const plat::Rect& box);
  // The picture's top-left corner: each half truncated separately.
  std::int32_t picture_left();
  std::int32_t picture_top();
  // A button at the foot of the picture: left and right are added to the
  // middle of the client area, top and bottom to the picture's bottom edge.
  // That edge is half the client height plus half the picture height, each
  // truncated, which can lie a pixel off picture_top() plus the height.
  plat::Rect foot_button_rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // The lost-surface check of the dialogs with a timer (on each tick of
  // timer 1 and when they get the focus): while no fatal failure is being
  // reported, the display may be drawn to and a surface of the main window
  // has been lost, the surfaces are restored and the maps redrawn under the
  // wait cursor, and the dialog is painted again.
  void restore_lost_surfaces_of_main_window();
  // The main window at the root of the parents; a failure when there is none.
  GAME_INITIALIZATION_WINDOW& main_game_window() const;

  std::shared_ptr<plat::Dc> client_dc_;
  std::shared_ptr<plat::Dc> client_buffer_dc_;
  std::shared_ptr<plat::Dc> buttons_sprite_dc_;
  std::shared_ptr<plat::Bitmap> dialog_bitmap_;
  std::shared_ptr<plat::Bitmap> client_buffer_bitmap_;
  std::shared_ptr<plat::Bitmap> buttons_sprite_bitmap_;
  ref<window::SPRITE_ARRAY> buttons_sprite_array_;
  std::string execution_path_;
  std::int32_t last_button_down_ = -1;
  std::int32_t last_button_highlighted_ = -1;

 private:
  void draw_button(plat::Dc& target, std::int32_t button, std::int32_t picture);
};

}  // namespace qv7::game
