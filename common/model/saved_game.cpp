/*
 * Fills the root object of a saved game and defines its stored layout. make takes over all parts
 * in one call, and serialize later passes the same members to the archive, whether it is writing
 * or reading. The reload count is the one value that changes form on the way: it is encoded when
 * set and stays encoded in the archive.
 */
#include "common/model/saved_game.hpp"

#include "common/core/time.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void SAVED_GAME::make(const ref<CAMPAIGN>& campaign, const ref<CAMPAIGN>& original_campaign,
                      const ref<CAMPAIGN>& last_campaign, const ref<OPTIONS>& options, const ref<DATE>& date_stamp,
                      const std::string& version, const ref<GAME_LIST<std::string>>& losses_summary_list,
                      const ref<GAME_LIST<std::string>>& activity_summary_list,
                      const ref<GAME_LIST<std::string>>& research_summary_list,
                      const ref<GAME_LIST<std::string>>& victory_summary_list, std::int32_t reloads_count,
                      bool reset_reloads_count, const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& replay_list,
                      const ref<TIME>& master_play_time, const ref<TIME>& play_time) {
  campaign_ = campaign;
  original_campaign_ = original_campaign;
  last_campaign_ = last_campaign;
  options_ = options;
  date_stamp_ = date_stamp;
  version_ = version;
  losses_summary_list_ = losses_summary_list;
  activity_summary_list_ = activity_summary_list;
  research_summary_list_ = research_summary_list;
  victory_summary_list_ = victory_summary_list;
  // Goes through the setter because the field holds the encoded form; a plain assignment would
  // make reloads_count() decode a number that was never encoded.
  set_reloads_count(reloads_count);
  reset_reloads_count_ = reset_reloads_count;
  replay_list_ = replay_list;
  master_play_time_ = master_play_time;
  play_time_ = play_time;
}

template <class Archive>
void SAVED_GAME::serialize(Archive& archive, std::uint32_t) {
  // This order is the file layout. It differs from the parameter order of make: the replay list
  // and the clocks come before the two reload values. reloads_count_e_ is passed as held, so a
  // loaded object needs no encoding step.
  archive(cereal::base_class<ANY>(this), campaign_, original_campaign_, last_campaign_, options_, date_stamp_, version_,
          losses_summary_list_, activity_summary_list_, research_summary_list_, victory_summary_list_, replay_list_,
          master_play_time_, play_time_, reset_reloads_count_, reloads_count_e_);
}

}  // namespace qv7

// Stands outside the namespace, hence the qualified class name.
QV7_STORABLE(qv7::SAVED_GAME)
