/*
 * Draws the yellow outline over one map tile, or nothing while the outline sprite is unset or of
 * another class.
 */
#include "editor/display/composite_editor_window.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

void COMPOSITE_EDITOR_WINDOW::draw_yellow_outline_on_map_surface(std::int32_t x, std::int32_t y) {
  if (const auto* outline = dynamic_cast<const window::SPRITE*>(yellow_tile_outline_sprite_.get()))
    draw_sprite_on_map_surface(yellow_tile_outline_surface_, *outline, x, y);
}

}  // namespace qv7::editor
