#pragma once
// The unit build dialog: per country the build limits of unit types 0 to
// 13, which never go below the units of the type on the map, and the name
// lists of unit types 0 to 12 (headquarters names with their ratings),
// edited in place and marked against the editor's defaults. Opened from the
// country data dialog on the country it shows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "editor/dialogs/country/country_data_subdialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/group_box.hpp"

namespace qv7 {
class CAMPAIGN;
class HQ_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class COUNTRY_DATA_DIALOG;

class UNIT_BUILD_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  static constexpr std::int32_t limit_rows = 14;
  using NAME_LIST = SORTED_TWO_WAY_LIST<std::string>;
  using HQ_LIST = SORTED_TWO_WAY_LIST<HQ_STRUCT>;

  void make(COUNTRY_DATA_DIALOG& parent);
  std::int32_t current_country() const { return current_country_; }

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> unit_names();

  void setup_dialog() override;
  void set_country_list();
  void set_unit_list();
  void show_previously_entered_info();
  void set_scroll_bars();
  // Whether an entry of the list bears the (scrambled) name; the rating
  // takes no part.
  static bool has_hq(const HQ_LIST& list, const std::string& name);
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar);
  void on_menu_command(int id) override;
  // The first unit on the map, row by row, of the country and type that
  // bears the (scrambled) name; Void when none does.
  ref<UNIT> matching_unit_name_on_map(std::int32_t country_id, std::int32_t unit_id, const std::string& name);

  plat::FocusListBox& country_list() { return *country_list_; }
  plat::FocusListBox& unit_list() { return *unit_list_; }
  plat::MultiListBox& name_list() { return *name_list_; }
  plat::EditBox& name_edit() { return *name_edit_; }
  plat::DigitEdit& rating_edit() { return *rating_edit_; }
  plat::SpinBar& rating_scrollbar() { return *rating_bar_; }
  plat::DigitEdit& edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::SpinBar& scrollbar(std::int32_t n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::WrappedLabel& label(std::int32_t n) { return *labels_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& add_button() { return *add_; }
  plat::PushButton& remove_button() { return *remove_; }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 1;
  ref<NAME_LIST> current_name_list_;
  ref<HQ_LIST> current_hq_list_;
  std::unique_ptr<plat::FocusListBox> country_list_, unit_list_;
  std::unique_ptr<plat::MultiListBox> name_list_;
  std::array<std::unique_ptr<plat::DigitEdit>, limit_rows> edits_;
  std::array<std::unique_ptr<plat::SpinBar>, limit_rows> bars_;
  std::array<std::unique_ptr<plat::WrappedLabel>, limit_rows> labels_;
  std::unique_ptr<plat::EditBox> name_edit_;
  std::unique_ptr<plat::DigitEdit> rating_edit_;
  std::unique_ptr<plat::SpinBar> rating_bar_;
  std::array<std::unique_ptr<plat::GroupBox>, 3> groups_;
  std::array<std::unique_ptr<plat::WrappedLabel>, 4> captions_;
  std::unique_ptr<plat::PushButton> add_, remove_, reset_, id_ok_;

  void warn(const std::string& key);
  void lists_changed();
  void add_or_replace();
  void remove_names();
  void names_selected();
  void restore_defaults();
  void rename_unit(std::int32_t unit_id, const std::string& old_name, const std::string& new_name);
};

}  // namespace qv7::editor
