#pragma once
// The campaign's turn and economy settings: seasonal or daily turns and
// their length, alternate or simultaneous turns, whether production points
// are collected at all ("None" checked: not collected) and whether their
// collection is normalized over a period. Every click is written into the
// campaign at once; stored days outside 1 .. 365 are held within that range
// as soon as the dialog opens.

#include <array>
#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class CheckBox;
class GroupBox;
class NumberEdit;
class PushButton;
class RadioButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class ECONOMY;
}

namespace qv7::editor {

class ECONOMY_DIALOG : public DATA_DIALOG {
 public:
  ECONOMY_DIALOG();
  ~ECONOMY_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  // Bars and edits: 1 the days per turn, 2 the normalization period.
  plat::ScrollBar& scroll_bar(int n) { return *(n == 1 ? bar1_ : bar2_); }
  plat::NumberEdit& edit(int n) { return *(n == 1 ? edit1_ : edit2_); }
  plat::RadioButton& radio(int n) { return *radios_.at(static_cast<std::size_t>(n - 1)); }
  plat::CheckBox& none() { return *check1_; }
  plat::CheckBox& normalized() { return *check2_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::unique_ptr<plat::ScrollBar> bar1_, bar2_;
  std::unique_ptr<plat::CheckBox> check1_, check2_;
  std::array<std::unique_ptr<plat::RadioButton>, 4> radios_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::NumberEdit> edit1_, edit2_;
  std::array<std::unique_ptr<plat::GroupBox>, 3> groups_;
  std::array<std::unique_ptr<plat::StaticText>, 2> labels_;

  ECONOMY& economy() const;
  void show_previously_entered_info();
};

}  // namespace qv7::editor
