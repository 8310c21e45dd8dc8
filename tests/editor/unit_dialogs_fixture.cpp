/*
 * Builds a two-country map on which the unit dialogs can be tried, and drives those dialogs while
 * they run modally. The constructor gives the countries their base combat values; a test then adds
 * build tables, research and units through the builder before open_campaign() starts the editor on
 * the result. The selection and country data helpers work on the open window, so they come after
 * that call. run() hooks into the idle callback to act on a waiting dialog.
 */
#include "tests/editor/unit_dialogs_fixture.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::test {

UnitDialogsFixture::UnitDialogsFixture() {
  builder.land(0, 0, 5, 7, 5);
  builder.land(6, 0, 11, 7, 1);
  builder.side(5, 1);
  builder.side(1, 2);
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& c = builder.country(id);
    for (std::int32_t type = 0; type <= 22; ++type) {
      // A new record for each slot keeps countries and types independent: a test that alters one
      // base value does not alter the others.
      auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
      values->set_sa(3);
      values->set_sd(2);
      values->set_ta(1);
      values->set_td(1);
      values->set_na(2);
      values->set_ca(2);
      values->set_ua(1);
      values->set_ap(4);
      values->set_s(2);
      values->set_bd(3);
      c.combat_target_info()->put(values, type);
    }
  }
}

void UnitDialogsFixture::build_table(std::int32_t country_id, std::int32_t limit, std::int32_t cost) {
  auto build = std::make_shared<UNIT_BUILD_STRUCT>();
  build->make();
  for (std::int32_t type = 0; type <= 13; ++type) {
    build->limit_array()->put(E::encode_integer(limit), type);
    build->cost_array()->put(E::encode_integer(cost), type);
  }
  for (std::int32_t type = 1; type <= 12; ++type) {
    for (std::int32_t n = 1; n <= 3; ++n) {
      build->name_array()->item(type)->extend(E::encode_string(std::to_string(type) + "-" + std::to_string(n)));
    }
  }
  for (std::int32_t n = 1; n <= 3; ++n) {
    auto hq = std::make_shared<HQ_STRUCT>();
    // The three ratings are 3, 4 and 5, encoded like the names.
    hq->make(E::encode_string("General " + std::to_string(n)), E::encode_integer(2 + n));
    build->hq_list()->extend(hq);
  }
  builder.country(country_id).set_unit_build_info(build);
}

void UnitDialogsFixture::research(std::int32_t country_id, std::int32_t area, std::int32_t level) {
  builder.country(country_id).research()->level_array()->put(level, area);
}

UNIT& UnitDialogsFixture::placed_unit(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t country_id) {
  UNIT& unit = builder.unit(x, y, type, country_id);
  // The deep copy keeps changes to the unit's values from reaching the country's base record.
  unit.set_combat_target_info(deep_twin(builder.country(country_id).combat_target_info()->item(type)));
  return unit;
}

editor::MAIN_WINDOW& UnitDialogsFixture::open_campaign() { return open(builder.campaign()); }

editor::COUNTRY_DATA_DIALOG& UnitDialogsFixture::country_data(std::int32_t row) {
  editor::COUNTRY_DATA_DIALOG& d = window->country_data_dialog();
  d.set_campaign(window->game()->campaign());
  d.set_country_list_selection(row);
  // Country 7 has no row: rows 0 to 5 stand for countries 1 to 6, and row 6 already stands for
  // country 8.
  d.set_current_country(row < 6 ? row + 1 : row + 2);
  return d;
}

void UnitDialogsFixture::run(plat::Dialog& dialog, const std::function<void()>& body) {
  bool done = false;
  on_idle = [&] {
    if (done || !dialog.is_running()) return;
    // Set before the body runs, because the body may itself cause idle calls and must not be
    // entered again.
    done = true;
    body();
    // A body that closed the dialog or set a result keeps its own outcome; otherwise 1 ends the
    // wait, without which run_modal would not return.
    if (dialog.is_running() && dialog.result_id() == 0) dialog.end_dialog(1);
  };
  dialog.run_modal();
  // The callback refers to locals of this function, so it must be removed before they go out of
  // scope.
  on_idle = nullptr;
  EXPECT_TRUE(done);
}

void UnitDialogsFixture::select(std::initializer_list<std::pair<std::int32_t, std::int32_t>> positions) {
  auto& selection = *window->selection_list();
  selection.wipe_out();
  for (const auto& [x, y] : positions) {
    auto position = std::make_shared<MAP_POSITION>();
    position->make(x, y);
    selection.extend(position);
  }
}

void UnitDialogsFixture::shoot(const std::string& name) {
  host->run_script();
  screenshot(name);
}

void UnitDialogsFixture::type_into(plat::EditBox& edit, const std::string& text) {
  edit.set_focus();
  edit.select_all();
  edit.on_char(plat::VK_BACK);
  edit.on_key_down(plat::VK_HOME, 0);
  // Clears up to eight characters that Backspace on the selection may have left.
  for (std::size_t k = 0; k < 8; ++k) edit.on_key_down(plat::VK_DELETE, 0);
  for (char c : text) edit.on_char(static_cast<unsigned char>(c));
  // The clipboard must be filled before character 22 asks for the paste.
  host->set_clipboard(text);
  edit.on_char(22);  // Ctrl+V
}

const std::vector<std::string>& UnitDialogsFixture::wrong_texts() {
  // 2147483648 is one more than a signed 32-bit integer can hold.
  static const std::vector<std::string> texts{"abc", "", "99999", "2147483648", "-5"};
  return texts;
}

}  // namespace qv7::test
