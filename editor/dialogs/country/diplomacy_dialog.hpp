#pragma once
// The diplomacy dialog: one major power's diplomacy record at a time (its
// chit limit, influence costs, influence and bonus ranges and the chits it
// placed in each country), stepped by arrows and stored at once, with the
// chosen country's alignment, activation and net effect beside them.
// Opened from the country data dialog.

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
class DIPLOMACY;
}  // namespace qv7

namespace qv7::editor {

class COUNTRY_DATA_DIALOG;

class DIPLOMACY_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  static constexpr std::int32_t rows = 12;

  void make(COUNTRY_DATA_DIALOG& parent);
  std::int32_t current_minor() const { return current_minor_; }

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> political_alignment_names();

  void setup_dialog() override;
  void set_major_list();
  void set_country_list();
  void set_scroll_bars();
  void show_previously_entered_info();
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar);
  void on_menu_command(int id) override;

  plat::FocusListBox& diplomacy_list1() { return *majors_; }
  plat::FocusListBox& diplomacy_list2() { return *countries_; }
  plat::DigitEdit& edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::SpinBar& scrollbar(std::int32_t n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  // diplomacy_static1 .. diplomacy_static18.
  plat::Window& static_control(std::int32_t n);
  std::string static_text(std::int32_t n);

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_minor_ = 1;
  std::unique_ptr<plat::FocusListBox> majors_, countries_;
  std::array<std::unique_ptr<plat::DigitEdit>, rows> edits_;
  std::array<std::unique_ptr<plat::SpinBar>, rows> bars_;
  std::array<std::unique_ptr<plat::GroupBox>, 4> groups_;     // statics 1, 2, 3, 7
  std::array<std::unique_ptr<plat::WrappedLabel>, 14> labels_;  // statics 4-6, 8-18
  std::unique_ptr<plat::PushButton> id_ok_;

  DIPLOMACY& diplomacy() const;
  void set_static_text(std::int32_t n, const std::string& text);
  void show_net_effect();
  void show_free_chits();
  std::int32_t row_of(const plat::Window& control, bool bars) const;
};

}  // namespace qv7::editor
