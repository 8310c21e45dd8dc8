// The undo history: whole-campaign snapshots before and after each edit.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

// The limit is tested before a snapshot is added, so the undo list holds at most 50 entries
// afterwards.
constexpr std::int32_t history_limit = 50;

// Drops every entry after position keep.
void cut_after(LINKED_LIST<ref<ANY>>& list, std::int32_t keep) {
  // Removing from the end leaves the positions of the kept entries unchanged; a list already short
  // enough is not touched.
  while (list.count() > keep) {
    list.finish();
    list.remove();
  }
}

void drop_first(LINKED_LIST<ref<ANY>>& list) {
  if (list.is_empty()) return;
  list.start();
  list.remove();
}

}  // namespace

// Call this before an edit. The deep copy keeps later changes to the live campaign out of the
// history, and the step stays open until its after-state is recorded.
void MAIN_WINDOW::set_undo_point() {
  try {
    record_undo_snapshot(deep_twin(std::static_pointer_cast<ANY>(must(game()).campaign())));
  } catch (...) {
    rescue("set_undo_point");
  }
}

// The snapshot passed in is stored without being copied, so the caller must not change it
// afterwards. The after-state follows at once, which closes the step.
void MAIN_WINDOW::record_edit(const ref<ANY>& before) {
  try {
    record_undo_snapshot(before);
    set_redo_point();
  } catch (...) {
    rescue("record_edit");
  }
}

void MAIN_WINDOW::record_undo_snapshot(const ref<ANY>& snapshot) {
  LINKED_LIST<ref<ANY>>& undo = *undo_list();
  LINKED_LIST<ref<ANY>>& redo = *redo_list();
  // An open step is closed first so that both lists are equally long before they are cut. With
  // five steps of which two are undone, undo_point is 3: entries 4 and 5 leave both lists and the
  // new snapshot becomes entry 4.
  close_open_step();
  if (undo.count() != undo_point()) {
    cut_after(undo, undo_point());
    cut_after(redo, undo_point());
  }
  if (undo.count() >= history_limit) {
    // Both lists lose their first entry together, because position n must mean the same step in
    // each.
    drop_first(undo);
    drop_first(redo);
  }
  undo.extend(snapshot);
  set_undo_point_count(undo.count());
}

void MAIN_WINDOW::set_redo_point() {
  try {
    redo_list()->extend(deep_twin(std::static_pointer_cast<ANY>(must(game()).campaign())));
  } catch (...) {
    rescue("set_redo_point");
  }
}

void MAIN_WINDOW::close_open_step() {
  // The campaign as it stands now serves as the after-state of the open step, so this has to run
  // before anything replaces the campaign.
  if (redo_list()->count() < undo_list()->count()) set_redo_point();
}

void MAIN_WINDOW::clear_undo_history() {
  undo_list()->wipe_out();
  redo_list()->wipe_out();
  set_undo_point_count(0);
}

void MAIN_WINDOW::undo_edit() {
  try {
    close_open_step();
    if (undo_list()->is_empty() || undo_point() == 0) return;
    // undo_point counts the steps in force. At 3, entry 3 is restored and the count drops to 2; a
    // redo then restores redo entry 3. The count moves last, so a failed restore leaves it alone.
    restore_snapshot(undo_list()->i_th(undo_point()));
    set_undo_point_count(undo_point() - 1);
  } catch (...) {
    rescue("undo_edit");
  }
}

void MAIN_WINDOW::redo_edit() {
  try {
    close_open_step();
    if (redo_list()->is_empty() || undo_point() + 1 > redo_list()->count()) return;
    restore_snapshot(redo_list()->i_th(undo_point() + 1));
    set_undo_point_count(undo_point() + 1);
  } catch (...) {
    rescue("redo_edit");
  }
}

void MAIN_WINDOW::restore_snapshot(const ref<ANY>& snapshot) {
  GAME& rules = must(game());
  // A second deep copy is made because the restored campaign will be edited, and the entry in the
  // history must stay as recorded for later undos and redos.
  auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(deep_twin(snapshot));
  if (!campaign) throw FAILURE("undo snapshot is no campaign");
  rules.set_campaign(campaign);
  const MAP<ref<TILE>>& tiles = must(campaign->tile_map());
  set_map_size(tiles.width(), tiles.height());
  // The rules walk the same map size as the window.
  rules.set_map_size(tiles.width(), tiles.height());
  set_map_rect();
  // The current map still points into the replaced campaign, so it is set again to the layer whose
  // menu item is checked.
  if (menu_checked(40026)) {
    set_current_map(campaign->tile_map());
  } else if (menu_checked(40027)) {
    set_current_map(campaign->river_map());
  } else if (menu_checked(40028)) {
    set_current_map(campaign->terrain_map());
  } else if (menu_checked(40029)) {
    set_current_map(campaign->resource_map());
  } else if (menu_checked(40030)) {
    set_current_map(campaign->unit_map());
  } else if (menu_checked(40031)) {
    set_current_map(campaign->tile_map());
  }
  // Selected positions that the restored map no longer holds are dropped.
  LINKED_LIST<ref<ANY>>& selection = *selection_list();
  for (selection.start(); !selection.after();) {
    // An entry that is no MAP_POSITION is dropped too. The cursor moves on only past kept entries,
    // as remove already leaves it on the next one.
    const auto* p = dynamic_cast<const MAP_POSITION*>(selection.item().get());
    if (p && tiles.valid_position(p->x(), p->y())) {
      selection.forth();
    } else {
      selection.remove();
    }
  }
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  if (menu_checked(40026)) draw_map_on_mini_map_dc();
  if (add_unit_dialog_shown()) refresh_add_unit_dialog();
}

}  // namespace qv7::editor
