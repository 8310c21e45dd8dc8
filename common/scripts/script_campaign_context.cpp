/*
 * Makes the rules object at the first request and hands out the same one afterwards.
 */
#include "common/scripts/script_campaign_context.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"

namespace qv7 {

SCRIPT_CAMPAIGN_CONTEXT::SCRIPT_CAMPAIGN_CONTEXT(const ref<CAMPAIGN>& campaign, std::string program_folder)
    : campaign_(campaign), program_folder_(std::move(program_folder)) {}

// Defined here, where GAME is a complete type, because unique_ptr needs that to delete it.
SCRIPT_CAMPAIGN_CONTEXT::~SCRIPT_CAMPAIGN_CONTEXT() = default;

GAME& SCRIPT_CAMPAIGN_CONTEXT::script_game() {
  if (!game_) {
    game_ = std::make_unique<GAME>();
    game_->make(campaign_, std::make_shared<OPTIONS>(), program_folder_);
  }
  return *game_;
}

}  // namespace qv7
