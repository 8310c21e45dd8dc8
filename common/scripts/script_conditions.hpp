#pragma once
// The structured values that several scripts share: the activation
// "[min%, max%] [political_direction]", the activation #1 condition
// "country_id [political_event] [political_alignment]", the variable
// condition "country_id [political_alignment] [activation%]
// [surrendered_flag]" and the activation #2 condition position
// "x,y [min_range, max_range] [min_units, max_units] [alignment]
// [aligned_country_id]". Each has its format test, its range test (both give
// the failure body or nothing) and its conversion. The computer opponent's
// scripts add the tactical condition "x,y [tactical_id]" and the activate
// and cancel positions "x,y [min_range, max_range] [min_units, max_units]
// [alignment]", whose tests are POSITION_CONDITION_CHECKS'.

#include <optional>
#include <string>

#include "common/fwd.hpp"

namespace qv7 {

class SCRIPT_BLOCK;

class SCRIPT_CONDITIONS {
 public:
  using FAULT = std::optional<std::string>;

  // The delimiters of the tactical condition "x,y [tactical_id]": x, y,
  // tactical id, tail.
  static constexpr const char* tactical_form = ",[]";

  static FAULT activation_format(const std::string& value);
  static FAULT activation_range(const std::string& value);
  static ref<ACTIVATION_EVENT_STRUCT> activation(const std::string& value);

  static FAULT condition_format(const std::string& value);
  static FAULT condition_range(const std::string& value);
  static ref<ACTIVATION_1_CONDITION_EVENT_STRUCT> condition(const std::string& value);

  // with_format_text adds the expected form on a new line, as the war entry
  // and activation #3 checks word it.
  static FAULT variable_condition_format(const std::string& value, bool with_format_text);
  static FAULT variable_condition_range(const std::string& value);
  static ref<VARIABLE_CONDITION_EVENT_STRUCT> variable_condition(const std::string& value);
  // One record per line of the block holding the key, in line order.
  static ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>> variable_conditions(const SCRIPT_BLOCK& block);
  static ref<GAME_LIST<ref<ANY>>> variable_condition_values(const SCRIPT_BLOCK& block);

  static FAULT condition_position_format(const std::string& value);
  static FAULT condition_position_range(const CAMPAIGN& campaign, const std::string& value);
  static ref<ACTIVATION_2_CONDITION_EVENT_STRUCT> condition_position(const std::string& value);

  // One record per line of the block holding "#TACTICAL_CONDITION=", or the
  // key of an activate or cancel position (country_id 0), in line order.
  static ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>> tactical_conditions(const SCRIPT_BLOCK& block);
  static ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> plan_positions(const SCRIPT_BLOCK& block,
                                                                                 const std::string& key);
};

}  // namespace qv7
