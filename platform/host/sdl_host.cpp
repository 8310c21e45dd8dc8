#include "platform/host/sdl_host.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/gfx/screenshot.hpp"
#include "platform/host/host_display.hpp"
#include "platform/host/picture_place.hpp"
#include "platform/core/text_encoding.hpp"
#include "platform/host/window_geometry.hpp"
#include "platform/shell/tray_icon.hpp"
#include "platform/ui/desktop_message_box.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

namespace {

// The virtual key of an SDL key, 0 for keys the program does not know.
int virtual_key(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PERIOD: case SDLK_KP_PERIOD: return 0xBE;
    case SDLK_MINUS: return 0xBD;
    default: return 0;
  }
}

// Whether the renderer draws through an OpenGL that runs on the processor
// (Mesa's llvmpipe, softpipe or swrast: a machine without a graphics
// processor), where each frame costs many times SDL's own software renderer.
bool draws_with_software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int gl_renderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(gl_renderer) : nullptr;
  if (!name) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos ||
         text.find("Software Rasterizer") != text.npos;
}

// Whether the kernel offers a graphics processor's render node. Without one
// every OpenGL is Mesa's on the processor, and loading it alone costs some
// 50 MB: the window then goes straight to SDL's own software renderer.
bool graphics_processor_present() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

std::uint64_t SdlHost::PresentingClock::milliseconds() {
  std::uint64_t now = RealClock::milliseconds();
  host_.present_if_due();
  return now;
}

void SdlHost::PresentingClock::busy_wait_step(std::uint64_t deadline) {
  std::uint64_t now = RealClock::milliseconds();
  if (deadline > now + 1) SDL_Delay(1);
}

SdlHost::SdlHost(const SdlHostOptions& given) : options_(given) {
  // The window's close box is the program's to answer (it may ask the
  // user); SDL_QUIT then comes only from the system (SIGTERM, a logout).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("Cannot start the display: ") + SDL_GetError());
  }
  if (options_.width <= 0 || options_.height <= 0) {
    SDL_DisplayMode monitor{};
    if (SDL_GetDesktopDisplayMode(0, &monitor) != 0 || monitor.w <= 0) {
      monitor.w = 1024;
      monitor.h = 768;
    }
    options_.width = monitor.w;
    options_.height = monitor.h;
  }
  const SdlHostOptions& options = options_;
  Uint32 flags = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (window_ && graphics_processor_present()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && draws_with_software_gl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (window_ && !renderer_) {
    // The window's own pixels, not a texture of an OpenGL of the processor.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window_ || !renderer_) {
    std::string text = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Cannot open the window: " + text);
  }
  unmanaged_ = !window_manager_present(window_);
  press_times_ = std::make_unique<XPressTimes>(window_);
  if (options.fullscreen) cover_display();
  take_keyboard();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_StartTextInput();
  desktop_ = std::make_unique<Desktop>(*this, options.width, options.height);
  SDL_DisplayMode monitor{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &monitor) != 0 || monitor.w <= 0) {
    monitor.w = options.width;
    monitor.h = options.height;
  }
  connect_display(*desktop_, std::max(monitor.w, options.width), std::max(monitor.h, options.height));
  if (options.sound) {
    try {
      sound_.open_output();
    } catch (const std::exception&) {
      // No sound device: the game runs silent, as with sound switched off.
    }
  }
  desktop_->add_activation_listener([this](bool active) { sound_.set_application_active(active); });
  previous_clock_ = &plat::clock();
  set_clock(&clock_);
  previous_presenter_ =
      set_message_box_presenter([this](const MessageBoxRequest& request) {
        return desktop_->run_box([&] { return run_message_box(*desktop_, request); });
      });
  // A changing notification icon while the program is in the background
  // asks for attention.
  previous_tray_ = set_tray_presenter([this](std::int32_t, bool shown) {
    if (shown && desktop_ && !desktop_->app_active()) flash();
  });
}

SdlHost::~SdlHost() {
  set_tray_presenter(std::move(previous_tray_));
  set_message_box_presenter(std::move(previous_presenter_));
  set_clock(previous_clock_ == &clock_ ? nullptr : previous_clock_);
  desktop_.reset();
  sound_.close_output();
  for (auto& [id, c] : system_cursors_) SDL_FreeCursor(c);
  if (picture_cursor_) SDL_FreeCursor(picture_cursor_);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  press_times_.reset();
  SDL_DestroyWindow(window_);
  SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::cover_display() {
  SDL_Rect bounds{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0 || bounds.w <= 0) return;
  // A window manager applies the full-screen state shortly after the window
  // shows; without one the window keeps its first size and place while SDL
  // believes it covers the display, so pictures and pointer positions would
  // be scaled for a size the window does not have.
  const std::uint64_t start = SDL_GetTicks64();
  int width = 0;
  int height = 0;
  while (server_window_size(window_, width, height) && (width != bounds.w || height != bounds.h)) {
    if (SDL_GetTicks64() > start + 500) {
      // Nobody took the request: a borderless window over the display is
      // the same picture, and the server honours its size and place.
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
      SDL_RaiseWindow(window_);
      return;
    }
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

void SdlHost::set_title(const std::string& title) { SDL_SetWindowTitle(window_, cp1252_to_utf8(title).c_str()); }

void SdlHost::set_icon(const Bitmap& icon) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels()), icon.width(),
                                                       icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

Point SdlHost::window_position() const {
  Point p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  return p;
}

void SdlHost::flash() { SDL_FlashWindow(window_, SDL_FLASH_UNTIL_FOCUSED); }

void SdlHost::take_keyboard() {
  if (unmanaged_ && SDL_GetKeyboardFocus() != window_) SDL_SetWindowInputFocus(window_);
}

void SdlHost::poll_input(Desktop& desktop) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(&e, desktop);
}

PicturePlace SdlHost::window_place() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return PicturePlace(w, h, texture_w_, texture_h_);
}

std::optional<Point> SdlHost::picture_point(std::int32_t x, std::int32_t y) const {
  // The black bands beside a picture of another shape than the window, and
  // the places outside the window, are no pixel of the screen.
  const std::optional<Point> at = window_place().pixel_at({x, y});
  if (!at) return std::nullopt;
  return Point{at->x + last_area_.left, at->y + last_area_.top};
}

std::uint64_t SdlHost::pressed_at(std::optional<std::uint32_t> server_age, std::uint32_t sdl_stamp) {
  // The clock itself, without the present its reading may bring.
  const std::uint64_t now = clock_.RealClock::milliseconds();
  const std::uint32_t age = server_age ? *server_age : SDL_GetTicks() - sdl_stamp;
  return now > age ? now - age : 0;
}

void SdlHost::translate(const void* event, Desktop& desktop) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(event);
  using K = InputEvent::Kind;
  const std::optional<std::uint32_t> server_age = press_times_->see(e);
  switch (e.type) {
    case SDL_QUIT:
      desktop.queue_input({K::quit, 0, 0, 0, false});
      break;
    case SDL_MOUSEMOTION:
      if (const std::optional<Point> at = picture_point(e.motion.x, e.motion.y)) {
        desktop.queue_input({K::mouse_move, at->x, at->y, 0, false});
      } else {
        desktop.queue_input({K::pointer_away, 0, 0, 0, false});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) take_keyboard();
      K kind;
      if (e.button.button == SDL_BUTTON_LEFT) {
        kind = down ? K::left_down : K::left_up;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        kind = down ? K::right_down : K::right_up;
      } else {
        break;
      }
      // A press or release beside the picture goes, as before, to the
      // screen's nearest pixel (a release ends the press it belongs to);
      // the pointer itself stays on no pixel of the screen.
      const std::optional<Point> at = picture_point(e.button.x, e.button.y);
      const Point beside = window_place().nearest_place({e.button.x, e.button.y});
      InputEvent button{kind, at ? at->x : beside.x + last_area_.left, at ? at->y : beside.y + last_area_.top, 0,
                        down && e.button.clicks == 2};
      if (down) button.pressed_at = pressed_at(server_age, e.button.timestamp);
      desktop.queue_input(button);
      if (!at) desktop.queue_input({K::pointer_away, 0, 0, 0, false});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key without a virtual key code (0) still makes a press, whose
      // text goes to the window that had the keyboard when it began.
      InputEvent key{e.type == SDL_KEYDOWN ? K::key_down : K::key_up, 0, 0, virtual_key(e.key.keysym.sym),
                     false, e.key.repeat != 0, e.key.timestamp};
      if (e.type == SDL_KEYDOWN) key.pressed_at = pressed_at(server_age, e.key.timestamp);
      desktop.queue_input(key);
      break;
    }
    case SDL_TEXTINPUT:
      for (char c : utf8_to_cp1252(e.text.text)) {
        desktop.queue_input({K::character, 0, 0, static_cast<unsigned char>(c), false, false, e.text.timestamp});
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          desktop.queue_input({K::app_active, 0, 0, 1, false});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          desktop.queue_input({K::app_active, 0, 0, 0, false});
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // SDL's last motion put the pointer on the window's edge as it
          // left; it is over another window now, on no edge of ours.
          desktop.queue_input({K::pointer_away, 0, 0, 0, false});
          break;
        case SDL_WINDOWEVENT_SHOWN:
          take_keyboard();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          desktop.queue_input({K::close_box, 0, 0, 0, false});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          desktop.note_screen_write();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool SdlHost::wait(Desktop&, std::uint64_t deadline) {
  std::uint64_t now = plat::clock().milliseconds();
  int timeout = 100;
  if (deadline != no_deadline) {
    timeout = deadline <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(deadline - now, 100));
  }
  if (timeout > 0) SDL_WaitEventTimeout(nullptr, timeout);
  return true;
}

void SdlHost::present(Desktop& desktop) {
  if (presenting_) return;
  presenting_ = true;
  desktop.compose(composed_);
  const Bitmap* picture = &composed_;
  if (area_) {
    const Rect area = area_().intersect(composed_.bounds());
    if (!area.is_empty()) {
      if (area.width() != last_area_.width() || area.height() != last_area_.height()) {
        SDL_SetWindowSize(window_, area.width(), area.height());
      }
      last_area_ = area;
      if (shown_.width() != area.width() || shown_.height() != area.height()) shown_.resize(area.width(), area.height());
      for (std::int32_t y = 0; y < area.height(); ++y) {
        std::copy_n(composed_.row(area.top + y) + area.left, area.width(), shown_.row(y));
      }
      picture = &shown_;
    }
  }
  const Bitmap& composed = *picture;
  if (!texture_ || texture_w_ != composed.width() || texture_h_ != composed.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, composed.width(),
                                 composed.height());
    texture_w_ = composed.width();
    texture_h_ = composed.height();
  }
  int output_w = 0, output_h = 0;
  if (texture_ && SDL_GetRendererOutputSize(renderer_, &output_w, &output_h) == 0) {
    // The picture is placed by the same rule that maps the pointer onto
    // it, so that each window pixel shows the picture's pixel it stands for.
    const Rect place = PicturePlace(output_w, output_h, texture_w_, texture_h_).on_window();
    const SDL_Rect target{place.left, place.top, place.width(), place.height()};
    SDL_UpdateTexture(texture_, nullptr, composed.pixels(), composed.width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
  }
  presenting_ = false;
}

void SdlHost::present_if_due() {
  if (presenting_ || !desktop_) return;
  std::uint64_t now = SDL_GetTicks64();
  if (now < last_present_check_ + 16) return;
  last_present_check_ = now;
  SDL_PumpEvents();  // keeps the window answering the system while a turn runs
  desktop_->present_if_changed();
}

void SdlHost::show_cursor(const Cursor* cursor) {
  SDL_ShowCursor(cursor_shown() ? SDL_ENABLE : SDL_DISABLE);
  SDL_Cursor* c = nullptr;
  if (cursor && cursor->picture()) {
    const Bitmap& p = *cursor->picture();
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(p.width()) * p.height());
    for (std::int32_t y = 0; y < p.height(); ++y) {
      for (std::int32_t x = 0; x < p.width(); ++x) {
        std::uint32_t px = p.pixel(x, y);
        argb[static_cast<std::size_t>(y) * p.width() + x] = px == cursor->mask_pixel() ? 0u : (0xFF000000u | px);
      }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), p.width(), p.height(), 32, p.width() * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (s) {
      c = SDL_CreateColorCursor(s, cursor->hot_spot().x, cursor->hot_spot().y);
      SDL_FreeSurface(s);
    }
    if (picture_cursor_) SDL_FreeCursor(picture_cursor_);
    picture_cursor_ = c;
  } else {
    int id = cursor ? cursor->system_identifier() : IDC_ARROW;
    auto& cached = system_cursors_[id];
    if (!cached) {
      SDL_SystemCursor kind = id == IDC_WAIT ? SDL_SYSTEM_CURSOR_WAIT : id == IDC_NO ? SDL_SYSTEM_CURSOR_NO
                                                                                     : SDL_SYSTEM_CURSOR_ARROW;
      cached = SDL_CreateSystemCursor(kind);
    }
    c = cached;
  }
  // Shown at once: the work that follows may not return to the loop.
  if (c) SDL_SetCursor(c);
}

std::string SdlHost::clipboard_text() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result = utf8_to_cp1252(text);
  SDL_free(text);
  return result;
}

bool SdlHost::minimize() {
  if (unmanaged_) return false;
  SDL_MinimizeWindow(window_);
  return true;
}

bool SdlHost::save_screenshot(const std::string& host_path) {
  present(*desktop_);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  Bitmap shot(w, h);
  // The whole window, bands beside a scaled picture too.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot.pixels(), w * 4) == 0;
  return read && Screenshot::save_png(shot, host_path);
}

}  // namespace plat
