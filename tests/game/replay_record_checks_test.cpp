// Received moves played as the game plays them: the list checked on
// arrival, then each record checked just before it plays. A record the
// checks refuse is refused before it changes anything; one they take plays
// without a failure and leaves a campaign that passes the whole check of a
// saved game's campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "tests/game/animation_fixture.hpp"

namespace qv7::test {
namespace {

using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;

// What became of a received list: refused with the refusal's words, or
// played (words empty); the campaign's check after it, and a failure that
// was not a refusal.
struct OUTCOME {
  std::string refusal;
  std::string fault;
  std::string failure;
  bool unchanged_by_refusal = true;
};

// The received list's way through the game: its check on arrival, then
// the playback of outside input, which checks each record before it plays.
OUTCOME receive(ANIMATION_FIXTURE& f, const std::vector<ref<REPLAY_STRUCT>>& records) {
  OUTCOME outcome;
  const ref<CAMPAIGN>& campaign = f.game->campaign();
  // The stored form of the campaign before: a refusal must leave it the same.
  const std::string before = store_bytes(campaign);
  auto list = std::make_shared<REPLAY_LIST>();
  for (const ref<REPLAY_STRUCT>& r : records) list->extend(r);
  f.window->set_replay_list(list);
  try {
    game::check_replay_list(*list, *campaign);
    f.window->play_outside_input([&] { f.window->animate_replay_list(); });
  } catch (const game::REFUSAL& refusal) {
    outcome.refusal = refusal.what();
  } catch (const std::exception& failure) {
    outcome.failure = failure.what();
  }
  // Whether a refused list left the campaign as it was, which the caller
  // asks where the refused record comes first.
  if (!outcome.refusal.empty()) outcome.unchanged_by_refusal = store_bytes(campaign) == before;
  // The check the game holds a played campaign to, on a copy: it drops the
  // attachments the playback leaves to the sender's campaign.
  outcome.fault = game::replayed_campaign_fault(*deep_twin(campaign));
  return outcome;
}

ref<REPLAY_STRUCT> record(std::int32_t type, std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey,
                          std::int32_t value_1 = 0, std::int32_t value_2 = 0) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(new_map_position(sx, sy), ex < 0 ? nullptr : new_map_position(ex, ey), value_1, value_2, type, 0, nullptr,
          nullptr);
  return r;
}

ref<REPLAY_STRUCT> follow_up(std::int32_t type, std::int32_t value_1, std::int32_t value_2 = 0) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(nullptr, nullptr, value_1, value_2, type, 0, nullptr, nullptr);
  return r;
}

// A move steered through the tiles, given as x, y pairs.
ref<REPLAY_STRUCT> steered(std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey,
                           const std::vector<std::pair<std::int32_t, std::int32_t>>& laid) {
  ref<REPLAY_STRUCT> r = record(4, sx, sy, ex, ey);
  auto list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  for (const auto& [x, y] : laid) list->extend(new_map_position(x, y));
  r->set_controlled_movement_list(list);
  return r;
}

// The corps at (1, 1) moved to (1, 2) and back, moves times.
std::vector<ref<REPLAY_STRUCT>> back_and_forth(std::int32_t moves) {
  std::vector<ref<REPLAY_STRUCT>> records;
  for (std::int32_t i = 0; i < moves; ++i) records.push_back(record(4, 1, 1 + i % 2, 1, 2 - i % 2));
  return records;
}

ref<REPLAY_STRUCT> placement(std::int32_t x, std::int32_t y, const ref<UNIT>& unit) {
  ref<REPLAY_STRUCT> r = record(13, x, y, -1, 0);
  r->set_unit(unit);
  return r;
}

ref<REPLAY_STRUCT> joining(std::int32_t country_id, std::int32_t side) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(nullptr, nullptr, side, 0, 12, country_id, nullptr, nullptr);
  return r;
}

// A unit made as the builder makes one, off the map.
ref<UNIT> loose_unit(std::int32_t unit_id, std::int32_t country_id) {
  CampaignBuilder maker(2, 2);
  maker.land(0, 0, country_id);
  // The first picture of the sheet, as the game screen gives map objects.
  maker.unit(0, 0, unit_id, country_id).set_index(1);
  return deep_twin(maker.campaign()->unit_map()->item_at(0, 0));
}

ref<UNIT> headquarters_attached_to(std::int32_t x, std::int32_t y) {
  ref<UNIT> hq = loose_unit(0, 5);
  std::dynamic_pointer_cast<HQ>(hq)->attached_unit_list()->extend(new_map_position(x, y));
  return hq;
}

// Germany (Axis, to move) holds columns 0 to 3, France columns 4 to 7, of
// rows 0 to 4; row 5 is sea. German corps at (1, 1) and (2, 1), an air
// fleet at (0, 0), bombers at (1, 0), prepared paratroops at (2, 0) and a
// loaded transport at (1, 5); French corps at (5, 1) and on the French
// city (5, 2); an empty French city at (6, 3) and a German one at (0, 3);
// a German amphibious transport in the French port at (7, 4).
// A German headquarters at (0, 2) commands the corps at (1, 1).
// German units have eight action points.
void build_front(CampaignBuilder& b) {
  b.land(0, 0, 3, 4, 5).land(4, 0, 7, 4, 2);
  for (std::int32_t x = 0; x < 8; ++x)
    for (std::int32_t y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
  b.unit(1, 1, 1, 5);
  b.unit(2, 1, 1, 5);
  b.unit(0, 0, 7, 5);
  b.unit(1, 0, 8, 5);
  static_cast<PARATROOPS&>(b.unit(2, 0, 4, 5)).set_prepared(true);
  b.unit(1, 5, 14, 5);
  b.unit(5, 1, 1, 2);
  b.resource(5, 2, 3, 8);
  b.unit(5, 2, 1, 2);
  b.resource(6, 3, 3, 8);
  b.resource(0, 3, 3, 8);
  b.tile(7, 4).set_type_id(3);
  b.resource(7, 4, 0, 8);
  b.unit(7, 4, 15, 5);
  static_cast<HQ&>(b.unit(0, 2, 0, 5)).attached_unit_list()->extend(new_map_position(1, 1));
  // Eight action points each, enough for every move below.
  for (std::int32_t x = 0; x < 8; ++x)
    for (std::int32_t y = 0; y < 6; ++y)
      if (const ref<UNIT>& unit = b.campaign()->unit_map()->item_at(x, y); unit && unit->country_id() == 5)
        unit->set_action_points(8);
}

// Each record that would leave a state the campaign's check refuses, or
// that the playback cannot carry out, is refused with its reason before
// anything plays; its sound neighbours play and leave a sound campaign.
TEST(ReceivedRecords, EachIsRefusedWhenItsPlaybackWouldBreakTheCampaign) {
  struct CASE {
    const char* what;
    std::function<std::vector<ref<REPLAY_STRUCT>>()> records;
    const char* refusal;  // empty: the records play
  };
  const std::vector<CASE> cases{
      {"an unload onto its own tile", [] { return std::vector{record(5, 1, 5, 1, 5)}; },
       "unload ends on the tile it starts from"},
      {"an unload at sea", [] { return std::vector{record(5, 1, 5, 2, 5)}; }, "unload sets a land unit down at sea"},
      {"an unload onto a unit of its own side", [] { return std::vector{record(5, 1, 5, 1, 1)}; },
       "unload ends on a tile that holds a unit"},
      {"an unload ashore", [] { return std::vector{record(5, 1, 5, 1, 4)}; }, ""},
      {"a landing follow-up below 0", [] { return std::vector{record(5, 1, 5, 1, 4), follow_up(5, -3)}; },
       "landed unit a strength of -3"},
      {"an operational move to sea", [] { return std::vector{record(6, 1, 1, 3, 5)}; },
       "operational move sets a land unit down at sea"},
      {"an air fleet's flight to sea", [] { return std::vector{record(4, 0, 0, 2, 5)}; },
       "move sets a land unit down at sea"},
      {"a drop at sea", [] { return std::vector{record(4, 2, 0, 3, 5), follow_up(4, 0)}; },
       "move sets a land unit down at sea"},
      {"a drop onto a unit of its own side", [] { return std::vector{record(4, 2, 0, 2, 1), follow_up(4, 0)}; },
       "move lands on a unit of its own side"},
      {"a drop behind the lines", [] { return std::vector{record(4, 2, 0, 6, 1), follow_up(4, 0)}; }, ""},
      // Onto a unit the paratroops land with their strength less the losses
      // estimated, which may fall below 0: they are shattered.
      {"a drop that fails at -1", [] { return std::vector{record(4, 2, 0, 5, 1), follow_up(4, -1)}; }, ""},
      {"a drop that fails at -4", [] { return std::vector{record(4, 2, 0, 5, 1), follow_up(4, -4)}; }, ""},
      {"a drop beside the unit met", [] { return std::vector{record(4, 2, 0, 5, 1), follow_up(4, 6)}; }, ""},
      {"a drop onto a free tile landing at -1",
       [] { return std::vector{record(4, 2, 0, 6, 1), follow_up(4, -1)}; },
       "move gives the landed paratroops a strength of -1"},
      {"a drop beside the unit met landing at -2",
       [] { return std::vector{record(4, 2, 0, 5, 1), follow_up(4, 6), follow_up(4, -2)}; },
       "move gives the landed paratroops a strength of -2"},
      // Waypoints play up to the first that is the end.
      {"waypoints from the tile to the end", [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 2}, {1, 3}})}; },
       ""},
      {"waypoints laid past the end", [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}})}; },
       ""},
      {"waypoints from an empty tile", [] { return std::vector{steered(1, 1, 1, 3, {{1, 2}, {1, 3}})}; },
       "move has waypoints that do not start on its tile"},
      {"waypoints from another unit", [] { return std::vector{steered(1, 1, 2, 2, {{2, 1}, {2, 2}})}; },
       "move has waypoints that do not start on its tile"},
      {"waypoints across the sea",
       [] { return std::vector{steered(1, 1, 3, 4, {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 4}})}; },
       "move has a waypoint the unit cannot enter at (2, 5)"},
      {"waypoints that end on a unit short of the end", [] { return std::vector{steered(1, 1, 1, 2, {{1, 1}, {2, 1}})}; },
       "move has waypoints that do not reach its end"},
      {"waypoints that jump", [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 3}})}; },
       "move has a waypoint that is not beside the one before it at (1, 3)"},
      // A unit's move costs it at least one action point a tile it enters,
      // and a walk leaves it none for another move.
      {"a move within the action points", [] { return back_and_forth(1); }, ""},
      {"a unit moved on after its walk", [] { return back_and_forth(2); },
       "move a unit from (1, 2) at a cost of at least 1 action points where it has at most 0 left"},
      // An operational move leaves a land unit no action points, paratroops
      // the one they keep after any flight.
      {"a corps moved on after an operational move",
       [] { return std::vector{record(6, 2, 1, 3, 2), record(4, 3, 2, 3, 3)}; },
       "move a unit from (3, 2) at a cost of at least 1 action points where it has at most 0 left"},
      {"paratroops moved on after an operational move",
       [] { return std::vector{record(14, 2, 0, -1, 0, 0, 0), record(6, 2, 0, 3, 2), record(4, 3, 2, 3, 3)}; }, ""},
      {"paratroops moved two tiles on after an operational move",
       [] { return std::vector{record(14, 2, 0, -1, 0, 0, 0), record(6, 2, 0, 3, 2), record(4, 3, 2, 3, 4)}; },
       "move a unit from (3, 2) at a cost of at least 2 action points where it has at most 1 left"},
      // A click on the last waypoint laid walks from it to itself: the
      // tile comes twice at the end of the laid tiles.
      {"a laid path onto its last waypoint",
       [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 3}})}; }, ""},
      {"a laid path that names a tile twice on its way",
       [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 2}, {1, 2}, {1, 3}})}; },
       "move a unit from (1, 1) along laid tiles that cross (1, 2) twice"},
      {"a laid path past the action points",
       [] {
         return std::vector{steered(1, 1, 3, 0, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {3, 3}, {3, 2}, {3, 1},
                                                 {3, 0}})};
       },
       "move a unit from (1, 1) at a cost of at least 9 action points where it has at most 8 left"},
      {"a laid path that crosses a tile twice",
       [] { return std::vector{steered(1, 1, 1, 3, {{1, 1}, {1, 2}, {2, 2}, {1, 2}, {1, 3}})}; },
       "move a unit from (1, 1) along laid tiles that cross (1, 2) twice"},
      // Nothing of a list plays when a later record is refused.
      {"a sound move before a refused unload",
       [] { return std::vector{record(4, 1, 1, 1, 2), record(5, 1, 5, 1, 5)}; },
       "unload ends on the tile it starts from"},
      {"a city struck to 15", [] { return std::vector{record(0, 1, 1, 6, 3, 10, 15)}; },
       "attack gives the resource a strength of 15"},
      {"a city struck to -1", [] { return std::vector{record(0, 1, 1, 6, 3, 10, -1)}; },
       "attack gives the resource a strength of -1"},
      {"a city of its own side struck", [] { return std::vector{record(0, 1, 1, 0, 3, 10, 4)}; },
       "attack strikes a resource of its own side"},
      {"a city struck to 4", [] { return std::vector{record(0, 1, 1, 6, 3, 10, 4)}; }, ""},
      // A move that met a hidden unit is struck by it.
      {"a hidden unit striking the mover", [] { return std::vector{record(0, 5, 1, 2, 1, 10, 6)}; }, ""},
      {"the other side striking a city", [] { return std::vector{record(0, 5, 1, 0, 3, 10, 4)}; },
       "attack acts with a unit of the side that is not moving"},
      {"a bombardment that gives the city 11",
       [] { return std::vector{record(0, 1, 0, 5, 2, 10, 11), follow_up(0, 0, 5)}; },
       "attack gives the resource a strength of 11"},
      {"a bombardment of a unit in a city",
       [] { return std::vector{record(0, 1, 0, 5, 2, 10, 3), follow_up(0, 0, 5)}; }, ""},
      // Bombers strike the other side's port under a ship of their own side:
      // the ship takes only the collateral strike that may follow.
      {"a bombardment of a port under its own ship",
       [] { return std::vector{record(0, 1, 0, 7, 4, 10, 3), follow_up(0, 10, 7)}; }, ""},
      {"a strike on its own ship in a port", [] { return std::vector{record(0, 1, 0, 7, 4, 10, 3)}; },
       "attack strikes a unit of its own side"},
      // An interceptor on the target that falls in the fight before the
      // strike leaves it nothing to hit.
      {"bombers striking the interceptor their escort destroyed",
       [] { return std::vector{record(3, 0, 0, 5, 1, 10, 0), record(0, 1, 0, 5, 1, 10, 5)}; }, ""},
      {"bombers striking the interceptor that fell intercepting them",
       [] { return std::vector{record(2, 5, 1, 1, 0, 0, 8), record(0, 1, 0, 5, 1, 8, 3)}; }, ""},
      {"bombers striking an empty tile after their escort's fight elsewhere",
       [] { return std::vector{record(3, 0, 0, 5, 1, 10, 0), record(0, 1, 0, 6, 1, 10, 5)}; },
       "attack strikes a tile with no unit and no resource"},
      // A hidden unit's strike on the mover it met, which this playback set
      // down short of the sender's tile: the sender's mover had paid for an
      // attack before its move, outside the records.
      {"a hidden corps striking the tile beside it, left empty",
       [] { return std::vector{record(0, 5, 1, 4, 1, 9, 7)}; }, ""},
      {"a hidden corps striking an empty tile two tiles away",
       [] { return std::vector{record(0, 5, 1, 3, 3, 9, 7)}; }, "attack strikes a tile with no unit and no resource"},
      {"a headquarters attached off the map",
       [] { return std::vector{placement(1, 3, headquarters_attached_to(20, 2))}; },
       "placement places a headquarters with an attachment off the map"},
      {"a headquarters attached to an empty tile",
       [] { return std::vector{placement(1, 3, headquarters_attached_to(3, 3))}; },
       "attached to no unit of its side at (3, 3)"},
      {"a headquarters attached to the other side's unit",
       [] { return std::vector{placement(1, 3, headquarters_attached_to(5, 1))}; },
       "attached to no unit of its side at (5, 1)"},
      {"a headquarters attached to its own corps",
       [] { return std::vector{placement(1, 3, headquarters_attached_to(1, 1))}; }, ""},
      {"a placement of the other side's unit", [] { return std::vector{placement(6, 4, loose_unit(1, 2))}; },
       "placement places a unit of the side that is not moving"},
      {"the units of a country that joined the other side",
       [] { return std::vector{joining(2, 2), placement(6, 4, loose_unit(1, 2))}; }, ""},
  };
  ANIMATION_FIXTURE f(8, 6);
  build_front(f.builder);
  f.start();
  f.hidden();
  const ref<CAMPAIGN> base = deep_twin(f.builder.campaign());
  ASSERT_EQ(game::campaign_fault(*base), "");
  ASSERT_EQ(f.game->campaign(), f.builder.campaign());
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    f.use(deep_twin(base));
    const OUTCOME outcome = receive(f, c.records());
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.fault, "");
    if (*c.refusal == '\0') {
      EXPECT_EQ(outcome.refusal, "");
    } else {
      EXPECT_NE(outcome.refusal.find(c.refusal), std::string::npos) << '"' << outcome.refusal << '"';
      EXPECT_TRUE(outcome.unchanged_by_refusal);
    }
  }
  EXPECT_EQ(f.error_log(), "");
}

// Seeded random campaigns and records of every kind, sound and spoiled.
class RECORD_GENERATOR {
 public:
  explicit RECORD_GENERATOR(std::uint32_t seed) : random_(seed) {}

  std::int32_t draw(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }
  bool chance(std::int32_t percent) { return draw(1, 100) <= percent; }

  // Germany's land west, France's east, a quarter of the tiles sea;
  // resources, and units of every kind of either side on tiles of their
  // kind, some behind the other side's lines.
  void build(CampaignBuilder& b) {
    for (std::int32_t x = 0; x < width; ++x)
      for (std::int32_t y = 0; y < height; ++y) {
        if (chance(25)) {
          b.sea(x, y);
        } else {
          b.land(x, y, x < width / 2 ? 5 : 2);
        }
        b.tile(x, y).set_movement_cost(1);
      }
    // Ports of strength 5 or more (an embarkation's) among them.
    for (std::int32_t n = 0; n < 10; ++n) {
      const std::int32_t x = draw(0, width - 1), y = draw(0, height - 1);
      if (b.tile(x, y).type_id() == TILE::land_type_id)
        b.resource(x, y, chance(40) ? 0 : draw(0, 6), chance(50) ? 10 : draw(0, 10));
    }
    for (std::int32_t n = 0; n < 14; ++n) {
      const std::int32_t x = draw(0, width - 1), y = draw(0, height - 1);
      if (b.campaign()->unit_map()->item_at(x, y)) continue;
      const bool land = b.tile(x, y).type_id() == TILE::land_type_id;
      const std::int32_t kind = land ? land_kinds[draw(0, 9)] : naval_kinds[draw(0, 5)];
      const std::int32_t owner = x < width / 2 ? 5 : 2;
      UNIT& unit = b.unit(x, y, kind, chance(70) ? owner : 7 - owner, draw(1, 15));
      unit.set_action_points(draw(0, 3));
      if (auto* paratroops = dynamic_cast<PARATROOPS*>(&unit)) paratroops->set_prepared(chance(50));
    }
    // Each side has paratroops and a loaded transport, when there is room.
    for (const std::int32_t country : {5, 2}) {
      place(b, 4, country, TILE::land_type_id);
      place(b, 14, country, TILE::water_type_id);
    }
    // Headquarters command some land units of their side.
    const auto& units = *b.campaign()->unit_map();
    for (std::int32_t x = 0; x < width; ++x)
      for (std::int32_t y = 0; y < height; ++y) {
        auto* hq = dynamic_cast<HQ*>(units.item_at(x, y).get());
        if (hq == nullptr) continue;
        for (std::int32_t ux = 0; ux < width; ++ux)
          for (std::int32_t uy = 0; uy < height; ++uy) {
            const UNIT* u = units.item_at(ux, uy).get();
            if (u != nullptr && u != hq && u->type_id() == TILE::land_type_id && u->control_id() == hq->control_id() &&
                chance(60))
              hq->attached_unit_list()->extend(new_map_position(ux, uy));
          }
      }
    b.campaign()->set_axis_turn(chance(50));
  }

  // One record of the kind with its companions: follow-ups, the attack an
  // interception met, the joining before a placement.
  // port_beside answers whether a port that fits out a transport stands
  // next to a tile.
  std::vector<ref<REPLAY_STRUCT>> records(std::int32_t type, const CAMPAIGN& campaign,
                                          const std::function<bool(const ref<MAP_POSITION>&)>& port_beside) {
    const bool axis = campaign.axis_turn();
    const std::function<bool(const UNIT&)> own = [axis](const UNIT& u) { return (u.control_id() == 5) == axis; };
    const std::function<bool(const UNIT&)> other = [&own](const UNIT& u) { return !own(u); };
    const std::function<bool(const UNIT&)> own_kind = [&own, type](const UNIT& u) {
      if (!own(u)) return false;
      if (type == 5) return u.id() >= 14;
      if (type == 9 || type == 10) return u.type_id() == TILE::land_type_id;
      return type != 14 || u.id() == 4;
    };
    // Mostly the units each kind acts with (the other side's interceptor,
    // the moving side's transport, land unit, paratroops) and the tiles it
    // acts on; a placement on a free tile.
    const auto& actor = type == 2 ? other : own_kind;
    const ref<MAP_POSITION> start = type == 13 && chance(75) ? free_tile(campaign)
                                    : type == 9 && chance(75)  ? unit_tile(campaign, actor, port_beside)
                                    : chance(70)             ? unit_tile(campaign, actor)
                                    : chance(60)             ? unit_tile(campaign)
                                                             : any_tile();
    const bool sets_down = type == 4 || type == 5 || type == 6 || type == 9 || type == 10;
    const ref<MAP_POSITION> end = sets_down && chance(60) ? free_neighbour(campaign, *start, type == 9 || type == 10)
                                  : chance(40)            ? near(*start)
                                  : chance(50)            ? unit_tile(campaign, type == 2 ? own : other)
                                                          : any_tile();
    auto r = std::make_shared<REPLAY_STRUCT>();
    r->make(start, end, spoiled(draw(0, 15), -1, 16), spoiled(draw(0, type == 0 ? 10 : 15), -1, 16), type, 0, nullptr,
            nullptr);
    std::vector<ref<REPLAY_STRUCT>> list{r};
    switch (type) {
      case 4: r->set_value_1(draw(0, 2)); break;
      case 8: r->set_value_1(spoiled(draw(1, 5), -3, 8)); break;
      case 11:
      case 12:
        r->set_start_position(nullptr);
        r->set_end_position(nullptr);
        r->set_country_id(countries[draw(0, 4)]);
        r->set_value_1(spoiled(draw(1, 2), 0, 3));
        break;
      case 13: {
        r->set_end_position(nullptr);
        r->set_unit(placed_unit(campaign, *start, axis));
        if (chance(30)) list.insert(list.begin(), joining(r->unit()->country_id(), draw(1, 2)));
        break;
      }
      case 14: {
        const std::int32_t prepared = draw(0, 1);
        r->set_value_1(spoiled(prepared, -1, 2));
        r->set_value_2(spoiled(prepared == 1 ? 0 : draw(0, 1), -1, 2));
        break;
      }
      default: break;
    }
    if ((type == 0 || type == 4 || type == 5) && chance(50))
      for (std::int32_t n = draw(1, 2); n > 0; --n)
        list.push_back(follow_up(type, spoiled(draw(0, 15), -2, 16), spoiled(draw(0, 15), -1, 16)));
    // The attack an interception met, by the intercepted unit or the one
    // the escort covered.
    if ((type == 2 || type == 3) && chance(70)) {
      const ref<MAP_POSITION> attacker = type == 2 ? end : unit_tile(campaign, own);
      const ref<MAP_POSITION> target = unit_tile(campaign, other);
      list.push_back(record(0, attacker->x(), attacker->y(), target->x(), target->y(), draw(0, 15), draw(0, 15)));
    }
    return list;
  }

  static constexpr std::int32_t width = 8;
  static constexpr std::int32_t height = 6;

 private:
  static constexpr std::int32_t land_kinds[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13};
  static constexpr std::int32_t naval_kinds[6] = {9, 10, 11, 12, 14, 15};
  static constexpr std::int32_t countries[5] = {2, 5, 1, 37, 0};

  ref<MAP_POSITION> any_tile() {
    // Now and then a tile off the map.
    if (chance(3)) return new_map_position(draw(0, 1) == 0 ? -1 : width, draw(0, height - 1));
    return new_map_position(draw(0, width - 1), draw(0, height - 1));
  }
  void place(CampaignBuilder& b, std::int32_t kind, std::int32_t country, std::int32_t tile_kind) {
    for (std::int32_t n = 0; n < 40; ++n) {
      const std::int32_t x = draw(0, width - 1), y = draw(0, height - 1);
      if (b.tile(x, y).type_id() != tile_kind || b.campaign()->unit_map()->item_at(x, y)) continue;
      b.unit(x, y, kind, country, draw(1, 15));
      return;
    }
  }
  // Mostly the sound value, else one drawn from a wider range.
  std::int32_t spoiled(std::int32_t sound, std::int32_t low, std::int32_t high) {
    return chance(75) ? sound : draw(low, high);
  }
  ref<MAP_POSITION> free_tile(const CAMPAIGN& campaign) {
    for (std::int32_t n = 0; n < 20; ++n) {
      const ref<MAP_POSITION> p = new_map_position(draw(0, width - 1), draw(0, height - 1));
      if (!campaign.unit_map()->item_at(p->x(), p->y())) return p;
    }
    return any_tile();
  }
  // A free tile next to p, of land or of sea, when there is one.
  ref<MAP_POSITION> free_neighbour(const CAMPAIGN& campaign, const MAP_POSITION& p, bool sea) {
    for (std::int32_t n = 0; n < 12; ++n) {
      const ref<MAP_POSITION> q = near(p);
      const bool water = campaign.tile_map()->item_at(q->x(), q->y())->type_id() == TILE::water_type_id;
      if (water == sea && !campaign.unit_map()->item_at(q->x(), q->y())) return q;
    }
    return near(p);
  }
  ref<MAP_POSITION> near(const MAP_POSITION& p) {
    return new_map_position(std::clamp(p.x() + draw(-1, 1), 0, width - 1),
                            std::clamp(p.y() + draw(-1, 1), 0, height - 1));
  }
  // The tile of a unit that fits, or any tile when none does.
  ref<MAP_POSITION> unit_tile(
      const CAMPAIGN& campaign, const std::function<bool(const UNIT&)>& fits = [](const UNIT&) { return true; },
      const std::function<bool(const ref<MAP_POSITION>&)>& place = [](const ref<MAP_POSITION>&) { return true; }) {
    std::vector<ref<MAP_POSITION>> tiles;
    for (std::int32_t x = 0; x < width; ++x)
      for (std::int32_t y = 0; y < height; ++y)
        if (const UNIT* u = campaign.unit_map()->item_at(x, y).get();
            u != nullptr && fits(*u) && place(new_map_position(x, y)))
          tiles.push_back(new_map_position(x, y));
    if (tiles.empty()) return any_tile();
    return tiles[static_cast<std::size_t>(draw(0, static_cast<std::int32_t>(tiles.size()) - 1))];
  }
  // A new unit of either side, now and then a unit that stands on the map
  // (itself or a copy), a headquarters with attachments anywhere.
  ref<UNIT> placed_unit(const CAMPAIGN& campaign, const MAP_POSITION& at, bool axis) {
    if (chance(10)) {
      const ref<MAP_POSITION> p = unit_tile(campaign);
      if (const ref<UNIT>& there = campaign.unit_map()->item_at(p->x(), p->y()))
        return chance(50) ? there : deep_twin(there);
    }
    const bool land = at.x() < 0 || at.x() >= width ||
                      campaign.tile_map()->item_at(at.x(), at.y())->type_id() == TILE::land_type_id;
    const std::int32_t kind = chance(90) == land ? land_kinds[draw(0, 9)] : naval_kinds[draw(0, 5)];
    ref<UNIT> unit = loose_unit(kind, chance(70) ? (axis ? 5 : 2) : countries[draw(0, 2)]);
    if (auto hq = std::dynamic_pointer_cast<HQ>(unit))
      for (std::int32_t n = draw(0, 2); n > 0; --n)
        hq->attached_unit_list()->extend(chance(60) ? unit_tile(campaign) : any_tile());
    return unit;
  }

  std::mt19937 random_;
};

std::string described(const std::vector<ref<REPLAY_STRUCT>>& records) {
  std::ostringstream text;
  for (const ref<REPLAY_STRUCT>& r : records) {
    text << "[kind " << r->type();
    for (const ref<MAP_POSITION>& p : {r->start_position(), r->end_position()})
      if (p) text << " (" << p->x() << ", " << p->y() << ")";
    text << " values " << r->value_1() << ", " << r->value_2() << " country " << r->country_id();
    if (r->unit()) text << " unit " << r->unit()->id() << " of " << r->unit()->country_id();
    text << "] ";
  }
  return text.str();
}

// Records of every kind on random campaigns: whatever the checks take
// plays through the real playback without a failure and leaves a campaign
// that passes the whole check; whatever they refuse changes nothing.
TEST(ReceivedRecords, ARecordTheChecksTakeNeverFailsInItsPlaybackOrBreaksTheCampaign) {
  constexpr std::int32_t kinds = 15;
  constexpr std::int32_t trials_per_kind = 40;
  ANIMATION_FIXTURE f(RECORD_GENERATOR::width, RECORD_GENERATOR::height);
  f.start();
  f.hidden();
  std::vector<std::int32_t> played(kinds, 0), refused(kinds, 0);
  for (std::int32_t trial = 0; trial < kinds * trials_per_kind; ++trial) {
    const std::int32_t type = trial % kinds;
    RECORD_GENERATOR generator(static_cast<std::uint32_t>(trial + 1));
    CampaignBuilder b(RECORD_GENERATOR::width, RECORD_GENERATOR::height);
    ANIMATION_FIXTURE::prepare(b);
    generator.build(b);
    // A third of the games under fog of war, the watcher's view computed.
    f.options->set_fog_of_war(generator.chance(33));
    f.use(b.campaign());
    if (f.options->fog_of_war()) {
      f.game->calculate_fog_of_war(true);
      f.game->calculate_ai_fog_of_war(true);
    }
    ASSERT_EQ(game::campaign_fault(*b.campaign()), "") << "trial " << trial;
    const auto port_beside = [&f](const ref<MAP_POSITION>& p) {
      return f.game->adjacent_resource_type_position(p, 1, 0, 5, false) != nullptr;
    };
    const std::vector<ref<REPLAY_STRUCT>> records = generator.records(type, *b.campaign(), port_beside);
    const std::string what = "trial " + std::to_string(trial) + ": " + described(records);
    const OUTCOME outcome = receive(f, records);
    EXPECT_EQ(outcome.failure, "") << what;
    EXPECT_EQ(outcome.fault, "") << what << (outcome.refusal.empty() ? "played" : outcome.refusal);
    if (outcome.refusal.empty()) {
      ++played[static_cast<std::size_t>(type)];
    } else {
      ++refused[static_cast<std::size_t>(type)];
      // A lone record (with its follow-ups) refused changed nothing.
      const auto acts = [](const ref<REPLAY_STRUCT>& r) { return r->start_position() != nullptr; };
      if (std::count_if(records.begin(), records.end(), acts) == 1 && records.front()->type() == type) {
        EXPECT_TRUE(outcome.unchanged_by_refusal) << what << outcome.refusal;
      }
    }
  }
  // Each kind was both played and refused: the records are sound and
  // spoiled alike.
  for (std::int32_t type = 0; type < kinds; ++type) {
    EXPECT_GT(played[static_cast<std::size_t>(type)], 0) << "kind " << type;
    EXPECT_GT(refused[static_cast<std::size_t>(type)], 0) << "kind " << type;
  }
  EXPECT_EQ(f.error_log(), "");
}


// Germany's land on rows 0 and 1 at the land cost, its coast on row 2
// (land and water of cost 1, with terrain of the terrain cost), the sea
// below.
void build_coast(CampaignBuilder& b, std::int32_t land_cost, std::int32_t terrain_cost) {
  const std::int32_t width = b.campaign()->tile_map()->width();
  b.land(0, 0, width - 1, 2, 5);
  for (std::int32_t x = 0; x < width; ++x) {
    for (std::int32_t y = 0; y < 2; ++y) b.tile(x, y).set_movement_cost(land_cost);
    b.tile(x, 2).set_type_id(3);
    b.tile(x, 2).set_movement_cost(1);
    b.terrain(x, 2, 2).set_movement_cost(terrain_cost);
  }
}

// Steps the rules charge nothing for: on land whose tiles cost 0 a corps
// with one action point walks 17 laid tiles and moves on with none left, as
// the rules' ranges let it; a transport with two sails 18 tiles of coast
// whose terrain costs -1, which makes each step cost 0. What bounds such a
// move is the map: its laid tiles name no tile twice.
TEST(ReceivedRecords, StepsThatCostNothingPlayAndTheirLaidTilesCrossNoTileTwice) {
  ANIMATION_FIXTURE f(20, 4);
  CampaignBuilder& b = f.builder;
  build_coast(b, 0, -1);
  b.unit(0, 0, 1, 5).set_action_points(1);
  b.unit(0, 3, 14, 5).set_action_points(2);
  f.start();
  f.hidden();
  const ref<CAMPAIGN> base = deep_twin(b.campaign());
  ASSERT_EQ(game::campaign_fault(*base), "");
  std::vector<std::pair<std::int32_t, std::int32_t>> land_row, coast;
  for (std::int32_t x = 0; x <= 17; ++x) {
    land_row.emplace_back(x, 0);
    coast.emplace_back(x, 2);
  }
  coast.insert(coast.begin(), {0, 3});
  struct CASE {
    const char* what;
    std::vector<ref<REPLAY_STRUCT>> records;
    const char* refusal;
  };
  const std::vector<CASE> cases{
      {"17 laid tiles on one point", {steered(0, 0, 17, 0, land_row)}, ""},
      {"a move on with no point left", {steered(0, 0, 17, 0, land_row), record(4, 17, 0, 19, 0)}, ""},
      {"laid tiles back and forth", {steered(0, 0, 1, 0, {{0, 0}, {1, 0}, {0, 0}, {1, 0}})},
       "move a unit from (0, 0) along laid tiles that cross (0, 0) twice"},
      {"18 tiles of coast on two points", {steered(0, 3, 17, 2, coast)}, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    f.use(deep_twin(base));
    const OUTCOME outcome = receive(f, c.records);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.fault, "");
    if (*c.refusal == '\0') {
      EXPECT_EQ(outcome.refusal, "");
    } else {
      EXPECT_NE(outcome.refusal.find(c.refusal), std::string::npos) << '"' << outcome.refusal << '"';
    }
  }
  EXPECT_EQ(f.error_log(), "");
}

// The computer's naval list charges a ship the cost of the tile alone, not
// the terrain on a coast tile: an amphibious transport left one point by
// its first move ends its second on a coast tile of cost 1 whose terrain
// costs 2 more. The ordinary list charges the terrain, and the same move by
// it is refused.
TEST(ReceivedRecords, TheNavalListChargesAShipTheCoastTileWithoutItsTerrain) {
  ANIMATION_FIXTURE f(6, 4);
  CampaignBuilder& b = f.builder;
  build_coast(b, 1, 2);
  b.unit(0, 3, 15, 5).set_action_points(8);
  f.start();
  f.hidden();
  const ref<CAMPAIGN> base = deep_twin(b.campaign());
  ASSERT_EQ(game::campaign_fault(*base), "");
  const struct {
    std::int32_t list;
    const char* refusal;
  } cases[] = {{1, ""}, {2, ""}, {0, "at a cost of at least 3 action points where it has at most 1 left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    f.use(deep_twin(base));
    const OUTCOME outcome = receive(f, {record(4, 0, 3, 2, 3, 1), record(4, 2, 3, 2, 2, c.list)});
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.fault, "");
    if (*c.refusal == '\0') {
      EXPECT_EQ(outcome.refusal, "");
      EXPECT_TRUE(f.game->campaign()->unit_map()->item_at(2, 2));
    } else {
      EXPECT_NE(outcome.refusal.find(c.refusal), std::string::npos) << '"' << outcome.refusal << '"';
    }
  }
  EXPECT_EQ(f.error_log(), "");
}

// Lists no turn could make on Europe 1939, which the playback would show
// for minutes with the watcher's window dead: a corps steered over 10,002
// and 19,999 laid tiles back and forth between its tile and a neighbour,
// and 500 moves of it between the two. Each is refused before anything of
// it plays, naming the unit; its one step to the neighbour plays.
TEST(ReceivedRecords, MovesNoTurnCouldMakeAreRefusedOnEurope) {
  const ref<CAMPAIGN> europe =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Europe 1939.cgn"));
  ASSERT_TRUE(europe);
  const CAMPAIGN& c = *europe;
  const std::int32_t side = c.axis_turn() ? 1 : 2;
  // A corps of the side to move with two free land tiles, one beside it and
  // one beside that.
  const auto free_land = [&](std::int32_t x, std::int32_t y) {
    const ref<TILE>& tile = c.tile_map()->valid_position(x, y) ? c.tile_map()->item_at(x, y) : nullptr;
    return tile && tile->type_id() == TILE::land_type_id && !c.unit_map()->item_at(x, y);
  };
  std::int32_t ax = -1, ay = -1, bx = -1, by = -1, cx = -1, cy = -1;
  for (std::int32_t x = 0; x < c.unit_map()->width() && cx < 0; ++x)
    for (std::int32_t y = 0; y < c.unit_map()->height() && cx < 0; ++y) {
      const ref<UNIT>& unit = c.unit_map()->item_at(x, y);
      if (!unit || unit->id() != UNIT::corps_id || c.country(unit->control_id()).alignment() != side) continue;
      hex::scan_neighbours_on_map(x, y, c.unit_map()->width(), c.unit_map()->height(), [&](std::int32_t nx, std::int32_t ny) {
        if (cx >= 0 || !free_land(nx, ny)) return;
        hex::scan_neighbours_on_map(nx, ny, c.unit_map()->width(), c.unit_map()->height(),
                                    [&](std::int32_t mx, std::int32_t my) {
                                      if (cx < 0 && (mx != x || my != y) && free_land(mx, my))
                                        ax = x, ay = y, bx = nx, by = ny, cx = mx, cy = my;
                                    });
      });
    }
  ASSERT_GE(cx, 0);
  ANIMATION_FIXTURE f;
  f.start();
  f.hidden();
  const auto refusal = [&](const std::vector<ref<REPLAY_STRUCT>>& records) {
    f.use(deep_twin(europe));
    const OUTCOME outcome = receive(f, records);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_TRUE(outcome.unchanged_by_refusal);
    return outcome.refusal;
  };
  const std::string unit_named = "move a unit from (" + std::to_string(ax) + ", " + std::to_string(ay) + ")";
  for (const std::size_t laid : {10002u, 19999u}) {
    std::vector<std::pair<std::int32_t, std::int32_t>> tiles;
    for (std::size_t i = 0; i + 1 < laid; ++i) tiles.emplace_back(i % 2 == 0 ? ax : bx, i % 2 == 0 ? ay : by);
    tiles.emplace_back(cx, cy);
    const std::string steered_refusal = refusal({steered(ax, ay, cx, cy, tiles)});
    EXPECT_NE(steered_refusal.find(unit_named), std::string::npos) << laid << ": " << steered_refusal;
  }
  std::vector<ref<REPLAY_STRUCT>> moves;
  for (std::int32_t i = 0; i < 500; ++i)
    moves.push_back(i % 2 == 0 ? record(4, ax, ay, bx, by) : record(4, bx, by, ax, ay));
  const std::string back_and_forth = refusal(moves);
  EXPECT_NE(back_and_forth.find("where it has at most 0 left"), std::string::npos) << back_and_forth;
  EXPECT_EQ(refusal({record(4, ax, ay, bx, by)}), "");
}

}  // namespace
}  // namespace qv7::test
