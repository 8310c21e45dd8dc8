// The script dialog's checks and compilations: the activation check, Update,
// Update All, and Open/Edit.

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_file.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/dialogs/scripts/script_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/editor_script_context.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/shell/spawn.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

namespace {

// The campaign's name: the file name after its last "\" less its
// four-character extension.
std::string campaign_name(const std::string& file_name) {
  // Both path and extension are cut by position alone: "maps\Europe.cam" gives "Europe", and a
  // name without a backslash is used whole.
  const std::size_t slash = file_name.find_last_of('\\');
  const std::string bare = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
  // The length test keeps the unsigned subtraction from wrapping. A name of four characters or
  // fewer, such as ".cam", gives an empty string, while "a.cam" gives "a".
  return bare.size() > 4 ? bare.substr(0, bare.size() - 4) : std::string();
}

}  // namespace

// An empty result means the campaign can have no script folder. Callers join it to a file name and
// test for presence as usual, so they need no separate case for it.
std::string SCRIPT_DIALOG::script_path() const {
  try {
    // A name that cannot be one folder of the campaigns folder has no
    // scripts: every file counts as missing.
    const std::string& file_name = editor_window().file_name();
    if (!plat::is_one_path_component(campaign_name(file_name))) return std::string();
    return SCRIPT_FOLDER::script_path(main_window().execution_path(), main_window().campaigns_folder_name(),
                                      file_name, kind_);
  } catch (...) {
    fail("script_path");
  }
}

// Reads the file once, so that the check, the compilation and the stamp in compile all refer to
// the same contents even if the file is saved again meanwhile. Nothing is returned for an absent
// script, a path that is not a file, or a failed read.
std::optional<SCRIPT_TEXT> SCRIPT_DIALOG::snapshot(const std::string& folder, std::int32_t index) const {
  if (!SCRIPT_FOLDER::script_present(folder, kind_, index)) return std::nullopt;
  const std::string path = folder + SCRIPT_FOLDER::file_name(kind_, index);
  if (!plat::is_file(path)) return std::nullopt;
  try {
    // The file can still vanish or be locked after the tests above, so a read failure counts as a
    // missing file. Other exceptions pass through.
    return SCRIPT_TEXT::read(path);
  } catch (const plat::FileError&) {
    return std::nullopt;
  }
}

// With check false the text goes straight to event extraction, so the caller must know that this
// very text has already passed. The message is optional and is written only on a failed check.
bool SCRIPT_DIALOG::compile(const SCRIPT_TEXT& text, std::int32_t index, bool check, std::string* message) {
  EDITOR_SCRIPT_CONTEXT context(editor_window());
  const std::unique_ptr<SCRIPT_FILE> script = SCRIPT_FOLDER::script(kind_, index);
  if (check && !script->script_verified(context, text)) {
    if (message) *message = script->last_error_string();
    // A stored stamp of 0 records the failure: activation_check then skips the script, and update
    // checks it again.
    stamps().put(0, index);
    return false;
  }
  script->extract_events(context, text);
  // The stamp is stored last, so an exception during extraction leaves the old one in place.
  stamps().put(text.stamp(), index);
  return true;
}

// Changes the flag only; the callers refresh the list afterwards.
void SCRIPT_DIALOG::mark(std::int32_t index, bool verified) {
  script_verified_array_[static_cast<std::size_t>(index)] = verified;
}

void SCRIPT_DIALOG::raise_main_window() { editor_window().bring_to_front(); }

void SCRIPT_DIALOG::show_error(const std::string& message) {
  editor_window().message_box().show(text("#ERROR=") + ":  " + message, text("#EDITOR_TITLE="),
                                     plat::MB_OK | plat::MB_ICONERROR, this);
}

void SCRIPT_DIALOG::show_missing(const std::string& folder, std::int32_t index) {
  show_error(folder + SCRIPT_FOLDER::file_name(kind_, index) + "\t\n\n" + text("#SCRIPT_ERROR=") + "\t");
}

// Raising the main window or showing a box during a pass can itself change the activation, so
// verifying_ stops a second pass from starting inside the first.
void SCRIPT_DIALOG::on_activate(bool active) {
  if (!active || verifying_ || !is_running()) return;
  try {
    activation_check();
  } catch (...) {
    fail("on_activate");
  }
}

// Compares each file's stamp with the stored one and compiles only what changed. With 5 stored, a
// file stamp of 5 is marked as verified without compiling, and 7 leads to a full check; with 0
// stored, a file stamp of 7 is only marked as failed.
void SCRIPT_DIALOG::activation_check() {
  change_cursor_to_wait();
  verifying_ = true;
  raise_main_window();
  const std::string folder = script_path();
  for (std::int32_t index = 0; index < script_count(); ++index) {
    // A missing file leaves its stamp and flag as they are.
    const std::optional<std::int32_t> stamp =
        SCRIPT_FOLDER::script_present(folder, kind_, index)
            ? SCRIPT_TEXT::file_stamp(folder + SCRIPT_FOLDER::file_name(kind_, index))
            : std::nullopt;
    if (!stamp) continue;
    const std::int32_t stored = stamps().item(index);
    if (*stamp == stored) {
      mark(index, true);
    } else if (stored == 0) {
      // Failed before: marked until Update or Update All.
      mark(index, false);
    } else if (const std::optional<SCRIPT_TEXT> text = snapshot(folder, index)) {
      // No message is asked for, so a failure here shows only through the flag.
      mark(index, compile(*text, index, true, nullptr));
    }
  }
  set_script_list();
  select_script(0);
  verifying_ = false;
  change_cursor_to_default();
}

// Handles the selected script alone and, unlike the other two passes, shows the error text. A
// missing file is reported but keeps its stamp and flag.
void SCRIPT_DIALOG::update() {
  const std::optional<std::int32_t> selected = selected_script();
  if (!selected) return;
  const std::int32_t index = *selected;
  change_cursor_to_wait();
  // Set before the window is raised, so that neither that nor the error box sets off
  // activation_check.
  verifying_ = true;
  raise_main_window();
  const std::string folder = script_path();
  if (const std::optional<SCRIPT_TEXT> text = snapshot(folder, index)) {
    // A file unchanged since it passed is compiled again without a check.
    std::string message;
    const bool passed = compile(*text, index, text->stamp() != stamps().item(index), &message);
    if (!passed) show_error(message);
    mark(index, passed);
  } else {
    show_missing(folder, index);
  }
  set_script_list_item(index);
  select_script(index);
  verifying_ = false;
  change_cursor_to_default();
}

// Forgets every earlier result and checks each script that can be read, without showing errors.
void SCRIPT_DIALOG::update_all() {
  change_cursor_to_wait();
  verifying_ = true;
  raise_main_window();
  // Clearing first means that a missing script ends unverified with stamp 0. If its file turns up
  // later, activation_check keeps it marked as failed until an update compiles it.
  for (std::int32_t index = 0; index < script_count(); ++index) {
    stamps().put(0, index);
    mark(index, false);
  }
  const std::string folder = script_path();
  for (std::int32_t index = 0; index < script_count(); ++index) {
    if (const std::optional<SCRIPT_TEXT> text = snapshot(folder, index)) {
      mark(index, compile(*text, index, true, nullptr));
    }
  }
  set_script_list();
  select_script(0);
  verifying_ = false;
  change_cursor_to_default();
}

// An empty result makes open_with use the desktop's default opener. That is the answer for a
// missing settings file, a missing or empty value, and plain "notepad.exe" in any letter case.
std::vector<std::string> SCRIPT_DIALOG::script_editor() const {
  const std::string settings = editor_window().settings_file();
  if (!plat::is_file(settings)) return {};
  const std::optional<std::string> value = editor_window().trimmed_key_value("#SHELL=", settings);
  if (!value || value->empty()) return {};
  std::string lower = *value;
  // The parameter is unsigned char because tolower is undefined for negative character values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "notepad.exe") return {};
  // Splits the value as written, not the lower-case copy, so paths and arguments keep their case.
  return plat::split_command_line(*value);
}

// Only opens the file and compiles nothing. A script changed in the external editor is picked up
// by activation_check, once its file stamp differs from the stored one.
void SCRIPT_DIALOG::open_edit() {
  const std::optional<std::int32_t> selected = selected_script();
  if (!selected) return;
  change_cursor_to_wait();
  const std::string folder = script_path();
  const std::string path = folder + SCRIPT_FOLDER::file_name(kind_, *selected);
  if (SCRIPT_FOLDER::script_present(folder, kind_, *selected) && plat::is_file(path)) {
    editor_window().open_with(script_editor(), path);
  } else {
    show_missing(folder, *selected);
  }
  change_cursor_to_default();
}

}  // namespace qv7::editor
