#pragma once
// SELF_PLAY_WAR_LOG: what a campaign author needs to judge the war a
// self-play game played, gathered by looking at the campaign after every
// side's turn: each war entry, surrender, liberation and change of hands of
// a capital with its date, each major's highest share of each enemy major's
// home tiles, the turns each major, surrendered or not, ended at the cap, the
// most production points each major held at once and the middle of what it
// held through 1943, the bought units that waited more than six of their
// side's turns for a place, the most units each major's headquarters had
// attached at once, the American ground units outside the American and
// Canadian boxes (also before the United States are at war), those that
// fought in Europe or Africa, Germany's units above its start before March
// 1940, the day of the first British or American landing in fallen France,
// those ground units in France from May 1944 to June 1945, in June 1944
// and to September 1944, the German ground units on France's start tiles
// from January to April 1944 and on its coast from January to May 1944,
// the most German ground units next to British or American ones in France
// in June and July 1944 (coast and next to by the rules' eight
// neighbours), the majors' cities their enemies took, and the naval war:
// the ships each side lost and the production points raiders took from
// each major's convoys.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv7 {

class CAMPAIGN;
class MAP_POSITION;
class UNIT;

namespace game {

class SELF_PLAY_WAR_LOG {
 public:
  using NAME = std::function<std::string(std::int32_t)>;
  // Sides' turns a ready unit may wait in the production queue: six of its side's.
  static constexpr std::int32_t longest_wait = 12;

  explicit SELF_PLAY_WAR_LOG(NAME country_name) : name_(std::move(country_name)) {}
  // The state at the start: countries at war then are entries of the first date.
  void start(const CAMPAIGN& campaign);
  // After sides' turn turn (counted from 1), which the side moved.
  void observe(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved);
  // A combat the unit took part in, as attacker or defender, aimed at the
  // target position.
  void note_combat(const CAMPAIGN& campaign, const UNIT& unit, const MAP_POSITION& target);
  // The production points raiders took in a turn from the convoy that the
  // sender ships to the receiving major.
  void note_raid_losses(std::int32_t sender, std::int32_t receiver, std::int32_t points);
  // One item a line: "event: DATE what", then "share:", "cap turns:",
  // "production points held:", "production points held in 1943:",
  // "waiting:", "hq attached units:", "american ground units abroad:",
  // "american ground units abroad before the war:",
  // "american ground units in combat in Europe or Africa:", "german units
  // above the start before 1940/03/01:", "western ground units in France
  // 1944/05-1945/06:", "western ground units in France 1944/06:", "western
  // ground units in France 1944/05-09:", "german ground units on France's
  // start tiles 1944/01-04:", "german ground units on France's coast
  // 1944/01-05:", "german ground units next to western ones in France
  // 1944/06-07:", "city taken:", "ships lost:", "production points lost to
  // raids:" (by receiver) and "production points lost to raids by convoy:"
  // lines.
  std::string text() const;

 private:
  struct PEAK {
    std::int32_t most = 0;
    std::string date;
  };
  void note_changes(const CAMPAIGN& campaign, bool first);
  void note_shares(const CAMPAIGN& campaign);
  void note_production(const CAMPAIGN& campaign, std::int32_t turn, std::int32_t side_moved);
  void note_units(const CAMPAIGN& campaign);
  void note_ships_lost(const CAMPAIGN& campaign);
  void note_cities_taken(const CAMPAIGN& campaign);
  void event(const CAMPAIGN& campaign, const std::string& what);
  // The capital's change of hands as the log says it.
  std::string capital_change(const CAMPAIGN& campaign, std::int32_t owner, const MAP_POSITION& at,
                             std::int32_t control, bool had_surrendered) const;
  static void raise(PEAK& peak, std::int32_t value, const CAMPAIGN& campaign);
  // "most N from DATE", or "most 0".
  static std::string most(const PEAK& peak);

  NAME name_;
  std::vector<std::string> events_;
  std::map<std::int32_t, bool> at_war_;
  std::map<std::int32_t, std::int32_t> side_;
  std::map<std::int32_t, bool> surrendered_;
  // Each capital's position with the country that controls it.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> capital_control_;
  // (major, enemy major): the highest share in percent.
  std::map<std::pair<std::int32_t, std::int32_t>, PEAK> shares_;
  std::map<std::int32_t, PEAK> cap_turns_;
  // The most production points each major had in hand after a side's turn:
  // points that piled up unspent.
  std::map<std::int32_t, PEAK> held_;
  // What each major had in hand after each side's turn of 1943: the points
  // it held through the middle of the war.
  std::map<std::int32_t, std::vector<std::int32_t>> held_in_1943_;
  // The sides' turn each queued unit was first seen ready to be placed.
  std::map<const UNIT*, std::int32_t> ready_since_;
  std::map<std::int32_t, PEAK> waiting_;
  // The most units each major's headquarters had attached at once.
  std::map<std::int32_t, PEAK> attached_;
  PEAK americans_abroad_;
  PEAK americans_abroad_before_war_;
  // Germany's units on the map at the start, and its most above them
  // before March 1940.
  std::int32_t german_units_at_start_ = 0;
  PEAK german_growth_;
  // British and American ground units in France (with Vichy France) from
  // May 1944 to June 1945, and the American ones alone.
  PEAK western_in_france_;
  PEAK americans_in_france_;
  // The most of them in June 1944, the month of the landings, and from May
  // to September 1944, the summer of the fighting in Normandy.
  PEAK western_in_france_in_june_1944_;
  PEAK western_in_france_by_september_1944_;
  // Whether fallen France was seen without any of them, and whether the
  // first of them has been seen there since (an event marks the day of
  // the landing).
  bool france_left_ = false;
  bool western_landed_ = false;
  // The tiles of France at the start, and the German ground units on them
  // after each side's turn from January to April 1944: the garrison the
  // landings meet.
  std::set<std::pair<std::int32_t, std::int32_t>> french_start_tiles_;
  std::vector<std::int32_t> germans_in_france_early_1944_;
  // Those of France's start tiles with a sea neighbour, and the German
  // ground units on them from January to May 1944: the coast's guard.
  std::set<std::pair<std::int32_t, std::int32_t>> french_coast_tiles_;
  std::vector<std::int32_t> germans_on_french_coast_early_1944_;
  // The most German ground units next to a British or American ground unit
  // in France in June and July 1944: the fight for the beachheads.
  PEAK germans_facing_landings_;
  // Each major's home city an enemy took, by position: its first taker.
  struct CITY_TAKEN {
    std::int32_t owner = 0;
    std::int32_t holder = 0;
    std::string date;
  };
  std::map<std::pair<std::int32_t, std::int32_t>, CITY_TAKEN> cities_taken_;
  // Each country's naval losses counted so far, and the ships each side
  // lost since the start.
  std::map<std::int32_t, std::int32_t> naval_losses_;
  std::map<std::int32_t, std::int32_t> ships_lost_;
  std::map<std::int32_t, std::int32_t> raid_losses_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> convoy_losses_;
  // The American ground units that fought outside the American boxes, and
  // the date of the first such combat.
  std::set<const UNIT*> americans_in_combat_;
  std::string first_american_combat_;
};

}  // namespace game
}  // namespace qv7
