#pragma once
// The editor's modal dialogs: a template in dialog units with a caption
// band drawn above the controls (the layer's windows have no frame of their
// own), whose close box, while the dialog runs modally, is its Cancel.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/dialog.hpp"

namespace plat {
class Cursor;
class MessageBox;
}  // namespace plat

namespace qv7::editor {

class EDITOR_DIALOG : public plat::Dialog {
 public:
  static constexpr std::int32_t caption_height = 18;

  // Binds the dialog to its resource: number, caption and size in dialog
  // units. `name` is the class name in lower case, for failure labels.
  void make_dialog(plat::Window* parent, int resource, const std::string& caption, std::int32_t width_units,
                   std::int32_t height_units, const std::string& name);
  int resource() const { return resource_; }
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& caption);

  // Each dialog lays out its own controls.
  void setup_dialog() override = 0;
  void on_paint() override;
  // The close box of a modal dialog's caption runs its Cancel, as Escape.
  void on_left_button_down(std::uint32_t keys, int x, int y) override;

  // --- services shared by the data dialogs ---
  // The standard wait cursor and arrow cursor, each replacing the cursor
  // the dialog installed last.
  void change_cursor_to_wait();
  void change_cursor_to_default();
  // The one message box of all dialogs, made on first use.
  static plat::MessageBox& message_box();
  // A control of the open dialog by its id; nullptr when there is none.
  plat::Window* control(int id) const;
  // Centres the dialog on the screen, each half an integer division.
  void center_on_screen();
  std::optional<plat::Color> background_color() const override;

 protected:
  // A control rectangle from dialog units, below the caption band.
  plat::Rect control_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const;
  // The dialog's pixel size with its caption band.
  plat::Point pixel_size() const;

 private:
  int resource_ = 0;
  std::string caption_;
  std::string name_;
  std::int32_t width_units_ = 0;
  std::int32_t height_units_ = 0;
  std::shared_ptr<plat::Cursor> cursor_;
};

}  // namespace qv7::editor
