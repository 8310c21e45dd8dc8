#include "common/model/options.hpp"

#include <sodium.h>

#include "common/core/failure.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

OPTIONS::OPTIONS() = default;

void OPTIONS::make() { ai_ = true; }

namespace {
// The library is initialized once, before its first use.
void initialize_sodium() {
  static const int initialized = sodium_init();
  if (initialized < 0) throw FAILURE("The password library could not be initialized");
}

// Argon2id with the library's interactive limits and a random salt.
std::string password_hash(const std::string& password) {
  initialize_sodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw FAILURE("Not enough memory to hash a password");
  return hash;
}

std::optional<std::string> stored_password(const std::string& password) {
  if (password.empty()) return std::string();
  return password_hash(password);
}

// A stored form that is not a hash (a damaged or foreign file) matches
// nothing but the empty text's own empty form.
bool password_matches(const std::optional<std::string>& stored, const std::string& typed) {
  if (!stored) return false;
  if (stored->empty()) return typed.empty();
  if (typed.empty() || stored->size() >= crypto_pwhash_STRBYTES) return false;
  initialize_sodium();
  return crypto_pwhash_str_verify(stored->c_str(), typed.data(), typed.size()) == 0;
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
