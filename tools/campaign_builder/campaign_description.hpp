#pragma once
// A campaign as its author writes it in data/campaigns/<name>/: the text of
// "campaign.txt" (name, dates, weather zones, countries, and the legends of
// the map letters) and the layers of "map.txt", one letter per map position.
//
// campaign.txt, one entry a line, "key: value"; lines starting with ";" are
// comments:
//   name: Training 1939            description: one line of text
//   start: 1939/09/01              end: 1941/12/31
//   center: 20,12
//   weather: Temperate 0 [16 pairs] name, climate 0-2; zones are numbered
//                                  1, 2, .. in order; the pairs "a/b" give
//                                  the chances in percent per season period
//                                  1-8, first of mud/snow on land, then of
//                                  storms/ice at sea (none: always clear)
//   country: G 5 1 100 [parent]    letter, country id, side (0 neutral,
//                                  1 Axis, 2 Allies), activation, parent
//                                  (a major power leads itself; 7, the
//                                  neutral, for a minor that leans to a
//                                  side before it joins, whose units and
//                                  land nobody commands until then)
//   patrons: N 5 4                 country letter of a minor (after its
//                                  country line), the majors it follows on
//                                  joining the Axis and the Allies
//   economy: G 150 100             country letter, production points in
//                                  hand, industrial modifier in percent
//   occupation: I 80               country letter, the share in percent of
//                                  its resources' strength that an enemy
//                                  holding them can reach
//   hq attachments: G 5            country letter, the units one of its HQs
//                                  can command
//   hq range: G 5                  country letter, the farthest an attached
//                                  unit may stand from its HQ
//   cooperative: G 1               country letter, 1 when its allies may
//                                  share its supply, land and air cover, 0
//                                  when not
//   build penalty: G 10            country letter, the extra cost in percent
//                                  of a unit beyond the soft build limits
//   fortification delay: G 30      country letter, the turns a fortification
//                                  takes
//                                  (a country's values left out, and its
//                                  patrons, are those of a new campaign in
//                                  the editor)
//   build limit: U 1 60            country letter, unit type 1-12, the most
//                                  units of that type it may have in play
//                                  (else the rule tables' limit)
//   research: G 1 2                country letter, research area 0-16, level
//   annexed: 10 5                  a country already annexed (no land of its
//                                  own), by the country that holds it
//   resource: B 4 19 [industry]    letter, kind (0 port .. 6 fortress),
//                                  resource picture; "industry" makes it an
//                                  industrial centre of the tile's owner
//   terrain: f 1                   letter, terrain kind (1 forest,
//                                  2 mountain, 3 marsh, 4 depression)
//   unit: c 5 1 Corps              letter, country id, unit type, name;
//                                  units of one letter are numbered
// map.txt: sections "[owners]", "[terrain]", "[resources]", "[units]",
// "[rivers]" and "[weather]", each followed by one line per map row. "." is
// empty (sea on the owner layer); a river is the hex digit of its sides (1 NE, 2 SE,
// 4 SW, 8 NW); a weather letter is the number of its zone.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv7 {
class COUNTRY;
}

namespace qv7::campaign_build {

struct CountryEntry {
  std::int32_t id = 0;
  std::int32_t alignment = 0;
  std::int32_t activation = 0;
  std::int32_t parent_id = 0;
  std::int32_t axis_parent_id = 0;
  std::int32_t allied_parent_id = 0;
};

struct ResourceEntry {
  std::int32_t kind = 0;
  std::int32_t picture = 0;
  bool industrial = false;
};

struct EconomyEntry {
  std::int32_t mpp = 0;
  std::int32_t industrial_modifier = 0;
};

// Land and sea chances of one season period: mud or storms, snow or ice.
struct WeatherChances {
  std::int32_t land[2] = {0, 0};
  std::int32_t sea[2] = {0, 0};
};

struct WeatherEntry {
  std::string name;
  std::int32_t climate = 0;
  WeatherChances periods[8];  // season periods 1 to 8
};

struct ResearchEntry {
  char country = 0;
  std::int32_t area = 0;
  std::int32_t level = 0;
};

struct BuildLimitEntry {
  char country = 0;
  std::int32_t unit_id = 0;
  std::int32_t limit = 0;
};

// A headquarters placed without a rated name takes the rating the editor
// and the game give an unnamed one.
constexpr std::int32_t unnamed_hq_rating = 3;

struct UnitEntry {
  std::int32_t country_id = 0;
  std::int32_t unit_id = 0;
  std::string name;
  std::int32_t hq_rating = unnamed_hq_rating;  // headquarters only
};

// A per-country rule value campaign.txt may give: its key, its range and
// how it is stored in the country.
struct CountryValueKey {
  std::string key;
  std::int32_t low = 0;
  std::int32_t high = 0;
  void (*set)(COUNTRY&, std::int32_t) = nullptr;
};
const std::vector<CountryValueKey>& country_value_keys();

struct CampaignDescription {
  std::string name;
  std::string description;
  std::int32_t start[3] = {0, 0, 0};  // year, month, day
  std::int32_t end[3] = {0, 0, 0};
  std::int32_t center_x = 0;
  std::int32_t center_y = 0;
  std::vector<WeatherEntry> weather_zones;
  std::map<char, CountryEntry> countries;
  std::map<char, EconomyEntry> economies;  // by country letter
  // Per-country rule values by key of country_value_keys, then by country
  // letter; a value left out keeps the new campaign's.
  std::map<std::string, std::map<char, std::int32_t>> country_values;
  std::vector<ResearchEntry> research;
  std::vector<BuildLimitEntry> build_limits;
  std::map<std::int32_t, std::int32_t> annexed;  // country id -> occupier id
  std::map<char, ResourceEntry> resources;
  std::map<char, std::int32_t> terrains;  // letter -> terrain kind
  std::map<char, UnitEntry> units;
  // Layers by name, each a list of rows of equal length.
  std::map<std::string, std::vector<std::string>> layers;

  std::int32_t width() const;
  std::int32_t height() const;
  // The letter at a position of a layer; '.' for a layer the map lacks.
  char at(const std::string& layer, std::int32_t x, std::int32_t y) const;
};

// Reads campaign.txt and map.txt of the folder. Throws std::runtime_error
// naming the file and line of the first fault.
CampaignDescription read_description(const std::filesystem::path& folder);

}  // namespace qv7::campaign_build
