#pragma once
// The stored support files: the prototype lists of map objects and units and
// the default rule tables, each as the object graph its reader expects.

#include <string>
#include <utility>
#include <vector>

#include "common/core/any.hpp"
#include "tools/datagen/rule_tables.hpp"

namespace qv7::datagen {

// Relative host path ("Snf/tile.snf") and root object of every stored file.
std::vector<std::pair<std::string, ref<ANY>>> stored_files(const RuleTables& rules);

}  // namespace qv7::datagen
