// The import proper: the checked files applied in their fixed order. A file
// that the integrity repairs of a step depend on (research before the
// resource map; costs, combat tables and research before the unit map;
// zones before the weather map; the production queue before the build
// tables) is applied early as well and again by its own step.

#include <set>

#include "common/model/advanced_data_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/campaign_data_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/orientation_data_struct.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/data_file_types.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

using namespace data_files;

// One run of the import. It keeps only references to the window with its repair functions, the
// campaign and the files, so it must not outlive them. run() fixes the order; the step methods
// apply one file each and can be called twice, since they do not use the files up.
class IMPORT_RUN {
 public:
  IMPORT_RUN(MAIN_WINDOW& window, CAMPAIGN& campaign, const std::map<int, ref<ANY>>& files)
      : w_(window), c_(campaign), files_(files) {}

  bool has(int index) const { return files_.count(index) > 0; }

  // The ticked file's object as a T. at() throws for a file that is not ticked, so callers ask
  // has() first; a wrong type throws FAILURE here instead of passing a null on.
  template <class T>
  ref<T> file(int index) const {
    auto object = std::dynamic_pointer_cast<T>(files_.at(index));
    if (!object) throw FAILURE("Data file of another type");
    return object;
  }

  // Element k of the file's list to the country with id k. An element that
  // the list holds twice is copied, so no two countries share a table.
  template <class T, class Apply>
  void each_country(int index, Apply apply) {
    const auto list = file<COUNTRY_LIST<T>>(index);
    std::set<const T*> given;
    for (std::int32_t k = 1; k <= country_count; ++k) {
      ref<T> element = list->i_th(k);
      // insert() reports false for an object given out before: if entries 2 and 5 are one object,
      // country 2 gets it and country 5 a deep copy.
      if (!given.insert(element.get()).second) element = deep_twin(element);
      apply(must(must(c_.country_array()).item(k)), element);
    }
  }

  void flags() {
    each_country<FLAGS_DATA_STRUCT>(data_files::flags, [](COUNTRY& k, const ref<FLAGS_DATA_STRUCT>& r) {
      k.set_alignment(r->alignment());
      k.set_parent_id(r->parent_id());
      k.set_allied_parent_id(r->allied_parent_id());
      k.set_axis_parent_id(r->axis_parent_id());
      k.set_build_flag(r->build_flag());
      k.set_scorched_earth_flag(r->scorched_earth_flag());
    });
  }
  void status() {
    each_country<STATUS_DATA_STRUCT>(data_files::status, [](COUNTRY& k, const ref<STATUS_DATA_STRUCT>& r) {
      k.set_activation(r->activation());
      k.set_occupier_id(r->occupier_id());
      k.set_surrendered(r->surrendered());
      k.set_surrendered_once(r->surrendered_once());
      k.set_prepared_for_war(r->prepared_for_war());
      k.set_annexed(r->annexed());
      k.set_cooperative(r->cooperative());
    });
  }
  void orientation() {
    each_country<ORIENTATION_DATA_STRUCT>(
        data_files::orientation,
        [](COUNTRY& k, const ref<ORIENTATION_DATA_STRUCT>& r) { k.set_mirrored_units(r->mirrored_units()); });
  }
  void modifiers() {
    each_country<MODIFIERS_DATA_STRUCT>(data_files::modifiers, [](COUNTRY& k, const ref<MODIFIERS_DATA_STRUCT>& r) {
      k.set_mpp(r->mpp());
      k.set_industrial_modifier(r->industrial_modifier());
      k.set_max_occupational_efficiency(r->max_occupational_efficiency());
      k.set_build_penalty(r->build_penalty());
      k.set_fortification_delay(r->fortification_delay());
      k.set_max_hq_attachments(r->max_hq_attachments());
      k.set_max_hq_attachment_range(r->max_hq_attachment_range());
    });
  }
  // Unlike the records above, whose fields are handed on one by one, the list object itself goes
  // to the country. This is where the copying in each_country() matters.
  void capitals() {
    each_country<POSITION_LIST>(data_files::capitals,
                                [](COUNTRY& k, const ref<POSITION_LIST>& r) { k.set_capitals_list(r); });
  }
  void industrial() {
    each_country<POSITION_LIST>(data_files::industrial,
                                [](COUNTRY& k, const ref<POSITION_LIST>& r) { k.set_industrial_centers_list(r); });
  }
  void build() {
    each_country<UNIT_BUILD_STRUCT>(data_files::build,
                                    [](COUNTRY& k, const ref<UNIT_BUILD_STRUCT>& r) { k.set_unit_build_info(r); });
  }
  // The leading entries overwritten in place: 0 to 13 of the costs, 0 to
  // 12 of the delays; the country keeps its arrays.
  void build_entries(int index, std::int32_t last) {
    // Writes into the build record the country holds at this moment. If build() sets another
    // record afterwards, the entries have to be written again.
    each_country<INTEGER_ARRAY>(index, [&](COUNTRY& k, const ref<INTEGER_ARRAY>& r) {
      const UNIT_BUILD_STRUCT& own = must(k.unit_build_info());
      INTEGER_ARRAY& target = must(index == data_files::cost ? own.cost_array() : own.delay_array());
      // last is included: 13 writes 14 entries, and those beyond it keep their values.
      for (std::int32_t i = 0; i <= last; ++i) target.put(r->item(i), i);
    });
  }
  void cost() { build_entries(data_files::cost, 13); }
  void delay() { build_entries(data_files::delay, 12); }
  void combat() {
    each_country<COMBAT_TABLE>(data_files::combat,
                               [](COUNTRY& k, const ref<COMBAT_TABLE>& r) { k.set_combat_target_info(r); });
  }
  void research() {
    each_country<RESEARCH>(data_files::research, [](COUNTRY& k, const ref<RESEARCH>& r) { k.set_research(r); });
  }
  void diplomacy() {
    each_country<DIPLOMACY>(data_files::diplomacy, [](COUNTRY& k, const ref<DIPLOMACY>& r) { k.set_diplomacy(r); });
  }
  void production() {
    each_country<PRODUCTION_LIST>(data_files::production,
                                  [](COUNTRY& k, const ref<PRODUCTION_LIST>& r) { k.set_production_list(r); });
  }
  void weather_zones() { c_.set_weather_zone_list(file<GAME_LIST<ref<WEATHER>>>(data_files::weather_zones)); }

  void tile_map() {
    // The checks below can repair the terrain and resource layers in place, so deep copies are
    // needed to see what changed; a plain reference would show the repaired map on both sides.
    const ref<ANY> tiles_before = deep_twin(std::static_pointer_cast<ANY>(c_.tile_map()));
    const ref<ANY> terrain_before = deep_twin(std::static_pointer_cast<ANY>(c_.terrain_map()));
    const ref<ANY> resources_before = deep_twin(std::static_pointer_cast<ANY>(c_.resource_map()));
    c_.set_tile_map(file<MAP<ref<TILE>>>(data_files::tile_map));
    // The window has a current map of its own. If it is this layer, it must be pointed at the new
    // object or it would stay on the replaced one; the next four map steps do the same.
    if (w_.menu_checked(40026)) w_.set_current_map(c_.tile_map());
    w_.verify_integrity_of_tile_map();
    w_.verify_integrity_of_river_map();
    w_.verify_integrity_of_terrain_map();
    w_.verify_integrity_of_resource_map();
    w_.verify_integrity_of_unit_map();
    w_.verify_integrity_of_weather_map();
    w_.reset_stamps_of_changed_layers(!deep_equal(tiles_before, c_.tile_map()),
                                      !deep_equal(terrain_before, c_.terrain_map()),
                                      !deep_equal(resources_before, c_.resource_map()));
  }
  void river_map() {
    c_.set_river_map(file<MAP<ref<TERRAIN>>>(data_files::river_map));
    if (w_.menu_checked(40027)) w_.set_current_map(c_.river_map());
    verify_layers_below();
  }
  void terrain_map() {
    // A reference is enough here, since this step puts another map in place instead of altering
    // the former one.
    const ref<ANY> terrain_before = c_.terrain_map();
    c_.set_terrain_map(file<MAP<ref<TERRAIN>>>(data_files::terrain_map));
    if (w_.menu_checked(40028)) w_.set_current_map(c_.terrain_map());
    verify_layers_below();
    // The partisan script names terrain positions as the tile map's do.
    if (!deep_equal(terrain_before, c_.terrain_map())) w_.reset_stamps_of_changed_layers(false, true, false);
  }
  void resource_map() {
    // If ticked, the new research must be in place before the resource research values are checked
    // below; otherwise the research the countries already have counts.
    if (has(data_files::research)) research();
    const ref<ANY> resources_before = c_.resource_map();
    c_.set_resource_map(file<MAP<ref<RESOURCE>>>(data_files::resource_map));
    if (w_.menu_checked(40029)) w_.set_current_map(c_.resource_map());
    verify_layers_below();
    w_.verify_integrity_of_weather_map();
    w_.verify_integrity_of_resource_research_values();
    // Both lists are set anew for the new resource map. Ticked capitals and industrial files
    // follow later in run(), so they go in after this.
    w_.set_capitals_list();
    w_.set_industrial_centers_list();
    if (!deep_equal(resources_before, c_.resource_map())) w_.reset_stamps_of_changed_layers(false, false, true);
  }
  void unit_map() {
    if (has(data_files::cost)) cost();
    if (has(data_files::combat)) combat();
    if (has(data_files::research)) research();
    c_.set_unit_map(file<MAP<ref<UNIT>>>(data_files::unit_map));
    if (w_.menu_checked(40030)) w_.set_current_map(c_.unit_map());
    w_.wipe_out_initial_units();
    verify_layers_below();
    w_.verify_integrity_of_weather_map();
    w_.verify_integrity_of_unit_cost_values();
    w_.verify_integrity_of_unit_combat_target_info();
    w_.verify_integrity_of_unit_research_values();
    w_.verify_mirror_status_of_unit_map();
    // Comes last because the build limits may not be lower than the number of units on the map,
    // which the steps above can still change.
    w_.verify_integrity_of_unit_build_info();
  }
  void weather_map() {
    // The new zones have to be there before the check, or the weather map would be measured
    // against the old ones.
    if (has(data_files::weather_zones)) weather_zones();
    c_.set_weather_map(file<MAP<std::int32_t>>(data_files::weather_map));
    w_.verify_integrity_of_weather_map();
  }
  void campaign_data() {
    const auto r = file<CAMPAIGN_DATA_STRUCT>(data_files::campaign_data);
    c_.set_date(r->date());
    // This compares references. If the file has one object for both dates, the end date gets its
    // own copy, so that changing one date in place cannot move the other.
    c_.set_end_date(r->end_date() == r->date() ? deep_twin(r->end_date()) : r->end_date());
    c_.set_description(r->description());
    // Only a centre on the map; negative coordinates lie outside it too.
    const MAP_POSITION& centre = must(r->center_position());
    // On a 60 by 40 map x runs from 0 to 59 and y from 0 to 39; a centre at (60, 10) is passed
    // over and the campaign keeps the one it has.
    if (centre.x() >= 0 && centre.x() < w_.map_width() && centre.y() >= 0 && centre.y() < w_.map_height())
      c_.set_center_position(r->center_position());
    c_.set_axis_turn(r->axis_turn());
    c_.set_scenario(r->scenario());
  }
  void advanced() {
    const auto r = file<ADVANCED_DATA_STRUCT>(data_files::advanced);
    c_.set_objectives(r->objectives());
    c_.set_borders(r->borders());
    c_.set_research(r->research());
    c_.set_diplomacy(r->diplomacy());
    c_.set_purchases(r->purchases());
    c_.set_unit_placement_variation(r->unit_placement_variation());
    c_.set_reinforcement(r->reinforcement());
    c_.set_elite_reinforcement(r->elite_reinforcement());
    c_.set_upgrades(r->upgrades());
    c_.set_operational_movement(r->operational_movement());
    c_.set_transports(r->transports());
    c_.set_amphibious_transports(r->amphibious_transports());
    c_.set_disbanding(r->disbanding());
    c_.set_rebasing(r->rebasing());
    c_.set_railheads(r->railheads());
    c_.set_consumable_diplomacy_chits(r->consumable_diplomacy_chits());
    c_.set_consumable_research_chits(r->consumable_research_chits());
  }

  // Nothing is undone here: an exception leaves the earlier steps applied and passes through
  // apply() to on_ok().
  void run() {
    if (has(data_files::flags)) flags();
    if (has(data_files::status)) status();
    if (has(data_files::orientation)) orientation();
    if (has(data_files::modifiers)) modifiers();
    if (has(data_files::tile_map)) tile_map();
    if (has(data_files::river_map)) river_map();
    if (has(data_files::terrain_map)) terrain_map();
    if (has(data_files::resource_map)) resource_map();
    if (has(data_files::unit_map)) unit_map();
    if (has(data_files::weather_map)) weather_map();
    if (has(data_files::capitals)) {
      capitals();
      w_.set_capitals_list();
      w_.set_industrial_centers_list();
      verify_position_lists();
    }
    // Has to follow the capitals, whose branch also sets the industrial centres list; the imported
    // centres then go in last.
    if (has(data_files::industrial)) {
      industrial();
      verify_position_lists();
    }
    if (has(data_files::build)) {
      // Set early for the build check below; the production branch further down sets the lists
      // again and adds the other checks.
      if (has(data_files::production)) production();
      build();
      w_.verify_integrity_of_unit_build_info();
    }
    // Costs and delays are written into the build record, so an imported record has to be in place
    // first. That is also why costs already written in unit_map() are written again.
    if (has(data_files::cost)) cost();
    if (has(data_files::delay)) delay();
    if (has(data_files::combat)) {
      combat();
      w_.verify_integrity_of_unit_combat_target_info();
      w_.verify_integrity_of_unit_research_values();
    }
    // The maps may not be among the ticked files, so the resources and units already in the
    // campaign are checked against the new research here.
    if (has(data_files::research)) {
      research();
      w_.verify_integrity_of_resource_research_values();
      w_.verify_integrity_of_unit_research_values();
    }
    if (has(data_files::diplomacy)) diplomacy();
    // Repeats the cost, combat target, research and build checks of unit_map(), since new
    // production lists can arrive without a new unit map.
    if (has(data_files::production)) {
      production();
      w_.verify_integrity_of_unit_cost_values();
      w_.verify_integrity_of_unit_combat_target_info();
      w_.verify_integrity_of_unit_research_values();
      w_.verify_integrity_of_unit_build_info();
    }
    if (has(data_files::campaign_data)) campaign_data();
    if (has(data_files::advanced)) advanced();
    // Also covers zones imported without a weather map; with one, weather_map() has already set
    // them.
    if (has(data_files::weather_zones)) {
      weather_zones();
      // Zones that the new list lacks leave the weather layer as well.
      w_.verify_integrity_of_weather_map();
    }
    if (has(data_files::economy)) c_.set_economy(file<ECONOMY>(data_files::economy));
    if (has(data_files::terrain_defence))
      c_.set_terrain_defence_list(file<GAME_LIST<ref<TERRAIN_STRUCT>>>(data_files::terrain_defence));
    if (has(data_files::resource_mpp))
      c_.set_resource_mpp_list(file<GAME_LIST<std::int32_t>>(data_files::resource_mpp));
    // Of the four tables set from the economy on, only the movement costs are followed by a check.
    if (has(data_files::movement_cost)) {
      c_.set_movement_cost_list(file<GAME_LIST<std::int32_t>>(data_files::movement_cost));
      w_.verify_integrity_of_movement_cost_values();
    }
  }

 private:
  MAIN_WINDOW& w_;
  CAMPAIGN& c_;
  const std::map<int, ref<ANY>>& files_;

  // Leaves out the tile map, which is checked only in its own step, and the weather map, which the
  // resource and unit steps add themselves.
  void verify_layers_below() {
    w_.verify_integrity_of_river_map();
    w_.verify_integrity_of_terrain_map();
    w_.verify_integrity_of_resource_map();
    w_.verify_integrity_of_unit_map();
  }
  // Checks both lists whichever of the two was imported.
  void verify_position_lists() {
    w_.verify_integrity_of_capitals_list();
    w_.verify_integrity_of_industrial_centers_list();
  }
};

}  // namespace

void IMPORT_DATA_DIALOG::apply(const std::map<int, ref<ANY>>& files) {
  IMPORT_RUN run(main_window(), *campaign_, files);
  run.run();
}

}  // namespace qv7::editor
