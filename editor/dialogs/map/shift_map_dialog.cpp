/*
 * Shifts a band of map columns or rows, after a warning and two checks, and previews the move on
 * the mini map. The six edit fields and their spins share one index: 0 to 2 are the distance,
 * first and last of the x axis, 3 to 5 the same for y. Changes reach notify, which brings a
 * field's spin in step and then lets band_changed adjust ranges, locks and preview; the two shift
 * buttons lead to shift. The band and the distance of a shift are read from the spins, so text and
 * spin must agree before a shift starts. Painting also depends on the window's surfaces, which
 * focus and a timer restore after a loss.
 */
#include "editor/dialogs/map/shift_map_dialog.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pen.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/ui/up_down.hpp"

namespace qv7::editor {

namespace {

constexpr int shift_edit_ids[6] = {1019, 1020, 1021, 1022, 1023, 1024};
// Columns of the distance, first and last fields, picked by n % 3; row_y is picked by n / 3, so
// the x axis fills the upper row and the y axis the lower.
constexpr std::int32_t edit_x[3] = {12, 66, 120};
constexpr std::int32_t row_y[2] = {18, 54};

}  // namespace

SHIFT_MAP_DIALOG::SHIFT_MAP_DIALOG() = default;
// Defined here, where the control types are complete: the header only declares them, and
// destroying a unique_ptr needs the full type.
SHIFT_MAP_DIALOG::~SHIFT_MAP_DIALOG() = default;

void SHIFT_MAP_DIALOG::setup_dialog() {
  try {
    // Until this is true again, notify and the drawing return at once, so that notifications sent
    // while the controls are being made cannot reach spins that do not exist yet.
    set_up_ = false;
    id_cancel_ = std::make_unique<plat::PushButton>();
    id_cancel_->create_control(*this, 2, at(90, 174, 50, 14), "Cancel");
    x_button_ = std::make_unique<plat::PushButton>();
    x_button_->create_control(*this, 1016, at(168, 18, 60, 14), "x-Shift");
    y_button_ = std::make_unique<plat::PushButton>();
    y_button_->create_control(*this, 1015, at(168, 54, 60, 14), "y-Shift");
    // For n = 4 this gives id 1023 at x 66, y 54: the first row of the band. The spins follow in a
    // loop of their own because each is bound to a finished edit field.
    for (std::size_t n = 0; n < 6; ++n) {
      edits_[n] = std::make_unique<plat::NumberEdit>();
      edits_[n]->create_number_edit(*this, at(edit_x[n % 3], row_y[n / 3], 24, 12), shift_edit_ids[n], true, true);
    }
    for (std::size_t n = 0; n < 6; ++n) {
      spins_[n] = std::make_unique<plat::UpDown>();
      // Placed 24 to the right, the width of the edit field, so that the spin touches it.
      spins_[n]->create_control(*this, 1025 + static_cast<int>(n), at(edit_x[n % 3] + 24, row_y[n / 3], 11, 12),
                                *edits_[n]);
    }
    struct LABEL {
      int id;
      std::int32_t x, y, w;
      const char* text;
    };
    // Only the first two labels are given localized texts below; the signs between the fields stay
    // as written here.
    static constexpr LABEL labels[6] = {{1017, 12, 6, 162, "Horizontal Shift (x-axis)"},
                                        {1018, 12, 42, 162, "Vertical Shift (y-axis)"},
                                        {-1, 50, 19, 12, "<>"},
                                        {-1, 50, 55, 12, "<>"},
                                        {-1, 106, 19, 8, "->"},
                                        {-1, 106, 55, 8, "->"}};
    for (std::size_t k = 0; k < 6; ++k) {
      labels_[k] = std::make_unique<plat::StaticText>();
      labels_[k]->create_control(*this, labels[k].id, at(labels[k].x, labels[k].y, labels[k].w, 8), labels[k].text);
    }

    set_caption(text("#SHIFT_MAP="));
    labels_[0]->set_text(text("#SHIFT_MAP_TEXT_1="));
    labels_[1]->set_text(text("#SHIFT_MAP_TEXT_2="));
    x_button_->set_text(text("#SHIFT_MAP_TEXT_3="));
    y_button_->set_text(text("#SHIFT_MAP_TEXT_4="));
    id_cancel_->set_text(text("#CANCEL="));
    center_on_screen();
    // Set before the ranges and positions below, so notifications that these cause are handled
    // like a user's input.
    set_up_ = true;
    // Both bands start as the whole map, both distances at 0 and locked.
    const std::int32_t sizes[2] = {editor_window().map_width(), editor_window().map_height()};
    // On a map 100 wide the first column may be 0 to 99 and starts at 0, the last has the same
    // range and starts at 99, and the distance is held at 0.
    for (std::size_t axis = 0; axis < 2; ++axis) {
      const std::size_t k = axis * 3;
      spins_[k]->set_range(0, 0);
      spins_[k]->set_position(0);
      spins_[k + 1]->set_range(0, sizes[axis] - 1);
      spins_[k + 1]->set_position(0);
      spins_[k + 2]->set_range(0, sizes[axis] - 1);
      spins_[k + 2]->set_position(sizes[axis] - 1);
    }
    for (std::size_t k : {0, 3}) spins_[k]->enable(false);
    x_button_->enable(false);
    y_button_->enable(false);
  } catch (...) {
    fail("setup_dialog");
  }
}

// Empty when the text is no integer, as in a field just cleared, so callers test the result before
// they use it.
std::optional<std::int32_t> SHIFT_MAP_DIALOG::value(std::size_t index) const {
  return integer_of(edits_[index]->text());
}

// Runs for both axes on every notification; a control that belongs to neither the band nor the
// distance of axis k changes nothing. A changed band end sets the room for the distance, the
// limits of the opposite end and the lock on the other axis, while a changed distance only
// switches the button and redraws.
void SHIFT_MAP_DIALOG::band_changed(std::size_t k, plat::Window& control) {
  const bool x_axis = k == 0;
  const std::int32_t size = x_axis ? editor_window().map_width() : editor_window().map_height();
  plat::UpDown& amount = *spins_[k];
  plat::UpDown& first_spin = *spins_[k + 1];
  plat::UpDown& last_spin = *spins_[k + 2];
  const bool first_changed = &control == edits_[k + 1].get();
  const bool last_changed = &control == edits_[k + 2].get();
  if (first_changed || last_changed) {
    const std::int32_t first = first_spin.position();
    const std::int32_t last = last_spin.position();
    // The room is recomputed only while both ends hold numbers; a half-typed field leaves the
    // distance range as it was.
    if (value(k + 1) && value(k + 2)) {
      if (first == 0 && last == size - 1) {
        amount.set_range(0, 0);
        amount.enable(false);
      } else if (first != 0) {
        // The distance may carry the band up to either edge of the map but not past it. With size
        // 100 and a band of 10 to 19 the range is -10 to 80.
        amount.set_range(-first, size - last - 1);
        amount.enable(true);
      } else if (last != 0) {
        // A band that starts at 0 has no room towards lower numbers, so only positive distances
        // remain: a band of 0 to 19 on a size of 100 allows 0 to 80.
        amount.set_range(0, size - last - 1);
        amount.enable(true);
      }
    }
    const auto shown = value(k);
    if (first_changed) {
      // A negative distance already entered is cut to the new room: with first moved to 10, a
      // shown -15 becomes -10.
      if (shown && *shown < 0 && first < -*shown) edits_[k]->set_box_text(std::to_string(-first));
      // The two ends limit each other so that first cannot pass last; the next line pulls last up
      // to first when the typed texts cross.
      last_spin.set_range(first, size - 1);
      if (value(k + 1) && value(k + 2) && *value(k + 2) < *value(k + 1)) edits_[k + 2]->set_box_text(edits_[k + 1]->text());
    } else {
      // The same cut on the other side: with size 100 and last at 90, a shown 20 becomes 9.
      if (shown && *shown > 0 && size - last - 1 < *shown) edits_[k]->set_box_text(std::to_string(size - last - 1));
      first_spin.set_range(0, last);
      if (value(k + 1) && value(k + 2) && *value(k + 2) < *value(k + 1)) edits_[k + 1]->set_box_text(edits_[k + 2]->text());
    }
    draw_mini_map_to_screen();
    // Only one kind of shift can be prepared at a time.
    const bool whole = first_spin.position() == 0 && last_spin.position() == size - 1;
    const std::size_t other = x_axis ? 3 : 0;
    // Covers the distance, first and last of the other axis. They open again once this band is
    // back to the whole axis.
    for (std::size_t n = other; n < other + 3; ++n) {
      edits_[n]->enable(whole);
      spins_[n]->enable(whole);
    }
  } else if (&control == edits_[k].get()) {
    const auto shown = value(k);
    plat::PushButton& button = x_axis ? *x_button_ : *y_button_;
    // An empty field or a distance of 0 keeps the button disabled, so no shift can be started
    // without a real move.
    button.enable(shown && *shown != 0);
    draw_mini_map_to_screen();
  }
}

void SHIFT_MAP_DIALOG::notify(plat::Window& control, int) {
  try {
    if (!set_up_) return;
    // A value the logic below writes into a field moves the field's spin,
    // whose position the shift takes.
    for (std::size_t n = 0; n < 6; ++n) {
      if (&control == edits_[n].get()) {
        // Only a number within the spin's range is taken over. The call then ends without running
        // the band logic, which reads spin positions and would otherwise work with the old one.
        if (auto v = value(n); v && *v != spins_[n]->position() && *v >= spins_[n]->min() && *v <= spins_[n]->max()) {
          spins_[n]->set_position(*v);
          return;
        }
      }
    }
    // Both axes are offered each control; band_changed picks out its own fields, so at most one of
    // these calls has an effect.
    band_changed(0, control);
    band_changed(3, control);
    if (&control == x_button_.get()) shift(true);
    if (&control == y_button_.get()) shift(false);
  } catch (...) {
    fail("notify");
  }
}

// For a band of 10 to 19, a distance of 5 names 20 to 24 as overwritten and a distance of -5 names
// 5 to 9. The amount must not be 0, as the span would then run backwards.
std::string SHIFT_MAP_DIALOG::warning_text(bool x_axis, std::int32_t amount, std::int32_t first,
                                           std::int32_t last) const {
  // The columns (rows) whose contents the moved band overwrites.
  const std::int32_t a = amount < 0 ? first + amount : last + 1;
  const std::int32_t b = amount < 0 ? first - 1 : last + amount;
  const std::string span = x_axis ? " (" + std::to_string(a) + ", *)  ->  (" + std::to_string(b) + ", *) "
                                  : " (*, " + std::to_string(a) + ")  ->  (*, " + std::to_string(b) + ") ";
  return text("#WARNING=") + ":  " + text("#SHIFT_MAP_WARNING_PART_1=") + span +
         text(x_axis ? "#SHIFT_MAP_WARNING_PART_2A=" : "#SHIFT_MAP_WARNING_PART_2B=") + "\t\n\n" +
         text("#COUNTRY_DATA_PROCEED=");
}

// The campaign file comes first in the list, then the AI folder, then the Events folder, and the
// first locked path is returned for the message.
std::optional<std::string> SHIFT_MAP_DIALOG::unwritable_file() const {
  COMPOSITE_EDITOR_WINDOW& window = editor_window();
  const std::string& file = window.file_name();
  std::vector<std::string> paths{file};
  // The campaign's support folder: "<campaigns>\_<name>\Scripts\AI" and
  // "...\Events", by the file's bare name without ".cgn".
  std::string bare = file.substr(file.find_last_of("\\/") == std::string::npos ? 0 : file.find_last_of("\\/") + 1);
  // Cuts the last four characters, whatever they are: "north.cgn" gives "north" and the folder
  // "_north". A shorter name stays whole.
  if (bare.size() >= 4) bare.resize(bare.size() - 4);
  const std::string scripts = window.execution_path() + window.localized_text("#CAMPAIGNS=") + "\\_" + bare + "\\Scripts\\";
  for (const char* family : {"AI", "Events"}) {
    const std::string folder = scripts + family;
    // A campaign without one of the script folders is still accepted; that folder adds nothing to
    // check.
    if (!plat::is_folder(folder)) continue;
    for (const std::string& name : plat::list_folder(folder)) paths.push_back(folder + "\\" + name);
  }
  for (const std::string& path : paths) {
    // A path that does not exist is no obstacle; only an existing file without write access stops
    // the shift.
    if (plat::exists(path) && !plat::is_writable(path)) return path;
  }
  return std::nullopt;
}

// Every check comes before the first change, so a refusal leaves the map, lists and scripts as
// they were. The dialog stays open only when the user declines the warning; result 2 stands for a
// locked file, 1 for failed scripts as well as for a finished shift.
void SHIFT_MAP_DIALOG::shift(bool x_axis) {
  const std::size_t k = x_axis ? 0 : 3;
  // Taken from the spins and not the texts, so the numbers are within the ranges set by
  // band_changed.
  const std::int32_t amount = spins_[k]->position();
  const std::int32_t first = spins_[k + 1]->position();
  const std::int32_t last = spins_[k + 2]->position();
  plat::MessageBox& box = editor_window().message_box();
  const std::string caption = text("#EDITOR_TITLE=");
  if (box.show(warning_text(x_axis, amount, first, last), caption, plat::MB_YESNO | plat::MB_ICONWARNING, this) !=
      plat::IDYES) {
    return;
  }
  MAIN_WINDOW& main = main_window();
  main.change_cursor_to_wait();
  invalidate();
  GLIM_DELAY::delay(500);
  // Nothing changes unless every file the shift writes may be written.
  if (const auto locked = unwritable_file()) {
    main.change_cursor_to_default();
    box.show(text("#WARNING=") + ":  File was not writable: " + *locked + "\t", caption,
             plat::MB_OK | plat::MB_ICONWARNING, this);
    end_dialog(2);
    return;
  }
  // The event scripts are checked only when the AI scripts have passed.
  if (!main.ai_script_integrity_verified() || !main.event_script_integrity_verified()) {
    main.change_cursor_to_default();
    box.show(text("#WARNING=") + ":  " + text("#SHIFT_MAP_ERROR=") + "\t", caption, plat::MB_OK | plat::MB_ICONWARNING,
             this);
    end_dialog(1);
    return;
  }
  // All six steps get the same distance and band. Leaving one out would part its positions from
  // the map tiles they belong to.
  if (x_axis) {
    main.x_shift_map_data(amount, first, last);
    main.x_shift_capitals_list(amount, first, last);
    main.x_shift_industrial_centers_list(amount, first, last);
    main.x_shift_initial_units_list(amount, first, last);
    main.x_shift_ai_script_data(amount, first, last);
    main.x_shift_event_script_data(amount, first, last);
  } else {
    main.y_shift_map_data(amount, first, last);
    main.y_shift_capitals_list(amount, first, last);
    main.y_shift_industrial_centers_list(amount, first, last);
    main.y_shift_initial_units_list(amount, first, last);
    main.y_shift_ai_script_data(amount, first, last);
    main.y_shift_event_script_data(amount, first, last);
  }
  main.game()->campaign()->set_c(true);
  // Storing and exporting follow the last step, so an exception in any of the steps skips both and
  // ends in notify's handler.
  main.store(main.game()->campaign(), main.file_name());
  main.export_map_data();
  main.change_cursor_to_default();
  end_dialog(1);
}

plat::Rect SHIFT_MAP_DIALOG::preview_rect() const {
  // Below the two rows of values, centred, room for the arrows right and
  // below.
  const plat::Rect c = client_rect();
  // The top edge goes through control_rect, while 145, 135 and 105 are plain pixels, so the
  // preview keeps its size. A client width of 400 gives left 55 and right 335.
  const std::int32_t top = control_rect(0, 80, 1, 1).top;
  return plat::Rect{c.width() / 2 - 145, top, c.width() / 2 + 135, top + 105};
}

void SHIFT_MAP_DIALOG::draw_mini_map_to_screen() {
  try {
    // Called from notify as well as from painting, so it must cope with a dialog that is not yet
    // set up or not shown.
    if (!set_up_ || !exists() || !is_visible()) return;
    const COMPOSITE_EDITOR_WINDOW& window = editor_window();
    if (!window.mini_map_dc() || !window.mini_map_bitmap()) return;
    // The context is taken at every drawing: it never outlives the window.
    auto dc = client_dc();
    dc->set_bk_mode(plat::BkMode::TRANSPARENT);
    const plat::Rect p = preview_rect();
    const auto& bitmap = *window.mini_map_bitmap();
    dc->stretch_blt(p.left, p.top, p.width(), p.height(), window.mini_map_dc().get(), 0, 0, bitmap.width(),
                    bitmap.height(), plat::Rop::SRCCOPY);
    // A map one tile wide (or high) has no band to mark on that axis.
    const bool columns = window.map_width() > 1;
    const bool rows = window.map_height() > 1;
    // One less than the tile count, so that position 0 falls on the left edge and the last column
    // on the right one. The lower limit of 1 prevents a division by zero on a map one tile wide.
    const std::int32_t w = std::max(1, window.map_width() - 1);
    const std::int32_t h = std::max(1, window.map_height() - 1);
    // A distance that is no number counts as 0: no strip is drawn and the arrow is erased.
    const std::int32_t s = value(0).value_or(0);
    const std::int32_t t = value(3).value_or(0);
    const plat::Color blue = plat::Color::rgb(0, 0, 255);
    dc->select_pen(plat::Pen::solid(1, blue));
    auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
      dc->move_to(x0, y0);
      dc->line_to(x1, y1);
    };
    // With a map width of 101 the divisor is 100, and column 25 of the 280 pixel preview lies at
    // 70.
    const std::int32_t a = p.width() * spins_[1]->position() / w;
    const std::int32_t b = p.width() * spins_[2]->position() / w;
    const std::int32_t c = p.height() * spins_[4]->position() / h;
    const std::int32_t e = p.height() * spins_[5]->position() / h;
    if (columns) {
      line(p.left + a, p.top, p.left + a, p.bottom);
      line(p.left + b, p.top, p.left + b, p.bottom);
    }
    if (rows) {
      line(p.left, p.top + c, p.right, p.top + c);
      line(p.left, p.top + e, p.right, p.top + e);
    }
    // The strip the band will cover, cross-hatched.
    const plat::Brush old = dc->select_brush(plat::Brush::hatched(plat::HS_DIAGCROSS, blue));
    // Towards higher numbers the strip starts at the line of the last column. With that line at
    // 70, a map width of 101 and a distance of 10, it runs from 70 to 99.
    if (columns && s > 0) dc->rectangle(p.left + b, p.top + 1, p.left + b + p.width() * s / w + 1, p.bottom);
    // Towards lower numbers the strip ends at the line of the first column: with that line at 70
    // and a distance of -10 on the same map it runs from 42 to 71.
    if (columns && s < 0)
      dc->rectangle(p.left + a - std::abs(p.width() * s / w), p.top + 1, p.left + a + 1, p.bottom);
    if (rows && t > 0) dc->rectangle(p.left + 1, p.top + e, p.right, p.top + e + p.height() * t / h + 1);
    if (rows && t < 0) dc->rectangle(p.left + 1, p.top + c - std::abs(p.height() * t / h), p.right, p.top + c + 1);
    dc->select_brush(old);
    dc->select_pen(plat::Pen::solid(1, plat::Color::rgb(0, 0, 0)));
    // The black frame is drawn after the band and the strip, so that it covers their blue ends on
    // the border.
    line(p.left, p.top, p.right, p.top);
    line(p.left, p.top, p.left, p.bottom);
    // One pixel longer because a line leaves out its end point; this closes the lower right
    // corner.
    line(p.left, p.bottom, p.right + 1, p.bottom);
    line(p.right, p.top, p.right, p.bottom);
    // The direction arrows; one of distance 0 is painted over in the
    // dialog's face colour.
    const plat::Color face = background_color().value_or(plat::Color::rgb(212, 208, 200));
    const std::int32_t cx = p.left + p.width() / 2;
    const std::int32_t cy = p.top + p.height() / 2;
    dc->select_pen(plat::Pen::solid(1, plat::Color::rgb(0, 0, 0)));
    if (s == 0) dc->select_pen(plat::Pen::solid(1, face));
    line(cx - 7, p.bottom + 10, cx + 7, p.bottom + 10);
    // The tip lies on the side the band moves to, and the two strokes run back from it to the
    // middle. A distance of 0 takes the right-hand tip.
    const std::int32_t hx = s < 0 ? cx - 7 : cx + 7;
    for (std::int32_t dy : {5, 15}) line(hx, p.bottom + 10, cx, p.bottom + dy);
    dc->select_pen(plat::Pen::solid(1, t == 0 ? face : plat::Color::rgb(0, 0, 0)));
    line(p.right + 10, cy - 7, p.right + 10, cy + 7);
    const std::int32_t hy = t < 0 ? cy - 7 : cy + 7;
    const std::int32_t head = t < 0 ? cy - 2 : cy + 2;
    // The vertical arrow has its tip at the top for a negative distance and at the bottom
    // otherwise, as rows count downwards.
    for (std::int32_t dx : {5, 15}) line(p.right + 10, hy, p.right + dx, head);
    if (s == 0) {
      // Both heads of an erased arrow, whichever way it last pointed.
      dc->select_pen(plat::Pen::solid(1, face));
      for (std::int32_t dy : {5, 15}) line(cx - 7, p.bottom + 10, cx, p.bottom + dy);
    }
    if (t == 0) {
      dc->select_pen(plat::Pen::solid(1, face));
      for (std::int32_t dx : {5, 15}) line(p.right + 10, cy - 7, p.right + dx, cy - 2);
    }
  } catch (...) {
    fail("draw_mini_map_to_screen");
  }
}

void SHIFT_MAP_DIALOG::on_paint() {
  try {
    // The base class paints first; the preview is drawn straight onto the client area and would
    // otherwise be covered.
    DATA_DIALOG::on_paint();
    COMPOSITE_EDITOR_WINDOW& window = editor_window();
    if (is_visible() && !window.die_error_raised() && !window.lost_surfaces()) draw_mini_map_to_screen();
  } catch (...) {
    fail("on_paint");
  }
}

// Does nothing unless the cooperative level is good (0) and surfaces were really lost, so it is
// cheap to call on every timer tick. Restoring gives the surfaces back their memory but not their
// contents, so the map surface data must be reset afterwards; the final invalidate then brings the
// preview back.
void SHIFT_MAP_DIALOG::restore_surfaces(bool raise_main_window) {
  COMPOSITE_EDITOR_WINDOW& window = editor_window();
  if (window.dd()->test_cooperative_level() != 0 || !window.lost_surfaces()) return;
  window.change_cursor_to_wait();
  window.restore_lost_surfaces();
  window.reset_map_surface_data();
  if (raise_main_window) window.bring_to_front();
  window.change_cursor_to_default();
  invalidate();
}

void SHIFT_MAP_DIALOG::on_set_focus() {
  try {
    if (editor_window().die_error_raised()) return;
    // The timer is stopped during the restore and started anew afterwards, so that repeated focus
    // changes keep a single timer.
    kill_timer(1);
    restore_surfaces(true);
    set_timer(1, 75);
  } catch (...) {
    fail("on_set_focus");
  }
}

// Checks every 75 milliseconds for surfaces lost while the dialog is open. Unlike the focus
// handler it does not bring the main window to the front.
void SHIFT_MAP_DIALOG::on_timer(int id) {
  try {
    if (id != 1 || !is_visible() || editor_window().die_error_raised()) return;
    restore_surfaces(false);
  } catch (...) {
    fail("on_timer");
  }
}

}  // namespace qv7::editor
