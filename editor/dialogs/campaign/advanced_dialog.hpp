#pragma once
// The campaign's rule switches, opened from the campaign data dialog:
// capitals or objectives as the victory basis, borders, and the game
// features the campaign allows. Every click is written into the campaign at
// once. The home builds switch has no box here and is never touched.

#include <array>
#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class CheckBox;
class GroupBox;
class PushButton;
class RadioButton;
}  // namespace plat

namespace qv7::editor {

class CAMPAIGN_DATA_DIALOG;

class ADVANCED_DIALOG : public DATA_DIALOG {
 public:
  ADVANCED_DIALOG();
  ~ADVANCED_DIALOG() override;

  // Binds the dialog to template 134 with the campaign data dialog as parent.
  void make(CAMPAIGN_DATA_DIALOG& parent);
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;

  static constexpr int switch_count = 16;
  plat::CheckBox& check(int n) { return *checks_.at(static_cast<std::size_t>(n - 1)); }
  plat::RadioButton& capitals() { return *radio1_; }
  plat::RadioButton& objectives() { return *radio2_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::array<std::unique_ptr<plat::CheckBox>, switch_count> checks_;
  std::unique_ptr<plat::RadioButton> radio1_, radio2_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::array<std::unique_ptr<plat::GroupBox>, 4> groups_;

  void show_previously_entered_info();
};

}  // namespace qv7::editor
