#include <benchmark/benchmark.h>

#include <memory>

#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/font.hpp"

namespace {

using namespace plat;

constexpr std::uint32_t kKey = 0x00FF00FF;

std::shared_ptr<Surface> make_surface(DirectDraw& dd, std::int32_t w, std::int32_t h) {
  std::shared_ptr<Surface> s;
  dd.create_surface(SurfaceDesc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, w, h}, s);
  return s;
}

// A tile sheet whose cells are diamonds of colour on the key colour, like
// hex tiles: about half of each cell is transparent.
std::shared_ptr<Surface> make_sheet(DirectDraw& dd) {
  auto sheet = make_surface(dd, 1024, 512);
  Bitmap& b = *sheet->bitmap();
  for (std::int32_t y = 0; y < b.height(); ++y)
    for (std::int32_t x = 0; x < b.width(); ++x) {
      const std::int32_t cx = x % 128 - 64;
      const std::int32_t cy = y % 64 - 32;
      const bool inside = std::abs(cx) + 2 * std::abs(cy) < 64;
      b.put_pixel(x, y, inside ? static_cast<std::uint32_t>(x * 2654435761u ^ y) & 0x00FFFFFF : kKey);
    }
  if (b.pixel(0, 0) == kKey) sheet->set_color_key(DDCKEY_SRCBLT, ColorKey{kKey, kKey});
  return sheet;
}

// A full 1920 x 1080 screen of 128 x 64 cells in hex rows: columns every 64
// pixels, odd columns half a row lower (464 cells).
void BM_KeyedTileBlitsFullScreen(benchmark::State& state) {
  auto dd = DirectDraw::make();
  auto sheet = make_sheet(*dd);
  auto screen = make_surface(*dd, 1920, 1080);
  std::int64_t cells = 0;
  for (auto _ : state) {
    std::int32_t n = 0;
    for (std::int32_t c = 0; c * 64 + 128 <= 1920; ++c)
      for (std::int32_t y = (c % 2) * 32; y + 64 <= 1080; y += 64) {
        const Rect cell = Rect::xywh((n % 8) * 128, ((n / 8) % 8) * 64, 128, 64);
        if (screen->blt_fast(c * 64, y, *sheet, &cell, DDBLTFAST_WAIT | DDBLTFAST_SRCCOLORKEY) != DD_OK)
          state.SkipWithError("blit refused");
        ++n;
      }
    cells = n;
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_KeyedTileBlitsFullScreen)->Unit(benchmark::kMillisecond);

void BM_FullScreenCopy(benchmark::State& state) {
  auto dd = DirectDraw::make();
  auto from = make_surface(*dd, 1920, 1080);
  auto to = make_surface(*dd, 1920, 1080);
  for (auto _ : state) {
    to->blt_fast(0, 0, *from, nullptr, DDBLTFAST_WAIT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond);

// The GDI transparent copy of one 128 x 64 cell through masks, contexts and
// bitmaps made and released per call, as the dialogs draw their pictures.
void BM_MaskedTransparentCopy(benchmark::State& state) {
  auto dd = DirectDraw::make();
  auto sheet_surface = make_sheet(*dd);
  Dc sheet(sheet_surface->bitmap());
  Dc dest(Bitmap::make(800, 600));
  for (auto _ : state) {
    const Color key = sheet.get_pixel(0, 0);
    Dc mask(Bitmap::make(128, 64, true)), inverse(Bitmap::make(128, 64, true));
    Dc work(Bitmap::make(128, 64)), copy(Bitmap::make(128, 64));
    const Color old = sheet.set_bk_color(key);
    mask.bit_blt(0, 0, 128, 64, &sheet, 128, 64, Rop::SRCCOPY);
    sheet.set_bk_color(old);
    inverse.bit_blt(0, 0, 128, 64, &mask, 0, 0, Rop::NOTSRCCOPY);
    work.bit_blt(0, 0, 128, 64, &dest, 100, 100, Rop::SRCCOPY);
    work.bit_blt(0, 0, 128, 64, &mask, 0, 0, Rop::SRCAND);
    copy.bit_blt(0, 0, 128, 64, &sheet, 128, 64, Rop::SRCCOPY);
    copy.bit_blt(0, 0, 128, 64, &inverse, 0, 0, Rop::SRCAND);
    work.bit_blt(0, 0, 128, 64, &copy, 0, 0, Rop::SRCINVERT);
    dest.bit_blt(100, 100, 128, 64, &work, 0, 0, Rop::SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MaskedTransparentCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// An outlined label as the map draws it: eight black copies around the text,
// then the text, on a transparent background.
void BM_OutlinedText(benchmark::State& state) {
  using namespace plat;
  Dc dc(Bitmap::make(400, 100));
  dc.select_font(Font::make("Arial", 14, 600));
  dc.set_bk_mode(BkMode::TRANSPARENT);
  for (auto _ : state) {
    for (std::int32_t dy = -1; dy <= 1; ++dy)
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        Rect r = Rect{10, 10, 390, 90}.offset(dx, dy);
        dc.set_text_color((dx == 0 && dy == 0) ? Color::rgb(255, 255, 255) : Color::rgb(0, 0, 0));
        dc.draw_text("3rd Panzer Army (Berlin)", r, DT_CENTER);
      }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OutlinedText)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The map view from the larger map surface to the screen: rows are parts of
// longer rows, so each is copied on its own.
void BM_ViewWindowCopy(benchmark::State& state) {
  using namespace plat;
  auto dd = DirectDraw::make();
  std::shared_ptr<Surface> map, screen;
  dd->create_surface(SurfaceDesc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1920 + 128, 1080 + 64},
                     map);
  dd->create_surface(SurfaceDesc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1920, 1080}, screen);
  const Rect view = Rect::xywh(64, 32, 1920, 1080);
  for (auto _ : state) {
    screen->blt_fast(0, 0, *map, &view, DDBLTFAST_WAIT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ViewWindowCopy)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Map surface to map buffer: two surfaces of one size, partial rows.
void BM_SameSizeSurfacesPartialCopy(benchmark::State& state) {
  using namespace plat;
  auto dd = DirectDraw::make();
  std::shared_ptr<Surface> map, buffer;
  const SurfaceDesc desc{DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1920 + 128, 1080 + 64};
  dd->create_surface(desc, map);
  dd->create_surface(desc, buffer);
  const Rect visible{0, 0, 1856, 1016};
  for (auto _ : state) {
    buffer->blt_fast(0, 0, *map, &visible, DDBLTFAST_WAIT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SameSizeSurfacesPartialCopy)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A dialog's paint: its 1024 x 768 back buffer copied to the window.
void BM_BackBufferBitBlt(benchmark::State& state) {
  using namespace plat;
  Dc back(Bitmap::make(1024, 768));
  Dc window(Bitmap::make(1024, 768));
  for (auto _ : state) {
    window.bit_blt(0, 0, 1024, 768, &back, 0, 0, Rop::SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackBufferBitBlt)->Unit(benchmark::kMicrosecond);

}  // namespace
