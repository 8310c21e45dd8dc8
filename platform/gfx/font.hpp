#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/rect.hpp"

typedef struct _TTF_Font TTF_Font;

namespace plat {

inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_SEMIBOLD = 600;
inline constexpr std::int32_t FW_BOLD = 700;

// A typeface at one size. Faces map to the Liberation fonts: "Arial" and the
// dialog faces to Liberation Sans, "Courier New" to Liberation Mono, "Times
// New Roman" to Liberation Serif. A positive height is the cell height (the
// distance between lines), a negative one the character height; weights of
// 600 and more use the bold face. Text is Windows-1252 and is drawn without
// anti-aliasing, so drawn pixels have exactly the text colour.
class Font {
 public:
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Void when no font file for the face can be opened.
  static std::shared_ptr<Font> make(const std::string& face, std::int32_t height, std::int32_t weight,
                                    bool italic = false);
  // The font drawn with when a context has none selected.
  static std::shared_ptr<Font> default_font();

  const std::string& face() const { return face_; }
  std::int32_t weight() const { return weight_; }
  bool italic() const { return italic_; }
  std::int32_t height() const { return cell_height_; }
  std::int32_t ascent() const { return ascent_; }
  // Width and height of one line.
  Point extent(const std::string& text) const;
  // Renders one line as a coverage mask of extent(text) size (1 = ink).
  void render(const std::string& text, std::vector<std::uint8_t>& mask, std::int32_t& width,
              std::int32_t& height) const;

 private:
  Font() = default;
  std::string face_;
  std::int32_t weight_ = FW_NORMAL;
  bool italic_ = false;
  std::int32_t cell_height_ = 0;
  std::int32_t ascent_ = 0;
  TTF_Font* ttf_ = nullptr;
  // One character's picture, rendered on first use.
  struct Glyph {
    bool loaded = false;
    std::int32_t left = 0;     // of the picture, from the pen position
    std::int32_t width = 0;    // of the picture
    std::int32_t advance = 0;  // of the pen, in whole pixels
    std::vector<std::uint8_t> mask;  // width x cell height, 1 = ink
  };
  const Glyph& glyph(unsigned char byte) const;
  mutable std::array<Glyph, 256> glyphs_;
};

}  // namespace plat
