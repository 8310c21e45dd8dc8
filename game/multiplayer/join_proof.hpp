#pragma once
// JOIN_PROOF: how the joining player of a network game shows the host that
// it holds its side's password without sending it. The host sends a random
// challenge after the game; the joining side answers with one line:
//   - empty, when its side has no password;
//   - "verifier signature": its side's verifier and the signature, under
//     the key its password gives (PASSWORD_KEY), of the challenge, the side
//     and the connection's session binding (both ends' fresh key-exchange
//     keys, TcpSocket::session_binding);
//   - "verifier signature tag" for a side whose password the game still
//     holds as an older hash: a new verifier with its signature, and a tag
//     of both under a key drawn from that hash.
// The host keeps its stored form when the answer proves it, takes the
// verifier of a side that had no password set yet, and refuses the rest.
// Since the binding is signed, an answer proves the password only on the
// connection it was made for: a relay that joins the host on a session of
// its own holds a different binding, and a forwarded answer fails there.

#include <cstddef>
#include <optional>
#include <string>

namespace qv7 {
class OPTIONS;
}

namespace qv7::game {

class JOIN_PROOF {
 public:
  // The longest answer a host reads.
  static constexpr std::size_t max_answer = 256;

  // A new challenge: 32 random bytes in hexadecimal.
  static std::string new_challenge();
  // Whether a received text is a challenge of that form.
  static bool is_challenge(const std::string& text);

  // The joining side's answer for its side (axis or not) with the typed
  // password. A side held as an older hash gets the new verifier in the
  // options, so that both programs hold the same form afterwards.
  static std::string answer(OPTIONS& options, bool axis, const std::string& password, const std::string& challenge,
                            const std::string& binding);

  // What the host keeps as the side's stored form when the answer proves
  // the password (or sets the first one); nothing when it does not.
  static std::optional<std::string> accepted(const std::optional<std::string>& stored, const std::string& answer,
                                             const std::string& challenge, bool axis, const std::string& binding);
};

}  // namespace qv7::game
