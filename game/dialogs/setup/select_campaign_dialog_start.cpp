// Starting the chosen campaign: the campaign folder's customizations and
// the two commands of the campaign selection.
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "game/dialogs/setup/campaign_customizations.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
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
    // The refusal names the file's fault in the error log, as a refused
    // saved game does.
    const auto refuse = [&](const std::string& file_name, const ref<CAMPAIGN>& read) {
      const std::string fault = read ? campaign_fault(*read) : "the file is damaged or not a campaign";
      window.log_failure_line("refused campaign", file_name + ": " + fault);
      information_message_dialog()->activate_dialog(&window, plat::Color::rgb(255, 255, 255),
                                                    window.localized_text("#ERROR="), "", "",
                                                    window.localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED="));
    };
    if (id == 40001) {
      change_cursor_to_wait();
      if (campaign_name_list_.empty()) return;
      const std::string read_error = window.localized_text("#FILE_READ_ERROR=");
      const std::string name = campaign_name_list_[last_item_selected_ - 1];
      if (campaign_description_list_[last_item_selected_ - 1].find(read_error) != std::string::npos) {
        refuse(name + ".cgn", read_campaign(name + ".cgn"));
        return;
      }
      set_custom_paths_and_verify_customizations(execution_path_ + campaigns_text() + "\\_" + name + "\\");
      // The file may have changed since the listing: it is checked again
      // as the listing checked it.
      campaign_ = read_campaign(name + ".cgn");
      if (!campaign_ || !campaign_playable(*campaign_)) {
        refuse(name + ".cgn", campaign_);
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
