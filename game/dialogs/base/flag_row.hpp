#pragma once
// The major powers' flag row that the research, research table and
// production dialogs show at the top of their pictures: which powers stand
// in it, their flags, and the frame around the shown power's flag, which is
// drawn on the screen only with the pixels under it kept for its removal.

#include <cstdint>
#include <vector>

#include "common/core/array.hpp"
#include "common/fwd.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {
class Dc;
}

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::window {
class SPRITE_ARRAY;
}

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW;

// The flag highlight frame: cell 7 of its sheet, 47 x 34, 6 pixels around a flag.
inline constexpr std::int32_t flag_highlight_cell = 7;
inline constexpr std::int32_t flag_highlight_width = 47;
inline constexpr std::int32_t flag_highlight_height = 34;
inline constexpr std::int32_t flag_highlight_margin = 6;

// The major powers (ids 1 to 6) of one alignment, in id order; surrendered
// ones only when with_surrendered.
void append_major_powers(std::vector<std::int32_t>& list, const CAMPAIGN& campaign, std::int32_t alignment,
                         bool with_surrendered);
// The flag row chosen by fog of war: with it off, the Allied powers then the
// Axis powers, without it only the side to move; surrendered powers left out
// while the campaign's objectives switch is on.
std::vector<std::int32_t> fog_of_war_major_powers(const CAMPAIGN& campaign, bool fog_of_war);
// 1-based position of the first entry equal to the id; 0 when absent.
std::int32_t list_position(const std::vector<std::int32_t>& list, std::int32_t id);
// Each listed power's flag, opaque, at the top-left corner of the flag
// rectangle of its list position.
void draw_flag_row(plat::Dc& buffer, GAME_INITIALIZATION_WINDOW& main_window, const std::vector<std::int32_t>& list,
                   const ARRAY<plat::Rect>& flag_rects);
// Saves the screen under the frame of the flag rectangle, then draws the frame.
void draw_flag_highlight(plat::Dc& screen, plat::Dc& save, plat::Dc& frames, const window::SPRITE_ARRAY& frame_cells,
                         const plat::Rect& flag);
// Puts the saved pixels back.
void remove_flag_highlight(plat::Dc& screen, plat::Dc& save, const plat::Rect& flag);

}  // namespace qv7::game
