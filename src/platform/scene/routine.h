#pragma once

#include <coroutine>
#include <utility>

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
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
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
  void Resume() const { handle_.resume(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace dustwell
