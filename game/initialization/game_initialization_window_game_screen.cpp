// The game screen's frame: its pictures and sheets, and the places of the
// texts and buttons in it, computed anew from the pictures on every call so
// they follow the window size and the side to move.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {

// The entry is a path relative to the program folder, as the path look-ups return it; the name
// serves only the message when there is no entry. Failure is thrown and null is not returned, so
// callers may dereference the result at once.
std::shared_ptr<plat::Bitmap> load_bitmap(const std::optional<std::string>& entry, const std::string& program_folder,
                                          const std::string& name) {
  if (!entry) throw FAILURE("Could not find " + name);
  // Read when first drawn: a run that never shows the game screen skips it.
  std::shared_ptr<plat::Bitmap> bitmap = plat::Bitmap::open_bmp(plat::host_path(program_folder + *entry));
  if (!bitmap) throw FAILURE("Could not load " + *entry);
  return bitmap;
}

std::shared_ptr<plat::Dc> dc_holding(const std::shared_ptr<plat::Bitmap>& bitmap) {
  auto dc = std::make_shared<plat::Dc>();
  dc->select_bitmap(bitmap);
  return dc;
}

// The sheet's size comes from the picture itself and only the cell size is given, so a sheet can
// grow by more cells without a change here.
ref<window::SPRITE_ARRAY> cells_of(const plat::Bitmap& sheet, std::int32_t width, std::int32_t height) {
  auto cells = std::make_shared<window::SPRITE_ARRAY>();
  cells->make(sheet.width(), sheet.height(), width, height);
  return cells;
}

// For pictures that are not cut into cells: one sprite as large as the picture.
ref<window::SPRITE> whole(const plat::Bitmap& picture) {
  auto sprite = std::make_shared<window::SPRITE>();
  sprite->make(picture.width(), picture.height(), 0, 0);
  return sprite;
}

}  // namespace

// Stores the size only. map_rect_ is not touched, so calculate_map_rect has to run afterwards for
// the new size to show there.
void GAME_INITIALIZATION_WINDOW::set_map_size(std::int32_t width, std::int32_t height) {
  map_width_ = width;
  map_height_ = height;
}

// Without a sound object the call does nothing, so callers need no check of their own.
void GAME_INITIALIZATION_WINDOW::sound_play_chat_sound() {
  if (sound_) sound_->play_chat_sound();
}

// The tile shape is part of the program: a black diamond on white whose
// corners touch the middle of each edge of the 128 x 64 cell.
void GAME_INITIALIZATION_WINDOW::initialize_filled_tile_dc() {
  try {
    filled_tile_dc_.reset();
    filled_tile_bitmap_ = plat::Bitmap::make(128, 64);
    // White comes first because the loop below writes only the black pixels.
    filled_tile_bitmap_->fill(0xFFFFFF);
    for (std::int32_t y = 0; y < 64; ++y) {
      // Steps from the nearer of the top and bottom edges: 0 for rows 0 and 63, 31 for rows 31 and
      // 32, which makes the lower half mirror the upper.
      const std::int32_t band = y < 32 ? y : 63 - y;
      // Each step widens the row by two pixels on both sides, the 2:1 slope of the tile. Band 0
      // fills x 63 to 64, band 1 fills 61 to 66, and band 31 fills 1 to 126, so x stays inside the
      // 128-pixel cell.
      for (std::int32_t x = 63 - 2 * band; x <= 64 + 2 * band; ++x) filled_tile_bitmap_->put_pixel(x, y, 0);
    }
    filled_tile_dc_ = dc_holding(filled_tile_bitmap_);
  } catch (...) {
    rescue("initialize_filled_tile_dc");
  }
}

// Makes an empty picture of the mini map's current pixel size and draws nothing into it. When that
// size changes this has to run again, and the map has to be redrawn.
void GAME_INITIALIZATION_WINDOW::initialize_mini_map_dc() {
  try {
    mini_map_dc_.reset();
    mini_map_bitmap_.reset();
    mini_map_bitmap_ = plat::Bitmap::make(mini_map_pixel_width(), mini_map_pixel_height());
    mini_map_dc_ = dc_holding(mini_map_bitmap_);
  } catch (...) {
    rescue("initialize_mini_map_dc");
  }
}

// Unlike the other sheets here, this one is looked up in the bitmap list, not the interface list.
void GAME_INITIALIZATION_WINDOW::initialize_mini_tile_dc() {
  try {
    mini_tile_dc_.reset();
    mini_tile_bitmap_ =
        load_bitmap(bitmap_file_path("mini_tile_sprites.bmp"), execution_path(), "mini_tile_sprites.bmp");
    mini_tile_dc_ = dc_holding(mini_tile_bitmap_);
    // Cells of 4 x 2 keep the 2:1 shape of the 128 x 64 map tile.
    mini_tile_sprite_array_ = cells_of(*mini_tile_bitmap_, 4, 2);
  } catch (...) {
    rescue("initialize_mini_tile_dc");
  }
}

void GAME_INITIALIZATION_WINDOW::initialize_game_menu_buttons_dc() {
  try {
    game_menu_buttons_dc_.reset();
    game_menu_buttons_bitmap_ =
        load_bitmap(interface_file_path("game_menu_buttons.bmp"), execution_path(), "game_menu_buttons.bmp");
    game_menu_buttons_dc_ = dc_holding(game_menu_buttons_bitmap_);
    // 49 x 42 is also the size of the rectangles from game_menu_button_rect; change the two
    // together.
    game_menu_buttons_sprite_array_ = cells_of(*game_menu_buttons_bitmap_, 49, 42);
  } catch (...) {
    rescue("initialize_game_menu_buttons_dc");
  }
}

void GAME_INITIALIZATION_WINDOW::initialize_medal_sprite_dc() {
  try {
    medal_sprite_dc_.reset();
    medal_sprite_bitmap_ = load_bitmap(interface_file_path("medal_sprites.bmp"), execution_path(), "medal_sprites.bmp");
    medal_sprite_dc_ = dc_holding(medal_sprite_bitmap_);
    // cells_of reads the picture's size, so the sheet must be loaded by now; load_bitmap has
    // thrown otherwise.
    medal_sprite_array_ = cells_of(*medal_sprite_bitmap_, 13, 20);
  } catch (...) {
    rescue("initialize_medal_sprite_dc");
  }
}

// The picture is a single icon, so it gets one sprite of its full size instead of a cell array.
void GAME_INITIALIZATION_WINDOW::initialize_interceptor_escort_dc() {
  try {
    interceptor_escort_dc_.reset();
    interceptor_escort_bitmap_ =
        load_bitmap(interface_file_path("interceptor_escort.bmp"), execution_path(), "interceptor_escort.bmp");
    interceptor_escort_dc_ = dc_holding(interceptor_escort_bitmap_);
    interceptor_escort_sprite_ = whole(*interceptor_escort_bitmap_);
  } catch (...) {
    rescue("initialize_interceptor_escort_dc");
  }
}

void GAME_INITIALIZATION_WINDOW::initialize_industry_dc() {
  try {
    industry_dc_.reset();
    industry_bitmap_ = load_bitmap(interface_file_path("industry.bmp"), execution_path(), "industry.bmp");
    industry_dc_ = dc_holding(industry_bitmap_);
    // The sprite covers the whole picture, while industry_icon_rect reserves a place 52 pixels
    // wide for it whatever the picture's size.
    industry_sprite_ = whole(*industry_bitmap_);
  } catch (...) {
    rescue("initialize_industry_dc");
  }
}

// Only the bitmap is kept here; no DC is made for it, nor for the bar and box pictures below.
void GAME_INITIALIZATION_WINDOW::initialize_background_bitmap() {
  try {
    background_bitmap_.reset();
    background_bitmap_ = load_bitmap(interface_file_path("background.bmp"), execution_path(), "background.bmp");
  } catch (...) {
    rescue("initialize_background_bitmap");
  }
}

namespace {

// The result is part of a file name, so the spelling must match the picture files. It follows the
// side to move, so the pictures named with it have to be loaded again when the turn passes.
std::string side_text(const ref<GAME>& game) { return must(must(game).campaign()).axis_turn() ? "AXIS" : "ALLIED"; }

// Picks the picture set by width alone: 1279 gives 1024x768, 1280 and 1599 give 1280x1024, and
// 1600 or more gives 1600x1200. Widths under 1024 also use the smallest set.
std::string size_text(std::int32_t window_width) {
  if (window_width < 1280) return "1024x768";
  if (window_width < 1600) return "1280x1024";
  return "1600x1200";
}

}  // namespace

void GAME_INITIALIZATION_WINDOW::initialize_info_bar_dc() {
  try {
    info_bar_bitmap_.reset();
    // On an Axis turn in a window 1280 wide this is info_bar_1280x1024_AXIS.bmp. The look-up
    // compares names exactly, so letter case counts.
    const std::string name = "info_bar_" + size_text(main_window_width()) + "_" + side_text(game_) + ".bmp";
    info_bar_bitmap_ = load_bitmap(interface_file_path(name), execution_path(), name);
  } catch (...) {
    rescue("initialize_info_bar_dc");
  }
}

// The width of this picture enters the place of every text and box under the map, so it must be
// loaded before those rectangles are asked for.
void GAME_INITIALIZATION_WINDOW::initialize_unit_box_bitmap() {
  try {
    unit_box_bitmap_.reset();
    const std::string name = "unit_box_" + size_text(main_window_width()) + "_" + side_text(game_) + ".bmp";
    unit_box_bitmap_ = load_bitmap(interface_file_path(name), execution_path(), name);
  } catch (...) {
    rescue("initialize_unit_box_bitmap");
  }
}

// Needed even for the unit texts: unit_text_rect centres the three bottom boxes as one row and so
// reads this width too.
void GAME_INITIALIZATION_WINDOW::initialize_resource_box_bitmap() {
  try {
    resource_box_bitmap_.reset();
    const std::string name = "resource_box_" + size_text(main_window_width()) + "_" + side_text(game_) + ".bmp";
    resource_box_bitmap_ = load_bitmap(interface_file_path(name), execution_path(), name);
  } catch (...) {
    rescue("initialize_resource_box_bitmap");
  }
}

// Its name has no size part: one picture per side serves every window width.
void GAME_INITIALIZATION_WINDOW::initialize_date_mini_map_box_bitmap() {
  try {
    date_mini_map_box_bitmap_.reset();
    const std::string name = "date_mini_map_box_" + side_text(game_) + ".bmp";
    date_mini_map_box_bitmap_ = load_bitmap(interface_file_path(name), execution_path(), name);
  } catch (...) {
    rescue("initialize_date_mini_map_box_bitmap");
  }
}

// Follows both the window width and the side to move, so a change of either calls for a new load.
void GAME_INITIALIZATION_WINDOW::initialize_flag_mpp_box_bitmap() {
  try {
    flag_mpp_box_bitmap_.reset();
    const std::string name = "flag_mpp_box_" + size_text(main_window_width()) + "_" + side_text(game_) + ".bmp";
    flag_mpp_box_bitmap_ = load_bitmap(interface_file_path(name), execution_path(), name);
  } catch (...) {
    rescue("initialize_flag_mpp_box_bitmap");
  }
}

// The info bar's text thirds: X0 is the bar's left edge plus 7, the texts
// start at the bar's top (T - 2 - height + 2).
plat::Rect GAME_INITIALIZATION_WINDOW::info_bar_left_text_rect() {
  const plat::Bitmap& bar = must(info_bar_bitmap_);
  // After calculate_window_layout game_rect_.left is width_padding_ + 7, so the last three terms
  // cancel and the bar is centred in the window: a bar 1000 wide in a window 1280 wide gives 640 -
  // 500 = 140.
  const std::int32_t x0 = main_window_width() / 2 - bar.width() / 2 - width_padding_ + game_rect_.left - 7;
  const std::int32_t top = game_rect_.top - bar.height();
  return plat::Rect{x0, top, x0 + bar.width() / 3, top + 18};
}

// Starts where the left third ends. With a bar 1000 wide a third is 333, so this runs from 333 to
// 666 past the left edge.
plat::Rect GAME_INITIALIZATION_WINDOW::info_bar_middle_text_rect() {
  const plat::Rect left = info_bar_left_text_rect();
  const std::int32_t third = must(info_bar_bitmap_).width() / 3;
  return plat::Rect{left.left + third, left.top, left.left + third * 2, left.bottom};
}

plat::Rect GAME_INITIALIZATION_WINDOW::info_bar_right_text_rect() {
  const plat::Rect left = info_bar_left_text_rect();
  const std::int32_t width = must(info_bar_bitmap_).width();
  // Ends at the full width and not at three thirds, so the pixels lost in the division fall to
  // this part: 666 to 1000 for a bar 1000 wide.
  return plat::Rect{left.left + (width / 3) * 2, left.top, left.left + width, left.bottom};
}

// The last 52 pixels of the right third; a long text in that third reaches under the icon.
plat::Rect GAME_INITIALIZATION_WINDOW::industry_icon_rect() {
  const plat::Rect right = info_bar_right_text_rect();
  return plat::Rect{right.right - 52, right.top, right.right, right.bottom};
}

plat::Rect GAME_INITIALIZATION_WINDOW::info_bar_place() {
  const plat::Bitmap& bar = must(info_bar_bitmap_);
  const std::int32_t x = game_rect_.left + main_window_width() / 2 - bar.width() / 2 - width_padding_ - 7;
  // The picture sits 2 pixels higher than the text rectangles, which start at game_rect_.top -
  // bar.height(); this leaves a gap of 2 between bar and map.
  return plat::Rect::xywh(x, game_rect_.top - 2 - bar.height(), bar.width(), bar.height());
}

namespace {

// The unit box lines relative to the box's text origin and the map's bottom.
constexpr plat::Rect unit_lines[9] = {{},
                                      {87, 7, 377, 23},
                                      {87, 51, 227, 67},
                                      {227, 51, 377, 67},
                                      {227, 67, 377, 83},
                                      {87, 23, 237, 39},
                                      {87, 67, 227, 83},
                                      {227, 83, 377, 99},
                                      {87, 83, 227, 99}};

// As in unit_lines, entry 0 is a placeholder so that line numbers index directly. Positions are
// relative to the resource box's left edge and the map's bottom, and each line is 16 high.
constexpr plat::Rect resource_lines[5] = {
    {}, {138, 15, 428, 31}, {138, 44, 338, 60}, {138, 60, 338, 76}, {138, 76, 338, 92}};

plat::Rect moved(const plat::Rect& r, std::int32_t x, std::int32_t y) {
  return plat::Rect{r.left + x, r.top + y, r.right + x, r.bottom + y};
}

// Hands the line back so the check can stand inside the index expression and throw before the
// table is read. The lower bound of 1 keeps the empty entry 0 from being used.
std::int32_t checked_line(std::int32_t line, std::int32_t last) {
  if (line < 1 || line > last) throw FAILURE("No text line " + std::to_string(line));
  return line;
}

}  // namespace

plat::Rect GAME_INITIALIZATION_WINDOW::unit_text_rect(std::int32_t line) {
  const std::int32_t unit_w = must(unit_box_bitmap_).width();
  const std::int32_t date_w = must(date_mini_map_box_bitmap_).width();
  const std::int32_t resource_w = must(resource_box_bitmap_).width();
  // Left edge of the row of unit, date and resource boxes, centred as a whole. With widths of 400,
  // 290 and 460 in a window 1280 wide, 640 - 575 gives 65, and game_rect_.left less the padding
  // adds 7, so b is 72.
  const std::int32_t b =
      main_window_width() / 2 - (date_w + resource_w + unit_w) / 2 - width_padding_ + game_rect_.left;
  return moved(unit_lines[checked_line(line, 8)], b, game_rect_.bottom);
}

// The same eight lines as the unit box, moved right past the unit and date boxes, so they fall on
// the resource box's place.
plat::Rect GAME_INITIALIZATION_WINDOW::defender_text_rect(std::int32_t line) {
  const std::int32_t shift = must(unit_box_bitmap_).width() + must(date_mini_map_box_bitmap_).width();
  return moved(unit_text_rect(line), shift, 0);
}

plat::Rect GAME_INITIALIZATION_WINDOW::resource_text_rect(std::int32_t line) {
  const plat::Rect first = unit_text_rect(1);
  const std::int32_t r = first.left - 87 + must(unit_box_bitmap_).width() + must(date_mini_map_box_bitmap_).width();
  return moved(resource_lines[checked_line(line, 4)], r, game_rect_.bottom);
}

plat::Rect GAME_INITIALIZATION_WINDOW::working_text_rect() {
  const plat::Rect first = unit_text_rect(1);
  return plat::Rect{first.left - 69, first.top, first.right, first.bottom};
}

plat::Rect GAME_INITIALIZATION_WINDOW::date_text_rect() {
  // Left edge of the date box: the row's left edge plus the width of the unit box.
  const std::int32_t b = unit_text_rect(1).left - 87 + must(unit_box_bitmap_).width();
  // 276 wide, with the same left and right edges as mini_map_rect, and it ends 2 pixels above the
  // mini map.
  return plat::Rect{b - 5, game_rect_.bottom + 4, b + 271, game_rect_.bottom + 21};
}

plat::Rect GAME_INITIALIZATION_WINDOW::game_menu_button_rect(std::int32_t k) {
  // Buttons are 42 high with a gap of 4, hence the step of 46. Button 1 starts 2 above the map's
  // top and button 8 starts 46 * 7 - 2 = 320 below it. Any k outside 1 to 8 throws.
  const std::int32_t top = game_rect_.top - 2 + 46 * (checked_line(k, 8) - 1);
  return plat::Rect{game_rect_.right + 5, top, game_rect_.right + 54, top + 42};
}

ref<ARRAY<plat::Rect>> GAME_INITIALIZATION_WINDOW::game_menu_button_rects() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>();
  rects->make(1, 56);
  // Seven rounds of the same eight places: index 8 is button 8, 9 is button 1 again, and 56 is
  // button 8. Rectangles whose indexes differ by 8 are therefore equal.
  for (std::int32_t i = 1; i <= 56; ++i) rects->put(game_menu_button_rect((i - 1) % 8 + 1), i);
  return rects;
}

ref<ARRAY<plat::Rect>> GAME_INITIALIZATION_WINDOW::mpp_flag_rects() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>();
  rects->make(1, 6);
  // The flags go below the last button, so they move along if the button column changes.
  const std::int32_t first_top = game_menu_button_rect(8).bottom + 9;
  for (std::int32_t k = 1; k <= 6; ++k) {
    const std::int32_t top = first_top + 46 * (k - 1);
    // Flags are 35 x 22 and stand centred under the 49-pixel buttons, 7 pixels in from either
    // side. They keep the buttons' step of 46, so flag 6 starts 230 below flag 1.
    rects->put(plat::Rect{game_rect_.right + 12, top, game_rect_.right + 47, top + 22}, k);
  }
  return rects;
}

}  // namespace qv7::game
