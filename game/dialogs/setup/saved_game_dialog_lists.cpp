// The saved game dialog's rows: the saved-game folders of the situation,
// their files oldest first, each file read whole, the kind rule that tells
// games against the computer from multiplayer games, and the row texts.
#include <algorithm>
#include <cstdio>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/fs/program_files.hpp"

namespace qv7::game {

namespace {

// The length test comes first, because size() - 4 on a shorter name would wrap round to a huge
// unsigned value. The comparison is exact, so "a.sav" passes and "a.SAV" does not.
bool is_saved_game_file(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".sav") == 0;
}

}  // namespace

// Null covers each kind of refusal: nothing retrieved, a stored object of another class, or a game
// that saved_game_playable turns down. The path is relative and is joined to execution_path_ as it
// stands.
ref<SAVED_GAME> SAVED_GAME_DIALOG::read_saved_game(const std::string& relative_path) {
  auto game = std::dynamic_pointer_cast<SAVED_GAME>(main().retrieve_stored_object(execution_path_ + relative_path));
  if (!game || !saved_game_playable(*game)) return nullptr;
  return game;
}

// Reads the file again, because read_saved_game gives only null and no reason. The tests run from
// the file itself to the game's content, so the last answer is left for a sound game that the kind
// rule in listed_as_readable keeps out.
std::string SAVED_GAME_DIALOG::refused_file_fault(const std::string& relative_path) {
  auto game = std::dynamic_pointer_cast<SAVED_GAME>(main().retrieve_stored_object(execution_path_ + relative_path));
  if (!game) return "the file is damaged or not a saved game";
  if (std::string fault = saved_game_fault(*game); !fault.empty()) return fault;
  return "the game is not of the kind this list loads";
}

// The loading flag decides first. Without it the mode of the running game counts, and with no game
// shown the answer is false, which leads to the single folder of #SAVE=.
bool SAVED_GAME_DIALOG::multiplayer_listing() {
  MAIN_WINDOW& window = main();
  if (window.loading_multiplayer()) return true;
  if (!window.show_game() || !window.game() || !window.game()->options()) return false;
  const OPTIONS& options = *window.game()->options();
  return options.hotseat() || options.email() || options.network();
}

// The folders come back relative to execution_path_, as for example "M\H" for a multiplayer text M
// and a mode text H. A bad name throws while set_lists still holds its old rows, since it clears
// them only later.
std::vector<std::string> SAVED_GAME_DIALOG::listed_folders(bool multiplayer) {
  const std::vector<const char*> keys =
      multiplayer ? std::vector<const char*>{"#SAVED_GAME_TEXT_2=", "#SAVED_GAME_TEXT_3=", "#SAVED_GAME_TEXT_4="}
                  : std::vector<const char*>{"#SAVE="};
  std::vector<std::string> folders;
  for (const char* key : keys) {
    const std::string name = text(key);
    // The text becomes part of a path on disk, so it is tested before it is joined.
    if (!plat::is_one_path_component(name)) throw FAILURE("The folder name of " + std::string(key) + " is not valid");
    folders.push_back(multiplayer ? text("#MULTIPLAYER=") + "\\" + name : name);
  }
  if (multiplayer && !plat::is_one_path_component(text("#MULTIPLAYER="))) {
    throw FAILURE("The folder name of #MULTIPLAYER= is not valid");
  }
  return folders;
}

// While multiplayer games are being loaded, games against the computer are out. With no game shown
// and no multiplayer loading, only those are in. During play a game has to match the running one
// in this respect, whatever the first two tests said.
bool SAVED_GAME_DIALOG::listed_as_readable(const SAVED_GAME& game) {
  MAIN_WINDOW& window = main();
  const bool ai = game.options()->ai();
  if (window.loading_multiplayer() && ai) return false;
  if (!window.show_game() && !window.loading_multiplayer() && !ai) return false;
  if (window.show_game() && window.game() && window.game()->options()) {
    if (window.game()->options()->ai() != ai) return false;
  }
  return true;
}

// The options give a first answer, and the folder can overrule it. A game with the e-mail option
// that lies in the hotseat folder is shown with the hotseat text.
std::string SAVED_GAME_DIALOG::mode_text(const SAVED_GAME& game, const std::string& path) {
  const OPTIONS& options = *game.options();
  std::string mode;
  if (options.ai()) mode = text(options.axis_ai() ? "#SAVED_GAME_TEXT_5=" : "#SAVED_GAME_TEXT_6=");
  else if (options.hotseat()) mode = text("#SAVED_GAME_TEXT_2=");
  else if (options.email()) mode = text("#SAVED_GAME_TEXT_3=");
  else if (options.network()) mode = text("#SAVED_GAME_TEXT_4=");
  // The folder decides the play mode a load gives the game.
  const auto in_folder = [&](const char* key) { return path.find("\\" + text(key) + "\\") != std::string::npos; };
  // A multiplayer path has its mode folder between two backslashes, as in "M\H\a.sav", so the
  // search finds it. A path from the single folder has no backslash in front of the folder and
  // keeps the text chosen above. The same holds when folder and option agree.
  if (in_folder("#SAVED_GAME_TEXT_2=") && !options.hotseat()) return text("#SAVED_GAME_TEXT_2=");
  if (in_folder("#SAVED_GAME_TEXT_3=") && !options.email()) return text("#SAVED_GAME_TEXT_3=");
  if (in_folder("#SAVED_GAME_TEXT_4=") && !options.network()) return text("#SAVED_GAME_TEXT_4=");
  return mode;
}

std::string SAVED_GAME_DIALOG::extra_text(const SAVED_GAME& game) {
  const OPTIONS& options = *game.options();
  if (options.ai()) {
    // The difficulty is a step of 50 percent, so 3 is shown as 150%.
    return text("#SAVED_GAME_TEXT_9=") + " = " + std::to_string(options.difficulty() * 50) + "%   " +
           text("#SAVED_GAME_TEXT_10=") + " = +" + format_g(options.computer_experience_bonus());
  }
  const std::string turn = text(game.campaign()->axis_turn() ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8=");
  if (options.email() && game.reset_reloads_count()) {
    return "(" + text("#SAVED_GAME_TEXT_20=") + "=" + std::to_string(game.reloads_count()) + ")  " + turn;
  }
  return turn;
}

void SAVED_GAME_DIALOG::set_lists() {
  try {
    const bool multiplayer = multiplayer_listing();
    // Missing folders are made, so an empty installation lists nothing.
    const std::vector<std::string> folders = listed_folders(multiplayer);
    try {
      if (multiplayer) plat::create_folders(execution_path_ + text("#MULTIPLAYER="));
      for (const std::string& folder : folders) plat::create_folders(execution_path_ + folder);
    } catch (const plat::FileError&) {
      // A program folder that cannot be written lists what it holds; a save
      // into it reports the failure.
    }

    // Each folder's files oldest first; equal times keep the listing order.
    std::vector<std::string> files;
    // Sorting is done inside each folder and the folders are then joined in their order. An old
    // file of the second folder therefore stands below a new one of the first.
    for (const std::string& folder : folders) {
      std::vector<std::pair<std::int64_t, std::string>> stamped;
      for (const std::string& entry : plat::list_folder(execution_path_ + folder)) {
        if (!is_saved_game_file(entry)) continue;
        const std::string path = folder + "\\" + entry;
        // A file whose time cannot be had is left out of the list altogether.
        if (const auto stamp = plat::modification_time_ns(execution_path_ + path)) stamped.emplace_back(*stamp, path);
      }
      std::stable_sort(stamped.begin(), stamped.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& [stamp, path] : stamped) files.push_back(std::move(path));
    }

    // The four lists run in parallel: index i is the same row in each, so whatever adds or moves a
    // row has to do it in all four.
    name_list_.clear();
    date_list_.clear();
    description_list_.clear();
    extra_list_.clear();
    const std::string read_error = text("#FILE_READ_ERROR=");
    for (const std::string& path : files) {
      // The member serves as the working variable of the loop. Afterwards it holds the game of the
      // last file read, or null if that file was refused.
      saved_game_ = read_saved_game(path);
      if (saved_game_ && !listed_as_readable(*saved_game_)) saved_game_ = nullptr;
      // A refused file keeps its row and shows the read error as its description, so the name
      // stays selectable.
      name_list_.push_back(path);
      if (!saved_game_) {
        date_list_.push_back("");
        description_list_.push_back(read_error);
        extra_list_.push_back("");
        continue;
      }
      const DATE& stamp = *saved_game_->date_stamp();
      char date[32];
      std::snprintf(date, sizeof date, "%02d/%02d/%04d", stamp.month(), stamp.day(), stamp.year());
      date_list_.push_back(date);
      description_list_.push_back(mode_text(*saved_game_, path) + " - " + saved_game_->campaign()->name());
      extra_list_.push_back(extra_text(*saved_game_));
    }
    // Without files the loop never runs, and a game from an earlier call would otherwise remain.
    if (files.empty()) saved_game_ = nullptr;

    // The autosave files first; with several, the one found last leads.
    const std::string autosave = text("#AUTOSAVE=");
    // Row 0 is in front already. Moving row i forward shifts only the rows before it, so the rows
    // still to be visited keep their index. From A, auto, B, auto the second autosave ends first,
    // then the other, then A and B.
    for (std::size_t i = 1; i < name_list_.size(); ++i) {
      if (bare_name(name_list_[i]) != autosave) continue;
      for (auto* list : {&name_list_, &date_list_, &description_list_, &extra_list_}) {
        std::rotate(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(i),
                    list->begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }
    }

    // A rebuilt list may be shorter than the selection: keep the selection
    // on a row and its page shown.
    last_item_selected_ = std::clamp(last_item_selected_, 1, std::max(1, row_count()));
    // With n rows a page, selection n gives offset 0 and selection n + 1 gives offset n. An empty
    // list has selection 1 and offset 0.
    list_offset_ = (last_item_selected_ - 1) / rows_per_page * rows_per_page;
  } catch (...) {
    rescue_feature("set_lists");
  }
}

}  // namespace qv7::game
