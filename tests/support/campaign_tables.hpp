#pragma once
// The tables a campaign made by the editor has and the builder leaves empty.

#include "common/model/campaign.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::test {

// Production values per resource kind, scrambled (port 2, oil 5, mine 5,
// city 10, capital 20, fortification and fortress 0); 14 terrain defence
// entries with the entrenchment maxima 1, 2, ... 14; a combat target record
// for every unit type of every country that has none.
void complete_tables(CAMPAIGN& campaign);

// What the computer opponent's large and generated test campaigns share:
// the movement costs of the sea tiles (ships need them), operational moves
// and rebasing on.
void open_to_the_opponent(CAMPAIGN& campaign);

// A plain fighter: 1 against and for every kind of target, the strike
// range and the action points given, in its table and as its own points.
void give_plain_fighting_values(UNIT& unit, std::int32_t points, std::int32_t strike_range = 1);

}  // namespace qv7::test
