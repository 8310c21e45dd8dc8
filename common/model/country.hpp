/*
 * Holds the state of one country behind getters and setters, with its larger tables and lists kept
 * as references to separate objects. An object starts with null references and zeros, so make or
 * loading must fill it before the rules use it. Rule numbers are encoded when set and decoded when
 * read. Alignment and activation are special: their setters also report the write to
 * OBJECT_WRITES, because connection maps are built from them. The other setters only store, so
 * related fields are kept in step by the caller.
 */
#pragma once
// COUNTRY: one of the 45 countries of a campaign: its political state, its
// production points and rule modifiers (held scrambled), its tables, its
// capitals, industrial centres, initial units and production queue.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"
#include "common/core/write_count.hpp"
#include "common/model/build_flag_constants.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/scorched_earth_flag_constants.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

// Declarations are enough here because these types are handled only through ref. Code that looks
// inside a record or list must include its full header.
template <class T> class ARRAY;
template <class T> class LINKED_LIST;
class LOSSES_STRUCT;
class UNIT_BUILD_STRUCT;
class RESEARCH;
class DIPLOMACY;
class COMBAT_TARGET_STRUCT;
class MAP_POSITION;
class DATA_MAP_ENTRY;
class PRODUCTION_STRUCT;

// The constant classes are bases so that their names can be used directly, as in COUNTRY::uk_id. A
// name that appears in two of them would become ambiguous here.
class COUNTRY : public ANY,
                public COUNTRY_ID_CONSTANTS,
                public UNIT_ID_CONSTANTS,
                public RESOURCE_ID_CONSTANTS,
                public POLITICAL_ALIGNMENT_CONSTANTS,
                public BUILD_FLAG_CONSTANTS,
                public SCORCHED_EARTH_FLAG_CONSTANTS,
                public E {
 public:
  // Upper limit applied by set_mpp; larger amounts are cut to it, and the excess is lost.
  static constexpr std::int32_t highest_mpp = 9999;
  // Bounds of combat_target_info.
  static constexpr std::int32_t first_combat_target = 0;
  static constexpr std::int32_t last_combat_target = 22;

  COUNTRY() = default;
  // A new country with the given id and alignment and records and lists of
  // its own: new losses, build table, research and diplomacy, an empty
  // combat table 0 to 22, four empty lists that search by value, and the
  // empty user name. Everything else is 0 or false.
  void make(std::int32_t new_id, std::int32_t new_alignment);

  const ref<LOSSES_STRUCT>& losses() const { return losses_; }
  // The record and list setters take the reference as given, null included. The rules use these
  // parts without testing them, so pass a real object.
  void set_losses(const ref<LOSSES_STRUCT>& value) { losses_ = value; }
  const ref<UNIT_BUILD_STRUCT>& unit_build_info() const { return unit_build_info_; }
  void set_unit_build_info(const ref<UNIT_BUILD_STRUCT>& value) { unit_build_info_ = value; }
  const ref<RESEARCH>& research() const { return research_; }
  void set_research(const ref<RESEARCH>& value) { research_ = value; }
  const ref<DIPLOMACY>& diplomacy() const { return diplomacy_; }
  void set_diplomacy(const ref<DIPLOMACY>& value) { diplomacy_ = value; }
  const ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>& combat_target_info() const { return combat_target_info_; }
  // A replacement table needs the bounds 0 to 22, since loading checks the stored table against
  // them.
  void set_combat_target_info(const ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>& value) { combat_target_info_ = value; }
  const ref<LINKED_LIST<ref<MAP_POSITION>>>& capitals_list() const { return capitals_list_; }
  // A new list brings its own way of comparing. Call compare_objects() on it if searches should go
  // by value, as in the lists that make creates.
  void set_capitals_list(const ref<LINKED_LIST<ref<MAP_POSITION>>>& value) { capitals_list_ = value; }
  const ref<LINKED_LIST<ref<MAP_POSITION>>>& industrial_centers_list() const { return industrial_centers_list_; }
  void set_industrial_centers_list(const ref<LINKED_LIST<ref<MAP_POSITION>>>& value) { industrial_centers_list_ = value; }
  const ref<LINKED_LIST<ref<DATA_MAP_ENTRY>>>& initial_units_list() const { return initial_units_list_; }
  // The parameter is a LINKED_LIST, while make supplies a GAME_LIST; code that needs the latter's
  // extra members cannot reach them through this type.
  void set_initial_units_list(const ref<LINKED_LIST<ref<DATA_MAP_ENTRY>>>& value) { initial_units_list_ = value; }
  const ref<LINKED_LIST<ref<PRODUCTION_STRUCT>>>& production_list() const { return production_list_; }
  void set_production_list(const ref<LINKED_LIST<ref<PRODUCTION_STRUCT>>>& value) { production_list_ = value; }
  // A country's own text; set_user_name keeps a copy.
  const std::string& user_name() const { return user_name_; }
  void set_user_name(const std::string& value) { user_name_ = value; }
  bool human() const { return human_; }
  void set_human(bool value) { human_ = value; }
  bool surrendered() const { return surrendered_; }
  void set_surrendered(bool value) { surrendered_ = value; }
  bool surrendered_once() const { return surrendered_once_; }
  // Separate from surrendered: neither setter touches the other flag, so the caller decides about
  // both.
  void set_surrendered_once(bool value) { surrendered_once_ = value; }
  bool prepared_for_war() const { return prepared_for_war_; }
  void set_prepared_for_war(bool value) { prepared_for_war_ = value; }
  bool annexed() const { return annexed_; }
  void set_annexed(bool value) { annexed_ = value; }
  bool cooperative() const { return cooperative_; }
  void set_cooperative(bool value) { cooperative_ = value; }
  bool mirrored_units() const { return mirrored_units_; }
  void set_mirrored_units(bool value) { mirrored_units_ = value; }
  // The country's own id, equal to its index in the campaign's country array.
  std::int32_t id() const { return id_; }
  // Does not move the country within the campaign's array, so the caller must keep id and index
  // equal. A new id can also change the result of units_controller().
  void set_id(std::int32_t value) { id_ = value; }
  // The high-water mark of the country's worth since the game began, which
  // sets the plunder when it surrenders: 0 in a campaign, raised every turn.
  std::int32_t maximum_surrender_mpp() const { return maximum_surrender_mpp_; }
  // Stores lower values as well. To keep a high-water mark, the caller must compare with the old
  // value first.
  void set_maximum_surrender_mpp(std::int32_t value) { maximum_surrender_mpp_ = value; }
  std::int32_t parent_id() const { return parent_id_; }
  void set_parent_id(std::int32_t value) { parent_id_ = value; }
  // The country that commands this country's units: a major power its own,
  // also one without land whose parent is 0; a minor its parent.
  std::int32_t units_controller() const {
    // Germany, id 5, gives 5 whatever its parent is; Poland, id 33, with parent 1 gives 1. Ids 0
    // and 7 are not major either, so they give the parent too.
    return COUNTRY_ID_CONSTANTS::is_major_country_id(id_) ? id_ : parent_id_;
  }
  std::int32_t allied_parent_id() const { return allied_parent_id_; }
  // The allied and axis parents are kept apart from parent_id, and units_controller() does not
  // look at them.
  void set_allied_parent_id(std::int32_t value) { allied_parent_id_ = value; }
  std::int32_t axis_parent_id() const { return axis_parent_id_; }
  void set_axis_parent_id(std::int32_t value) { axis_parent_id_ = value; }
  std::int32_t occupier_id() const { return occupier_id_; }
  void set_occupier_id(std::int32_t value) { occupier_id_ = value; }
  std::int32_t alignment() const { return alignment_; }
  // The naval connection maps read every country's alignment.
  void set_alignment(std::int32_t value) {
    alignment_ = value;
    // Notes a write even when the value is the same as before. Code that changes the alignment
    // should come through here, so that the change is reported.
    OBJECT_WRITES::note(this);
  }
  std::int32_t build_flag() const { return build_flag_; }
  void set_build_flag(std::int32_t value) { build_flag_ = value; }
  std::int32_t scorched_earth_flag() const { return scorched_earth_flag_; }
  void set_scorched_earth_flag(std::int32_t value) { scorched_earth_flag_ = value; }
  // Production points in hand; set_mpp stores at most 9999, with no lower bound.
  std::int32_t mpp() const { return decode_integer(mpp_e_); }
  // 9999 is stored as it is, 10500 becomes 9999 and -40 stays -40. The limit is applied before
  // encoding, because it is a limit on the plain number.
  void set_mpp(std::int32_t value) { mpp_e_ = encode_integer(value > highest_mpp ? highest_mpp : value); }
  std::int32_t industrial_modifier() const { return decode_integer(industrial_modifier_e_); }
  // No limit is applied here or in the encoded setters below; the caller keeps the value in range.
  void set_industrial_modifier(std::int32_t value) { industrial_modifier_e_ = encode_integer(value); }
  std::int32_t activation() const { return decode_integer(activation_e_); }
  // The special land connection map reads every country's activation.
  void set_activation(std::int32_t value) {
    activation_e_ = encode_integer(value);
    // Passes this object as the source of the write, just as set_alignment does.
    OBJECT_WRITES::note(this);
  }
  std::int32_t max_occupational_efficiency() const { return decode_integer(max_occupational_efficiency_e_); }
  void set_max_occupational_efficiency(std::int32_t value) { max_occupational_efficiency_e_ = encode_integer(value); }
  std::int32_t build_penalty() const { return decode_integer(build_penalty_e_); }
  void set_build_penalty(std::int32_t value) { build_penalty_e_ = encode_integer(value); }
  std::int32_t fortification_delay() const { return decode_integer(fortification_delay_e_); }
  void set_fortification_delay(std::int32_t value) { fortification_delay_e_ = encode_integer(value); }
  std::int32_t max_hq_attachments() const { return decode_integer(max_hq_attachments_e_); }
  void set_max_hq_attachments(std::int32_t value) { max_hq_attachments_e_ = encode_integer(value); }
  std::int32_t max_hq_attachment_range() const { return decode_integer(max_hq_attachment_range_e_); }
  void set_max_hq_attachment_range(std::int32_t value) { max_hq_attachment_range_e_ = encode_integer(value); }
  std::int32_t repurchase_percentage() const { return decode_integer(repurchase_percentage_e_); }
  void set_repurchase_percentage(std::int32_t value) { repurchase_percentage_e_ = encode_integer(value); }
  std::int32_t rebuild_length_percentage() const { return decode_integer(rebuild_length_percentage_e_); }
  void set_rebuild_length_percentage(std::int32_t value) { rebuild_length_percentage_e_ = encode_integer(value); }

  // Compares every member in turn. Records and lists are compared with the == of ref, and encoded
  // numbers in their held form.
  bool operator==(const COUNTRY&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // The nine references are null in a default-constructed country.
  ref<LOSSES_STRUCT> losses_;
  ref<UNIT_BUILD_STRUCT> unit_build_info_;
  ref<RESEARCH> research_;
  ref<DIPLOMACY> diplomacy_;
  ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>> combat_target_info_;
  ref<LINKED_LIST<ref<MAP_POSITION>>> capitals_list_;
  ref<LINKED_LIST<ref<MAP_POSITION>>> industrial_centers_list_;
  ref<LINKED_LIST<ref<DATA_MAP_ENTRY>>> initial_units_list_;
  ref<LINKED_LIST<ref<PRODUCTION_STRUCT>>> production_list_;
  std::string user_name_;
  bool human_ = false;
  bool surrendered_ = false;
  bool surrendered_once_ = false;
  bool prepared_for_war_ = false;
  bool annexed_ = false;
  bool cooperative_ = false;
  bool mirrored_units_ = false;
  std::int32_t id_ = 0;
  // The plunder mark is a plain number, unlike the encoded production points below.
  std::int32_t maximum_surrender_mpp_ = 0;
  // The parent and occupier ids start at 0, which as a country id is the sea and so means no
  // country.
  std::int32_t parent_id_ = 0;
  std::int32_t allied_parent_id_ = 0;
  std::int32_t axis_parent_id_ = 0;
  std::int32_t occupier_id_ = 0;
  std::int32_t alignment_ = 0;
  std::int32_t build_flag_ = 0;
  std::int32_t scorched_earth_flag_ = 0;
  // The fields ending in _e_ hold encoded numbers. Read and write them through the accessors;
  // arithmetic on the raw field would work on the wrong number.
  std::int32_t mpp_e_ = 0;
  std::int32_t industrial_modifier_e_ = 0;
  std::int32_t activation_e_ = 0;
  // The attribute lets this member take no space of its own if its type is empty. It is not part
  // of the stored data.
  [[no_unique_address]] OBJECT_WRITES activation_writes_;
  std::int32_t max_occupational_efficiency_e_ = 0;
  std::int32_t build_penalty_e_ = 0;
  std::int32_t fortification_delay_e_ = 0;
  std::int32_t max_hq_attachments_e_ = 0;
  std::int32_t max_hq_attachment_range_e_ = 0;
  std::int32_t repurchase_percentage_e_ = 0;
  // A field added to this class must also be entered in serialize, or it will be lost on saving.
  std::int32_t rebuild_length_percentage_e_ = 0;
};

}  // namespace qv7
