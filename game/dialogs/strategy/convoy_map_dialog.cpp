// The convoy map's activation, set-up, layout, key arrays, convoy tests,
// flags with their frames, arrows and release.
#include "game/dialogs/strategy/convoy_map_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// Closes by command 40002, whereas the return button stands for 40001.
void CONVOY_MAP_DIALOG::close_dialog() { on_menu_command(40002); }

void CONVOY_MAP_DIALOG::setup_dialog() {
  try {
    // Comes before the rest, as the base part of the set-up; the pictures and state below belong
    // to this dialog alone.
    set_up_flag_map("convoy_map_dialog.bmp");
    MAIN_WINDOW& main_window = main();
    small_arrows_bitmap_ = load_dialog_picture(execution_path_, main_window, "small_arrows.bmp");
    small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main_window, "small_arrowsa.bmp");
    small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main_window, "small_arrowsb.bmp");
    small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main_window, "small_down_arrowa.bmp");
    small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main_window, "small_down_arrowb.bmp");
    activation_sprite_bitmap_ = load_map_picture(execution_path_, main_window, "activation_sprites.bmp");
    activation_sprite_dc_ = picture_dc(activation_sprite_bitmap_);
    activation_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
    // The sheet is cut into cells of the marker's size, so the array needs the bitmap loaded
    // first.
    activation_sprite_array_->make(activation_sprite_bitmap_->width(), activation_sprite_bitmap_->height(),
                                   activation_marker_cell_width, activation_marker_cell_height);
    make_text_box_buffer();
    // -1 stands for no country chosen; arrows_active tests for it.
    last_flag_highlighted_ = -1;
    flag_highlighted_ = false;
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    // 46 places let a country id from 1 to 45 serve as the index directly, with place 0 unused.
    failed_full_convoy_.assign(46, false);
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    GAME& game = must(main_window.game());
    game.calculate_naval_connection_map(false);
    // The game's own events, active ones first; its lists stay as they are.
    convoy_event_list_.clear();
    // The order counts: selected_event returns the first match, so a country's active convoy wins
    // over an inactive one.
    for (const ref<CONVOY_EVENT>& e : must(game.active_convoy_event_list())) convoy_event_list_.push_back(e);
    for (const ref<CONVOY_EVENT>& e : must(game.inactive_convoy_event_list())) convoy_event_list_.push_back(e);
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// --- layout ---

plat::Rect CONVOY_MAP_DIALOG::return_button_rect() {
  const plat::Rect client = client_rect();
  // b is the bottom edge of the vertically centred picture, and the lower controls are measured up
  // from it. A client 768 high and a picture 600 high give b = 300 + 384 = 684, so the button
  // spans 577 to 617.
  const std::int32_t m = client.width() / 2, b = must(dialog_bitmap_).height() / 2 + client.height() / 2;
  return {m + 145, b - 107, m + 364, b - 67};
}

plat::Rect CONVOY_MAP_DIALOG::name_text_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t b = must(dialog_bitmap_).height() / 2 + client.height() / 2;
  // The anchor of the text lines: the hint, first and second lines are offset from this one, so
  // moving it moves them all.
  return {picture_left(), b - 120, client.width() / 2, b - 103};
}

plat::Rect CONVOY_MAP_DIALOG::hint_text_rect() {
  const plat::Rect name = name_text_rect();
  // Runs from b - 96 to b - 79 and so overlaps the first text line, at b - 93 to b - 76. The two
  // cannot both be drawn legibly.
  return {name.left, name.top + 24, name.right, name.bottom + 24};
}

plat::Rect CONVOY_MAP_DIALOG::first_text_rect() {
  const plat::Rect name = name_text_rect();
  return {name.left, name.bottom + 10, name.right, name.bottom + 27};
}

plat::Rect CONVOY_MAP_DIALOG::second_text_rect() {
  const plat::Rect first = first_text_rect();
  // Starts where the first line ends and has the same height of 17, so the two lines touch without
  // overlapping.
  return {first.left, first.bottom, first.right, first.bottom + 17};
}

plat::Rect CONVOY_MAP_DIALOG::arrows_rect() {
  const plat::Rect client = client_rect();
  // Measured from the picture's left edge, not from the window's middle like the return button.
  const std::int32_t b = must(dialog_bitmap_).height() / 2 + client.height() / 2, left = picture_left() + 200;
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  return {left, b - 87, left + arrows.width(), b - 87 + arrows.height()};
}

plat::Rect CONVOY_MAP_DIALOG::up_arrow_rect() {
  plat::Rect r = arrows_rect();
  // The height of small_down_arrowa marks where the arrow pair is split. The down arrow starts at
  // that same height, so the halves meet without a gap or overlap.
  r.bottom = r.top + must(small_down_arrowa_bitmap_).height();
  return r;
}

plat::Rect CONVOY_MAP_DIALOG::down_arrow_rect() {
  plat::Rect r = arrows_rect();
  r.top += must(small_down_arrowa_bitmap_).height();
  return r;
}

plat::Rect CONVOY_MAP_DIALOG::percentage_text_rect() {
  const plat::Rect arrows = arrows_rect();
  // Placed from the arrows and 17 high like the text lines, ending at the middle of the window.
  return {arrows.right + 8, arrows.top + 7, client_rect().width() / 2, arrows.top + 24};
}

plat::Rect CONVOY_MAP_DIALOG::text_box_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t b = must(dialog_bitmap_).height() / 2 + client.height() / 2;
  // Encloses the texts and arrows with a margin: 5 beyond the name line on both sides, 25 above it
  // and 25 below the arrows.
  return {picture_left() - 5, b - 145, client.width() / 2 + 5, arrows_rect().bottom + 25};
}

ref<ARRAY<plat::Rect>> CONVOY_MAP_DIALOG::button_rectangle_array() {
  // An array with the single index 0, the same index that return_button_menu_constant maps to a
  // command.
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(return_button_rect(), 0);
  return rects;
}

std::int32_t CONVOY_MAP_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

ref<ARRAY<std::string>> CONVOY_MAP_DIALOG::season_names() {
  MAIN_WINDOW& main_window = main();
  auto names = std::make_shared<ARRAY<std::string>>(0, 4);
  // The order of the keys fixes the index: 0 is all seasons, then 1 spring to 4 winter.
  const char* keys[] = {"#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER="};
  for (std::int32_t i = 0; i <= 4; ++i) names->put(main_window.localized_text(keys[i]), i);
  return names;
}

// --- the convoy tests ---

bool CONVOY_MAP_DIALOG::same_side(const CONVOY_EVENT& e) {
  // s is the sender and r the receiver's alignment. A receiver on neither side fails, and a
  // surrendered sender passes whatever its alignment; cut_off then checks who occupies it.
  const COUNTRY& s = country(e.country_id());
  const std::int32_t r = country(e.transfer_id()).alignment();
  return (r == ALIGN::axis_alignment || r == ALIGN::allied_alignment) && (s.alignment() == r || s.surrendered());
}

bool CONVOY_MAP_DIALOG::cut_off(const CONVOY_EVENT& e) {
  // The occupier is looked up only for a surrendered sender. One held by the receiver's side is
  // not cut off by that, while one held by any other side is.
  const COUNTRY& s = country(e.country_id());
  const COUNTRY& r = country(e.transfer_id());
  return r.surrendered() || (s.surrendered() && country(s.occupier_id()).alignment() != r.alignment()) ||
         r.annexed() || s.annexed();
}

// Together the two tests let a surrendered sender through just when its occupier is aligned with
// the receiver.
bool CONVOY_MAP_DIALOG::shown(const CONVOY_EVENT& e) { return same_side(e) && !cut_off(e); }

// Judges the two ends of the route on the map, without regard to activation. Both need a resource
// of strength 5 or more, and then the control of the two tiles decides.
bool CONVOY_MAP_DIALOG::route_open(const CONVOY_EVENT& e) {
  GAME& game = must(main().game());
  const CAMPAIGN& campaign = must(game.campaign());
  const COUNTRY& s = country(e.country_id());
  const COUNTRY& r = country(e.transfer_id());
  const MAP_POSITION &from = must(e.source_position()), &to = must(e.destination_position());
  const auto strength = [&](const MAP_POSITION& p) {
    const ref<RESOURCE>& resource = must(campaign.resource_map()).item_at(p.x(), p.y());
    // A position without a resource counts as strength 0, so it fails the minimum of 5 and closes
    // the route.
    return resource ? resource->strength() : 0;
  };
  const ref<TILE>& source = must(campaign.tile_map()).item_at(from.x(), from.y());
  const ref<TILE>& destination = must(campaign.tile_map()).item_at(to.x(), to.y());
  const bool occupier_with_receiver = s.surrendered() && country(s.occupier_id()).alignment() == r.alignment();
  // An occupied source tile is accepted under neutral control or when the sender's occupier sides
  // with the receiver. A surrendered sender needs its source tile to be occupied, so a free tile
  // closes its route. An occupied destination is accepted under neutral control alone.
  return strength(from) >= 5 && strength(to) >= 5 &&
         (!game.occupied_tile(source) || source->control_id() == COUNTRY_ID_CONSTANTS::neutral_id ||
          occupier_with_receiver) &&
         !(s.surrendered() && !game.occupied_tile(source)) &&
         (!game.occupied_tile(destination) || destination->control_id() == COUNTRY_ID_CONSTANTS::neutral_id);
}

bool CONVOY_MAP_DIALOG::triggered(const CONVOY_EVENT& e) {
  // Both countries must reach their own threshold; being equal to it is enough.
  return country(e.country_id()).activation() >= e.country_id_trigger() &&
         country(e.transfer_id()).activation() >= e.transfer_id_trigger();
}

bool CONVOY_MAP_DIALOG::running(const CONVOY_EVENT& e) { return route_open(e) && triggered(e); }

// Splits triggered convoys with running: a closed route fails, an open one runs. A convoy not yet
// triggered is neither, so it is not marked as failed.
bool CONVOY_MAP_DIALOG::failed(const CONVOY_EVENT& e) { return triggered(e) && !route_open(e); }

// --- flags and arrows ---

void CONVOY_MAP_DIALOG::draw_flags_to_buffer() {
  try {
    const GAME& game = must(main().game());
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    // Empty rectangles first, so a country that gets no flag in this pass has no area left from an
    // earlier one.
    for (std::int32_t id = 1; id <= 45; ++id) flag_rect_array_->put(plat::Rect{0, 0, 0, 0}, id);
    const plat::Rect map = map_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    for (const ref<CONVOY_EVENT>& event : convoy_event_list_) {
      const CONVOY_EVENT& e = *event;
      if (!shown(e)) continue;
      const std::int32_t id = e.country_id();
      const COUNTRY& s = country(id);
      const COUNTRY& r = country(e.transfer_id());
      // The flag stands at the first capital, so a sender without one is skipped and keeps its
      // empty rectangle.
      if (!s.capitals_list() || s.capitals_list()->is_empty()) continue;
      const plat::Rect flag = capital_flag_rect(must(s.capitals_list()->first()), map, game);
      flag_rect_array_->put(flag, id);
      draw_flag_sprite(buffer, flag.left, flag.top, id);
      // The mark belongs to the country, not the convoy, and nothing in this loop clears it. It
      // therefore also affects the country's later convoys in the list and later redraws, until
      // setup_dialog refills the array.
      if (failed(e)) failed_full_convoy_[static_cast<std::size_t>(id)] = true;
      std::int32_t frame = 0;
      // The first matching case wins, so failure hides all other states and takes its frame from
      // the receiver's side: 5 Allied, 6 Axis. Next comes a sender occupied by the receiver's
      // side, with 1 or 2. Otherwise the sender's own side decides: a fully activated Allied one
      // gets 1, a partly activated one 3; for the Axis these are 2 and 4.
      if (failed_full_convoy_[static_cast<std::size_t>(id)] && r.alignment() == ALIGN::allied_alignment) frame = 5;
      else if (failed_full_convoy_[static_cast<std::size_t>(id)] && r.alignment() == ALIGN::axis_alignment)
        frame = 6;
      else if (s.surrendered() && country(s.occupier_id()).alignment() == r.alignment())
        frame = r.alignment() == ALIGN::allied_alignment ? 1 : r.alignment() == ALIGN::axis_alignment ? 2 : 0;
      else if (s.alignment() == ALIGN::allied_alignment)
        frame = s.activation() == ALIGN::full_activation ? 1 : 3;
      else if (s.alignment() == ALIGN::axis_alignment)
        frame = s.activation() == ALIGN::full_activation ? 2 : 4;
      if (frame != 0) draw_flag_frame(buffer, flag, frame);
    }
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void CONVOY_MAP_DIALOG::draw_highlight_flag() {
  try {
    // Uses the rectangle kept by draw_flags_to_buffer, so that must have run first, and the
    // highlighted id must be within 1 to 45.
    const plat::Rect r = flag_rect_array_->item(last_flag_highlighted_);
    plat::Dc& screen = must(client_dc_);
    draw_flag_sprite(screen, r.left, r.top, last_flag_highlighted_);
    // Drawn to the screen alone, which leaves the buffer with the plain flag.
    draw_flag_frame(screen, r, flag_highlight_cell);
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

ref<CONVOY_EVENT> CONVOY_MAP_DIALOG::selected_event() {
  // Compares the sender's id, so a country that merely receives convoys has no match and yields
  // null.
  for (const ref<CONVOY_EVENT>& e : convoy_event_list_)
    if (e->country_id() == last_flag_highlighted_) return e;
  return nullptr;
}

bool CONVOY_MAP_DIALOG::arrows_active() {
  if (last_flag_highlighted_ == -1) return false;
  const std::int32_t id = last_flag_highlighted_;
  // The side whose turn it is. A sender aligned with the other side shows no active arrows, even
  // when its convoy is triggered.
  const std::int32_t mover =
      must(must(main().game()).campaign()).axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  const ref<CONVOY_EVENT> e = selected_event();
  // The null test comes first because triggered dereferences the event.
  return e && country(id).alignment() == mover && COUNTRY_ID_CONSTANTS::is_major_country_id(id) && triggered(*e);
}

void CONVOY_MAP_DIALOG::draw_arrows_to_buffer() {
  try {
    if (failed_full_convoy_[static_cast<std::size_t>(last_flag_highlighted_)] || !arrows_active()) return;
    // arrows_active has already found this event, so the pointer is not null here.
    const CONVOY_EVENT& e = *selected_event();
    const std::int32_t p = e.percentage(), m = e.max_percentage();
    std::shared_ptr<plat::Bitmap> picture;
    // With a maximum of 50, a share of 20 takes small_arrows, 50 takes small_arrowsa and 0 takes
    // small_arrowsb. When the maximum is itself 0, the test for the maximum comes first and
    // small_arrowsa is used.
    if (0 < p && p < m) picture = small_arrows_bitmap_;
    else if (p == m) picture = small_arrowsa_bitmap_;
    else if (p == 0) picture = small_arrowsb_bitmap_;
    // A share below 0 or above the maximum matches no case and draws nothing.
    if (!picture) return;
    const plat::Rect up = up_arrow_rect();
    // All three pictures are drawn at the size of small_arrows, the size arrows_rect is also built
    // from, so the arrows fill the same area in each state.
    const plat::Bitmap& size = must(small_arrows_bitmap_);
    draw_picture(must(client_buffer_dc_), picture, up.left, up.top, size.width(), size.height());
  } catch (...) {
    rescue_feature("draw_arrows_to_buffer");
  }
}

// --- release ---

void CONVOY_MAP_DIALOG::release_resources() {
  // The context goes before the bitmap it was made from. Resetting an empty pointer does nothing,
  // so a second call is harmless.
  activation_sprite_dc_.reset();
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
  activation_sprite_bitmap_.reset();
}

void CONVOY_MAP_DIALOG::on_destroy() {
  // This dialog's own pictures go first, then the base releases what it holds.
  release_resources();
  FLAG_MAP_DIALOG::on_destroy();
}

}  // namespace qv7::game
