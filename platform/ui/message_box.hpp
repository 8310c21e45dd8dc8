#pragma once
// Modal message boxes. The box is shown by a replaceable presenter: the SDL
// host installs one that draws the box and runs its loop; tests install an
// answerer. With no presenter the box is written to stderr and answered OK,
// so a headless run never blocks.

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Styles and answers with the values the program's callers use.
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;  // also "stop" and "hand"
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr std::uint32_t MB_BUTTONS_MASK = 0xF;
inline constexpr std::uint32_t MB_ICON_MASK = 0xF0;

inline constexpr std::int32_t IDOK = 1;
inline constexpr std::int32_t IDCANCEL = 2;
inline constexpr std::int32_t IDYES = 6;
inline constexpr std::int32_t IDNO = 7;

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  std::uint32_t style = MB_OK;  // buttons | icon
  const void* owner = nullptr;  // the owning window, when any

  std::uint32_t buttons() const { return style & MB_BUTTONS_MASK; }
  std::uint32_t icon() const { return style & MB_ICON_MASK; }
};

// Shows the box and returns the answer (IDOK, IDCANCEL, IDYES or IDNO).
using MessageBoxPresenter = std::function<std::int32_t(const MessageBoxRequest&)>;

// Installs the presenter; an empty one restores the stderr fallback.
// Returns the previous presenter so that a test can put it back.
MessageBoxPresenter set_message_box_presenter(MessageBoxPresenter presenter);

class MessageBox {
 public:
  // Shows a modal box and returns the answer.
  std::int32_t show(const std::string& text, const std::string& caption, std::uint32_t style,
                    const void* owner = nullptr) const;
};

}  // namespace plat
