#include "game/multiplayer/join_proof.hpp"

#include <sodium.h>

#include <array>
#include <vector>

#include "common/core/failure.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"

namespace qv7::game {

namespace {

constexpr std::size_t challenge_bytes = 32;

// What is signed: the challenge bound to the side it is given for and to
// the connection's session.
std::string signed_text(const std::string& challenge, bool axis, const std::string& binding) {
  return "qv7 join " + challenge + (axis ? " axis " : " allies ") + binding;
}

std::vector<std::string> fields_of(const std::string& answer) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at <= answer.size() && fields.size() < 4) {
    const std::size_t cut = answer.find(' ', at);
    fields.push_back(answer.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
    if (cut == std::string::npos) break;
    at = cut + 1;
  }
  return fields;
}

bool same_text(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string JOIN_PROOF::new_challenge() {
  if (sodium_init() < 0) throw FAILURE("The password library could not be initialized");
  std::array<unsigned char, challenge_bytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, challenge_bytes * 2 + 1> text{};
  sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
  return text.data();
}

bool JOIN_PROOF::is_challenge(const std::string& text) {
  if (text.size() != challenge_bytes * 2) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string JOIN_PROOF::answer(OPTIONS& options, bool axis, const std::string& password,
                               const std::string& challenge, const std::string& binding) {
  const std::optional<std::string>& stored = axis ? options.axis_pwd() : options.allied_pwd();
  if (!stored || stored->empty()) return {};
  const std::string text = signed_text(challenge, axis, binding);
  if (PASSWORD_KEY::is_verifier(*stored)) return *stored + " " + PASSWORD_KEY::signature(*stored, password, text);
  if (!PASSWORD_KEY::is_older_hash(*stored)) return {};
  const std::string older_hash = *stored;
  const std::string verifier = PASSWORD_KEY::new_verifier(password);
  const std::string signature = PASSWORD_KEY::signature(verifier, password, text);
  options.set_stored_side_pwd(axis, verifier);
  return verifier + " " + signature + " " + PASSWORD_KEY::older_hash_tag(older_hash, text + " " + verifier);
}

std::optional<std::string> JOIN_PROOF::accepted(const std::optional<std::string>& stored, const std::string& answer,
                                                const std::string& challenge, bool axis,
                                                const std::string& binding) {
  if (answer.empty()) {
    // No password: right for a side that has none, and a first set of none.
    if (!stored || stored->empty()) return std::string();
    return std::nullopt;
  }
  // An answer outside a session proves nothing about who sent it.
  if ((stored && stored->empty()) || binding.empty()) return std::nullopt;
  const std::vector<std::string> fields = fields_of(answer);
  const std::string text = signed_text(challenge, axis, binding);
  const bool older = stored && PASSWORD_KEY::is_older_hash(*stored);
  if (fields.size() != (older ? 3u : 2u)) return std::nullopt;
  const std::string& verifier = fields[0];
  if (!PASSWORD_KEY::signature_valid(verifier, text, fields[1])) return std::nullopt;
  if (!stored) return verifier;
  if (older) {
    if (!same_text(fields[2], PASSWORD_KEY::older_hash_tag(*stored, text + " " + verifier))) return std::nullopt;
    return verifier;
  }
  if (!same_text(verifier, *stored)) return std::nullopt;
  return *stored;
}

}  // namespace qv7::game
