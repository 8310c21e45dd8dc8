#include "tests/game/set_up_fixture.hpp"

#include <sstream>

#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"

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

void put_campaign(SCENARIO& s, const std::string& file, const ref<CAMPAIGN>& campaign) {
  s.folder().write("Campaigns/.keep", "");
  store(campaign, s.folder().program() + "Campaigns\\" + file);
}

void put_campaign_ini(SCENARIO& s, const std::string& name, const std::string& lines) {
  s.folder().write("Campaigns/_" + name + "/campaign.ini", lines);
}

void run_steps(SCENARIO& s, const std::function<void()>& open, std::vector<STEP> steps) {
  std::size_t next = 0;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (next < steps.size()) steps[next++](h);
  });
  open();
  s.host().set_idle_hook(nullptr);
}

plat::Point mid(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void click(plat::HeadlessHost& h, const plat::Rect& r) {
  const plat::Point p = mid(r);
  h.move_mouse(p.x, p.y);
  h.click(p.x, p.y);
}

std::string settings_line(SCENARIO& s, const std::string& key) {
  std::istringstream in(s.folder().read("qv7.ini"));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return "";
}

}  // namespace qv7::test
