#pragma once
// The campaign's weather zones: each with a name, a climate and, per
// season, the land (clear, mud, snow) and sea (calm, storms, ice) trigger
// percentages in steps of 5, a group's up arrows stopping at a total of
// 100. The climate's rules are applied whenever a zone is shown: only
// temperate zones have land values, only frozen ones sea ice, and frozen
// winters are all ice. A listed zone is edited in place; a new zone enters
// the campaign with Add/Edit.

#include <array>
#include <memory>

#include "common/fwd.hpp"
#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class ComboBox;
class EditBox;
class GroupBox;
class ListBox;
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class WEATHER;
}

namespace qv7::editor {

class WEATHER_ZONE_DIALOG : public DATA_DIALOG {
 public:
  WEATHER_ZONE_DIALOG();
  ~WEATHER_ZONE_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  const ref<WEATHER>& current_weather() const { return current_weather_; }
  plat::ComboBox& climate() { return *combo_; }
  plat::ListBox& land_seasons() { return *list1_; }
  plat::ListBox& sea_seasons() { return *list2_; }
  plat::ListBox& zones() { return *list3_; }
  plat::EditBox& name() { return *edit7_; }
  // Percentage n: 1 .. 3 land, 4 .. 6 sea.
  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& add_edit() { return *button1_; }
  plat::PushButton& remove() { return *button2_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  ref<WEATHER> current_weather_;
  std::array<std::unique_ptr<plat::ScrollBar>, 6> bars_;
  std::unique_ptr<plat::ComboBox> combo_;
  std::unique_ptr<plat::PushButton> id_ok_, button1_, button2_;
  std::array<std::unique_ptr<plat::NumberEdit>, 6> edits_;
  std::unique_ptr<plat::EditBox> edit7_;
  std::unique_ptr<plat::ListBox> list1_, list2_, list3_;
  std::array<std::unique_ptr<plat::StaticText>, 12> labels_;
  std::array<std::unique_ptr<plat::GroupBox>, 2> frames_;

  void create_controls();
  void set_zone_type_combo();
  void set_primary_list();
  void set_secondary_list();
  void set_zone_list();
  void set_scroll_bars();
  void show_previously_entered_info();
  void new_weather();
  void enable_row(int n, bool enabled);
};

}  // namespace qv7::editor
