#pragma once
// The unit cost dialog: per country the purchase cost in production points
// of unit types 0 to 13, each stored the moment a number stands in its
// field, the names of costs that differ from the editor's defaults marked
// with "*". Opened from the country data dialog on the country it shows.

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
}

namespace qv7::editor {

class COUNTRY_DATA_DIALOG;

class COST_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  static constexpr std::int32_t rows = 14;

  void make(COUNTRY_DATA_DIALOG& parent);
  std::int32_t current_country() const { return current_country_; }

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> unit_names();

  void setup_dialog() override;
  void set_country_list();
  void show_previously_entered_info();
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;

  plat::FocusListBox& cost_list1() { return *list_; }
  plat::DigitEdit& edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::WrappedLabel& label(std::int32_t n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 1;
  std::unique_ptr<plat::FocusListBox> list_;
  std::array<std::unique_ptr<plat::DigitEdit>, rows> edits_;
  std::array<std::unique_ptr<plat::WrappedLabel>, rows> labels_;
  std::unique_ptr<plat::GroupBox> group1_, group2_;
  std::unique_ptr<plat::WrappedLabel> legend_;
  std::unique_ptr<plat::PushButton> restore_, id_ok_;

  void update_mark(std::int32_t n);
};

}  // namespace qv7::editor
