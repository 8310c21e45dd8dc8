// The rename dialog's set-up, layout, typing, caret and commands.
#include "game/dialogs/units/rename_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/keep_edit_caret_at_end.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;

}  // namespace

// The static local is shared by all objects of this class, so one warning dialog serves every
// showing. It is made with the object whose call comes first.
ref<INFORMATION_MESSAGE_DIALOG> RENAME_DIALOG::warning_dialog() {
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

// For a transport that carries a unit this is the carried unit, otherwise the selected one. A null
// unit_ fails the cast and comes back as null, which restore_name relies on.
ref<UNIT> RENAME_DIALOG::named_unit() const {
  if (const auto* transport = dynamic_cast<const TRANSPORT*>(unit_.get()); transport && transport->unit()) {
    return transport->unit();
  }
  return unit_;
}

void RENAME_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog("rename_dialog.bmp", "small_menu_buttons.bmp", small_menu_button_cell_width,
                       small_menu_button_cell_height);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    const ref<MAP_POSITION>& p = main_window().last_unit_position_selected;
    unit_ = p ? campaign().unit_map()->item_at(p->x(), p->y()) : nullptr;
    // The old control went with the last showing's window.
    edit_ = std::make_shared<plat::Edit>();
    // The control is one pixel high and serves to take the typing; the visible name is painted by
    // draw_name_to_screen. It has to exist before restore_name(), which writes to it.
    edit_->create_control(*this, plat::Rect{0, 0, 100, 1}, -1, false);
    restore_name();
    set_timer(caret_timer_id, caret_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// Puts the unit's present name into the control, both at the start and after a refused name. It
// also sets up a rule the other methods rely on: name_ is the control's text plus one "_", which
// is drawn as the caret and removed again by rename().
void RENAME_DIALOG::restore_name() {
  const ref<UNIT> shown = named_unit();
  const std::string old_name = shown ? shown->name() : "";
  name_ = old_name + "_";
  edit_->set_text(old_name);
  edit_->set_limit_text(name_limit);
  const std::int32_t end = static_cast<std::int32_t>(edit_->text().size());
  edit_->set_sel(end, end);
  edit_->set_focus();
}

// --- layout ---

plat::Rect RENAME_DIALOG::rename_button_rect() {
  // Both buttons are placed from the centre of the client area. This one ends 10 pixels left of it
  // and the cancel button starts 10 pixels right of it, which leaves 20 between them.
  const std::int32_t cx = client_rect().width() / 2;
  const std::int32_t bottom = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  return {cx - 110, bottom - 58, cx - 10, bottom - 22};
}

plat::Rect RENAME_DIALOG::cancel_button_rect() {
  const std::int32_t cx = client_rect().width() / 2;
  const std::int32_t bottom = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  return {cx + 10, bottom - 58, cx + 110, bottom - 22};
}

plat::Rect RENAME_DIALOG::name_text_rect() {
  const std::int32_t right = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  return {picture_left() + 20, picture_top() + 60, right, picture_top() + 77};
}

ref<ARRAY<plat::Rect>> RENAME_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(rename_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

// --- drawing and typing ---

void RENAME_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    // While the warning is up the dialog does not repaint, so its face and name are not drawn over
    // the message.
    if (const ref<INFORMATION_MESSAGE_DIALOG> warning = warning_dialog(); warning->exists() && warning->is_visible()) {
      return;
    }
    MAIN_WINDOW& main = main_window();
    compose_face(main, must(main.client_buffer_dc()));
    show_face();
    draw_name_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void RENAME_DIALOG::draw_name_to_screen() {
  // The background is restored from the buffer with each drawing; otherwise the end of a longer
  // name would remain after a deletion.
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), " " + name_, name_text_rect(), plat::DT_LEFT,
                     arial_font(), plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, true, false);
}

// Follows the edit control after a change: it takes over the text, renews the drawn caret and
// repaints the name. Typing "Alpha" leaves "Alpha_" in name_.
void RENAME_DIALOG::notify(plat::Window& control, int) {
  try {
    const plat::Rect area = client_rect();
    if (area.width() == 1 || area.height() == 1 || !edit_ || &control != edit_.get()) return;
    std::string typed = edit_->text();
    // A "*" typed at the end never stays.
    if (!typed.empty() && typed.back() == '*') {
      typed.pop_back();
      edit_->set_text(typed);
    }
    name_ = typed + "_";
    // The drawn "_" stands at the end, so the real insertion point is moved there too. Otherwise
    // letters would go in at a place the player cannot see.
    const std::int32_t end = static_cast<std::int32_t>(typed.size());
    edit_->set_sel(end, end);
    draw_name_to_screen();
  } catch (...) {
    rescue_feature("notify");
  }
}

void RENAME_DIALOG::on_timer(int id) {
  try {
    if (!parent_window_ || !parent_window_->show_game() || id != caret_timer_id || !edit_) return;
    // The high bit tells that the left arrow key is down. That key could move the hidden insertion
    // point into the name without a change of text, so the timer moves it back to the end.
    if ((plat::get_key_state(plat::VK_LEFT) & 0x8000) == 0) return;
    const std::int32_t end = static_cast<std::int32_t>(edit_->text().size());
    if (edit_->selection_end() != end) edit_->set_sel(end, end);
  } catch (...) {
    rescue_feature("on_timer");
  }
}

// The caret timer keeps its period when the focus comes back.
void RENAME_DIALOG::on_set_focus() {}

// --- commands ---

void RENAME_DIALOG::on_menu_command(int id) {
  try {
    // Command 1 is treated as 40001, the rename command. Cancel closes with the same code 1 as a
    // finished rename, so the code does not tell the two apart.
    if (id == 1) id = 40001;
    if (id == 40002) close_with(1);
    else if (id == 40001) rename();
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void RENAME_DIALOG::rename() {
  // Nothing to rename at a position without a unit.
  if (!unit_) {
    close_with(1);
    return;
  }
  // Cuts off the drawn caret: "Alpha_" becomes "Alpha". This needs a name_ that is not empty,
  // which holds because restore_name and notify both append the "_".
  const std::string new_name = name_.substr(0, name_.size() - 1);
  const std::int32_t type = named_unit()->id(), country_id = unit_->country_id();
  GAME& rules = game();
  const std::string old_name = unit_->name();
  // Only headquarters and the types 1 to 12 keep a build list of names.
  const bool listed = type >= U::hq_id && type <= U::sub_id;
  // An unchanged name passes first, since the search for duplicates could find the unit itself.
  // Partisans may share names. Otherwise the name must be unused among the country's units of that
  // type and, for listed types, in the build list as well.
  const bool accepted = new_name == old_name || unit_->id() == U::partisans_id ||
                        (!rules.has_unit_name(country_id, type, new_name) &&
                         !(listed && rules.build_list_has_unit_name(country_id, type, new_name)));
  if (!accepted) {
    // A refused name leaves the dialog open: after the warning the old name returns, the typed one
    // is dropped, and the control gets the focus again.
    warning_dialog()->activate_dialog(parent_window_, plat::Color::rgb(255, 255, 255), text_of("#WARNING="), "", "",
                                      text_of("#RENAME_WARNING="));
    restore_name();
    return;
  }
  if (unit_->id() != U::partisans_id && listed) {
    // Keeps the build list in step with the unit. A listed old name is replaced in place; one that
    // is not listed leads to the new name being added. A unit without an old name leaves the list
    // unchanged, unless the list holds an empty name.
    if (rules.build_list_has_unit_name(country_id, type, old_name)) {
      rules.replace_build_list_name(country_id, type, old_name, new_name);
    } else if (!old_name.empty()) {
      rules.add_build_list_name(country_id, type, new_name);
    }
  }
  unit_->set_name(new_name);
  close_with(1);
}

}  // namespace qv7::game
