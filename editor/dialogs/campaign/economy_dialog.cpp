/*
 * Builds the turn and economy dialog and keeps its controls in step with the campaign's ECONOMY
 * record. setup_dialog creates the controls, sets campaign_ and the bar ranges, then fills
 * everything from the record; after that notify recognizes a control by its address and writes the
 * matching field. The arrows take a longer way: the scroll handler changes the text of an edit
 * box, and the box's branch in notify parses that text into the record. Until campaign_ is set,
 * notify does nothing.
 */
#include "editor/dialogs/campaign/economy_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/radio_button.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

ECONOMY_DIALOG::ECONOMY_DIALOG() = default;
// Defaulted here, where the plat control types are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
ECONOMY_DIALOG::~ECONOMY_DIALOG() = default;

// Looks the record up on each call instead of keeping a pointer to it. A missing campaign or a
// campaign without an economy throws, so callers need no null check; both callers run inside a try
// block that leads to fail.
ECONOMY& ECONOMY_DIALOG::economy() const {
  if (!campaign_ || !campaign_->economy()) throw FAILURE("Void target");
  return *campaign_->economy();
}

void ECONOMY_DIALOG::setup_dialog() {
  try {
    groups_[0] = std::make_unique<plat::GroupBox>();
    groups_[0]->create_control(*this, 1661, at(12, 6, 150, 72), "Turn Length");
    groups_[1] = std::make_unique<plat::GroupBox>();
    groups_[1]->create_control(*this, 1662, at(168, 6, 150, 72), "Turns");
    groups_[2] = std::make_unique<plat::GroupBox>();
    groups_[2]->create_control(*this, 1827, at(12, 84, 306, 57), "MPP Collection");
    bar1_ = std::make_unique<plat::ScrollBar>();
    bar1_->create_bar(*this, 1666, at(48, 54, 12, 12));
    bar2_ = std::make_unique<plat::ScrollBar>();
    bar2_->create_bar(*this, 1830, at(198, 116, 12, 12));
    check1_ = std::make_unique<plat::CheckBox>();
    check1_->create_control(*this, 1669, at(24, 98, 126, 12), "None");
    check2_ = std::make_unique<plat::CheckBox>();
    check2_->create_control(*this, 1828, at(174, 98, 126, 12), "Normalized");
    struct RADIO {
      int id;
      std::int32_t x, y;
      const char* template_text;
    };
    // The row number is the index into radios_, which the pairing below,
    // show_previously_entered_info and notify rely on: 0 seasonal, 1 daily, 2 alternate, 3
    // simultaneous. Ids 1665 and 1666 are left out since edit1_ and bar1_ use them.
    static constexpr RADIO radios[4] = {{1663, 24, 24, "Seasonal"},
                                        {1664, 24, 36, "Daily"},
                                        {1667, 180, 24, "Alternate"},
                                        {1668, 180, 36, "Simultaneous"}};
    for (std::size_t k = 0; k < 4; ++k) {
      radios_[k] = std::make_unique<plat::RadioButton>();
      radios_[k]->create_control(*this, radios[k].id, at(radios[k].x, radios[k].y, 126, 8), radios[k].template_text);
    }
    // Two separate pairs, so that choosing seasonal or daily leaves the alternate or simultaneous
    // choice alone.
    radios_[0]->join(*radios_[1]);
    radios_[2]->join(*radios_[3]);
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(268, 151, 50, 14), "OK");
    edit1_ = std::make_unique<plat::NumberEdit>();
    edit1_->create_number_edit(*this, at(24, 54, 24, 12), 1665, true, true);
    edit2_ = std::make_unique<plat::NumberEdit>();
    edit2_->create_number_edit(*this, at(174, 116, 24, 12), 1829, true, true);
    labels_[0] = std::make_unique<plat::StaticText>();
    labels_[0]->create_control(*this, 1670, at(65, 56, 93, 19), "Days per Turn");
    labels_[1] = std::make_unique<plat::StaticText>();
    labels_[1]->create_control(*this, 1831, at(215, 118, 97, 20), "Normalization Period (Days)");

    set_caption(text("#ECONOMY="));
    groups_[0]->set_text(text("#ECONOMY_TEXT_1="));
    radios_[0]->set_text(text("#ECONOMY_TEXT_2="));
    radios_[1]->set_text(text("#ECONOMY_TEXT_3="));
    labels_[0]->set_text(text("#ECONOMY_TEXT_4="));
    groups_[1]->set_text(text("#ECONOMY_TEXT_5="));
    radios_[2]->set_text(text("#ECONOMY_TEXT_6="));
    radios_[3]->set_text(text("#ECONOMY_TEXT_7="));
    groups_[2]->set_text(text("#ECONOMY_TEXT_8="));
    check1_->set_text(text("#ECONOMY_TEXT_9="));
    check2_->set_text(text("#ECONOMY_TEXT_10="));
    labels_[1]->set_text(text("#ECONOMY_TEXT_11="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    campaign_ = &edited_campaign();
    for (plat::ScrollBar* bar : {bar1_.get(), bar2_.get()}) {
      // The range has to stand before the record is shown, because the days are passed through the
      // bars to be held within 1 .. 365.
      bar->set_range(1, 365);
      bar->set_page(1);
    }
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

void ECONOMY_DIALOG::show_previously_entered_info() {
  try {
    // The edits store what they show: days outside 1 .. 365 come back held
    // within the bars' range.
    ECONOMY& record = economy();
    bar1_->set_position(record.turn_length());
    // Taken from the bar, not from the record: a stored 400 puts the bar at 365, and the box then
    // reads 365.
    edit1_->set_box_text(std::to_string(bar1_->position()));
    bar2_->set_position(record.normalization_period());
    edit2_->set_box_text(std::to_string(bar2_->position()));
    radios_[0]->set_check(record.seasonal());
    radios_[1]->set_check(!record.seasonal());
    bar1_->enable(!record.seasonal());
    edit1_->enable(!record.seasonal());
    radios_[2]->set_check(record.alternate());
    radios_[3]->set_check(!record.alternate());
    // Inverted: the box is labelled None, so a tick stands for collect being false.
    check1_->set_check(!record.collect());
    check2_->set_check(record.normalized());
    bar2_->enable(record.normalized());
    edit2_->enable(record.normalized());
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

// The notification code is ignored; whatever the event, the control's present state is written.
void ECONOMY_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    ECONOMY& record = economy();
    if (&control == radios_[0].get()) {
      record.set_seasonal(radios_[0]->is_checked());
      bar1_->enable(false);
      edit1_->enable(false);
    } else if (&control == radios_[1].get()) {
      // Both radios of a pair write the same flag, the second one negated: Daily checked stores
      // seasonal as false.
      record.set_seasonal(!radios_[1]->is_checked());
      bar1_->enable(true);
      edit1_->enable(true);
    } else if (&control == radios_[2].get()) {
      record.set_alternate(radios_[2]->is_checked());
    } else if (&control == radios_[3].get()) {
      record.set_alternate(!radios_[3]->is_checked());
    } else if (&control == check1_.get()) {
      record.set_collect(!check1_->is_checked());
    } else if (&control == check2_.get()) {
      record.set_normalized(check2_->is_checked());
      bar2_->enable(check2_->is_checked());
      edit2_->enable(check2_->is_checked());
    } else if (&control == edit1_.get()) {
      // Text that gives no integer leaves the stored days as they were.
      if (auto days = integer_of(edit1_->text())) record.set_turn_length(*days);
    } else if (&control == edit2_.get()) {
      if (auto days = integer_of(edit2_->text())) record.set_normalization_period(*days);
    }
  } catch (...) {
    fail("notify");
  }
}

// step yields the bar's new position, so the position argument goes unused. Nothing is stored
// here; the record changes when notify handles the edit box.
void ECONOMY_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    if (&bar == bar1_.get()) edit1_->set_box_text(std::to_string(step(bar, code)));
    if (&bar == bar2_.get()) edit2_->set_box_text(std::to_string(step(bar, code)));
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
