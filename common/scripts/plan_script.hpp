#pragma once
// The ground of the computer opponent's eight plan scripts under
// "Scripts\AI\" ("garrison.txt" to "fleet.txt"): each block is one plan of a
// country, compiled into a PLAN_EVENT of the campaign's list of its kind.
//
// The check runs the same passes in every file: structure, presence of every
// key, whole numbers (the keys from "#FLAG=" up to "#GOAL_POSITION=", and
// "#STEAL="), the goal positions' form, the date, the five position and
// condition keys' forms, then per block and key in list order the value
// rules. The files differ in their keys, in what their goal and friendly
// positions must stand on, and in the values their plans take without a key.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/scripts/script_file.hpp"

namespace qv7 {

class PLAN_SCRIPT : public SCRIPT_FILE {
 protected:
  // Why a goal or friendly position is refused: the reason that ends the
  // message ("  out of map range"), and the message's label when it is not
  // the script's own.
  struct REFUSAL {
    std::string reason;
    std::string label;
  };
  using VERDICT = std::optional<REFUSAL>;

  // A plan file's keys: "#NAME=" to "#LEVEL=", the size keys, "#GOAL_POSITION=",
  // "#DATE=", "#STEAL=" when the plans steal, and the five position and
  // condition keys.
  static std::vector<std::string> plan_keys(const std::vector<std::string>& sizes, bool steal);
  // The eighteen keys of the build-up plans (offensive, amphibious, transport
  // and their minor kinds).
  static const std::vector<std::string>& build_up_keys();

  virtual std::int32_t plan_id() const = 0;
  virtual GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const = 0;
  // The size of a plan whose file has no "#SIZE=" key.
  virtual std::int32_t fixed_size() const { return 0; }
  // A non-empty goal position (x, y) of the block, off the map's frame;
  // first tells the block's first one. By default any such position.
  virtual VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                               bool first);
  // A non-empty friendly position on the map; by default on land.
  virtual VERDICT friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, bool first);
  // The value rule of "#EDGE=", for the files that have the key.
  virtual SCRIPT_CHECK::FAULT edge_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block);
  // Compiling: completes the goal list read from the block (the amphibious
  // plans add their landing position); a FAILURE leaves the block out.
  virtual void complete_goals(SCRIPT_CONTEXT& context, const SCRIPT_BLOCK& block, GAME_LIST<ref<MAP_POSITION>>& goals);

  // Shared verdicts: a tile some country owns; a city, capital or fortress;
  // a water tile (refused with the reason under the label).
  static VERDICT owned_tile(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  static VERDICT city_goal(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  static VERDICT water_goal(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, const std::string& reason,
                            const std::string& label);

  bool verify(SCRIPT_CHECK& check) override;
  void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) override;
  std::vector<POSITION_KEY> position_keys() const override;

 private:
  bool has_key(const std::string& key) const;
  std::vector<std::string> number_keys() const;
  SCRIPT_CHECK::LABELLED_FAULT value_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block);
  SCRIPT_CHECK::LABELLED_FAULT position_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, const std::string& key);
};

}  // namespace qv7
