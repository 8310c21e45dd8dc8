/*
 * Turns typed passwords into their stored form, checks typed text against it, and archives the
 * options. Both sides share the same two helpers, so their rules cannot drift apart.
 */
#include "common/model/options.hpp"

#include "common/model/password_key.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

OPTIONS::OPTIONS() = default;

// The other switches keep the values they already have; on a new object those are the initializers
// in the class.
void OPTIONS::make() { ai_ = true; }

namespace {
std::optional<std::string> stored_password(const std::string& password) {
  if (password.empty()) return std::string();
  // The salt is fresh each time, so setting the same password twice gives different texts, and
  // otherwise equal OPTIONS then compare unequal.
  return PASSWORD_KEY::new_verifier(password);
}

bool password_matches(const std::optional<std::string>& stored, const std::string& typed) {
  if (!stored) return false;
  // Has to be settled here, because PASSWORD_KEY::matches refuses every empty typed text.
  if (stored->empty()) return typed.empty();
  return PASSWORD_KEY::matches(*stored, typed);
}
}  // namespace

void OPTIONS::set_axis_pwd(const std::string& password) { e_axis_pwd_ = stored_password(password); }
void OPTIONS::set_allied_pwd(const std::string& password) { e_allied_pwd_ = stored_password(password); }
bool OPTIONS::verify_axis_pwd(const std::string& typed) const { return password_matches(e_axis_pwd_, typed); }
bool OPTIONS::verify_allied_pwd(const std::string& typed) const { return password_matches(e_allied_pwd_, typed); }

template <class Archive>
void OPTIONS::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), e_axis_pwd_, e_allied_pwd_, fog_of_war_, weather_, undo_moves_, allow_changes_,
          production_delay_, soft_build_limits_, ai_, hotseat_, email_, network_, axis_ai_, research_, diplomacy_,
          railheads_, home_builds_, difficulty_, computer_experience_bonus_);
}

}  // namespace qv7

QV7_STORABLE(qv7::OPTIONS)
