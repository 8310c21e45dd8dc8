// The supply computation against a plain copy of its rules, written step by
// step on map objects and the rules' own step tests, on many seeded random
// small maps: every unit's supply and rating and every headquarters' lists
// must come out the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;

// Works directly on the fixture's campaign, so results are read back from its units. It holds
// references to the game and campaign, so the fixture must outlive it. A side is passed as a bool,
// true for the Axis.
class ORACLE {
 public:
  explicit ORACLE(test::RULES_FIXTURE& f)
      : g_(f.game()), c_(f.campaign()), w_(g_.map_width()), h_(g_.map_height()) {}

  // Makes three passes whose order matters: old supply, ratings and lists are worn down or reset,
  // then resources raise supply, and last the HQs pass on what they hold by then. Handled before
  // the resources, an HQ could spread too little.
  void supply(bool side) {
    for (std::int32_t x = 0; x < w_; ++x)
      for (std::int32_t y = 0; y < h_; ++y) {
        ref<UNIT> u = unit(x, y);
        if (!u || !of_side(u, side)) continue;
        if (auto hq = std::dynamic_pointer_cast<HQ>(u)) {
          // Mode 0 drops all attachments. The other modes keep the entries that still point at a
          // unit the HQ could take. Later hq_supply fills free slots, except in mode 2, where the
          // list is only pruned.
          if (hq->mode() == 0) {
            hq->attached_unit_list()->wipe_out();
          } else {
            auto keep = potential(c_.country(hq->country_id()).alignment() == 1, at(x, y));
            POSITION_LIST& list = *hq->attached_unit_list();
            list.start();
            while (!list.after())
              if (keep->has(list.item()))
                list.forth();
              else
                list.remove();
          }
          hq->attachment_range_list()->wipe_out();
        } else if (auto land = std::dynamic_pointer_cast<LAND_UNIT>(u)) {
          land->set_hq_rating(0);
        }
        const bool weather = g_.options()->weather();
        // Units of type 2 wear down only in the other side's turn: while axis_turn is true, an
        // Allied unit at 6 drops to 5 and Axis units keep theirs. A type 2 unit with id 12 matches
        // none of the branches and is left as it is.
        if (u->type_id() == 2 && u->supply() >= 1 && u->id() != 12 && !(u->id() == 15 && weather)) {
          if (c_.axis_turn() != side) u->set_supply(u->supply() - 1);
        } else if (u->id() == 15) {
          if (c_.axis_turn() != side) {
            // Zone 0 means no zone and other values count from 1 in the zone list, so 0 must be
            // ruled out before i_th. Where secondary is 1 the loss is 2, stopped at 0: 5 becomes
            // 3, 1 becomes 0.
            const std::int32_t zone = c_.weather_map()->item_at(x, y);
            if (weather && zone != 0 && c_.weather_zone_list()->i_th(zone)->secondary() == 1)
              u->set_supply(std::max(0, u->supply() - 2));
            else if (u->supply() >= 1)
              u->set_supply(u->supply() - 1);
          }
        } else if (u->type_id() == 1) {
          u->set_supply(0);
        }
      }
    for (std::int32_t x = 0; x < w_; ++x)
      for (std::int32_t y = 0; y < h_; ++y) {
        ref<RESOURCE> r = c_.resource_map()->item_at(x, y);
        if (!r) continue;
        if (!(side ? g_.axis_resource(r, at(x, y)) : g_.allied_resource(r, at(x, y)))) continue;
        if (r->id() == 3 || r->id() == 4 || r->id() == 6 || r->id() == 0) land_supply(side, at(x, y));
        if (r->id() == 0) naval_supply(side, at(x, y));
      }
    for (std::int32_t x = 0; x < w_; ++x)
      for (std::int32_t y = 0; y < h_; ++y) {
        auto hq = std::dynamic_pointer_cast<HQ>(unit(x, y));
        if (!hq || !of_side(hq, side)) continue;
        // An HQ that the resources left below 5 is lifted to 5 before it passes supply on. HQs are
        // handled column by column, so an early one can raise or attach units before a later one
        // is reached.
        if (hq->supply() < 5) hq->set_supply(5);
        hq_supply(side, at(x, y));
      }
  }

  // Rebuilds only the lists of units in range but not attached. It reads the attachments as they
  // stand, so it belongs after supply.
  void range_lists(bool side) {
    for (std::int32_t x = 0; x < w_; ++x)
      for (std::int32_t y = 0; y < h_; ++y) {
        auto hq = std::dynamic_pointer_cast<HQ>(unit(x, y));
        if (!hq || !of_side(hq, side)) continue;
        hq->attachment_range_list()->wipe_out();
        attachment(side, at(x, y), hq->attachment_range_list(), false);
      }
  }

 private:
  ref<UNIT> unit(std::int32_t x, std::int32_t y) { return c_.unit_map()->item_at(x, y); }
  bool of_side(const ref<UNIT>& u, bool side) { return side ? g_.axis_unit(u) : g_.allied_unit(u); }
  const COUNTRY& country(std::int32_t id) { return c_.country(id); }

  // North, east, south, west, north-east, south-east, south-west,
  // north-west, inside the map and off the tile-less last row of the odd
  // columns.
  std::vector<ref<MAP_POSITION>> candidates(const MAP_POSITION& p) {
    // Tiles side by side in a row are two columns apart, and odd columns sit half a row lower:
    // north-east of (4,5) is (5,4), but north-east of (5,5) is (6,5). The order of the offsets
    // sets the queue order, and through it the order of the lists.
    const std::int32_t x = p.x(), y = p.y();
    const bool even = x % 2 == 0;
    const std::int32_t offsets[8][2] = {{x, y - 1},     {x + 2, y},      {x, y + 1},     {x - 2, y},
                                        {x + 1, even ? y - 1 : y}, {x + 1, even ? y : y + 1},
                                        {x - 1, even ? y : y + 1}, {x - 1, even ? y - 1 : y}};
    std::vector<ref<MAP_POSITION>> out;
    for (const auto& o : offsets) {
      if (o[0] < 0 || o[1] < 0 || o[0] >= w_ || o[1] >= h_) continue;
      if (o[0] % 2 == 1 && o[1] == h_ - 1) continue;
      out.push_back(at(o[0], o[1]));
    }
    return out;
  }

  // The fill reads cells it has not written, so it relies on a fresh map holding 0: the start then
  // costs 0 and nothing counts as queued.
  ref<MAP<std::int32_t>> new_map() {
    auto m = std::make_shared<MAP<std::int32_t>>();
    m->make(w_, h_);
    return m;
  }

  std::int32_t land_cost(const MAP_POSITION& n) {
    std::int32_t cost = c_.tile_map()->item_at(n.x(), n.y())->movement_cost();
    if (auto t = c_.terrain_map()->item_at(n.x(), n.y())) cost += t->movement_cost();
    return cost;
  }

  // The breadth-first fill: visit(p, cost) for every position taken from the
  // queue, admits(step cost, p, n, queued, cost) for every candidate.
  template <class VISIT, class COST, class ADMITS>
  void fill(const ref<MAP_POSITION>& start, VISIT visit, COST step_cost, ADMITS admits) {
    auto queued = new_map();
    auto cost = new_map();
    std::deque<ref<MAP_POSITION>> queue{start};
    while (!queue.empty()) {
      ref<MAP_POSITION> p = queue.front();
      queued->put_at(1, p->x(), p->y());
      queue.pop_front();
      // The cost is read when the position leaves the queue, not when it entered. A position
      // admitted again on a cheaper path is visited again, so the visit functions have to cope
      // with repeats.
      visit(*p, cost->item_at(p->x(), p->y()));
      for (const ref<MAP_POSITION>& n : candidates(*p)) {
        const std::int32_t c = step_cost(*n);
        if (!admits(c, p, n, queued, cost)) continue;
        queued->put_at(1, n->x(), n->y());
        queue.push_back(n);
        cost->put_at(cost->item_at(p->x(), p->y()) + c, n->x(), n->y());
      }
    }
  }

  void land_supply(bool side, const ref<MAP_POSITION>& source) {
    ref<TILE> s_tile = c_.tile_map()->item_at(source->x(), source->y());
    ref<RESOURCE> r = c_.resource_map()->item_at(source->x(), source->y());
    const std::int32_t s = r->strength();
    fill(
        source,
        [&](const MAP_POSITION& p, std::int32_t cost) {
          auto u = std::dynamic_pointer_cast<LAND_UNIT>(unit(p.x(), p.y()));
          // Only a strictly higher offer replaces the present supply, so a weaker source handled
          // later takes nothing away. Strength 8 at cost 3 offers 5, which replaces 4 but not 5.
          if (!u || !of_side(u, side) || !(s - cost > u->supply())) return;
          const bool shares =
              (country(s_tile->country_id()).cooperative() && country(u->country_id()).cooperative()) ||
              (g_.occupied_tile(s_tile) && country(s_tile->control_id()).cooperative() &&
               country(u->country_id()).cooperative()) ||
              s_tile->control_id() == u->control_id();
          if (!shares) return;
          // An HQ gets a fixed amount once the offer beats what it has. Strength 5 at cost 2
          // offers 3, yet an HQ at 0 goes to 8; a strength above 5 gives 10.
          if (u->id() == 0)
            u->set_supply(s <= 5 ? 8 : 10);
          else
            u->set_supply(s - cost);
        },
        [&](const MAP_POSITION& n) { return land_cost(n); },
        [&](std::int32_t c, const auto& p, const auto& n, const auto& queued, const auto& cost) {
          return g_.queueable_land_supply_tile(side, c, r, p, n, source, queued, cost);
        });
  }

  // The fill starts on the HQ itself at cost 0, where its supply cannot rise and the id 0 test
  // ends the visit, so it never attaches itself.
  void hq_supply(bool side, const ref<MAP_POSITION>& position) {
    auto q = std::dynamic_pointer_cast<HQ>(unit(position->x(), position->y()));
    const COUNTRY& k = country(q->country_id());
    const std::int32_t slots = k.max_hq_attachments();
    const std::int32_t range = k.max_hq_attachment_range();
    fill(
        position,
        [&](const MAP_POSITION& p, std::int32_t cost) {
          auto u = std::dynamic_pointer_cast<LAND_UNIT>(unit(p.x(), p.y()));
          if (!u || !of_side(u, side)) return;
          if (!((k.cooperative() && country(u->country_id()).cooperative()) || q->control_id() == u->control_id()))
            return;
          // Supply also reaches cooperating countries and other HQs: an HQ at 8 lifts a unit at
          // cost 3 to 5. Attachment, after the next test, is for non-HQ units of the HQ's own
          // country only.
          if (u->supply() < q->supply() - cost) u->set_supply(q->supply() - cost);
          if (u->country_id() != q->country_id() || u->id() == 0) return;
          const auto here = at(p.x(), p.y());
          // Attaching comes before the range list, so a unit just attached is not listed there
          // too. Slots go to units in the order the fill meets them; once they are full, further
          // units within range are listed instead. In mode 2 a unit takes the rating but is
          // listed, not attached.
          if (q->attached_unit_list()->count() < slots && !g_.parent_hq_position(here, u->country_id()) &&
              cost <= range) {
            u->set_hq_rating(q->hq_rating());
            if (q->mode() != 2) q->attached_unit_list()->extend(here);
          }
          if (!q->attached_unit_list()->has(here) && cost <= range) q->attachment_range_list()->extend(here);
        },
        [&](const MAP_POSITION& n) { return land_cost(n); },
        [&](std::int32_t c, const auto& p, const auto& n, const auto& queued, const auto& cost) {
          return g_.queueable_land_supply_and_hq_rating_tile(side, c, q, p, n, queued, cost);
        });
  }

  // Uses the same step test as hq_supply but changes no unit and only adds to out. With potential
  // set, units already attached are listed too, which supply needs to decide which attachments to
  // keep.
  void attachment(bool side, const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& out, bool potential) {
    auto q = std::dynamic_pointer_cast<HQ>(unit(position->x(), position->y()));
    const std::int32_t range = country(q->country_id()).max_hq_attachment_range();
    fill(
        position,
        [&](const MAP_POSITION& p, std::int32_t cost) {
          auto u = std::dynamic_pointer_cast<LAND_UNIT>(unit(p.x(), p.y()));
          if (!u || !of_side(u, side) || u->country_id() != q->country_id() || u->id() == 0) return;
          const auto here = at(p.x(), p.y());
          if (cost <= range && (potential || !q->attached_unit_list()->has(here))) out->extend(here);
        },
        [&](const MAP_POSITION& n) { return land_cost(n); },
        [&](std::int32_t c, const auto& p, const auto& n, const auto& queued, const auto& cost) {
          return g_.queueable_land_supply_and_hq_rating_tile(side, c, q, p, n, queued, cost);
        });
  }

  ref<POSITION_LIST> potential(bool side, const ref<MAP_POSITION>& position) {
    auto list = std::make_shared<POSITION_LIST>();
    // Makes has match equal coordinates instead of the same object, since supply looks up
    // positions taken from another list.
    list->compare_objects();
    attachment(side, position, list, true);
    return list;
  }

  // Strength limits how far the port reaches, not what it gives: at strength 4, a unit at cost 4
  // is raised to 10 - 4 = 6 and one at cost 5 gets nothing. Terrain adds no cost here.
  void naval_supply(bool side, const ref<MAP_POSITION>& port) {
    ref<TILE> t = c_.tile_map()->item_at(port->x(), port->y());
    ref<RESOURCE> r = c_.resource_map()->item_at(port->x(), port->y());
    const std::int32_t s = r->strength();
    fill(
        port,
        [&](const MAP_POSITION& p, std::int32_t cost) {
          ref<UNIT> u = unit(p.x(), p.y());
          if (!u || u->type_id() != 2 || !of_side(u, side) || cost > s) return;
          const COUNTRY& owner = country(t->country_id());
          const COUNTRY& nation = country(u->country_id());
          const bool access =
              (owner.activation() == 100 && nation.activation() == 100) || t->control_id() == u->control_id();
          const bool cooperation =
              (owner.cooperative() && nation.cooperative()) ||
              (g_.occupied_tile(t) && country(t->control_id()).cooperative() && nation.cooperative()) ||
              t->control_id() == u->control_id();
          // Id 15 is passed over, so a port never makes good what that unit loses in supply.
          if (access && cooperation && u->id() != 15 && u->supply() < 10 - cost) u->set_supply(10 - cost);
        },
        [&](const MAP_POSITION& n) { return c_.tile_map()->item_at(n.x(), n.y())->movement_cost(); },
        [&](std::int32_t c, const auto& p, const auto& n, const auto& queued, const auto& cost) {
          return g_.queueable_naval_supply_tile(side, c, r, p, n, queued, cost);
        });
  }

  GAME& g_;
  CAMPAIGN& c_;
  std::int32_t w_;
  std::int32_t h_;
};

// A random map of land, coast and sea held by Britain, France and a minor
// (Allied), Germany and Italy (Axis) and a neutral, with terrain, edges,
// resources, units and headquarters with attachments.
std::unique_ptr<test::RULES_FIXTURE> random_map(std::uint32_t seed) {
  // The choices all come from this one generator, so a seed gives the same map each time it is
  // used. Adding or removing a draw shifts the later ones and changes the maps of the existing
  // seeds.
  std::mt19937 rng(seed);
  auto below = [&](std::uint32_t n) { return static_cast<std::int32_t>(rng() % n); };
  const std::int32_t w = 6 + below(6);
  const std::int32_t h = 5 + below(5);
  auto f = std::make_unique<test::RULES_FIXTURE>(w, h, below(2) == 0);
  const std::int32_t nations[] = {1, 2, 13, 5, 6, 7};
  f->country(13).set_alignment(2);
  for (std::int32_t id : nations) {
    f->country(id).set_activation(below(3) == 0 ? 50 : 100);
    f->country(id).set_cooperative(below(2) == 0);
    f->country(id).set_max_hq_attachments(below(4));
    f->country(id).set_max_hq_attachment_range(below(6));
  }
  f->options().set_weather(below(2) == 0);
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  for (int i = 0; i < 2; ++i) {
    auto zone = std::make_shared<WEATHER>();
    zone->set_secondary(below(3));
    zones->extend(zone);
  }
  f->campaign().set_weather_zone_list(zones);
  auto nation = [&] { return nations[below(6)]; };
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const std::int32_t roll = below(100);
      const std::int32_t kind = roll < 55 ? 1 : (roll < 70 ? 3 : 2);
      std::int32_t edges = 0;
      // The loop bound is drawn anew at each test, so a chosen tile gets 2 to 4 draws of a bit
      // from 0 to 15. Equal draws merge into one bit.
      if (below(4) == 0)
        for (int b = 0; b < 2 + below(3); ++b) edges |= 1 << below(16);
      const std::int32_t owner = kind == 2 ? 0 : nation();
      const std::int32_t controller = kind == 2 ? 0 : (below(4) == 0 ? nation() : owner);
      f->set_tile(x, y, kind, edges, owner, controller);
      f->tile(x, y).set_movement_cost(1 + below(2));
      f->campaign().weather_map()->put_at(below(3), x, y);
      if (kind != 2 && below(5) == 0) {
        auto t = std::make_shared<TERRAIN>();
        t->set_movement_cost(below(4) - 1);
        f->campaign().terrain_map()->put_at(t, x, y);
      }
      if (kind != 2 && below(6) == 0) {
        auto r = std::make_shared<RESOURCE>();
        r->set_id(kind == 3 && below(2) == 0 ? 0 : below(7));
        r->set_strength(below(11));
        f->campaign().resource_map()->put_at(r, x, y);
      }
      if (below(3) != 0) continue;
      const std::int32_t country_id = nation();
      const std::int32_t control_id = below(5) == 0 ? nation() : country_id;
      ref<UNIT> u;
      if (kind == 2 || (kind == 3 && below(3) == 0)) {
        const std::int32_t ids[] = {9, 10, 11, 12, 14, 15};
        u = std::make_shared<UNIT>();
        u->make(2, ids[below(6)], country_id, control_id, 0, 0);
      } else if (below(4) == 0) {
        auto hq = std::make_shared<HQ>();
        hq->make(1, 0, country_id, control_id, 0, 0);
        hq->set_mode(below(3));
        hq->set_hq_rating(1 + below(9));
        // The positions are drawn without regard to what stands there, so entries may point at
        // empty tiles or foreign units and may outnumber the slots. This makes the pruning and
        // wiping at the start of supply count.
        for (int i = below(4); i > 0; --i) hq->attached_unit_list()->extend(at(below(w), below(h)));
        hq->attachment_range_list()->extend(at(below(w), below(h)));
        u = hq;
      } else {
        const std::int32_t ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 13};
        u = std::make_shared<LAND_UNIT>();
        u->make(1, ids[below(9)], country_id, control_id, 0, 0);
        std::static_pointer_cast<LAND_UNIT>(u)->set_hq_rating(below(5));
      }
      u->set_supply(below(11));
      f->campaign().unit_map()->put_at(u, x, y);
    }
  return f;
}

// Keeps the order of the list, so lists with the same positions in a different order compare as
// different.
std::string positions_text(const POSITION_LIST& list) {
  std::string out;
  for (const auto& p : list.items()) out += "(" + std::to_string(p->x()) + "," + std::to_string(p->y()) + ")";
  return out;
}

// Both maps must come from the same seed. That is why v can be read without a null test and cast
// to the class found for u, as supply changes units but moves none.
void expect_same_units(test::RULES_FIXTURE& fast, test::RULES_FIXTURE& plain, std::uint32_t seed) {
  const auto& a = *fast.campaign().unit_map();
  const auto& b = *plain.campaign().unit_map();
  for (std::int32_t x = 0; x < a.width(); ++x)
    for (std::int32_t y = 0; y < a.height(); ++y) {
      const ref<UNIT>& u = a.item_at(x, y);
      const ref<UNIT>& v = b.item_at(x, y);
      if (!u) continue;
      const std::string where = "seed " + std::to_string(seed) + " at " + std::to_string(x) + "," + std::to_string(y);
      EXPECT_EQ(u->supply(), v->supply()) << where;
      if (auto land = std::dynamic_pointer_cast<LAND_UNIT>(u)) {
        EXPECT_EQ(land->hq_rating(), std::static_pointer_cast<LAND_UNIT>(v)->hq_rating()) << where;
      }
      if (auto hq = std::dynamic_pointer_cast<HQ>(u)) {
        auto other = std::static_pointer_cast<HQ>(v);
        EXPECT_EQ(positions_text(*hq->attached_unit_list()), positions_text(*other->attached_unit_list())) << where;
        EXPECT_EQ(positions_text(*hq->attachment_range_list()), positions_text(*other->attachment_range_list())) << where;
      }
    }
}

// The game works on one of two equal maps and ORACLE on the other, with the sides in the same
// order on both. Range lists get a second comparison because they depend on the attachments
// settled by supply.
TEST(SupplyOracle, RandomMaps) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    auto fast = random_map(seed);
    auto plain = random_map(seed);
    ORACLE oracle(*plain);
    fast->game().calculate_axis_supply();
    fast->game().calculate_allied_supply();
    oracle.supply(true);
    oracle.supply(false);
    expect_same_units(*fast, *plain, seed);
    fast->game().calculate_allied_hq_attachment_range_lists();
    fast->game().calculate_axis_hq_attachment_range_lists();
    oracle.range_lists(false);
    oracle.range_lists(true);
    expect_same_units(*fast, *plain, seed);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace qv7
