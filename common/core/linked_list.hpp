#pragma once
// LINKED_LIST: an ordered list with a cursor, as the rules walk their lists.
// Cursor positions run from 0 (before the first item) to count + 1 (after
// the last); items are numbered from 1.

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/write_count.hpp"

namespace qv7 {

template <class T>
class LINKED_LIST : public ANY {
 public:
  LINKED_LIST() = default;

  std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
  bool is_empty() const { return items_.empty(); }

  // Cursor.
  std::int32_t index() const { return index_; }
  void start() { index_ = 1; }
  void finish() { index_ = count(); }
  void forth() { index_ = index_ <= count() ? index_ + 1 : index_; }
  void back() { index_ = index_ > 0 ? index_ - 1 : 0; }
  void go_i_th(std::int32_t i) {
    if (i < 0 || i > count() + 1) [[unlikely]]
      fail_list_cursor(i);
    index_ = i;
  }
  bool before() const { return index_ == 0; }
  bool after() const { return index_ == count() + 1; }
  bool off() const { return is_empty() || before() || after(); }
  bool isfirst() const { return index_ == 1 && !is_empty(); }
  bool islast() const { return index_ == count() && !is_empty(); }

  // The item under the cursor; before the first it answers the first item,
  // after the last the last item.
  const T& item() const {
    if (is_empty()) [[unlikely]]
      fail_empty_list_item();
    if (index_ < 1) return items_.front();
    if (index_ > count()) return items_.back();
    return items_[static_cast<std::size_t>(index_ - 1)];
  }
  const T& i_th(std::int32_t i) const { return items_[checked(i)]; }
  const T& first() const { return i_th(1); }
  const T& last() const { return i_th(count()); }

  // Changes. The cursor keeps its item; a cursor after the list stays after.
  void extend(const T& value) {
    const bool was_after = after();
    items_.push_back(value);
    writes_.note();
    if (was_after) index_ = count() + 1;
  }
  void put_front(const T& value) {
    items_.insert(items_.begin(), value);
    writes_.note();
    if (index_ > 0) ++index_;
  }
  // Inserts to the left of the cursor (at the cursor's item); the cursor
  // stays on its item.
  void put_left(const T& value) {
    const std::int32_t at = index_ < 1 ? 1 : (index_ > count() ? count() + 1 : index_);
    items_.insert(items_.begin() + (at - 1), value);
    writes_.note();
    ++index_;
  }
  // Inserts to the right of the cursor; the cursor stays.
  void put_right(const T& value) {
    const std::int32_t at = index_ < 0 ? 0 : (index_ > count() ? count() : index_);
    items_.insert(items_.begin() + at, value);
    writes_.note();
  }
  void replace(const T& value) {
    items_[checked(index_)] = value;
    writes_.note();
  }
  void put_i_th(const T& value, std::int32_t i) {
    items_[checked(i)] = value;
    writes_.note();
  }
  // Removes the cursor's item; the cursor moves to the next item or after.
  void remove() {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index_)));
    writes_.note();
  }
  void wipe_out() {
    items_.clear();
    writes_.note();
    index_ = 0;
  }

  // Searches. has leaves the cursor; search moves it to the first match at
  // or after the cursor, or after the list.
  bool has(const T& value) const {
    for (const T& candidate : items_)
      if (matches(candidate, value)) return true;
    return false;
  }
  void search(const T& value) {
    if (index_ < 1) index_ = 1;
    while (index_ <= count() && !matches(items_[static_cast<std::size_t>(index_ - 1)], value)) ++index_;
  }
  bool object_comparison() const { return object_comparison_; }
  void compare_objects() { object_comparison_ = true; }
  void compare_references() { object_comparison_ = false; }

  // The items in order, for loops that leave the cursor alone.
  const std::vector<T>& items() const { return items_; }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }

  // The count of writes, for derived indexes; a watched list also counts in
  // the process-wide count of watched writes.
  const WRITE_COUNT& writes() const { return writes_; }
  void watch_writes() { writes_.watch(); }

  bool operator==(const LINKED_LIST&) const = default;
  bool is_equal(const ANY& other) const override {
    if (typeid(*this) != typeid(other)) return false;
    const auto& that = static_cast<const LINKED_LIST&>(other);
    if (items_.size() != that.items_.size() || index_ != that.index_) return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (!items_equal(items_[i], that.items_[i])) return false;
    return true;
  }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 protected:
  std::size_t checked(std::int32_t i) const {
    if (i < 1 || i > count()) [[unlikely]]
      fail_list_item(i, count());
    return static_cast<std::size_t>(i - 1);
  }
  bool matches(const T& candidate, const T& value) const {
    return object_comparison_ ? items_equal(candidate, value) : candidate == value;
  }

  std::vector<T> items_;
  std::int32_t index_ = 0;
  bool object_comparison_ = false;
  WRITE_COUNT writes_;
};

// The game's own list class; it adds nothing to the linked list's behaviour
// but is a separate stored class.
template <class T>
class GAME_LIST : public LINKED_LIST<T> {
 public:
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

// A list kept in ascending order: extend inserts before the first item that
// is not less than the new one, so among equals the newest comes first, and
// puts the cursor on the new item. Items are references compared with the
// pointed-to objects' operator<.
template <class T>
class SORTED_TWO_WAY_LIST : public LINKED_LIST<ref<T>> {
 public:
  void extend(const ref<T>& value) {
    auto& list = this->items_;
    std::size_t at = 0;
    while (at < list.size() && *list[at] < *value) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), value);
    this->writes_.note();
    this->index_ = static_cast<std::int32_t>(at) + 1;
  }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

// A sorted list of texts, held by value: extend inserts before the first
// text that is not less than the new one (byte order, as std::string
// compares) and puts the cursor on it. Searches compare texts.
template <>
class SORTED_TWO_WAY_LIST<std::string> : public LINKED_LIST<std::string> {
 public:
  void extend(const std::string& value) {
    std::size_t at = 0;
    while (at < items_.size() && items_[at] < value) ++at;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), value);
    writes_.note();
    index_ = static_cast<std::int32_t>(at) + 1;
  }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

}  // namespace qv7
