// Plain-text exports for the campaign's author and outside tools: the map
// data appended on every save, and the selected positions appended to a
// file the user names. Neither file is ever cut back.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

namespace {

constexpr std::uint32_t hide_read_only = 0x4;

}  // namespace

void MAIN_WINDOW::export_map_data() {
  try {
    const std::optional<std::string> folder = campaign_folder(file_name_);
    if (!folder) return;
    const std::string data_folder = *folder + "\\MapData";
    if (!plat::is_folder(data_folder)) plat::create_folders(data_folder);
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    // One block: width, height, then per tile its sprite index, resource
    // id + 1 (0 for none) and owner, row by row.
    std::string block = std::to_string(tiles.width()) + "\n" + std::to_string(tiles.height()) + "\n";
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const TILE& tile = must(tiles.item_at(x, y));
        const ref<RESOURCE>& resource = resources.item_at(x, y);
        block += std::to_string(tile.index()) + "-" + std::to_string(resource ? resource->id() + 1 : 0) + "-" +
                 std::to_string(tile.country_id()) + "\n";
      }
    }
    create_text_file(block, data_folder + "\\map_data.txt");
  } catch (...) {
    rescue("export_map_data");
  }
}

void MAIN_WINDOW::store_map_positions() {
  try {
    if (!menu_checked(40026) || selection_list()->is_empty()) return;
    plat::FileDialogRequest request;
    request.kind = plat::FileDialogRequest::Kind::SAVE;
    request.filter_name = "(*.txt)";
    request.filter_pattern = "*.txt";
    request.initial_folder = execution_path();
    request.initial_name = "map_positions.txt";
    request.default_extension = "txt";
    request.flags = hide_read_only | plat::OFN_NOCHANGEDIR;
    request.owner = this;
    const std::optional<std::string> path = plat::show_file_dialog(request);
    if (!path) return;
    change_cursor_to_wait();
    status_bar().set_text(0, localized_text("#EXPORT_MAP_POSITIONS=") + "...");
    delay(500);
    std::string lines;
    for (const ref<ANY>& entry : *selection_list()) {
      const MAP_POSITION& position = must(std::dynamic_pointer_cast<MAP_POSITION>(entry));
      lines += "#MAP_POSITION= " + std::to_string(position.x()) + "," + std::to_string(position.y()) + "\n";
    }
    create_text_file(lines, *path);
    change_cursor_to_default();
  } catch (...) {
    rescue("store_map_positions");
  }
}

}  // namespace qv7::editor
