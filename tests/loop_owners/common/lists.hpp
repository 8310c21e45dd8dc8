#pragma once
// Declarations the loops of loops.cpp call: owners made fresh, accessors of
// kept lists, a by-value copy of a member and one name declared both ways
// in two classes.
#include <memory>
#include <vector>

template <class T>
using ref = std::shared_ptr<T>;
using LIST = std::vector<int>;

class BOX {
 public:
  const ref<LIST>& kept_list() const { return list_; }
  ref<LIST> copied_list() const { return list_; }
  ref<LIST> fresh_list(int from, int to = 0) const;
  ref<BOX> fresh_box() const;
  LIST values() const { return *list_; }

 private:
  ref<LIST> list_;
};

class CAMPAIGN {
 public:
  const ref<LIST>& list() const;
};

class MAKER {
 public:
  ref<LIST> list();
};

ref<LIST> neighbours(int at);
