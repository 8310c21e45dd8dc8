/*
 * Decides which powers stand in the flag row and draws their flags and the highlight frame. The
 * list of power ids ties the parts together: an entry's position picks the flag rectangle, counted
 * from 1, while its value picks the flag's cell. The highlight works on the screen directly and
 * needs its save buffer unchanged between drawing and removal.
 */
#include "game/dialogs/base/flag_row.hpp"

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Adds to the end of the list without clearing it, so a caller can put several alignments in one
// row and the order of the calls sets the order of the flags.
void append_major_powers(std::vector<std::int32_t>& list, const CAMPAIGN& campaign, std::int32_t alignment,
                         bool with_surrendered) {
  const auto& countries = must(campaign.country_array());
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& country = must(countries.item(id));
    if (country.alignment() == alignment && (with_surrendered || !country.surrendered())) list.push_back(id);
  }
}

std::vector<std::int32_t> fog_of_war_major_powers(const CAMPAIGN& campaign, bool fog_of_war) {
  std::vector<std::int32_t> list;
  // With objectives on, surrendered powers are dropped; with it off they keep their place in the
  // row.
  const bool with_surrendered = !campaign.objectives();
  if (!fog_of_war) {
    append_major_powers(list, campaign, 2, with_surrendered);
    append_major_powers(list, campaign, 1, with_surrendered);
  } else {
    append_major_powers(list, campaign, campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment,
                        with_surrendered);
  }
  return list;
}

// In the list 2, 5, 6 the id 5 gives 2. The result fits the flag rectangles, which also count from
// 1, and leaves 0 free to mean absent.
std::int32_t list_position(const std::vector<std::int32_t>& list, std::int32_t id) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == id) return static_cast<std::int32_t>(i) + 1;
  return 0;
}

void draw_flag_row(plat::Dc& buffer, GAME_INITIALIZATION_WINDOW& main_window, const std::vector<std::int32_t>& list,
                   const ARRAY<plat::Rect>& flag_rects) {
  plat::Dc& flags = must(main_window.flag_sprite_dc());
  const window::SPRITE_ARRAY& cells = must(main_window.flag_sprite_array());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const plat::Rect& place = flag_rects.item(static_cast<std::int32_t>(i) + 1);
    // With the list 2, 5 the second flag is cell 5 drawn at rectangle 2. The rectangle array needs
    // at least as many entries as the list.
    window::GLIM_DC_ROUTINES::draw_bitmap(buffer, place.left, place.top, flags, must(cells.item(list[i])), false);
  }
}

void draw_flag_highlight(plat::Dc& screen, plat::Dc& save, plat::Dc& frames, const window::SPRITE_ARRAY& frame_cells,
                         const plat::Rect& flag) {
  // A flag at (100, 50) gets its frame at (94, 44), reaching to (141, 78).
  const std::int32_t x = flag.left - flag_highlight_margin, y = flag.top - flag_highlight_margin;
  // The screen must be saved before the frame is drawn, or the frame itself would be saved and put
  // back by the removal.
  save.bit_blt(0, 0, flag_highlight_width, flag_highlight_height, &screen, x, y, plat::Rop::SRCCOPY);
  window::GLIM_DC_ROUTINES::draw_bitmap(screen, x, y, frames, must(frame_cells.item(flag_highlight_cell)), true);
}

// Takes the position from the flag rectangle again, so it must be the one given to
// draw_flag_highlight; another would put the saved pixels in the wrong place.
void remove_flag_highlight(plat::Dc& screen, plat::Dc& save, const plat::Rect& flag) {
  screen.bit_blt(flag.left - flag_highlight_margin, flag.top - flag_highlight_margin, flag_highlight_width,
                 flag_highlight_height, &save, 0, 0, plat::Rop::SRCCOPY);
}

}  // namespace qv7::game
