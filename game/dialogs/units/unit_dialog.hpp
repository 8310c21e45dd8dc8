#pragma once
// What the purchase, new units, reinforce and fortify dialogs share: the
// main window they cover and pay through, the surface check on timer 1 and
// on every focus, the buttons with an unavailable state (cell 4, which the
// mouse neither highlights nor presses), the closing sequence, the arrow
// pictures, and the pieces of the unit panel: surface cells drawn through a
// temporary context, the counter plate, the level marks, the unit text line
// and the experience medals.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"

namespace plat {
class Surface;
}

namespace qv7 {
class CAMPAIGN;
class COUNTRY;
class GAME;
class RESOURCE;
class TILE;
class UNIT;
}  // namespace qv7

namespace qv7::window {
class SPRITE;
}

namespace qv7::game {

class MAIN_WINDOW;

class UNIT_DIALOG : public GAME_DIALOG {
 public:
  static constexpr int surface_timer = 1;
  static constexpr std::uint32_t surface_check_period_ms = 75;
  static constexpr std::int32_t button_unavailable = 4;
  // The level sheet holds values 1 to 5 of each kind of level.
  static constexpr std::int32_t highest_level_mark = 5;

  void on_set_focus() override;
  void on_timer(int id) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  void on_destroy() override;
  // Sends the dialog's cancelling command.
  virtual void close_dialog();

  MAIN_WINDOW* parent_window() const { return parent_window_; }
  // Whether any context or bitmap of a showing is still held.
  bool holds_drawing_resources() const;

  // --- rules of the unit panel, shared by the dialogs and their tests ---
  // The colour column 1..8 of plates, level marks and strength plates: a
  // major power's unit takes its controller's, a minor's 8 when its country
  // is Axis, else 7.
  static std::int32_t unit_nation(const CAMPAIGN& campaign, const UNIT& unit);
  // The medal row 1..7: the controller for countries below 8, else 7.
  static std::int32_t medal_nation(const UNIT& unit);
  // The counter sheet cell for the counter styles, 0 for none.
  static std::int32_t counter_cell(std::int32_t nation, const UNIT& unit, std::int32_t land_style,
                                   std::int32_t naval_style);
  // The level sheet cell of value v of a kind (base -8, 32 or 72), 0 when
  // nothing is drawn: values below 1 and above the sheet's five rows.
  static std::int32_t level_mark_cell(std::int32_t value, std::int32_t base, std::int32_t nation);
  // " " + name + " " + type + " (" + country + ")", without the name when
  // there is none, and without the type for a named transport when
  // transports_without_type.
  static std::string unit_text(const std::string& name, const std::string& type, const std::string& country,
                               std::int32_t unit_id, bool transports_without_type);

 protected:
  // The dialog's cancelling command: 40002 unless said otherwise.
  virtual int cancel_command() const { return 40002; }
  // The number of buttons that use the unavailable state.
  virtual std::int32_t button_state(std::int32_t) const { return 0; }
  // Whether the dialog's window is still up (a command may have ended it).
  bool window_open() const { return exists() && client_dc_ != nullptr; }

  // The common first steps of a set-up: the parent as main window, the map
  // drawn behind, the dialog's screen and buffer contexts, its picture and
  // button sheet (cells of the size given).
  void set_up_unit_dialog(const std::string& picture, const std::string& sheet, std::int32_t cell_width,
                          std::int32_t cell_height);
  // The five arrow-pair pictures.
  void load_arrow_pictures();
  // The closing sequence: the timers stopped, 1 x 1, resources released,
  // the modal loop ended with the result.
  void close_with(std::int32_t result);
  // The dialog's own contexts and bitmaps, released before the common ones.
  virtual void release_resources();

  MAIN_WINDOW& main_window() const;
  GAME& game() const;
  CAMPAIGN& campaign() const;
  COUNTRY& country(std::int32_t id) const;
  ref<ARRAY<std::string>> country_names() const;
  ref<ARRAY<std::string>> unit_names() const;
  std::string text_of(const char* key) const;
  void play_menu_selection_sound();

  // A w x h cell of one of the main window's sheets, copied through a
  // temporary context into the target at (x, y), transparently (the cell's
  // top-left colour) or opaquely; nothing while a surface is lost.
  void draw_sheet_cell(plat::Dc& target, const std::shared_ptr<plat::Surface>& sheet,
                       const ref<window::SPRITE_ARRAY>& cells, std::int32_t cell, std::int32_t w, std::int32_t h,
                       std::int32_t x, std::int32_t y, bool transparent);
  void draw_counter_plate(plat::Dc& target, const UNIT& unit, std::int32_t x, std::int32_t y);
  // The three level marks at their points.
  void draw_level_marks(plat::Dc& target, const UNIT& unit, plat::Point level, plat::Point auxilary_1,
                        plat::Point auxilary_2);
  // The 3D flag behind, the figure, and the military flag in front of a
  // minor country's headquarters.
  void draw_unit_figure(plat::Dc& target, const UNIT& unit, plat::Point three_d_flag, plat::Point figure,
                        plat::Point military_flag);
  // Five medals for the experience at the rectangle's corner, or with the
  // medals switched off the text " " + experience + value text.
  void draw_experience_line(plat::Dc& target, const plat::Rect& place, const UNIT& unit, float experience);
  // A resource's level in the buffer: the control marker of its tile
  // (none without a tile or a marker colour) with the level number over it.
  void draw_resource_level_mark(const RESOURCE& resource, const TILE* tile);
  // A picture at its own size on the screen.
  void draw_picture_to_screen(const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y);
  // The arrow pair picture for both ends: both reached or neither the plain
  // one, the upper end the "a" one, the lower end the "b" one.
  const std::shared_ptr<plat::Bitmap>& arrows_picture(bool upper_end, bool lower_end) const;

  MAIN_WINDOW* parent_window_ = nullptr;
  std::shared_ptr<plat::Bitmap> small_arrows_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_arrowsb_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowa_bitmap_;
  std::shared_ptr<plat::Bitmap> small_down_arrowb_bitmap_;
};

}  // namespace qv7::game
