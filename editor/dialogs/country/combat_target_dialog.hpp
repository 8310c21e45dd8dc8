#pragma once
// The combat target dialog: per country and per combat target (the sixteen
// unit types and seven resource kinds) the nineteen attack, defence and
// general values, stepped by arrows within their ranges and stored at
// once; rows that do not apply to a target are disabled, and values that
// differ from the editor's defaults are marked "*". Opened from the country
// data dialog on the country it shows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/country/country_data_subdialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/group_box.hpp"

namespace qv7 {
class CAMPAIGN;
class COMBAT_TARGET_STRUCT;
}  // namespace qv7

namespace qv7::editor {

class COUNTRY_DATA_DIALOG;

class COMBAT_TARGET_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  static constexpr std::int32_t rows = 19;
  static constexpr std::int32_t targets = 23;

  void make(COUNTRY_DATA_DIALOG& parent);
  std::int32_t current_country() const { return current_country_; }

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> resource_names();
  ref<ARRAY<std::string>> unit_names();

  void setup_dialog() override;
  void set_country_list();
  void set_target_list();
  void show_previously_entered_info();
  void set_scroll_bars();
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar);
  void on_menu_command(int id) override;

  plat::FocusListBox& combat_target_list1() { return *targets_; }
  plat::FocusListBox& combat_target_list2() { return *countries_; }
  plat::DigitEdit& edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::SpinBar& scrollbar(std::int32_t n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::WrappedLabel& label(std::int32_t n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 1;
  std::unique_ptr<plat::FocusListBox> targets_, countries_;
  std::array<std::unique_ptr<plat::DigitEdit>, rows> edits_;
  std::array<std::unique_ptr<plat::SpinBar>, rows> bars_;
  std::array<std::unique_ptr<plat::WrappedLabel>, rows> labels_;
  std::array<std::unique_ptr<plat::GroupBox>, 4> groups_;
  std::unique_ptr<plat::WrappedLabel> legend_;
  std::unique_ptr<plat::PushButton> restore_, id_ok_;

  COMBAT_TARGET_STRUCT& target() const;
  void update_mark(std::int32_t n);
};

}  // namespace qv7::editor
