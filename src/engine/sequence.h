// Timed sequences: a coroutine that runs to its first wait at once and is then resumed by its
// scene's clock. Waits carry their remainder over, so twenty waits of 0.3 s take 6 s at any
// frame rate. A sequence dies with its scene.
#pragma once

#include <chrono>
#include <exception>
#include <utility>

#include "engine/coro.h"

namespace slip {

using Seconds = std::chrono::duration<double>;

class Sequence {
 public:
  struct promise_type {
    double wait = 0;       // the wait it is suspended on, in seconds
    bool waiting = false;  // suspended on a wait (rather than finished)
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_never initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // The wait the sequence stands on; only meaningful while not Done().
  double PendingWait() const { return handle_.promise().wait; }
  // Resumes it; rethrows what escaped its body.
  // The body may start other sequences, which can move this one in its scene's list: only the
  // handle copied beforehand is still good afterwards.
  void Resume() {
    auto h = handle_;
    h.resume();
    if (h.promise().error) std::rethrow_exception(h.promise().error);
  }
  void Rethrow() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitFor {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = seconds < 0 ? 0 : seconds;
    h.promise().waiting = true;
  }
  void await_resume() const noexcept {}
};

inline WaitFor Wait(Seconds s) { return WaitFor{s.count()}; }

}  // namespace slip
