// The frame of pictures around the map view: the background, the info bar,
// the three boxes below the map, the flag and production box with its flags,
// the black frame of the view, and the small pictures in the boxes (medals,
// the interceptor and escort icon, the industry icon).
#include <algorithm>
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

// Copies the whole picture unscaled, with its top left corner at (x, y). There is no catch here,
// so a missing picture ends in the rescue of the calling method.
void GAME_DRAW_WINDOW::draw_panel(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x,
                                  std::int32_t y) {
  must(picture);
  plat::Dc source(picture);
  target.bit_blt(x, y, picture->width(), picture->height(), &source, 0, 0, plat::Rop::SRCCOPY);
}

// The lower boxes form one row centred on the middle of the client area.
plat::Point GAME_DRAW_WINDOW::unit_box_place() {
  // The middle is worked out from the main window's width and then shifted by the map's left edge,
  // less the padding and 7 pixels.
  const std::int32_t middle = game_rect_.left - width_padding_ - 7 + main_window_width() / 2;
  // All three pictures are checked here, even though only the first box is being placed. The two
  // methods below depend on that and use the widths without a check of their own.
  const std::int32_t widths =
      must(unit_box_bitmap_).width() + must(date_mini_map_box_bitmap_).width() + must(resource_box_bitmap_).width();
  // With widths of 200, 300 and 250 and the middle at 512, the row starts at 512 - 375 = 137. The
  // date box then follows at 337 and the resource box at 637. An odd total leaves the extra pixel
  // on the right.
  return plat::Point{middle - widths / 2, game_rect_.bottom + 2};
}

plat::Point GAME_DRAW_WINDOW::date_mini_map_box_place() {
  // This call must come before the width is read, since it is what checks the picture.
  const plat::Point unit_box = unit_box_place();
  return plat::Point{unit_box.x + unit_box_bitmap_->width(), unit_box.y};
}

plat::Point GAME_DRAW_WINDOW::resource_box_place() {
  // The places are chained from left to right, so a wider picture in one box moves the boxes after
  // it and also the start of the row.
  const plat::Point date_box = date_mini_map_box_place();
  return plat::Point{date_box.x + date_mini_map_box_bitmap_->width(), date_box.y};
}

plat::Point GAME_DRAW_WINDOW::flag_mpp_box_place() {
  // Sits right of the map view and directly below the eighth menu button, so it follows any change
  // in the height of the button column.
  return plat::Point{game_rect_.right + 2, game_menu_button_rect(8).bottom};
}

void GAME_DRAW_WINDOW::draw_info_bar_to_screen() {
  try {
    const plat::Rect place = info_bar_place();
    draw_panel(must(client_dc_), info_bar_bitmap_, place.left, place.top);
  } catch (...) {
    rescue("draw_info_bar_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_info_bar_to_buffer_dc() {
  try {
    const plat::Rect place = info_bar_place();
    draw_panel(must(client_buffer_dc_), info_bar_bitmap_, place.left, place.top);
  } catch (...) {
    rescue("draw_info_bar_to_buffer_dc");
  }
}

// The mini map reaches over the edges of the unit box and the resource box
// beside it and is drawn after them when the whole screen is composed; drawn
// again after either box, the scroll box keeps its sides when the view is at
// the map's left or right edge.
void GAME_DRAW_WINDOW::draw_mini_map_over_boxes_to_screen() {
  // Without a mini map picture there is nothing to restore, so the boxes can be drawn before it
  // exists without a failure.
  if (!mini_map_dc_) return;
  // The scroll box is drawn directly on the target, so the mini map has to come first or it would
  // wipe out the white lines.
  draw_mini_map_to_screen();
  draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
}

void GAME_DRAW_WINDOW::draw_unit_box_to_screen() {
  try {
    const plat::Point place = unit_box_place();
    draw_panel(must(client_dc_), unit_box_bitmap_, place.x, place.y);
    // Needed after each single redraw of this box, because its picture covers the edge of the mini
    // map that reaches over it.
    draw_mini_map_over_boxes_to_screen();
  } catch (...) {
    rescue("draw_unit_box_to_screen");
  }
}

// Unlike the screen form, this does not bring the mini map back. Whoever composes the buffer has
// to draw the mini map and scroll box after the boxes.
void GAME_DRAW_WINDOW::draw_unit_box_to_buffer_dc() {
  try {
    const plat::Point place = unit_box_place();
    draw_panel(must(client_buffer_dc_), unit_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_unit_box_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_date_mini_map_box_to_screen() {
  try {
    // Draws just the empty box over the place of the mini map. The mini map and its scroll box
    // have to be drawn after it to be seen.
    const plat::Point place = date_mini_map_box_place();
    draw_panel(must(client_dc_), date_mini_map_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_date_mini_map_box_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_date_mini_map_box_to_buffer_dc() {
  try {
    const plat::Point place = date_mini_map_box_place();
    draw_panel(must(client_buffer_dc_), date_mini_map_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_date_mini_map_box_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_resource_box_to_screen() {
  try {
    const plat::Point place = resource_box_place();
    draw_panel(must(client_dc_), resource_box_bitmap_, place.x, place.y);
    // The box on the other side of the mini map covers its right edge in the same way.
    draw_mini_map_over_boxes_to_screen();
  } catch (...) {
    rescue("draw_resource_box_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_resource_box_to_buffer_dc() {
  try {
    // As with the unit box, the mini map must follow later in the buffer.
    const plat::Point place = resource_box_place();
    draw_panel(must(client_buffer_dc_), resource_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_resource_box_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_flag_mpp_box_to_screen() {
  try {
    // Covers any flags already in the box, so the flags must be drawn after it.
    const plat::Point place = flag_mpp_box_place();
    draw_panel(must(client_dc_), flag_mpp_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_flag_mpp_box_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_flag_mpp_box_to_buffer_dc() {
  try {
    const plat::Point place = flag_mpp_box_place();
    draw_panel(must(client_buffer_dc_), flag_mpp_box_bitmap_, place.x, place.y);
  } catch (...) {
    rescue("draw_flag_mpp_box_to_buffer_dc");
  }
}

// Surrendered powers drop out only while the campaign plays for objectives;
// the flags close up behind them.
std::vector<std::int32_t> GAME_DRAW_WINDOW::shown_major_powers() {
  const CAMPAIGN& campaign = must(must(game_).campaign());
  std::vector<std::int32_t> shown;
  // The order of the list is the order on screen: first the powers of alignment 2, then those of
  // alignment 1, by rising id within each. If 2, 4 and 6 have alignment 2 and 1, 3 and 5 have
  // alignment 1, the result is 2, 4, 6, 1, 3, 5. A power with another alignment is left out.
  for (const std::int32_t alignment : {2, 1}) {
    for (std::int32_t id = 1; id <= 6; ++id) {
      const COUNTRY& country = must(campaign.country_array()->item(id));
      if (country.alignment() != alignment) continue;
      // Both conditions are needed: without objectives a surrendered power keeps its flag. If 4
      // has surrendered in the example above, 6 moves up to second place.
      if (campaign.objectives() && country.surrendered()) continue;
      shown.push_back(id);
    }
  }
  return shown;
}

// Nothing is erased here. When the list gets shorter, the last flag of the longer row stays
// visible unless the box has been drawn again first.
void GAME_DRAW_WINDOW::draw_mpp_flags(plat::Dc& target) {
  const std::vector<std::int32_t> shown = shown_major_powers();
  const ref<ARRAY<plat::Rect>> places = mpp_flag_rects();
  const window::SPRITE_ARRAY& cells = must(flag_sprite_array_);
  for (std::size_t p = 0; p < shown.size(); ++p) {
    // A flag's place comes from its position in the list and its picture from the country id. The
    // rectangles count from 1, the list from 0.
    const plat::Rect& place = places->item(static_cast<std::int32_t>(p) + 1);
    window::GLIM_DC_ROUTINES::draw_bitmap(target, place.left, place.top, must(flag_sprite_dc_), *cells.item(shown[p]),
                                          false);
  }
}

void GAME_DRAW_WINDOW::draw_mpp_flags_to_screen() {
  try {
    draw_mpp_flags(must(client_dc_));
  } catch (...) {
    rescue("draw_mpp_flags_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_mpp_flags_to_buffer_dc() {
  try {
    draw_mpp_flags(must(client_buffer_dc_));
  } catch (...) {
    rescue("draw_mpp_flags_to_buffer_dc");
  }
}

std::array<std::int32_t, 5> GAME_DRAW_WINDOW::experience_medal_states(float experience) {
  // Each medal fills in thirds; a threshold counts as reached when equalled.
  static constexpr float thresholds[15] = {0.33f, 0.66f, 1.0f,  1.33f, 1.66f, 2.0f,  2.33f, 2.66f,
                                           3.0f,  3.33f, 3.66f, 4.0f,  4.33f, 4.66f, 5.0f};
  std::int32_t reached = 0;
  for (const float threshold : thresholds) {
    // The thresholds are floats like the value itself, so an experience stored as 0.33f meets the
    // first one exactly. Compared as doubles, the two could differ.
    if (experience >= threshold) ++reached;
  }
  std::array<std::int32_t, 5> states{};
  // Takes the three thirds of each medal from the count and adds 1, so 1 is empty and 4 full.
  // Experience 2.5 reaches 7 thresholds and gives 4, 4, 2, 1, 1. The two limits keep the states
  // between 1 and 4 for values below 0 or above 5.
  for (std::int32_t k = 0; k < 5; ++k) states[k] = 1 + std::min(3, std::max(0, reached - 3 * k));
  return states;
}

namespace {

std::pair<std::int32_t, std::int32_t> bonus_medal_states(float bonus) {
  // These four values are exact in binary, so comparing floats for equality works. Any other
  // bonus, including 0, shows two empty medals.
  if (bonus == 0.5f) return {2, 1};
  if (bonus == 1.0f) return {4, 1};
  if (bonus == 1.5f) return {4, 2};
  if (bonus == 2.0f) return {4, 4};
  return {1, 1};
}

}  // namespace

std::string GAME_DRAW_WINDOW::experience_value_text(float experience) {
  // Zero is written without decimals. Other whole values get one, so 2 becomes "=2.0".
  if (experience == 0.0f) return "=0";
  char text[32];
  // The length of the short form decides: a text such as 1.5 has three characters and keeps one
  // decimal, while 1.33 has four and gets two.
  const int decimals = format_g(experience).size() > 3 ? 2 : 1;
  std::snprintf(text, sizeof text, "=%.*f", decimals, static_cast<double>(experience));
  return text;
}

void GAME_DRAW_WINDOW::draw_unit_experience_medals_to_screen(const plat::Rect& rectangle, const ref<UNIT>& unit) {
  try {
    GAME& rules = must(game_);
    const OPTIONS& options = must(rules.options());
    // True for a unit on the side the computer plays. Only such units show the bonus, both in the
    // text and in the medals.
    const bool computer_side = options.ai() && (options.axis_ai() ? rules.axis_unit(unit) : rules.allied_unit(unit));
    const float experience = must(unit).experience();
    // With medals switched off, the same facts are written as text and the method ends. The
    // player's own side is shown in white, the other in gold.
    if (!unit_experience_medals_) {
      std::string text = " " + localized_text("#EXPERIENCE=") + experience_value_text(experience);
      if (computer_side) text += " (" + format_g(options.computer_experience_bonus()) + ")";
      plat::Rect place = rectangle;
      draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, place, plat::DT_LEFT, arial_font(),
                         rules.friendly_unit(unit) ? plat::Color::rgb(255, 255, 255) : *gold(),
                         plat::Color::rgb(0, 0, 0), true, false, false);
      return;
    }
    // Chooses the medal colour. Countries with an id of 8 or more share row 7, and the lower ids
    // use the row of their controller.
    const std::int32_t row = unit->country_id() < 8 ? unit->control_id() : 7;
    const window::SPRITE_ARRAY& cells = must(medal_sprite_array_);
    plat::Dc& target = must(client_dc_);
    plat::Dc& sheet = must(medal_sprite_dc_);
    const std::array<std::int32_t, 5> states = experience_medal_states(experience);
    for (std::int32_t k = 0; k < 5; ++k) {
      // Each row has four cells, one per state: row 3 in state 2 is cell 4 * 2 + 2 = 10. The
      // medals stand 12 pixels apart, from 3 to 51 right of the rectangle's edge.
      window::GLIM_DC_ROUTINES::draw_bitmap(target, rectangle.left + 3 + 12 * k, rectangle.top, sheet,
                                            *cells.item(4 * (row - 1) + states[k]), true);
    }
    if (!computer_side) return;
    // The bonus medals start at 72 where a sixth medal would be at 63, and this gap sets them
    // apart from the unit's own experience.
    const auto [first, second] = bonus_medal_states(options.computer_experience_bonus());
    window::GLIM_DC_ROUTINES::draw_bitmap(target, rectangle.left + 72, rectangle.top, sheet,
                                          *cells.item(4 * (row - 1) + first), true);
    window::GLIM_DC_ROUTINES::draw_bitmap(target, rectangle.left + 84, rectangle.top, sheet,
                                          *cells.item(4 * (row - 1) + second), true);
  } catch (...) {
    rescue("draw_unit_experience_medals_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_interceptor_escort_to_screen(bool interceptors) {
  try {
    const plat::Rect middle_third = info_bar_middle_text_rect();
    const std::int32_t middle = middle_third.left + middle_third.width() / 2;
    const window::SPRITE& icon = must(interceptor_escort_sprite_);
    // The icons stand on either side of the middle, 72 pixels away. The left one also subtracts
    // its width so that its right edge keeps that distance: with the middle at 500 and a width of
    // 20, interceptors start at 572 and escorts at 408.
    const std::int32_t x = interceptors ? middle + 72 : middle - icon.width() - 72;
    window::GLIM_DC_ROUTINES::draw_bitmap(must(client_dc_), x, middle_third.top + 1, must(interceptor_escort_dc_), icon,
                                          true);
  } catch (...) {
    rescue("draw_interceptor_escort_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_industry_to_buffer_dc() {
  try {
    // Only the bar reaches the screen: a picture too tall for its place
    // below the text's top is lifted to end above the bar's bottom frame.
    const plat::Bitmap& icon = must(industry_bitmap_);
    // With a bar from 0 to 30 and the text's top at 6, an icon 16 high is placed at 9 and one 24
    // high is lifted to 5. One 40 high would go to -11 and is held at 1, since the upper limit is
    // applied last.
    const plat::Rect bar = info_bar_place();
    const std::int32_t y =
        std::max(bar.top + 1, std::min(info_bar_right_text_rect().top + 3, bar.bottom - 1 - icon.height()));
    // The icon's right edge ends 2 pixels left of the industry rectangle, so a wider picture grows
    // to the left.
    window::GLIM_DC_ROUTINES::draw_bitmap(must(client_buffer_dc_), industry_icon_rect().left - 2 - icon.width(), y,
                                          must(industry_dc_), must(industry_sprite_), true);
  } catch (...) {
    rescue("draw_industry_to_buffer_dc");
  }
}

// The last column and row of tiles are not clipped: the client buffer's
// own edge cuts them.
void GAME_DRAW_WINDOW::draw_background_to_buffer_dc() {
  try {
    const plat::Bitmap& picture = must(background_bitmap_);
    // A size of 0 would keep the loops below from advancing, and they would never end.
    if (picture.width() <= 0 || picture.height() <= 0) throw FAILURE("The background picture is empty");
    plat::Dc source(background_bitmap_);
    plat::Dc& target = must(client_buffer_dc_);
    // Tiles start at the padding and go on until the area is covered. With no padding, a map 800
    // wide and a picture 200 wide, the limit is 864, so columns start at 0, 200, 400, 600 and 800,
    // and the last reaches to 1000.
    for (std::int32_t x = width_padding_; x < width_padding_ + 64 + game_rect_.width(); x += picture.width()) {
      for (std::int32_t y = height_padding_; y < height_padding_ + 128 + game_rect_.height(); y += picture.height()) {
        target.bit_blt(x, y, picture.width(), picture.height(), &source, 0, 0, plat::Rop::SRCCOPY);
      }
    }
  } catch (...) {
    rescue("draw_background_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_black_map_box_to_buffer_dc() {
  try {
    plat::Dc& target = must(client_buffer_dc_);
    const plat::Rect& g = game_rect_;
    // The lines run just outside the map rectangle, and the pen is two pixels wide.
    const plat::Pen previous = target.select_pen(plat::Pen::solid(2, plat::Color::rgb(0, 0, 0)));
    target.move_to(g.left - 1, g.top - 1);
    target.line_to(g.right + 1, g.top - 1);
    // The left line starts one pixel higher than the top line, which closes the top left corner.
    target.move_to(g.left - 1, g.top - 2);
    target.line_to(g.left - 1, g.bottom + 1);
    target.move_to(g.right + 1, g.top - 1);
    target.line_to(g.right + 1, g.bottom + 1);
    target.move_to(g.left - 1, g.bottom + 1);
    target.line_to(g.right + 1, g.bottom + 1);
    // The buffer's context is shared by the other drawing methods, so its former pen is put back.
    target.select_pen(previous);
  } catch (...) {
    rescue("draw_black_map_box_to_buffer_dc");
  }
}

}  // namespace qv7::game
