/*
 * Brings the editor window up in one fixed sequence: make creates the frame, checks the support
 * files, texts, settings and display modes, then sizes the window and builds its controls, tables,
 * check marks and surfaces. The order matters, because later boxes take their words from the
 * localized texts and later steps read their sizes and styles from the settings. runable_ carries
 * the outcome: a failed check ends make early, and whatever the later steps would have built stays
 * unset.
 */
#include "editor/display/composite_editor_window.hpp"

#include <cmath>
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/game_object.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/display/editor_ini.hpp"
#include "editor/display/map_window.hpp"
#include "common/game_rules/game.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/shell/registration.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/ui/tool_tip.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"
#include "window/glim_display_capabilities.hpp"

namespace qv7::editor {

namespace {

// The caption of the first three start-up boxes: the texts are not loaded yet.
const std::string start_up_caption = "QV7 Tarnwick:  Editor";

}  // namespace

// Defined here and not in the header because the unique_ptr members point to types that are only
// forward-declared there; they must be complete where the members are constructed and destroyed.
COMPOSITE_EDITOR_WINDOW::COMPOSITE_EDITOR_WINDOW() = default;

// The tips refer to the tool bar, so they are removed while both objects and the window still
// exist. Both pointers are null when start-up stopped before create_controls, hence the test.
COMPOSITE_EDITOR_WINDOW::~COMPOSITE_EDITOR_WINDOW() {
  if (tool_tip_ && tool_bar_) tool_tip_->remove_tools(*tool_bar_);
  tool_tip_.reset();
  destroy();
}

std::string COMPOSITE_EDITOR_WINDOW::version() const { return "v1.07"; }

// The name is appended directly, so execution_path must end in a separator.
std::string COMPOSITE_EDITOR_WINDOW::settings_file() { return execution_path() + "editor.ini"; }

std::int32_t COMPOSITE_EDITOR_WINDOW::setting(const std::string& key) const {
  // Settings are numbers; every reader takes the integer part.
  return static_cast<std::int32_t>(std::trunc(setting_value(key)));
}

std::optional<plat::Color> COMPOSITE_EDITOR_WINDOW::background_color() const {
  if (!initialized_) return plat::Color::rgb(128, 128, 128);
  return plat::Color::from_pixel(0xD4D0C8);
}

std::int32_t COMPOSITE_EDITOR_WINDOW::class_icon() const {
  static const std::int32_t icon = 103;
  return icon;
}

std::uint32_t COMPOSITE_EDITOR_WINDOW::default_style() const {
  static const std::uint32_t style = plat::WS_SYSMENU | plat::WS_MINIMIZEBOX;
  return style;
}

// The frame must exist before its client context can be taken and its timer started. The 1024 by
// 768 size is provisional; make moves the frame to the configured size later.
void COMPOSITE_EDITOR_WINDOW::strategy_game_window_make(plat::Desktop& desktop, const std::string& title) {
  try {
    create_frame(desktop, plat::Rect{0, 0, 1024, 768}, title, default_style());
    client_dc_ = client_dc();
    last_map_position_ = std::make_shared<MAP_POSITION>();
    last_map_position_->make(0, 0);
    set_timer(1, 100);
  } catch (...) {
    rescue("strategy_game_window_make");
  }
}

void COMPOSITE_EDITOR_WINDOW::show_start_up_box(const std::string& text, const std::string& caption) {
  message_box().show(text, caption, plat::MB_OK | plat::MB_ICONERROR, this);
}

// Looks for a listed mode with the display's current colour depth. For 1024x768 with at_least set,
// 1280x1024 passes and 1280x720 does not, because both sides must be large enough; without
// at_least both must match exactly. An empty mode list gives false. dd_ must already be set.
bool COMPOSITE_EDITOR_WINDOW::check_display_mode(std::int32_t width, std::int32_t height, bool at_least) {
  const std::int32_t bits = device_capability(window::GLIM_DISPLAY_CAPABILITIES::BITSPIXEL);
  for (const plat::DisplayMode& mode : dd_->display_modes()) {
    const bool size = at_least ? (mode.width >= width && mode.height >= height)
                               : (mode.width == width && mode.height == height);
    if (size && mode.bits_per_pixel == bits) return true;
  }
  return false;
}

void COMPOSITE_EDITOR_WINDOW::make(plat::Desktop& desktop) {
  try {
    strategy_game_window_make(desktop, "");
    initialized_ = false;
    // The screen size is recorded before full-screen mode can change it.
    original_screen_width_ = plat::get_system_metrics(plat::SM_CXSCREEN);
    original_screen_height_ = plat::get_system_metrics(plat::SM_CYSCREEN);
    const std::string folder = execution_path();

    runable_ = support_files_exist(folder);
    // Returning the call shows the box and leaves make in one statement, with runable_ already
    // false.
    if (!runable_) return show_start_up_box(last_support_file_error_string() + "\t", start_up_caption);

    runable_ = localization_text_verified(folder + "localization.txt");
    if (!runable_) return show_start_up_box(last_localization_text_error_string() + "\t", start_up_caption);
    // The texts are loaded only after they have been verified; localized_text in the later boxes
    // depends on this step.
    set_localized_text_list(folder + "localization.txt");

    runable_ = settings_text_verified(settings_file());
    if (!runable_) return show_start_up_box(last_settings_text_error_string() + "\t", start_up_caption);
    // From here on setting can be used, so no step that reads a setting may move above this line.
    set_settings_list(settings_file());

    // The graphics library is part of this system: always present, and its
    // registration is a logged no-op.
    runable_ = plat::graphics_library_present();
    if (!runable_) {
      return show_start_up_box(localized_text("#ERROR=") + ":  " + localized_text("#DIRECTX_ERROR_MESSAGE=") + "\t",
                               localized_text("#EDITOR_TITLE="));
    }
    // Registering the library runs nothing here; the step is only logged.
    if (!plat::graphics_library_registered()) plat::register_graphics_library();
    std::fprintf(stderr, "editor: the graphics library is part of this system, nothing to register\n");

    // Must precede both calls of check_display_mode, which lists the modes through dd_.
    dd_ = plat::DirectDraw::make();
    const std::int32_t bits = device_capability(window::GLIM_DISPLAY_CAPABILITIES::BITSPIXEL);
    // This first test asks whether the display can reach the minimum size at all; the configured
    // size is tested separately below.
    runable_ = check_display_mode(1024, 768, true);
    if (!runable_) {
      return show_start_up_box(localized_text("#ERROR=") + ":  " +
                                   localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") + " 1024x768x" +
                                   std::to_string(bits) + " (" + localized_text("#DEFAULT=") + ") " +
                                   localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2=") + "\t",
                               localized_text("#EDITOR_TITLE="));
    }

    if (setting("#ORIGINAL_SCREEN_WIDTH=") != original_screen_width_ &&
        setting("#ORIGINAL_SCREEN_HEIGHT=") != original_screen_height_) {
      video_mode_dialog().run_modal();
      EDITOR_INI ini(*this);
      ini.replace("#ORIGINAL_SCREEN_WIDTH=", original_screen_width_);
      ini.replace("#ORIGINAL_SCREEN_HEIGHT=", original_screen_height_);
    }

    // Read only now, after the video mode dialog has had its turn.
    set_main_window_size(setting("#WINDOW_WIDTH="), setting("#WINDOW_HEIGHT="));
    set_full_screen(setting("#FULL_SCREEN=") == 1);
    // The configured size must match a listed mode exactly, since full-screen mode switches to
    // that very size. The test applies to windowed mode as well.
    runable_ = check_display_mode(main_window_width(), main_window_height(), false);
    if (!runable_) {
      return show_start_up_box(localized_text("#ERROR=") + ":  " +
                                   localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") + " " +
                                   std::to_string(main_window_width()) + "x" + std::to_string(main_window_height()) +
                                   "x" + std::to_string(bits) + " " +
                                   localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2=") + "\t",
                               localized_text("#EDITOR_TITLE="));
    }
    // A depth of 16 bits passes; 15 or 8 ends the start-up.
    runable_ = bits > 15;
    if (!runable_) {
      return show_start_up_box(
          localized_text("#ERROR=") + ":  " + localized_text("#BITS_PER_PIXEL_ERROR_MESSAGE=") + "\t",
          localized_text("#EDITOR_TITLE="));
    }

    change_cursor_to_wait();
    if (full_screen()) {
      // The cooperative level comes before the mode change, because DirectDraw expects exclusive
      // access first.
      dd_->set_cooperative_level(19);
      dd_->set_display_mode(main_window_width(), main_window_height(), bits, 0, 0);
    } else {
      dd_->set_cooperative_level(8);
    }
    // The metrics are read again because the mode may just have changed. A 1024x768 window on a
    // 1920x1080 screen gets left 960 - 512 = 448 and top 540 - 384 = 156; in full screen at its
    // own size it gets 0 and 0.
    const std::int32_t left = plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - main_window_width() / 2;
    const std::int32_t top = plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - main_window_height() / 2;
    move_frame(plat::Rect::xywh(left, top, main_window_width(), main_window_height()), false);
    set_title(editor_title());
    // The start menu is attached for now, while set_view_check_marks below prepares main_menu in
    // advance.
    set_menu(&start_menu());
    create_controls();
    set_game_rect();
    read_default_tables();
    // read_default_tables has already shown its own box, so nothing more is told here.
    if (!runable_) return;
    set_view_check_marks();
    // A provisional map size, in place before the mini map and map surface are created;
    // set_map_size replaces it.
    map_height_ = 32;
    map_width_ = 32;
    initialize_filled_tile_dc();
    initialize_mini_map_dc();
    initialize_primary_surface();
    initialize_buffer_surface();
    initialize_map_surface();
    undo_list_ = std::make_shared<LINKED_LIST<ref<ANY>>>();
    redo_list_ = std::make_shared<LINKED_LIST<ref<ANY>>>();
    selection_list_ = std::make_shared<LINKED_LIST<ref<ANY>>>();
    set_timer(5, 55);
    file_name_ = "";
    change_cursor_to_default();
  } catch (...) {
    rescue("make");
  }
}

// Builds the bars and only the first three tool-bar entries; set_tool_bar adds the rest. The tool
// bar and the tip control must both exist before append_button, which adds a button together with
// its tip.
void COMPOSITE_EDITOR_WINDOW::create_controls() {
  scroll_bar_ = std::make_unique<plat::ScrollBar>();
  scroll_bar_->create_bar(*this, 2, plat::Rect{0, 0, 20, 0});
  status_bar_ = std::make_unique<plat::StatusBar>();
  status_bar_->create_bar(*this, 4);
  tool_bar_ = std::make_unique<plat::ToolBar>();
  tool_bar_->create_bar(*this, 1);
  tool_bar_->set_width(client_rect().width());
  // The standard images start at this index in the tool bar's image list, so each standard button
  // adds its own image number to it.
  standard_image_base_ = tool_bar_->add_standard_bitmap();
  tool_tip_ = std::make_unique<plat::ToolTip>(*desktop());
  // A separator has no command and no tip, hence the zeros and the empty key.
  append_button({0, 0, 0, plat::TBSTYLE_SEP}, "");
  append_button({standard_image_base_ + plat::STD_FILENEW, 40001, plat::TBSTATE_ENABLED, plat::TBSTYLE_BUTTON},
                "#NEW=");
  append_button({standard_image_base_ + plat::STD_FILEOPEN, 40002, plat::TBSTATE_ENABLED, plat::TBSTYLE_BUTTON},
                "#OPEN=");
}

void COMPOSITE_EDITOR_WINDOW::read_default_tables() {
  const std::string folder = execution_path();
  // A default table of the wrong kind, or with fewer than one entry per
  // country where the editor indexes it by country, stops the start-up as a
  // missing support file does.
  auto refuse = [&](const std::string& entry) {
    // Clearing runable_ also silences later refusals, so at most one box appears however many
    // tables are bad.
    runable_ = false;
    show_start_up_box("Could not read " + entry + "\t", start_up_caption);
  };
  // The typed argument is a null pointer that only carries the expected list type; its value is
  // never used.
  auto read = [&](const std::string& entry, auto typed, std::int32_t at_least) -> ref<ANY> {
    using LIST = typename decltype(typed)::element_type;
    // The cast gives null both for a missing object and for one of another kind, so a single test
    // covers the two.
    auto list = std::dynamic_pointer_cast<LIST>(retrieve_stored_object(folder + entry));
    // With a minimum of 45 a list of 44 entries is refused. With a minimum of 0 only the kind of
    // list matters.
    if (runable_ && (!list || list->count() < at_least)) refuse(entry);
    return list;
  };
  unit_build_list_ = read("Inf\\build.inf", ref<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>{}, 45);
  terrain_defence_list_ = read("Inf\\terrain.inf", ref<GAME_LIST<ref<TERRAIN_STRUCT>>>{}, 0);
  resource_mpp_list_ = read("Inf\\resource.inf", ref<GAME_LIST<std::int32_t>>{}, 0);
  movement_cost_list_ = read("Inf\\movement.inf", ref<GAME_LIST<std::int32_t>>{}, 0);
  combat_target_list_ = read("Inf\\combat.inf", ref<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>{}, 45);
  if (!runable_) return;
  // The member is held as a general reference, so the list type has to be recovered before the
  // call.
  if (auto builds = std::dynamic_pointer_cast<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(unit_build_list_)) {
    builds->compare_objects();
  }
  // Unlike the tables above, a sprite list of another kind becomes null here without a box and
  // without stopping the start-up.
  auto prototypes = [&](const std::string& entry) {
    return std::dynamic_pointer_cast<SPRITE_DATA_LIST>(retrieve_stored_object(folder + entry));
  };
  tile_sprite_data_list_ = prototypes("Snf\\tile.snf");
  river_sprite_data_list_ = prototypes("Snf\\river.snf");
  terrain_sprite_data_list_ = prototypes("Snf\\terrain.snf");
  resource_sprite_data_list_ = prototypes("Snf\\resource.snf");
  unit_sprite_data_list_ = prototypes("Snf\\unit.snf");
}

// Carries the saved preferences over to main_menu and to the style members. Items are only ticked,
// never cleared, so this relies on a menu without earlier marks.
void COMPOSITE_EDITOR_WINDOW::set_view_check_marks() {
  plat::Menu& menu = main_menu();
  if (setting("#GRID=") == 1) menu.check_item(40042, plat::MF_CHECKED);
  if (setting("#ALL_LAYERS=") == 1) menu.check_item(40043, plat::MF_CHECKED);
  if (setting("#NATIONAL_COLORS=") == 1) menu.check_item(40044, plat::MF_CHECKED);
  if (setting("#BORDERS=") == 1) menu.check_item(40045, plat::MF_CHECKED);
  // A style outside its range would check an item of another group (or
  // none): it is taken as the default style 0.
  auto style = [&](const std::string& key, std::int32_t last) {
    // For the border style, 4 would reach item 40050, which belongs to the unit style, and -1
    // would reach 40045, the borders switch; both become 0.
    const std::int32_t value = setting(key);
    return value >= 0 && value <= last ? value : 0;
  };
  border_style_ = style("#BORDER_STYLE=", 3);
  // The items of a group are numbered consecutively, so the style is the offset from the first:
  // border style 3 ticks 40049.
  menu.check_item(static_cast<std::uint32_t>(40046 + border_style_), plat::MF_CHECKED);
  // One of the two unit style items is always ticked; any value other than 1 selects 40051.
  menu.check_item(setting("#3D_UNITS=") == 1 ? 40050 : 40051, plat::MF_CHECKED);
  land_counter_style_ = style("#LAND_COUNTER_STYLE=", 2);
  menu.check_item(static_cast<std::uint32_t>(40052 + land_counter_style_), plat::MF_CHECKED);
  naval_counter_style_ = style("#NAVAL_COUNTER_STYLE=", 2);
  // Naval styles 0 to 2 map to 40055 to 40057, directly after the land items 40052 to 40054.
  menu.check_item(static_cast<std::uint32_t>(40055 + naval_counter_style_), plat::MF_CHECKED);
}

}  // namespace qv7::editor
