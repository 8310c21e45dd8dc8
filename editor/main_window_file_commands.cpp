// The File menu's campaign commands: New, Open, Save and Save As, with the
// save question before a campaign is replaced, the display set-up of a new
// or opened campaign and the steps every save shares.

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/str.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/campaign_file_names.hpp"
#include "editor/data/campaign_support_file_info.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "editor/dialogs/scripts/event_script_dialog.hpp"
#include "editor/display/map_window.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

// Replaces, loads and writes the campaign held by the window's game object. New and Open first
// pass save_question_passed, then build a fresh game through make_rules, set the display up and
// keep a deep copy as the last saved state. Save and Save As run their checks first and meet in
// save_core, which writes to the path in file_name_. An empty file_name_ means that the campaign
// has no file yet, and save_stored_ tells the save question whether a write succeeded.
bool has_campaign_extension(const std::string& name) {
  return name.size() > 4 && str::to_lower(name.substr(name.size() - 4)) == ".cgn";
}

// The campaign's name: the bare file name less ".cgn" in any letter case.
std::string campaign_title(const std::string& path) {
  // A name that is nothing but ".cgn" stays whole, because the extension test asks for more than
  // four characters: "Europe.CGN" gives "Europe", ".cgn" gives ".cgn".
  const std::string name = bare_name(path);
  return has_campaign_extension(name) ? name.substr(0, name.size() - 4) : name;
}

template <class T>
ref<MAP<T>> layer(std::int32_t width, std::int32_t height) {
  auto made = std::make_shared<MAP<T>>();
  made->make(width, height);
  return made;
}

ref<DATE> day(std::int32_t year, std::int32_t month, std::int32_t d) {
  auto made = std::make_shared<DATE>();
  made->make(year, month, d);
  return made;
}

// What the game's campaign list asks of a file before it shows it: a date
// the month names and seasons can show, an economy, and a tile layer.
bool loadable(const CAMPAIGN& campaign) {
  // The checks on date, economy and tile layer also protect the steps after loading: open_campaign
  // reads the width and height of the tile layer without testing it again.
  const ref<DATE>& date = campaign.date();
  if (!date || date->month() < 1 || date->month() > 12) return false;
  if (campaign.season() < 1 || campaign.season() > 4) return false;
  if (!campaign.economy() || !campaign.tile_map()) return false;
  return campaign.tile_map()->width() >= 1 && campaign.tile_map()->height() >= 1;
}

}  // namespace

// The two parts are joined without a separator and the result ends without one, so
// save_campaign_as adds the backslash itself when it compares folders.
std::string MAIN_WINDOW::campaigns_folder() { return execution_path() + campaigns_folder_name(); }

// True means that the present campaign may be replaced. That holds before the first campaign, when
// nothing differs from the last saved copy, after No, and after a Yes whose save was written.
// Cancel, or closing the box, gives false and the caller leaves everything as it was.
bool MAIN_WINDOW::save_question_passed() {
  if (!initialized_) return true;
  const ref<ANY> campaign = game() ? std::static_pointer_cast<ANY>(game()->campaign()) : nullptr;
  if (deep_equal(campaign, last_saved_campaign())) return true;
  const std::int32_t answer =
      message_box().show(localized_text("#SAVE_FILE_BEFORE_CONTINUING=") + "\t", localized_text("#EDITOR_TITLE="),
                         plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION, this);
  if (answer == plat::IDNO) return true;
  if (answer != plat::IDYES) return false;
  // Only a save that stored the campaign lets it be replaced.
  save_stored_ = false;
  // The save runs as a menu command and hands no result back here, so the outcome travels through
  // save_stored_. It is cleared just before, as an earlier successful save would otherwise still
  // count.
  on_menu_command(40003);
  return save_stored_;
}

void MAIN_WINDOW::new_campaign() {
  if (!save_question_passed()) return;
  change_cursor_to_wait();
  set_support_file_paths();
  refresh_surfaces();
  if (!initialized_) set_tool_bar();
  initialized_ = true;
  set_map_offsets(0, 0);
  reset_last_map_position();
  clear_undo_history();
  // The size must be set before map_width() and map_height() are read below: all layers of the new
  // campaign are made from those two values, here 10 by 10.
  set_map_size(10, 10);
  set_map_rect();

  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  auto tiles = layer<ref<TILE>>(w, h);
  set_map_data(*tiles, 0, 0, w, h, std::dynamic_pointer_cast<TILE>(must(tile_sprite_data_list()).first()));
  auto campaign = std::make_shared<CAMPAIGN>();
  auto centre = std::make_shared<MAP_POSITION>();
  centre->make(0, 0);
  campaign->make(country_array(), tiles, layer<ref<TERRAIN>>(w, h), layer<ref<TERRAIN>>(w, h),
                 layer<ref<RESOURCE>>(w, h), layer<ref<UNIT>>(w, h), layer<std::int32_t>(w, h),
                 layer<std::int32_t>(w, h), layer<std::int32_t>(w, h), layer<std::int32_t>(w, h),
                 layer<ref<PLAN_EVENT>>(w, h), layer<ref<GAME_LIST<ref<MAP_POSITION>>>>(w, h), day(1939, 9, 1),
                 day(1947, 5, 7), "", "", centre);
  campaign->set_axis_turn(true);
  campaign->set_axis_started(true);
  // From here on game()->campaign() is the new campaign; set_up_display and the saved copy below
  // both go through it.
  make_rules(campaign);

  set_default_unit_build_info();
  set_default_unit_cost_info();
  set_default_unit_delay_info();
  set_default_terrain_defence_info();
  set_default_resource_mpp_info();
  set_default_movement_cost_info();
  set_default_combat_target_info();
  verify_mirror_status_of_unit_map();

  set_up_display(false);
  file_name_.clear();
  set_window_title();
  on_menu_command(40058);
  // The copy is taken last, after the defaults, the mirror check and the menu command, so that
  // what they change in the campaign does not count as an unsaved edit. It has to be a deep copy:
  // with a shared object later edits would change both sides and the save question would never be
  // asked.
  set_last_saved_campaign(deep_twin(game()->campaign()));
  change_cursor_to_default();
}

// Wraps the campaign in a new game with newly made options and makes it the window's current game.
// Nothing of the previous game's options is carried over.
void MAIN_WINDOW::make_rules(const ref<CAMPAIGN>& campaign) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto rules = std::make_shared<GAME>();
  rules->make(campaign, options, execution_path());
  set_game(rules);
}

// Everything that can refuse the file comes before the wait cursor: the dialog, the folder, the
// support files, the read and the loadable test. Until then no window state is touched, so after a
// refusal the author goes on with the campaign that was open.
void MAIN_WINDOW::open_campaign() {
  if (!save_question_passed()) return;
  const std::string campaigns = campaigns_folder();
  if (!plat::is_folder(campaigns)) plat::create_folders(campaigns);
  plat::FileDialogRequest request;
  request.kind = plat::FileDialogRequest::Kind::OPEN;
  request.filter_name = localized_text("#CAMPAIGNS=") + " (*.cgn)";
  request.filter_pattern = "*.cgn";
  request.initial_folder = campaigns;
  request.root_folder = campaigns;
  request.flags = plat::OFN_FILEMUSTEXIST;
  request.owner = this;
  const std::optional<std::string> chosen = plat::show_file_dialog(request);
  if (!chosen) return;

  const std::optional<std::string> folder = campaign_folder(*chosen);
  if (!folder) return;
  CAMPAIGN_SUPPORT_FILE_INFO support;
  if (!support.support_files_exist(*folder + "\\")) {
    message_box().show(localized_text("#ERROR=") + ":  " + support.last_support_file_error_string() + "\t" + "\n\n" +
                           localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED=") + "\t",
                       localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
    return;
  }
  // The cast gives null when the file holds an object of another class, so such a file ends in the
  // same read error as one that could not be read.
  const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve_stored_object(*chosen));
  if (!campaign || !loadable(*campaign)) {
    log_error("retrieve", localized_text("#FILE_READ_ERROR="));
    return;
  }

  change_cursor_to_wait();
  set_support_file_paths();
  // The opened campaign's own folder is applied before the surfaces are refreshed, the same order
  // that save_campaign_as uses after a change of name.
  set_customizations(*folder + "\\");
  refresh_surfaces();
  if (!initialized_) set_tool_bar();
  initialized_ = true;
  make_rules(campaign);
  set_map_offsets(0, 0);
  reset_last_map_position();
  clear_undo_history();
  set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
  set_map_rect();
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  verify_mirror_status_of_unit_map();
  set_up_display(true);
  file_name_ = *chosen;
  set_window_title();
  // Taken after the convoy lists and the mirror status were brought in order, so changes made by
  // these steps while opening do not raise the save question.
  set_last_saved_campaign(deep_twin(campaign));
  change_cursor_to_default();
}

// Needs make_rules to have run, since the centre position is read from the current game's
// campaign. Only an opened campaign is centred on its stored position; a new one keeps the offsets
// of 0, 0 set by its caller.
void MAIN_WINDOW::set_up_display(bool opened) {
  set_menu(&main_menu());
  for (std::int32_t button : {40022, 40023, 40026}) tool_bar().check_button(button, true);
  for (std::int32_t view : {40042, 40045, 40043, 40044}) {
    if (menu_checked(view)) tool_bar().check_button(view, true);
  }
  set_status_bar();
  set_check(40022, true);
  set_check(40021, false);
  set_check(40023, true);
  set_check(40024, false);
  set_check(40025, false);
  if (opened) center_map_on_map_position(must(must(game()->campaign()).center_position()), false);
  on_menu_command(40026);
  invalidate();
  set_settings_list(settings_file());
  // The settings list was loaded one line above, because the mini-map setting is read from it
  // here. The command is sent only while its menu item is unchecked; a map window that is already
  // visible is fitted to the new map size instead.
  if (!menu_checked(40041) && setting_value("#MINI_MAP=") == 1) {
    on_menu_command(40041);
  } else if (map_window() && map_window()->exists() && map_window()->is_visible()) {
    map_window()->resize_and_move_window();
    reset_map_surface_data();
  } else {
    initialize_mini_map_dc();
  }
}

void MAIN_WINDOW::set_check(std::int32_t item, bool checked) {
  main_menu().check_item(static_cast<std::uint32_t>(item),
                         plat::MF_BYCOMMAND | (checked ? plat::MF_CHECKED : plat::MF_UNCHECKED));
}

// The verifier answers 0 when all is well, otherwise a number that serves as index into the
// country names for the warning. On failure the cursor is put back here, because both callers set
// the wait cursor and simply return.
bool MAIN_WINDOW::capitals_in_order() {
  const std::int32_t missing = country_capitals_verified();
  if (missing == 0) return true;
  message_box().show(localized_text("#WARNING=") + ":  " + country_names()->item(missing) + " " +
                         localized_text("#COUNTRY_CAPITAL_WARNING=") + "\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
  change_cursor_to_default();
  return false;
}

void MAIN_WINDOW::show_campaigns_folder_only(const std::string& path) {
  message_box().show(localized_text("#WARNING=") + ":  '" + bare_name(path) + "' " +
                         localized_text("#CAMPAIGNS_FOLDER_ONLY_WARNING=") + "\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

void MAIN_WINDOW::show_protected_box(const std::string& path) {
  message_box().show(localized_text("#WARNING=") + ":  '" + bare_name(path) + "' " + localized_text("#PROTECTED=") +
                         "\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
}

// The event scripts are checked only when the AI scripts passed. A false ai_passed therefore means
// the AI scripts failed, and a true one beyond the first return means the event scripts did, which
// picks the dialog below. No and Cancel both stop the save, so after mending the scripts the
// author has to save again.
MAIN_WINDOW::SCRIPT_ANSWER MAIN_WINDOW::scripts_checked_for_save() {
  const bool ai_passed = ai_script_integrity_verified();
  if (ai_passed && event_script_integrity_verified()) return SCRIPT_ANSWER::passed;
  const std::int32_t answer = message_box().show(
      localized_text("#SCRIPT_ERROR_PART_1=") + "\t\n" + localized_text("#SCRIPT_ERROR_PART_2=") + "\t",
      localized_text("#EDITOR_TITLE="), plat::MB_YESNOCANCEL | plat::MB_ICONWARNING, this);
  if (answer == plat::IDYES) return SCRIPT_ANSWER::save_without_problems;
  if (answer == plat::IDNO) {
    // The author mends the scripts of the kind that failed first.
    change_cursor_to_wait();
    if (ai_passed) {
      event_script_dialog().run_modal();
    } else {
      ai_script_dialog().run_modal();
    }
  }
  change_cursor_to_default();
  return SCRIPT_ANSWER::stop;
}

// Checks go from cheap to costly and each one may end the save before the campaign is altered. The
// result of save_core is not passed on; whoever needs it reads save_stored_.
void MAIN_WINDOW::save_campaign() {
  if (file_name_.empty()) {
    on_menu_command(40004);
    return;
  }
  if (protected_name(file_name_)) {
    show_protected_box(file_name_);
    return;
  }
  change_cursor_to_wait();
  if (!capitals_in_order()) return;
  const SCRIPT_ANSWER scripts = scripts_checked_for_save();
  if (scripts == SCRIPT_ANSWER::stop) return;
  change_cursor_to_wait();
  if (scripts == SCRIPT_ANSWER::save_without_problems) {
    reload_and_wipe_out_problem_ai_scripts();
    reload_and_wipe_out_problem_event_scripts();
  } else {
    reload_ai_scripts();
    reload_event_scripts();
  }
  save_core(false);
  change_cursor_to_default();
}

namespace {

// Holding the observer in a local static means it is constructed on first use, and the returned
// reference lets the setter replace it. There is one observer for all windows, and save_core tests
// it for emptiness before the call.
std::function<void(const std::string&)>& save_observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

}  // namespace

void MAIN_WINDOW::set_save_observer(std::function<void(const std::string&)> observer) {
  save_observer() = std::move(observer);
}

// Expects file_name_ to hold the target path already, and capitals and scripts to have been dealt
// with by the caller. All changes to the campaign come before the write, so that the file and the
// saved copy agree. Returns false only when the write failed.
bool MAIN_WINDOW::save_core(bool save_as) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  randomize_full_tile_sprite_indexes();
  game()->calculate_initial_axis_resource_strength();
  game()->calculate_initial_allied_resource_strength();
  campaign.set_date(campaign.date());
  if (save_as) campaign.set_name(campaign_title(file_name_));
  campaign.set_c(true);
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  // Save As skips this redraw and does its own after the write, once the customizations of the new
  // folder are loaded.
  if (!save_as) {
    reset_map_surface_data();
    draw_map_to_screen();
  }
  // A campaign that was not written keeps its history and its last saved
  // state: nothing claims it was saved.
  if (!stored(game()->campaign(), file_name_)) return false;
  export_map_data();
  clear_undo_history();
  set_last_saved_campaign(deep_twin(game()->campaign()));
  // Set only beyond the failed-write return, which is what lets save_question_passed tell a
  // written save from a refused or cancelled one.
  save_stored_ = true;
  if (save_observer()) save_observer()(file_name_);
  return true;
}

bool MAIN_WINDOW::stored(const ref<ANY>& object, const std::string& path) {
  // Starting from not_writable lets a thrown std::exception take the same path as a refused write,
  // without any work in the handler.
  store_outcome outcome = store_outcome::not_writable;
  try {
    outcome = qv7::store(object, path);
  } catch (const std::exception&) {
    // A folder that vanished or a full disk: reported like a read-only file.
  }
  if (outcome == store_outcome::stored) return true;
  log_error("store", "File was not writable");
  return false;
}

void MAIN_WINDOW::save_campaign_as() {
  change_cursor_to_wait();
  if (!capitals_in_order()) return;
  // A campaign without a file skips the script question. For the others only stop matters here:
  // the remaining answers need no distinction, since Save As wipes out problem scripts in any case
  // before it writes.
  if (!file_name_.empty() && scripts_checked_for_save() == SCRIPT_ANSWER::stop) return;
  const std::string campaigns = campaigns_folder();
  if (!plat::is_folder(campaigns)) plat::create_folders(campaigns);
  plat::FileDialogRequest request;
  request.kind = plat::FileDialogRequest::Kind::SAVE;
  request.filter_name = localized_text("#CAMPAIGNS=") + " (*.cgn)";
  request.filter_pattern = "*.cgn";
  request.default_extension = "cgn";
  // The campaign's own folder is "_<name>".
  request.name_prefix_size = 1;
  request.initial_folder = campaigns;
  if (!file_name_.empty()) request.initial_name = campaign_title(file_name_);
  // The game lists the campaigns of the campaigns folder itself: the
  // dialog stays inside it, and a sub-folder is refused.
  request.root_folder = campaigns;
  request.flags = plat::OFN_NOCHANGEDIR | plat::OFN_OVERWRITEPROMPT;
  request.overwrite_question = localized_text("#REPLACE_CAMPAIGN_QUESTION=");
  request.owner = this;
  std::optional<std::string> chosen = plat::show_file_dialog(request);
  if (!chosen) {
    change_cursor_to_default();
    return;
  }
  // Compares the part up to the last backslash with the campaigns folder, so "Sub\A.cgn" below it
  // is refused. A path without a backslash yields an empty folder part and is refused too.
  if (chosen->substr(0, chosen->rfind('\\') + 1) != campaigns + "\\") {
    show_campaigns_folder_only(*chosen);
    change_cursor_to_default();
    return;
  }
  // The game lists only ".cgn" files.
  if (!has_campaign_extension(bare_name(*chosen))) *chosen += ".cgn";
  const std::string chosen_path = *chosen;
  if (protected_name(chosen_path)) {
    show_protected_box(chosen_path);
    change_cursor_to_default();
    return;
  }
  change_cursor_to_wait();
  const std::optional<std::string> target = campaign_folder(chosen_path);
  if (!target) {
    change_cursor_to_default();
    return;
  }
  const std::string title = bare_name(chosen_path);
  const std::string previous = file_name_;
  // Read before the folder structure is set up, so it tells whether the target folder was there
  // before this save.
  const bool target_exists = plat::is_folder(*target);
  auto scripts_overwritten = [&] {
    return message_box().show(localized_text("#SCRIPT_OVERWRITE_WARNING=") + "\t\n",
                              localized_text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING,
                              this) == plat::IDYES;
  };
  if (previous.empty()) {
    const bool templates = !target_exists || scripts_overwritten();
    set_campaign_file_directory_structure(title, templates ? "Templates" : chosen_path);
  } else if (!target_exists || str::to_lower(chosen_path) == str::to_lower(previous) || scripts_overwritten()) {
    set_campaign_file_directory_structure(title, previous);
    set_ai_date_stamps(chosen_path);
    set_event_date_stamps(chosen_path);
  } else {
    set_campaign_file_directory_structure(title, chosen_path);
    reset_ai_date_stamps();
    reset_event_date_stamps();
  }

  // Unlike the test above, this one minds letter case: going from A.cgn to a.cgn counts as a
  // change, so the support paths and customizations are set again.
  const bool name_changed = chosen_path != previous;
  // The new path must be in place before save_core, which writes to file_name_ and takes the
  // campaign's name from it. If the write fails, the previous path and window title are restored
  // below.
  file_name_ = chosen_path;
  set_window_title();
  reload_and_wipe_out_problem_ai_scripts();
  reload_and_wipe_out_problem_event_scripts();
  if (!save_core(true)) {
    file_name_ = previous;
    set_window_title();
    change_cursor_to_default();
    return;
  }
  if (name_changed) {
    set_support_file_paths();
    set_customizations(*target + "\\");
    refresh_surfaces();
    reset_map_surface_data();
    draw_map_to_screen();
  }
  change_cursor_to_default();
}

}  // namespace qv7::editor
