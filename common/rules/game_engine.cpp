/*
 * Gives the rules their shared random draws and their common failure path. Each draw advances the
 * one sequence before reading it, so the number and order of draws decide later results.
 */
#include "common/rules/game_engine.hpp"

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/data/error_log.hpp"
#include "common/store/object_store.hpp"
#include "common/rules/combat_calculations.hpp"

namespace qv7 {

GAME_ENGINE::GAME_ENGINE() = default;
GAME_ENGINE::~GAME_ENGINE() = default;

// The cast is unchecked: it holds only while the object really is a COMBAT_CALCULATIONS, so not
// during construction of this base.
COMBAT_CALCULATIONS& GAME_ENGINE::full_rules() { return static_cast<COMBAT_CALCULATIONS&>(*this); }

std::int32_t GAME_ENGINE::random_seed_of(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  const std::int32_t seed = hour * 65536 + minute * 256 + second;
  return seed == 0 ? 1 : seed;
}

void GAME_ENGINE::seed_random(std::int32_t seed) {
  rnd_.set_seed(seed);
  rnd_.forth();
}

std::int32_t GAME_ENGINE::random_integer(std::int32_t lower, std::int32_t upper) try {
  rnd_.forth();
  const float r = rnd_.real_item();
  // For 1 to 6, r = 0.5 gives 3.5, which rounds to 4.
  const float v = static_cast<float>(upper - lower) * r + static_cast<float>(lower);
  return round_half_away(v);
} catch (...) {
  rescue("random_integer");
}

bool GAME_ENGINE::random_boolean(std::int32_t percentage) try {
  // A number is drawn even for 0 or 100 percent.
  rnd_.forth();
  return 100.0f * rnd_.real_item() <= static_cast<float>(percentage);
} catch (...) {
  rescue("random_boolean");
}

ref<ANY> GAME_ENGINE::retrieve_stored_object(const std::string& path) { return retrieve(path); }

void GAME_ENGINE::log_routine_failure(const std::string& label, const std::string& text) {
  ERROR_LOG::append_short_line(execution_path_, label, text);
}

void GAME_ENGINE::rescue(const char* label) {
  // A log that cannot be written must not hide the failure being passed on.
  try {
    log_routine_failure(label, current_failure_text());
  } catch (...) {
  }
  // Rethrows the caller's failure, so rescue must be called from inside a catch handler.
  throw;
}

}  // namespace qv7
