// The end of a left-button stroke, the exit question and the script stamps
// that an edit of the map invalidates.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void MAIN_WINDOW::on_left_button_up(std::uint32_t, int, int) {
  try {
    set_left_button_down(false);
    if (undo_list()->count() > redo_list()->count()) set_redo_point();
  } catch (...) {
    rescue("on_left_button_up");
  }
}

bool MAIN_WINDOW::closeable() {
  try {
    const bool unsaved = initialized_ && main_menu().is_enabled(40003);
    if (unsaved) {
      const std::int32_t answer =
          message_box().show(localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t", localized_text("#EXIT="),
                             plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION, this);
      if (answer == plat::IDCANCEL) return false;
      if (answer == plat::IDYES) {
        on_menu_command(40003);
        // A save that was refused or cancelled leaves the changes: the
        // window stays open rather than lose them.
        const ref<ANY> campaign = game() ? std::static_pointer_cast<ANY>(game()->campaign()) : nullptr;
        return deep_equal(campaign, last_saved_campaign());
      }
      return true;
    }
    return message_box().show(localized_text("#DO_YOU_WANT_TO_EXIT=") + "\t", localized_text("#EXIT="),
                              plat::MB_YESNO | plat::MB_ICONQUESTION, this) == plat::IDYES;
  } catch (...) {
    rescue("closeable");
  }
}

void MAIN_WINDOW::reset_script_stamps(bool tiles_changed, bool terrain_changed, bool resources_changed) {
  CAMPAIGN& campaign = must(must(game()).campaign());
  ARRAY<std::int32_t>& ai = must(campaign.ai_script_stamp_array());
  ARRAY<std::int32_t>& events = must(campaign.event_script_stamp_array());
  if (tiles_changed) {
    for (std::int32_t i : {11, 13, 14}) events.put(0, i);
  }
  if (terrain_changed) events.put(0, 5);
  if (resources_changed) {
    for (std::int32_t i : {2, 3}) events.put(0, i);
  }
  if (tiles_changed || resources_changed) {
    for (std::int32_t i = 0; i <= 10; ++i) ai.put(0, i);
    for (std::int32_t i : {0, 5, 1, 8, 6}) events.put(0, i);
  }
}

}  // namespace qv7::editor
