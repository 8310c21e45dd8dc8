#pragma once
// Write counts of the containers that indexes are derived from. An index
// remembers the count it was built at and catches up when the count has
// moved, so no writer has to know the index exists. The counts are no part
// of a container's value: copies compare equal whatever their counts, and
// nothing stores them.

#include <array>
#include <atomic>
#include <cstdint>

namespace qv7 {

// The writes of one list. A watched list also advances one process-wide
// count, so that an index over many lists learns with a single comparison
// that none of them has changed.
class WRITE_COUNT {
 public:
  WRITE_COUNT() = default;
  // A copy is another container: it starts its own count and keeps the watch.
  WRITE_COUNT(const WRITE_COUNT& other) : watched_(other.watched_) {}
  // Assigning to the container writes it; it stays watched.
  WRITE_COUNT& operator=(const WRITE_COUNT&) {
    note();
    return *this;
  }
  bool operator==(const WRITE_COUNT&) const { return true; }

  void note() {
    ++count_;
    if (watched_) watched_writes_.fetch_add(1, std::memory_order_relaxed);
  }
  std::uint64_t count() const { return count_; }
  void watch() { watched_ = true; }
  // Writes of every watched list so far.
  static std::uint64_t watched_writes() { return watched_writes_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> watched_writes_{0};
  std::uint64_t count_ = 0;
  bool watched_ = false;
};

// The object no kept write names: the same for every count below.
inline const void* unknown_written_object() {
  static const char marker = 0;
  return &marker;
}

// The last KEPT of a count of writes, each with the object written, for
// the process-wide counts below.
template <std::uint64_t KEPT>
class WRITTEN_OBJECTS {
 public:
  void note(const void* object) {
    const std::uint64_t n = count_.fetch_add(1, std::memory_order_relaxed);
    objects_[n % KEPT].store(object, std::memory_order_relaxed);
  }
  std::uint64_t count() const { return count_.load(std::memory_order_relaxed); }
  // The object of write number n (counted from 0) while it is one of the
  // last kept writes; unknown_object() for older writes, which are forgotten.
  const void* object_of(std::uint64_t n) const {
    const std::uint64_t now = count();
    return n < now && now - n <= KEPT ? objects_[n % KEPT].load(std::memory_order_relaxed) : unknown_written_object();
  }

 private:
  std::atomic<std::uint64_t> count_{0};
  std::array<std::atomic<const void*>, KEPT> objects_{};
};

// Writes of the attributes of many small objects that a derived map reads
// (every tile's type, owner, controller and edges; every country's
// activation), counted once for the process so that the map learns with a
// single comparison that none of them has changed. Each such object holds
// one, of no size: making, copying or assigning the object notes a write,
// as its setters do. The last few writes also keep the object written, so
// that a flat copy of a layer can read again only the cells that hold it.
class OBJECT_WRITES {
 public:
  static constexpr std::uint64_t kept = 64;

  // A made or copied object is new: no layer holds it yet.
  OBJECT_WRITES() { note(nullptr); }
  OBJECT_WRITES(const OBJECT_WRITES&) { note(nullptr); }
  // The object assigned to is not known from here.
  OBJECT_WRITES& operator=(const OBJECT_WRITES&) {
    note(unknown_object());
    return *this;
  }
  bool operator==(const OBJECT_WRITES&) const { return true; }

  // A write of the object at this address (its GAME_OBJECT part for map
  // objects); nullptr for a new object, unknown_object() when the writer
  // cannot name it.
  static void note(const void* object) {
    all_.note(object);
    if (object != nullptr) named_.note(object);
  }
  static std::uint64_t count() { return all_.count(); }
  // The object of write number n (counted from 0) while it is one of the
  // last kept writes; unknown_object() for older writes, which are forgotten.
  static const void* object_of(std::uint64_t n) { return all_.object_of(n); }
  static const void* unknown_object() { return unknown_written_object(); }
  // The same for the writes of objects already made (new objects aside,
  // which a copy of a whole campaign makes by the thousand), kept longer.
  static constexpr std::uint64_t named_kept = 1024;
  static std::uint64_t named_count() { return named_.count(); }
  static const void* named_object_of(std::uint64_t n) { return named_.object_of(n); }

 private:
  static inline WRITTEN_OBJECTS<kept> all_;
  static inline WRITTEN_OBJECTS<named_kept> named_;
};

// Writes in place of the units and resources of the map layers (their values,
// a transport's cargo, a unit's combat values), counted apart from
// OBJECT_WRITES so that the indexes keyed on that count (the computer's
// path and connection maps) do not learn of them. The last few keep the
// object written, so that a check that keeps what it found at each cell can
// read again only the cells that hold it.
class HELD_WRITES {
 public:
  static constexpr std::uint64_t kept = 4096;

  HELD_WRITES() = default;
  // A copy is a new object: no layer holds it yet.
  HELD_WRITES(const HELD_WRITES&) {}
  // The object assigned to is not known from here.
  HELD_WRITES& operator=(const HELD_WRITES&) {
    note(unknown_object());
    return *this;
  }
  bool operator==(const HELD_WRITES&) const { return true; }

  // A write of the object at this address (its GAME_OBJECT part), or
  // unknown_object() when the writer cannot name it.
  static void note(const void* object) { writes_.note(object); }
  static std::uint64_t count() { return writes_.count(); }
  static const void* object_of(std::uint64_t n) { return writes_.object_of(n); }
  static const void* unknown_object() { return unknown_written_object(); }

 private:
  static inline WRITTEN_OBJECTS<kept> writes_;
};

// The writes of one map, with the cells of the last few, so that an index
// can catch up on a trial placement and its undo without reading the whole
// map again.
class WRITE_JOURNAL {
 public:
  static constexpr std::uint64_t kept = 32;
  // The cell recorded for a write of the whole map.
  static constexpr std::int32_t every_cell = -1;

  WRITE_JOURNAL() = default;
  WRITE_JOURNAL(const WRITE_JOURNAL&) {}
  WRITE_JOURNAL& operator=(const WRITE_JOURNAL&) {
    note(every_cell);
    return *this;
  }
  bool operator==(const WRITE_JOURNAL&) const { return true; }

  // cell is the 0-based linear cell written, or every_cell.
  void note(std::int32_t cell) {
    cells_[count_ % kept] = cell;
    ++count_;
  }
  std::uint64_t count() const { return count_; }
  // The cell of write number n (counted from 0) while it is one of the last
  // kept writes; every_cell for older writes, which are forgotten.
  std::int32_t cell_of(std::uint64_t n) const {
    return n < count_ && count_ - n <= kept ? cells_[n % kept] : every_cell;
  }

 private:
  std::uint64_t count_ = 0;
  std::array<std::int32_t, kept> cells_{};
};

}  // namespace qv7
