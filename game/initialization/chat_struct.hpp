#pragma once
// One chat line of the window: its text and colour.

#include <string>

#include "common/core/any.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class CHAT_STRUCT : public ANY {
 public:
  CHAT_STRUCT() = default;
  CHAT_STRUCT(std::string text, plat::Color text_color) : string(std::move(text)), color(text_color) {}

  bool is_equal(const ANY& other) const override {
    const auto* chat = dynamic_cast<const CHAT_STRUCT*>(&other);
    return chat && chat->string == string && chat->color == color;
  }

  std::string string;
  plat::Color color{};
};

}  // namespace qv7::game
