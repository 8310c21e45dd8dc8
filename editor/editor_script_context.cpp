/*
 * Answers script requests by forwarding them to the editor window; nothing is cached, so a
 * replaced game or campaign is seen at the next call.
 */
#include "editor/editor_script_context.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

// The game is checked before its campaign is asked for, then the campaign itself.
CAMPAIGN& EDITOR_SCRIPT_CONTEXT::script_campaign() { return must(must(window_.game()).campaign()); }

GAME& EDITOR_SCRIPT_CONTEXT::script_game() { return must(window_.game()); }

std::string EDITOR_SCRIPT_CONTEXT::script_localized_text(const std::string& key) {
  return window_.localized_text(key);
}

void EDITOR_SCRIPT_CONTEXT::show_script_progress(const std::string& text) { window_.status_bar().set_text(0, text); }

}  // namespace qv7::editor
