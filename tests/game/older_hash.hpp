#pragma once
// A password's older stored form, as games saved before verifiers hold it:
// libsodium's Argon2id string at its interactive limits.

#include <sodium.h>

#include <stdexcept>
#include <string>

namespace qv7::test {

inline std::string older_hash(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 || crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("no older hash of a password could be made");
  return hash;
}

}  // namespace qv7::test
