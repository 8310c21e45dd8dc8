#pragma once
// Moves a band of whole columns sideways, or a band of whole rows up or
// down, with everything on them: map layers, capitals, industrial centres,
// initial units and the script positions; then stores the campaign and
// writes its map data text. Each axis has three up-down values: the
// distance, the first and the last column (row) of the band. A band that
// covers the whole axis cannot move; narrowing one axis locks the other.
// A preview shows the mini map with the band and the strip it will cover.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class NumberEdit;
class PushButton;
class StaticText;
class UpDown;
}  // namespace plat

namespace qv7::editor {

class SHIFT_MAP_DIALOG : public DATA_DIALOG {
 public:
  SHIFT_MAP_DIALOG();
  ~SHIFT_MAP_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_paint() override;
  void on_set_focus() override;
  void on_timer(int id) override;

  // Values 1 .. 6: x distance, first and last column, y distance, first and
  // last row.
  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::UpDown& spin(int n) { return *spins_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& x_button() { return *x_button_; }
  plat::PushButton& y_button() { return *y_button_; }
  // The preview's area in client pixels (280 x 105).
  plat::Rect preview_rect() const;
  // The warning text of a shift along x (true) or y.
  std::string warning_text(bool x_axis, std::int32_t amount, std::int32_t first, std::int32_t last) const;

  void draw_mini_map_to_screen();

 private:
  std::unique_ptr<plat::PushButton> id_cancel_, x_button_, y_button_;
  std::array<std::unique_ptr<plat::NumberEdit>, 6> edits_;
  std::array<std::unique_ptr<plat::UpDown>, 6> spins_;
  std::array<std::unique_ptr<plat::StaticText>, 6> labels_;
  bool set_up_ = false;

  // The band and distance logic of one axis: k = 0 for x (values 1 .. 3),
  // 3 for y (values 4 .. 6).
  void band_changed(std::size_t k, plat::Window& control);
  std::optional<std::int32_t> value(std::size_t index) const;
  void shift(bool x_axis);
  // The first of the campaign file and its script files that may not be
  // written; none when the shift may write them all.
  std::optional<std::string> unwritable_file() const;
  void restore_surfaces(bool raise_main_window);
};

}  // namespace qv7::editor
