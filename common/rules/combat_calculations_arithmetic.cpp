/*
 * Turns plain combat numbers into losses, readiness, morale, entrenchment and experience, with no
 * campaign access and no state kept between calls. An estimate starts from the values looked up by
 * target type and the adjusted readiness, becomes a rounded base loss, and then passes through the
 * finished loss routines for terrain, weather and surprise. The actual loss routines add a random
 * draw to that estimate, and strength_after_loss applies the outcome. Order matters along this
 * path, because rounding and integer halving happen between steps. Base losses may be negative,
 * and only the later routines bring them up to 0.
 */
#include <algorithm>
#include <cmath>

#include "common/core/numeric.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/target_type_constants.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "common/rules/combat_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using ZONE = WEATHER_ZONE_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;
using SECONDARY = SECONDARY_SEASONAL_EFFECTS_CONSTANTS;
using TARGET = TARGET_TYPE_CONSTANTS;
}  // namespace

// The info is the defender's and the type is the attacker's. The value returned matters beyond the
// loss formula, since a 0 makes both the finished and the actual attacker loss 0.
std::int32_t COMBAT_CALCULATIONS::defence_value_against(const COMBAT_TARGET_STRUCT& info,
                                                        std::int32_t attacker_target_type) {
  switch (attacker_target_type) {
    case TARGET::soft_target: return info.sd();
    case TARGET::tank_target: return info.td();
    case TARGET::air_target: return info.ad();
    case TARGET::bomber_target: return info.bd();
    case TARGET::naval_target: return info.nd();
    case TARGET::naval_carrier_target: return info.cd();
    case TARGET::submarine_target: return info.ud();
    default: return 0;
  }
}

// Mirror of defence_value_against, with the attacker's info and the defender's type. A 0 here does
// not rule out a loss: in defender_base_loss an attack value of 0 with experience 3 and readiness
// 1 still gives X = 1.
std::int32_t COMBAT_CALCULATIONS::attack_value_against(const COMBAT_TARGET_STRUCT& info,
                                                       std::int32_t defender_target_type) {
  switch (defender_target_type) {
    case TARGET::soft_target: return info.sa();
    case TARGET::tank_target: return info.ta();
    case TARGET::air_target: return info.aa();
    case TARGET::bomber_target: return info.ba();
    case TARGET::naval_target: return info.na();
    case TARGET::naval_carrier_target: return info.ca();
    case TARGET::submarine_target: return info.ua();
    default: return 0;
  }
}

// The result replaces the caller's bonus and is not added to it, so passing the bonus held so far
// as current lets an unlisted type leave it as it was.
std::int32_t COMBAT_CALCULATIONS::defence_bonus_against(const TERRAIN_STRUCT& entry,
                                                        std::int32_t attacker_target_type,
                                                        std::int32_t current) {
  switch (attacker_target_type) {
    case TARGET::soft_target: return entry.sdb();
    case TARGET::tank_target: return entry.tdb();
    case TARGET::air_target: return entry.adb();
    case TARGET::bomber_target: return entry.bdb();
    case TARGET::naval_target: return entry.ndb();
    case TARGET::naval_carrier_target: return entry.cdb();
    case TARGET::submarine_target: return entry.udb();
    default: return current;
  }
}

// A single bonus other than -1 is enough to make the terrain ordinary, so changing one of the
// seven values in the data also switches off the halving in finished_defender_loss.
bool COMBAT_CALCULATIONS::hampering_terrain(const TERRAIN_STRUCT& entry) {
  return entry.sdb() == -1 && entry.tdb() == -1 && entry.adb() == -1 && entry.bdb() == -1 &&
         entry.ndb() == -1 && entry.cdb() == -1 && entry.udb() == -1;
}

// Directions run clockwise from 0 straight up, with the even ones along the row or column and the
// odd ones diagonal. Only the offset and the parity of from_x count; the map's edges are not
// looked at.
std::int32_t COMBAT_CALCULATIONS::direction_to_neighbour(std::int32_t from_x, std::int32_t from_y,
                                                         std::int32_t to_x, std::int32_t to_y) {
  const std::int32_t dx = to_x - from_x;
  const std::int32_t dy = to_y - from_y;
  // The same tile, with both offsets 0, also ends in -1 here.
  if (dx == 0) {
    if (dy == -1) return 0;
    if (dy == 1) return 4;
    return -1;
  }
  // Tiles of one row that touch lie two columns apart, because the column between them is shifted
  // by half a row.
  if (dy == 0 && dx == 2) return 2;
  if (dy == 0 && dx == -2) return 6;
  // One column across: the neighbours above and below are shifted by half a
  // row, upwards from an even column and downwards from an odd one.
  const std::int32_t upper = (from_x & 1) == 0 ? -1 : 0;
  // From (4, 5), an even column, (5, 4) is direction 1 and (5, 5) is direction 3. From (5, 5), an
  // odd column, (6, 5) is direction 1 and (6, 6) is direction 3.
  if (dx == 1) {
    if (dy == upper) return 1;
    if (dy == upper + 1) return 3;
  } else if (dx == -1) {
    if (dy == upper) return 7;
    if (dy == upper + 1) return 5;
  }
  return -1;
}

// Strength 10 gives 30 x 0.0333 = 1.0. The product is formed in double and narrowed once at the
// end, so rearranging it can change the last bit of the factor.
float COMBAT_CALCULATIONS::resource_readiness_factor(std::int32_t resource_strength) {
  return static_cast<float>(static_cast<double>(resource_strength * 3) * 0.03333333333333333);
}

// The adjustments multiply one another: a factor of 1.0 with all three set goes to 1.25, then
// 1.875, then 1.40625.
float COMBAT_CALCULATIONS::adjusted_attacker_readiness(float readiness_factor,
                                                       bool ready_land_attacker,
                                                       bool transport_target,
                                                       bool surprise_attack) {
  float ra = readiness_factor;
  if (ready_land_attacker) ra = ra * 1.25f;
  if (transport_target) ra = ra * 1.5f;
  if (surprise_attack) ra = ra - 0.25f * ra;
  return ra;
}

// With defence 4, both experiences 3 and both readiness factors 1, the loss is (4 + 1) - 1 = 4, or
// 4 - 1 = 3 when the defender's experience does not count. A strong attacker can push the result
// below 0, which is left for finished_attacker_loss to handle.
std::int32_t COMBAT_CALCULATIONS::attacker_base_loss(std::int32_t defence_value,
                                                     float defender_readiness,
                                                     float attacker_experience,
                                                     float attacker_readiness,
                                                     bool defender_experience_counts,
                                                     float defender_experience) {
  const float d = static_cast<float>(defence_value);
  const float held = defender_experience_counts ? (d + defender_experience / 3.0f) * defender_readiness
                                                : d * defender_readiness;
  return round_half_away(held - attacker_experience * attacker_readiness / 3.0f);
}

// The kind decides which of the defender's values reduce X; the others are ignored even when
// passed. Attack 5 with experience 3 and readiness 1 gives X = 6, the figure used in the examples
// below.
std::int32_t COMBAT_CALCULATIONS::defender_base_loss(DEFENDER_KIND kind,
                                                     std::int32_t attack_value,
                                                     float attacker_experience,
                                                     float attacker_readiness,
                                                     float defender_readiness,
                                                     float defender_experience,
                                                     std::int32_t bonus,
                                                     std::int32_t entrenchment) {
  const float x = (static_cast<float>(attack_value) + attacker_experience / 3.0f) * attacker_readiness;
  const float rd = defender_readiness;
  const float b = static_cast<float>(bonus);
  const float e = static_cast<float>(entrenchment);
  switch (kind) {
    // Only readiness is subtracted, so bonus and entrenchment have no effect for a resource: 6 - 1
    // = 5.
    case DEFENDER_KIND::resource:
      return round_half_away(x - rd);
    // Terrain and entrenchment give no cover here; defender experience 3 at readiness 1 takes off
    // 1, leaving 5.
    case DEFENDER_KIND::land_intercepted:
    case DEFENDER_KIND::naval_intercepted:
      return round_half_away(x - defender_experience * rd / 3.0f);
    // Entrenchment 2 and bonus 1 at readiness 1 leave 6 - 3 = 3, whatever the defender's
    // experience.
    case DEFENDER_KIND::land_plain:
      return round_half_away(x - (e + b) * rd);
    // The same defender with experience 3 is reduced by one more: 6 - (1 + 2 + 1) = 2.
    case DEFENDER_KIND::land:
      return round_half_away(x - rd * (b + e + defender_experience / 3.0f));
    // The extra point is added after rounding, so it is a whole strength point whatever the
    // readiness.
    case DEFENDER_KIND::transport:
      return round_half_away(x - rd) + 1;
    // As for land but without entrenchment: bonus 1 and experience 3 leave 6 - 2 = 4.
    case DEFENDER_KIND::naval:
      return round_half_away(x - rd * (b + defender_experience / 3.0f));
  }
  return 0;
}

// Adjacent tiles at distance 1 give 0, and each further step takes a point off the estimate.
std::int32_t COMBAT_CALCULATIONS::rockets_distance_adjustment(std::int32_t attacker_x,
                                                              std::int32_t attacker_y,
                                                              std::int32_t defender_x,
                                                              std::int32_t defender_y) {
  const double rows = static_cast<double>(attacker_y - defender_y);
  // Two columns count as one step. From (7, 3) to (2, 6) the 5 columns become 3, so with 3 rows
  // the distance is about 4.24, rounded to 4, and the adjustment is -3. The ceiling goes towards
  // positive infinity, so -5 columns become -2.
  const double columns = std::ceil(static_cast<double>(attacker_x - defender_x) / 2.0);
  const std::int32_t r = round_half_away(std::sqrt(rows * rows + columns * columns));
  return 1 - r;
}

// A loss of 8 becomes 6. A negative loss moves towards 0 and stays for the caller to clamp.
std::int32_t COMBAT_CALCULATIONS::surprised_attacker_loss(std::int32_t loss) {
  const double l = static_cast<double>(loss);
  return round_half_away(l - l * 0.25);
}

// A loss of 8 becomes 10, while a negative one moves further from 0.
std::int32_t COMBAT_CALCULATIONS::surprised_defender_loss(std::int32_t loss) {
  return round_half_away(static_cast<double>(loss) * 1.25);
}

std::string COMBAT_CALCULATIONS::defence_bonus_text(std::int32_t bonus) {
  return "(+" + std::to_string(bonus) + ")";
}

// Only the upper end is bounded: 4.9 plus 0.2 gives 5.0.
float COMBAT_CALCULATIONS::capped_experience(float experience, float gain) {
  const float raised = experience + gain;
  return raised >= 5.0f ? 5.0f : raised;
}

float COMBAT_CALCULATIONS::morale_loss_factor(std::int32_t attacker_id,
                                              std::int32_t defender_target_type) {
  if (defender_target_type != TARGET::soft_target && defender_target_type != TARGET::tank_target) return 0.0f;
  if (attacker_id == U::rockets_id || attacker_id == U::air_fleet_id) return 0.3f;
  // The range test depends on the ids from bombers to carrier being consecutive; an id inserted
  // between them would also get 0.15.
  if (attacker_id >= U::bombers_id && attacker_id <= U::carrier_id) return 0.15f;
  return 0.0f;
}

// The drop scales with the attacker's remaining strength: morale 8 with factor 0.3 falls to 5.6 at
// strength 10, but only to 6.8 at strength 5. A factor or strength of 0 leaves it unchanged.
float COMBAT_CALCULATIONS::morale_after_attack(float morale, float factor,
                                               std::int32_t attacker_strength) {
  const float lowered = morale - factor * morale * static_cast<float>(attacker_strength) / 10.0f;
  return lowered < morale ? lowered : morale;
}

// Bombers take two levels, stopping at 0, so 3 becomes 1 and 1 becomes 0. Other attackers take one
// level.
std::int32_t COMBAT_CALCULATIONS::entrenchment_after_attack(std::int32_t entrenchment,
                                                            std::int32_t attacker_id) {
  if (attacker_id == U::bombers_id) return entrenchment - 2 > 0 ? entrenchment - 2 : 0;
  return entrenchment > 0 ? entrenchment - 1 : entrenchment;
}

// The tests run from the most specific case down, and a destroyed attacker gains nothing in any of
// them. Destroying a unit that stands on a resource skips the first two tests and earns 0.1,
// whatever full_gain says.
float COMBAT_CALCULATIONS::attacker_experience_gain(bool resource_at_target, bool unit_defends,
                                                    bool defender_alive, bool attacker_alive,
                                                    bool full_gain) {
  if (!resource_at_target && unit_defends && !defender_alive && attacker_alive)
    return full_gain ? 0.3f : 0.05f;
  if (unit_defends && defender_alive && attacker_alive) return full_gain ? 0.2f : 0.05f;
  if (resource_at_target && attacker_alive) return 0.1f;
  return 0.0f;
}

// Attackers not listed, unknown ids included, give the larger gain.
float COMBAT_CALCULATIONS::defender_experience_gain(std::int32_t attacker_id) {
  switch (attacker_id) {
    case U::rockets_id:
    case U::air_fleet_id:
    case U::bombers_id:
    case U::battleship_id:
    case U::cruiser_id:
    case U::carrier_id:
      return 0.1f;
    default:
      return 0.2f;
  }
}

}  // namespace qv7

namespace qv7 {

// The carrier is grouped with the air units for mud, and it alone is also hampered by storms.
bool COMBAT_CALCULATIONS::weather_hampers_attacker(std::int32_t attacker_id,
                                                   std::int32_t primary,
                                                   std::int32_t secondary) {
  const bool flies = attacker_id == U::air_fleet_id || attacker_id == U::bombers_id ||
                     attacker_id == U::carrier_id;
  if (flies && primary == PRIMARY::mud) return true;
  return attacker_id == U::carrier_id && secondary == SECONDARY::storms;
}

// One of the three conditions is enough, and several together still yield a single halving.
bool COMBAT_CALCULATIONS::weather_hampers_fighting(std::int32_t zone, std::int32_t primary,
                                                   std::int32_t secondary) {
  return zone == ZONE::frozen || primary == PRIMARY::snow || secondary == SECONDARY::storms;
}

// A base loss of 17 halved twice goes to 8 and 4, and surprise then makes it 3. Integer division
// drops the fraction towards 0, so a loss of 1 disappears at the first halving.
std::int32_t COMBAT_CALCULATIONS::finished_attacker_loss(std::int32_t base_loss,
                                                         bool halved_at_attacker,
                                                         bool halved_at_defender,
                                                         bool surprise_attack,
                                                         std::int32_t defence_value,
                                                         bool rockets) {
  std::int32_t loss = base_loss;
  if (halved_at_attacker) loss /= 2;
  if (halved_at_defender) loss /= 2;
  if (surprise_attack) loss = surprised_attacker_loss(loss);
  // These exemptions come last and override everything computed above.
  if (loss < 0 || defence_value == 0 || rockets) return 0;
  return loss;
}

// A base loss of 17 on hampering terrain becomes 8, one river side makes it 4, a rockets
// adjustment of -2 leaves 2, weather makes it 1, and surprise rounds 1.25 back to 1.
std::int32_t COMBAT_CALCULATIONS::finished_defender_loss(std::int32_t base_loss,
                                                         bool hampering_terrain,
                                                         std::int32_t river_halvings,
                                                         std::int32_t rockets_adjustment,
                                                         bool halved_for_weather,
                                                         bool land_surprise_attack) {
  std::int32_t loss = base_loss;
  if (hampering_terrain) loss /= 2;
  for (std::int32_t i = 0; i < river_halvings; ++i) loss /= 2;
  // The distance is applied before the weather halving, so it is halved too: 8 with -3 gives 5 and
  // then 2, where the reverse order would give 1.
  loss += rockets_adjustment;
  if (halved_for_weather) loss /= 2;
  if (land_surprise_attack) loss = surprised_defender_loss(loss);
  return loss < 0 ? 0 : loss;
}

// The exemptions of finished_attacker_loss are repeated because an estimate of 0 with a draw of +1
// would otherwise cost a strength point.
std::int32_t COMBAT_CALCULATIONS::actual_attacker_loss(std::int32_t estimate, std::int32_t draw,
                                                       std::int32_t defence_value, bool rockets) {
  const std::int32_t loss = estimate + draw;
  if (loss < 0 || defence_value == 0 || rockets) return 0;
  return loss;
}

// An estimate of 0 can still cost the defender one point on a draw of +1.
std::int32_t COMBAT_CALCULATIONS::actual_defender_loss(std::int32_t estimate, std::int32_t draw) {
  const std::int32_t loss = estimate + draw;
  return loss < 0 ? 0 : loss;
}

// Strength 5 with a loss of 7 gives 0. The loss is expected to be 0 or more, as the actual loss
// routines return it; a negative one would add strength.
std::int32_t COMBAT_CALCULATIONS::strength_after_loss(std::int32_t strength, std::int32_t loss) {
  return strength - loss > 0 ? strength - loss : 0;
}

// The draw is added to the strength, so +1 spares a point here, whereas in the actual loss
// routines it costs one.
std::int32_t COMBAT_CALCULATIONS::strength_after_drop_contact(std::int32_t strength, std::int32_t estimate,
                                                              std::int32_t draw) {
  constexpr std::int32_t max_unit_strength = 15;
  // Strength 15 with estimate 0 and draw +1 would be 16 without the cap. Strength 3 with estimate
  // 4 and draw 0 returns -1, which the caller must treat as a failed drop.
  return std::min(strength - estimate + draw, max_unit_strength);
}

}  // namespace qv7
