#pragma once
// FrameSeal: the keys of one connection's session and the count of frames
// each way. Every frame is sealed (encrypted and authenticated) under the
// sending direction's key with its number in the stream as the nonce, so a
// frame that was changed, dropped, inserted, replayed or moved does not
// open at the other end. A frame that fails to open spoils the seal: the
// stream can no longer be trusted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace plat {

// A frame refused by the session: not the peer's hello, or one that does
// not open under the session's keys. Not a socket error: the connection
// worked, the bytes it carried are not the peer's.
class FrameRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FrameSeal {
 public:
  static constexpr std::size_t key_size = 32;
  // What sealing adds to each frame: the authentication tag.
  static constexpr std::size_t overhead = 16;
  using Key = std::array<unsigned char, key_size>;

  FrameSeal(const Key& receive_key, const Key& send_key);
  ~FrameSeal();
  FrameSeal(const FrameSeal&) = delete;
  FrameSeal& operator=(const FrameSeal&) = delete;

  // The next frame to send, sealed.
  std::string seal(const std::string& plain);
  // The next received frame opened; nothing when it is not the peer's next
  // frame as the peer sealed it (and every later one is refused too).
  std::optional<std::string> open(const std::string& sealed);

 private:
  Key receive_key_{};
  Key send_key_{};
  std::uint64_t sent_ = 0;
  std::uint64_t received_ = 0;
  bool spoilt_ = false;
};

}  // namespace plat
