#pragma once
// The campaign's terrain defence table: for clear ground, five terrain
// kinds and seven resource kinds, seven defence bonuses (-1 .. 8) and the
// maximum entrenchment (0 .. 8). A value's label ends with "*" while it
// differs from the editor's default table; Restore Defaults puts the whole
// default table back without a question. Every step is written into the
// campaign at once.

#include <array>
#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class GroupBox;
class ListBox;
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class TERRAIN_STRUCT;
}

namespace qv7::editor {

class TERRAIN_DIALOG : public DATA_DIALOG {
 public:
  static constexpr int value_count = 8;
  static constexpr int entry_count = 13;

  TERRAIN_DIALOG();
  ~TERRAIN_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  plat::ListBox& kinds() { return *list1_; }
  // Value n (1 .. 8): its box, arrows and label.
  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::StaticText& label(int n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& restore_defaults() { return *button1_; }

  // Value n of a record, decoded; and its setter.
  static std::int32_t value(const TERRAIN_STRUCT& entry, int n);
  static void set_value(TERRAIN_STRUCT& entry, int n, std::int32_t v);

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::array<std::unique_ptr<plat::ScrollBar>, value_count> bars_;
  std::unique_ptr<plat::PushButton> id_ok_, button1_;
  std::array<std::unique_ptr<plat::NumberEdit>, value_count> edits_;
  std::unique_ptr<plat::ListBox> list1_;
  std::array<std::unique_ptr<plat::GroupBox>, 2> groups_;
  std::array<std::unique_ptr<plat::StaticText>, value_count> labels_;
  std::unique_ptr<plat::StaticText> legend_;

  void set_terrain_list();
  void show_previously_entered_info();
  void set_scroll_bars();
  TERRAIN_STRUCT& shown_entry() const;
  const TERRAIN_STRUCT& default_entry() const;
  void mark(int n);
};

}  // namespace qv7::editor
