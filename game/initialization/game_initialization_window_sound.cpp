// Every call the window makes on the sound object. The sound object plays on
// the host's sound device; without a desktop (and so without a host) there
// is no sound object and the game is silent: nothing plays, no buffer is
// held, and every buffer counts as released.
#include "game/initialization/game_initialization_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/audio/sound_device.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/host.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::make_sound() {
  plat::Desktop* desktop = plat::Desktop::current();
  if (desktop == nullptr) return;
  sound_ = std::make_shared<SOUND>();
  sound_->make(this, desktop->host().sound(), execution_path());
}

bool GAME_INITIALIZATION_WINDOW::sound_enabled() const { return sound_ && sound_->enabled(); }

void GAME_INITIALIZATION_WINDOW::change_sound_mode() {
  set_settings_list(execution_path() + "qv7.ini");
  sound_effects_ = setting_value("#SOUND_EFFECTS=") == 1 && sound_enabled();
  if (!sound_effects_) sound_stop_all_sounds();
}

void GAME_INITIALIZATION_WINDOW::sound_initialize_interface_buffers() {
  if (sound_) sound_->initialize_interface_buffers();
}
void GAME_INITIALIZATION_WINDOW::sound_play_intro_sound() {
  if (sound_) sound_->play_intro_sound();
}
void GAME_INITIALIZATION_WINDOW::sound_release_intro_buffer() {
  if (sound_) sound_->release_intro_buffer();
}
bool GAME_INITIALIZATION_WINDOW::sound_is_intro_released() const { return !sound_ || sound_->is_intro_released(); }
bool GAME_INITIALIZATION_WINDOW::sound_is_intro_playing() const { return sound_ && sound_->is_intro_playing(); }
void GAME_INITIALIZATION_WINDOW::sound_play_theme_sound() {
  if (sound_) sound_->play_theme_sound();
}
bool GAME_INITIALIZATION_WINDOW::sound_is_theme_playing() const { return sound_ && sound_->is_theme_playing(); }
bool GAME_INITIALIZATION_WINDOW::sound_is_theme_released() const { return !sound_ || sound_->is_theme_released(); }
void GAME_INITIALIZATION_WINDOW::sound_release_theme_buffer() {
  if (sound_) sound_->release_theme_buffer();
}
void GAME_INITIALIZATION_WINDOW::sound_initialize_credits_buffer() {
  if (sound_) sound_->initialize_credits_buffer();
}
void GAME_INITIALIZATION_WINDOW::sound_play_credits_sound() {
  if (sound_) sound_->play_credits_sound();
}
void GAME_INITIALIZATION_WINDOW::sound_release_credits_buffer() {
  if (sound_) sound_->release_credits_buffer();
}
void GAME_INITIALIZATION_WINDOW::sound_play_button_click_sound() {
  if (sound_) sound_->play_button_click_sound();
}
void GAME_INITIALIZATION_WINDOW::sound_stop_all_sounds() {
  if (sound_) sound_->stop_all_sounds();
}

}  // namespace qv7::game
