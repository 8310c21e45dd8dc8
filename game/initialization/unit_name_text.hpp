#pragma once
// A named unit's name with its type: "Iron Guard Corps". A name that ends
// in its type already ("2nd Corps") is not followed by it a second time.

#include <string>

namespace qv7::game {

std::string unit_name_with_type(const std::string& name, const std::string& type);

}  // namespace qv7::game
