#pragma once
// Asks for a map position, opening on the middle of the view; typed values
// and arrow clicks never leave the map. After OK the editor centres the
// view on center_position.

#include <array>
#include <memory>

#include "common/fwd.hpp"
#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7 {
class MAP_POSITION;
}

namespace qv7::editor {

class SELECT_MAP_POSITION_DIALOG : public DATA_DIALOG {
 public:
  SELECT_MAP_POSITION_DIALOG();
  ~SELECT_MAP_POSITION_DIALOG() override;

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;

  const ref<MAP_POSITION>& center_position() const { return center_position_; }
  // 1 x, 2 y.
  plat::NumberEdit& edit(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scroll_bar(int n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }

 private:
  std::array<std::unique_ptr<plat::ScrollBar>, 2> bars_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::array<std::unique_ptr<plat::NumberEdit>, 2> edits_;
  std::array<std::unique_ptr<plat::StaticText>, 2> labels_;
  ref<MAP_POSITION> center_position_;

  void show_previously_entered_info();
  // The proposed position: the middle of the view.
  std::int32_t middle_x() const;
  std::int32_t middle_y() const;
};

}  // namespace qv7::editor
