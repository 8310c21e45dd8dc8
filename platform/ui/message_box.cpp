/*
 * Sends each modal box request through one process-wide presenter, or to stderr with an OK answer
 * when none is set.
 */
#include "platform/ui/message_box.hpp"

#include <utility>

#include "platform/core/error_output.hpp"

namespace plat {

namespace {

// The function-local static is built on first use, so a presenter can be installed even during
// another file's static initialisation.
MessageBoxPresenter& message_box_presenter() {
  static MessageBoxPresenter current;
  return current;
}

std::int32_t write_to_stderr(const MessageBoxRequest& request) {
  write_error_line("[" + request.caption + "] " + request.text);
  return IDOK;
}

}  // namespace

MessageBoxPresenter set_message_box_presenter(MessageBoxPresenter next) {
  return std::exchange(message_box_presenter(), std::move(next));
}

std::int32_t MessageBox::show(const std::string& text, const std::string& caption, std::uint32_t style,
                              const void* owner) const {
  const MessageBoxRequest request{text, caption, style, owner};
  // Copy: a presenter may replace itself while its box is open.
  const MessageBoxPresenter current = message_box_presenter();
  return current ? current(request) : write_to_stderr(request);
}

}  // namespace plat
