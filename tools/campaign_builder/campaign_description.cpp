/*
 * Parses a campaign's source folder into one CampaignDescription. read_description runs two
 * readers over the same object: campaign.txt gives the texts, dates, legends and rule values, then
 * map.txt gives the map layers. Both go line by line and pass the pieces to small parsers that
 * return a value in range or throw std::runtime_error with the file name and line. Rules that span
 * several lines are checked once a file has been read through. width, height and at then read the
 * stored layers, with [owners] setting the size, so they need a map that has been read.
 */
#include "tools/campaign_builder/campaign_description.hpp"

#include "common/model/country.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace qv7::campaign_build {

namespace {

// A layer left out reads as all '.', so a misspelt header would pass for an empty layer if names
// were not checked against this set.
const std::set<std::string> layer_names = {"owners", "terrain", "resources", "units", "rivers", "weather"};

// Holds the place of an error for the parsers below. fail never returns, so callers go on as if
// the checked condition holds.
struct LineError {
  std::string where;
  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(where + ": " + what); }
};

// Blank lines are kept, so index + 1 is the line number that the messages give.
std::vector<std::string> lines_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Lines ending in "\r\n" can reach here with the '\r' still on, which would lengthen a map row
    // by one cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  // Text of blanks alone has no first character to cut from; substr with npos would throw.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Accepts a whole decimal number from low to high, both included.
std::int32_t number(const LineError& e, const std::string& text, std::int32_t low, std::int32_t high) {
  std::size_t used = 0;
  long value = 0;
  try {
    // stol throws on empty text, on text without digits and on a value too big for long; all three
    // end in the same message.
    value = std::stol(text, &used);
  } catch (const std::exception&) {
    e.fail("\"" + text + "\" is not a number");
  }
  // stol stops at the first character it cannot use: "12x" gives 12 with used = 2, but the size is
  // 3, so it is refused.
  if (used != text.size()) e.fail("\"" + text + "\" is not a number");
  // Tested while the value is still a long, so the cast below cannot change it.
  if (value < low || value > high)
    e.fail(text + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  return static_cast<std::int32_t>(value);
}

// The fixed length demands leading zeros: "1939/09/01" gives 1939, 9, 1. No accepted year is 0,
// which lets read_campaign_text take year 0 as a date not given.
void date(const LineError& e, const std::string& text, std::int32_t out[3]) {
  if (text.size() != 10 || text[4] != '/' || text[7] != '/') e.fail("a date is written yyyy/mm/dd");
  out[0] = number(e, text.substr(0, 4), 1900, 2100);
  out[1] = number(e, text.substr(5, 2), 1, 12);
  out[2] = number(e, text.substr(8, 2), 1, 31);
}

// '.' is kept back because it marks an empty cell in the map layers.
char letter(const LineError& e, const std::string& text) {
  if (text.size() != 1 || text == ".") e.fail("a legend letter is one character other than \".\"");
  return text[0];
}

// "a/b": two chances in percent that add up to at most 100.
void chance_pair(const LineError& e, const std::string& text, std::int32_t out[2]) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) e.fail("a weather chance is written a/b");
  out[0] = number(e, text.substr(0, slash), 0, 100);
  out[1] = number(e, text.substr(slash + 1), 0, 100);
  if (out[0] + out[1] > 100) e.fail(text + ": the chances add up to more than 100");
}

WeatherEntry weather_zone(const LineError& e, const std::vector<std::string>& w) {
  // The words were split at white space, so a zone name is a single word. 18 is the name, the
  // climate and 16 pairs.
  if (w.size() != 2 && w.size() != 18) e.fail("weather: name climate [8 land pairs a/b, 8 sea pairs a/b]");
  WeatherEntry zone{w[0], number(e, w[1], 0, 2), {}};
  if (w.size() == 18)
    for (std::size_t period = 0; period < 8; ++period) {
      // Land pairs are words 2 to 9 and sea pairs words 10 to 17: period 0 takes w[2] and w[10],
      // period 7 takes w[9] and w[17].
      chance_pair(e, w[2 + period], zone.periods[period].land);
      chance_pair(e, w[10 + period], zone.periods[period].sea);
    }
  return zone;
}

// The pointer leads into the static table and stays valid. A null result lets the key chain in
// read_campaign_text go on to its next test.
const CountryValueKey* country_value_key(const std::string& key) {
  for (const CountryValueKey& k : country_value_keys())
    if (k.key == key) return &k;
  return nullptr;
}

// Lines may come in any order with two exceptions: "patrons" needs its country line above it, and
// "hq rating" its unit line.
void read_campaign_text(const std::filesystem::path& file, CampaignDescription& d) {
  const auto lines = lines_of(file);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const LineError e{file.filename().string() + " line " + std::to_string(n + 1)};
    const std::string line = trimmed(lines[n]);
    if (line.empty() || line[0] == ';') continue;
    // Only the first colon splits, so a name or description may hold colons of its own.
    const auto colon = line.find(':');
    if (colon == std::string::npos) e.fail("expected \"key: value\"");
    const std::string key = line.substr(0, colon);
    const std::string value = trimmed(line.substr(colon + 1));
    std::istringstream words(value);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // The value without its first count words, inner spacing kept, for names of several words: "g
    // 1 1 German Guard" with count 3 gives "German Guard".
    auto rest_after = [&](std::size_t count) {
      std::istringstream in(value);
      std::string skip;
      for (std::size_t i = 0; i < count; ++i) in >> skip;
      std::string rest;
      std::getline(in, rest);
      return trimmed(rest);
    };
    if (key == "name") {
      d.name = value;
    } else if (key == "description") {
      d.description = value;
    } else if (key == "start") {
      date(e, value, d.start);
    } else if (key == "end") {
      date(e, value, d.end);
    } else if (key == "center") {
      const auto comma = value.find(',');
      if (comma == std::string::npos) e.fail("the center is written x,y");
      d.center_x = number(e, value.substr(0, comma), 0, 10000);
      d.center_y = number(e, value.substr(comma + 1), 0, 10000);
    } else if (key == "weather") {
      // The map names a zone by one digit, 1 to 9, which counts the weather lines in their order
      // here.
      if (d.weather_zones.size() == 9) e.fail("a map holds at most nine weather zones");
      d.weather_zones.push_back(weather_zone(e, w));
    } else if (key == "country") {
      if (w.size() != 4 && w.size() != 5) e.fail("country: letter id side activation [parent]");
      // Parent 0 stands for none given; assembly then makes a country of id 1 to 6 its own parent.
      CountryEntry c{number(e, w[1], 1, 45), number(e, w[2], 0, 2), number(e, w[3], 0, 100),
                     w.size() == 5 ? number(e, w[4], 1, 7) : 0};
      // emplace leaves an existing entry alone and reports false, which is how repeated letters
      // are caught here and in the branches below.
      if (!d.countries.emplace(letter(e, w[0]), c).second) e.fail("letter " + w[0] + " is taken");
    } else if (key == "patrons") {
      if (w.size() != 3) e.fail("patrons: country-letter axis-parent allied-parent");
      const auto found = d.countries.find(letter(e, w[0]));
      if (found == d.countries.end() || found->second.id <= 6) e.fail("patrons of " + w[0] + ", which is no minor");
      found->second.axis_parent_id = number(e, w[1], 1, 6);
      found->second.allied_parent_id = number(e, w[2], 1, 6);
    } else if (key == "economy") {
      if (w.size() != 3) e.fail("economy: country-letter mpp industrial-modifier");
      EconomyEntry economy{number(e, w[1], 0, 9999), number(e, w[2], 0, 1000)};
      if (!d.economies.emplace(letter(e, w[0]), economy).second) e.fail("economy of " + w[0] + " given twice");
    } else if (const CountryValueKey* k = country_value_key(key)) {
      // The range comes from the key's own row in country_value_keys.
      if (w.size() != 2) e.fail(key + ": country-letter value");
      if (!d.country_values[key].emplace(letter(e, w[0]), number(e, w[1], k->low, k->high)).second)
        e.fail(key + " of " + w[0] + " given twice");
    } else if (key == "research") {
      if (w.size() != 3) e.fail("research: country-letter area level");
      // Repeats are kept, and assembly applies them in order, so the last level for an area holds.
      // It also tests the level against the area's own maximum.
      d.research.push_back({letter(e, w[0]), number(e, w[1], 0, 16), number(e, w[2], 0, 5)});
    } else if (key == "build limit") {
      if (w.size() != 3) e.fail("build limit: country-letter unit-type limit");
      d.build_limits.push_back({letter(e, w[0]), number(e, w[1], 1, 12), number(e, w[2], 0, 999)});
    } else if (key == "annexed") {
      if (w.size() != 2) e.fail("annexed: country-id occupier-id");
      // Countries go by id here, not by letter, so an annexed country needs no country line.
      if (!d.annexed.emplace(number(e, w[0], 8, 45), number(e, w[1], 1, 45)).second)
        e.fail("country " + w[0] + " annexed twice");
    } else if (key == "terrain") {
      if (w.size() != 2) e.fail("terrain: letter kind");
      if (!d.terrains.emplace(letter(e, w[0]), number(e, w[1], 1, 4)).second) e.fail("letter " + w[0] + " is taken");
    } else if (key == "resource") {
      if (w.size() != 3 && !(w.size() == 4 && w[3] == "industry")) e.fail("resource: letter kind picture [industry]");
      // The check above lets a fourth word through only if it is "industry", so the word count
      // alone sets the flag.
      ResourceEntry r{number(e, w[1], 0, 6), number(e, w[2], 1, 60), w.size() == 4};
      if (!d.resources.emplace(letter(e, w[0]), r).second) e.fail("letter " + w[0] + " is taken");
    } else if (key == "unit") {
      if (w.size() < 4) e.fail("unit: letter country type name");
      UnitEntry u{number(e, w[1], 1, 45), number(e, w[2], 0, 15), rest_after(3)};
      if (!d.units.emplace(letter(e, w[0]), u).second) e.fail("letter " + w[0] + " is taken");
    } else if (key == "hq rating") {
      if (w.size() != 2) e.fail("hq rating: unit-letter rating");
      const auto found = d.units.find(letter(e, w[0]));
      // Type 0 is the headquarters, the one type that takes a rating.
      if (found == d.units.end() || found->second.unit_id != 0)
        e.fail("hq rating of " + w[0] + ", which is no headquarters letter");
      found->second.hq_rating = number(e, w[1], 0, 10);
    } else {
      e.fail("unknown key \"" + key + "\"");
    }
  }
  // These tests wait for the end of the file because the lines they concern may stand anywhere in
  // it.
  if (d.name.empty()) throw std::runtime_error(file.filename().string() + ": the campaign has no name");
  if (d.start[0] == 0 || d.end[0] == 0)
    throw std::runtime_error(file.filename().string() + ": the campaign needs a start and an end date");
  // Economies, occupation and research name a country by its letter.
  auto need_country = [&](const std::string& what, char country) {
    if (!d.countries.count(country))
      throw std::runtime_error(file.filename().string() + ": " + what + " of country letter " + country +
                               " without a country");
  };
  // Assembly looks these letters up with at(), whose exception would name neither the file nor the
  // key.
  for (const auto& [letter, economy] : d.economies) need_country("economy", letter);
  for (const auto& [key, values] : d.country_values)
    for (const auto& [letter, value] : values) need_country(key, letter);
  for (const ResearchEntry& r : d.research) need_country("research", r.country);
  for (const BuildLimitEntry& b : d.build_limits) need_country("build limit", b.country);
}

void read_map_text(const std::filesystem::path& file, CampaignDescription& d) {
  const auto lines = lines_of(file);
  std::vector<std::string>* layer = nullptr;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const LineError e{file.filename().string() + " line " + std::to_string(n + 1)};
    const std::string line = trimmed(lines[n]);
    // Blank lines do not count as rows, and trimming lets rows be indented, so an empty cell has
    // to be written '.'.
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string name = line.substr(1, line.size() - 2);
      if (!layer_names.count(name)) e.fail("unknown layer [" + name + "]");
      // Without this test a second block would add its rows below those of the first.
      if (d.layers.count(name)) e.fail("layer [" + name + "] given twice");
      layer = &d.layers[name];
      continue;
    }
    if (!layer) e.fail("a map row before the first [layer] line");
    // The first row sets the width for its layer. at() indexes without a bounds check and relies
    // on full rectangles.
    if (!layer->empty() && line.size() != layer->front().size()) e.fail("rows of a layer differ in length");
    layer->push_back(line);
  }
  if (!d.layers.count("owners") || d.layers["owners"].empty())
    throw std::runtime_error(file.filename().string() + ": the map has no [owners] layer");
  // [owners] has at least one row by now, so a layer with a header and no rows fails the height
  // test before front() is called on it.
  for (const auto& [name, rows] : d.layers)
    if (static_cast<std::int32_t>(rows.size()) != d.height() ||
        rows.front().size() != d.layers["owners"].front().size())
      throw std::runtime_error(file.filename().string() + ": layer [" + name + "] is not the size of [owners]");
}

}  // namespace

// The ranges are those the editor's country dialog offers.
const std::vector<CountryValueKey>& country_value_keys() {
  // One row per key: name, lowest and highest value, and the setter assembly calls. A new row is
  // enough to add a key, provided its name is not one that read_campaign_text tests for earlier in
  // its chain.
  static const std::vector<CountryValueKey> keys = {
      {"occupation", 0, 100, [](COUNTRY& c, std::int32_t v) { c.set_max_occupational_efficiency(v); }},
      {"hq attachments", 0, 25, [](COUNTRY& c, std::int32_t v) { c.set_max_hq_attachments(v); }},
      {"hq range", 0, 25, [](COUNTRY& c, std::int32_t v) { c.set_max_hq_attachment_range(v); }},
      {"cooperative", 0, 1, [](COUNTRY& c, std::int32_t v) { c.set_cooperative(v != 0); }},
      {"build penalty", 0, 100, [](COUNTRY& c, std::int32_t v) { c.set_build_penalty(v); }},
      {"fortification delay", 0, 365, [](COUNTRY& c, std::int32_t v) { c.set_fortification_delay(v); }},
  };
  return keys;
}

std::int32_t CampaignDescription::width() const {
  return static_cast<std::int32_t>(layers.at("owners").front().size());
}

std::int32_t CampaignDescription::height() const { return static_cast<std::int32_t>(layers.at("owners").size()); }

// Column x of row y, both from 0 and inside the map: at("units", 2, 1) is the third character of
// the second row. A layer that was not given reads as '.' everywhere, so [owners] alone is
// required.
char CampaignDescription::at(const std::string& layer, std::int32_t x, std::int32_t y) const {
  const auto found = layers.find(layer);
  if (found == layers.end()) return '.';
  return found->second[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

CampaignDescription read_description(const std::filesystem::path& folder) {
  CampaignDescription d;
  read_campaign_text(folder / "campaign.txt", d);
  read_map_text(folder / "map.txt", d);
  return d;
}

}  // namespace qv7::campaign_build
