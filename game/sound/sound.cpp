#include "game/sound/sound.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/model/unit.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/audio/sound_buffer.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/core/clock.hpp"

namespace qv7::game {

SOUND::~SOUND() = default;

void SOUND::make(STRATEGY_GAME_WINDOW* window, plat::SoundDevice& device, const std::string& execution_path) {
  parent_window_ = dynamic_cast<MAIN_WINDOW*>(window);
  execution_path_ = execution_path;
  // The device is the host's; without an audio output it mixes into
  // nothing, so sound is never switched off for want of hardware. There is
  // no cooperative level to set on this system.
  ds_ = &device;
  enabled_ = true;
}

void SOUND::initialize_interface_buffers() {
  for (BUFFER_ID id : {button_click_buffer, click_buffer, hover_click_buffer, intro_buffer, menu_selection_buffer,
                       theme_buffer})
    initialize_buffer(id);
  initialize_buffer_list();
}

void SOUND::initialize_all_buffers() {
  for (std::int32_t i = 0; i < buffer_count; ++i) {
    const auto id = static_cast<BUFFER_ID>(i);
    if (id != credits_buffer && id != intro_buffer) initialize_buffer(id);
  }
  initialize_buffer_list();
}

void SOUND::release_game_buffers() {
  for (std::int32_t i = 0; i < buffer_count; ++i) {
    const auto id = static_cast<BUFFER_ID>(i);
    if (id == button_click_buffer || id == click_buffer || id == hover_click_buffer || id == intro_buffer ||
        id == menu_selection_buffer || id == theme_buffer || id == credits_buffer)
      continue;
    BUFFER& b = buffers_[id];
    if (!b) continue;
    if (b->status() == status_playing) b->stop();
    b.reset();
  }
  initialize_buffer_list();
}

void SOUND::initialize_buffer_list() {
  buffer_list_ = std::make_shared<std::vector<BUFFER>>(std::begin(buffers_), std::end(buffers_));
}

void SOUND::stop_all_sounds() {
  // Before the first load there is no list and nothing plays.
  if (!buffer_list_) return;
  for (const BUFFER& b : *buffer_list_) {
    if (b && b->status() == status_playing) b->stop();
  }
}

void SOUND::fade_out_intro() { fade_out(intro_buffer); }
void SOUND::fade_out_theme() { fade_out(theme_buffer); }

void SOUND::fade_out(BUFFER_ID id) {
  const BUFFER& b = buffers_[id];
  if (!b || b->status() != status_playing) return;
  // From full volume, the only volume a playing buffer can have here, the
  // steps land exactly on -5000 and -10000; the bounds keep any other start
  // from stepping past them.
  while (b->volume() > -5000) {
    b->set_volume(std::max(b->volume() - 50, -5000));
    delay(1);
  }
  while (b->volume() > -10000) {
    b->set_volume(std::max(b->volume() - 500, -10000));
    delay(1);
  }
  b->stop();
}

bool SOUND::is_playing(BUFFER_ID id) const {
  return buffers_[id] && buffers_[id]->status() == status_playing;
}

void SOUND::release(BUFFER_ID id) {
  const BUFFER& b = buffers_[id];
  if (!b) return;
  if (b->status() == status_playing) b->stop();
  buffers_[id].reset();
  initialize_buffer_list();
}

bool SOUND::play(BUFFER_ID id, std::int32_t wait_milliseconds) {
  plat::SoundBuffer& b = must(buffers_[id]);
  if (b.status() == status_lost) return false;
  b.play(0);
  delay(wait_milliseconds);
  return true;
}

void SOUND::play_sound(BUFFER_ID id, std::int32_t wait_milliseconds) try {
  play(id, wait_milliseconds);
} catch (...) {
  report("play_sound");
}

void SOUND::play_aircraft_sound(BUFFER_ID own, void (SOUND::*jet)(), const UNIT& unit, std::int32_t own_wait,
                                std::int32_t jet_wait) try {
  if (must(buffers_[own]).status() == status_lost) return;
  if (unit.level() < 5) {
    buffers_[own]->play(0);
    delay(own_wait);
  } else {
    (this->*jet)();
    delay(jet_wait);
  }
} catch (...) {
  report("play_sound");
}

std::int32_t SOUND::random_integer(std::int32_t a, std::int32_t b) {
  const auto m = static_cast<std::int32_t>(plat::tick_count() % 1000);
  return round_half_away(a + static_cast<double>((b - a) * m) * 0.001);
}

void SOUND::report(const std::string& label) {
  try {
    throw;
  } catch (const plat::SoundError& e) {
    // The sound device's result code goes along for the DirectSound logger.
    try {
      throw FAILURE(e.what(), e.code());
    } catch (...) {
      if (parent_window_) parent_window_->rescue(label);
      throw;
    }
  } catch (...) {
    if (parent_window_) parent_window_->rescue(label);
    throw;
  }
}

}  // namespace qv7::game
