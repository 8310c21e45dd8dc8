#pragma once
// The editor with a small campaign installed as Open installs it, the data
// dialogs opened through their once accessors, boxes answered from a
// script (OK when the script is empty) and recorded.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "common/core/any.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7 {
class COUNTRY;
}

namespace qv7::editor {
class COUNTRY_DATA_DIALOG;
class EDITOR_DIALOG;
}  // namespace qv7::editor

namespace qv7::test {

class CountryDialogFixture : public MapDisplayFixture {
 public:
  // A 10 x 6 map: Germany (5, Axis, at war) in columns 0-4 with a capital
  // at (1,1) and cities at (3,1) and (2,4); Poland (33) in columns 5-9 with
  // a capital at (7,2) and a city at (8,4); the UK (1, Allied, at war).
  static CampaignBuilder europe();
  // Installs the campaign and answers boxes from `answers`.
  editor::MAIN_WINDOW& open_campaign(const ref<CAMPAIGN>& campaign);
  // Opens the country data dialog, runs body once it is shown, then ends
  // it with the command given (1 OK, 2 Escape); answers the result.
  std::int32_t with_country_data(const std::function<void(editor::COUNTRY_DATA_DIALOG&)>& body,
                                 int closing_command = 1);
  // While the country data dialog is open: presses its button, runs body
  // once the sub-dialog it opens is shown, then closes that with OK.
  void with_sub_dialog(editor::COUNTRY_DATA_DIALOG& d, int button, editor::EDITOR_DIALOG& sub,
                       const std::function<void()>& body);
  // Selects the country's row in the open dialog's country list, as a click.
  static void select_country(editor::COUNTRY_DATA_DIALOG& d, std::int32_t id);
  COUNTRY& country(std::int32_t id) const;
  std::string text(const std::string& key) const;

  ref<CAMPAIGN> campaign;
  std::deque<std::int32_t> answers;
  std::function<void()> sub_idle;
};

}  // namespace qv7::test
