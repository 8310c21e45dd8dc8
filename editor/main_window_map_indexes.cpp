// Import of a map index file: the map's size and every tile from a text
// file of tile prototype numbers. The file is read and checked whole before
// the campaign changes.

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/str.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/tile.hpp"
#include "editor/display/map_window.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

namespace {

// The map size dialog's limits.
constexpr std::int32_t min_width = 10;
// The largest map has 256 * 128 = 32768 tiles, which bounds how many numbers an import reads.
constexpr std::int32_t max_width = 256;
constexpr std::int32_t min_height = 10;
constexpr std::int32_t max_height = 128;

// Reads a line as one decimal number that fits 32 bits, ignoring the blanks around it; anything
// else gives no value.
std::optional<std::int32_t> trimmed_whole_number(const std::string& line) {
  const std::string text = str::trimmed(line);
  // strtol would turn an empty text into 0 with nothing left over, so a blank line has to be
  // refused here.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older error would spoil
  // a good number.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // "12a" stops at the a and is refused. The explicit limits matter where long is wider than 32
  // bits.
  if (errno != 0 || *end != '\0' || value < -2147483647L || value > 2147483647L) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Expects width, height and then one prototype number per line, row by row. Any fault gives no
// value, and since the campaign is not touched here, a bad file leaves the map as it was.
std::optional<MAIN_WINDOW::MAP_INDEXES> MAIN_WINDOW::read_map_indexes(const std::string& path) {
  std::vector<std::string> lines;
  try {
    lines = plat::read_lines(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (lines.size() < 2) return std::nullopt;
  const auto width = trimmed_whole_number(lines[0]);
  const auto height = trimmed_whole_number(lines[1]);
  if (!width || !height || *width < min_width || *width > max_width || *height < min_height || *height > max_height)
    return std::nullopt;
  const std::size_t count = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height);
  // A 10 x 10 map needs 2 + 100 = 102 lines; further lines are ignored.
  if (lines.size() < 2 + count) return std::nullopt;
  const std::int32_t prototypes = must(tile_sprite_data_list()).count();
  MAP_INDEXES indexes{*width, *height, {}};
  indexes.numbers.reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    const auto number = trimmed_whole_number(lines[2 + n]);
    // Prototype numbers start at 1, matching the i_th call that later fetches them, so 0 is
    // refused and the list's count is still valid.
    if (!number || *number < 1 || *number > prototypes) return std::nullopt;
    indexes.numbers.push_back(*number);
  }
  return indexes;
}

// Works only with the tile layer checked. A cancelled dialog or an unreadable file returns before
// the undo history is cleared and the map resized.
void MAIN_WINDOW::load_map_indexes() {
  try {
    if (!menu_checked(40026)) return;
    plat::FileDialogRequest request;
    request.kind = plat::FileDialogRequest::Kind::OPEN;
    request.filter_name = "(*.txt)";
    request.filter_pattern = "*.txt";
    request.initial_folder = execution_path();
    request.flags = plat::OFN_FILEMUSTEXIST;
    request.owner = this;
    const std::optional<std::string> chosen = plat::show_file_dialog(request);
    if (!chosen) return;
    change_cursor_to_wait();
    status_bar().set_text(0, localized_text("#IMPORT_MAP_INDEXES=") + "...");
    delay(500);
    const std::optional<MAP_INDEXES> indexes = read_map_indexes(*chosen);
    if (!indexes) {
      message_box().show(localized_text("#ERROR=") + ":  " + localized_text("#FILE_READ_ERROR=") + "\t",
                         localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
      change_cursor_to_default();
      return;
    }
    // The snapshots hold the old map size: they cannot follow the import.
    clear_undo_history();
    // Must come before the tiles are filled, because the loops below run over the map's current
    // width and height and take one number per cell.
    resize_maps(indexes->width, indexes->height);
    set_map_offsets(0, 0);
    reset_last_map_position();
    reset_map_surface_data();
    draw_map_to_screen();
    CAMPAIGN& campaign = must(must(game()).campaign());
    MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const auto& prototypes = must(tile_sprite_data_list());
    // Runs through the numbers in file order: on a map 10 wide, cell 3,2 takes number 2 * 10 + 3 =
    // 23, counted from 0.
    std::size_t next = 0;
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const auto tile = std::dynamic_pointer_cast<TILE>(prototypes.i_th(indexes->numbers[next++]));
        if (!tile) throw FAILURE("tile prototype list holds another kind of object");
        // Each cell gets its own copy, so editing one tile changes neither the prototype nor other
        // cells made from it.
        tiles.put_at(deep_twin(tile), x, y);
      }
    }
    const ref<ANY> tiles_before = deep_twin(std::static_pointer_cast<ANY>(campaign.tile_map()));
    const ref<ANY> terrain_before = deep_twin(std::static_pointer_cast<ANY>(campaign.terrain_map()));
    const ref<ANY> resources_before = deep_twin(std::static_pointer_cast<ANY>(campaign.resource_map()));
    campaign.set_tile_map(campaign.tile_map());
    set_current_map(campaign.tile_map());
    verify_integrity_of_tile_map();
    verify_integrity_of_river_map();
    verify_integrity_of_terrain_map();
    verify_integrity_of_resource_map();
    verify_integrity_of_unit_map();
    verify_integrity_of_weather_map();
    reset_script_stamps(!deep_equal(tiles_before, campaign.tile_map()),
                        !deep_equal(terrain_before, campaign.terrain_map()),
                        !deep_equal(resources_before, campaign.resource_map()));
    // The mini map is rebuilt only while its window is showing, and its drawing surface is made
    // anew before the map is drawn on it.
    if (map_window() && map_window()->exists() && map_window()->is_visible()) {
      initialize_mini_map_dc();
      draw_map_on_mini_map_dc();
      map_window()->resize_and_move_window();
    }
    // The integrity checks ran after the first drawing, so the surface is reset and drawn again
    // from the final layers.
    reset_map_surface_data();
    draw_map_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue("load_map_indexes");
  }
}

}  // namespace qv7::editor
