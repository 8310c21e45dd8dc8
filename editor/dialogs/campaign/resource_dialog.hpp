#pragma once
// The campaign's resource production table: the production points per
// strength point of ports, oil, mines, cities and capitals (0 .. 5), held
// scrambled in the campaign. A value's label ends with "*" while it differs
// from the editor's default table; Restore Defaults puts the whole default
// table back without a question. Every step is written at once.

#include <array>
#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class GroupBox;
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7::editor {

class RESOURCE_DIALOG : public DATA_DIALOG {
 public:
  static constexpr int value_count = 5;

  RESOURCE_DIALOG();
  ~RESOURCE_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::StaticText& label(int n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& restore_defaults() { return *button1_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::array<std::unique_ptr<plat::ScrollBar>, value_count> bars_;
  std::unique_ptr<plat::PushButton> id_ok_, button1_;
  std::array<std::unique_ptr<plat::NumberEdit>, value_count> edits_;
  std::unique_ptr<plat::GroupBox> group_;
  std::array<std::unique_ptr<plat::StaticText>, value_count> labels_;
  std::unique_ptr<plat::StaticText> legend_;

  void show_previously_entered_info();
  void set_scroll_bars();
  void mark(int n);
};

}  // namespace qv7::editor
