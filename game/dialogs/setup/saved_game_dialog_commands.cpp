// The saved game dialog's commands: save, load, delete, cancel, the closing
// from outside, the check of an e-mail game against the installed
// campaigns, and the e-mail save that ends a turn.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/campaign_customizations.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/fs/program_files.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Copies from the screen to the buffer, against the usual direction. It must run before the
// message is activated, while the screen still shows the dialog alone.
void SAVED_GAME_DIALOG::keep_screen_behind_message() {
  const plat::Rect area = client_rect();
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
}

// The indexes rely on the order in which listed_folders(true) gives its folders: hotseat, e-mail,
// network. A game with none of the three set goes to the first single-player folder.
std::string SAVED_GAME_DIALOG::save_folder() {
  const OPTIONS& options = must(must(main().game()).options());
  if (options.hotseat()) return listed_folders(true)[0];
  if (options.email()) return listed_folders(true)[1];
  if (options.network()) return listed_folders(true)[2];
  return listed_folders(false)[0];
}

ref<SAVED_GAME> SAVED_GAME_DIALOG::new_saved_game() {
  MAIN_WINDOW& window = main();
  const ref<SAVED_GAME> game = window.turn_snapshot(window.network_time_remaining());
  // Only an e-mail game carries the two campaigns its check and its
  // hand-over compare with.
  if (must(must(window.game()).options()).email()) {
    game->set_original_campaign(deep_twin(window.original_campaign()));
    game->set_last_campaign(deep_twin(window.last_campaign()));
  }
  return game;
}

// Writes the game; a file or folder that cannot be written, or a path that
// leaves the program folder, is reported and answers false.
bool SAVED_GAME_DIALOG::store_saved_game(const std::string& path) {
  MAIN_WINDOW& window = main();
  // Checked before any folder is created, so a path leading outside the program folder leaves
  // nothing on the disk.
  if (!plat::is_inside_folder(path, execution_path_)) {
    window.log_error("store", "File was not writable");
    return false;
  }
  try {
    plat::create_folders(path.substr(0, path.rfind('\\')));
  } catch (const plat::FileError&) {
    // The store below reports the file that cannot be written.
  }
  try {
    // Any outcome other than stored, and a FAILURE thrown on the way, end alike in the report
    // below and false.
    if (qv7::store(saved_game_, path) == store_outcome::stored) return true;
  } catch (const FAILURE&) {
  }
  window.log_error("store", "File was not writable");
  return false;
}

// Reads the folders again and shows the list with its last row selected, while the dialog is still
// open, so that the player sees the result before save_command closes it.
void SAVED_GAME_DIALOG::show_save_result() {
  set_lists();
  if (row_count() <= rows_per_page) {
    erase_highlight_box_on_buffer(last_item_selected_);
  } else {
    // Integer division finds the start of the last page. With 14 rows a page, 30 rows give 29 / 14
    // * 14 = 28, so rows 29 and 30 show; 28 rows give 14, a full page and not an empty one.
    list_offset_ = (row_count() - 1) / rows_per_page * rows_per_page;
  }
  // Row numbers start at 1, so the selection stays at 1 even if the list came back empty.
  last_item_selected_ = std::max(1, row_count());
  draw_lists_to_buffer();
  draw_highlight_box_to_buffer(last_item_selected_);
  show_face();
  draw_lists_to_screen();
  draw_page_arrows_to_screen();
  draw_page_info_text_to_screen();
  main().delay(300);
}

void SAVED_GAME_DIALOG::save_command() {
  if (file_name_.size() <= 1) return;  // nothing typed: only the caret
  MAIN_WINDOW& window = main();
  // The last character of file_name_ is the drawn caret, not part of the name: a name of four
  // letters is held as five characters.
  const std::string file = file_name_.substr(0, file_name_.size() - 1) + ".sav";
  // A name that would reach into another folder is dropped without a message, and the dialog stays
  // open.
  if (!plat::is_one_path_component(file)) return;
  const std::string path = execution_path_ + save_folder() + "\\" + file;
  if (plat::exists(path)) {
    keep_screen_behind_message();
    question_message_dialog()->activate_dialog(&window, white, text("#SAVED_GAME_TEXT_12="), "", "",
                                               text("#SAVED_GAME_TEXT_13="));
    // Only result 6 overwrites the existing file; any other answer returns to the dialog with the
    // typed name kept.
    if (question_message_dialog_->result_id() != 6) return;
  }
  saved_game_ = new_saved_game();
  // A failed store was reported; the dialog stays open so that the player
  // can try another name or folder, and nothing claims the game was saved.
  if (!store_saved_game(path)) return;
  // Must come before the closing, since it draws on the dialog's own buffers.
  show_save_result();
  file_name_.clear();
  kill_timer(caret_timer);
  close_with_result(1);
}

// Goes from cheap refusals to costly checks: the row's mark, the file read again, the play mode,
// the campaign check of e-mail games, then the customizations. It closes with result 1 only at the
// end; each early return leaves the dialog open.
void SAVED_GAME_DIALOG::load_command() {
  if (name_list_.empty()) return;
  MAIN_WINDOW& window = main();
  change_cursor_to_wait();
  const std::string path = name_list_[last_item_selected_ - 1];
  // Puts the cursor back before the message, since the wait cursor was set at the start. The box
  // names the file without its folder; if the path had no backslash, rfind's npos plus 1 wraps to
  // 0 and the whole path is used.
  const auto refuse = [&] {
    change_cursor_to_default();
    keep_screen_behind_message();
    const REFUSAL_BOX box = window.file_refusal(path.substr(path.rfind('\\') + 1),
                                                std::make_exception_ptr(REFUSAL(refused_file_fault(path))));
    information_message_dialog()->activate_dialog(&window, white, box.title, box.line_1, box.line_2, box.line_3);
  };
  if (description_list_[last_item_selected_ - 1].find(text("#FILE_READ_ERROR=")) != std::string::npos) {
    refuse();
    return;
  }
  // The file may have gone or changed since the listing: read and check it
  // again, and refuse it as an unreadable row.
  saved_game_ = read_saved_game(path);
  if (!saved_game_ || !listed_as_readable(*saved_game_)) {
    // Dropped so that saved_game() does not hand callers a refused game.
    saved_game_ = nullptr;
    refuse();
    return;
  }
  OPTIONS& options = *saved_game_->options();
  // The folder's name must stand between two backslashes, so a file that merely bears that name
  // does not match.
  const auto in_folder = [&](const char* key) { return path.find("\\" + text(key) + "\\") != std::string::npos; };
  // The folder decides the play mode, not the options stored in the file: an e-mail game copied
  // into the hotseat folder is loaded as hotseat, with the other two flags cleared. A game whose
  // flag already fits is left alone.
  if (in_folder("#SAVED_GAME_TEXT_2=") && !options.hotseat()) {
    options.set_hotseat(true), options.set_email(false), options.set_network(false);
  } else if (in_folder("#SAVED_GAME_TEXT_3=") && !options.email()) {
    options.set_hotseat(false), options.set_email(true), options.set_network(false);
  } else if (in_folder("#SAVED_GAME_TEXT_4=") && !options.network()) {
    options.set_hotseat(false), options.set_email(false), options.set_network(true);
  }
  bool checked = false;
  // new_saved_game sets the original campaign for e-mail games only, so games saved without one
  // skip the check.
  if (saved_game_->original_campaign()) {
    if (!saved_game_verified_for_load()) {
      change_cursor_to_default();
      keep_screen_behind_message();
      question_message_dialog()->activate_dialog(&window, white, text("#WARNING="), text("#SAVED_GAME_TEXT_19="),
                                                 text("#COUNTRY_DATA_PROCEED="), "");
      // A campaign that matches none of those installed is no refusal: result 6 loads the game all
      // the same.
      if (question_message_dialog_->result_id() != 6) return;
      change_cursor_to_wait();
    } else {
      checked = true;
    }
  }
  // The campaign's name becomes a folder name only as one path component.
  const std::string& name = saved_game_->campaign()->name();
  const std::string folder = execution_path_ + text("#CAMPAIGNS=") + "\\_" + name;
  // Without such a folder the player gets a warning and the game is still loaded, only without the
  // campaign's customizations.
  if (plat::is_one_path_component("_" + name) && plat::is_folder(folder)) {
    set_custom_paths_and_verify_customizations(folder + "\\");
  } else {
    if (checked) change_cursor_to_default();
    keep_screen_behind_message();
    information_message_dialog()->activate_dialog(&window, white, text("#WARNING="),
                                                  text("#SAVED_GAME_TEXT_14=") + " _" + name,
                                                  text("#SAVED_GAME_TEXT_18="), "");
    if (checked) change_cursor_to_wait();
  }
  // An e-mail game keeps file_name_ past the closing; for the other modes it is emptied.
  if (!options.email()) file_name_.clear();
  kill_timer(caret_timer);
  close_with_result(1);
}

void SAVED_GAME_DIALOG::delete_command() {
  if (name_list_.empty()) return;
  MAIN_WINDOW& window = main();
  change_cursor_to_wait();
  // Only a path of the listing, inside the program folder, is deleted.
  const std::string path = execution_path_ + name_list_[last_item_selected_ - 1];
  // A file already gone is no error: the list is simply read again below, and the row disappears
  // with it.
  if (plat::is_file(path)) {
    try {
      plat::remove_file_inside(execution_path_, path);
    } catch (const plat::FileError& e) {
      window.log_error("delete", e.what());
    }
  }
  set_lists();
  change_cursor_to_default();
  draw_lists_to_buffer();
  draw_highlight_box_to_buffer(last_item_selected_);
  draw_lists_to_screen();
  draw_page_arrows_to_screen();
  draw_page_info_text_to_screen();
  // When loading, the name box follows the selection and must change with the list, to nothing
  // when the last file is gone. While saving, the name the player typed is left as it is.
  if (window.show_main_screen()) {
    file_name_ = name_list_.empty() ? "" : bare_name(name_list_[last_item_selected_ - 1]);
    draw_file_name_to_screen(*medium_grey());
  }
}

void SAVED_GAME_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 40001:
        save_command();
        return;
      case 40002:
        load_command();
        return;
      case 40003:
        delete_command();
        return;
      case 40004:
        // Cancel forgets the typed name, unlike Escape below, which keeps it.
        file_name_.clear();
        kill_timer(caret_timer);
        close_with_result(2);
        return;
      case 2:
        // Escape: the window layer ends the dialog. The typed name is kept
        // for the next showing without its drawn caret, which the proposal
        // adds again.
        if (main().show_game() && !file_name_.empty()) file_name_.pop_back();
        kill_timer(caret_timer);
        return;
      default:
        return;  // Enter (1) does nothing
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void SAVED_GAME_DIALOG::close_dialog() {
  try {
    // Set before anything is closed, because run_email_save reads it as soon as the dialog ends
    // and would otherwise show the dialog again.
    closed_from_outside_ = true;
    // An open message is answered first, since the command that raised it is still waiting for its
    // result; the dialog itself is cancelled last.
    if (information_message_dialog_ && information_message_dialog_->exists() &&
        information_message_dialog_->is_visible()) {
      information_message_dialog_->on_menu_command(40002);
    }
    if (question_message_dialog_ && question_message_dialog_->exists() && question_message_dialog_->is_visible()) {
      question_message_dialog_->on_menu_command(40003);
    }
    on_menu_command(40004);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

// Looks for an installed campaign equal to the one stored in the game as its original. Campaigns
// are compared with their event lists emptied, so the stored original must have been emptied the
// same way to match. The first match ends the search, and with no match the answer is false. Needs
// saved_game_ to be set.
bool SAVED_GAME_DIALOG::saved_game_verified_for_load() {
  try {
    MAIN_WINDOW& window = main();
    const std::string folder = execution_path_ + text("#CAMPAIGNS=");
    for (const std::string& entry : plat::list_folder(folder)) {
      if (!is_campaign_file(entry)) continue;
      auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(window.retrieve_stored_object(folder + "\\" + entry));
      // The cast gives null for an object that is no CAMPAIGN, and such an entry is passed over.
      if (!campaign) continue;
      // A list the campaign does not have is skipped.
      const auto empty = [](const auto& list) {
        if (list) list->wipe_out();
      };
      empty(campaign->master_garrison_event_list());
      empty(campaign->master_fortification_event_list());
      empty(campaign->master_offensive_event_list());
      empty(campaign->master_amphibious_event_list());
      empty(campaign->master_transport_event_list());
      empty(campaign->master_amphibious_minor_event_list());
      empty(campaign->master_transport_minor_event_list());
      empty(campaign->master_fleet_event_list());
      empty(campaign->master_purchase_event_list());
      empty(campaign->master_research_event_list());
      empty(campaign->master_diplomacy_event_list());
      if (deep_equal(campaign, must(saved_game_).original_campaign())) return true;
    }
    return false;
  } catch (...) {
    rescue_feature("saved_game_verified_for_load");
  }
}

void SAVED_GAME_DIALOG::set_custom_paths_and_verify_customizations(const std::string& folder) {
  try {
    MAIN_WINDOW& window = main();
    // Handed to apply_campaign_customizations, which calls it with the reason to show as the first
    // line of the warning.
    const auto warn = [&](const std::string& reason) {
      keep_screen_behind_message();
      information_message_dialog()->activate_dialog(&window, white, text("#WARNING="), reason,
                                                    text("#SAVED_GAME_TEXT_18="), "");
    };
    apply_campaign_customizations(window, folder, warn);
  } catch (...) {
    rescue_feature("set_custom_paths_and_verify_customizations");
  }
}

std::int32_t SAVED_GAME_DIALOG::run_email_save() {
  std::int32_t result = 2;
  do {
    result = run_modal();
  } while (result != 1 && !closed_from_outside_);
  return result;
}

}  // namespace qv7::game
