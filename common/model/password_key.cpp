#include "common/model/password_key.hpp"

#include <sodium.h>

#include <array>
#include <cstring>
#include <vector>

#include "common/core/failure.hpp"

namespace qv7 {

namespace {

const std::string verifier_prefix = "$qv7ed25519$";
constexpr int base64_variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void initialize_sodium() {
  static const int initialized = sodium_init();
  if (initialized < 0) throw FAILURE("The password library could not be initialized");
}

std::string base64(const unsigned char* bytes, std::size_t size, int variant = base64_variant) {
  std::vector<char> text(sodium_base64_encoded_len(size, variant));
  sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
  return text.data();
}

// The bytes of a base64 text of exactly the expected size, else nothing.
std::optional<std::vector<unsigned char>> bytes_of(const std::string& text, std::size_t expected,
                                                   int variant = base64_variant) {
  std::vector<unsigned char> bytes(expected);
  std::size_t size = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, &end, variant) != 0 ||
      size != expected || end != text.data() + text.size())
    return std::nullopt;
  return bytes;
}

struct VERIFIER_PARTS {
  std::vector<unsigned char> salt;
  std::vector<unsigned char> public_key;
};

std::optional<VERIFIER_PARTS> parts_of(const std::string& stored) {
  if (stored.compare(0, verifier_prefix.size(), verifier_prefix) != 0) return std::nullopt;
  const std::string rest = stored.substr(verifier_prefix.size());
  const std::size_t cut = rest.find('$');
  if (cut == std::string::npos) return std::nullopt;
  auto salt = bytes_of(rest.substr(0, cut), crypto_pwhash_SALTBYTES);
  auto key = bytes_of(rest.substr(cut + 1), crypto_sign_PUBLICKEYBYTES);
  if (!salt || !key) return std::nullopt;
  return VERIFIER_PARTS{std::move(*salt), std::move(*key)};
}

// The key pair that the password and the salt give; the secret half is
// wiped when the holder goes.
struct KEY_PAIR {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key{};
  ~KEY_PAIR() { sodium_memzero(secret_key.data(), secret_key.size()); }
};

void derive(KEY_PAIR& pair, const std::string& password, const unsigned char* salt) {
  initialize_sodium();
  std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
  if (crypto_pwhash(seed.data(), seed.size(), password.data(), password.size(), salt,
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw FAILURE("Not enough memory to hash a password");
  crypto_sign_seed_keypair(pair.public_key.data(), pair.secret_key.data(), seed.data());
  sodium_memzero(seed.data(), seed.size());
}

// The number written plainly at the text's position, as the library
// writes it: digits up to the next character that is not one, without a
// leading zero; nothing when there is none, it has one or it is too long.
std::optional<unsigned long long> plain_number(const std::string& text, std::size_t& at) {
  constexpr std::size_t most_digits = 18;
  const std::size_t first = at;
  unsigned long long value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < most_digits)
    value = value * 10 + static_cast<unsigned long long>(text[at++] - '0');
  if (at == first || (at < text.size() && text[at] >= '0' && text[at] <= '9')) return std::nullopt;
  if (text[first] == '0' && at - first > 1) return std::nullopt;
  return value;
}

// The passes and memory that an older hash's head names,
// "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$" in plain numbers: they are what
// a verify spends, so only those the game wrote (or less) are taken, and
// no less than Argon2id can hash with (8 KiB and one pass): a head outside
// that could never be completed by the right password. `at` is then just
// past the head.
struct OLDER_HEAD {
  unsigned long long memory_kib = 0;
  unsigned long long passes = 0;
};

std::optional<OLDER_HEAD> older_head(const std::string& stored, std::size_t& at) {
  const std::string head = std::string(crypto_pwhash_STRPREFIX) + "v=19$m=";
  if (stored.compare(0, head.size(), head) != 0) return std::nullopt;
  at = head.size();
  const auto field = [&](const char* after) -> std::optional<unsigned long long> {
    const auto value = plain_number(stored, at);
    const std::size_t length = std::strlen(after);
    if (!value || stored.compare(at, length, after) != 0) return std::nullopt;
    at += length;
    return value;
  };
  const auto memory = field(",t=");
  const auto passes = memory ? field(",p=") : std::nullopt;
  const auto lanes = passes ? field("$") : std::nullopt;
  if (!lanes || *memory < crypto_pwhash_argon2id_MEMLIMIT_MIN / 1024 ||
      *memory > crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 || *passes < crypto_pwhash_argon2id_OPSLIMIT_MIN ||
      *passes > crypto_pwhash_OPSLIMIT_INTERACTIVE || *lanes != 1)
    return std::nullopt;
  return OLDER_HEAD{*memory, *passes};
}

// The hash the game's hash strings hold, of that many bytes, after a salt
// of crypto_pwhash_SALTBYTES; both are in the original base64 alphabet
// without padding.
constexpr std::size_t older_hash_bytes = 32;
constexpr int older_base64_variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

// An older hash's salt part: its head and its salt.
struct OLDER_SALT_PART {
  OLDER_HEAD head;
  std::vector<unsigned char> salt;
};

std::optional<OLDER_SALT_PART> older_salt_part_of(const std::string& part) {
  std::size_t at = 0;
  const auto head = older_head(part, at);
  if (!head) return std::nullopt;
  auto salt = bytes_of(part.substr(at), crypto_pwhash_SALTBYTES, older_base64_variant);
  if (!salt) return std::nullopt;
  return OLDER_SALT_PART{*head, std::move(*salt)};
}

// The salt part of an older hash in the form the game wrote: a salt part
// and its hash. Only that form is taken: the library verifies others (a
// shorter salt or hash, a longer hash) that no password makes again from
// the salt part at a join, and the other way round a join would take a
// head that the library refuses.
std::optional<std::string> older_hash_salt_part(const std::string& stored) {
  if (stored.size() >= crypto_pwhash_STRBYTES) return std::nullopt;
  const std::size_t cut = stored.rfind('$');
  if (cut == std::string::npos) return std::nullopt;
  std::string part = stored.substr(0, cut);
  if (!older_salt_part_of(part) || !bytes_of(stored.substr(cut + 1), older_hash_bytes, older_base64_variant))
    return std::nullopt;
  return part;
}

}  // namespace

std::string PASSWORD_KEY::new_verifier(const std::string& password) {
  initialize_sodium();
  std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
  randombytes_buf(salt.data(), salt.size());
  KEY_PAIR pair;
  derive(pair, password, salt.data());
  return verifier_prefix + base64(salt.data(), salt.size()) + "$" +
         base64(pair.public_key.data(), pair.public_key.size());
}

bool PASSWORD_KEY::is_verifier(const std::string& stored) { return parts_of(stored).has_value(); }

bool PASSWORD_KEY::is_older_hash(const std::string& stored) { return older_hash_salt_part(stored).has_value(); }

bool PASSWORD_KEY::is_stored_form(const std::optional<std::string>& stored) {
  return !stored || stored->empty() || is_verifier(*stored) || is_older_hash(*stored);
}

std::optional<std::string> PASSWORD_KEY::salt_part(const std::string& stored) {
  if (const auto parts = parts_of(stored)) return verifier_prefix + base64(parts->salt.data(), parts->salt.size());
  return older_hash_salt_part(stored);
}

bool PASSWORD_KEY::is_salt_part(const std::string& text) {
  if (text.compare(0, verifier_prefix.size(), verifier_prefix) == 0)
    return bytes_of(text.substr(verifier_prefix.size()), crypto_pwhash_SALTBYTES).has_value();
  return older_salt_part_of(text).has_value();
}

std::string PASSWORD_KEY::new_salt_part() {
  initialize_sodium();
  std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
  randombytes_buf(salt.data(), salt.size());
  return verifier_prefix + base64(salt.data(), salt.size());
}

std::string PASSWORD_KEY::with_password(const std::string& salt_part, const std::string& password) {
  if (salt_part.compare(0, verifier_prefix.size(), verifier_prefix) == 0) {
    const auto salt = bytes_of(salt_part.substr(verifier_prefix.size()), crypto_pwhash_SALTBYTES);
    if (!salt) throw FAILURE("Not the salt part of a password verifier");
    KEY_PAIR pair;
    derive(pair, password, salt->data());
    return salt_part + "$" + base64(pair.public_key.data(), pair.public_key.size());
  }
  const auto older = older_salt_part_of(salt_part);
  if (!older) throw FAILURE("Not the salt part of a password hash");
  initialize_sodium();
  std::array<unsigned char, older_hash_bytes> hash{};
  if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), older->salt.data(),
                    older->head.passes, static_cast<std::size_t>(older->head.memory_kib * 1024),
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw FAILURE("Not enough memory to hash a password");
  return salt_part + "$" + base64(hash.data(), hash.size(), older_base64_variant);
}

bool PASSWORD_KEY::matches(const std::string& stored, const std::string& typed) {
  if (typed.empty()) return false;
  if (const auto parts = parts_of(stored)) {
    KEY_PAIR pair;
    derive(pair, typed, parts->salt.data());
    return sodium_memcmp(pair.public_key.data(), parts->public_key.data(), pair.public_key.size()) == 0;
  }
  // An older hash matches as a join proves it: the typed password makes
  // it again from its salt part.
  const auto part = older_hash_salt_part(stored);
  if (!part) return false;
  const std::string made = with_password(*part, typed);
  return made.size() == stored.size() && sodium_memcmp(made.data(), stored.data(), made.size()) == 0;
}

std::string PASSWORD_KEY::signature(const std::string& verifier, const std::string& password,
                                    const std::string& message) {
  const auto parts = parts_of(verifier);
  if (!parts) return {};
  KEY_PAIR pair;
  derive(pair, password, parts->salt.data());
  std::array<unsigned char, crypto_sign_BYTES> signed_bytes{};
  crypto_sign_detached(signed_bytes.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), pair.secret_key.data());
  return base64(signed_bytes.data(), signed_bytes.size());
}

bool PASSWORD_KEY::signature_valid(const std::string& verifier, const std::string& message,
                                   const std::string& signature) {
  const auto parts = parts_of(verifier);
  const auto signed_bytes = bytes_of(signature, crypto_sign_BYTES);
  if (!parts || !signed_bytes) return false;
  initialize_sodium();
  return crypto_sign_verify_detached(signed_bytes->data(), reinterpret_cast<const unsigned char*>(message.data()),
                                     message.size(), parts->public_key.data()) == 0;
}

std::string PASSWORD_KEY::older_hash_tag(const std::string& older_hash, const std::string& message) {
  initialize_sodium();
  std::array<unsigned char, crypto_generichash_KEYBYTES> key{};
  crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(older_hash.data()),
                     older_hash.size(), nullptr, 0);
  std::array<unsigned char, crypto_generichash_BYTES> tag{};
  crypto_generichash(tag.data(), tag.size(), reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                     key.data(), key.size());
  return base64(tag.data(), tag.size());
}

}  // namespace qv7
