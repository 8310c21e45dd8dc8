// Network play ending on a failure: the other player's quit notice that has
// already come is shown before the failure's box, as it shows when it is
// read in turn. A player who quits sends the notice and goes, and this side
// may fail before reading it: at a send (its hand-over, once a pop-up it
// sat at has closed) or at a read (the notice held behind a list that was
// playing). Without it the player would not know that his opponent left.
#include <optional>
#include <string>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/connection.hpp"
#include "game/multiplayer/held_frames.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/turn/game_window.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace qv7::game {

std::optional<std::string> GAME_WINDOW::frame_that_came() {
  if (!frames_held_in_playback_.empty()) return frames_held_in_playback_.take();
  if (!connection_ || !connection_->active_medium()) return std::nullopt;
  // No wait: a frame not wholly come by now fails at once.
  return connection_->active_medium()->receive_message_now(max_network_frame, 0);
}

void GAME_WINDOW::watch_the_turn_handed_over() {
  // The other player's side is the one the options give the computer.
  if (!playing_replay && must(game()->campaign()).axis_turn() == must(game()->options()).axis_ai())
    playing_replay = true;
}

void GAME_WINDOW::show_quit_notice_that_came() {
  // The layer's pending error is the failure's, for what follows the box.
  const bool pending = plat::socket_error_pending();
  const int error = plat::last_socket_error();
  try {
    // What a live peer keeps sending meanwhile is looked at only to the
    // bound of what a playing list holds: the look ends in time.
    std::size_t looked_at = 0;
    while (looked_at < HELD_FRAMES::room) {
      const std::optional<std::string> frame = frame_that_came();
      if (!frame) break;
      looked_at += frame->size() + HELD_FRAMES::cost_of_a_frame;
      // The game ends: nothing else that came is acted on.
      const auto text = std::dynamic_pointer_cast<TEXT_MESSAGE>(retrieve_bytes(*frame));
      if (text && text->text().find(terminate_tag()) != std::string::npos) {
        watch_the_turn_handed_over();
        receive_text(printable_network_text(text->text()));
        break;
      }
    }
  } catch (...) {
    // The end of what came (the peer's close), or a frame that cannot be
    // read: the failure's box follows either way.
  }
  if (pending) {
    plat::set_socket_error(error);
  } else {
    plat::clear_socket_error();
  }
}

}  // namespace qv7::game
