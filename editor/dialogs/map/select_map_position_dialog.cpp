/*
 * Proposes the middle of the view and turns typed numbers and arrow clicks into a map position.
 * The bars hold the valid coordinates: a typed number reaches its bar after a range test, and an
 * arrow click puts the stepped value into the field. notify is the one place that sets
 * center_position_, and it reads the bars, not the texts. Index 0 is x and index 1 is y in the
 * arrays of bars, fields and labels.
 */
#include "editor/dialogs/map/select_map_position_dialog.hpp"

#include "common/model/map_position.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

SELECT_MAP_POSITION_DIALOG::SELECT_MAP_POSITION_DIALOG() = default;
SELECT_MAP_POSITION_DIALOG::~SELECT_MAP_POSITION_DIALOG() = default;

// Integer division, then one less: offset 10 with 20 visible tiles gives 10 + 10 - 1 = 19.
std::int32_t SELECT_MAP_POSITION_DIALOG::middle_x() const {
  const COMPOSITE_EDITOR_WINDOW& window = editor_window();
  return window.map_offset_x() + window.max_visible_horizontal_tiles() / 2 - 1;
}

// Unlike middle_x, nothing is taken off: offset 10 with 15 visible tiles gives 10 + 7 = 17.
std::int32_t SELECT_MAP_POSITION_DIALOG::middle_y() const {
  const COMPOSITE_EDITOR_WINDOW& window = editor_window();
  return window.map_offset_y() + window.max_visible_vertical_tiles() / 2;
}

void SELECT_MAP_POSITION_DIALOG::setup_dialog() {
  try {
    bars_[0] = std::make_unique<plat::ScrollBar>();
    bars_[0]->create_bar(*this, 1842, at(48, 12, 12, 12));
    bars_[1] = std::make_unique<plat::ScrollBar>();
    bars_[1]->create_bar(*this, 1843, at(108, 12, 12, 12));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, at(132, 12, 50, 14), "OK");
    edits_[0] = std::make_unique<plat::NumberEdit>();
    edits_[0]->create_number_edit(*this, at(24, 12, 24, 12), 1840, true, false);
    edits_[1] = std::make_unique<plat::NumberEdit>();
    edits_[1]->create_number_edit(*this, at(84, 12, 24, 12), 1841, true, false);
    labels_[0] = std::make_unique<plat::StaticText>();
    labels_[0]->create_control(*this, 1838, at(12, 12, 12, 8), "X:");
    labels_[1] = std::make_unique<plat::StaticText>();
    labels_[1]->create_control(*this, 1839, at(72, 12, 12, 8), "Y:");

    set_caption(text("#SELECT_MAP_POSITION="));
    labels_[0]->set_text(text("#SELECT_MAP_POSITION_TEXT_1="));
    labels_[1]->set_text(text("#SELECT_MAP_POSITION_TEXT_2="));
    id_ok_->set_text(text("#OK="));
    center_on_screen();
    const COMPOSITE_EDITOR_WINDOW& window = editor_window();
    // Positions count from 0, so a map 100 tiles wide gives the range 0 to 99. Ranges and
    // positions are set before the fields are filled, because notify tests a field against its
    // bar's range.
    bars_[0]->set_range(0, window.map_width() - 1);
    bars_[0]->set_page(1);
    bars_[0]->set_position(middle_x());
    bars_[1]->set_range(0, window.map_height() - 1);
    bars_[1]->set_page(1);
    bars_[1]->set_position(middle_y());
    show_previously_entered_info();
  } catch (...) {
    fail("setup_dialog");
  }
}

// Fills the fields with the same middle values the bars were given; nothing is remembered from an
// earlier opening.
void SELECT_MAP_POSITION_DIALOG::show_previously_entered_info() {
  try {
    edits_[0]->set_box_text(std::to_string(middle_x()));
    edits_[1]->set_box_text(std::to_string(middle_y()));
  } catch (...) {
    fail("show_previously_entered_info");
  }
}

void SELECT_MAP_POSITION_DIALOG::notify(plat::Window& control, int) {
  try {
    // A notification that arrives while the controls are still being created finds no bars to read
    // and is dropped.
    if (!bars_[0] || !bars_[1]) return;
    for (std::size_t k = 0; k < 2; ++k) {
      if (&control != edits_[k].get() || showing_stored_value()) continue;
      const auto typed = integer_of(edits_[k]->text());
      // With a range of 0 to 99, "40" moves the bar to 40, while "120" or a text that is no number
      // is not passed to set_position.
      if (typed && *typed >= bars_[k]->min() && *typed <= bars_[k]->max()) {
        bars_[k]->set_position(*typed);
      } else {
        show_stored_above_range(*edits_[k], *bars_[k]);
      }
    }
    // The position always follows the bars, never a text out of range.
    auto position = std::make_shared<MAP_POSITION>();
    // A new object each time, so that a reference copied earlier keeps its coordinates.
    position->make(bars_[0]->position(), bars_[1]->position());
    center_position_ = position;
  } catch (...) {
    fail("notify");
  }
}

void SELECT_MAP_POSITION_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    for (std::size_t k = 0; k < 2; ++k) {
      // The new value comes from step, not from the position argument, which is ignored.
      if (&bar == bars_[k].get()) edits_[k]->set_box_text(std::to_string(step(bar, code)));
    }
  } catch (...) {
    fail("on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
