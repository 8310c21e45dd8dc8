/*
 * Seals and opens a connection's frames with libsodium's ChaCha20-Poly1305. The frame number is
 * never passed along with the frame: each end counts for itself, so frames must be opened in the
 * order they were sealed, none left out. One failure in open() ends receiving for good, while
 * seal() carries on unaffected.
 */
#include "platform/net/frame_seal.hpp"

#include <sodium.h>

namespace plat {

namespace {

using NONCE = std::array<unsigned char, crypto_aead_chacha20poly1305_IETF_NPUBBYTES>;

// The frame's number in its direction's stream, as the nonce. Each
// direction has its own key, so no nonce is used twice under one key.
NONCE nonce_of(std::uint64_t number) {
  NONCE nonce{};
  // Low byte first, the last four bytes staying zero: frame 258 gives 2, 1, 0 and so on. Both ends
  // must use this same layout.
  for (std::size_t i = 0; i < 8; ++i) nonce[i] = static_cast<unsigned char>(number >> (8 * i));
  return nonce;
}

}  // namespace

static_assert(FrameSeal::overhead == crypto_aead_chacha20poly1305_IETF_ABYTES);
static_assert(FrameSeal::key_size == crypto_aead_chacha20poly1305_IETF_KEYBYTES);

FrameSeal::FrameSeal(const Key& receive_key, const Key& send_key) : receive_key_(receive_key), send_key_(send_key) {}

FrameSeal::~FrameSeal() {
  sodium_memzero(receive_key_.data(), receive_key_.size());
  sodium_memzero(send_key_.data(), send_key_.size());
}

std::string FrameSeal::seal(const std::string& plain) {
  const NONCE nonce = nonce_of(sent_++);
  std::string sealed(plain.size() + overhead, '\0');
  unsigned long long size = 0;
  crypto_aead_chacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(sealed.data()), &size,
                                            reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                                            nullptr, 0, nullptr, nonce.data(), send_key_.data());
  sealed.resize(static_cast<std::size_t>(size));
  return sealed;
}

std::optional<std::string> FrameSeal::open(const std::string& sealed) {
  // The length check also keeps the subtraction below from wrapping; a frame of exactly 16 bytes
  // is an empty text.
  if (spoilt_ || sealed.size() < overhead) {
    spoilt_ = true;
    return std::nullopt;
  }
  const NONCE nonce = nonce_of(received_);
  std::string plain(sealed.size() - overhead, '\0');
  unsigned long long size = 0;
  if (crypto_aead_chacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &size, nullptr,
                                                reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
                                                nullptr, 0, nonce.data(), receive_key_.data()) != 0) {
    spoilt_ = true;
    return std::nullopt;
  }
  // Counted only after the tag has matched, keeping this number level with the sender's.
  ++received_;
  plain.resize(static_cast<std::size_t>(size));
  return plain;
}

}  // namespace plat
