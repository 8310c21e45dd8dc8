/*
 * Gives each plan type a number and, at the same index, a display name. A type can therefore be
 * turned into text by plain lookup: build_up_fleet_plan is 7 and plan_names[7] is "Build Up
 * Fleet". PLAN_EVENT inherits the struct to have these names in its own scope.
 */
#pragma once
// Plan types of the computer opponent: 0 to 7 come from the plan scripts
// (garrison, fortify and the build-up stage of each operation), 8 to 14 are
// the operations the opponent turns build-ups into during play.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct PLAN_ID_CONSTANTS {
  static constexpr std::int32_t garrison_plan = 0;
  static constexpr std::int32_t fortify_plan = 1;
  // There is no fixed distance between a build-up and the operation of the same name: offensive
  // goes from 2 to 8, but amphibious from 3 to 10 and fleet from 7 to 14. Adding a constant to
  // convert one into the other would go wrong.
  static constexpr std::int32_t build_up_offensive_plan = 2;
  static constexpr std::int32_t build_up_amphibious_plan = 3;
  static constexpr std::int32_t build_up_transport_plan = 4;
  static constexpr std::int32_t build_up_amphibious_minor_plan = 5;
  static constexpr std::int32_t build_up_transport_minor_plan = 6;
  static constexpr std::int32_t build_up_fleet_plan = 7;
  static constexpr std::int32_t offensive_plan = 8;
  // Has no build-up type of its own, which is why the later operations lie one further from
  // theirs.
  static constexpr std::int32_t defensive_plan = 9;
  static constexpr std::int32_t amphibious_plan = 10;
  static constexpr std::int32_t transport_plan = 11;
  static constexpr std::int32_t amphibious_minor_plan = 12;
  static constexpr std::int32_t transport_minor_plan = 13;
  // A type added after this one needs its name at the same index and a larger array size below;
  // raising the size alone compiles and leaves an empty name.
  static constexpr std::int32_t fleet_plan = 14;

  // Shown as they stand by the opponent's information display and log.
  static constexpr std::array<std::string_view, 15> plan_names = {"Garrison",
                                                                  "Fortify",
                                                                  "Build Up Offensive",
                                                                  "Build Up Amphibious",
                                                                  "Build Up Transport",
                                                                  "Build Up Amphibious Minor",
                                                                  "Build Up Transport Minor",
                                                                  "Build Up Fleet",
                                                                  "Offensive",
                                                                  "Defensive",
                                                                  "Amphibious",
                                                                  "Transport",
                                                                  "Amphibious Minor",
                                                                  "Transport Minor",
                                                                  "Fleet"};

  bool operator==(const PLAN_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
