#pragma once
// The tests of the five position and condition keys of the computer
// opponent's purchase and research scripts: "#FRIENDLY_POSITION=",
// "#VARIABLE_CONDITION=", "#TACTICAL_CONDITION=", "#ACTIVATE_POSITION=" and
// "#CANCEL_POSITION=". A check runs syntax as one pass per key over all
// blocks, and the value tests inside its value pass; both take a line's
// trimmed value and give the failure body, or nothing.

#include <optional>
#include <string>
#include <vector>

#include "common/fwd.hpp"

namespace qv7 {

class SCRIPT_BLOCK;
class SCRIPT_CHECK;

class POSITION_CONDITION_CHECKS {
 public:
  using FAULT = std::optional<std::string>;

  // The five keys in the order their passes run.
  static const std::vector<std::string>& keys();

  // The purchase and research scripts add the expected form to a bad
  // variable condition (variable_format_text); the plans and the diplomacy
  // script name the value alone.
  static FAULT syntax(const std::string& key, const std::string& value, bool variable_format_text = true);
  static FAULT values(const CAMPAIGN& campaign, const std::string& key, const std::string& value);

  // The five syntax passes, one key after the other, each over all blocks.
  static bool syntax_passes(SCRIPT_CHECK& check, bool variable_format_text = true);
  // The value tests of every line of the block holding the key, in line
  // order; nothing for a key that is not one of the five.
  static FAULT value_lines(const CAMPAIGN& campaign, const SCRIPT_BLOCK& block, const std::string& key);
};

}  // namespace qv7
