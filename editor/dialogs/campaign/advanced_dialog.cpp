/*
 * Shows a campaign's rule switches as two radio buttons and a column of check boxes, and writes
 * each change back. A static table ties every check box to a getter and a setter of the campaign,
 * so creating, labelling, showing and storing the boxes all loop over the same index. make has to
 * come first, because setup_dialog reaches the campaign through the parent given there. After
 * set-up, notify finds the control that reported and stores its state.
 */
#include "editor/dialogs/campaign/advanced_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/radio_button.hpp"

namespace qv7::editor {

namespace {

// One check box: its control id, its place, the text it is created with, and the campaign methods
// that read and write its value. Row n belongs to checks_[n], and the rows are filled by position,
// so members and values must keep the same order. The table's size is fixed by switch_count; a
// count raised without a new row would leave null method pointers at the end.
struct SWITCH {
  int id;
  std::int32_t x, y, height;
  const char* template_text;
  bool (CAMPAIGN::*get)() const;
  void (CAMPAIGN::*set)(bool);
};

// The check boxes in their binding order; box n shows key
// "#ADVANCED_TEXT_<n + 6>=".
const SWITCH switches[ADVANCED_DIALOG::switch_count] = {
    {1836, 24, 84, 12, "Borders", &CAMPAIGN::borders, &CAMPAIGN::set_borders},
    {1837, 24, 132, 12, "Research", &CAMPAIGN::research, &CAMPAIGN::set_research},
    {1845, 24, 144, 12, "Diplomacy", &CAMPAIGN::diplomacy, &CAMPAIGN::set_diplomacy},
    {1846, 24, 156, 12, "Purchases", &CAMPAIGN::purchases, &CAMPAIGN::set_purchases},
    {1847, 252, 156, 24, "Unit Placement Variation Upon DoW (Minors)", &CAMPAIGN::unit_placement_variation,
     &CAMPAIGN::set_unit_placement_variation},
    {1854, 252, 24, 12, "Reinforcement", &CAMPAIGN::reinforcement, &CAMPAIGN::set_reinforcement},
    {1855, 252, 36, 12, "Elite Reinforcement", &CAMPAIGN::elite_reinforcement, &CAMPAIGN::set_elite_reinforcement},
    {1856, 252, 48, 12, "Upgrades", &CAMPAIGN::upgrades, &CAMPAIGN::set_upgrades},
    {1857, 252, 60, 12, "Operational Movement", &CAMPAIGN::operational_movement,
     &CAMPAIGN::set_operational_movement},
    {1858, 252, 72, 12, "Transports", &CAMPAIGN::transports, &CAMPAIGN::set_transports},
    {1859, 252, 84, 12, "Amphibious Transports", &CAMPAIGN::amphibious_transports,
     &CAMPAIGN::set_amphibious_transports},
    {1860, 252, 96, 12, "Disbanding", &CAMPAIGN::disbanding, &CAMPAIGN::set_disbanding},
    {1867, 252, 108, 12, "Rebasing", &CAMPAIGN::rebasing, &CAMPAIGN::set_rebasing},
    {1868, 252, 120, 12, "Railheads", &CAMPAIGN::railheads, &CAMPAIGN::set_railheads},
    {1869, 252, 144, 8, "Consumable Diplomacy Chits", &CAMPAIGN::consumable_diplomacy_chits,
     &CAMPAIGN::set_consumable_diplomacy_chits},
    {1870, 252, 132, 12, "Consumable Research Chits", &CAMPAIGN::consumable_research_chits,
     &CAMPAIGN::set_consumable_research_chits},
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the control
// classes, and a unique_ptr needs the complete type to delete its object.
ADVANCED_DIALOG::ADVANCED_DIALOG() = default;
ADVANCED_DIALOG::~ADVANCED_DIALOG() = default;

// The parent is more than the owner of the window: setup_dialog later asks it for the campaign to
// edit.
void ADVANCED_DIALOG::make(CAMPAIGN_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 134, "Advanced", 472, 215, "advanced_dialog");
  } catch (...) {
    fail("make");
  }
}

// Creates the controls, replaces their creation texts with localized ones, and only then looks up
// the campaign and shows its values. On a first run campaign_ is still null while the controls are
// made, so notify ignores whatever they report. A further run replaces the control objects with
// new ones.
void ADVANCED_DIALOG::setup_dialog() {
  try {
    static constexpr int group_ids[4] = {1832, 1833, 1861, 1862};
    static constexpr plat::Rect group_units[4] = {{12, 6, 228, 60}, {12, 66, 228, 108}, {12, 114, 228, 180},
                                                  {234, 6, 462, 180}};
    for (std::size_t k = 0; k < 4; ++k) {
      const plat::Rect& u = group_units[k];
      groups_[k] = std::make_unique<plat::GroupBox>();
      groups_[k]->create_control(*this, group_ids[k], at(u.left, u.top, u.width(), u.height()), "");
    }
    for (std::size_t n = 0; n < switch_count; ++n) {
      const SWITCH& s = switches[n];
      checks_[n] = std::make_unique<plat::CheckBox>();
      checks_[n]->create_control(*this, s.id, at(s.x, s.y, 192, s.height), s.template_text);
    }
    radio1_ = std::make_unique<plat::RadioButton>();
    radio1_->create_control(*this, 1834, at(24, 24, 192, 12), "Capitals");
    radio2_ = std::make_unique<plat::RadioButton>();
    radio2_->create_control(*this, 1835, at(24, 36, 192, 12), "Objectives");
    radio1_->join(*radio2_);
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(412, 193, 50, 14), "OK");

    set_caption(text("#ADVANCED="));
    // The keys are numbered through the whole dialog: the groups take 1 to 4, the radio buttons 5
    // and 6, and the check boxes 7 to 22 (n = 15 gives 15 + 7).
    for (std::size_t k = 0; k < 4; ++k) groups_[k]->set_text(text("#ADVANCED_TEXT_" + std::to_string(k + 1) + "="));
    radio1_->set_text(text("#ADVANCED_TEXT_5="));
    radio2_->set_text(text("#ADVANCED_TEXT_6="));
    for (std::size_t n = 0; n < switch_count; ++n) {
      checks_[n]->set_text(text("#ADVANCED_TEXT_" + std::to_string(n + 7) + "="));
    }
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    // The campaign is fetched at each set-up, so the dialog follows the one its parent is editing
    // now. A parent of another type gives null and is treated like a missing campaign.
    auto* opener = dynamic_cast<CAMPAIGN_DATA_DIALOG*>(dialog_parent());
    campaign_ = opener ? opener->campaign() : nullptr;
    // Caught by this method's own handler, so nothing below runs without a campaign.
    if (!campaign_) throw FAILURE("Void target");
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

void ADVANCED_DIALOG::show_previously_entered_info() {
  try {
    // The two buttons show one flag, the first its negation, so exactly one of them is set.
    radio1_->set_check(!campaign_->objectives());
    radio2_->set_check(campaign_->objectives());
    // The outer parentheses are needed: a call binds tighter than ->*, so the method must be bound
    // to the campaign before it is called.
    for (std::size_t n = 0; n < switch_count; ++n) checks_[n]->set_check((campaign_->*switches[n].get)());
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

// Picks out the sender by its address. A control that matches none of them, such as the OK button,
// changes nothing in the campaign here.
void ADVANCED_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    // Both radio buttons store the same flag. With capitals chosen, the first stores !true and the
    // second stores false, so the result does not depend on which of them reports or in which
    // order.
    if (&control == radio1_.get()) campaign_->set_objectives(!radio1_->is_checked());
    if (&control == radio2_.get()) campaign_->set_objectives(radio2_->is_checked());
    for (std::size_t n = 0; n < switch_count; ++n) {
      if (&control != checks_[n].get()) continue;
      // The setter gets the state of the box rather than a toggled value, so a repeated
      // notification stores the same value again.
      const auto setter = switches[n].set;
      (campaign_->*setter)(checks_[n]->is_checked());
    }
  } catch (...) {
    fail("notify");
  }
}

}  // namespace qv7::editor
