/*
 * Tests a saved game part by part and stops at the first failure; each campaign it holds goes
 * through the same campaign test.
 */
#include "game/saved_game_checks.hpp"

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"

namespace qv7::game {

namespace {

// A void date fails before its parts are read.
bool date_sound(const ref<DATE>& date) {
  return date && DATE::is_valid(date->year(), date->month(), date->day());
}

}  // namespace

bool campaign_playable(const CAMPAIGN& campaign) {
  if (!date_sound(campaign.date()) || !campaign.economy()) return false;
  if (campaign.season() < 1 || campaign.season() > 4) return false;
  const auto& tiles = campaign.tile_map();
  // A void map answers false here, ahead of the size reads.
  return tiles && tiles->width() >= 2 && tiles->height() >= 2;
}

bool saved_game_playable(const SAVED_GAME& game, bool date_stamp_required) {
  if (!game.campaign() || !campaign_playable(*game.campaign())) return false;
  // These two campaigns may be void; one that is there must pass like the current one.
  for (const auto& other : {game.original_campaign(), game.last_campaign()})
    if (other && !campaign_playable(*other)) return false;
  if (!game.options()) return false;
  // When not required, a void stamp passes, but a stamp that is there must still be valid.
  if (date_stamp_required ? !date_sound(game.date_stamp()) : game.date_stamp() && !date_sound(game.date_stamp()))
    return false;
  if (game.options()->difficulty() < -2 || game.options()->difficulty() > 2) return false;
  return game.losses_summary_list() && game.activity_summary_list() && game.research_summary_list() &&
         game.victory_summary_list() && game.replay_list();
}

}  // namespace qv7::game
