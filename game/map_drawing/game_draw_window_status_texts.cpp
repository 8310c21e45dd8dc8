// The short status texts of the frame: the date, the production points under
// the flags, the play clock, the opponent's progress line, messages and the
// map position in the info bar, and the chat lines over the map. The screen
// forms redraw the panel under a text into the client buffer first and
// restore the text's place from it, so a new text never covers an old one.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

std::string GAME_DRAW_WINDOW::date_text() {
  const DATE& date = must(must(must(game_).campaign()).date());
  const std::string month = month_names()->item(date.month());
  // A setting of 1 puts the day first, as in "7. May 1940"; other values give "May 7, 1940".
  if (truncate_to_int(setting_value("#INTERNATIONAL_DATE_FORMAT=")) == 1) {
    return std::to_string(date.day()) + ". " + month + " " + std::to_string(date.year());
  }
  return month + " " + std::to_string(date.day()) + ", " + std::to_string(date.year());
}

void GAME_DRAW_WINDOW::draw_date_text_to_screen() {
  try {
    draw_date_mini_map_box_to_buffer_dc();
    // The text goes to the window, while the buffer passed beside it holds the fresh panel from
    // which the text's place is restored. The panel must therefore be drawn into the buffer first.
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), date_text(), date_text_rect(), plat::DT_CENTER,
                       arial_font(), white, black, true, true, false);
  } catch (...) {
    rescue("draw_date_text_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_date_text_to_buffer_dc() {
  try {
    draw_date_mini_map_box_to_buffer_dc();
    draw_mini_map_to_buffer_dc();
    // Target and background are both the buffer here, so nothing reaches the window. The text
    // comes last because the panel and the mini map would otherwise be painted over it.
    draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), date_text(), date_text_rect(), plat::DT_CENTER,
                       arial_font(), white, black, true, true, false);
  } catch (...) {
    rescue("draw_date_text_to_buffer_dc");
  }
}

// The player at the screen sees his powers' figures in white and the
// opponent's in gold; with fog of war the opponent's read "-". During a
// replay the player at the screen is the side not to move.
SCREEN_TEXT_LINE GAME_DRAW_WINDOW::mpp_text(std::int32_t country_id, const plat::Rect& rectangle) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const COUNTRY& country = must(campaign.country_array()->item(country_id));
  const bool fog = must(rules.options()).fog_of_war();
  // Which side is to move follows from the turn alone. A country aligned with neither side fails
  // both tests, so its figure is gold and fog does not hide it.
  const bool side_to_move =
      country.alignment() == (campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment);
  const bool other_side =
      country.alignment() == (campaign.axis_turn() ? ALIGN::allied_alignment : ALIGN::axis_alignment);
  std::string text = std::to_string(country.mpp());
  // A surrendered power without an active minor reads "-" with or without fog. Fog hides the side
  // not to move in normal play and the side to move in a replay.
  if ((country.surrendered() && !rules.has_active_minor(country_id)) || (fog && !playing_replay && other_side) ||
      (fog && playing_replay && side_to_move)) {
    text = "-";
  }
  // With fog on the axis turn, an axis power shows its figure in white and an allied one a gold
  // "-"; in a replay of that turn the two change places.
  const bool own = playing_replay ? other_side : side_to_move;
  return SCREEN_TEXT_LINE{rectangle, text, own ? white : *gold()};
}

void GAME_DRAW_WINDOW::draw_mpp_text(plat::Dc& target) {
  const std::vector<std::int32_t> shown = shown_major_powers();
  // The flag places run parallel to the powers shown, but they count from 1 while the vector
  // counts from 0, hence the + 1 below. Both must follow the same order.
  const ref<ARRAY<plat::Rect>> flags = mpp_flag_rects();
  for (std::size_t p = 0; p < shown.size(); ++p) {
    const plat::Rect& flag = flags->item(static_cast<std::int32_t>(p) + 1);
    const SCREEN_TEXT_LINE line =
        mpp_text(shown[p], plat::Rect{flag.left, flag.top + 22, flag.right, flag.bottom + 16});
    draw_outlined_text(target, must(client_buffer_dc_), line.text, line.rectangle, plat::DT_CENTER, arial_font(),
                       line.color, black, true, true, false);
  }
}

void GAME_DRAW_WINDOW::draw_mpp_text_to_screen() {
  try {
    if (screen_unseen()) return;
    // The panel goes into the buffer before the figures are drawn, since each figure's background
    // is taken from there. The flags go straight to the window.
    draw_flag_mpp_box_to_buffer_dc();
    draw_mpp_flags_to_screen();
    draw_mpp_text(must(client_dc_));
  } catch (...) {
    rescue("draw_mpp_text_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_mpp_text_to_buffer_dc() {
  try {
    // Unlike the screen form there is no test for a hidden window here: the buffer is filled
    // either way.
    draw_flag_mpp_box_to_buffer_dc();
    draw_mpp_flags_to_buffer_dc();
    draw_mpp_text(must(client_buffer_dc_));
  } catch (...) {
    rescue("draw_mpp_text_to_buffer_dc");
  }
}

std::optional<SCREEN_TEXT_LINE> GAME_DRAW_WINDOW::timer_text() {
  // Without both the master clock and the play clock there is no text, and the callers then leave
  // the info bar untouched.
  if (!master_clock_ || !play_clock_) return std::nullopt;
  const ref<TIME> remaining = network_time_remaining();
  const std::int32_t minutes = must(remaining).minute();
  const std::int32_t seconds = remaining->second();
  // Seconds below ten get a leading zero, so 4 minutes and 7 seconds read "4:07". The text is
  // drawn flush right, and the two trailing spaces hold it off the edge.
  const std::string text = std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds) + "  ";
  const plat::Rect left_third = info_bar_left_text_rect();
  // The clock takes the first 46 pixels of the left third and changes colour once less than a full
  // minute remains.
  return SCREEN_TEXT_LINE{plat::Rect{left_third.left, left_third.top, left_third.left + 46, left_third.bottom}, text,
                          minutes < 1 ? *salmon() : *pale_grey()};
}

void GAME_DRAW_WINDOW::draw_timer_text_to_screen() {
  try {
    const std::optional<SCREEN_TEXT_LINE> line = timer_text();
    if (!line) return;
    // Redrawn only after the clock is known to run. The whole bar is renewed in the buffer, but
    // only the clock's text is drawn to the window.
    draw_info_bar_to_buffer_dc();
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), line->text, line->rectangle, plat::DT_RIGHT,
                       arial_font(), line->color, black, false, true, true);
  } catch (...) {
    rescue("draw_timer_text_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_timer_text_to_buffer_dc() {
  try {
    const std::optional<SCREEN_TEXT_LINE> line = timer_text();
    if (!line) return;
    // The bar is not redrawn here, because draw_info_bar_message calls this after writing its
    // message into the buffer and a fresh bar would wipe that out.
    draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), line->text, line->rectangle, plat::DT_RIGHT,
                       arial_font(), line->color, black, false, false, true);
  } catch (...) {
    rescue("draw_timer_text_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_working_text_to_screen(const std::string& text) {
  try {
    if (screen_unseen()) return;
    draw_unit_box_to_buffer_dc();
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, working_text_rect(), plat::DT_LEFT,
                       arial_font(), *medium_grey(), black, true, true, false);
  } catch (...) {
    rescue("draw_working_text_to_screen");
  }
}

// A message replaces the info bar's three texts but keeps the play clock.
void GAME_DRAW_WINDOW::draw_info_bar_message(const std::string& text, plat::Color color, bool to_screen) {
  // Order matters: the bar clears the old texts, then come the message and the clock. All of it
  // happens in the buffer.
  draw_info_bar_to_buffer_dc();
  plat::Dc& buffer = must(client_buffer_dc_);
  draw_outlined_text(buffer, buffer, text, info_bar_middle_text_rect(), plat::DT_CENTER, arial_font(), color, black,
                     true, false, false);
  draw_timer_text_to_buffer_dc();
  if (!to_screen) return;
  const plat::Rect place = info_bar_place();
  // The finished bar is copied in one step, so message and clock appear together and no half-drawn
  // bar is seen.
  must(client_dc_)
      .bit_blt(place.left, place.top, place.width(), place.height(), &buffer, place.left, place.top,
               plat::Rop::SRCCOPY);
}

void GAME_DRAW_WINDOW::draw_message_text_to_screen(const std::string& text) {
  try {
    draw_info_bar_message(text, *gold(), true);
  } catch (...) {
    rescue("draw_message_text_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_disabled_message_text_to_screen(const std::string& text) {
  try {
    draw_info_bar_message(text, *medium_grey(), true);
  } catch (...) {
    rescue("draw_disabled_message_text_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_message_text_to_buffer_dc(const std::string& text) {
  try {
    // Leaves the message in the buffer only; it becomes visible when the buffer is next copied to
    // the window.
    draw_info_bar_message(text, *gold(), false);
  } catch (...) {
    rescue("draw_message_text_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_map_position_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    draw_info_bar_message("(" + std::to_string(x) + ", " + std::to_string(y) + ")", white, true);
  } catch (...) {
    rescue("draw_map_position_text_to_screen");
  }
}

// At most six lines are kept: the oldest goes first.
void GAME_DRAW_WINDOW::draw_chat_text_to_screen(const std::string& text, plat::Color color) {
  try {
    auto line = std::make_shared<CHAT_STRUCT>(text, color);
    // The test runs before the new line is added: with six lines held, the first is removed and
    // the count is six again afterwards.
    if (chat_list_->count() > 5) {
      chat_list_->start();
      chat_list_->remove();
    }
    chat_list_->extend(line);
    // The list must be up to date before the map is redrawn. The map layers are rebuilt on their
    // surface first and then brought to the screen.
    draw_map_layers_on_map_surface();
    // The sound needs both a network game and sound effects switched on; the line itself is shown
    // either way.
    if (must(must(game_).options()).network() && sound_effects_) sound_play_chat_sound();
    draw_map_to_screen();
  } catch (...) {
    rescue("draw_chat_text_to_screen");
  }
}

}  // namespace qv7::game
