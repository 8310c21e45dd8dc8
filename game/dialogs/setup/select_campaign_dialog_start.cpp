// Starting the chosen campaign: the campaign folder's customizations and
// the two commands of the campaign selection.
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "game/dialogs/setup/campaign_customizations.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/main_window/main_window.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

void SELECT_CAMPAIGN_DIALOG::set_custom_paths_and_verify_customizations(const std::string& folder) {
  try {
    MAIN_WINDOW& window = main();
    const auto warn = [&](const std::string& text) {
      information_message_dialog()->activate_dialog(&window, plat::Color::rgb(255, 255, 255),
                                                    window.localized_text("#WARNING="), text,
                                                    window.localized_text("#NO_CUSTOMIZATION="), "");
    };
    if (apply_campaign_customizations(window, folder, warn)) customized_ = true;
  } catch (...) {
    rescue_feature("set_custom_paths_and_verify_customizations");
  }
}

void SELECT_CAMPAIGN_DIALOG::on_menu_command(int id) {
  try {
    MAIN_WINDOW& window = main();
    if (id == 40001) {
      change_cursor_to_wait();
      if (campaign_name_list_.empty()) return;
      const std::string name = campaign_name_list_[last_item_selected_ - 1];
      // The box is the Load's; the file's fault goes to the error log.
      const auto refuse = [&](const ref<CAMPAIGN>& read) {
        std::string fault = read ? campaign_fault(*read) : "";
        if (fault.empty()) fault = "the file is damaged or not a campaign";
        const REFUSAL_BOX box = window.file_refusal(name + ".cgn", std::make_exception_ptr(REFUSAL(fault)),
                                                    "#CAMPAIGN_COULD_NOT_BE_LOADED=");
        information_message_dialog()->activate_dialog(&window, plat::Color::rgb(255, 255, 255), box.title,
                                                      box.line_1, box.line_2, box.line_3);
      };
      if (unreadable(last_item_selected_)) {
        refuse(read_campaign(name + ".cgn"));
        return;
      }
      set_custom_paths_and_verify_customizations(execution_path_ + campaigns_text() + "\\_" + name + "\\");
      // The file may have changed since the listing: it is checked again
      // as the listing checked it.
      campaign_ = read_campaign(name + ".cgn");
      if (!campaign_ || !campaign_playable(*campaign_)) {
        refuse(campaign_);
        campaign_ = nullptr;
        return;
      }
      close_with_result(1);
    } else if (id == 40002) {
      close_with_result(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
