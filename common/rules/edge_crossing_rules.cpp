/*
 * Answers whether a step in one of eight directions is blocked by the edge bits of a tile, with
 * separate rules for land, sea and amphibious steps. Each rule set is written as lists of bit
 * numbers, turned into masks, and expanded on first use into a table with one bit per direction
 * and 16-bit mask. After that a test is a single bit lookup, and the rule lists are no longer
 * needed. The position-based test at the end first turns two positions into a direction, then goes
 * through the land rule.
 */
#include "common/rules/edge_crossing_rules.hpp"

#include <array>
#include <initializer_list>
#include <vector>

#include "common/rules/hex_grid.hpp"

namespace qv7::edge_crossing {
namespace {

using BITS = std::initializer_list<std::int32_t>;

// The rule of one direction as masks: one fully set entry of pairs blocks the step, unless an
// entry of exempt is fully set too.
struct RULE {
  std::vector<std::uint32_t> pairs;
  std::vector<std::uint32_t> exempt;
};

std::uint32_t bits_of(BITS bits) {
  std::uint32_t m = 0;
  // Bit numbers must stay within 0 to 15, since the table is built for masks up to 65535 and a
  // higher bit would never match. {2, 9} gives 4 + 512 = 516, in either order.
  for (std::int32_t b : bits) m |= 1u << b;
  return m;
}

RULE rule(std::initializer_list<BITS> pairs, std::initializer_list<BITS> exempt = {}) {
  RULE r;
  for (const BITS& p : pairs) r.pairs.push_back(bits_of(p));
  for (const BITS& e : exempt) r.exempt.push_back(bits_of(e));
  return r;
}

// One answer bit per mask value and direction, worked out once: the search
// loops ask these millions of times.
class TABLE {
 public:
  explicit TABLE(const std::array<RULE, 8>& rules) {
    for (std::int32_t d = 0; d < 8; ++d) {
      for (std::uint32_t mask = 0; mask < 65536; ++mask) {
        bool blocked = false;
        for (std::uint32_t p : rules[d].pairs) blocked = blocked || (mask & p) == p;
        // This has to follow the pairs, because one full exempt set lifts the block whichever pair
        // caused it. For direction 0 on land, mask 516 (bits 2 and 9) is blocked, but adding bits
        // 1, 7 and 15 completes {1, 7, 9, 15} and opens the step.
        for (std::uint32_t e : rules[d].exempt) blocked = blocked && (mask & e) != e;
        // The upper ten bits of the mask pick the 64-bit word and the lower six the bit in it:
        // mask 516 lands in word 8, bit 4.
        if (blocked) bits_[d][mask >> 6] |= std::uint64_t{1} << (mask & 63);
      }
    }
  }
  bool blocked(std::int32_t mask, std::int32_t d) const {
    // Keeps a direction outside the table from indexing past bits_; it counts as not blocked.
    if (d < 0 || d > 7) return false;
    const std::uint32_t m = static_cast<std::uint32_t>(mask) & 0xFFFFu;
    return (bits_[d][m >> 6] >> (m & 63)) & 1u;
  }

 private:
  // Starts as all zeros, meaning not blocked, because the constructor only ever sets bits. It
  // takes 64 KB per table.
  std::uint64_t bits_[8][1024] = {};
};

// Directions in table order: North, North East, East, South East, South,
// South West, West, North West. The tables are made out of line and each
// test holds its table by a reference of its own: a function that makes one
// opens the large frame of the rules' lists on every call, even once the
// table is made, and the tests are asked millions of times.
[[gnu::noinline]] const TABLE& land_table() {
  static const TABLE table({
      rule({{2, 9}, {2, 12}, {2, 13}, {3, 5}, {3, 8}, {3, 9}, {3, 12}, {3, 13}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
           {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}),
      rule({{6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}}, {{1, 7, 9, 15}, {2, 4, 11, 13}}),
      rule({{0, 6}, {0, 7}, {0, 11}, {1, 6}, {1, 7}, {1, 10}, {1, 11}, {1, 15}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
           {{2, 4, 11, 13}, {3, 5, 10, 12}}),
      rule({{0, 11}, {1, 10}, {1, 11}, {1, 15}, {11, 13}}, {{1, 7, 9, 15}, {2, 4, 11, 13}}),
      rule({{0, 11}, {1, 10}, {1, 11}, {1, 15}, {3, 5}, {4, 10}, {4, 11}, {4, 15}, {5, 10}, {5, 11}, {5, 14}, {5, 15}, {11, 13}},
           {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}),
      rule({{1, 15}, {3, 5}, {4, 15}, {5, 14}, {5, 15}}, {{1, 7, 9, 15}, {3, 5, 10, 12}}),
      rule({{1, 15}, {2, 9}, {3, 5}, {3, 8}, {3, 9}, {4, 15}, {5, 14}, {5, 15}, {7, 9}, {8, 14}, {8, 15}, {9, 14}, {9, 15}},
           {{2, 4, 11, 13}, {3, 5, 10, 12}}),
      rule({{2, 9}, {3, 5}, {3, 8}, {3, 9}, {7, 9}}, {{1, 7, 9, 15}, {3, 5, 10, 12}}),
  });
  return table;
}

// No exempt sets here, so one full pair blocks whatever else is set.
[[gnu::noinline]] const TABLE& naval_table() {
  static const TABLE table({
      rule({{0, 6}, {2, 8}, {2, 9}, {2, 12}, {3, 8}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {8, 14}}),
      rule({{0, 6}, {2, 12}, {6, 12}, {6, 13}, {7, 12}}),
      rule({{0, 6}, {0, 10}, {0, 11}, {1, 10}, {2, 12}, {4, 10}, {6, 12}, {6, 13}, {7, 12}, {10, 12}, {11, 13}}),
      rule({{0, 6}, {0, 10}, {0, 11}, {1, 10}, {4, 10}}),
      rule({{0, 6}, {0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}),
      rule({{4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}),
      rule({{2, 4}, {2, 8}, {2, 9}, {2, 12}, {3, 5}, {3, 8}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}),
      rule({{2, 8}, {2, 9}, {2, 12}, {3, 8}, {8, 14}}),
  });
  return table;
}

[[gnu::noinline]] const TABLE& amphibious_table() {
  static const TABLE table({
      rule({{10, 12}, {10, 0}, {10, 4}, {10, 1}, {14, 0}, {14, 4}, {14, 5}, {11, 13}, {11, 0}, {15, 4}, {15, 1}, {3, 5}, {2, 4}}),
      rule({{14, 5}, {14, 4}, {14, 0}, {4, 2}, {4, 15}, {1, 15}, {3, 5}}),
      rule({{14, 5}, {14, 8}, {14, 4}, {14, 0}, {8, 6}, {8, 2}, {8, 3}, {15, 4}, {15, 1}, {9, 2}, {9, 7}, {3, 5}, {2, 4}}),
      rule({{2, 9}, {2, 8}, {2, 4}, {3, 8}, {3, 5}, {7, 9}, {6, 8}}),
      rule({{2, 9}, {2, 12}, {2, 8}, {2, 4}, {6, 12}, {6, 8}, {6, 13}, {7, 9}, {7, 12}, {3, 8}, {3, 5}, {11, 13}, {10, 12}}),
      rule({{6, 13}, {6, 12}, {6, 8}, {12, 7}, {12, 10}, {11, 13}, {7, 9}}),
      rule({{0, 11}, {0, 6}, {0, 10}, {0, 14}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {1, 15}, {1, 10}, {11, 13}, {10, 12}}),
      rule({{10, 1}, {10, 0}, {10, 12}, {11, 0}, {11, 13}, {1, 15}, {0, 14}}),
  });
  return table;
}

}  // namespace

bool land_table_blocked(std::int32_t mask, std::int32_t direction) {
  static const TABLE& table = land_table();
  return table.blocked(mask, direction);
}
bool naval_table_blocked(std::int32_t mask, std::int32_t direction) {
  static const TABLE& table = naval_table();
  return table.blocked(mask, direction);
}
bool amphibious_table_blocked(std::int32_t mask, std::int32_t direction) {
  static const TABLE& table = amphibious_table();
  return table.blocked(mask, direction);
}

bool edge_crossing_blocked(std::int32_t x, std::int32_t y, std::int32_t next_x, std::int32_t next_y,
                           std::int32_t edge_flags) {
  const std::int32_t direction = hex::direction_of(x, y, next_x, next_y);
  // A negative direction means the positions are not neighbours, and it must be ruled out before
  // the land rule is asked.
  return direction >= 0 && land_blocked(edge_flags, direction);
}

}  // namespace qv7::edge_crossing
