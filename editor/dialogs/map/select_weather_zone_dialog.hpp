#pragma once
// Assigns one weather zone, or none, to the selected tiles: row 0 is
// "0: (None)", row p zone p. OK writes the row's number into the weather
// layer of every selected position, with an undo and a redo point.

#include <memory>

#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class ListBox;
class PushButton;
}  // namespace plat

namespace qv7::editor {

class SELECT_WEATHER_ZONE_DIALOG : public DATA_DIALOG {
 public:
  SELECT_WEATHER_ZONE_DIALOG();
  ~SELECT_WEATHER_ZONE_DIALOG() override;

  void setup_dialog() override;
  void on_ok() override;

  plat::ListBox& zones() { return *list_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::ListBox> list_;

  void set_zone_list();
};

}  // namespace qv7::editor
