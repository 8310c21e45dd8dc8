#pragma once
// ONCE: a value computed on the first call and returned ever after, whatever
// object asks. A first computation that fails keeps its failure and raises it
// again on every later call; a call made while the first one is still running
// (recursion) gets the empty value.

#include <exception>
#include <functional>
#include <utility>

namespace qv7 {

// Forgets every once value, so that tests can start from a clean program.
void reset_all_onces();
void register_once_reset(std::function<void()> reset);

template <class T>
class ONCE {
 public:
  ONCE() {
    register_once_reset([this] {
      state_ = State::fresh;
      value_ = T{};
      failure_ = nullptr;
    });
  }
  ONCE(const ONCE&) = delete;
  ONCE& operator=(const ONCE&) = delete;

  template <class Make>
  T get(Make&& make) {
    switch (state_) {
      case State::done:
        return value_;
      case State::failed:
        std::rethrow_exception(failure_);
      case State::running:
        return T{};
      case State::fresh:
        break;
    }
    state_ = State::running;
    try {
      value_ = std::forward<Make>(make)();
      state_ = State::done;
    } catch (...) {
      failure_ = std::current_exception();
      state_ = State::failed;
      throw;
    }
    return value_;
  }

 private:
  enum class State { fresh, running, done, failed };
  State state_ = State::fresh;
  T value_{};
  std::exception_ptr failure_;
};

}  // namespace qv7
