#pragma once
// PASSWORD_KEY: how a side's password is kept and proven. A password set now
// is kept as its verifier, "$qv7ed25519$" + salt + "$" + public key: the
// salt and Argon2id turn the password into the seed of a signing key pair,
// and only the public half is kept. The verifier tells whether a typed
// password matches, and the holder of the password can sign a network
// peer's challenge, which anyone holding the verifier can check but no one
// can forge without the password. Games saved before keep the library's
// Argon2id hash string ("$argon2id$..."), which still verifies a typed
// password but proves nothing over the network. Its salt part (the
// verifier without its public key, the older hash without its hash) is all
// that one who types the password needs to make the whole again, and tests
// no password by itself: a network host sends a joining player only that.

#include <optional>
#include <string>

namespace qv7 {

class PASSWORD_KEY {
 public:
  // A new verifier of a non-empty password, with a fresh salt.
  static std::string new_verifier(const std::string& password);
  // Whether the text is a verifier of this form, or an older hash in the
  // form the game wrote: plain numbers in its head, passes and memory no
  // more than the game gave them and no less than Argon2id hashes with, a
  // 16-byte salt and a 32-byte hash.
  static bool is_verifier(const std::string& stored);
  static bool is_older_hash(const std::string& stored);
  // Whether a stored side password is one of the forms the game keeps:
  // none, empty (no password), a verifier or an older hash.
  static bool is_stored_form(const std::optional<std::string>& stored);
  // Whether the typed password is the one the stored verifier or older
  // hash was made from; anything else stored matches nothing.
  static bool matches(const std::string& stored, const std::string& typed);
  // The salt part of a verifier or older hash; nothing for any other text.
  static std::optional<std::string> salt_part(const std::string& stored);
  static bool is_salt_part(const std::string& text);
  // The salt part of a verifier of a fresh random salt, which no password
  // is known to complete.
  static std::string new_salt_part();
  // The verifier or older hash that the password makes with a salt part:
  // the one it was cut from when the password is the one it was made from.
  static std::string with_password(const std::string& salt_part, const std::string& password);
  // The signature of the message under the key that the password and the
  // verifier's salt give; empty when the stored text is not a verifier.
  static std::string signature(const std::string& verifier, const std::string& password, const std::string& message);
  // Whether the signature of the message is one made under the verifier's key.
  static bool signature_valid(const std::string& verifier, const std::string& message, const std::string& signature);
  // A keyed digest of the message under a key drawn from a stored older
  // hash: what a peer that knows that hash can give.
  static std::string older_hash_tag(const std::string& older_hash, const std::string& message);
};

}  // namespace qv7
