#include "game/main_window/self_play_war_log.hpp"

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"

namespace qv7::game {

namespace {

using IDS = COUNTRY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

bool at_war(const COUNTRY& country) {
  return country.alignment() != ALIGN::neutral_alignment && country.activation() == ALIGN::full_activation &&
         !country.surrendered();
}

std::int32_t side_of(const CAMPAIGN& campaign, std::int32_t id) { return campaign.country_array()->item(id)->alignment(); }

bool is_ground_unit_id(std::int32_t id) {
  return id <= UNIT_ID_CONSTANTS::tank_group_id && id != UNIT_ID_CONSTANTS::rockets_id;
}

bool in_american_box(std::int32_t country_id) { return country_id == IDS::usa_id || country_id == IDS::canada_id; }

}  // namespace

void SELF_PLAY_WAR_LOG::event(const CAMPAIGN& campaign, const std::string& what) {
  events_.push_back("event: " + campaign.date()->text() + " " + what);
}

void SELF_PLAY_WAR_LOG::start(const CAMPAIGN& campaign) {
  note_changes(campaign, true);
  note_shares(campaign);
}

void SELF_PLAY_WAR_LOG::observe(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved) {
  note_changes(campaign, false);
  note_shares(campaign);
  note_production(campaign, turn, side_moved);
  note_americans_abroad(campaign);
}

void SELF_PLAY_WAR_LOG::note_changes(const CAMPAIGN& campaign, bool first) {
  const auto& tiles = *campaign.tile_map();
  for (std::int32_t id = IDS::first_country_id; id <= IDS::last_country_id; ++id) {
    if (id == IDS::neutral_id) continue;
    const COUNTRY& country = *campaign.country_array()->item(id);
    const bool war = at_war(country);
    const std::int32_t side = country.alignment();
    if (war && (first || !at_war_[id] || side_[id] != side))
      event(campaign, "at war: " + name_(id) + " (" + (side == ALIGN::axis_alignment ? "Axis" : "Allied") + ")" +
                          (first ? " from the start" : ""));
    if (!first && country.surrendered() && !surrendered_[id]) event(campaign, "surrendered: " + name_(id));
    if (!first && !country.surrendered() && surrendered_[id]) event(campaign, "liberated: " + name_(id));
    at_war_[id] = war;
    side_[id] = side;
    surrendered_[id] = country.surrendered();
    const auto& capitals = *country.capitals_list();
    for (std::int32_t i = 1; i <= capitals.count(); ++i) {
      const MAP_POSITION& at = *capitals.i_th(i);
      const std::int32_t control = tiles.item_at(at.x(), at.y())->control_id();
      // A change of hands within a side (a minor joining under its patron)
      // is no capture.
      const auto known = capital_control_.find({at.x(), at.y()});
      if (known != capital_control_.end() && known->second != IDS::neutral_id && control != IDS::neutral_id &&
          side_of(campaign, known->second) != side_of(campaign, control))
        event(campaign, "capital of " + name_(id) + " taken by " + name_(control));
      capital_control_[{at.x(), at.y()}] = control;
    }
  }
}

void SELF_PLAY_WAR_LOG::note_shares(const CAMPAIGN& campaign) {
  const auto& tiles = *campaign.tile_map();
  std::map<std::int32_t, std::int32_t> home;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> held;
  for (std::int32_t x = 0; x < tiles.width(); ++x)
    for (std::int32_t y = 0; y < tiles.height(); ++y) {
      const TILE& tile = *tiles.item_at(x, y);
      if (!IDS::is_major_country_id(tile.country_id())) continue;
      ++home[tile.country_id()];
      if (IDS::is_major_country_id(tile.control_id()) && tile.control_id() != tile.country_id())
        ++held[{tile.control_id(), tile.country_id()}];
    }
  for (const auto& [pair, count] : held) {
    const std::int32_t holder = campaign.country_array()->item(pair.first)->alignment();
    const std::int32_t owner = campaign.country_array()->item(pair.second)->alignment();
    if (holder == ALIGN::neutral_alignment || owner == ALIGN::neutral_alignment || holder == owner) continue;
    const std::int32_t share = count * 100 / home[pair.second];
    if (PEAK& peak = shares_[pair]; share > peak.most) peak = {share, campaign.date()->text()};
  }
}

void SELF_PLAY_WAR_LOG::note_production(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved) {
  std::set<const UNIT*> queued;
  for (std::int32_t id = IDS::uk_id; id <= IDS::italy_id; ++id) {
    const COUNTRY& power = *campaign.country_array()->item(id);
    if (power.alignment() == side_moved && !power.surrendered() && power.mpp() >= COUNTRY::highest_mpp) {
      PEAK& cap = cap_turns_[id];
      if (cap.most++ == 0) cap.date = campaign.date()->text();
    }
    std::int32_t waiting = 0;
    for (const ref<PRODUCTION_STRUCT>& entry : *power.production_list()) {
      if (*entry->date() > *campaign.date()) continue;
      const UNIT* unit = entry->unit().get();
      queued.insert(unit);
      const std::int32_t since = ready_since_.try_emplace(unit, turn).first->second;
      waiting += turn - since > longest_wait;
    }
    if (PEAK& peak = waiting_[id]; waiting > peak.most) peak = {waiting, peak.most == 0 ? campaign.date()->text() : peak.date};
  }
  std::erase_if(ready_since_, [&](const auto& entry) { return !queued.count(entry.first); });
}

void SELF_PLAY_WAR_LOG::note_americans_abroad(const CAMPAIGN& campaign) {
  const auto& units = *campaign.unit_map();
  const auto& tiles = *campaign.tile_map();
  std::int32_t abroad = 0;
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const UNIT* unit = units.item_at(x, y).get();
      if (unit == nullptr || unit->control_id() != IDS::usa_id || !is_ground_unit_id(unit->id())) continue;
      const std::int32_t country = tiles.item_at(x, y)->country_id();
      abroad += country != IDS::sea_id && !in_american_box(country);
    }
  if (abroad > americans_abroad_.most)
    americans_abroad_ = {abroad, americans_abroad_.most == 0 ? campaign.date()->text() : americans_abroad_.date};
}

void SELF_PLAY_WAR_LOG::note_combat(const CAMPAIGN& campaign, const UNIT& unit, const MAP_POSITION& target) {
  if (unit.control_id() != IDS::usa_id || !is_ground_unit_id(unit.id())) return;
  if (in_american_box(campaign.tile_map()->item_at(target.x(), target.y())->country_id())) return;
  if (americans_in_combat_.empty()) first_american_combat_ = campaign.date()->text();
  americans_in_combat_.insert(&unit);
}

std::string SELF_PLAY_WAR_LOG::text() const {
  std::string text;
  for (const std::string& line : events_) text += line + "\n";
  for (const auto& [pair, peak] : shares_)
    if (peak.most > 0)
      text += "share: " + name_(pair.first) + " of " + name_(pair.second) + " " + std::to_string(peak.most) + "% " +
              peak.date + "\n";
  for (const auto& [id, cap] : cap_turns_)
    text += "cap turns: " + name_(id) + " " + std::to_string(cap.most) + " from " + cap.date + "\n";
  for (const auto& [id, peak] : waiting_)
    if (peak.most > 0)
      text += "waiting: " + name_(id) + " most " + std::to_string(peak.most) + " from " + peak.date + "\n";
  text += "american ground units abroad: most " + std::to_string(americans_abroad_.most) +
          (americans_abroad_.most > 0 ? " from " + americans_abroad_.date : "") + "\n";
  text += "american ground units in combat in Europe or Africa: " + std::to_string(americans_in_combat_.size()) +
          (americans_in_combat_.empty() ? "" : " from " + first_american_combat_) + "\n";
  return text;
}

}  // namespace qv7::game
