#pragma once
// A vertical scroll-bar control: a range, a position and a page size, two
// arrow buttons and a thumb. It never moves by itself: clicks are reported
// to the parent's on_vertical_scroll with an SB_* code, and the parent sets
// the new position. A thumb dragged reports SB_THUMBTRACK at each move and
// SB_THUMBPOSITION when let go, with the place in track_position.

#include <cstdint>

#include "platform/win/window.hpp"

namespace plat {

inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_ENDSCROLL = 8;

class ScrollBar : public Window {
 public:
  void create_bar(Window& parent, int control_id, Rect client_rect);
  // SetScrollInfo parts; the position is kept within the range.
  void set_range(std::int32_t min, std::int32_t max);
  void set_position(std::int32_t position);
  void set_page(std::int32_t page);
  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }
  std::int32_t position() const { return position_; }
  std::int32_t page() const { return page_; }
  // The position the thumb would take at a client y (for thumb drags).
  std::int32_t position_at(int y) const;
  // Where a dragged thumb stands (valid with the two thumb codes).
  std::int32_t track_position() const { return track_position_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  std::optional<Color> background_color() const override;

 private:
  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t position_ = 0;
  std::int32_t page_ = 0;
  bool dragging_ = false;
  std::int32_t grab_offset_ = 0;  // the pointer's distance below the thumb's top
  std::int32_t track_position_ = 0;

  Rect thumb_rect() const;
  // The position that puts the thumb's top at a client y.
  std::int32_t position_for_thumb_top(int y) const;
};

}  // namespace plat
