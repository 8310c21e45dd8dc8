#pragma once
// A tool bar along the top of its parent's client area: buttons of 16 x 16
// images (23 x 22 pixels) and separators (8 pixels), in insertion order.
// Images come from image strips added to the bar, each answering the index
// its first image got. A click on an enabled button sends its command to the
// parent's on_menu_command; toggles stay pressed, and a toggle of a check
// group releases the other toggles of its group (the neighbours up to the
// next separator on each side).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/win/window.hpp"

namespace plat {

inline constexpr std::uint8_t TBSTYLE_BUTTON = 0x0;
inline constexpr std::uint8_t TBSTYLE_SEP = 0x1;
inline constexpr std::uint8_t TBSTYLE_CHECK = 0x2;
inline constexpr std::uint8_t TBSTYLE_GROUP = 0x4;
inline constexpr std::uint8_t TBSTYLE_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK;
inline constexpr std::uint8_t TBSTATE_CHECKED = 0x1;
inline constexpr std::uint8_t TBSTATE_PRESSED = 0x2;
inline constexpr std::uint8_t TBSTATE_ENABLED = 0x4;

// The system's standard small images, by number.
inline constexpr std::int32_t STD_UNDO = 3;
inline constexpr std::int32_t STD_REDOW = 4;
inline constexpr std::int32_t STD_DELETE = 5;
inline constexpr std::int32_t STD_FILENEW = 6;
inline constexpr std::int32_t STD_FILEOPEN = 7;
inline constexpr std::int32_t STD_FILESAVE = 8;

struct TbButton {
  std::int32_t bitmap = 0;
  std::int32_t command = 0;
  std::uint8_t state = 0;
  std::uint8_t style = 0;
};

class ToolBar : public Window {
 public:
  static constexpr std::int32_t height = 28;
  static constexpr std::int32_t button_width = 23;
  static constexpr std::int32_t separator_width = 8;

  // Creates the bar as a shown child at the top of the parent.
  void create_bar(Window& parent, int control_id);
  // TB_ADDBITMAP: a strip of 16-pixel-wide images; answers the index of its
  // first image.
  std::int32_t add_bitmap(std::shared_ptr<Bitmap> strip);
  // The system's 15 standard small colour images.
  std::int32_t add_standard_bitmap();
  std::int32_t button_count() const { return static_cast<std::int32_t>(buttons_.size()); }
  void insert_button(std::int32_t index, const TbButton& button);
  const TbButton& button_at(std::int32_t index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  // TB_CHECKBUTTON and TB_ENABLEBUTTON by command; false when no button has it.
  bool check_button(std::int32_t command, bool checked);
  bool enable_button(std::int32_t command, bool enabled);
  bool is_checked(std::int32_t command) const;
  bool is_enabled(std::int32_t command) const;
  // The button's rectangle in the bar's client coordinates.
  Rect item_rect(std::int32_t index) const;
  // Makes the bar as wide as given (its height stays).
  void set_width(std::int32_t width);

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  std::optional<Color> background_color() const override;

 private:
  std::vector<TbButton> buttons_;
  std::vector<std::shared_ptr<Bitmap>> images_;
  std::int32_t pressed_ = -1;

  std::int32_t index_at(int x, int y) const;
  TbButton* find(std::int32_t command);
  const TbButton* find(std::int32_t command) const;
  // A new state repaints the bar; the same state again draws nothing.
  void set_state(TbButton& button, std::uint8_t state);
  void click(std::int32_t index);
};

// One line per position: "sep", or "button <command> image <n> [check|group] [checked] [disabled]".
std::string describe_tool_bar(const ToolBar& bar);

}  // namespace plat
