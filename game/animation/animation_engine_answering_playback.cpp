// The playback of a network peer's list answers the window through its
// pauses: a list may play for minutes, and meanwhile the play clock runs,
// the peer's chat shows and its close is seen, and the player may chat or
// quit from the game menu. Other input waits for the playback's end: a
// click on the map, a key or the view scrolled would act on the units while
// a record has them half moved.
#include <utility>

#include "common/core/failure.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "game/animation/animation_engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/input_event.hpp"
#include "platform/win/window.hpp"

namespace qv7::game {

namespace {

// The game menu's button slots.
constexpr std::int32_t first_slot = 1;
constexpr std::int32_t last_slot = 8;

}  // namespace

void ANIMATION_ENGINE::play_answering(const std::function<void()>& play) {
  // What the player or the peer ends while a record plays (a quit lets the
  // game go) ends the playback at once; the rules stay until it is undone.
  const ref<GAME> kept = game_;
  playback_answers_ = true;
  playback_end_ = nullptr;
  GLIM_DELAY::ANSWERING_WAIT before =
      GLIM_DELAY::hand_over_waits([this](std::uint64_t deadline) { wait_answering(deadline); });
  struct DONE {
    ANIMATION_ENGINE& engine;
    GLIM_DELAY::ANSWERING_WAIT& before;
    ~DONE() {
      GLIM_DELAY::hand_over_waits(std::move(before));
      engine.playback_answers_ = false;
      engine.playback_end_ = nullptr;
    }
  } done{*this, before};
  play();
}

void ANIMATION_ENGINE::wait_answering(std::uint64_t deadline) {
  if (desktop() == nullptr) throw FAILURE("A playback waits without a desktop");
  plat::Desktop& shown_on = *desktop();
  answering_pause_ = true;
  struct PAUSED {
    bool& pause;
    ~PAUSED() { pause = false; }
  } paused{answering_pause_};
  // The loop wakes at the deadline even when no timer falls due before it;
  // a box the player opens meanwhile (the chat line, the quit's question)
  // waits for its player alone, and the pause ends once it has closed.
  shown_on.run_until([&] { return plat::tick_count() >= deadline || playback_end_ || !initialized(); },
                     [this](const plat::InputEvent& event) { return !answered_in_playback(event); }, deadline);
  if (playback_end_) std::rethrow_exception(std::exchange(playback_end_, nullptr));
  if (!initialized()) throw FAILURE("The game was left while the other side's moves played");
}

bool ANIMATION_ENGINE::answered_in_playback(const plat::InputEvent& event) {
  // A box or dialog the window opened meanwhile (the quit's question, the
  // chat line) takes its input.
  for (const plat::Window* window : desktop()->top_levels())
    if (window != this && window->exists() && window->runs_modally()) return true;
  using K = plat::InputEvent::Kind;
  switch (event.kind) {
    case K::mouse_move:
    case K::left_down: {
      const plat::Point at = screen_to_client({event.x, event.y});
      const ref<ARRAY<plat::Rect>> slots = game_menu_button_rects();
      for (std::int32_t slot = first_slot; slot <= last_slot; ++slot)
        if (mouse_on_rect(slots->item(slot), at.x, at.y)) return true;
      return false;
    }
    // A release acts only over the button pressed.
    case K::left_up: return true;
    case K::right_down:
    case K::right_up:
    case K::key_down:
    case K::key_up:
    case K::character: return false;
    // The program's activation, the system's requests and the pointer
    // leaving the window.
    default: return true;
  }
}

}  // namespace qv7::game
