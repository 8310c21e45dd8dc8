#include "platform/gfx/bitmap.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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

std::shared_ptr<Bitmap> Bitmap::load_bmp(const std::string& host_path) {
  SDL_Surface* loaded = SDL_LoadBMP(host_path.c_str());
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
