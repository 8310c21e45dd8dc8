/*
 * Chooses an owner and an occupier for the selected tiles and passes both ids to the main window.
 * Choosing an owner sets current_country_ and refills the second list with the countries that
 * may_occupy admits. occupier_data_list_ holds the ids behind that list's rows in the same order,
 * so the two must be rebuilt together. The set-up goes through the same steps for the first
 * selected tile, and OK reads the ids from these two members, not from the texts.
 */
#include "editor/dialogs/map/set_owner_controller_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/event_script_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/base/dialog_warning.hpp"
#include "editor/dialogs/map/edited_layer.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/win/system_metrics.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

void SET_OWNER_CONTROLLER_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 111, "Set Owner/Occupier", 310, 137, "set_owner_controller_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("set_owner_controller_dialog: make");
  }
}

ref<ARRAY<std::string>> SET_OWNER_CONTROLLER_DIALOG::country_names() { return parent_window_->country_names(); }

void SET_OWNER_CONTROLLER_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
    set_caption(w.localized_text("#SET_OWNER_CONTROLLER="));
    set_owner_controller_static1_ = std::make_unique<plat::GroupBox>();
    set_owner_controller_static1_->create_control(*this, 1031, control_rect(12, 8, 108, 120),
                                                  w.localized_text("#SET_OWNER_CONTROLLER_TEXT_1="));
    set_owner_controller_static2_ = std::make_unique<plat::GroupBox>();
    set_owner_controller_static2_->create_control(*this, 1032, control_rect(132, 8, 108, 120),
                                                  w.localized_text("#SET_OWNER_CONTROLLER_TEXT_2="));
    set_owner_controller_list1_ = std::make_unique<plat::ListBox>();
    set_owner_controller_list1_->create_control(*this, 1033, control_rect(24, 20, 84, 100));
    set_owner_controller_list2_ = std::make_unique<plat::ListBox>();
    set_owner_controller_list2_->create_control(*this, 1034, control_rect(144, 20, 84, 100));
    id_ok_ = std::make_unique<plat::PushButton>();
    id_ok_->create_control(*this, 1, control_rect(252, 13, 50, 14), w.localized_text("#OK="));
    id_cancel_ = std::make_unique<plat::PushButton>();
    id_cancel_->create_control(*this, 2, control_rect(252, 30, 50, 14), w.localized_text("#CANCEL="));
    const plat::Point size = pixel_size();
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    campaign_ = w.game()->campaign();
    set_owner_list();
    const ref<MAP_POSITION> first = selected_position(w, *campaign_, 1);
    if (!first) {
      // No tile to give an owner.
      end_dialog(2);
      return;
    }
    const TILE& tile = *campaign_->tile_map()->item_at(first->x(), first->y());
    const std::int32_t owner = tile.country_id();
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(owner) || (owner >= 8 && owner <= 45)) {
      // Id 7 has no row in the owner list, so ids above it sit one row higher up: id 6 is row 5
      // and id 8 is row 6.
      set_owner_controller_list1_->set_cur_sel(owner <= 6 ? owner - 1 : owner - 2);
      // Selecting a row from code sends no selection message in Windows, so the handler is called
      // by hand; it sets current_country_ and fills the occupiers.
      notify(*set_owner_controller_list1_, plat::LBN_SELCHANGE);
    } else {
      // The tile's owner has no row in the list. The owner list stays unselected, which on_ok
      // answers with a warning.
      current_country_ = 0;
      set_occupier_list();
    }
    // Looks for the tile's present controller among the admitted occupiers. If it is not there,
    // row stays -1, which replaces the first row selected by owner_chosen and leaves the choice to
    // the user.
    std::int32_t row = -1;
    for (std::size_t i = 0; i < occupier_data_list_.size() && row < 0; ++i) {
      if (occupier_data_list_[i] == tile.control_id()) row = static_cast<std::int32_t>(i);
    }
    set_owner_controller_list2_->set_cur_sel(row);
  } catch (...) {
    parent_window_->rescue("set_owner_controller_dialog: setup_dialog");
  }
}

void SET_OWNER_CONTROLLER_DIALOG::set_owner_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 45; ++id) {
      // Leaving out id 7 gives 44 rows for the ids 1 to 45; the row arithmetic in setup_dialog and
      // owner_chosen depends on it.
      if (id != 7) set_owner_controller_list1_->insert_string(-1, names->item(id));
    }
  } catch (...) {
    parent_window_->rescue("set_owner_controller_dialog: set_owner_list");
  }
}

// Tells whether country i may hold tiles of current_country_, which must be a real country id
// here. The tests run in order and the first that holds decides, so moving one changes the meaning
// of those after it. For example, an owner at war with alignment 1 admits a candidate at war with
// alignment 2, provided neither has surrendered.
bool SET_OWNER_CONTROLLER_DIALOG::may_occupy(std::int32_t i) const {
  const auto& countries = *campaign_->country_array();
  const COUNTRY& c = *countries.item(current_country_);
  const COUNTRY& k = *countries.item(i);
  auto at_war = [](const COUNTRY& country) { return country.activation() == ALIGN::full_activation; };
  const bool fighting = !k.surrendered() && at_war(k);
  // A surrendered owner admits any fighting country, whatever its alignment.
  if (c.surrendered() && fighting) return true;
  if (!c.surrendered() && at_war(c) && k.alignment() != c.alignment() && fighting) return true;
  // Decides finally for a major country: beyond the cases above, just its parent_id is left. The
  // tests below are for the other countries.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(current_country_)) return !c.surrendered() && c.parent_id() == i;
  if (!c.surrendered() && at_war(c) && c.parent_id() == i) return true;
  if (c.annexed()) {
    // Country id 0 looks up as no occupier.
    const ref<COUNTRY> occupier = c.occupier_id() >= 1 ? countries.item(c.occupier_id()) : nullptr;
    const bool occupier_at_war = occupier && at_war(*occupier);
    const bool own_occupier = i == c.occupier_id();
    // While the occupier is not at war, it may hold the tiles itself without having to be
    // fighting.
    if (!occupier_at_war && own_occupier) return true;
    // An occupier still in the war admits itself and the fighting countries of another alignment.
    if (occupier_at_war && !occupier->surrendered() && (k.alignment() != occupier->alignment() || own_occupier) &&
        fighting) {
      return true;
    }
    // Once the occupier has surrendered, the fighting countries of its own alignment are admitted
    // instead.
    if (occupier_at_war && occupier->surrendered() && (k.alignment() == occupier->alignment() || own_occupier) &&
        fighting) {
      return true;
    }
  }
  // An owner that has not surrendered, is not annexed and is not at war fails the earlier tests,
  // so id 7 is its one possible occupier.
  return !c.surrendered() && !c.annexed() && !at_war(c) && i == 7;
}

void SET_OWNER_CONTROLLER_DIALOG::set_occupier_list() {
  try {
    set_owner_controller_list2_->reset_content();
    occupier_data_list_.clear();
    const auto names = country_names();
    std::int32_t last = 0;
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(current_country_)) {
      // A major country is tested against ids 1 to 6, so id 7 is not offered for it; the others
      // are tested up to 7.
      last = 6;
    } else if (current_country_ >= 8 && current_country_ <= 45) {
      last = 7;
    }
    if (last == 0) {
      // current_country_ is 0 here, which is no country may_occupy could look up, so id 7 is
      // entered untested.
      occupier_data_list_.push_back(7);
    } else {
      for (std::int32_t i = 1; i <= last; ++i) {
        if (may_occupy(i)) occupier_data_list_.push_back(i);
      }
    }
    for (std::int32_t id : occupier_data_list_) set_owner_controller_list2_->insert_string(-1, names->item(id));
  } catch (...) {
    parent_window_->rescue("set_owner_controller_dialog: set_occupier_list");
  }
}

void SET_OWNER_CONTROLLER_DIALOG::owner_chosen() {
  const std::int32_t p = set_owner_controller_list1_->cur_sel();
  // Turns the row back into an id, stepping over the missing 7: row 5 gives 6, row 6 gives 8 and
  // row 43 gives 45. The callers make sure that a row is selected.
  current_country_ = COUNTRY_ID_CONSTANTS::is_major_country_id(p + 1) ? p + 1 : p + 2;
  set_occupier_list();
  set_owner_controller_list2_->set_cur_sel(0);
}

void SET_OWNER_CONTROLLER_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == set_owner_controller_list1_.get() && set_owner_controller_list1_->cur_sel() >= 0) owner_chosen();
  } catch (...) {
    parent_window_->rescue("set_owner_controller_dialog: notify");
  }
}

void SET_OWNER_CONTROLLER_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    end_dialog(2);
  }
}

void SET_OWNER_CONTROLLER_DIALOG::on_ok() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = *parent_window_;
    if (set_owner_controller_list1_->cur_sel() < 0) {
      show_dialog_warning(*this, w, "#SET_OWNER_CONTROLLER_WARNING=");
      // Falls back to the first owner and refills the occupiers to match, then stays open so that
      // the user can see the pair before confirming it.
      set_owner_controller_list1_->set_cur_sel(0);
      owner_chosen();
      return;
    }
    const std::int32_t row = set_owner_controller_list2_->cur_sel();
    if (row < 0) {
      // An owner without an occupier would leave the tiles half changed.
      show_dialog_warning(*this, w, "#SET_OWNER_CONTROLLER_WARNING=");
      return;
    }
    w.change_cursor_to_wait();
    // A deep copy is needed: the call below changes the campaign's own tile map, and a second
    // reference to it would compare equal afterwards.
    const auto before = deep_twin(campaign_->tile_map());
    auto* main = dynamic_cast<MAIN_WINDOW*>(&w);
    // set_owner_controller is reached through MAIN_WINDOW, so another kind of parent window ends
    // in the handler below with no tile changed.
    if (!main) throw FAILURE("Void target");
    main->set_owner_controller(current_country_, occupier_data_list_.at(static_cast<std::size_t>(row)));
    if (!deep_equal(campaign_->tile_map(), before)) {
      // The scripts that read the tile map are checked again.
      auto& stamps = *campaign_->event_script_stamp_array();
      // Puts 0 at the index of each listed script. When the tiles already had this owner and
      // occupier, the maps compare equal and the stamps are left as they are.
      for (std::int32_t script : {5, 1, 8, 6}) stamps.put(0, script);
    }
    w.change_cursor_to_default();
    end_dialog(1);
  } catch (...) {
    parent_window_->rescue("set_owner_controller_dialog: on_ok");
  }
}

}  // namespace qv7::editor
