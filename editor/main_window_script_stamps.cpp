// The script stamps brought in line with a new campaign folder after Save
// As: a stamp survives only when the compiled list matched the file that
// was copied, and then names the copy's modification time.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

ARRAY<std::int32_t>& stamps_of(const MAIN_WINDOW& window, SCRIPT_KIND kind) {
  CAMPAIGN& campaign = must(must(window.game()).campaign());
  return must(kind == SCRIPT_KIND::ai ? campaign.ai_script_stamp_array() : campaign.event_script_stamp_array());
}

// The stamp of a script file of the folder; Void when the folder could not
// be named or the file is missing.
std::optional<std::int32_t> stamp_in(const std::string& folder, SCRIPT_KIND kind, std::int32_t index) {
  if (folder.empty()) return std::nullopt;
  return SCRIPT_TEXT::file_stamp(folder + SCRIPT_FOLDER::file_name(kind, index));
}

void reset(ARRAY<std::int32_t>& stamps) {
  for (std::int32_t index = stamps.lower(); index <= stamps.upper(); ++index) stamps.put(0, index);
}

}  // namespace

void MAIN_WINDOW::set_ai_date_stamps(const std::string& new_path) {
  try {
    set_date_stamps(SCRIPT_KIND::ai, new_path);
  } catch (...) {
    rescue("set_ai_date_stamps");
  }
}

void MAIN_WINDOW::set_event_date_stamps(const std::string& new_path) {
  try {
    set_date_stamps(SCRIPT_KIND::event, new_path);
  } catch (...) {
    rescue("set_event_date_stamps");
  }
}

void MAIN_WINDOW::set_date_stamps(SCRIPT_KIND kind, const std::string& new_path) {
  ARRAY<std::int32_t>& stamps = stamps_of(*this, kind);
  const std::string current_folder = script_folder(file_name_, kind);
  const std::string new_folder = script_folder(new_path, kind);
  // Saved as itself, every script was rewritten in place: the stamps that
  // named a version move to the new times.
  const bool saved_as_itself = file_name_ == new_path;
  for (std::int32_t index = 0; index < SCRIPT_FOLDER::script_count(kind); ++index) {
    const std::int32_t stamp = stamps.item(index);
    // A script missing here has no version the compiled list could match.
    const std::optional<std::int32_t> current = stamp_in(current_folder, kind, index);
    const bool keep = current && (*current == stamp || (saved_as_itself && stamp != 0));
    stamps.put(keep ? stamp_in(new_folder, kind, index).value_or(0) : 0, index);
  }
}

void MAIN_WINDOW::reset_ai_date_stamps() {
  try {
    reset(stamps_of(*this, SCRIPT_KIND::ai));
  } catch (...) {
    rescue("reset_ai_date_stamps");
  }
}

void MAIN_WINDOW::reset_event_date_stamps() {
  try {
    reset(stamps_of(*this, SCRIPT_KIND::event));
  } catch (...) {
    rescue("reset_event_date_stamps");
  }
}

}  // namespace qv7::editor
