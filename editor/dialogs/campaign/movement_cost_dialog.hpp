#pragma once
// The campaign's movement cost table: the extra cost of forest, mountain,
// marsh and depression (-1 .. 8, -1 shown by its localized text) and the
// river crossing, zone of control and blitz penalties (0 .. 8). A value's
// label ends with "*" while it differs from the editor's default table;
// Restore Defaults puts the whole default table back without a question.
// Every step is written into the campaign at once.

#include <array>
#include <memory>
#include <string>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class GroupBox;
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7::editor {

class MOVEMENT_COST_DIALOG : public DATA_DIALOG {
 public:
  static constexpr int value_count = 7;

  MOVEMENT_COST_DIALOG();
  ~MOVEMENT_COST_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::StaticText& label(int n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& restore_defaults() { return *button1_; }

  // A cost as its box shows it: the localized "impassable" text below 0,
  // "0", or "+ " and the number.
  std::string shown_form(std::int32_t value) const;

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::array<std::unique_ptr<plat::ScrollBar>, value_count> bars_;
  std::unique_ptr<plat::PushButton> id_ok_, button1_;
  std::array<std::unique_ptr<plat::NumberEdit>, value_count> edits_;
  std::unique_ptr<plat::GroupBox> group_;
  std::array<std::unique_ptr<plat::StaticText>, value_count> labels_;
  std::unique_ptr<plat::StaticText> legend_;

  void set_scroll_bars();
  void show_previously_entered_info();
  void mark(int n);
};

}  // namespace qv7::editor
