#pragma once
// A captioned top-level frame with a menu bar (the editor's main window).
// The window itself is the client area; the caption and borders around it
// have the constant sizes of get_system_metrics and are left to the host's
// own decorations; the menu bar is a strip of the layer's drawing just above
// the client area. A click on a menu title opens its menu, and the chosen
// command arrives at on_menu_command.
//
// Accelerators: virtual keys mapped to commands; a key press that matches
// runs the command at once and is not delivered as a key.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/menu.hpp"
#include "platform/win/window.hpp"

namespace plat {

class FrameWindow : public Window {
 public:
  FrameWindow();
  ~FrameWindow() override;

  // Creates the frame hidden, with its outer rectangle in screen
  // coordinates and its window style (an overlapped window by default).
  void create_frame(Desktop& desktop, Rect outer, const std::string& title, std::uint32_t style = 0x00CF0000u);
  // Moves and resizes the frame by its outer rectangle.
  void move_frame(Rect outer, bool repaint);
  Rect frame_rect() const;
  // The part a windowed host shows: the menu bar and the client area.
  Rect shown_rect() const;
  // The client rectangle of a frame with this outer rectangle and a menu.
  static Rect client_of(Rect outer);

  // SetWindowText: the host shows the title through the listener.
  void set_title(const std::string& title);
  void set_title_listener(std::function<void(const std::string&)> listener) { title_listener_ = std::move(listener); }
  const std::string& title() const { return title_; }

  // SetMenu: the menu bar (not owned; its menus cascade from its items).
  void set_menu(Menu* bar);
  Menu* menu() const { return menu_; }
  // The screen rectangle of a menu bar title, for opening it by program.
  Rect menu_title_rect(std::int32_t position) const;
  // Opens the menu bar title at a position, as a click does.
  void open_menu(std::int32_t position);

  void set_accelerators(std::map<int, int> key_to_command) { accelerators_ = std::move(key_to_command); }
  bool translate_accelerator(int virtual_key) override;

  // Shows the frame with its menu bar.
  void show_frame();
  void on_show(bool shown) override;

 private:
  class MenuBarStrip;
  std::unique_ptr<MenuBarStrip> strip_;
  std::string title_;
  Menu* menu_ = nullptr;
  std::map<int, int> accelerators_;
  std::function<void(const std::string&)> title_listener_;

  void place_strip();
};

}  // namespace plat
