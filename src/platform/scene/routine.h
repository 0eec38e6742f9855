#pragma once

#include <utility>

// The browser's standard library has coroutines only under their older, experimental name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dustwell::coroutines {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace dustwell::coroutines
#else
#include <experimental/coroutine>
// The compiler warns of that name at every co_await after this header; the name is all that differs.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace dustwell::coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace dustwell::coroutines
#endif

namespace dustwell {

/// What a routine can `co_await`.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait Seconds(float gameSeconds) { return {.seconds = gameSeconds}; }
  static Wait EndOfFrame() { return {.endOfFrame = true}; }

  float seconds = 0;
  bool endOfFrame = false;
};

/// A timed routine: a member function that pauses with `co_await Wait::...`. It does nothing until it is handed to
/// `Component::Launch`, and it ends with that component.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    coroutines::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return handle_.done(); }
  Wait& wait() const { return handle_.promise().wait; }
  void Resume() const { Handle(handle_).resume(); }

 private:
  using Handle = coroutines::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace dustwell
