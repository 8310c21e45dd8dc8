// The game menu's tool tips follow "#TOOL_TIPS=" and the page shown.
#include <cmath>
#include <utility>
#include <vector>

#include "game/initialization/game_initialization_window.hpp"
#include "platform/ui/tool_tip.hpp"

namespace qv7::game {

namespace {

using PAGE_TIPS = std::vector<std::pair<std::int32_t, const char*>>;

// Button number and tip key of each page's active buttons.
const PAGE_TIPS& page_tips(std::int32_t page) {
  static const PAGE_TIPS pages[7] = {
      {{1, "#GAME_MENU_TEXT_1="}, {2, "#GAME_MENU_TEXT_2="}, {3, "#GAME_MENU_TEXT_3="}, {4, "#GAME_MENU_TEXT_4="},
       {5, "#GAME_MENU_TEXT_5="}, {6, "#GAME_MENU_TEXT_6="}, {7, "#GAME_MENU_TEXT_7="}, {8, "#GAME_MENU_TEXT_8="}},
      {{1, "#GAME_MENU_TEXT_1a="}, {2, "#GAME_MENU_TEXT_2a="}, {3, "#GAME_MENU_TEXT_3a="}, {4, "#GAME_MENU_TEXT_4a="},
       {5, "#GAME_MENU_TEXT_5a="}, {6, "#GAME_MENU_TEXT_6a="}, {7, "#GAME_MENU_TEXT_7a="}, {8, "#GAME_MENU_TEXT_8a="}},
      {{1, "#GAME_MENU_TEXT_1b="}, {3, "#GAME_MENU_TEXT_3a="}},
      {{3, "#GAME_MENU_TEXT_3a="}},
      {{2, "#GAME_MENU_TEXT_2a="}},
      {{4, "#GAME_MENU_TEXT_4a="}, {7, "#GAME_MENU_TEXT_7a="}},
      {{7, "#GAME_MENU_TEXT_7a="}},
  };
  static const PAGE_TIPS none;
  return page >= 0 && page <= 6 ? pages[page] : none;
}

}  // namespace

void GAME_INITIALIZATION_WINDOW::set_game_menu_tool_tips() {
  set_settings_list(execution_path() + "qv7.ini");
  tool_tips_ = std::trunc(setting_value("#TOOL_TIPS=")) == 1;
  // One control serves every page: its tools are replaced, so repeated
  // calls neither pile up controls nor leave an earlier page's tips active.
  if (!tool_tip_) {
    if (!desktop()) return;
    tool_tip_ = std::make_unique<plat::ToolTip>(*desktop());
  }
  tool_tip_->remove_tools(*this);
  // Without the game screen there are no game menu buttons to give tips.
  if (!tool_tips_ || !initialized_) return;
  for (const auto& [button, key] : page_tips(game_menu_buttons_offset_)) {
    tool_tip_->add_tool(*this, button, game_menu_button_rect(button), localized_text(key));
  }
}

}  // namespace qv7::game
