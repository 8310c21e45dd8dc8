#pragma once
// Script texts and a small campaign for the script tests.
//
// The campaign: a 10 x 10 map. Columns 0 to 4 are land of Germany (2, Axis),
// columns 5 to 7 land of the minor country 10 (Axis side, activation 50,
// parent 2, Allied parent 3), columns 8 and 9 sea; (9,1) is a tile of land
// and water owned by nobody. Resources: a capital at (0,0), a city at (2,2),
// a port at (4,2), an oil field at (2,4), a fortification at (2,6), a city
// at (6,2), a port at (6,4) and a capital at (5,8); a forest at (1,1).
// Germany has its capital at (0,0) in its capitals list; country 10 has none.
// The UK (1) and France (3) are Allied; country 11 is an Allied minor at
// activation 100.

#include <string>
#include <utility>
#include <vector>

#include "common/core/any.hpp"
#include "common/fwd.hpp"

namespace qv7::test {

ref<CAMPAIGN> script_campaign();

// A block as its lines, "#KEY= value".
using LINES = std::vector<std::string>;

// The block with the first line that holds the key given a new value (the
// key, a blank and the value).
LINES with(LINES lines, const std::string& key, const std::string& value);
// The block without every line that holds the key.
LINES without(LINES lines, const std::string& key);
// The block with one more line at its end.
LINES plus(LINES lines, const std::string& line);
// The blocks as a file text: "{", the lines, "}" for each, all ending in LF.
std::string script(const std::vector<LINES>& blocks);

// A block message: "label(n)", a tab, two line feeds, the body, a tab.
std::string block_message(const std::string& label, int number, const std::string& body);
// A structure message: the file's name, two line feeds, the place, a tab.
std::string file_message(const std::string& file, const std::string& place);

}  // namespace qv7::test
