// The campaign's compiled script lists kept in step with the script files:
// a file whose modification stamp differs from the campaign's stamp for it
// is checked and compiled again; missing or invalid files get stamp 0, so
// the next look checks them again.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/scripts/script_event_lists.hpp"
#include "common/scripts/script_file.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/editor_script_context.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

namespace {

ARRAY<std::int32_t>& campaign_stamps_of(CAMPAIGN& campaign, SCRIPT_KIND kind) {
  return must(kind == SCRIPT_KIND::ai ? campaign.ai_script_stamp_array() : campaign.event_script_stamp_array());
}

// The file's snapshot, or Void when it vanished since it was looked for (a
// file that is there but cannot be read stays a failure).
std::optional<SCRIPT_TEXT> read_script(const std::string& path) {
  try {
    return SCRIPT_TEXT::read(path);
  } catch (const plat::FileError&) {
    if (plat::exists(path)) throw;
    return std::nullopt;
  }
}

const char* family_label(SCRIPT_KIND kind) { return kind == SCRIPT_KIND::ai ? "ai" : "event"; }

}  // namespace

bool MAIN_WINDOW::ai_script_integrity_verified() { return script_integrity_verified(SCRIPT_KIND::ai); }
bool MAIN_WINDOW::event_script_integrity_verified() { return script_integrity_verified(SCRIPT_KIND::event); }
void MAIN_WINDOW::reload_ai_scripts() { reload_scripts(SCRIPT_KIND::ai); }
void MAIN_WINDOW::reload_event_scripts() { reload_scripts(SCRIPT_KIND::event); }
void MAIN_WINDOW::reload_and_wipe_out_problem_ai_scripts() { reload_and_wipe_out_problem_scripts(SCRIPT_KIND::ai); }
void MAIN_WINDOW::reload_and_wipe_out_problem_event_scripts() {
  reload_and_wipe_out_problem_scripts(SCRIPT_KIND::event);
}

bool MAIN_WINDOW::script_integrity_verified(SCRIPT_KIND kind) {
  try {
    EDITOR_SCRIPT_CONTEXT context(*this);
    CAMPAIGN& campaign = context.script_campaign();
    ARRAY<std::int32_t>& stamps = campaign_stamps_of(campaign, kind);
    const std::string folder = script_folder(file_name_, kind);
    // Index order; every valid changed file is compiled before the next is
    // looked at, and the first problem ends the walk.
    bool ok = true;
    for (std::int32_t index = 0; ok && index < SCRIPT_FOLDER::script_count(kind); ++index) {
      const std::string path = folder + SCRIPT_FOLDER::file_name(kind, index);
      const std::optional<std::int32_t> stamp =
          SCRIPT_FOLDER::script_present(folder, kind, index) ? SCRIPT_TEXT::file_stamp(path) : std::nullopt;
      if (stamp && *stamp == stamps.item(index)) continue;
      const std::optional<SCRIPT_TEXT> text = stamp ? read_script(path) : std::nullopt;
      const std::unique_ptr<SCRIPT_FILE> script = SCRIPT_FOLDER::script(kind, index);
      if (text && script->script_verified(context, *text)) {
        script->extract_events(context, *text);
        stamps.put(text->stamp(), index);
      } else {
        stamps.put(0, index);
        ok = false;
      }
    }
    status_bar().set_text(0, "");
    return ok;
  } catch (...) {
    rescue(std::string(family_label(kind)) + "_script_integrity_verified");
  }
}

void MAIN_WINDOW::reload_scripts(SCRIPT_KIND kind) {
  try {
    EDITOR_SCRIPT_CONTEXT context(*this);
    CAMPAIGN& campaign = context.script_campaign();
    ARRAY<std::int32_t>& stamps = campaign_stamps_of(campaign, kind);
    const std::string folder = script_folder(file_name_, kind);
    // No presence test (a file under another letter case is read too); a
    // file deleted since its check counts as missing.
    for (std::int32_t index = 0; index < SCRIPT_FOLDER::script_count(kind); ++index) {
      const std::string path = folder + SCRIPT_FOLDER::file_name(kind, index);
      const std::optional<std::int32_t> stamp = folder.empty() ? std::nullopt : SCRIPT_TEXT::file_stamp(path);
      if (stamp && *stamp == stamps.item(index)) continue;
      const std::optional<SCRIPT_TEXT> text = stamp ? read_script(path) : std::nullopt;
      if (text) SCRIPT_FOLDER::script(kind, index)->extract_events(context, *text);
      stamps.put(text ? text->stamp() : 0, index);
    }
    status_bar().set_text(0, "");
  } catch (...) {
    rescue(std::string("reload_") + family_label(kind) + "_scripts");
  }
}

void MAIN_WINDOW::reload_and_wipe_out_problem_scripts(SCRIPT_KIND kind) {
  try {
    EDITOR_SCRIPT_CONTEXT context(*this);
    CAMPAIGN& campaign = context.script_campaign();
    ARRAY<std::int32_t>& stamps = campaign_stamps_of(campaign, kind);
    const std::string folder = script_folder(file_name_, kind);
    // Every file is visited: a problem does not stop the walk.
    for (std::int32_t index = 0; index < SCRIPT_FOLDER::script_count(kind); ++index) {
      const std::string path = folder + SCRIPT_FOLDER::file_name(kind, index);
      const std::optional<std::int32_t> stamp =
          SCRIPT_FOLDER::script_present(folder, kind, index) ? SCRIPT_TEXT::file_stamp(path) : std::nullopt;
      if (stamp && *stamp == stamps.item(index)) continue;
      const std::optional<SCRIPT_TEXT> text = stamp ? read_script(path) : std::nullopt;
      const std::unique_ptr<SCRIPT_FILE> script = SCRIPT_FOLDER::script(kind, index);
      if (text && script->script_verified(context, *text)) {
        script->extract_events(context, *text);
        stamps.put(text->stamp(), index);
      } else {
        SCRIPT_EVENT_LISTS::wipe_out(campaign, kind, index);
        stamps.put(0, index);
      }
    }
    status_bar().set_text(0, "");
  } catch (...) {
    rescue(std::string("reload_and_wipe_out_problem_") + family_label(kind) + "_scripts");
  }
}

}  // namespace qv7::editor
