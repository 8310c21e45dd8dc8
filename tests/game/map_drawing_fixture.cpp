/*
 * Sets up a map window on a headless host and turns what it draws into text that a test can
 * compare, such as "border:1@128,128". One table gives the geometry of the sheets; from it the
 * pictures are painted, the sprites cut and the recorded source rectangles turned back into cell
 * numbers, so the three agree. MAP_DRAWING owns the host, options, game and window and builds them
 * in that order. Recorded calls hold only surface pointers, which are traced to names through the
 * window's own surface members. Pixels can be checked too, since a cell's colour carries its
 * sheet's tag and its number.
 */
#include "tests/game/map_drawing_fixture.hpp"

#include <algorithm>
#include <filesystem>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/initialization/chat_struct.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/screenshot.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {

namespace {

// One sheet of equal cells, numbered from 1 along the rows. The tag becomes the red byte of the
// cell colours and has to be unique, or two sheets could not be told apart by pixel.
struct SHEET_SPEC {
  const char* name;
  std::int32_t tag, cell_width, cell_height, cells, columns;
};

// Tags stay below 0xFF so no cell colour is the key colour (magenta).
constexpr SHEET_SPEC sheet_specs[] = {
    {"tile", 1, 128, 64, 400, 10},
    {"light_tile", 2, 128, 64, 400, 10},
    {"national_tile", 3, 128, 64, 3240, 40},
    {"tile_outline", 4, 128, 64, 1, 1},
    {"river", 5, 128, 64, 168, 8},
    {"light_river", 6, 128, 64, 168, 8},
    {"terrain", 7, 128, 64, 88, 8},
    {"light_terrain", 8, 128, 64, 88, 8},
    {"resource", 9, 128, 77, 180, 10},
    {"light_resource", 10, 128, 77, 180, 10},
    {"weather_border", 11, 128, 64, 96, 8},
    {"light_weather_border", 12, 128, 64, 96, 8},
    {"storm", 13, 128, 64, 8, 8},
    {"border", 14, 128, 64, 40, 10},
    {"resource_flag", 15, 37, 36, 45, 5},
    {"three_d_flag", 16, 37, 36, 45, 5},
    {"three_d_flag_mirrored", 17, 37, 36, 45, 5},
    {"military_flag", 18, 34, 22, 45, 5},
    {"resource_strength", 19, 22, 23, 6, 6},
    {"strength", 20, 18, 17, 8, 8},
    {"resource_level", 21, 14, 12, 8, 8},
    {"unit_level", 22, 10, 9, 120, 8},
    {"mode", 23, 14, 12, 5, 5},
    {"activation", 24, 18, 21, 16, 8},
    {"resource_silhouettes", 25, 128, 77, 120, 10},
    {"unit", 26, 77, 71, 816, 34},
    {"unit_mirrored", 27, 77, 71, 816, 34},
    {"unit_silhouettes", 28, 77, 71, 1088, 34},
    {"unit_silhouettes_mirrored", 29, 77, 71, 1088, 34},
    {"counter", 30, 128, 64, 16, 8},
    {"selection", 31, 128, 64, 5, 5},
    {"explosion", 32, 128, 64, 8, 8},
};

// Returns null for a name without cells, such as "map" or "primary". Callers either test for that
// or, like the sprite cutting, pass only names from the table.
const SHEET_SPEC* spec_of(const std::string& name) {
  for (const SHEET_SPEC& spec : sheet_specs)
    if (name == spec.name) return &spec;
  return nullptr;
}

}  // namespace

// Gives what stands on the map picture numbers computed from position and id alone, so that each
// run draws the same cells. Places without a river, terrain, resource or unit are skipped.
void give_pictures(CAMPAIGN& campaign) {
  const std::int32_t width = campaign.tile_map()->width();
  const std::int32_t height = campaign.tile_map()->height();
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      // Runs from 0 to 5, so neighbouring tiles differ. At (1, 1) it is 8 % 6 = 2, which gives
      // picture 75 for sea and 69 for land.
      const std::int32_t variant = (x * 5 + y * 3) % 6;
      if (const auto& tile = campaign.tile_map()->item_at(x, y))
        tile->set_index(tile->country_id() == 0 ? 73 + variant : 67 + variant);
      if (const auto& river = campaign.river_map()->item_at(x, y)) river->set_index(1 + (x + y) % 15);
      // Each terrain id owns 11 pictures: id 2 with variant 3 gets 1 + 11 + 3 = 15.
      if (const auto& terrain = campaign.terrain_map()->item_at(x, y))
        terrain->set_index(1 + 11 * (terrain->id() - 1) + variant);
      if (const auto& resource = campaign.resource_map()->item_at(x, y)) resource->set_index(resource->id() + 1);
      if (const auto& unit = campaign.unit_map()->item_at(x, y)) {
        // Each row of the unit sheet holds 34 pictures. Countries 1 to 6 have their own row and
        // higher ones share row 7. Unit 25 of country 9 gets 34 * 6 + 7 + 5 = 216.
        const std::int32_t row = unit->country_id() <= 6 ? unit->country_id() : 7;
        unit->set_index(34 * (row - 1) + (unit->id() < 6 ? unit->id() + 1 : 7 + unit->id() % 20));
      }
    }
}

// Surfaces without cells count as 1 x 1, so describe() never divides by zero and can still express
// a source position as a number.
plat::Point cell_size_of(const std::string& sheet) {
  const SHEET_SPEC* spec = spec_of(sheet);
  return spec ? plat::Point{spec->cell_width, spec->cell_height} : plat::Point{1, 1};
}

// No sheet has tag 0, so 0 means that the name is unknown.
std::int32_t MAP_TEST_WINDOW::tag_of(const std::string& sheet) {
  const SHEET_SPEC* spec = spec_of(sheet);
  return spec ? spec->tag : 0;
}

// Maps each name to the address of the window's member, not to a copy of its pointer, so the
// sheets can be replaced through it and later lookups see the current surfaces. A sheet added to
// sheet_specs needs an entry here as well, or installing it throws from at(). The last five are
// drawing targets without a spec.
std::map<std::string, std::shared_ptr<plat::Surface>*> MAP_TEST_WINDOW::sheets() {
  return {{"tile", &tile_surface_},
          {"light_tile", &light_tile_surface_},
          {"national_tile", &national_tile_surface_},
          {"tile_outline", &tile_outline_surface_},
          {"river", &river_surface_},
          {"light_river", &light_river_surface_},
          {"terrain", &terrain_surface_},
          {"light_terrain", &light_terrain_surface_},
          {"resource", &resource_surface_},
          {"light_resource", &light_resource_surface_},
          {"weather_border", &weather_border_surface_},
          {"light_weather_border", &light_weather_border_surface_},
          {"storm", &storm_surface_},
          {"border", &border_surface_},
          {"resource_flag", &resource_flag_surface_},
          {"three_d_flag", &three_d_flag_surface_},
          {"three_d_flag_mirrored", &three_d_flag_mirrored_surface_},
          {"military_flag", &military_flag_surface_},
          {"resource_strength", &resource_strength_surface_},
          {"strength", &strength_surface_},
          {"resource_level", &resource_level_surface_},
          {"unit_level", &unit_level_surface_},
          {"mode", &mode_surface_},
          {"activation", &activation_surface_},
          {"resource_silhouettes", &resource_silhouettes_surface_},
          {"unit", &unit_surface_},
          {"unit_mirrored", &unit_mirrored_surface_},
          {"unit_silhouettes", &unit_silhouettes_surface_},
          {"unit_silhouettes_mirrored", &unit_silhouettes_mirrored_surface_},
          {"counter", &counter_surface_},
          {"selection", &selection_surface_},
          {"explosion", &explosion_surface_},
          {"map", &map_surface_},
          {"map_buffer", &map_buffer_surface_},
          {"war_map_buffer", &war_map_buffer_surface_},
          {"primary", &primary_surface_},
          {"buffer", &buffer_surface_}};
}

void MAP_TEST_WINDOW::set_up(const ref<GAME>& game, std::int32_t window_width, std::int32_t window_height) {
  // The game comes first because the map's size is read from its campaign, and the size and window
  // dimensions are in place before the layout is calculated.
  set_game(game);
  map_width_ = game->campaign()->tile_map()->width();
  map_height_ = game->campaign()->tile_map()->height();
  set_main_window_size(window_width, window_height);
  calculate_window_layout();
  calculate_map_rect();
  dd_ = plat::DirectDraw::make();
  initialize_primary_surface();
  initialize_buffer_surface();
  initialize_map_buffer_surface();
  initialize_map_surface();
  initialize_war_map_buffer_surface();
  initialize_client_buffer_dc();
  // Each indicator becomes the letter after the '#': "#SILENT_MODE_INDICATOR=" shows "S". Both HQ
  // keys give "H", so a drawing cannot tell those two apart by their text.
  for (const char* key : {"#SILENT_MODE_INDICATOR=", "#INTERCEPT_MODE_INDICATOR=", "#ESCORT_MODE_INDICATOR=",
                          "#GROUND_MODE_INDICATOR=", "#PREPARATION_INDICATOR=", "#FORTIFICATION_INDICATOR=",
                          "#HQ_AUTO_ASSISTED_INDICATOR=", "#HQ_MANUAL_INDICATOR="})
    set_localized_text(key, std::string(1, key[1]));
  // add_chat_line() appends to this list without a check, so it has to exist, even if empty.
  chat_list_ = std::make_shared<LINKED_LIST<ref<game::CHAT_STRUCT>>>();
}

// The pictures are made once per process and shared: the drawing only
// reads its sheets, and these surfaces are not the display's, so they are
// never lost or cleared.
static const std::shared_ptr<plat::Bitmap>& generated_picture(const SHEET_SPEC& spec) {
  static std::map<std::string, std::shared_ptr<plat::Bitmap>> pictures;
  // The first request creates an empty entry that is filled below through this reference.
  // References into a std::map survive later insertions, so returning one is sound.
  std::shared_ptr<plat::Bitmap>& picture = pictures[spec.name];
  if (picture) return picture;
  // Rounded up, so a partly filled last row would still get its full height: 10 cells in 8 columns
  // make (10 + 7) / 8 = 2 rows.
  const std::int32_t rows = (spec.cells + spec.columns - 1) / spec.columns;
  picture = plat::Bitmap::make(spec.columns * spec.cell_width, rows * spec.cell_height);
  for (std::int32_t cell = 0; cell < rows * spec.columns; ++cell) {
    // Tag in the red byte, cell number in the low 16 bits: cell 31 of "border" (tag 14) is
    // 0x0E001F. The largest sheet has 3240 cells, which fits.
    const std::uint32_t colour = (static_cast<std::uint32_t>(spec.tag) << 16) | static_cast<std::uint32_t>(cell + 1);
    const std::int32_t left = (cell % spec.columns) * spec.cell_width;
    const std::int32_t top = (cell / spec.columns) * spec.cell_height;
    for (std::int32_t y = top; y < top + spec.cell_height; ++y)
      std::fill(picture->row(y) + left, picture->row(y) + left + spec.cell_width, colour);
  }
  // One pixel in the key colour, the top left of cell 1, stays transparent in a keyed copy. A test
  // that reads a cell's colour should not pick this pixel.
  picture->put_pixel(0, 0, 0x00FF00FF);
  return picture;
}

// Each window gets new surfaces over the shared pictures, with the colour key set on each surface.
// The sprite arrays are cut afterwards because they take their dimensions from the surfaces
// installed here.
void MAP_TEST_WINDOW::install_generated_sheets() {
  auto all = sheets();
  for (const SHEET_SPEC& spec : sheet_specs) {
    const std::shared_ptr<plat::Bitmap>& picture = generated_picture(spec);
    const plat::SurfaceDesc desc{plat::DDSD_CAPS | plat::DDSD_WIDTH | plat::DDSD_HEIGHT, plat::DDSCAPS_OFFSCREENPLAIN,
                                 picture->width(), picture->height()};
    std::shared_ptr<plat::Surface>& surface = *all.at(spec.name);
    surface = std::make_shared<plat::Surface>(desc, picture);
    surface->set_color_key(plat::DDCKEY_SRCBLT, plat::ColorKey{0x00FF00FF, 0x00FF00FF});
  }
  // Takes the cell size from the table and the sheet size from the surface. The light and mirrored
  // sheets get no array of their own here.
  auto cut = [&](const char* name, ref<window::SPRITE_ARRAY>& sprites) {
    const SHEET_SPEC& spec = *spec_of(name);
    sprites = std::make_shared<window::SPRITE_ARRAY>();
    const plat::Surface& surface = **all.at(name);
    sprites->make(surface.width(), surface.height(), spec.cell_width, spec.cell_height);
  };
  tile_outline_sprite = std::make_shared<window::SPRITE>();
  tile_outline_sprite->make(128, 64, 0, 0);
  cut("tile", tile_sprite_array);
  cut("national_tile", national_tile_sprite_array);
  cut("river", river_sprite_array);
  cut("terrain", terrain_sprite_array);
  cut("resource", resource_sprite_array);
  cut("unit", unit_sprite_array);
  cut("weather_border", weather_border_sprite_array);
  cut("storm", storm_sprite_array);
  cut("border", border_sprite_array);
  cut("resource_flag", resource_flag_sprite_array);
  cut("three_d_flag", three_d_flag_sprite_array);
  cut("military_flag", military_flag_sprite_array);
  cut("resource_strength", resource_strength_sprite_array);
  cut("strength", strength_sprite_array);
  cut("resource_level", resource_level_sprite_array);
  cut("unit_level", unit_level_sprite_array);
  cut("mode", mode_sprite_array);
  cut("activation", activation_sprite_array);
  cut("resource_silhouettes", resource_silhouettes_sprite_array);
  cut("unit_silhouettes", unit_silhouettes_sprite_array);
  cut("counter", counter_sprite_array);
  cut("selection", selection_sprite_array);
  cut("explosion", explosion_sprite_array);
}

std::string MAP_TEST_WINDOW::sheet_host_path(const std::string& file) {
  return std::string(QV7_PROGRAM_DIR) + "/Bitmaps/" + file;
}

// For a MAP_DRAWING made with generated_sheets false, whose constructor skips the generated ones.
void MAP_TEST_WINDOW::load_program_sheets() { refresh_surfaces(); }

// Compares pointers, not contents. The null test matters: without it a null surface would match
// the first member that is not filled yet. The const_cast is needed since sheets() hands out
// writable addresses, but nothing is written here.
std::string MAP_TEST_WINDOW::name_of(const plat::Surface* surface) const {
  for (const auto& [name, member] : const_cast<MAP_TEST_WINDOW*>(this)->sheets())
    if (member->get() == surface && surface) return name;
  return "";
}

// An unknown name throws from at(); a member that is not filled yet comes back as null.
std::shared_ptr<plat::Surface> MAP_TEST_WINDOW::surface(const std::string& name) const {
  return *const_cast<MAP_TEST_WINDOW*>(this)->sheets().at(name);
}

void MAP_TEST_WINDOW::add_chat_line(const std::string& text, plat::Color color) {
  chat_list_->extend(std::make_shared<game::CHAT_STRUCT>(text, color));
}

MAP_DRAWING::MAP_DRAWING(const ref<CAMPAIGN>& campaign, std::int32_t window_width, std::int32_t window_height,
                         bool generated_sheets) {
  // The onces outlive a single drawing, so they are reset here and again in the destructor;
  // neither this drawing nor the next starts with values left by another.
  reset_all_onces();
  host_ = std::make_unique<plat::HeadlessHost>(window_width, window_height);
  // An exit requested by the game code becomes an exception that a test can catch, and the test
  // process goes on.
  game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  options_ = std::make_shared<OPTIONS>();
  game_ = std::make_shared<GAME>();
  game_->make(campaign, options_, folder_.program());
  window_ = std::make_shared<MAP_TEST_WINDOW>();
  window_->set_up(game_, window_width, window_height);
  if (generated_sheets) window_->install_generated_sheets();
}

// Releases in the reverse order of construction, so the window goes while the game and host still
// exist. The exit function is static and would otherwise stay installed for later tests.
MAP_DRAWING::~MAP_DRAWING() {
  window_.reset();
  game_.reset();
  host_.reset();
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  reset_all_onces();
}

// Turns the source rectangle back into a cell number. For "border", 1280 pixels wide, a source at
// (0, 192) lies in row 192 / 64 = 3 of 10 columns, so the cell is 3 * 10 + 0 + 1 = 31. The call
// must have a source surface, since its width gives the columns.
std::string MAP_DRAWING::describe(const plat::DrawCall& call) const {
  const std::string sheet = window_->name_of(call.src);
  const plat::Point size = cell_size_of(sheet);
  const std::int32_t columns = call.src->width() / size.x;
  const std::int32_t cell = (call.src_rect.top / size.y) * columns + call.src_rect.left / size.x + 1;
  std::string text = sheet + ":" + std::to_string(cell) + "@" + std::to_string(call.dest_rect.left) + "," +
                     std::to_string(call.dest_rect.top);
  // A copy of part of a cell, or from a surface without cells, also shows its source size, as in
  // "/64x64".
  if (call.src_rect.width() != size.x || call.src_rect.height() != size.y)
    text += "/" + std::to_string(call.src_rect.width()) + "x" + std::to_string(call.src_rect.height());
  return text;
}

// Keeps the order of the calls, so tests can check what is drawn over what. A misspelt target
// gives an empty list and no error, which an expectation of no copies would not notice.
std::vector<std::string> MAP_DRAWING::copies_onto(const plat::DrawRecorder& recorder,
                                                  const std::string& target) const {
  std::vector<std::string> out;
  for (const plat::DrawCall& call : recorder.calls())
    if (window_->name_of(call.dest) == target) out.push_back(describe(call));
  return out;
}

// For an opaque copy of a generated cell, compare with (tag_of(sheet) << 16) | cell.
std::uint32_t MAP_DRAWING::pixel(const std::string& surface, std::int32_t x, std::int32_t y) const {
  return window_->surface(surface)->bitmap()->pixel(x, y);
}

void MAP_DRAWING::save_png(const std::string& surface, const std::string& name) const {
  const std::filesystem::path folder = std::filesystem::path(QV7_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  plat::Screenshot::save_png(*window_->surface(surface)->bitmap(), (folder / (name + ".png")).string());
}

}  // namespace qv7::test
