/*
 * Builds and reads the three texts of the password proof: what the host asks, the answer and the
 * verdict. The host calls asked_for, the joining side turns the result into an answer with proof,
 * and accepted checks that answer against the stored form and the same challenge, side and
 * binding. All three texts are fields parted by single spaces, so no field may hold a space.
 * Parsers return nothing for malformed text instead of throwing, and the caller decides what that
 * means.
 */
#include "game/multiplayer/join_proof.hpp"

#include <sodium.h>

#include <array>
#include <vector>

#include "common/core/failure.hpp"
#include "common/model/password_key.hpp"

namespace qv7::game {

namespace {

constexpr std::size_t challenge_bytes = 32;

// What is signed: the challenge bound to the side it is given for and to
// the connection's session.
std::string signed_text(const std::string& challenge, bool axis, const std::string& binding) {
  // Both ends must build this text byte for byte alike, or no signature verifies; the side's name
  // keeps an answer for one side from serving for the other.
  return "qv7 join " + challenge + (axis ? " axis " : " allies ") + binding;
}

std::vector<std::string> fields_of(const std::string& answer) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  // No text of the proof has more than three fields, so a fourth is enough to show that there are
  // too many, and the rest is not split.
  while (at <= answer.size() && fields.size() < 4) {
    const std::size_t cut = answer.find(' ', at);
    // Two spaces in a row give an empty field, and so does a space at the end: "a " becomes "a"
    // and "". The exact field counts asked for by the callers then refuse such texts.
    fields.push_back(answer.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
    if (cut == std::string::npos) break;
    at = cut + 1;
  }
  return fields;
}

// sodium_memcmp takes the same time wherever the texts differ, but needs equal lengths, so the
// sizes are compared first.
bool same_text(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A side's password in a text of the proof: "unset" while none was set,
// "none" for none, else the stored form or salt part (which begins "$").
std::string password_field(const std::optional<std::string>& form) {
  if (!form) return "unset";
  return form->empty() ? "none" : *form;
}

// The outer optional tells whether the field is well formed, the inner one whether a password was
// set: "unset" gives a value that holds nothing, while a malformed field gives nothing at all.
std::optional<std::optional<std::string>> password_of_field(const std::string& field) {
  if (field == "unset") return std::optional<std::string>();
  if (field == "none") return std::optional<std::string>(std::string());
  if (field.empty() || field.front() != '$') return std::nullopt;
  return std::optional<std::string>(field);
}

// A whole number of milliseconds from 0 to the most, written plainly.
std::optional<int> milliseconds_of(const std::string& text, int most) {
  // Nine digits fit in a long of 32 bits, so the sum below cannot overflow. "0" passes and "05"
  // does not, which leaves one spelling for each number.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > most) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::string JOIN_PROOF::new_challenge() {
  // A repeated call returns 1, which is no failure; only a negative result is.
  if (sodium_init() < 0) throw FAILURE("The password library could not be initialized");
  std::array<unsigned char, challenge_bytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // Two digits for each byte and the closing zero that sodium_bin2hex writes.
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

JOIN_PROOF::ASKED JOIN_PROOF::asked_for(const std::optional<std::string>& stored, int time_to_type_ms) {
  // The stored form is only a first value for the salt part: it stays for an unset or empty
  // password, and is replaced below for any other so that the form itself is not sent.
  ASKED asked{new_challenge(), time_to_type_ms, stored};
  if (stored && !stored->empty()) {
    asked.salt_part = PASSWORD_KEY::salt_part(*stored);
    if (!asked.salt_part) asked.salt_part = PASSWORD_KEY::new_salt_part();
  }
  return asked;
}

std::string JOIN_PROOF::asked_text(const ASKED& asked) {
  return asked.challenge + " " + std::to_string(asked.time_to_type_ms) + " " + password_field(asked.salt_part);
}

std::optional<JOIN_PROOF::ASKED> JOIN_PROOF::asked_of(const std::string& text) {
  const std::vector<std::string> fields = fields_of(text);
  if (fields.size() != 3 || !is_challenge(fields[0])) return std::nullopt;
  const std::optional<int> time = milliseconds_of(fields[1], longest_time_to_type_ms);
  const auto salt_part = password_of_field(fields[2]);
  // Zero is a valid number for a verdict's wait but not for the time to type, so it is refused
  // here and not in milliseconds_of.
  if (!time || *time == 0 || !salt_part) return std::nullopt;
  if (*salt_part && !(*salt_part)->empty() && !PASSWORD_KEY::is_salt_part(**salt_part)) return std::nullopt;
  return ASKED{fields[0], *time, *salt_part};
}

JOIN_PROOF::PROOF JOIN_PROOF::proof(const ASKED& asked, bool axis, const std::string& password,
                                    const std::string& binding) {
  const std::optional<std::string>& part = asked.salt_part;
  // The empty answer goes with an empty proven form, whatever was typed.
  if (part && part->empty()) return {};
  const std::string text = signed_text(asked.challenge, axis, binding);
  if (!part) {
    // The first password of the side, or none.
    if (password.empty()) return {};
    const std::string verifier = PASSWORD_KEY::new_verifier(password);
    return {verifier + " " + PASSWORD_KEY::signature(verifier, password, text), verifier};
  }
  // The result is a verifier or an older hash, depending on the kind of salt part, and the next
  // line tells them apart.
  const std::string made = PASSWORD_KEY::with_password(*part, password);
  if (PASSWORD_KEY::is_verifier(made)) return {made + " " + PASSWORD_KEY::signature(made, password, text), made};
  // An older hash: the new verifier that replaces it, proven by the hash.
  const std::string verifier = PASSWORD_KEY::new_verifier(password);
  const std::string signature = PASSWORD_KEY::signature(verifier, password, text);
  // The tag covers the new verifier too, so another verifier put in its place would not match.
  return {verifier + " " + signature + " " + PASSWORD_KEY::older_hash_tag(made, text + " " + verifier), verifier};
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
  // The stored form, not the answer, sets how many fields are due: three for an older hash, else
  // two.
  const bool older = stored && PASSWORD_KEY::is_older_hash(*stored);
  if (fields.size() != (older ? 3u : 2u)) return std::nullopt;
  const std::string& verifier = fields[0];
  // This shows only that the sender holds the key behind the verifier it sent; the tests below tie
  // that verifier to the side's password.
  if (!PASSWORD_KEY::signature_valid(verifier, text, fields[1])) return std::nullopt;
  if (!stored) return verifier;
  if (older) {
    if (!same_text(fields[2], PASSWORD_KEY::older_hash_tag(*stored, text + " " + verifier))) return std::nullopt;
    return verifier;
  }
  // Without this comparison a verifier made from any password would pass with its own valid
  // signature.
  if (!same_text(verifier, *stored)) return std::nullopt;
  return *stored;
}

std::string JOIN_PROOF::verdict_text(const VERDICT& verdict) {
  if (!verdict.right) return "wrong " + std::to_string(verdict.wait_ms);
  return "right " + password_field(verdict.axis_pwd) + " " + password_field(verdict.allied_pwd);
}

std::optional<JOIN_PROOF::VERDICT> JOIN_PROOF::verdict_of(const std::string& text) {
  const std::vector<std::string> fields = fields_of(text);
  // "wrong 4000" has two fields and gives a wait of 4000 ms; a wait above longest_wait_ms voids
  // the whole verdict.
  if (fields.size() == 2 && fields[0] == "wrong") {
    const std::optional<int> wait = milliseconds_of(fields[1], longest_wait_ms);
    if (!wait) return std::nullopt;
    return VERDICT{false, std::nullopt, std::nullopt, *wait};
  }
  if (fields.size() != 3 || fields[0] != "right") return std::nullopt;
  const auto axis = password_of_field(fields[1]);
  const auto allied = password_of_field(fields[2]);
  // The form test comes last because the fields' own test looks no further than the first
  // character.
  if (!axis || !allied || !PASSWORD_KEY::is_stored_form(*axis) || !PASSWORD_KEY::is_stored_form(*allied))
    return std::nullopt;
  return VERDICT{true, *axis, *allied, 0};
}

}  // namespace qv7::game
