#include "platform/gfx/bitmap.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace plat {

Bitmap::Bitmap(std::int32_t width, std::int32_t height, bool monochrome) : mono_(monochrome) {
  resize(width, height);
}

std::shared_ptr<Bitmap> Bitmap::make(std::int32_t width, std::int32_t height, bool monochrome) {
  return std::make_shared<Bitmap>(width, height, monochrome);
}

void Bitmap::resize(std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) throw std::invalid_argument("bitmap size below zero");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

std::uint32_t Bitmap::pixel_of(Color c) const {
  std::uint32_t p = c.to_pixel();
  if (!mono_) return p;
  // Nearest of black and white.
  return (c.red() + c.green() + c.blue() > 382) ? 0x00FFFFFFu : 0u;
}

void Bitmap::fill(std::uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

namespace {

// Pictures come with campaigns, so a header may claim anything. These caps
// are well above the program's largest sheet (9216 x 2880) and keep a
// decoded picture within a few hundred megabytes.
constexpr std::int64_t max_side = 32768;
constexpr std::int64_t max_pixels = std::int64_t{1} << 26;
constexpr std::uintmax_t max_file_size = max_pixels * 4 + (1u << 20);

std::uint32_t u16(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}
std::uint32_t u32(const std::string& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// Whether the headers describe a picture the decoder may be given: a size
// within the caps, a known depth and coding, and, uncoded, every pixel row
// present in the file. Run-length coded rows cannot be counted before
// decoding; the caps bound them.
bool header_fits(const std::string& bytes) {
  constexpr std::size_t file_header = 14;
  if (bytes.size() < file_header + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const std::uint32_t pixel_offset = u32(bytes, 10);
  const std::uint32_t info_size = u32(bytes, file_header);
  const bool core = info_size == 12;  // the oldest header: 16-bit sizes, no coding
  if ((!core && info_size < 16) || info_size > bytes.size() - file_header) return false;
  const std::size_t at = file_header + 4;
  const std::int64_t width = core ? u16(bytes, at) : static_cast<std::int32_t>(u32(bytes, at));
  std::int64_t height = core ? u16(bytes, at + 2) : static_cast<std::int32_t>(u32(bytes, at + 4));
  if (height < 0) height = -height;  // rows stored top first
  const std::size_t planes_at = core ? at + 4 : at + 8;
  const std::uint32_t planes = u16(bytes, planes_at);
  const std::uint32_t depth = u16(bytes, planes_at + 2);
  const std::uint32_t coding = info_size >= 20 ? u32(bytes, planes_at + 4) : 0;
  if (width < 1 || height < 1 || width > max_side || height > max_side || width * height > max_pixels) return false;
  if (planes != 1) return false;
  const bool depth_known = depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
  const bool coding_known = coding == 0 || (coding == 1 && depth == 8) || (coding == 2 && depth == 4) ||
                            (coding == 3 && (depth == 16 || depth == 32));
  if (!depth_known || !coding_known || pixel_offset > bytes.size()) return false;
  if (coding == 1 || coding == 2) return true;
  const std::int64_t row_bytes = (width * depth + 31) / 32 * 4;
  return row_bytes * height <= static_cast<std::int64_t>(bytes.size() - pixel_offset);
}

std::optional<std::string> read_whole(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto size = static_cast<std::uintmax_t>(in.tellg());
  if (size > max_file_size) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

std::shared_ptr<Bitmap> Bitmap::load_bmp(const std::string& host_path) {
  const auto bytes = read_whole(host_path);
  if (!bytes || !header_fits(*bytes)) return nullptr;
  // The bytes checked are the bytes decoded.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!loaded) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!conv) return nullptr;
  auto bmp = std::make_shared<Bitmap>(conv->w, conv->h, false);
  SDL_LockSurface(conv);
  for (std::int32_t y = 0; y < conv->h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                            static_cast<std::size_t>(y) * conv->pitch);
    std::uint32_t* dst = bmp->row(y);
    for (std::int32_t x = 0; x < conv->w; ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return bmp;
}

}  // namespace plat
