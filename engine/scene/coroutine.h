#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/future.h"

namespace Corvane {

class RunningRoutine;

/// Behaviour that spans frames. It does nothing until `Routines::Start` starts it or another routine awaits
/// it, which runs it to its end and passes on its exception.
///
/// A coroutine takes its arguments by value (a reference would dangle at the first wait), and for the same
/// reason a capturing lambda is never one.
class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* routine = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Coroutine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;

  explicit Coroutine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Base of what a routine can wait for. `IsOver` is asked once a frame, from the next frame on.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  bool await_suspend(Coroutine::Handle waiting);
  void await_resume() const;

 protected:
  /// Whether the routine goes straight on, without giving up the frame.
  virtual bool IsOverAtOnce() { return false; }
  virtual void OnWaiting() {}
  /// Resumes the routine now, instead of when it is next polled.
  void Wake();

 private:
  RunningRoutine* routine = nullptr;
};

class WaitFrame : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Waits in game time, and always at least one frame.
class WaitSeconds : public Wait {
 public:
  explicit WaitSeconds(float seconds);
  bool IsOver() override;

 private:
  double endSeconds;
};

/// Waits in real time, also while the game clock is stopped.
class WaitRealSeconds : public Wait {
 public:
  explicit WaitRealSeconds(float seconds);
  bool IsOver() override;

 private:
  double endSeconds;
};

/// Does not wait at all when the condition already holds.
template <class Condition>
class WaitUntil : public Wait {
 public:
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(condition()); }

 private:
  bool IsOverAtOnce() override { return IsOver(); }

  Condition condition;
};

template <class T>
class WaitFuture : public Wait {
 public:
  explicit WaitFuture(Future<T> future) : future(std::move(future)) {}
  bool IsOver() override { return future.IsDone(); }
  T await_resume() const { return future.Result(); }

 private:
  bool IsOverAtOnce() override { return IsOver(); }
  void OnWaiting() override {
    wake = future.WhenDone([this] { Wake(); });
  }

  Future<T> future;
  Connection wake;
};

template <class T>
WaitFuture<T> operator co_await(Future<T> future) {
  return WaitFuture<T>(std::move(future));
}

/// Names a started routine. It does not own it: dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// Ends the routine and all that is nested in it. From inside, it ends at its next wait or return.
  void Stop() const;

 private:
  friend class Routines;

  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  std::weak_ptr<RunningRoutine> routine;
};

/// Owns running routines: they end with it. An exception ends its routine and is logged.
class Routines {
 public:
  Routines() = default;
  Routines(const Routines&) = delete;
  ~Routines() { StopAll(); }

  /// Runs `coroutine` up to its first wait before returning.
  RoutineHandle Start(Coroutine coroutine);
  void StopAll();

 private:
  std::vector<RoutineHandle> started;
};

}  // namespace Corvane
