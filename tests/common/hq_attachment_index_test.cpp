// The parent headquarters look-up, answered by the attachment index, against
// the plain column-by-column scan on many seeded random maps, after random
// moves, attachments, detachments, deaths, changes of owner, trial
// placements and reloads: every position and country must give the same
// headquarters.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

// The first headquarters of the country met column by column whose list
// holds (x, y); (-1, -1) for none.
std::pair<int, int> scanned_parent(const CAMPAIGN& c, std::int32_t x, std::int32_t y, std::int32_t country_id) {
  const MAP<ref<UNIT>>& units = *c.unit_map();
  // The order decides the answer when two headquarters list the same position: with one at (1, 4)
  // and one at (2, 0), the scan returns (1, 4).
  for (std::int32_t hx = 0; hx < units.width(); ++hx)
    for (std::int32_t hy = 0; hy < units.height(); ++hy) {
      // The cast gives null for an empty cell as well as for an ordinary unit, so one test skips
      // both.
      const auto* hq = dynamic_cast<const HQ*>(units.item_at(hx, hy).get());
      if (hq == nullptr || hq->country_id() != country_id) continue;
      for (const ref<MAP_POSITION>& entry : hq->attached_unit_list()->items())
        if (entry && entry->x() == x && entry->y() == y) return {hx, hy};
    }
  return {-1, -1};
}

std::pair<int, int> answer(GAME& g, std::int32_t x, std::int32_t y, std::int32_t country_id) {
  const ref<MAP_POSITION> p = g.parent_hq_position(new_map_position(x, y), country_id);
  // No cell has negative coordinates, so (-1, -1) can stand for a null answer and be compared with
  // the scan.
  return p ? std::pair<int, int>{p->x(), p->y()} : std::pair<int, int>{-1, -1};
}

// Plays random changes on one game and compares the look-up with the scan. Nothing here tells the
// game about direct writes to units and lists, so the look-up has to notice them itself.
class RANDOM_PLAY {
 public:
  explicit RANDOM_PLAY(std::uint32_t seed) : random_(seed) {
    w_ = 3 + below(8);
    h_ = 3 + below(7);
    test::CampaignBuilder b(w_, h_);
    b.land(0, 0, w_ - 1, h_ - 1, 5);
    b.side(5, 1);
    b.side(6, 1);
    b.side(1, 2);
    // An occupied cell is skipped, not drawn again, so fewer than a third of the cells may hold a
    // unit.
    for (std::int32_t i = 0; i < w_ * h_ / 3; ++i) {
      const std::int32_t x = below(w_), y = below(h_);
      if (b.campaign()->unit_map()->item_at(x, y)) continue;
      b.unit(x, y, below(3) == 0 ? 0 : 1 + below(7), countries_[below(3)]);
    }
    options_->make();
    game_.make(b.campaign(), options_, folder_.program());
    // Positions are drawn with repeats, so one position can stand in several lists, or twice in
    // one.
    for (std::int32_t i = 0; i < w_ * h_; ++i) attach();
  }

  // One random change of the unit map or of a list.
  void step() {
    switch (below(12)) {
      case 0: case 1: move(true); break;
      case 2: move(false); break;
      case 3: case 4: attach(); break;
      case 5: detach(); break;
      case 6: kill(); break;
      case 7: change_owner(); break;
      case 8: trial_placement(); break;
      case 9: new_headquarters(); break;
      case 10: rewrite_entry(); break;
      case 11: reload(); break;
    }
  }

  void expect_same_answers(const std::string& where) {
    // The range runs one cell past each edge because lists can also hold positions just off the
    // map. No unit is given to country 2, so its answer must stay (-1, -1).
    for (std::int32_t x = -1; x <= w_; ++x)
      for (std::int32_t y = -1; y <= h_; ++y)
        for (std::int32_t country : {5, 6, 1, 2}) {
          const auto expected = scanned_parent(*game_.campaign(), x, y, country);
          ASSERT_EQ(answer(game_, x, y, country), expected) << where << " at " << x << "," << y << " for " << country;
        }
  }

  // Gives 0 to n - 1. n must be above 0, so callers return early on an empty selection.
  std::int32_t below(std::int32_t n) { return static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(n)); }

 private:
  // Fetched anew on each call, because reload() can replace both the campaign and its unit map.
  MAP<ref<UNIT>>& units() { return *game_.campaign()->unit_map(); }

  std::vector<std::pair<int, int>> cells_with(bool headquarters) {
    std::vector<std::pair<int, int>> out;
    for (std::int32_t x = 0; x < w_; ++x)
      for (std::int32_t y = 0; y < h_; ++y) {
        const UNIT* u = units().item_at(x, y).get();
        if (u != nullptr && (!headquarters || dynamic_cast<const HQ*>(u) != nullptr)) out.emplace_back(x, y);
      }
    return out;
  }
  // Null when no headquarters is left. The pointer owns nothing: it is good only while the unit
  // map or another reference holds the unit.
  HQ* some_headquarters() {
    const auto cells = cells_with(true);
    if (cells.empty()) return nullptr;
    const auto [x, y] = cells[static_cast<std::size_t>(below(static_cast<std::int32_t>(cells.size())))];
    return static_cast<HQ*>(units().item_at(x, y).get());
  }
  // Mostly cells on the map, sometimes one just off it.
  ref<MAP_POSITION> some_position() {
    if (below(20) == 0) return new_map_position(below(2) == 0 ? -1 : w_, below(h_));
    return new_map_position(below(w_), below(h_));
  }

  // A unit moves to a free cell; with the attachment update of a move, or
  // without it, leaving its entry behind.
  void move(bool update) {
    const auto cells = cells_with(false);
    if (cells.empty()) return;
    const auto [x, y] = cells[static_cast<std::size_t>(below(static_cast<std::int32_t>(cells.size())))];
    const std::int32_t tx = below(w_), ty = below(h_);
    // This also covers a target equal to the start, where the clearing write below would erase the
    // unit.
    if (units().item_at(tx, ty)) return;
    const ref<UNIT> u = units().item_at(x, y);
    units().put_at(u, tx, ty);
    units().put_at(nullptr, x, y);
    if (update)
      game_.update_hq_attached_unit_list_with_new_unit_position(new_map_position(x, y), new_map_position(tx, ty),
                                                                u->country_id());
  }
  void attach() {
    if (HQ* hq = some_headquarters()) hq->attached_unit_list()->extend(some_position());
  }
  void detach() {
    HQ* hq = some_headquarters();
    if (hq == nullptr) return;
    POSITION_LIST& list = *hq->attached_unit_list();
    // Three ways to lose entries: by position through the game, which may match nothing, one entry
    // through the list's cursor, or the whole list.
    switch (below(3)) {
      case 0:
        game_.clear_hq_attached_unit_list_of_old_unit_position(some_position(), hq->country_id());
        break;
      case 1:
        if (!list.is_empty()) {
          // Entries are numbered from 1, so a list of 3 gives 1, 2 or 3.
          list.go_i_th(1 + below(list.count()));
          list.remove();
        }
        break;
      case 2:
        list.wipe_out();
        break;
    }
  }
  void kill() {
    const auto cells = cells_with(below(2) == 0);
    if (cells.empty()) return;
    const auto [x, y] = cells[static_cast<std::size_t>(below(static_cast<std::int32_t>(cells.size())))];
    units().put_at(nullptr, x, y);
  }
  void change_owner() {
    // This changes the unit in place without writing to the unit map, so the map's journal alone
    // cannot reveal it.
    if (HQ* hq = some_headquarters()) hq->set_country_id(countries_[below(3)]);
  }
  // As the best attack search tries a position: the unit stands on two
  // cells and its entry names the trial cell; both are undone, sometimes
  // after a look-up in between.
  void trial_placement() {
    const auto cells = cells_with(false);
    if (cells.empty()) return;
    const auto [x, y] = cells[static_cast<std::size_t>(below(static_cast<std::int32_t>(cells.size())))];
    const std::int32_t tx = below(w_), ty = below(h_);
    const ref<UNIT> u = units().item_at(x, y);
    // The trial cell may be occupied, even by a headquarters, which is then missing from the map
    // until it is put back.
    const ref<UNIT> before = units().item_at(tx, ty);
    units().put_at(u, tx, ty);
    HQ* hq = some_headquarters();
    ref<MAP_POSITION> entry;
    if (hq != nullptr && !hq->attached_unit_list()->is_empty()) {
      entry = hq->attached_unit_list()->first();
      hq->attached_unit_list()->put_i_th(new_map_position(tx, ty), 1);
    }
    if (below(2) == 0) expect_same_answers("during a trial placement");
    // An entry is set only when a headquarters was found, so hq is not null here.
    if (entry) hq->attached_unit_list()->put_i_th(entry, 1);
    units().put_at(before, tx, ty);
  }
  void new_headquarters() {
    const std::int32_t x = below(w_), y = below(h_);
    auto hq = std::make_shared<HQ>();
    hq->make(1, 0, countries_[below(3)], 5, 0, 0);
    // The list is filled before the headquarters reaches the map, so these entries must be picked
    // up when it is placed.
    for (std::int32_t i = below(4); i > 0; --i) hq->attached_unit_list()->extend(some_position());
    units().put_at(hq, x, y);
  }
  void rewrite_entry() {
    HQ* hq = some_headquarters();
    if (hq == nullptr || hq->attached_unit_list()->is_empty()) return;
    POSITION_LIST& list = *hq->attached_unit_list();
    list.go_i_th(1 + below(list.count()));
    // The number of entries stays the same, so comparing list lengths would miss this change.
    list.replace(some_position());
  }
  // A saved game read back, a deep copy played on, or a new unit map.
  void reload() {
    const ref<CAMPAIGN> now = game_.campaign();
    switch (below(3)) {
      case 0: {
        auto back = std::dynamic_pointer_cast<CAMPAIGN>(retrieve_bytes(store_bytes(now)));
        ASSERT_TRUE(back);
        game_.make(back, options_, folder_.program());
        break;
      }
      case 1:
        game_.make(deep_twin(now), options_, folder_.program());
        break;
      case 2:
        // The game is not made again here, so it has to notice by itself that the campaign holds
        // another map object.
        now->set_unit_map(deep_twin(now->unit_map()));
        break;
    }
  }

  // One generator drives the setup and all steps, so a seed repeats the same play; an added or
  // removed draw changes everything after it.
  std::mt19937 random_;
  std::int32_t w_ = 0;
  std::int32_t h_ = 0;
  const std::int32_t countries_[3] = {5, 6, 1};
  test::TempFolder folder_;
  ref<OPTIONS> options_ = std::make_shared<OPTIONS>();
  GAME game_;
};

TEST(HqAttachmentIndex, AnswersAsTheScanAfterRandomPlay) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    RANDOM_PLAY play(seed);
    play.expect_same_answers("seed " + std::to_string(seed) + " at the start");
    for (int round = 0; round < 40; ++round) {
      // Several changes between look-ups, sometimes more than the unit
      // map's journal holds.
      for (std::int32_t n = play.below(3) == 0 ? 6 : 1; n > 0; --n) play.step();
      play.expect_same_answers("seed " + std::to_string(seed) + " round " + std::to_string(round));
      // A failed ASSERT leaves only the helper it stands in, so the test has to stop itself.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// Write counts are no part of a list's or map's value.
TEST(HqAttachmentIndex, WriteCountsStayOutOfTheValue) {
  auto written = std::make_shared<POSITION_LIST>();
  written->extend(new_map_position(1, 2));
  written->extend(new_map_position(3, 4));
  written->go_i_th(2);
  written->remove();
  auto fresh = std::make_shared<POSITION_LIST>();
  fresh->extend(written->first());
  // Puts the cursor at 2, where the other list removed its second entry, so that the two lists
  // differ only in their write counts.
  fresh->go_i_th(2);
  EXPECT_NE(written->writes().count(), fresh->writes().count());
  EXPECT_TRUE(deep_equal(written, fresh));
  EXPECT_EQ(store_bytes(written), store_bytes(fresh));

  auto map = std::make_shared<MAP<std::int32_t>>();
  map->make(3, 2);
  // The twin is taken before the writes. Writing 7 and then 0 restores the cell's value, so only
  // the number of writes sets the maps apart.
  auto twin = deep_twin(map);
  map->put_at(7, 1, 1);
  map->put_at(0, 1, 1);
  EXPECT_TRUE(deep_equal(map, twin));
  EXPECT_TRUE(*map == *twin);
}

}  // namespace
}  // namespace qv7
