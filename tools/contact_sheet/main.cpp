// contact_sheet: renders every picture of a program folder's "Bitmaps" and
// "Interface" sub-folders into PNG pages for review. Each picture is shown
// with its name and size, shrunk to fit when large; the colour key shows as
// a grey checkerboard so transparent parts stand out. A sample map composed
// from the sheets goes beside the pages.
//   contact_sheet <program folder> <output folder> <font file>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/contact_sheet/bmp_file.hpp"
#include "tools/contact_sheet/campaign_map.hpp"
#include "tools/contact_sheet/map_preview.hpp"

namespace {

// max_w and max_h bound a shrunk picture. With its label and the top margin it takes at most 1132
// of the 2400 rows, so any picture fits on an empty page.
constexpr int page_w = 1800, page_h = 2400, margin = 12, label_h = 20, max_w = page_w - 2 * margin, max_h = 1100;

// One output page, filled with grey 40; label blends its text towards that same grey.
struct Page {
  std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(static_cast<std::size_t>(page_w) * page_h * 3, 40);
  // Pixels off the page are dropped, so a long label may run past the right edge without harm.
  void put(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (x < 0 || y < 0 || x >= page_w || y >= page_h) return;
    std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * page_w + x) * 3;
    p[0] = r, p[1] = g, p[2] = b;
  }
};

// Writes the page as 8-bit RGB, top row first; throws when the file cannot be opened or libpng
// reports an error.
void write_png(const std::string& path, const Page& page) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handlers given, libpng reports a failure by jumping back here, so this must be
  // set before the first write call. The cleanup then runs before the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("png error writing " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, page_w, page_h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < page_h; ++y)
    png_write_row(png, const_cast<png_bytep>(page.rgb.data() + static_cast<std::size_t>(y) * page_w * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Draws text with its top left corner at x, y. When the text cannot be rendered or converted, the
// picture just stays without its label.
void label(Page& page, TTF_Font* font, int x, int y, const std::string& text) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  // The conversion guarantees 32-bit pixels with alpha in the top byte, which the loop below
  // relies on; rows are still stepped by pitch, as they may be padded.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return;
  for (int yy = 0; yy < c->h; ++yy)
    for (int xx = 0; xx < c->w; ++xx) {
      std::uint32_t px = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + yy * c->pitch)[xx];
      int a = static_cast<int>(px >> 24);
      if (a > 0) {
        // Mixes by hand from the page grey to pale yellow: alpha 255 gives 255, 255, 200, and
        // alpha near 0 stays near 40. This suits only text on bare page background.
        auto v = static_cast<std::uint8_t>(40 + (215 * a) / 255);
        page.put(x + xx, y + yy, v, v, static_cast<std::uint8_t>(40 + (160 * a) / 255));
      }
    }
  SDL_FreeSurface(c);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: contact_sheet <program folder> <output folder> <font file>\n";
    return 2;
  }
  try {
    namespace fs = std::filesystem;
    fs::create_directories(argv[2]);
    if (TTF_Init() != 0) throw std::runtime_error("TTF_Init failed");
    TTF_Font* font = TTF_OpenFont(argv[3], 14);
    if (!font) throw std::runtime_error(std::string("cannot open font ") + argv[3]);
    std::vector<fs::path> files;
    // A missing sub-folder makes directory_iterator throw, which ends the run with status 1.
    for (const char* sub : {"Bitmaps", "Interface"})
      for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / sub))
        if (e.path().extension() == ".bmp") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the page layout the same from run to run.
    std::sort(files.begin(), files.end());

    Page page;
    int pages = 0, x = margin, y = margin, row_h = 0;
    // Writes the current page under the next number, then starts a blank one with the cursor back
    // at the top left. Numbers begin at 01.
    auto flush = [&] {
      char name[64];
      std::snprintf(name, sizeof name, "/page_%02d.png", ++pages);
      write_png(std::string(argv[2]) + name, page);
      page = Page();
      x = margin, y = margin, row_h = 0;
    };
    for (const auto& path : files) {
      qv7::contact::Picture p = qv7::contact::read_bmp(path.string());
      // Shrink by a whole factor until the picture fits the page.
      int step = 1;
      while (p.width / step > max_w || p.height / step > max_h) ++step;
      // Whole-number division: a picture 4000 wide gives 2000 at step 2, still over 1776, so step
      // 3 is used and w is 1333.
      int w = p.width / step, h = p.height / step;
      // Narrow pictures still reserve 260 pixels, to leave room for the label.
      int box_w = std::max(w, 260);
      // Pictures fill rows from left to right. The row break comes before the page check, because
      // it moves y down by the tallest box of the finished row.
      if (x + box_w > page_w - margin) x = margin, y += row_h + margin, row_h = 0;
      if (y + h + label_h > page_h - margin) flush();
      // The top left pixel decides whether magenta counts as the colour key; without it there,
      // magenta pixels elsewhere are shown as they are.
      std::uint8_t kr = p.rgb[0], kg = p.rgb[1], kb = p.rgb[2];
      bool keyed = kr == 255 && kg == 0 && kb == 255;
      for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
          // Shrinking takes one source pixel out of each step x step block, with no averaging, so
          // key pixels stay exact and can still be recognised.
          const std::uint8_t* px = p.rgb.data() + (static_cast<std::size_t>(yy * step) * p.width + xx * step) * 3;
          if (keyed && px[0] == 255 && px[1] == 0 && px[2] == 255) {
            std::uint8_t v = ((xx / 6 + yy / 6) % 2) ? 96 : 128;
            page.put(x + xx, y + label_h + yy, v, v, v);
          } else {
            page.put(x + xx, y + label_h + yy, px[0], px[1], px[2]);
          }
        }
      std::string text = path.parent_path().filename().string() + "/" + path.filename().string() + "  " +
                         std::to_string(p.width) + "x" + std::to_string(p.height) + (step > 1 ? "  1:" + std::to_string(step) : "");
      label(page, font, x, y + 2, text);
      x += box_w + margin;
      row_h = std::max(row_h, h + label_h);
    }
    // The last page is still in memory at this point; with no pictures at all it comes out blank.
    flush();
    qv7::contact::write_map_preview(argv[1], std::string(argv[2]) + "/map_preview.png");
    // The whole map of every shipped campaign.
    const fs::path campaigns = fs::path(argv[1]) / "Campaigns";
    // The "Campaigns" folder is optional, unlike the two picture folders.
    if (fs::is_directory(campaigns))
      for (const auto& entry : fs::directory_iterator(campaigns))
        if (entry.path().extension() == ".cgn")
          qv7::contact::write_campaign_map(argv[1], entry.path().string(),
                                           std::string(argv[2]) + "/" + entry.path().stem().string() + "_map.png");
    TTF_CloseFont(font);
    TTF_Quit();
    std::cout << "contact_sheet: " << files.size() << " pictures on " << pages << " pages\n";
  } catch (const std::exception& e) {
    std::cerr << "contact_sheet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
