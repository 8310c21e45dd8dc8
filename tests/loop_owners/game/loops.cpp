// Each loop is marked by whether the check must report it.
#include "common/lists.hpp"

// Sums lists through range loops that differ in who owns the list. Dereferencing a returned owner
// binds the loop to the list alone, so before C++23 a temporary sole owner dies before the body
// runs.
int sum(const BOX& box, MAKER& maker, const CAMPAIGN& campaign, bool b) {
  int n = 0;
  for (const int v : *box.fresh_list(1)) n += v;                  // reported
  for (const int v : *box.fresh_list(1, 2)) n += v;               // reported
  for (const int v                                                // reported
       : *neighbours(
           3)) n += v;
  for (const int v : *box.fresh_box()->kept_list()) n += v;       // reported
  for (const int v : box.fresh_box()->kept_list()->front() ? *box.kept_list() : *neighbours(1)) n += v;  // reported
  // The fresh box serves only the condition; either branch yields a list that box still owns.
  for (const int v : box.fresh_box()->kept_list()->front() ? *box.kept_list() : *box.copied_list()) n += v;
  for (const int v : *maker.list()) n += v;                       // reported
  const auto make = [&](int at) -> ref<LIST> { return neighbours(at); };
  for (const int v : *make(2)) n += v;                            // reported
  for (const int v : *box.kept_list()) n += v;
  for (const int v : *box.copied_list()) n += v;
  // Unlike MAKER's list(), this one returns a reference to an owner.
  for (const int v : *campaign.list()) n += v;
  // The loop binds the returned vector itself, which extends its life.
  for (const int v : box.fresh_box()->values()) n += v;
  // The init statement keeps the owner until the loop ends.
  for (const auto list = box.fresh_list(1); const int v : *list) n += v;
  for (const int v : b ? *box.kept_list() : *box.copied_list()) n += v;
  // for (const int v : *neighbours(1)) in a comment
  const char* text = "for (const int v : *neighbours(1))";
  for (int i = 0; i < 2; ++i) n += i + (text[0] == 'f');
  return n;
}
