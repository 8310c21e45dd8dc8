// Setting the rules object up for a game.

#include "common/rules/game_engine.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/offensive_defensive_power_struct.hpp"
#include "common/model/resource_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "platform/core/clock.hpp"

namespace qv7 {

namespace {

// The prototype files hold lists of map objects; the rules keep them as
// lists of their own kind, in file order. A file that is missing, of
// another form, or holds an object of another kind gives Void.
template <class T>
ref<GAME_LIST<ref<T>>> prototype_list(const ref<ANY>& stored) {
  // GAME_LIST of GAME_OBJECT and GAME_LIST of T are unrelated types to the cast, however T is
  // derived. A list of general objects is therefore rebuilt entry by entry, while one already of
  // the wanted kind is handed back as it is.
  const auto objects = std::dynamic_pointer_cast<GAME_LIST<ref<GAME_OBJECT>>>(stored);
  if (!objects) return std::dynamic_pointer_cast<GAME_LIST<ref<T>>>(stored);
  auto typed = std::make_shared<GAME_LIST<ref<T>>>();
  for (const ref<GAME_OBJECT>& object : objects->items()) {
    const auto item = std::dynamic_pointer_cast<T>(object);
    // An empty entry fails the cast just as a foreign one does, so either rejects the whole list
    // and the part copied so far is dropped.
    if (!item) return nullptr;
    typed->extend(item);
  }
  return typed;
}

}  // namespace

// Sets the members in dependency order: campaign_ has to be in place before make_working_tables(),
// which takes the grid size from its tile map.
void GAME_ENGINE::make(const ref<CAMPAIGN>& campaign, const ref<OPTIONS>& options,
                       const std::string& execution_path) {
  campaign_ = campaign;
  options_ = options;
  execution_path_ = execution_path;

  unit_sprite_data_list_ = prototype_list<UNIT>(retrieve_stored_object(execution_path + "Snf\\unit.snf"));
  resource_sprite_data_list_ =
      prototype_list<RESOURCE>(retrieve_stored_object(execution_path + "Snf\\resource.snf"));
  make_working_tables();
  const plat::LocalTime now = plat::local_now();
  seed_random(random_seed_of(now.hour, now.minute, now.second));
}

// Sets this object up from another one without reading the prototype files or the clock. The
// caller supplies the campaign; the options are twinned deeply, so a later change to them on one
// side does not show on the other.
void GAME_ENGINE::make_twin_of(const GAME_ENGINE& other, const ref<CAMPAIGN>& campaign) {
  campaign_ = campaign;
  options_ = deep_twin(other.options_);
  execution_path_ = other.execution_path_;
  // The prototypes are only ever copied from.
  unit_sprite_data_list_ = other.unit_sprite_data_list_;
  resource_sprite_data_list_ = other.resource_sprite_data_list_;
  make_working_tables();
  // make_working_tables() leaves the connection maps alone, so they come from the other object.
  // The tables take their size from the campaign passed in, so its grid must match the one these
  // maps were made for.
  land_connection_map_ = deep_twin(other.land_connection_map_);
  naval_connection_map_ = deep_twin(other.naval_connection_map_);
  rnd_ = other.rnd_;
}

// Replaces the working tables with new ones, so whatever an earlier call had gathered in them is
// gone.
void GAME_ENGINE::make_working_tables() {
  const auto& tiles = must(campaign_->tile_map());
  map_width_ = tiles.width();
  map_height_ = tiles.height();

  resource_info_array_ = std::make_shared<ARRAY<ref<RESOURCE_STRUCT>>>(1, 45);
  military_strength_info_array_ = std::make_shared<ARRAY<ref<MILITARY_STRENGTH_STRUCT>>>(1, 45);

  // Reads the width and height through this when it is called, so both must be set beforehand.
  // Each call makes a separate map, so writing one never shows in another.
  auto real_map = [this] {
    auto m = std::make_shared<MAP<float>>();
    m->make(map_width_, map_height_);
    return m;
  };
  offensive_power_map_ = real_map();
  defensive_power_map_ = real_map();
  tactical_land_threat_map_ = real_map();
  tactical_air_threat_map_ = real_map();
  tactical_naval_threat_map_ = real_map();
  tactical_land_defence_map_ = real_map();
  tactical_air_defence_map_ = real_map();
  tactical_naval_defence_map_ = real_map();

  auto sorted_list = [] {
    auto l = std::make_shared<POSITION_LIST>();
    l->compare_objects();
    return l;
  };
  sorted_offensive_land_unit_list_ = sorted_list();
  sorted_defensive_land_unit_list_ = sorted_list();
  sorted_offensive_naval_unit_list_ = sorted_list();
  sorted_defensive_naval_unit_list_ = sorted_list();
  sorted_threatened_city_by_land_list_ = sorted_list();
  sorted_threatened_city_by_air_list_ = sorted_list();
  sorted_threatened_city_by_naval_list_ = sorted_list();
  sorted_threatened_port_by_land_list_ = sorted_list();
  sorted_threatened_port_by_air_list_ = sorted_list();
  sorted_threatened_port_by_naval_list_ = sorted_list();

  total_offensive_power_info_array_ = std::make_shared<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>>(1, 6);
  total_defensive_power_info_array_ = std::make_shared<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>>(1, 6);

  active_convoy_event_list_ = std::make_shared<LINKED_LIST<ref<CONVOY_EVENT>>>();
  active_convoy_event_path_list_ = std::make_shared<LINKED_LIST<ref<POSITION_LIST>>>();
  // Only the two path lists are switched with compare_objects(); the event lists stay as
  // constructed.
  active_convoy_event_path_list_->compare_objects();
  inactive_convoy_event_list_ = std::make_shared<LINKED_LIST<ref<CONVOY_EVENT>>>();
  inactive_convoy_event_path_list_ = std::make_shared<LINKED_LIST<ref<POSITION_LIST>>>();
  inactive_convoy_event_path_list_->compare_objects();
}

}  // namespace qv7
