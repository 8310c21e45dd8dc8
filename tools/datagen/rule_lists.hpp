#pragma once
// The default rule tables ("Inf" files) from the tables of data/rules.md.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/core/any.hpp"
#include "tools/datagen/rule_tables.hpp"

namespace qv7 {
class COMBAT_TARGET_STRUCT;
}

namespace qv7::datagen {

// The combat values of a unit type (0-15) or resource kind (16 + id), a new
// record each call, with the summary attack and defence values filled in.
ref<COMBAT_TARGET_STRUCT> combat_values(const RuleTables& rules, std::int32_t index);

// The base price of a unit type; transports (14, 15) have none.
std::int32_t unit_cost(const RuleTables& rules, std::int32_t id);

// The seven movement costs: forest, mountain, marsh, depression, river
// crossing, zone of control, blitz.
std::vector<std::int32_t> movement_costs(const RuleTables& rules);

// Relative host path and root object of every "Inf" file.
std::vector<std::pair<std::string, ref<ANY>>> rule_files(const RuleTables& rules);

}  // namespace qv7::datagen
