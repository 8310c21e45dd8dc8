/*
 * Edits five production values, which the campaign's list holds encoded. The box text is the
 * working value: show_previously_entered_info decodes the list into the boxes, the bars take their
 * positions from the boxes, and mark compares a box with the decoded default. A scroll step
 * rewrites the box, and the box's branch in notify encodes the number back into the list. The
 * boxes must therefore be filled before the bars are set.
 */
#include "editor/dialogs/campaign/resource_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/e.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

namespace {

using MPP_TABLE = GAME_LIST<std::int32_t>;

constexpr std::int32_t resource_rows[RESOURCE_DIALOG::value_count] = {30, 49, 66, 84, 102};
constexpr const char* resource_template_labels[RESOURCE_DIALOG::value_count] = {"Port", "Oil", "Mine", "City",
                                                                                "Capital"};

}  // namespace

RESOURCE_DIALOG::RESOURCE_DIALOG() = default;
RESOURCE_DIALOG::~RESOURCE_DIALOG() = default;

void RESOURCE_DIALOG::setup_dialog() {
  try {
    group_ = std::make_unique<plat::GroupBox>();
    group_->create_control(*this, 1143, at(12, 12, 216, 114), "Per Strength Point Value (MPP)");
    for (std::size_t k = 0; k < value_count; ++k) {
      bars_[k] = std::make_unique<plat::ScrollBar>();
      // Ids are counted up from a base: bars from 1152, boxes from 1159, labels from 1144. A sixth
      // value would give its label 1149, the id of legend_.
      bars_[k]->create_bar(*this, 1152 + static_cast<int>(k), at(60, resource_rows[k], 12, 12));
    }
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(180, 165, 50, 14), "OK");
    button1_ = std::make_unique<plat::PushButton>();
    button1_->create_control(*this, 1142, at(12, 144, 102, 16), "Restore Defaults");
    for (std::size_t k = 0; k < value_count; ++k) {
      edits_[k] = std::make_unique<plat::NumberEdit>();
      edits_[k]->create_number_edit(*this, at(36, resource_rows[k], 24, 12), 1159 + static_cast<int>(k), true, true);
    }
    for (std::size_t k = 0; k < value_count; ++k) {
      labels_[k] = std::make_unique<plat::StaticText>();
      labels_[k]->create_control(*this, 1144 + static_cast<int>(k), at(78, resource_rows[k], 114, 12),
                                 resource_template_labels[k]);
    }
    legend_ = std::make_unique<plat::StaticText>();
    legend_->create_control(*this, 1149, at(12, 168, 162, 8), "* Custom Values");

    set_caption(text("#RESOURCE="));
    group_->set_text(text("#RESOURCE_TEXT_1="));
    legend_->set_text(text("#RESOURCE_TEXT_2="));
    button1_->set_text(text("#RESOURCE_TEXT_3="));
    const auto names = editor_window().resource_names();
    // The names count from 0, unlike the value lists, which count from 1.
    for (std::size_t k = 0; k < value_count; ++k) labels_[k]->set_text(names->item(static_cast<std::int32_t>(k)));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    campaign_ = &edited_campaign();
    // Fills the boxes that set_scroll_bars then reads; swapped, the bars would miss the campaign's
    // values.
    show_previously_entered_info();
    set_scroll_bars();
  } catch (...) {
    fail("setup_dialog");
  }
}

// Judges the text in the box, so the box must be set first. Text that is no integer counts as
// custom and gets the mark. With a decoded default of 3, "3" stays unmarked and "4" is marked. n
// runs from 1 to 5.
void RESOURCE_DIALOG::mark(int n) {
  auto defaults = std::dynamic_pointer_cast<MPP_TABLE>(editor_window().resource_mpp_list());
  if (!defaults) throw FAILURE("Void target");
  const auto shown = integer_of(edits_[static_cast<std::size_t>(n - 1)]->text());
  set_mark(*labels_[static_cast<std::size_t>(n - 1)], !shown || *shown != E::decode_integer(defaults->i_th(n)));
}

void RESOURCE_DIALOG::show_previously_entered_info() {
  try {
    for (int n = 1; n <= value_count; ++n) {
      const std::int32_t value = E::decode_integer(campaign_->resource_mpp_list()->i_th(n));
      edits_[static_cast<std::size_t>(n - 1)]->set_box_text(std::to_string(value));
      mark(n);
    }
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

void RESOURCE_DIALOG::set_scroll_bars() {
  try {
    for (std::size_t k = 0; k < value_count; ++k) {
      bars_[k]->set_range(0, 5);
      bars_[k]->set_page(1);
      // A box without a readable number puts its bar at 0, the bottom of the range.
      bars_[k]->set_position(integer_of(edits_[k]->text()).value_or(0));
    }
  } catch (...) {
    fail("set_scroll_bars");
  }
}

void RESOURCE_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!campaign_) return;
    if (&control == button1_.get()) {
      main_window().set_default_resource_mpp_info();
      show_previously_entered_info();
      set_scroll_bars();
      return;
    }
    for (int n = 1; n <= value_count; ++n) {
      if (&control != edits_[static_cast<std::size_t>(n - 1)].get()) continue;
      // Without a readable number the stored entry stays as it is, yet mark still runs and flags
      // the label.
      if (auto typed = integer_of(edits_[static_cast<std::size_t>(n - 1)]->text())) {
        campaign_->resource_mpp_list()->put_i_th(E::encode_integer(*typed), n);
      }
      mark(n);
      return;
    }
  } catch (...) {
    fail("notify");
  }
}

void RESOURCE_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t k = 0; k < value_count; ++k) {
      // The list is not written here; a step to 4 puts "4" in the box, and notify encodes and
      // stores it when it handles that box.
      if (&bar == bars_[k].get()) edits_[k]->set_box_text(std::to_string(step(bar, code)));
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
