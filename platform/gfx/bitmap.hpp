#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/color.hpp"
#include "platform/gfx/pixel_store.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

// A picture in memory: 32-bit pixels 0x00RRGGBB, rows top to bottom, no
// padding. A monochrome bitmap keeps the same layout with only black (0) and
// white (0x00FFFFFF) pixels, so every copy routine reads one format.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(std::int32_t width, std::int32_t height, bool monochrome = false);

  static std::shared_ptr<Bitmap> make(std::int32_t width, std::int32_t height, bool monochrome = false);
  // Reads a BMP file (host path). Void when the file is missing or unreadable,
  // or when its header claims more than the file holds or a picture too big.
  // Decoded pictures are kept, within a memory budget, for as long as their
  // file is unchanged: the sheets are loaded again at every game start, after
  // a lost surface and when a style switches back.
  static std::shared_ptr<Bitmap> load_bmp(const std::string& host_path);
  // The same picture, read when its pixels are first needed: the header
  // (size and form) now, the pixels at the first read or write. The
  // program's own form (uncoded 24-bit) is read a block at a time, as copies
  // out of prepared() first look at each block: a sheet costs the decoding
  // and the memory of the cells a run draws, not of the whole sheet. With a
  // column width (a sheet's cell width), a part within one column is kept
  // with its column, so that a cell costs its own pages and not those of
  // the cells beside it. Void as load_bmp is; a file that no longer reads
  // when the pixels are needed throws std::runtime_error then.
  static std::shared_ptr<Bitmap> open_bmp(const std::string& host_path, std::int32_t column_width = 0);
  // Lets go of the kept pictures that no bitmap shares any more, as when a
  // game's sheets and dialogs go with the game.
  static void drop_unused_kept_pictures();

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  bool is_mono() const { return mono_; }
  Rect bounds() const { return Rect{0, 0, width_, height_}; }

  std::uint32_t* pixels() { return writable(); }
  const std::uint32_t* pixels() const { return readable(); }
  std::uint32_t* row(std::int32_t y) { return writable() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(std::int32_t y) const { return readable() + static_cast<std::size_t>(y) * width_; }
  // Unchecked access in pixel format; callers stay inside bounds().
  std::uint32_t pixel(std::int32_t x, std::int32_t y) const { return row(y)[x]; }
  // Pixels for reading: pixel (left + x, top + y) of the part asked is
  // first[y * stride + x].
  struct View {
    const std::uint32_t* first;
    std::size_t stride;
  };
  // The pixels for reading the part r (within bounds()) and nothing else
  // until the next write. Unlike pixels(), it reads only the blocks of an
  // opened picture under r.
  View prepared(const Rect& r) const;
  // pixel(0, 0), read from the file while the pixels are not yet needed.
  std::uint32_t top_left_pixel() const;
  void put_pixel(std::int32_t x, std::int32_t y, std::uint32_t p) { row(y)[x] = p; }

  // The pixel value a colour becomes in this bitmap (black or white when monochrome).
  std::uint32_t pixel_of(Color c) const;
  void fill(std::uint32_t pixel);
  // New size; the content becomes black.
  void resize(std::int32_t width, std::int32_t height);
  // Grows at every write access (pixels, rows, fills, sizes), so that a
  // watcher learns with one comparison whether the picture may have changed.
  std::uint64_t write_count() const { return writes_; }

 private:
  const std::uint32_t* readable() const {
    if (blocks_) [[unlikely]]
      return every_block();
    return shared_ ? shared_->data() : pixels_.data();
  }
  std::uint32_t* writable() {
    ++writes_;
    if (blocks_) [[unlikely]]
      take_blocks();
    if (shared_) [[unlikely]]
      take_own_copy();
    return pixels_.data();
  }
  void take_own_copy();
  const std::uint32_t* every_block() const;
  void take_blocks();

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool mono_ = false;
  std::uint64_t writes_ = 0;
  PixelStore pixels_;
  // A loaded picture reads the decoded pixels kept for its file until its
  // first write, which takes a copy of its own.
  mutable std::shared_ptr<const PixelStore> shared_;
 public:
  // The pixels of an opened 24-bit picture, decoded from its file a block
  // at a time; shared by the loads of one file until a load is written.
  class Blocks;

 private:
  std::shared_ptr<Blocks> blocks_;
};

}  // namespace plat
