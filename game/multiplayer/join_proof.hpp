#pragma once
// JOIN_PROOF: how the joining player of a network game shows the host that
// it holds its side's password without sending it, and without the host
// handing anything from which the password could be tested to one who has
// not proven it. The host sends the game with both sides' passwords
// withheld, then what it asks: a random challenge, the joining player's
// time to type, and his side's password only as far as he needs it to
// answer (PASSWORD_KEY::salt_part). The joining side answers with one line:
//   - empty, when its side has no password;
//   - "verifier signature": the verifier that the typed password makes with
//     the salt part (or, for a side with no password yet, a new one) and
//     the signature, under the key its password gives (PASSWORD_KEY), of
//     the challenge, the side and the connection's session binding (both
//     ends' fresh key-exchange keys, TcpSocket::session_binding);
//   - "verifier signature tag" for a side whose password the game still
//     holds as an older hash: a new verifier with its signature, and a tag
//     of both under a key drawn from the hash the password makes.
// The host keeps its stored form when the answer proves it, takes the
// verifier of a side that had no password set yet, and tells the joining
// side its verdict: right, with both sides' stored forms, which both
// programs then hold; or wrong, with the wait before the next answer of
// its address is checked, and another may come within the time to type.
// Since the binding is signed, an answer proves the password only on the
// connection it was made for: a relay that joins the host on a session of
// its own holds a different binding, and a forwarded answer fails there.

#include <cstddef>
#include <optional>
#include <string>

namespace qv7::game {

class JOIN_PROOF {
 public:
  // The longest answer a host reads.
  static constexpr std::size_t max_answer = 256;
  // The longest message of the proof that either program reads: an answer,
  // what the host asks or its verdict, with the store's framing around it.
  static constexpr std::size_t max_message_bytes = 4 * max_answer;
  // The longest time to type a host may give: ten of the longest read limit.
  static constexpr int longest_time_to_type_ms = 10 * 600000;
  // The longest wait a wrong answer's verdict may tell.
  static constexpr int longest_wait_ms = 60000;

  // What the host asks of the joining side before any proof.
  struct ASKED {
    // 32 random bytes in hexadecimal.
    std::string challenge;
    // The joining player's time to type the password, as the host counts.
    int time_to_type_ms = 0;
    // His side's password as far as he needs it to answer: Void while none
    // was set, the empty text for none, else its salt part.
    std::optional<std::string> salt_part;
  };

  // The host's word on an answer: right, with both sides' stored forms; or
  // wrong, with the wait before its address's next answer is checked.
  struct VERDICT {
    bool right = false;
    std::optional<std::string> axis_pwd;
    std::optional<std::string> allied_pwd;
    int wait_ms = 0;
  };

  // A new challenge, and whether a received text is one of that form.
  static std::string new_challenge();
  static bool is_challenge(const std::string& text);

  // What the host asks for a side whose password is stored so: a stored
  // form that has no salt part (one the game cannot prove) is asked as a
  // verifier of a fresh salt, which no answer proves.
  static ASKED asked_for(const std::optional<std::string>& stored, int time_to_type_ms);
  static std::string asked_text(const ASKED& asked);
  static std::optional<ASKED> asked_of(const std::string& text);

  // The joining side's answer for its side (axis or not) with the typed
  // password, on the connection of the binding, and the side's stored form
  // that it proves: the one the host keeps when it is right (accepted).
  // That is the empty text for the empty answer, the verifier made for a
  // first password or one that replaces an older hash, else the verifier
  // that the password makes with the salt part.
  struct PROOF {
    std::string answer;
    std::string proven;
  };
  static PROOF proof(const ASKED& asked, bool axis, const std::string& password, const std::string& binding);

  // What the host keeps as the side's stored form when the answer proves
  // the password (or sets the first one); nothing when it does not.
  static std::optional<std::string> accepted(const std::optional<std::string>& stored, const std::string& answer,
                                             const std::string& challenge, bool axis, const std::string& binding);

  static std::string verdict_text(const VERDICT& verdict);
  static std::optional<VERDICT> verdict_of(const std::string& text);
};

}  // namespace qv7::game
