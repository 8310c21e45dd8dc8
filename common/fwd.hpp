#pragma once
// Forward declarations of the model and rules classes, so that headers can
// name them through ref<T> without including their definitions.

#include "common/core/any.hpp"

namespace qv7 {
template <class T> class ARRAY;
template <class T> class MAP;
template <class T> class LINKED_LIST;
template <class T> class GAME_LIST;
template <class T> class SORTED_TWO_WAY_LIST;
class DATE;
class FAILURE;
}  // namespace qv7
