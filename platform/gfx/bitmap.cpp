#include "platform/gfx/bitmap.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/recent_first_cache.hpp"
#include "platform/fs/file_identity.hpp"

namespace plat {

Bitmap::Bitmap(std::int32_t width, std::int32_t height, bool monochrome) : mono_(monochrome) {
  resize(width, height);
}

std::shared_ptr<Bitmap> Bitmap::make(std::int32_t width, std::int32_t height, bool monochrome) {
  return std::make_shared<Bitmap>(width, height, monochrome);
}

void Bitmap::resize(std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) throw std::invalid_argument("bitmap size below zero");
  ++writes_;
  width_ = width;
  height_ = height;
  shared_.reset();
  blocks_.reset();
  pixels_ = PixelStore(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void Bitmap::take_own_copy() {
  pixels_ = PixelStore(shared_->data(), shared_->size());
  shared_.reset();
}

std::uint32_t Bitmap::pixel_of(Color c) const {
  std::uint32_t p = c.to_pixel();
  if (!mono_) return p;
  // Nearest of black and white.
  return (c.red() + c.green() + c.blue() > 382) ? 0x00FFFFFFu : 0u;
}

void Bitmap::fill(std::uint32_t pixel) {
  ++writes_;
  if (shared_ || blocks_) {
    blocks_.reset();
    pixels_ = PixelStore(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), pixel);
    shared_.reset();
    return;
  }
  std::fill(pixels_.data(), pixels_.data() + pixels_.size(), pixel);
}

namespace {

// Pictures come with campaigns, so a header may claim anything. These caps
// are well above the program's largest sheet (9216 x 2880) and keep a
// decoded picture within a few hundred megabytes.
constexpr std::int64_t max_side = 32768;
constexpr std::int64_t max_pixels = std::int64_t{1} << 26;
constexpr std::uintmax_t max_file_size = max_pixels * 4 + (1u << 20);

std::uint32_t u16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}
std::uint32_t u32(std::string_view b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// Whether the headers describe a picture the decoder may be given: a size
// within the caps, a known depth and coding, and, uncoded, every pixel row
// present in the file. Run-length coded rows cannot be counted before
// decoding; the caps bound them.
bool header_fits(std::string_view bytes, std::uintmax_t file_size) {
  constexpr std::size_t file_header = 14;
  if (bytes.size() < file_header + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const std::uint32_t pixel_offset = u32(bytes, 10);
  const std::uint32_t info_size = u32(bytes, file_header);
  const bool core = info_size == 12;  // the oldest header: 16-bit sizes, no coding
  if ((!core && info_size < 16) || info_size > bytes.size() - file_header) return false;
  const std::size_t at = file_header + 4;
  // Signed before the choice: a common unsigned type would turn a top-first
  // height into a huge one.
  const std::int64_t width = core ? std::int64_t{u16(bytes, at)} : std::int64_t{static_cast<std::int32_t>(u32(bytes, at))};
  std::int64_t height =
      core ? std::int64_t{u16(bytes, at + 2)} : std::int64_t{static_cast<std::int32_t>(u32(bytes, at + 4))};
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
  if (!depth_known || !coding_known || pixel_offset > file_size) return false;
  if (coding == 1 || coding == 2) return true;
  const std::int64_t row_bytes = (width * depth + 31) / 32 * 4;
  return row_bytes * height <= static_cast<std::int64_t>(file_size - pixel_offset);
}

// The bytes of a file, read into a buffer each thread keeps: loads come in
// bursts of sheets, and fresh buffers would cost a page fault per page. A
// file larger than kept_buffer_bytes is read into a buffer of its own, freed
// with the next read, so that one large sheet does not hold its size for
// the rest of the run.
std::optional<std::string_view> read_whole(const std::string& host_path) {
  constexpr std::uintmax_t kept_buffer_bytes = std::uintmax_t{16} << 20;
  thread_local std::vector<char> buffer;
  std::ifstream in(host_path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto size = static_cast<std::uintmax_t>(in.tellg());
  if (size > max_file_size) return std::nullopt;
  if (buffer.size() > kept_buffer_bytes) std::vector<char>().swap(buffer);
  if (buffer.size() < size) buffer.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(buffer.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return std::string_view(buffer.data(), static_cast<std::size_t>(size));
}

// A fingerprint of a file's bytes: pictures are kept by content, so a file
// rewritten, replaced or reached by another name is looked up by what it
// holds now.
struct Fingerprint {
  std::size_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint_of(std::string_view bytes) {
  // Two multiply-mix lanes over 8-byte words; fast enough to run on every load.
  constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull;
  constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
  std::uint64_t a = bytes.size() * k1;
  std::uint64_t b = ~a;
  const auto mix = [](std::uint64_t h, std::uint64_t v, std::uint64_t k) {
    h ^= v * k;
    h = (h << 31) | (h >> 33);
    return h * k1 + k2;
  };
  std::size_t at = 0;
  for (; at + 16 <= bytes.size(); at += 16) {
    std::uint64_t v1 = 0;
    std::uint64_t v2 = 0;
    std::memcpy(&v1, bytes.data() + at, 8);
    std::memcpy(&v2, bytes.data() + at + 8, 8);
    a = mix(a, v1, k2);
    b = mix(b, v2, k1);
  }
  for (; at < bytes.size(); ++at) a = mix(a, static_cast<std::uint8_t>(bytes[at]), k2);
  std::uint64_t h = a ^ (b * k2);
  h ^= h >> 29;
  h *= k1;
  h ^= h >> 32;
  return {bytes.size(), h};
}

struct DecodedPicture {
  Fingerprint file;
  std::optional<FileIdentity> identity;  // of the file last loaded with these bytes
  std::int32_t width;
  std::int32_t height;
  std::shared_ptr<const PixelStore> pixels;
};

// The decoded pictures, most recently used first, within a budget well above
// one game's sheets.
class DecodedPictures {
 public:
  std::optional<DecodedPicture> find(const FileIdentity& identity) {
    return kept_.find_first([&](const DecodedPicture& p) { return p.identity == identity; });
  }

  // By content; the picture now stands for the file of this identity too.
  std::optional<DecodedPicture> find(const Fingerprint& file, const std::optional<FileIdentity>& identity) {
    return kept_.find_first([&](DecodedPicture& p) {
      if (p.file != file) return false;
      p.identity = identity;
      return true;
    });
  }

  void keep(DecodedPicture picture) { kept_.keep(std::move(picture)); }
  void drop_unused() {
    kept_.drop([](const DecodedPicture& p) { return p.pixels.use_count() == 1; });
  }

 private:
  RecentFirstCache<DecodedPicture> kept_{std::size_t{512} << 20, [](const DecodedPicture& p) {
                                           return p.pixels->size() * sizeof(std::uint32_t);
                                         }};
};

DecodedPictures& decoded_pictures() {
  static DecodedPictures pictures;
  return pictures;
}

// The program's own pictures are uncoded 24-bit files: their rows are
// converted straight into the pixels, with no intermediate rows or surfaces.
// Nothing for any other form. The headers have passed header_fits, so every
// row is in the file.
std::optional<PixelStore> decode_24_bit(std::string_view bytes, std::int32_t& width, std::int32_t& height) {
  constexpr std::size_t file_header = 14;
  const std::uint32_t info_size = u32(bytes, file_header);
  if (info_size < 40 || u16(bytes, file_header + 14) != 24 || u32(bytes, file_header + 16) != 0) return std::nullopt;
  const std::int32_t stored_height = static_cast<std::int32_t>(u32(bytes, file_header + 8));
  width = static_cast<std::int32_t>(u32(bytes, file_header + 4));
  height = stored_height < 0 ? -stored_height : stored_height;
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const auto* first_row = reinterpret_cast<const std::uint8_t*>(bytes.data()) + u32(bytes, 10);
  PixelStore pixels(static_cast<std::size_t>(width) * height);
  std::uint32_t* out = pixels.data();
  for (std::int32_t y = 0; y < height; ++y) {
    const std::int32_t stored_row = stored_height < 0 ? y : height - 1 - y;  // bottom row first unless negative
    const std::uint8_t* p = first_row + static_cast<std::size_t>(stored_row) * row_bytes;
    for (std::int32_t x = 0; x < width; ++x, p += 3)
      *out++ = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
  }
  return pixels;
}

std::shared_ptr<Bitmap> decode_bmp(std::string_view bytes) {
  // The bytes checked are the bytes decoded.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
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

}  // namespace

std::shared_ptr<Bitmap> Bitmap::load_bmp(const std::string& host_path) {
  const auto shared_copy = [](const DecodedPicture& kept) {
    auto bmp = std::make_shared<Bitmap>();
    bmp->width_ = kept.width;
    bmp->height_ = kept.height;
    bmp->shared_ = kept.pixels;
    return bmp;
  };
  // Taken before the read: a change during the read gives the file a newer
  // identity than the one kept.
  const std::optional<FileIdentity> identity = FileIdentity::of(host_path);
  if (identity)
    if (const auto kept = decoded_pictures().find(*identity)) return shared_copy(*kept);
  const auto bytes = read_whole(host_path);
  if (!bytes) return nullptr;
  const Fingerprint file = fingerprint_of(*bytes);
  if (const auto kept = decoded_pictures().find(file, identity)) return shared_copy(*kept);
  if (!header_fits(*bytes, bytes->size())) return nullptr;
  auto bmp = std::make_shared<Bitmap>();
  if (auto pixels = decode_24_bit(*bytes, bmp->width_, bmp->height_)) {
    bmp->shared_ = std::make_shared<const PixelStore>(std::move(*pixels));
  } else {
    bmp = decode_bmp(*bytes);
    if (!bmp) return nullptr;
    bmp->shared_ = std::make_shared<const PixelStore>(std::move(bmp->pixels_));
  }
  decoded_pictures().keep({file, identity, bmp->width_, bmp->height_, bmp->shared_});
  return bmp;
}

// ---- Pictures read a block at a time -----------------------------------

// The blocks are 1024 pixels wide (a page of pixels in a row) and 16 rows
// high, so that a block costs a handful of small reads. A picture opened in
// columns keeps a second store, column after column, each column's rows one
// after another: a part within one column is read from there, so a sheet's
// cell costs the pages of its own pixels rather than those of the cells
// beside it in the rows.
class Bitmap::Blocks {
 public:
  static constexpr std::int32_t block_width = 1024;
  static constexpr std::int32_t block_height = 16;

  Blocks(std::string host_path, std::uintmax_t file_size, std::int32_t width, std::int32_t height, bool top_first,
         std::uint32_t pixel_offset, std::uint32_t top_left, std::int32_t column_width)
      : host_path_(std::move(host_path)),
        file_size_(file_size),
        width_(width),
        height_(height),
        top_first_(top_first),
        pixel_offset_(pixel_offset),
        top_left_(top_left),
        rows_(width, height, block_width, false),
        columns_(width, height, column_width > 0 && column_width < width ? column_width : 0, true) {}
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;
  ~Blocks() {
    if (file_ >= 0) ::close(file_);
  }

  std::uint32_t top_left() const { return top_left_; }

  // The same file reached by another path (a copy of the program folder
  // that links to the sheets): until the file is opened, it is read there,
  // as the path first given may be gone.
  void follow(const std::string& host_path) {
    const std::lock_guard lock(mutex_);
    if (file_ < 0) host_path_ = host_path;
  }

  // Decodes the blocks under r (within the picture) that are not decoded
  // yet, in the columns when r lies within one.
  View prepare(const Rect& part) {
    const std::lock_guard lock(mutex_);
    const Rect r = part.intersect(Rect{0, 0, width_, height_});
    if (r.is_empty()) return {rows_.pixels, rows_.stride};
    const std::int32_t w = columns_.part_width;
    STORE& store = w > 0 && r.left / w == (r.right - 1) / w ? columns_ : rows_;
    if (store.left == 0) return {store.at(r.left, r.top), store.stride};
    for (std::int32_t by = r.top / block_height; by <= (r.bottom - 1) / block_height; ++by)
      for (std::int32_t bx = r.left / store.part_width; bx <= (r.right - 1) / store.part_width; ++bx)
        decode(store, bx, by);
    return {store.at(r.left, r.top), store.stride};
  }

  const std::uint32_t* all() {
    prepare(Rect{0, 0, width_, height_});
    return rows_.pixels;
  }

 private:
  // Pixels decoded in blocks of part_width columns by block_height rows.
  // In rows, the parts lie side by side in one picture; in columns, one
  // after another, each part_width wide. A store of parts 0 wide is none.
  struct STORE {
    STORE(std::int32_t width, std::int32_t height, std::int32_t width_of_parts, bool in_columns)
        : part_width(width_of_parts),
          parts(width_of_parts > 0 ? (width + width_of_parts - 1) / width_of_parts : 0),
          stride(static_cast<std::size_t>(in_columns ? width_of_parts : width)),
          part_offset(in_columns ? static_cast<std::size_t>(width_of_parts) * height
                                 : static_cast<std::size_t>(width_of_parts)),
          done(static_cast<std::size_t>(parts) * ((height + block_height - 1) / block_height), 0),
          left(done.size()) {
      bytes = (in_columns ? part_offset * parts : static_cast<std::size_t>(width) * height) * sizeof(std::uint32_t);
      if (bytes == 0) return;
      // Pages that no block is decoded into are never touched, so they
      // cost no memory.
      void* store = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (store == MAP_FAILED) throw std::bad_alloc();
      pixels = static_cast<std::uint32_t*>(store);
    }
    STORE(const STORE&) = delete;
    STORE& operator=(const STORE&) = delete;
    ~STORE() {
      if (pixels) ::munmap(pixels, bytes);
    }
    // Where pixel (x, y) of the picture is kept.
    std::uint32_t* at(std::int32_t x, std::int32_t y) const {
      const std::int32_t part = x / part_width;
      return pixels + part * part_offset + static_cast<std::size_t>(y) * stride + (x - part * part_width);
    }

    const std::int32_t part_width;
    const std::int32_t parts;
    const std::size_t stride;
    const std::size_t part_offset;
    std::vector<std::uint8_t> done;
    std::size_t left;
    std::size_t bytes = 0;
    std::uint32_t* pixels = nullptr;
  };

  void decode(STORE& store, std::int32_t bx, std::int32_t by) {
    std::uint8_t& done = store.done[static_cast<std::size_t>(by) * store.parts + bx];
    if (done) return;
    if (file_ < 0) open_file();
    const std::int32_t x0 = bx * store.part_width;
    const std::int32_t n = std::min(store.part_width, width_ - x0);
    const std::uintmax_t row_bytes = (static_cast<std::uintmax_t>(width_) * 3 + 3) / 4 * 4;
    row_.resize(static_cast<std::size_t>(n) * 3);
    for (std::int32_t y = by * block_height; y < std::min(height_, (by + 1) * block_height); ++y) {
      const std::int32_t stored_row = top_first_ ? y : height_ - 1 - y;
      const auto at = static_cast<off_t>(pixel_offset_ + static_cast<std::uintmax_t>(stored_row) * row_bytes +
                                         static_cast<std::uintmax_t>(x0) * 3);
      if (::pread(file_, row_.data(), row_.size(), at) != static_cast<ssize_t>(row_.size()))
        throw std::runtime_error("Could not read " + host_path_);
      std::uint32_t* out = store.at(x0, y);
      const std::uint8_t* p = row_.data();
      for (std::int32_t x = 0; x < n; ++x, p += 3)
        out[x] = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
    }
    done = 1;
    --store.left;
  }

  // The file is opened at the first block, as the picture is first looked
  // at; one that is gone or no longer of the size it had is not read.
  void open_file() {
    const int file = ::open(host_path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (file < 0 || ::fstat(file, &st) != 0 || static_cast<std::uintmax_t>(st.st_size) != file_size_) {
      if (file >= 0) ::close(file);
      throw std::runtime_error("Could not read " + host_path_);
    }
    file_ = file;
  }

  std::string host_path_;
  const std::uintmax_t file_size_;
  const std::int32_t width_;
  const std::int32_t height_;
  const bool top_first_;
  const std::uint32_t pixel_offset_;
  const std::uint32_t top_left_;
  STORE rows_;
  STORE columns_;
  int file_ = -1;
  std::vector<std::uint8_t> row_;
  std::mutex mutex_;
};

namespace {

// The pictures opened for block reading, most recently opened first, by the
// identity of their file and their column width: a sheet opened again (a new
// game, a lost surface, a style switched back) reads the blocks already
// decoded.
class OpenedPictures {
 public:
  std::shared_ptr<Bitmap::Blocks> find(const FileIdentity& identity, std::int32_t column_width) {
    const auto found = kept_.find_first(
        [&](const OPENED& p) { return p.identity == identity && p.column_width == column_width; });
    return found ? found->blocks : nullptr;
  }

  void keep(const FileIdentity& identity, std::int32_t column_width, std::shared_ptr<Bitmap::Blocks> blocks) {
    kept_.keep({identity, column_width, std::move(blocks)});
  }
  void drop_unused() {
    kept_.drop([](const OPENED& p) { return p.blocks.use_count() == 1; });
  }

 private:
  struct OPENED {
    FileIdentity identity;
    std::int32_t column_width;
    std::shared_ptr<Bitmap::Blocks> blocks;
  };
  // 64 pictures, well above the sheets of the game and the editor together.
  RecentFirstCache<OPENED> kept_{64, [](const OPENED&) { return std::size_t{1}; }};
};

OpenedPictures& opened_pictures() {
  static OpenedPictures pictures;
  return pictures;
}

}  // namespace

void Bitmap::drop_unused_kept_pictures() {
  opened_pictures().drop_unused();
  decoded_pictures().drop_unused();
}

std::shared_ptr<Bitmap> Bitmap::open_bmp(const std::string& host_path, std::int32_t column_width) {
  const std::optional<FileIdentity> identity = FileIdentity::of(host_path);
  // A picture decoded or opened before is at hand.
  if (identity && decoded_pictures().find(*identity)) return load_bmp(host_path);
  std::ifstream in(host_path, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const auto size = static_cast<std::uintmax_t>(in.tellg());
  if (size > max_file_size) return nullptr;
  // The headers and any palette lie well within the first 4 KB.
  std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(size, 4096)), '\0');
  in.seekg(0);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size())) || !header_fits(head, size)) return nullptr;
  // Only the program's own form, uncoded 24-bit, is read a block at a time;
  // any other is read now.
  constexpr std::size_t file_header = 14;
  if (u32(head, file_header) < 40 || u16(head, file_header + 14) != 24 || u32(head, file_header + 16) != 0)
    return load_bmp(host_path);
  const std::int32_t width = static_cast<std::int32_t>(u32(head, file_header + 4));
  const std::int32_t stored_height = static_cast<std::int32_t>(u32(head, file_header + 8));
  const std::int32_t height = stored_height < 0 ? -stored_height : stored_height;
  auto bmp = std::make_shared<Bitmap>();
  bmp->width_ = width;
  bmp->height_ = height;
  if (identity) bmp->blocks_ = opened_pictures().find(*identity, column_width);
  if (bmp->blocks_) {
    bmp->blocks_->follow(host_path);
    return bmp;
  }
  const std::uintmax_t row_bytes = (static_cast<std::uintmax_t>(width) * 3 + 3) / 4 * 4;
  // Rows are stored bottom first unless the height is negative.
  const std::uintmax_t top_row = stored_height < 0 ? 0 : static_cast<std::uintmax_t>(height - 1);
  std::uint8_t corner[3] = {};
  in.seekg(static_cast<std::streamoff>(u32(head, 10) + top_row * row_bytes));
  if (!in.read(reinterpret_cast<char*>(corner), 3)) return nullptr;
  bmp->blocks_ = std::make_shared<Blocks>(
      host_path, size, width, height, stored_height < 0, u32(head, 10),
      std::uint32_t{corner[0]} | std::uint32_t{corner[1]} << 8 | std::uint32_t{corner[2]} << 16, column_width);
  if (identity) opened_pictures().keep(*identity, column_width, bmp->blocks_);
  return bmp;
}

std::uint32_t Bitmap::top_left_pixel() const { return blocks_ ? blocks_->top_left() : pixel(0, 0); }

Bitmap::View Bitmap::prepared(const Rect& r) const {
  if (blocks_) [[unlikely]]
    return blocks_->prepare(r);
  const auto stride = static_cast<std::size_t>(width_);
  return {readable() + static_cast<std::size_t>(r.top) * stride + r.left, stride};
}

const std::uint32_t* Bitmap::every_block() const { return blocks_->all(); }

void Bitmap::take_blocks() {
  const std::uint32_t* all = blocks_->all();
  pixels_ = PixelStore(all, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  blocks_.reset();
}

}  // namespace plat
