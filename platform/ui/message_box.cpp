#include "platform/ui/message_box.hpp"

#include <cstdio>
#include <utility>

namespace plat {

namespace {

MessageBoxPresenter& message_box_presenter() {
  static MessageBoxPresenter current;
  return current;
}

std::int32_t write_to_stderr(const MessageBoxRequest& request) {
  std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
  std::fflush(stderr);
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
