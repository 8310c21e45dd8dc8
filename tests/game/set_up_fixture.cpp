/*
 * Builds small campaigns in memory, writes them under the scenario's Campaigns folder and plays
 * scripted input into a headless host. The duel makers layer their work: a builder lays out land,
 * sides and resources, then tables are completed and zero picture indices are replaced. Scripts
 * run from the host's idle hook, which is installed before the opening action and cleared
 * afterwards. One runner spends a step on each idle call, while the other holds a step until it
 * reports that it has acted.
 */
#include "tests/game/set_up_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/economy.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {

ref<CAMPAIGN> small_campaign() {
  CampaignBuilder b(6, 4);
  b.land(0, 0, 2, 3, 1).land(3, 0, 5, 3, 2);
  b.side(1, 1).side(2, 2);
  ref<CAMPAIGN> c = b.campaign();
  c->set_borders(true);
  c->set_purchases(true);
  c->set_research(true);
  c->set_diplomacy(true);
  return c;
}

// The land calls cover columns 0 to 3 and 6 to 9, so columns 4 and 5 separate the two sides.
// Tables and picture indices are left as the builder made them; duel_campaign() finishes both.
ref<CAMPAIGN> bare_duel_campaign() {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 3, 5, 1);
  b.land(6, 0, 9, 5, 5);
  b.side(1, 2);
  b.side(5, 1);
  b.resource(1, 2, 4, 10);
  b.resource(8, 2, 4, 10);
  ref<CAMPAIGN> campaign = b.campaign();
  campaign->economy()->set_collect(false);
  return campaign;
}

ref<CAMPAIGN> duel_campaign() {
  ref<CAMPAIGN> campaign = bare_duel_campaign();
  complete_tables(*campaign);
  return with_pictures(campaign);
}

// Here the land meets between columns 4 and 5, and each side starts with a unit. Units go in
// before with_pictures() runs, so its pass covers them too.
ref<CAMPAIGN> touching_duel_campaign() {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 4, 5, 1).land(5, 0, 9, 5, 5);
  b.side(1, 2).side(5, 1);
  b.resource(1, 2, 4, 10);
  b.resource(8, 2, 4, 10);
  b.unit(2, 2, 1, 1, 10);
  b.unit(6, 2, 1, 5, 10);
  ref<CAMPAIGN> campaign = b.campaign();
  campaign->economy()->set_collect(false);
  complete_tables(*campaign);
  return with_pictures(campaign);
}

// The tile must already hold a unit, because its country, control, index and combat info are read
// without a null check. Those reads all come before put_at() replaces it.
void put_prepared_paratroops(CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  auto paratroops = std::make_shared<PARATROOPS>();
  const ref<UNIT>& replaced = campaign.unit_map()->item_at(x, y);
  paratroops->make(UNIT::land_type_id, UNIT::paratroops_id, replaced->country_id(), replaced->control_id(), 0,
                   replaced->index());
  paratroops->set_strength(1);
  paratroops->set_action_points(25);
  // A deep copy keeps the opr value set next out of the replaced unit's own combat info.
  paratroops->set_combat_target_info(deep_twin(replaced->combat_target_info()));
  paratroops->combat_target_info()->set_opr(25);
  paratroops->set_prepared(true);
  campaign.unit_map()->put_at(paratroops, x, y);
}

// Changes the given campaign in place and returns the same reference, so calls can be chained.
// Empty cells are skipped and nonzero indices are kept.
ref<CAMPAIGN> with_pictures(const ref<CAMPAIGN>& campaign) {
  const auto give_picture = [](const auto& map) {
    for (std::int32_t x = 0; x < map->width(); ++x)
      for (std::int32_t y = 0; y < map->height(); ++y)
        if (const auto& item = map->item_at(x, y); item && item->index() == 0) item->set_index(1);
  };
  give_picture(campaign->tile_map());
  give_picture(campaign->river_map());
  give_picture(campaign->terrain_map());
  give_picture(campaign->resource_map());
  give_picture(campaign->unit_map());
  return campaign;
}

// Without facing, the bits 8 and 32 of each unit's edge_id are cleared before hashing, so 42
// becomes 2. That happens on a deep copy, leaving the held campaign untouched. Compare digests
// only within one run, since std::hash need not give the same value in another.
std::size_t campaign_digest(const ref<CAMPAIGN>& held, bool with_facing) {
  const ref<CAMPAIGN> campaign = with_facing ? held : deep_twin(held);
  if (!with_facing) {
    const auto& units = *campaign->unit_map();
    for (std::int32_t y = 0; y < units.height(); ++y)
      for (std::int32_t x = 0; x < units.width(); ++x)
        if (const ref<UNIT>& unit = units.item_at(x, y)) unit->set_edge_id(unit->edge_id() & ~(8 | 32));
  }
  return std::hash<std::string>{}(store_bytes(campaign));
}

void put_campaign(SCENARIO& s, const std::string& file, const ref<CAMPAIGN>& campaign) {
  // The empty file puts the folder in place before store() writes into it.
  s.folder().write("Campaigns/.keep", "");
  store(campaign, s.folder().program() + "Campaigns\\" + file);
}

void put_campaign_ini(SCENARIO& s, const std::string& name, const std::string& lines) {
  s.folder().write("Campaigns/_" + name + "/campaign.ini", lines);
}

// The index moves on before the step is called, so a step that causes another idle call inside
// itself leads to the next step, not to itself again.
void run_steps(SCENARIO& s, const std::function<void()>& open, std::vector<HOST_STEP> steps) {
  std::size_t next = 0;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (next < steps.size()) steps[next++](h);
  });
  open();
  // The hook refers to locals of this function, so it must not outlive the call.
  s.host().set_idle_hook(nullptr);
}

// The dialog is held by reference and must outlive the returned step; the step itself is copied.
// Returning false while the dialog is not running makes drive() try again at the next idle call.
WAITING_STEP when(plat::Dialog& dialog, const HOST_STEP& step) {
  return [&dialog, step](plat::HeadlessHost& h) {
    if (!dialog.is_running()) return false;
    step(h);
    return true;
  };
}

int drive(SCENARIO& s, const std::function<void()>& action, std::vector<WAITING_STEP> steps) {
  std::size_t next = 0;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (next < steps.size() && steps[next](h)) ++next;
  });
  action();
  const int code = s.run_script();
  s.host().set_idle_hook(nullptr);
  // Catches a script that ended early, for instance because a dialog never opened; the exit code
  // is still returned.
  EXPECT_EQ(next, steps.size()) << "steps left";
  return code;
}

int start_game_against_computer(SCENARIO& s, bool as_allies) {
  RECORDING_WINDOW& w = s.window();
  return drive(
      s,
      [&] {
        const plat::Point p = mid(w.main_menu_button_1_rect());
        s.host().move_mouse(p.x, p.y);
        s.host().click(p.x, p.y);
      },
      {
          when(*w.select_campaign_dialog(),
               [&](plat::HeadlessHost& h) { click(h, w.select_campaign_dialog()->okay_button_rect()); }),
          when(*w.choose_side_dialog(),
               [&](plat::HeadlessHost& h) {
                 click(h, as_allies ? w.choose_side_dialog()->allied_button_rect()
                                    : w.choose_side_dialog()->axis_button_rect());
               }),
          when(*w.options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
      });
}

// Integer division drops the half: edges 10 and 15 give 12.
plat::Point mid(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void click(plat::HeadlessHost& h, const plat::Rect& r) {
  const plat::Point p = mid(r);
  h.move_mouse(p.x, p.y);
  h.click(p.x, p.y);
}

// Matches by prefix and returns the first hit, so a key of "Sound" would also accept
// "SoundVolume=3"; include the equals sign to be exact. No match gives an empty string.
std::string settings_line(SCENARIO& s, const std::string& key) {
  std::istringstream in(s.folder().read("qv7.ini"));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return "";
}

}  // namespace qv7::test
