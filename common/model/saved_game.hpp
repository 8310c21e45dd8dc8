#pragma once
// SAVED_GAME: the root of a saved-game file and of the snapshot sent to the
// other player at the end of a turn: deep copies of the campaign (and, in
// e-mail turn files and network snapshots, of the original and last
// campaigns), the options, the summaries, the recorded moves and the play
// clock, with the reload count of an e-mail game held scrambled.

#include <cstdint>
#include <string>

#include "common/fwd.hpp"
#include "common/model/e.hpp"

namespace qv7 {

class SAVED_GAME : public ANY, public E {
 public:
  // Keeps what it is given; the callers pass deep copies.
  void make(const ref<CAMPAIGN>& campaign, const ref<CAMPAIGN>& original_campaign, const ref<CAMPAIGN>& last_campaign,
            const ref<OPTIONS>& options, const ref<DATE>& date_stamp, const std::string& version,
            const ref<GAME_LIST<std::string>>& losses_summary_list,
            const ref<GAME_LIST<std::string>>& activity_summary_list,
            const ref<GAME_LIST<std::string>>& research_summary_list,
            const ref<GAME_LIST<std::string>>& victory_summary_list, std::int32_t reloads_count,
            bool reset_reloads_count, const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& replay_list,
            const ref<TIME>& master_play_time, const ref<TIME>& play_time);

  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  const ref<CAMPAIGN>& original_campaign() const { return original_campaign_; }
  const ref<CAMPAIGN>& last_campaign() const { return last_campaign_; }
  const ref<OPTIONS>& options() const { return options_; }
  const ref<DATE>& date_stamp() const { return date_stamp_; }
  const std::string& version() const { return version_; }
  const ref<GAME_LIST<std::string>>& losses_summary_list() const { return losses_summary_list_; }
  const ref<GAME_LIST<std::string>>& activity_summary_list() const { return activity_summary_list_; }
  const ref<GAME_LIST<std::string>>& research_summary_list() const { return research_summary_list_; }
  const ref<GAME_LIST<std::string>>& victory_summary_list() const { return victory_summary_list_; }
  const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& replay_list() const { return replay_list_; }
  const ref<TIME>& master_play_time() const { return master_play_time_; }
  const ref<TIME>& play_time() const { return play_time_; }
  bool reset_reloads_count() const { return reset_reloads_count_; }

  void set_campaign(const ref<CAMPAIGN>& value) { campaign_ = value; }
  void set_original_campaign(const ref<CAMPAIGN>& value) { original_campaign_ = value; }
  void set_last_campaign(const ref<CAMPAIGN>& value) { last_campaign_ = value; }
  void set_options(const ref<OPTIONS>& value) { options_ = value; }
  void set_date_stamp(const ref<DATE>& value) { date_stamp_ = value; }
  void set_version(const std::string& value) { version_ = value; }
  void set_losses_summary_list(const ref<GAME_LIST<std::string>>& value) { losses_summary_list_ = value; }
  void set_activity_summary_list(const ref<GAME_LIST<std::string>>& value) { activity_summary_list_ = value; }
  void set_research_summary_list(const ref<GAME_LIST<std::string>>& value) { research_summary_list_ = value; }
  void set_victory_summary_list(const ref<GAME_LIST<std::string>>& value) { victory_summary_list_ = value; }
  void set_replay_list(const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& value) { replay_list_ = value; }
  void set_master_play_time(const ref<TIME>& value) { master_play_time_ = value; }
  void set_play_time(const ref<TIME>& value) { play_time_ = value; }
  void set_reset_reloads_count(bool value) { reset_reloads_count_ = value; }

  // How often an e-mail game's turn file has been loaded (held scrambled).
  std::int32_t reloads_count() const { return decode_integer(reloads_count_e_); }
  void set_reloads_count(std::int32_t value) { reloads_count_e_ = encode_integer(value); }

  bool operator==(const SAVED_GAME&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<CAMPAIGN> campaign_;
  ref<CAMPAIGN> original_campaign_;
  ref<CAMPAIGN> last_campaign_;
  ref<OPTIONS> options_;
  ref<DATE> date_stamp_;
  std::string version_;
  ref<GAME_LIST<std::string>> losses_summary_list_;
  ref<GAME_LIST<std::string>> activity_summary_list_;
  ref<GAME_LIST<std::string>> research_summary_list_;
  ref<GAME_LIST<std::string>> victory_summary_list_;
  ref<GAME_LIST<ref<REPLAY_STRUCT>>> replay_list_;
  ref<TIME> master_play_time_;
  ref<TIME> play_time_;
  bool reset_reloads_count_ = false;
  std::int32_t reloads_count_e_ = 0;
};

}  // namespace qv7
