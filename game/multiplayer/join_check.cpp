/*
 * Runs the joining side's exchange as a loop of send and then repeated verdict calls until one
 * returns a value. The flag awaiting_ is the whole state: send sets it once the answer is out, and
 * verdict clears it when a message arrives. Failures leave as exceptions, a NetError for lateness
 * and a REFUSAL for wrong content.
 */
#include "game/multiplayer/join_check.hpp"

#include <cerrno>
#include <utility>

#include "common/core/failure.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace qv7::game {

JOIN_CHECK::JOIN_CHECK(std::shared_ptr<plat::TcpSocket> socket, JOIN_PROOF::ASKED asked, bool axis,
                       int read_limit_ms)
    : socket_(std::move(socket)), asked_(std::move(asked)), axis_(axis), read_limit_ms_(read_limit_ms) {}

void JOIN_CHECK::send(const std::string& password) {
  if (awaiting_) throw FAILURE("An answer was sent while another awaits its verdict");
  // A host that has gone is told as the failed read it is, not as a send
  // that meets its closed connection.
  verdict();
  plat::TcpSocket& socket = *socket_;
  JOIN_PROOF::PROOF proof = JOIN_PROOF::proof(asked_, axis_, password, socket.session_binding());
  try {
    socket.send_message(store_bytes(std::make_shared<PASSWORD_MESSAGE>(proof.answer)));
  } catch (...) {
    // Set before rethrowing, so the caller can tell this failure from one that the verdict call
    // above met while reading.
    sending_failed_ = true;
    throw;
  }
  // Stored only after the send succeeded, for verdict to compare with the host's word.
  proven_ = std::move(proof.proven);
  awaiting_ = true;
  // With a read limit of 30000 ms the verdict is due 90 s after the answer.
  verdict_due_ = CLOCK::now() + std::chrono::milliseconds(JOIN_PROOF::longest_wait_ms + read_limit_ms_);
}

std::optional<JOIN_PROOF::VERDICT> JOIN_CHECK::verdict() {
  plat::TcpSocket& socket = *socket_;
  const std::optional<std::string> bytes = socket.receive_message_now(JOIN_PROOF::max_message_bytes, read_limit_ms_);
  if (!bytes) {
    // Each byte renews the frame's read limit, not the verdict's.
    if (!awaiting_ || CLOCK::now() < verdict_due_) return std::nullopt;
    plat::set_socket_error(ETIMEDOUT);
    throw plat::NetError("Receive: " + plat::socket_error_text(ETIMEDOUT), ETIMEDOUT);
  }
  if (!awaiting_) throw REFUSAL("The host sent what the joining side did not ask");
  awaiting_ = false;
  const auto message = std::dynamic_pointer_cast<PASSWORD_MESSAGE>(retrieve_bytes(*bytes));
  std::optional<JOIN_PROOF::VERDICT> verdict;
  if (message) verdict = JOIN_PROOF::verdict_of(message->text());
  if (!verdict) throw REFUSAL("The host sent no verdict on the password");
  // An unset form differs from any text, so it fails here too; after an empty answer the form must
  // be the empty text.
  if (verdict->right && (axis_ ? verdict->axis_pwd : verdict->allied_pwd) != proven_)
    throw REFUSAL("The host's verdict holds another password of the joining side than the one its answer proved");
  return verdict;
}

}  // namespace qv7::game
