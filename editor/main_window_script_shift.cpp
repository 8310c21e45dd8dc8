// The map positions in the campaign's script files follow a shift of the
// map. Each file is shifted in a copy beside it; the copies replace the
// files only once every file of the family has shifted, so a failure
// leaves the family as it was.

#include <array>
#include <utility>
#include <vector>

#include "common/scripts/script_file.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

// The event scripts that hold map positions, in shift order; the AI
// scripts all do, in index order.
constexpr std::array<std::int32_t, 10> shifted_event_scripts{0, 1, 2, 3, 5, 6, 8, 11, 13, 14};
constexpr std::array<std::int32_t, 11> shifted_ai_scripts{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

void MAIN_WINDOW::shift_script_data(SCRIPT_KIND kind, bool x_axis, std::int32_t amount, std::int32_t first,
                                    std::int32_t last) {
  if (amount == 0 || !shift_range_valid(x_axis, amount, first, last)) return;
  const std::string folder = script_folder(file_name_, kind);
  if (folder.empty()) return;
  std::vector<std::pair<std::string, std::string>> shifted;  // copy, file
  try {
    auto shift = [&](std::int32_t index) {
      const std::string name = SCRIPT_FOLDER::file_name(kind, index);
      if (!SCRIPT_FOLDER::script_present(folder, kind, index)) {
        message_box().show(localized_text("#ERROR=") + ":  " + localized_text("#SCRIPT_UPDATE_ERROR_PART_1=") + "  " +
                               name + " " + localized_text("#SCRIPT_UPDATE_ERROR_PART_2=") + "\t",
                           localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
        return;
      }
      const std::string copy = folder + name + ".shift";
      plat::copy_file(folder + name, copy);
      shifted.emplace_back(copy, folder + name);
      const std::unique_ptr<SCRIPT_FILE> script = SCRIPT_FOLDER::script(kind, index);
      if (x_axis)
        script->x_shift_positions(copy, amount, first, last);
      else
        script->y_shift_positions(copy, amount, first, last);
    };
    if (kind == SCRIPT_KIND::ai)
      for (const std::int32_t index : shifted_ai_scripts) shift(index);
    else
      for (const std::int32_t index : shifted_event_scripts) shift(index);
    for (const auto& [copy, file] : shifted) plat::rename_file(copy, file);
  } catch (...) {
    for (const auto& entry : shifted) {
      if (plat::exists(entry.first)) plat::remove_file(entry.first);
    }
    throw;
  }
}

void MAIN_WINDOW::x_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_script_data(SCRIPT_KIND::ai, true, amount, first, last);
  } catch (...) {
    rescue("x_shift_ai_script_data");
  }
}

void MAIN_WINDOW::y_shift_ai_script_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_script_data(SCRIPT_KIND::ai, false, amount, first, last);
  } catch (...) {
    rescue("y_shift_ai_script_data");
  }
}

void MAIN_WINDOW::x_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_script_data(SCRIPT_KIND::event, true, amount, first, last);
  } catch (...) {
    rescue("x_shift_event_script_data");
  }
}

void MAIN_WINDOW::y_shift_event_script_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_script_data(SCRIPT_KIND::event, false, amount, first, last);
  } catch (...) {
    rescue("y_shift_event_script_data");
  }
}

}  // namespace qv7::editor
