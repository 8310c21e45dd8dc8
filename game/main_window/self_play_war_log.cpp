/*
 * Follows a game look by look and turns what it sees into a text log of events, peaks, medians and
 * totals. start records the baseline, and observe then compares the campaign with what the last
 * look left behind. start has to come first: German growth, France's start tiles and coast, and
 * the ships lost are measured against it. note_raid_losses and note_combat take in what a look at
 * the campaign does not derive, and text writes everything out without changing it.
 */
#include "game/main_window/self_play_war_log.hpp"

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7::game {

namespace {

using IDS = COUNTRY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Surrender ends the state of war here even when the country keeps its alignment and full
// activation, so a fallen country that is liberated enters the war anew.
bool at_war(const COUNTRY& country) {
  return country.alignment() != ALIGN::neutral_alignment && country.activation() == ALIGN::full_activation &&
         !country.surrendered();
}

std::int32_t side_of(const CAMPAIGN& campaign, std::int32_t id) { return campaign.country_array()->item(id)->alignment(); }

// This relies on the order of the unit ids: each id up to the tank group's counts as ground except
// rockets. A new id put in that range counts too.
bool is_ground_unit_id(std::int32_t id) {
  return id <= UNIT_ID_CONSTANTS::tank_group_id && id != UNIT_ID_CONSTANTS::rockets_id;
}

// Callers pass the country a tile belongs to, not the one that controls it, so occupation does not
// change the answer.
bool in_american_box(std::int32_t country_id) { return country_id == IDS::usa_id || country_id == IDS::canada_id; }

bool in_france(std::int32_t country_id) {
  return country_id == IDS::france_id || country_id == IDS::vichy_france_id;
}

DATE day(std::int32_t year, std::int32_t month, std::int32_t day_of_month) {
  DATE date;
  date.make(year, month, day_of_month);
  return date;
}

// Counts units of every kind under the country's control, unlike the ground unit counts of
// note_units.
std::int32_t units_of(const CAMPAIGN& campaign, std::int32_t control_id) {
  const auto& units = *campaign.unit_map();
  std::int32_t count = 0;
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const UNIT* unit = units.item_at(x, y).get();
      count += unit != nullptr && unit->control_id() == control_id;
    }
  return count;
}

// The positions beside (x, y) on the map, as the rules' adjacency has them.
std::vector<std::pair<std::int32_t, std::int32_t>> neighbours(const MAP<ref<TILE>>& tiles, std::int32_t x,
                                                              std::int32_t y) {
  std::vector<std::pair<std::int32_t, std::int32_t>> around;
  hex::scan_neighbours_on_map(x, y, tiles.width(), tiles.height(),
                              [&](std::int32_t nx, std::int32_t ny) { around.emplace_back(nx, ny); });
  return around;
}

// The lower middle value of an even count.
std::int32_t lower_median(std::vector<std::int32_t> values) {
  // The values come as a copy because nth_element reorders them. For 9, 1, 5, 3 the index is (4 -
  // 1) / 2 = 1, which gives 3. The list must not be empty, as size() - 1 would wrap around; the
  // callers see to that.
  std::nth_element(values.begin(), values.begin() + (values.size() - 1) / 2, values.end());
  return values[(values.size() - 1) / 2];
}

}  // namespace

// A new highest value is kept with the date it was first reached.
void SELF_PLAY_WAR_LOG::raise(PEAK& peak, std::int32_t value, const CAMPAIGN& campaign) {
  if (value > peak.most) peak = {value, campaign.date()->text()};
}

void SELF_PLAY_WAR_LOG::event(const CAMPAIGN& campaign, const std::string& what) {
  events_.push_back("event: " + campaign.date()->text() + " " + what);
}

void SELF_PLAY_WAR_LOG::start(const CAMPAIGN& campaign) {
  // As the first look, this logs the countries already at war as "from the start" and stores
  // surrenders and capital holders without an event.
  note_changes(campaign, true);
  note_shares(campaign);
  // The first call just stores each country's count, so losses from before the start are not added
  // to a side.
  note_ships_lost(campaign);
  german_units_at_start_ = units_of(campaign, IDS::germany_id);
  const auto& tiles = *campaign.tile_map();
  for (std::int32_t x = 0; x < tiles.width(); ++x)
    for (std::int32_t y = 0; y < tiles.height(); ++y)
      if (tiles.item_at(x, y)->country_id() == IDS::france_id) {
        // Both sets are fixed here by the country ids at the start. Later looks test positions
        // against them, whatever country the tiles belong to by then.
        french_start_tiles_.insert({x, y});
        for (const auto& [nx, ny] : neighbours(tiles, x, y))
          if (tiles.item_at(nx, ny)->country_id() == IDS::sea_id) french_coast_tiles_.insert({x, y});
      }
}

void SELF_PLAY_WAR_LOG::observe(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved) {
  // Changes are noted before units, so when a country falls and a landing is seen in the same
  // look, the surrender stands first in the log.
  note_changes(campaign, false);
  note_shares(campaign);
  note_production(campaign, turn, side_moved);
  note_units(campaign);
  note_cities_taken(campaign);
  note_ships_lost(campaign);
}

void SELF_PLAY_WAR_LOG::note_changes(const CAMPAIGN& campaign, bool first) {
  const auto& tiles = *campaign.tile_map();
  for (std::int32_t id = IDS::first_country_id; id <= IDS::last_country_id; ++id) {
    if (id == IDS::neutral_id) continue;
    const COUNTRY& country = *campaign.country_array()->item(id);
    const std::int32_t side = country.alignment();
    // A country that entered the war and surrendered within one turn was
    // never seen at war: its surrender brings its war entry with it.
    const bool entered_and_fell = !first && country.surrendered() && !surrendered_[id] && !at_war_[id] &&
                                  side != ALIGN::neutral_alignment;
    const bool war = at_war(country);
    // A country at war that changes sides gets a second entry under its new side. A liberated
    // country back at full activation gets this line and then "liberated" below.
    if ((war && (first || !at_war_[id] || side_[id] != side)) || entered_and_fell)
      event(campaign, "at war: " + name_(id) + " (" + (side == ALIGN::axis_alignment ? "Axis" : "Allied") + ")" +
                          (first ? " from the start" : ""));
    if (!first && country.surrendered() && !surrendered_[id]) event(campaign, "surrendered: " + name_(id));
    if (!first && !country.surrendered() && surrendered_[id]) event(campaign, "liberated: " + name_(id));
    // Read before the stored state is overwritten: capital_change needs to know whether the
    // country had surrendered at the last look, which a country just liberated no longer shows.
    const bool had_surrendered = surrendered_[id];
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
      // A capital position seen for the first time has no known holder and is just stored. A
      // change from or to neutral control is no capture either.
      if (known != capital_control_.end() && known->second != IDS::neutral_id && control != IDS::neutral_id &&
          side_of(campaign, known->second) != side_of(campaign, control))
        event(campaign, capital_change(campaign, id, at, control, had_surrendered));
      // Stored even when no event was logged, so the next comparison starts from the present
      // holder.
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
      // Shares are measured over the tiles that belong to a major, whoever controls them. These
      // form the divisor below.
      if (!IDS::is_major_country_id(tile.country_id())) continue;
      ++home[tile.country_id()];
      if (IDS::is_major_country_id(tile.control_id()) && tile.control_id() != tile.country_id())
        ++held[{tile.control_id(), tile.country_id()}];
    }
  // Any pair found here has at least one home tile counted, so the division is never by zero.
  // Holding 25 of 120 tiles gives 2500 / 120 = 20 percent, rounded down, and less than one percent
  // gives 0.
  for (const auto& [pair, count] : held) {
    const std::int32_t holder = campaign.country_array()->item(pair.first)->alignment();
    const std::int32_t owner = campaign.country_array()->item(pair.second)->alignment();
    // Tiles held by a partner on the same side, or with a neutral on either end, are no conquest
    // and make no share.
    if (holder == ALIGN::neutral_alignment || owner == ALIGN::neutral_alignment || holder == owner) continue;
    const std::int32_t share = count * 100 / home[pair.second];
    if (PEAK& peak = shares_[pair]; share > peak.most) peak = {share, campaign.date()->text()};
  }
}

void SELF_PLAY_WAR_LOG::note_production(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved) {
  std::set<const UNIT*> queued;
  // The loop relies on the majors' ids running without a gap from uk_id to italy_id.
  for (std::int32_t id = IDS::uk_id; id <= IDS::italy_id; ++id) {
    const COUNTRY& power = *campaign.country_array()->item(id);
    // A major that has surrendered still counts its side's turns at the
    // cap: occupied France gathers its empire's production and buys nothing.
    if (power.alignment() == side_moved && power.mpp() >= COUNTRY::highest_mpp) {
      // Here the peak serves as a counter: most is the number of turns at the cap and date is the
      // first of them. Testing the side that moved keeps the other side's looks from adding to it.
      PEAK& cap = cap_turns_[id];
      if (cap.most++ == 0) cap.date = campaign.date()->text();
    }
    // Unlike the cap count, this and the 1943 samples are taken at each look, whichever side
    // moved.
    raise(held_[id], power.mpp(), campaign);
    if (campaign.date()->year() == 1943) held_in_1943_[id].push_back(power.mpp());
    std::int32_t waiting = 0;
    for (const ref<PRODUCTION_STRUCT>& entry : *power.production_list()) {
      // A unit due on a later date is not ready, so it neither waits nor counts as queued.
      if (*entry->date() > *campaign.date()) continue;
      const UNIT* unit = entry->unit().get();
      queued.insert(unit);
      // try_emplace keeps the turn at which the unit was first seen ready. If that was turn 10 and
      // longest_wait were 3, the unit would count as waiting from turn 14 on.
      const std::int32_t since = ready_since_.try_emplace(unit, turn).first->second;
      waiting += turn - since > longest_wait;
    }
    raise(waiting_[id], waiting, campaign);
  }
  // Units that left the queues are forgotten. The keys are addresses, so a new unit placed at an
  // old one's address would otherwise inherit its wait.
  std::erase_if(ready_since_, [&](const auto& entry) { return !queued.count(entry.first); });
}

// A capital taken back for its own country names who took it: the foreign
// unit standing in it, else for a country that had surrendered its side.
std::string SELF_PLAY_WAR_LOG::capital_change(const CAMPAIGN& campaign, std::int32_t owner, const MAP_POSITION& at,
                                              std::int32_t control, bool had_surrendered) const {
  const std::string capital = "capital of " + name_(owner);
  // Any controller but the owner reads as "taken", even a friend of the owner: France's capital
  // passing from Germany to the UK is taken by the UK, not liberated.
  if (control != owner) return capital + " taken by " + name_(control);
  // From here on the owner controls its capital again, and the cases go from the most specific to
  // the plainest.
  const UNIT* unit = campaign.unit_map()->item_at(at.x(), at.y()).get();
  if (unit != nullptr && unit->control_id() != owner) return capital + " liberated by " + name_(unit->control_id());
  if (had_surrendered)
    return capital + " liberated by the " + (side_of(campaign, owner) == ALIGN::axis_alignment ? "Axis" : "Allies");
  return capital + " taken back by " + name_(owner);
}

void SELF_PLAY_WAR_LOG::note_units(const CAMPAIGN& campaign) {
  const auto& units = *campaign.unit_map();
  const auto& tiles = *campaign.tile_map();
  std::int32_t americans_abroad = 0;
  std::int32_t western_in_france = 0;
  std::int32_t americans_in_france = 0;
  std::int32_t germans_in_france = 0;
  std::int32_t germans_on_french_coast = 0;
  std::set<std::pair<std::int32_t, std::int32_t>> germans_facing_landings;
  std::map<std::int32_t, std::int32_t> attached;
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const UNIT* unit = units.item_at(x, y).get();
      // Headquarters are looked at before the ground unit and country tests below, so those of all
      // countries are counted.
      if (const auto* hq = dynamic_cast<const HQ*>(unit); hq != nullptr && hq->attached_unit_list())
        attached[hq->control_id()] += hq->attached_unit_list()->count();
      if (unit == nullptr || !is_ground_unit_id(unit->id())) continue;
      const std::int32_t control = unit->control_id();
      // Each condition adds 0 or 1. The start tiles are used here, while the western counts below
      // go by the tile's present country.
      germans_in_france += control == IDS::germany_id && french_start_tiles_.count({x, y});
      germans_on_french_coast += control == IDS::germany_id && french_coast_tiles_.count({x, y});
      // Past this line come American and British ground units alone.
      if (control != IDS::usa_id && control != IDS::uk_id) continue;
      const std::int32_t country = tiles.item_at(x, y)->country_id();
      const bool american = control == IDS::usa_id;
      // Units at sea are not abroad yet, nor are those on the land of the USA or Canada.
      americans_abroad += american && country != IDS::sea_id && !in_american_box(country);
      if (in_france(country)) {
        ++western_in_france;
        americans_in_france += american;
        // Collecting positions in a set counts a German unit once, even when three western units
        // stand next to it. It need not stand in France itself.
        for (const auto& [nx, ny] : neighbours(tiles, x, y)) {
          const UNIT* near = units.item_at(nx, ny).get();
          if (near != nullptr && is_ground_unit_id(near->id()) && near->control_id() == IDS::germany_id)
            germans_facing_landings.insert({nx, ny});
        }
      }
    }
  for (const auto& [major, count] : attached) raise(attached_[major], count, campaign);
  const DATE& date = *campaign.date();
  raise(americans_abroad_, americans_abroad, campaign);
  if (!at_war(*campaign.country_array()->item(IDS::usa_id)))
    raise(americans_abroad_before_war_, americans_abroad, campaign);
  // The difference is negative when Germany has fewer units than at the start, and raise then
  // leaves a higher peak as it is.
  if (date < day(1940, 3, 1))
    raise(german_growth_, units_of(campaign, IDS::germany_id) - german_units_at_start_, campaign);
  // Each look within the dates adds a sample, for the median that text takes. Both end dates
  // count.
  if (date >= day(1944, 1, 1) && date <= day(1944, 4, 30)) germans_in_france_early_1944_.push_back(germans_in_france);
  if (date >= day(1944, 1, 1) && date <= day(1944, 5, 31))
    germans_on_french_coast_early_1944_.push_back(germans_on_french_coast);
  if (date >= day(1944, 6, 1) && date <= day(1944, 7, 31))
    raise(germans_facing_landings_, static_cast<std::int32_t>(germans_facing_landings.size()), campaign);
  // The periods overlap on purpose of the report: a look on 1944/06/15 feeds the whole period's
  // peak, the June peak and the one up to September.
  if (date >= day(1944, 5, 1) && date <= day(1945, 6, 30)) {
    raise(western_in_france_, western_in_france, campaign);
    raise(americans_in_france_, americans_in_france, campaign);
    if (date <= day(1944, 6, 30) && date >= day(1944, 6, 1))
      raise(western_in_france_in_june_1944_, western_in_france, campaign);
    if (date <= day(1944, 9, 30)) raise(western_in_france_by_september_1944_, western_in_france, campaign);
  }
  // The first landing: British or American ground units in France again
  // after a look at fallen France without any, whatever the day.
  const bool france_fallen = campaign.country_array()->item(IDS::france_id)->surrendered();
  // Once set, this stays set. British units still in France before or at its fall are thus no
  // landing; the country must first be seen fallen and empty of western ground units.
  france_left_ = france_left_ || (western_in_france == 0 && france_fallen);
  // western_landed_ limits the event to one a game, even if the troops are driven out and return.
  if (western_in_france > 0 && france_left_ && !western_landed_) {
    event(campaign, "western ground units in France");
    western_landed_ = true;
  }
}

// A city of a major's home land is taken when a country of the major's
// enemy side controls it; the first taker is kept with the date.
void SELF_PLAY_WAR_LOG::note_cities_taken(const CAMPAIGN& campaign) {
  const auto& tiles = *campaign.tile_map();
  const auto& resources = *campaign.resource_map();
  for (std::int32_t x = 0; x < tiles.width(); ++x)
    for (std::int32_t y = 0; y < tiles.height(); ++y) {
      const RESOURCE* resource = resources.item_at(x, y).get();
      const TILE& tile = *tiles.item_at(x, y);
      // The tile's own country decides whose city it is, so a city a major has conquered elsewhere
      // is not among its home cities.
      if (resource == nullptr || resource->id() != RESOURCE::city_id || !IDS::is_major_country_id(tile.country_id()))
        continue;
      const std::int32_t owner = side_of(campaign, tile.country_id());
      const std::int32_t holder = side_of(campaign, tile.control_id());
      if (owner == ALIGN::neutral_alignment || holder == ALIGN::neutral_alignment || owner == holder) continue;
      // try_emplace leaves an existing entry alone, so a city won back and lost again keeps its
      // first taker and date.
      cities_taken_.try_emplace({x, y}, CITY_TAKEN{tile.country_id(), tile.control_id(), campaign.date()->text()});
    }
}

// The ships each side lost since the last look, by the losses each country
// counts; a country's side is the one it is on when the loss is seen.
void SELF_PLAY_WAR_LOG::note_ships_lost(const CAMPAIGN& campaign) {
  for (std::int32_t id = IDS::first_country_id; id <= IDS::last_country_id; ++id) {
    const COUNTRY& country = *campaign.country_array()->item(id);
    if (!country.losses()) continue;
    const std::int32_t lost = country.losses()->naval_losses();
    // first tells whether the country was new to the map; its count is then the baseline. A
    // country whose losses appear later starts from the figure it has at that time.
    const auto [known, first] = naval_losses_.try_emplace(id, lost);
    if (first) continue;
    // A count going from 3 to 5 adds 2 to the side. A count that falls adds nothing and becomes
    // the new baseline below.
    if (lost > known->second) ships_lost_[country.alignment()] += lost - known->second;
    known->second = lost;
  }
}

void SELF_PLAY_WAR_LOG::note_raid_losses(std::int32_t sender, std::int32_t receiver, std::int32_t points) {
  // Raids without loss leave no entry, so text can list each entry without testing for zero.
  if (points <= 0) return;
  // The same points go to the receiver's total and to the convoy's, so the two reports add up to
  // the same sum.
  raid_losses_[receiver] += points;
  convoy_losses_[{sender, receiver}] += points;
}

void SELF_PLAY_WAR_LOG::note_combat(const CAMPAIGN& campaign, const UNIT& unit, const MAP_POSITION& target) {
  if (unit.control_id() != IDS::usa_id || !is_ground_unit_id(unit.id())) return;
  // The target's tile decides, not the tile the unit fights from.
  if (in_american_box(campaign.tile_map()->item_at(target.x(), target.y())->country_id())) return;
  // The date has to be taken before the insert, while an empty set still marks the first combat.
  if (americans_in_combat_.empty()) first_american_combat_ = campaign.date()->text();
  // A unit that fights several times is counted once, by its identity.
  americans_in_combat_.insert(&unit);
}

std::string SELF_PLAY_WAR_LOG::most(const PEAK& peak) {
  // A peak of zero has no date worth naming and reads just "most 0".
  return "most " + std::to_string(peak.most) + (peak.most > 0 ? " from " + peak.date : "");
}

// Lines for single countries, pairs and cities appear when there is something to tell, while the
// summary lines are written even at zero. Events come first, in the order they were seen.
std::string SELF_PLAY_WAR_LOG::text() const {
  std::string text;
  for (const std::string& line : events_) text += line + "\n";
  for (const auto& [pair, peak] : shares_)
    if (peak.most > 0)
      text += "share: " + name_(pair.first) + " of " + name_(pair.second) + " " + std::to_string(peak.most) + "% " +
              peak.date + "\n";
  // No test for zero is needed, as an entry is made by counting its first turn.
  for (const auto& [id, cap] : cap_turns_)
    text += "cap turns: " + name_(id) + " " + std::to_string(cap.most) + " from " + cap.date + "\n";
  for (const auto& [id, peak] : held_)
    if (peak.most > 0) text += "production points held: " + name_(id) + " " + most(peak) + "\n";
  for (const auto& [id, held] : held_in_1943_) {
    // An entry is made by adding a sample, so held is not empty. A country that held nothing all
    // year is left out, yet samples of 0, 0 and 5 still give a line with median 0.
    if (*std::max_element(held.begin(), held.end()) == 0) continue;
    text += "production points held in 1943: " + name_(id) + " median " + std::to_string(lower_median(held)) + "\n";
  }
  for (const auto& [id, peak] : waiting_)
    if (peak.most > 0)
      text += "waiting: " + name_(id) + " most " + std::to_string(peak.most) + " from " + peak.date + "\n";
  for (const auto& [id, peak] : attached_)
    if (peak.most > 0) text += "hq attached units: " + name_(id) + " " + most(peak) + "\n";
  text += "american ground units abroad: " + most(americans_abroad_) + "\n";
  text += "american ground units abroad before the war: " + most(americans_abroad_before_war_) + "\n";
  text += "american ground units in combat in Europe or Africa: " + std::to_string(americans_in_combat_.size()) +
          (americans_in_combat_.empty() ? "" : " from " + first_american_combat_) + "\n";
  text += "german units above the start before 1940/03/01: " + most(german_growth_) + "\n";
  text += "western ground units in France 1944/05-1945/06: " + most(western_in_france_) + ", american " +
          most(americans_in_france_) + "\n";
  text += "western ground units in France 1944/06: " + most(western_in_france_in_june_1944_) + "\n";
  text += "western ground units in France 1944/05-09: " + most(western_in_france_by_september_1944_) + "\n";
  // A game without a look in these months has no samples, and lower_median needs at least one.
  if (!germans_in_france_early_1944_.empty())
    text += "german ground units on France's start tiles 1944/01-04: median " +
            std::to_string(lower_median(germans_in_france_early_1944_)) + "\n";
  if (!germans_on_french_coast_early_1944_.empty())
    text += "german ground units on France's coast 1944/01-05: median " +
            std::to_string(lower_median(germans_on_french_coast_early_1944_)) + "\n";
  text += "german ground units next to western ones in France 1944/06-07: " + most(germans_facing_landings_) + "\n";
  for (const auto& [at, taken] : cities_taken_)
    text += "city taken: " + std::to_string(at.first) + "," + std::to_string(at.second) + " of " +
            name_(taken.owner) + " by " + name_(taken.holder) + " from " + taken.date + "\n";
  // A lookup with find is needed because text is const, and a side without losses reads 0.
  const auto lost = [&](std::int32_t side) {
    const auto found = ships_lost_.find(side);
    return std::to_string(found == ships_lost_.end() ? 0 : found->second);
  };
  text += "ships lost: Axis " + lost(ALIGN::axis_alignment) + ", Allies " + lost(ALIGN::allied_alignment) + "\n";
  std::int32_t raided = 0;
  std::string by_major;
  for (const auto& [major, points] : raid_losses_) {
    raided += points;
    // The first major opens the bracket and the later ones follow a comma, as in "12 (A 7, B 5)".
    // The closing bracket is added when by_major holds something, so no raids give a bare 0.
    by_major += (by_major.empty() ? " (" : ", ") + name_(major) + " " + std::to_string(points);
  }
  text += "production points lost to raids: " + std::to_string(raided) + (by_major.empty() ? "" : by_major + ")") + "\n";
  std::string by_convoy;
  // Without any convoy losses the line ends at its colon.
  for (const auto& [convoy, points] : convoy_losses_)
    by_convoy += (by_convoy.empty() ? " " : ", ") + name_(convoy.first) + " to " + name_(convoy.second) + " " +
                 std::to_string(points);
  text += "production points lost to raids by convoy:" + by_convoy + "\n";
  return text;
}

}  // namespace qv7::game
