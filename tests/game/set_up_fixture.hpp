#pragma once
// Helpers of the game set-up dialog scenarios: campaign files in the
// scenario's campaigns folder, and dialogs driven by steps that run one by
// one whenever the loop waits for the player.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "platform/gfx/rect.hpp"
#include "tests/game/scenario.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace plat {
class Dialog;
}

namespace qv7::test {

// A small campaign (borders, purchases, research and diplomacy on).
ref<CAMPAIGN> small_campaign();
// The UK in the west, Germany in the east of a 10 x 6 map, each with a
// city; no collection, no events. The duel as built, without tables and
// pictures.
ref<CAMPAIGN> bare_duel_campaign();
// The same with complete tables and pictures.
ref<CAMPAIGN> duel_campaign();
// The UK in the west and Germany in the east on one landmass, each with an
// infantry unit four columns from the other: facing the counters measures
// land distances by region. With pictures; no collection, no events.
ref<CAMPAIGN> touching_duel_campaign();

// Puts prepared paratroops of strength 1 in place of the unit at (x, y),
// with its country, control, picture and combat values but the longest
// operational range (25) and as many action points, so that a drop
// reaches across the test's map.
void put_prepared_paratroops(CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
// Gives every map object without a picture the first cell of its sheet,
// so that a game can draw the campaign; answers the campaign.
ref<CAMPAIGN> with_pictures(const ref<CAMPAIGN>& campaign);
// The campaign's stored bytes as a number, for comparing the campaigns two
// players hold. Which way a counter faces follows what its viewer sees
// under fog of war: with_facing off leaves it out.
std::size_t campaign_digest(const ref<CAMPAIGN>& campaign, bool with_facing);
// Stores the campaign as "Campaigns/<file>" of the scenario's folder.
void put_campaign(SCENARIO& s, const std::string& file, const ref<CAMPAIGN>& campaign);
// The campaign's folder "_<name>" with a "campaign.ini" of these lines.
void put_campaign_ini(SCENARIO& s, const std::string& name, const std::string& lines);

// A step acts through the host (clicks, keys) at one idle moment.
using HOST_STEP = std::function<void(plat::HeadlessHost&)>;
// Runs open (which shows a dialog) with the steps run in turn at each idle
// moment; the steps should end every dialog they open.
void run_steps(SCENARIO& s, const std::function<void()>& open, std::vector<HOST_STEP> steps);

// A step that acts once its dialog runs, and answers whether it acted.
using WAITING_STEP = std::function<bool(plat::HeadlessHost&)>;
WAITING_STEP when(plat::Dialog& dialog, const HOST_STEP& step);
// Runs the action (which opens dialogs) with the waiting steps run in turn
// at the idle moments; answers the exit code of a fatal end, or -1.
int drive(SCENARIO& s, const std::function<void()>& action, std::vector<WAITING_STEP> steps);

// A new game against the computer from the main menu, as a player starts
// it: the first main-menu button, the campaign listed first, the side, the
// options as offered. Answers the exit code of a fatal end, or -1.
int start_game_against_computer(SCENARIO& s, bool as_allies);

plat::Point mid(const plat::Rect& r);
void click(plat::HeadlessHost& h, const plat::Rect& r);
// Settings lines of the scenario's "qv7.ini".
std::string settings_line(SCENARIO& s, const std::string& key);

}  // namespace qv7::test
