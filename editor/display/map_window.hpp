#pragma once
// The mini map's window: an overlapped tool window of its own (caption,
// sizing frame, no task-bar button) beside the editor's main window. Here:
// its styles and the cursors it shows while the main window's surfaces are
// restored; its drawing and handlers come with the mini map.

#include <cstdint>
#include <memory>

#include "platform/win/window.hpp"

namespace plat {
class Cursor;
}  // namespace plat

namespace qv7::editor {

class MAP_WINDOW : public plat::Window {
 public:
  // WS_OVERLAPPEDWINDOW instead of the pop-up window's style.
  std::uint32_t default_style() const;
  // WS_EX_TOOLWINDOW.
  std::uint32_t default_ex_style() const;
  void change_cursor_to_wait();
  void change_cursor_to_default();
  const std::shared_ptr<plat::Cursor>& cursor() const { return cursor_; }
  bool on_set_cursor() override;

 private:
  std::shared_ptr<plat::Cursor> cursor_;
};

}  // namespace qv7::editor
