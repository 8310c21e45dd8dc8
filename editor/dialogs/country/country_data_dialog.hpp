#pragma once
// The country data dialog: one country at a time, its alignment, parents,
// occupier, status, unit facing, eight values, capitals and industrial
// centres; every change is written into the campaign's country at once.
// It opens the country's sub-dialogs, each made once with this dialog as
// parent, and keeps the rules that hold dependent countries consistent.
//
// Sources by topic: make and holders here, set-up and display (_setup),
// notification dispatch and political status (_notify), values, city lists
// and buttons (_values), list fillers, arrows and the unit sample (_lists),
// dependency rules (_dependencies).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/group_box.hpp"

namespace qv7 {
class CAMPAIGN;
class COUNTRY;
class MAP_POSITION;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class COST_DIALOG;
class COMBAT_TARGET_DIALOG;
class DELAY_DIALOG;
class DIPLOMACY_DIALOG;
class UNIT_BUILD_DIALOG;
class PRODUCTION_QUEUE_DIALOG;
class RESEARCH_DIALOG;

class COUNTRY_DATA_DIALOG : public EDITOR_DIALOG {
 public:
  static constexpr std::int32_t value_rows = 8;
  static constexpr std::int32_t activation_row = 7;

  // Binds the dialog to template 117; the parent is the editor window.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  COMPOSITE_EDITOR_WINDOW* parent_window() const { return parent_window_; }
  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  std::int32_t current_country() const { return current_country_; }
  // The row of the country list selected last; the production queue opens
  // on it.
  std::int32_t country_list_selection() const { return country_list_selection_; }
  // What the sub-dialogs read, set directly when they are used without the
  // country list.
  void set_campaign(const ref<CAMPAIGN>& campaign) { campaign_ = campaign; }
  void set_current_country(std::int32_t id) { current_country_ = id; }
  void set_country_list_selection(std::int32_t row) { country_list_selection_ = row; }
  // The shown country (item current_country of the campaign).
  COUNTRY& country() const;

  // --- sub-dialogs, each made once with this dialog as parent ---
  UNIT_BUILD_DIALOG& unit_build_dialog();
  COST_DIALOG& cost_dialog();
  DELAY_DIALOG& delay_dialog();
  COMBAT_TARGET_DIALOG& combat_target_dialog();
  RESEARCH_DIALOG& research_dialog();
  DIPLOMACY_DIALOG& diplomacy_dialog();
  PRODUCTION_QUEUE_DIALOG& production_queue_dialog();

  // --- name tables ---
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> resource_names();
  ref<ARRAY<std::string>> political_alignment_names();
  ref<ARRAY<std::string>> build_flag_names();
  ref<ARRAY<std::string>> scorched_earth_flag_names();

  // --- set-up and display ---
  void setup_dialog() override;
  void show_previously_entered_info();
  void on_ok();
  void on_cancel();
  void on_timer(int id) override;
  void on_set_focus() override;
  void on_menu_command(int id) override;
  bool is_three_d_units() const { return is_three_d_units_; }

  // --- notifications ---
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  // The arrows of the value rows (codes SB_LINEUP and SB_LINEDOWN).
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar);

  // --- list fillers ---
  void set_country_list();
  void set_alignment_combo();
  void set_build_restrictions_combo();
  void set_scorched_earth_combo();
  void set_occupier_combo();
  void set_allied_parent_combo();
  void set_axis_parent_combo();
  void set_capital_list();
  void set_industrial_center_list();
  void set_city_list1();
  void set_city_list2();
  void draw_unit_orientation();
  void on_paint() override;

  // --- dependency rules ---
  std::vector<std::int32_t> parent_dependancy_list(std::int32_t id);
  void reset_parent_dependancy_list(std::int32_t id);
  std::vector<std::int32_t> occupier_dependancy_list(std::int32_t id, bool leave_annexed_out);
  void reset_occupier_dependancy_list(std::int32_t id, bool leave_annexed_out);
  std::int32_t number_of_allied_majors();
  std::int32_t number_of_axis_majors();
  void set_update_list();
  void reset_original_country_array();
  const std::vector<std::int32_t>& update_list() const { return update_list_; }
  const ref<ARRAY<ref<COUNTRY>>>& original_country_array() const { return original_country_array_; }

  // --- controls of the open dialog ---
  plat::FocusListBox& country_data_list1() { return *list1_; }
  plat::MultiListBox& city_list(std::int32_t n) { return *lists_.at(static_cast<std::size_t>(n - 2)); }
  plat::DropDownList& combo(std::int32_t n) { return *combos_.at(static_cast<std::size_t>(n - 1)); }
  plat::CheckBox& check(std::int32_t n) { return *checks_.at(static_cast<std::size_t>(n - 1)); }
  plat::DigitEdit& edit(std::int32_t row) { return *edits_.at(static_cast<std::size_t>(row - 1)); }
  plat::SpinBar& scrollbar(std::int32_t row) { return *bars_.at(static_cast<std::size_t>(row - 1)); }
  plat::WrappedLabel& label(std::int32_t n) { return *labels_.at(static_cast<std::size_t>(n - 8)); }
  plat::GroupBox& group(std::int32_t n) { return *groups_.at(static_cast<std::size_t>(n - 1)); }
  plat::PushButton& button(std::int32_t n) { return *buttons_.at(static_cast<std::size_t>(n - 1)); }
  const std::vector<std::int32_t>& occupier_data_list() const { return occupier_data_list_; }
  const std::vector<std::int32_t>& allied_parent_data_list() const { return allied_parent_data_list_; }
  const std::vector<std::int32_t>& axis_parent_data_list() const { return axis_parent_data_list_; }
  const std::vector<std::pair<std::int32_t, std::int32_t>>& current_city_list1() const { return current_city_list1_; }
  const std::vector<std::pair<std::int32_t, std::int32_t>>& current_city_list2() const { return current_city_list2_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 1;
  std::int32_t country_list_selection_ = 0;
  bool is_three_d_units_ = false;
  ref<ARRAY<ref<COUNTRY>>> original_country_array_;
  std::vector<std::int32_t> update_list_;
  std::vector<std::int32_t> occupier_data_list_;
  std::vector<std::int32_t> allied_parent_data_list_;
  std::vector<std::int32_t> axis_parent_data_list_;
  std::vector<std::pair<std::int32_t, std::int32_t>> current_city_list1_;
  std::vector<std::pair<std::int32_t, std::int32_t>> current_city_list2_;
  // Set while the arrows write a value after asking warning 1 themselves.
  bool activation_warning_asked_ = false;

  std::unique_ptr<plat::FocusListBox> list1_;
  std::array<std::unique_ptr<plat::MultiListBox>, 4> lists_;
  std::array<std::unique_ptr<plat::DropDownList>, 6> combos_;
  std::array<std::unique_ptr<plat::CheckBox>, 5> checks_;
  std::array<std::unique_ptr<plat::DigitEdit>, value_rows> edits_;
  std::array<std::unique_ptr<plat::SpinBar>, value_rows> bars_;
  std::array<std::unique_ptr<plat::GroupBox>, 7> groups_;
  std::array<std::unique_ptr<plat::WrappedLabel>, 19> labels_;
  std::array<std::unique_ptr<plat::PushButton>, 13> buttons_;
  std::unique_ptr<plat::PushButton> id_ok_;

  void create_controls();
  std::string text(const std::string& key) const;
  std::string warning_text(const std::string& key) const;
  // A warning box (OK) and a question box (Yes/No; true for Yes).
  void warn(const std::string& key);
  bool ask(const std::string& key, const std::vector<std::int32_t>& countries);
  std::int32_t side_count(const COUNTRY& c);
  bool sole_active_major(const COUNTRY& c);
  bool shared_major(const COUNTRY& c);
  void reset_event_stamps(std::initializer_list<std::int32_t> ids);
  void set_activation_label();
  void apply_parent_rule();
  void set_activation_controls_enabled(bool enabled);
  void set_edit_value(std::int32_t row, std::int32_t value);
  // The dispatch branches.
  void country_selected();
  void capitals_selection_changed();
  void alignment_changed(std::int32_t new_alignment);
  void parent_chosen(bool allied);
  void activated_clicked();
  void surrendered_clicked();
  void annexed_clicked();
  void handle_values(plat::Window& control);
  void activation_edited(std::int32_t value, std::int32_t& old);
  void activation_follow_up(bool from_activation_edit, std::int32_t old);
  void add_cities(bool capitals);
  void remove_cities(bool capitals);
  void move_capital(bool up);
  void select_combo_entry_of(plat::DropDownList& box, const std::vector<std::int32_t>& ids, std::int32_t id);
  void update_mark(std::int32_t row);
  plat::WrappedLabel& label_of_row(std::int32_t row);
  bool confirm(const std::string& key);
  std::int32_t value_row_of(const plat::Window& control) const;
  std::int32_t row_of_bar(const plat::Window& bar) const;
};

}  // namespace qv7::editor
