/*
 * Builds a small map of two neighbouring countries, opens the editor on it and works the country
 * data dialog from inside its modal loop. run_modal() does not return until the dialog ends, so a
 * test's body runs from the idle callback. A button pressed in that body opens a second modal
 * loop, whose idle calls reach the same callback and are served through sub_idle. open_campaign()
 * has to come first, since it sets the campaign that country() reads and the presenter that
 * records boxes and takes replies from answers.
 */
#include "tests/editor/country_dialog_fixture.hpp"

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::test {

CampaignBuilder CountryDialogFixture::europe() {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 4, 5, 5);
  b.land(5, 0, 9, 5, 33);
  b.side(5, 1);
  b.side(1, 2);
  b.resource(1, 1, 4).set_name("Berlin");
  b.resource(3, 1, 3).set_name("Hamburg");
  b.resource(2, 4, 3).set_name("Munich");
  b.resource(7, 2, 4).set_name("Warsaw");
  b.resource(8, 4, 3).set_name("Krakow");
  // Capital and industrial centre get separate position objects, so the two lists share none.
  for (auto [id, x, y] : {std::tuple{5, 1, 1}, std::tuple{33, 7, 2}}) {
    auto p = std::make_shared<MAP_POSITION>();
    p->make(x, y);
    b.country(id).capitals_list()->extend(p);
    auto q = std::make_shared<MAP_POSITION>();
    q->make(x, y);
    b.country(id).industrial_centers_list()->extend(q);
  }
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& c = b.country(id);
    c.set_max_occupational_efficiency(80);
    c.set_build_penalty(10);
    c.set_fortification_delay(30);
    c.set_max_hq_attachments(5);
    c.set_max_hq_attachment_range(5);
    c.set_industrial_modifier(100);
    // 7 stands for no parent here; no country has that id in the dialog's list.
    if (c.parent_id() == 0) c.set_parent_id(7);
  }
  return b;
}

editor::MAIN_WINDOW& CountryDialogFixture::open_campaign(const ref<CAMPAIGN>& c) {
  campaign = c;
  editor::MAIN_WINDOW& w = open(c);
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    boxes.push_back(r);
    if (answers.empty()) return plat::IDOK;
    const std::int32_t answer = answers.front();
    answers.pop_front();
    return answer;
  });
  return w;
}

std::int32_t CountryDialogFixture::with_country_data(const std::function<void(editor::COUNTRY_DATA_DIALOG&)>& body,
                                                     int closing_command) {
  editor::COUNTRY_DATA_DIALOG& d = window->country_data_dialog();
  bool done = false;
  on_idle = [&] {
    if (sub_idle) {
      const auto run = sub_idle;
      // Cleared before the call, so that it runs once even if idle comes again meanwhile.
      sub_idle = nullptr;
      run();
      return;
    }
    if (done || !d.is_running()) return;
    // Set before the body runs, because idle calls from a sub-dialog's loop would otherwise start
    // the body again.
    done = true;
    body(d);
    if (d.is_running()) d.on_menu_command(closing_command);
  };
  const std::int32_t result = d.run_modal();
  // The callback refers to locals of this call and must not outlive it.
  on_idle = nullptr;
  return result;
}

void CountryDialogFixture::with_sub_dialog(editor::COUNTRY_DATA_DIALOG& d, int button, editor::EDITOR_DIALOG& sub,
                                           const std::function<void()>& body) {
  bool shown = false;
  sub_idle = [&] {
    shown = true;
    body();
    if (sub.is_running()) sub.end_dialog(1);
  };
  d.on_menu_command(button);
  sub_idle = nullptr;
  EXPECT_TRUE(shown);
}

void CountryDialogFixture::select_country(editor::COUNTRY_DATA_DIALOG& d, std::int32_t id) {
  // The list skips id 7: id 6 is row 5, id 8 is row 6 and id 45 is row 43.
  d.country_data_list1().set_cur_sel(id <= 6 ? id - 1 : id - 2);
  d.notify(d.country_data_list1(), plat::LBN_SELCHANGE);
}

COUNTRY& CountryDialogFixture::country(std::int32_t id) const { return *campaign->country_array()->item(id); }

std::string CountryDialogFixture::text(const std::string& key) const { return window->localized_text(key); }

}  // namespace qv7::test
