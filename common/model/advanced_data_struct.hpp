/*
 * Carries a set of on/off rules as plain data: make sets all of them at once and each setter
 * changes one. No switch depends on another here, so any combination can be held and stored. The
 * parameters of make, the fields and the list in serialize follow the same sequence, which makes
 * them easy to check against each other.
 */
#pragma once
// ADVANCED_DATA_STRUCT: a campaign's seventeen rule switches as the editor
// exports them (the home builds switch is not among them).

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class ADVANCED_DATA_STRUCT : public ANY {
 public:
  // All parameters are bool, so a swapped or shifted argument still compiles. If a caller means
  // reinforcement on and elite_reinforcement off but swaps the seventh and eighth arguments, the
  // object ends up with the reverse.
  void make(bool objectives, bool borders, bool research, bool diplomacy, bool purchases, bool unit_placement_variation,
            bool reinforcement, bool elite_reinforcement, bool upgrades, bool operational_movement, bool transports,
            bool amphibious_transports, bool disbanding, bool rebasing, bool railheads, bool consumable_diplomacy_chits,
            bool consumable_research_chits) {
    // Each field is assigned, so nothing from an earlier call or setter survives a second make.
    objectives_ = objectives;
    borders_ = borders;
    research_ = research;
    diplomacy_ = diplomacy;
    purchases_ = purchases;
    unit_placement_variation_ = unit_placement_variation;
    reinforcement_ = reinforcement;
    elite_reinforcement_ = elite_reinforcement;
    upgrades_ = upgrades;
    operational_movement_ = operational_movement;
    transports_ = transports;
    amphibious_transports_ = amphibious_transports;
    disbanding_ = disbanding;
    rebasing_ = rebasing;
    railheads_ = railheads;
    consumable_diplomacy_chits_ = consumable_diplomacy_chits;
    consumable_research_chits_ = consumable_research_chits;
  }

  bool objectives() const { return objectives_; }
  bool borders() const { return borders_; }
  bool research() const { return research_; }
  bool diplomacy() const { return diplomacy_; }
  bool purchases() const { return purchases_; }
  bool unit_placement_variation() const { return unit_placement_variation_; }
  bool reinforcement() const { return reinforcement_; }
  bool elite_reinforcement() const { return elite_reinforcement_; }
  bool upgrades() const { return upgrades_; }
  bool operational_movement() const { return operational_movement_; }
  bool transports() const { return transports_; }
  bool amphibious_transports() const { return amphibious_transports_; }
  bool disbanding() const { return disbanding_; }
  bool rebasing() const { return rebasing_; }
  bool railheads() const { return railheads_; }
  bool consumable_diplomacy_chits() const { return consumable_diplomacy_chits_; }
  bool consumable_research_chits() const { return consumable_research_chits_; }

  // An integer passed to one of these setters converts to bool: 0 turns the switch off, and any
  // other value, such as 2 or -1, turns it on.
  void set_objectives(bool value) { objectives_ = value; }
  void set_borders(bool value) { borders_ = value; }
  void set_research(bool value) { research_ = value; }
  void set_diplomacy(bool value) { diplomacy_ = value; }
  void set_purchases(bool value) { purchases_ = value; }
  void set_unit_placement_variation(bool value) { unit_placement_variation_ = value; }
  void set_reinforcement(bool value) { reinforcement_ = value; }
  void set_elite_reinforcement(bool value) { elite_reinforcement_ = value; }
  void set_upgrades(bool value) { upgrades_ = value; }
  void set_operational_movement(bool value) { operational_movement_ = value; }
  void set_transports(bool value) { transports_ = value; }
  void set_amphibious_transports(bool value) { amphibious_transports_ = value; }
  void set_disbanding(bool value) { disbanding_ = value; }
  void set_rebasing(bool value) { rebasing_ = value; }
  void set_railheads(bool value) { railheads_ = value; }
  void set_consumable_diplomacy_chits(bool value) { consumable_diplomacy_chits_ = value; }
  void set_consumable_research_chits(bool value) { consumable_research_chits_ = value; }

  // A new switch has to be added to the fields, to make and to the list in serialize; if it is
  // left out of the last, a loaded object keeps the default instead of the saved value.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // A fresh object has every switch off. CAMPAIGN::make starts differently: of these seventeen it
  // turns on fifteen and leaves only objectives and railheads off.
  bool objectives_ = false;
  bool borders_ = false;
  bool research_ = false;
  bool diplomacy_ = false;
  bool purchases_ = false;
  bool unit_placement_variation_ = false;
  bool reinforcement_ = false;
  bool elite_reinforcement_ = false;
  bool upgrades_ = false;
  bool operational_movement_ = false;
  bool transports_ = false;
  bool amphibious_transports_ = false;
  bool disbanding_ = false;
  bool rebasing_ = false;
  bool railheads_ = false;
  bool consumable_diplomacy_chits_ = false;
  bool consumable_research_chits_ = false;
};

}  // namespace qv7
