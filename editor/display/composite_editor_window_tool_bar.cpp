// The tool bar: three positions from start-up, the full 27 once a campaign
// is open; each button's tip lies over the button's rectangle.

#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_resources.hpp"
#include "platform/ui/tool_tip.hpp"

namespace qv7::editor {

// Adds one position at the end of the bar and records it in tool_bar_buttons_. The insert comes
// before the tip because the button's rectangle is asked from the bar by index. A separator
// returns early, so its tip_key is never read.
void COMPOSITE_EDITOR_WINDOW::append_button(const plat::TbButton& button, const std::string& tip_key) {
  tool_bar_buttons_.push_back(button);
  // The count before the insert is the new position's index: with two positions on the bar, the
  // next one goes in at 2.
  const std::int32_t index = tool_bar_->button_count();
  tool_bar_->insert_button(index, button);
  if (button.style & plat::TBSTYLE_SEP) return;
  const plat::Rect item = tool_bar_->item_rect(index);
  const plat::Rect client = tool_bar_->client_rect();
  // Left and right come from the button, top and bottom from the client area, so the tip answers
  // over the bar's full height.
  const plat::Rect tip{item.left, client.top, item.right, client.bottom};
  const std::string text = localized_text(tip_key);
  tool_tip_->add_rect_tool(*tool_bar_, tip, text);
  tool_infos_.push_back({tip, text});
}

// Needs exactly three positions on the bar beforehand, because the tip loop subtracts 3 from the
// bar index. Both image bases are fetched first, since each button's picture number is a base plus
// an offset.
void COMPOSITE_EDITOR_WINDOW::set_tool_bar() {
  try {
    standard_image_base_ = tool_bar_->add_standard_bitmap();
    editor_image_base_ = tool_bar_->add_bitmap(tool_bar_images());
    const std::int32_t s = standard_image_base_;
    const std::int32_t e = editor_image_base_;
    constexpr auto sep = plat::TBSTYLE_SEP;
    constexpr auto button = plat::TBSTYLE_BUTTON;
    constexpr auto check = plat::TBSTYLE_CHECK;
    constexpr auto group = plat::TBSTYLE_CHECKGROUP;
    constexpr auto on = plat::TBSTATE_ENABLED;
    struct POSITION {
      plat::TbButton button;
      const char* tip;
    };
    // Table order is bar order. The offset after e is the cell number in tool_bar_images, and the
    // command ids do not run in step with it: e + 12 carries 40045, e + 13 carries 40043.
    const POSITION positions[] = {
        {{s + plat::STD_FILESAVE, 40003, on, button}, "#SAVE="},
        {{0, 0, 0, sep}, ""},
        {{s + plat::STD_UNDO, 40019, on, button}, "#UNDO="},
        {{s + plat::STD_REDOW, 40020, on, button}, "#REDO="},
        {{0, 0, 0, sep}, ""},
        {{e + 0, 40022, on, group}, "#UNLOCK_SCROLL="},
        {{e + 1, 40021, on, group}, "#LOCK_SCROLL="},
        {{0, 0, 0, sep}, ""},
        {{e + 2, 40023, on, group}, "#DRAW="},
        {{e + 3, 40024, on, group}, "#SELECT_ITEMS="},
        {{s + plat::STD_DELETE, 40025, on, group}, "#REMOVE_ITEMS="},
        {{0, 0, 0, sep}, ""},
        {{e + 4, 40026, on, group}, "#EDIT_TILE_LAYER="},
        {{e + 5, 40027, on, group}, "#EDIT_RIVER_LAYER="},
        {{e + 6, 40028, on, group}, "#EDIT_TERRAIN_LAYER="},
        {{e + 7, 40029, on, group}, "#EDIT_RESOURCE_LAYER="},
        {{e + 8, 40030, on, group}, "#EDIT_UNIT_LAYER="},
        {{e + 9, 40031, on, group}, "#EDIT_WEATHER_LAYER="},
        {{0, 0, 0, sep}, ""},
        {{e + 10, 40041, on, check}, "#VIEW_MINI_MAP="},
        {{e + 11, 40042, on, check}, "#TOGGLE_GRID="},
        {{e + 12, 40045, on, check}, "#TOGGLE_BORDERS="},
        {{e + 13, 40043, on, check}, "#VIEW_ALL_LAYERS="},
        {{e + 14, 40044, on, check}, "#VIEW_NATIONAL_COLORS="},
    };
    for (const POSITION& p : positions) {
      tool_bar_buttons_.push_back(p.button);
      tool_bar_->insert_button(tool_bar_->button_count(), p.button);
    }
    // Every button's tip again, New and Open included, in button order.
    tool_infos_.clear();
    const plat::Rect client = tool_bar_->client_rect();
    const char* tips[] = {"#NEW=", "#OPEN="};
    std::size_t next = 0;
    for (std::int32_t i = 0; i < tool_bar_->button_count(); ++i) {
      if (tool_bar_->button_at(i).style & sep) continue;
      // next counts buttons only, while i counts separators too. The first two buttons take their
      // keys from tips; after them i = 3 reads positions[0], Save, i = 4 is a skipped separator,
      // and i = 5 reads positions[2], Undo.
      const std::string key = next < 2 ? tips[next] : positions[i - 3].tip;
      ++next;
      const plat::Rect item = tool_bar_->item_rect(i);
      const plat::Rect tip{item.left, client.top, item.right, client.bottom};
      const std::string text = localized_text(key);
      tool_tip_->add_rect_tool(*tool_bar_, tip, text);
      tool_infos_.push_back({tip, text});
    }
  } catch (...) {
    rescue("set_tool_bar");
  }
}

}  // namespace qv7::editor
