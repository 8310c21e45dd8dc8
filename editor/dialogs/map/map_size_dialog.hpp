#pragma once
// The map's width and height in tiles, changed by two each arrow click
// within 10 .. 256 columns and 10 .. 128 rows. OK resizes every map layer
// (a shrink only after a Yes) and ends with 1; OK without a change ends
// with 2.

#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class NumberEdit;
class PushButton;
class ScrollBar;
class StaticText;
}  // namespace plat

namespace qv7::editor {

class MAP_SIZE_DIALOG : public DATA_DIALOG {
 public:
  MAP_SIZE_DIALOG();
  ~MAP_SIZE_DIALOG() override;

  void setup_dialog() override;
  void on_vertical_scroll_control(int code, std::int32_t position, plat::ScrollBar& bar) override;
  void on_ok() override;

  // 1 the width, 2 the height.
  plat::NumberEdit& edit(int n) { return *(n == 1 ? edit1_ : edit2_); }
  plat::ScrollBar& scroll_bar(int n) { return *(n == 1 ? bar1_ : bar2_); }

 private:
  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::NumberEdit> edit1_, edit2_;
  std::unique_ptr<plat::ScrollBar> bar1_, bar2_;
  std::unique_ptr<plat::StaticText> times_;

  void resize(std::int32_t width, std::int32_t height);
};

}  // namespace qv7::editor
