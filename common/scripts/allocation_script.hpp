#pragma once
// The ground of the computer opponent's purchase and research scripts
// ("purchase.txt", "research.txt"): each block is one event of a country
// that shares out its spending over a fixed row of keys (unit types, research
// areas), each "percentage [maximum]", under the five position and condition
// keys. The two differ in those keys, in the name of the maximum, in the
// width of an entry of the event's array and in the countries they accept.
//
// The check: structure, presence of every key, whole numbers ("#FLAG=" to
// "#LEVEL="), the form of every line of the share keys (one pass for all of
// them), the date, the five position and condition keys' forms, then per
// block and key in list order the value rules.

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/scripts/script_conditions.hpp"
#include "common/scripts/script_file.hpp"

namespace qv7 {

class ALLOCATION_SCRIPT : public SCRIPT_FILE {
 public:
  // The keys of the spending shares, in the order of the event's array.
  virtual const std::vector<std::string>& share_keys() const = 0;

 protected:
  // The file's keys: "#NAME=" to "#LEVEL=", the share keys, "#DATE=" and the
  // five position and condition keys.
  static std::vector<std::string> allocation_keys(const std::vector<std::string>& share_keys);
  // "max_units" or "max_chits".
  virtual std::string maximum_name() const = 0;
  // The entries of one share of the event's array (maximum and zeros after
  // the percentage).
  virtual std::int32_t share_width() const = 0;
  // The rule of "#COUNTRY_ID=".
  virtual SCRIPT_CHECK::FAULT country_fault(const SCRIPT_BLOCK& block) const = 0;

  bool verify(SCRIPT_CHECK& check) override;
  std::vector<POSITION_KEY> position_keys() const override;

  // The block's shares, one new entry per share key (percentage, maximum,
  // then zeros), indexed from 0.
  ref<ARRAY<ref<ARRAY<std::int32_t>>>> shares(const SCRIPT_BLOCK& block) const;

  // Compiles the blocks into the list, one EVENT per block.
  template <class EVENT>
  void extract_allocations(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text, GAME_LIST<ref<EVENT>>& list) {
    fill<EVENT>(context, text, list, [&](const SCRIPT_BLOCK& b) -> ref<EVENT> {
      const ref<DATE> date = b.date("#DATE=");
      if (!date) return nullptr;
      auto event = std::make_shared<EVENT>();
      event->make(SCRIPT_CONDITIONS::variable_condition_values(b), *b.value("#NAME="), *b.value("#POPUP="),
                  b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#COUNTRY_ID="),
                  b.integer("#LEVEL="), shares(b), date,
                  b.positions("#FRIENDLY_POSITION=", true), SCRIPT_CONDITIONS::tactical_conditions(b),
                  SCRIPT_CONDITIONS::plan_positions(b, "#ACTIVATE_POSITION="),
                  SCRIPT_CONDITIONS::plan_positions(b, "#CANCEL_POSITION="));
      return event;
    });
  }

 private:
  SCRIPT_CHECK::FAULT share_form(const SCRIPT_BLOCK& block) const;
  SCRIPT_CHECK::FAULT share_value(const SCRIPT_BLOCK& block, const std::string& key) const;
};

}  // namespace qv7
