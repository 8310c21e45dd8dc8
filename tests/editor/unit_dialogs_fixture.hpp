#pragma once
// The editor open on a small campaign for the unit and map object dialogs:
// Germany (Axis, at war) and the United Kingdom (Allies) with their build
// tables (limits, costs, names and headquarters), base combat values and
// research levels set by each test; a dialog is run modally with a body
// that acts on it while it waits and then closes it.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/country/country_data_dialog.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace plat {
class EditBox;
}

namespace qv7 {
class COUNTRY;
class UNIT;
}

namespace qv7::test {

class UnitDialogsFixture : public MapDisplayFixture {
 public:
  UnitDialogsFixture();

  // Build table of a country: the limit and base cost of every type, names
  // "<type>-1" .. "<type>-3" for the types 1 to 12 and three headquarters.
  void build_table(std::int32_t country_id, std::int32_t limit, std::int32_t cost);
  void research(std::int32_t country_id, std::int32_t area, std::int32_t level);
  // A unit on the map with its own copy of its country's combat values.
  UNIT& placed_unit(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t country_id);
  // Starts the editor on the built campaign.
  editor::MAIN_WINDOW& open_campaign();
  // The country data dialog holding the campaign, with a country list row.
  editor::COUNTRY_DATA_DIALOG& country_data(std::int32_t row);
  // Shows the dialog modally, runs the body once while it waits, closes it
  // with OK unless the body ended it.
  void run(plat::Dialog& dialog, const std::function<void()>& body);
  // Replaces the main window's selection by these map positions.
  void select(std::initializer_list<std::pair<std::int32_t, std::int32_t>> positions);
  // Types into an edit as an author would: Backspace and Delete on all
  // of its text, the characters, then a paste of the same text.
  void type_into(plat::EditBox& edit, const std::string& text);
  // The texts an author may type into a value field: letters, nothing,
  // huge and negative numbers.
  static const std::vector<std::string>& wrong_texts();
  // A PNG of the screen while a dialog waits.
  void shoot(const std::string& name);

  CampaignBuilder builder{12, 8};
};

}  // namespace qv7::test
