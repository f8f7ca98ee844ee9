// std::coroutine_handle and friends. The web toolchain's library predates <coroutine>, so there
// the few names the sequences use are written over the compiler's builtins.
#pragma once

#if __has_include(<coroutine>) && !defined(SLIP_OWN_COROUTINE)
#include <coroutine>
namespace slip::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace slip::co
#else
#include <cstddef>
namespace std::experimental {
// The compiler looks here for the promise type of a coroutine that returns R, and R has to name it
// as a nested promise_type.
template <class R, class... Args>
struct coroutine_traits {
  using promise_type = typename R::promise_type;
};
template <class P = void>
struct coroutine_handle;
template <>
struct coroutine_handle<void> {
  // The address of the coroutine's frame. The handle doesn't own it: copies share one frame,
  // destroy() must be called once at most, and none of the calls below checks for null.
  void* ptr = nullptr;
  static coroutine_handle from_address(void* p) { return {p}; }
  void* address() const { return ptr; }
  void resume() const { __builtin_coro_resume(ptr); }
  void destroy() const { __builtin_coro_destroy(ptr); }
  // May be asked only while the coroutine is suspended.
  bool done() const { return __builtin_coro_done(ptr); }
  explicit operator bool() const { return ptr != nullptr; }
};
// Adds no data to the untyped handle, so it can be passed wherever a coroutine_handle<> is taken,
// as in await_suspend.
template <class P>
struct coroutine_handle : coroutine_handle<void> {
  static coroutine_handle from_address(void* p) {
    coroutine_handle h;
    h.ptr = p;
    return h;
  }
  static coroutine_handle from_promise(P& p) {
    coroutine_handle h;
    // The builtin converts both ways between frame and promise: true goes from promise to frame,
    // false in promise() goes back. Both must pass the same alignment, as the distance depends on
    // it.
    h.ptr = __builtin_coro_promise(&p, alignof(P), true);
    return h;
  }
  P& promise() const { return *static_cast<P*>(__builtin_coro_promise(ptr, alignof(P), false)); }
};
struct suspend_always {
  // Not ready means that the coroutine stops here until someone resumes it.
  bool await_ready() const noexcept { return false; }
  void await_suspend(coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};
struct suspend_never {
  // Ready at once, so the coroutine runs on and await_suspend is not called.
  bool await_ready() const noexcept { return true; }
  void await_suspend(coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};
}  // namespace std::experimental
namespace slip::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace slip::co
#endif
