/*
 * Keeps the text, selection and limit of a single-line field and changes them by typing, keys or
 * program calls. Typed edits first set the range to replace, then go through replace_selection and
 * end in changed(), which calls the parent. The range stays ordered and inside the text, and an
 * empty one is the caret.
 */
#include "platform/ui/edit.hpp"

#include <algorithm>
#include <string>

#include "platform/win/desktop.hpp"
#include "platform/win/host.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

void Edit::create_control(Window& parent, Rect rect, int control_id, bool visible) {
  // Starts empty without telling the parent; a limit set earlier stays in force.
  text_.clear();
  sel_start_ = sel_end_ = 0;
  create(*parent.desktop(), &parent, nullptr, rect, WS_CHILD | (visible ? WS_VISIBLE : 0u), control_id);
}

int Edit::class_cursor() const { return IDC_ARROW; }

void Edit::changed() {
  if (Window* p = parent()) p->notify(*this, EN_CHANGE);
}

void Edit::set_text(const std::string& text) {
  text_ = text.substr(0, static_cast<std::size_t>(limit_));
  sel_start_ = sel_end_ = 0;
  // A shown field displays the new text at once (arrow buttons set it).
  if (exists()) invalidate();
  // Comes last, with text and caret final, because the parent may call set_text again from its
  // handler.
  changed();
}

// Text already longer than the new limit is not cut; the limit counts at the next insertion or
// set_text.
void Edit::set_limit_text(std::int32_t limit) { limit_ = limit <= 0 ? default_limit : limit; }

void Edit::set_sel(std::int32_t start, std::int32_t end) {
  const auto n = static_cast<std::int32_t>(text_.size());
  // Any position outside the text means its end, and reversed ends are swapped: in 5 characters
  // (0, -1) selects 0 to 5 and (4, 1) selects 1 to 4.
  if (start < 0 || start > n) start = n;
  if (end < 0 || end > n) end = n;
  sel_start_ = std::min(start, end);
  sel_end_ = std::max(start, end);
}

void Edit::replace_selection(const std::string& insert) {
  text_.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_end_ - sel_start_), insert);
  sel_start_ = sel_end_ = sel_start_ + static_cast<std::int32_t>(insert.size());
}

void Edit::on_char(int character) {
  const auto n = static_cast<std::int32_t>(text_.size());
  if (character == VK_BACK) {
    if (sel_start_ == sel_end_) {
      if (sel_start_ == 0) return;
      // Without a selection the range grows over the character before the caret, which
      // replace_selection then removes.
      --sel_start_;
    }
    replace_selection("");
    changed();
    return;
  }
  if (character == 22) {  // Ctrl+V
    std::string clip = desktop() ? desktop()->host().clipboard_text() : std::string();
    clip = clip.substr(0, clip.find_first_of("\r\n"));
    // Control bytes are dropped, as typed ones are.
    std::erase_if(clip, [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
    // Selected characters make room, as the paste replaces them: limit 10, 8 characters and 3
    // selected leave 5. With no room or nothing to paste the selection stays.
    const std::int32_t room = limit_ - (n - (sel_end_ - sel_start_));
    if (room <= 0 || clip.empty()) return;
    replace_selection(clip.substr(0, static_cast<std::size_t>(room)));
    changed();
    return;
  }
  if (character < 32 || character == 127 || character > 255) return;
  if (n - (sel_end_ - sel_start_) >= limit_) return;
  replace_selection(std::string(1, static_cast<char>(character)));
  changed();
}

void Edit::on_key_down(int vk, std::uint32_t) {
  const auto n = static_cast<std::int32_t>(text_.size());
  switch (vk) {
    case VK_HOME: sel_start_ = sel_end_ = 0; break;
    case VK_END: sel_start_ = sel_end_ = n; break;
    case VK_LEFT:
      if (sel_start_ != sel_end_) {
        // With a selection, Left and Right only collapse it to that side.
        sel_end_ = sel_start_;
      } else if (sel_start_ > 0) {
        sel_start_ = sel_end_ = sel_start_ - 1;
      }
      break;
    case VK_RIGHT:
      if (sel_start_ != sel_end_) {
        sel_start_ = sel_end_;
      } else if (sel_end_ < n) {
        sel_start_ = sel_end_ = sel_end_ + 1;
      }
      break;
    case VK_DELETE:
      if (sel_start_ == sel_end_) {
        if (sel_end_ == n) return;
        ++sel_end_;
      }
      replace_selection("");
      changed();
      break;
    default:
      break;
  }
}

}  // namespace plat
