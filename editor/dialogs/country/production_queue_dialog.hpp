#pragma once
// The production queue dialog: a country's queue of units to be delivered
// on given dates. The author picks a country, a unit type and one of the
// country's free names, adjusts the prepared unit's strength, experience
// and research-bounded levels, sets the date and appends the unit; selected
// entries can be removed. Every change goes into the campaign at once.
//
// Its sources: make, set-up and lists; the control events (preparing,
// dates, adding, removing, spinners); the levels and their values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/country/country_data_subdialog.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7 {
class CAMPAIGN;
class COUNTRY;
class DATE;
class PRODUCTION_STRUCT;
class UNIT;
template <class T>
class LINKED_LIST;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class COUNTRY_DATA_DIALOG;

class PRODUCTION_QUEUE_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  // Binds the dialog to template 133 with the country data dialog as parent.
  void make(COUNTRY_DATA_DIALOG& parent);

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, plat::ScrollBar& bar);

  void set_country_list();
  void set_month_combo();
  void set_unit_list();
  void set_name_list();
  void set_production_list();
  // The level controls that apply to the prepared unit, loaded from it.
  void set_unit_level_scroll_bars();
  // The prepared unit's combat values and cost from the level positions.
  void set_unit_level_research_combat_target_info();

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> unit_names();
  ref<ARRAY<std::string>> political_alignment_names();
  ref<ARRAY<std::string>> month_names();
  ref<ARRAY<std::string>> research_names();

  std::int32_t current_country() const { return current_country_; }
  const ref<UNIT>& unit() const { return unit_; }
  std::int32_t available() const { return available_; }
  const ref<DATE>& production_date() const { return production_date_; }
  std::int32_t last_selected_unit() const { return last_selected_unit_; }

  plat::ListBox& production_queue_list1() { return *production_queue_list1_; }
  plat::StaticText& production_queue_static11() { return *production_queue_static11_; }
  plat::ComboBox& production_queue_combo1() { return *production_queue_combo1_; }
  plat::ListBox& production_queue_list2() { return *production_queue_list2_; }
  plat::ComboBox& production_queue_combo2() { return *production_queue_combo2_; }
  plat::EditBox& production_queue_edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& production_queue_scrollbar(std::int32_t n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::StaticText& level_label(std::int32_t slot) { return *level_labels_.at(static_cast<std::size_t>(slot)); }
  plat::PushButton& production_queue_button1() { return *production_queue_button1_; }
  plat::PushButton& production_queue_button2() { return *production_queue_button2_; }
  plat::MultiListBox& production_queue_list3() { return *production_queue_list3_; }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 0;
  ref<LINKED_LIST<ref<PRODUCTION_STRUCT>>> current_production_list_;
  ref<UNIT> unit_;
  std::string name_;
  std::int32_t rating_ = 3;
  std::int32_t available_ = 0;
  std::int32_t last_selected_unit_ = 0;
  std::int32_t last_selected_name_ = -1;
  std::vector<std::int32_t> name_data_list_;
  ref<DATE> production_date_;

  std::unique_ptr<plat::PushButton> id_ok_;
  std::vector<std::unique_ptr<plat::GroupBox>> group_boxes_;
  std::vector<std::unique_ptr<plat::StaticText>> labels_;
  std::unique_ptr<plat::ListBox> production_queue_list1_;
  std::unique_ptr<plat::StaticText> production_queue_static11_;
  std::unique_ptr<plat::ComboBox> production_queue_combo1_;
  std::unique_ptr<plat::ListBox> production_queue_list2_;
  // Edits 1 to 7: level, auxiliary 1, auxiliary 2, day, year, strength,
  // experience; bars 1 to 7 beside them.
  std::vector<std::unique_ptr<plat::EditBox>> edits_;
  std::vector<std::unique_ptr<plat::ScrollBar>> bars_;
  // The labels of the level, auxiliary 1 and auxiliary 2 rows, strength and
  // experience.
  std::vector<std::unique_ptr<plat::StaticText>> level_labels_;
  std::unique_ptr<plat::ComboBox> production_queue_combo2_;
  std::unique_ptr<plat::PushButton> production_queue_button1_;
  std::unique_ptr<plat::PushButton> production_queue_button2_;
  std::unique_ptr<plat::MultiListBox> production_queue_list3_;

  COUNTRY& country(std::int32_t id) const;
  void make_controls();
  void write_country_status();
  void prepare_unit();
  void hide_value_controls(bool strength_and_experience);
  void show_strength_and_experience();
  void month_chosen();
  // Takes the day field's text when it is a whole number within the range.
  void day_typed();
  void year_typed();
  // Lowers the day to the month's length in the year and sets the day range.
  void fit_day(std::int32_t month, std::int32_t year);
  void add_unit();
  void remove_units();
  void refresh_after_queue_change(std::int32_t unit_type);
  void step_level(plat::ScrollBar& bar, std::int32_t code, std::int32_t edit, std::int32_t level_slot);
  static bool step(plat::ScrollBar& bar, std::int32_t code, std::int32_t amount);
};

}  // namespace qv7::editor
