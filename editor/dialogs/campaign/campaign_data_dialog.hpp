#pragma once
// The campaign data dialog: the start and end dates, the side that moves
// first, the map position the view is centred on at the start, the
// description and the scenario switch. Every change is written into the
// campaign at once; OK and Cancel take nothing back and both refuse a start
// date after the end date. "Advanced" opens the rule switches, a dialog
// made once with this dialog as parent.

#include <array>
#include <memory>

#include "common/fwd.hpp"
#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class CheckBox;
class ComboBox;
class GroupBox;
class NumberEdit;
class EditBox;
class PushButton;
class RadioButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class DATE;
class MAP_POSITION;
}

namespace qv7::editor {

class ADVANCED_DIALOG;

class CAMPAIGN_DATA_DIALOG : public DATA_DIALOG {
 public:
  CAMPAIGN_DATA_DIALOG();
  ~CAMPAIGN_DATA_DIALOG() override;

  ADVANCED_DIALOG& advanced_dialog();

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;
  void on_ok() override;
  void on_cancel() override;

  // The centre position object as it stood at set-up; a typed coordinate
  // replaces the campaign's object, so the opener sees a change.
  const ref<MAP_POSITION>& old_center_position() const { return old_center_position_; }
  CAMPAIGN* campaign() const { return campaign_; }

  // Controls: the six value edits and their arrows (start day, start year,
  // end day, end year, centre x, centre y), the month combos, the
  // description, the first side, the scenario box and the buttons.
  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  plat::ComboBox& start_month() { return *combo1_; }
  plat::ComboBox& end_month() { return *combo2_; }
  plat::EditBox& description() { return *edit7_; }
  plat::RadioButton& axis() { return *radio1_; }
  plat::RadioButton& allies() { return *radio2_; }
  plat::CheckBox& scenario() { return *check_; }
  plat::PushButton& advanced_button() { return *button1_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  ref<MAP_POSITION> old_center_position_;
  std::array<std::unique_ptr<plat::NumberEdit>, 6> edits_;
  std::array<std::unique_ptr<plat::ScrollBar>, 6> bars_;
  std::unique_ptr<plat::ComboBox> combo1_, combo2_;
  std::unique_ptr<plat::EditBox> edit7_;
  std::unique_ptr<plat::RadioButton> radio1_, radio2_;
  std::unique_ptr<plat::CheckBox> check_;
  std::array<std::unique_ptr<plat::GroupBox>, 5> groups_;
  std::array<std::unique_ptr<plat::StaticText>, 8> labels_;
  std::unique_ptr<plat::PushButton> id_ok_, button1_;

  void create_controls();
  void set_month_combos();
  void show_previously_entered_info();
  // A chosen month: the day held within the month and its arrows' range.
  void month_chosen(plat::ComboBox& combo, DATE& date, int day_row);
  // The day of a date held within its month after its year changed.
  void limit_day(DATE& date, int day_row);
  void value_typed(int n, std::int32_t value);
  // The campaign's value that number edit n (1 to 6) shows.
  std::int32_t stored_value(int n) const;
  bool dates_in_order();
};

}  // namespace qv7::editor
