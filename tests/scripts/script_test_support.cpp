/*
 * Builds two small campaigns through CampaignBuilder and puts together script texts and the
 * messages expected from their checks. A test starts from a block of lines, alters it with the
 * block functions, joins blocks into a file text and compares the message. The block functions
 * take their lines by value, so one base block can serve many cases.
 */
#include "tests/scripts/script_test_support.hpp"

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

ref<CAMPAIGN> script_campaign() {
  CampaignBuilder b(10, 10);
  b.land(0, 0, 4, 9, 2);
  b.land(5, 0, 7, 9, 10);
  b.side(1, 2);
  b.side(2, 1);
  b.side(3, 2);
  b.side(10, 1, 50, 2);
  // The call above sets the parent alone, so the Allied parent is set here.
  b.country(10).set_allied_parent_id(3);
  b.side(11, 2, 100, 1);
  b.resource(0, 0, 4);
  b.resource(2, 2, 3);
  b.resource(4, 2, 0);
  b.resource(2, 4, 1);
  b.resource(2, 6, 5);
  b.resource(6, 2, 3);
  b.resource(6, 4, 0);
  b.resource(5, 8, 4);
  b.terrain(1, 1, 1);
  b.tile(9, 1).set_type_id(3);
  auto capital = std::make_shared<MAP_POSITION>();
  capital->make(0, 0);
  b.country(2).capitals_list()->extend(capital);
  auto minor_capital = std::make_shared<MAP_POSITION>();
  minor_capital->make(5, 8);
  // Country 12 gets no side call and keeps the standing a new campaign gives it.
  b.country(12).capitals_list()->extend(minor_capital);
  return b.campaign();
}

ref<CAMPAIGN> coast_campaign() {
  CampaignBuilder b(12, 8);
  b.land(0, 0, 8, 7, 2);
  b.side(2, 1);
  b.side(6, 1);
  b.resource(0, 0, 4);
  for (int x : {2, 4, 6}) b.resource(x, 3, 3);
  b.resource(8, 5, 0);
  b.country(2).capitals_list()->extend(new_map_position(0, 0));
  return b.campaign();
}

// The key is matched anywhere in a line and is written back as given, so pass it with its equals
// sign. A key that is not found leaves the block unchanged.
LINES with(LINES lines, const std::string& key, const std::string& value) {
  for (std::string& line : lines)
    if (line.find(key) != std::string::npos) {
      line = key + " " + value;
      break;
    }
  return lines;
}

LINES without(LINES lines, const std::string& key) {
  LINES result;
  for (const std::string& line : lines)
    if (line.find(key) == std::string::npos) result.push_back(line);
  return result;
}

LINES plus(LINES lines, const std::string& line) {
  lines.push_back(line);
  return lines;
}

// An empty block still gives its two braces; no blocks give an empty text.
std::string script(const std::vector<LINES>& blocks) {
  std::string text;
  for (const LINES& block : blocks) {
    text += "{\n";
    for (const std::string& line : block) text += line + "\n";
    text += "}\n";
  }
  return text;
}

// The label must end in the opening parenthesis, since only the closing one is added here.
std::string block_message(const std::string& label, int number, const std::string& body) {
  return label + std::to_string(number) + ")\t\n\n" + body + "\t";
}

std::string file_message(const std::string& file, const std::string& place) { return file + "\n\n" + place + "\t"; }

}  // namespace qv7::test
