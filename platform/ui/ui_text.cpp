#include "platform/ui/ui_text.hpp"

namespace plat {

Point ui_text_extent(const std::string& text) {
  return {static_cast<std::int32_t>(text.size()) * 7, 13};
}

void draw_ui_text(Dc& dc, const std::string& text, Rect r, std::uint32_t format, Color color) {
  (void)dc, (void)text, (void)r, (void)format, (void)color;
}

}  // namespace plat
