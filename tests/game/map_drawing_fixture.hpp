#pragma once
// The map drawing on the headless host, without the program's start-up: a
// game window of a chosen size over a campaign made in code, with sheets
// generated in memory whose cells are flat colours naming their sheet and
// number (pixel 0xTTNNNN: sheet tag TT, cell NNNN), so that a pixel probe
// or a recorded copy names the cell. Or, for pictures a person looks at,
// the program folder's own sheets.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/game_rules/game.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/draw_recorder.hpp"
#include "platform/dd/surface.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
class CAMPAIGN;
class OPTIONS;
}  // namespace qv7

namespace qv7::test {

class MAP_TEST_WINDOW : public game::MAIN_WINDOW {
 public:
  // Frame surfaces for a window_width x window_height client area over the
  // campaign's map (all sheets still missing).
  void set_up(const ref<GAME>& game, std::int32_t window_width, std::int32_t window_height);
  // Flat-colour sheets in memory, every cell 0xTTNNNN.
  void install_generated_sheets();
  // The program folder's sheets, through the window's own loading.
  void load_program_sheets();

  // The sheet a surface holds ("tile", "unit_mirrored", "map", ...), "" for none.
  std::string name_of(const plat::Surface* surface) const;
  // The sheet tag and cell of a generated sheet's name.
  static std::int32_t tag_of(const std::string& sheet);
  std::shared_ptr<plat::Surface> surface(const std::string& name) const;
  void set_offsets(std::int32_t x, std::int32_t y) {
    map_offset_x_ = x;
    map_offset_y_ = y;
  }
  plat::Rect& map_rect_value() { return map_rect_; }
  plat::Rect& game_rect_value() { return game_rect_; }
  void add_chat_line(const std::string& text, plat::Color color);
  void clip_war_map_bands(bool on) { clip_war_map_bands_ = on; }

 protected:
  std::string sheet_host_path(const std::string& file) override;

 private:
  std::map<std::string, std::shared_ptr<plat::Surface>*> sheets() ;
};

// The window, a host, the failure exit turned into PROGRAM_EXIT, and a GAME
// on the campaign.
class MAP_DRAWING {
 public:
  MAP_DRAWING(const ref<CAMPAIGN>& campaign, std::int32_t window_width = 1024, std::int32_t window_height = 768,
              bool generated_sheets = true);
  ~MAP_DRAWING();

  MAP_TEST_WINDOW& window() const { return *window_; }
  GAME& game() { return *game_; }
  OPTIONS& options() { return *options_; }

  // A copy as "sheet:cell@x,y" with the cell named from its source
  // rectangle (1-based, the sheet's cell size), and the copied size when
  // it is not the whole cell: "unit:35@24,52/77x59".
  std::string describe(const plat::DrawCall& call) const;
  // The recorded copies onto the surface, described.
  std::vector<std::string> copies_onto(const plat::DrawRecorder& recorder, const std::string& target) const;
  // A pixel of a surface as 0xRRGGBB.
  std::uint32_t pixel(const std::string& surface, std::int32_t x, std::int32_t y) const;
  // Writes the surface's picture into the build folder's "screenshots".
  void save_png(const std::string& surface, const std::string& name) const;

 private:
  TempFolder folder_;
  std::unique_ptr<plat::HeadlessHost> host_;
  ref<OPTIONS> options_;
  ref<GAME> game_;
  std::shared_ptr<MAP_TEST_WINDOW> window_;
};

// Gives every object of a campaign made in code a picture of its sheet
// (the builder leaves some at 0): tiles by land or sea, rivers, terrain,
// resources and units by kind.
void give_pictures(CAMPAIGN& campaign);

// The cell size of a sheet by name.
plat::Point cell_size_of(const std::string& sheet);

}  // namespace qv7::test
