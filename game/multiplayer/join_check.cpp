#include "game/multiplayer/join_check.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "common/store/object_store.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace qv7::game {

JOIN_CHECK::JOIN_CHECK(std::shared_ptr<plat::TcpSocket> socket, JOIN_PROOF::ASKED asked, bool axis,
                       CLOCK::time_point due, int read_limit_ms)
    : socket_(std::move(socket)), asked_(std::move(asked)), axis_(axis), due_(due), read_limit_ms_(read_limit_ms) {}

void JOIN_CHECK::send(const std::string& password) {
  plat::TcpSocket& socket = *socket_;
  const std::string answer = JOIN_PROOF::answer(asked_, axis_, password, socket.session_binding());
  socket.send_message(store_bytes(std::make_shared<PASSWORD_MESSAGE>(answer)));
  verdict_due_ = std::max(CLOCK::now(), due_) + std::chrono::milliseconds(read_limit_ms_);
}

std::optional<JOIN_PROOF::VERDICT> JOIN_CHECK::verdict() {
  plat::TcpSocket& socket = *socket_;
  const std::optional<std::string> bytes = socket.receive_message_now(JOIN_PROOF::max_message_bytes, read_limit_ms_);
  if (!bytes) {
    if (socket.in_frame() || CLOCK::now() < verdict_due_) return std::nullopt;
    plat::set_socket_error(ETIMEDOUT);
    throw plat::NetError("Receive: " + plat::socket_error_text(ETIMEDOUT), ETIMEDOUT);
  }
  const auto message = std::dynamic_pointer_cast<PASSWORD_MESSAGE>(retrieve_bytes(*bytes));
  std::optional<JOIN_PROOF::VERDICT> verdict;
  if (message) verdict = JOIN_PROOF::verdict_of(message->text());
  if (!verdict) throw REFUSAL("The host sent no verdict on the password");
  return verdict;
}

JOIN_PROOF::VERDICT JOIN_CHECK::await_verdict() {
  for (;;) {
    if (const std::optional<JOIN_PROOF::VERDICT> word = verdict()) return *word;
    socket_->readable(100);
  }
}

}  // namespace qv7::game
