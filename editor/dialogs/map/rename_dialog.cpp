/*
 * Gives one typed name to the objects of the edited layer at the selected positions. The set-up
 * fills the field from the first position; OK then walks the whole selection, looks each object up
 * again and names terrain directly, but a unit through rename_unit, which can refuse. make has to
 * run first, because the other methods reach the game, the selection and the texts through
 * parent_window_.
 */
#include "editor/dialogs/map/rename_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/dialogs/base/dialog_warning.hpp"
#include "editor/dialogs/map/edited_layer.hpp"
#include "editor/dialogs/map/unit_names.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;

// Both kinds keep their names: the set-up disables the field for a single one, and on_ok passes
// over them.
bool transport(const UNIT& unit) { return unit.id() == U::transport_id || unit.id() == U::amphibious_transport_id; }

}  // namespace

void RENAME_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 119, "Rename", 186, 47, "rename_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("rename_dialog: make");
  }
}

void RENAME_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
    set_caption(w.localized_text("#RENAME="));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(129, 7, 50, 14), w.localized_text("#OK="));
    id_cancel_ = std::make_unique<plat::PushButton>();
    id_cancel_->create_control(*this, 2, control_rect(129, 24, 50, 14), w.localized_text("#CANCEL="));
    rename_edit1_ = std::make_unique<plat::EditBox>();
    rename_edit1_->create_control(*this, control_rect(7, 7, 108, 12), 1253);
    const plat::Point size = pixel_size();
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    campaign_ = w.game()->campaign();
    const ref<MAP_POSITION> first = selected_position(w, *campaign_, 1);
    if (!first) {
      // Nothing on the map to rename.
      end_dialog(2);
      return;
    }
    const ref<ANY> object = edited_layer_object(w, *campaign_, first->x(), first->y());
    // With two or more positions selected the field starts empty, since one object's name would
    // not stand for the rest.
    if (object && w.selection_list()->count() == 1) {
      if (auto unit = std::dynamic_pointer_cast<UNIT>(object)) {
        rename_edit1_->set_box_text(unit->name());
        if (transport(*unit)) rename_edit1_->enable(false);
      } else if (auto terrain = std::dynamic_pointer_cast<TERRAIN>(object)) {
        rename_edit1_->set_box_text(terrain->name());
      }
    }
    rename_edit1_->set_limit_text(20);
    if (!rename_edit1_->text().empty()) rename_edit1_->select_all();
    rename_edit1_->set_focus();
  } catch (...) {
    parent_window_->rescue("rename_dialog: setup_dialog");
  }
}

void RENAME_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    end_dialog(2);
  }
}

void RENAME_DIALOG::on_ok() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
    // Kept as a copy because rename_unit puts a refused unit's own name into the field, while the
    // objects after it must still get the typed text.
    const std::string text = UNIT_NAMES::cleaned(rename_edit1_->text());
    rename_edit1_->set_box_text(text);
    // One refusal keeps the dialog open but does not stop the loop: later objects are still named,
    // and earlier ones keep their new name.
    bool refused = false;
    for (std::int32_t i = 1; i <= w.selection_list()->count(); ++i) {
      const ref<MAP_POSITION> position = selected_position(w, *campaign_, i);
      if (!position) continue;
      const ref<ANY> object = edited_layer_object(w, *campaign_, position->x(), position->y());
      // A position without an object fails both casts and is passed over.
      if (auto unit = std::dynamic_pointer_cast<UNIT>(object)) {
        if (!transport(*unit) && !rename_unit(*unit, text)) refused = true;
      } else if (auto terrain = std::dynamic_pointer_cast<TERRAIN>(object)) {
        terrain->set_name(text);
      }
    }
    if (!refused) end_dialog(1);
  } catch (...) {
    parent_window_->rescue("rename_dialog: on_ok");
  }
}

// On refusal the unit is unchanged, and its present name goes back into the field, selected for
// retyping.
bool RENAME_DIALOG::rename_unit(UNIT& unit, const std::string& text) {
  COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
  if (!UNIT_NAMES::free(*w.game(), unit, text)) {
    show_dialog_warning(*this, w, "#PROPERTIES_WARNING=");
    rename_edit1_->set_box_text(unit.name());
    if (!rename_edit1_->text().empty()) rename_edit1_->select_all();
    rename_edit1_->set_focus();
    return false;
  }
  // Done before set_name, while the unit still has the name it had so far.
  UNIT_NAMES::rename_in_build_list(*campaign_, *w.game(), unit, text);
  unit.set_name(text);
  return true;
}

}  // namespace qv7::editor
