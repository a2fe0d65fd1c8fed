/*
 * Runs coroutines as routines that go on once their wait is over. `Routines::Start` hands a
 * routine to the scheduler and runs it to its first wait; from then on `PollAll` asks that wait
 * once a frame, or the wait itself calls `Wake`. Nested coroutines share their caller's
 * `RunningRoutine`, so stopping it ends the whole chain.
 */
#include "engine/scene/coroutine.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace Corvane {

/// A started coroutine with the chain of those nested in it. Only the innermost one ever waits.
class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
 public:
  // The promise must know its routine before the first resume, because every await looks it up
  // there.
  explicit RunningRoutine(Coroutine coroutine) : outermost(std::move(coroutine)), next(outermost->handle) {
    next.promise().routine = this;
  }

  bool IsOver() const { return isOver; }

  void Suspend(Coroutine::Handle waiting, Wait& awaited) {
    next = waiting;
    wait = &awaited;
    waitingSinceFrame = Time::Frame();
  }

  void Resume() {
    if (isOver) return;
    // The resumed code may drop the last other owner, and the lines after it still use this
    // object.
    const auto keepAlive = shared_from_this();
    wait = nullptr;
    isInside = true;
    next.resume();
    isInside = false;

    const Coroutine::Handle root = outermost->handle;
    // Rethrows what escaped the outermost coroutine, so that it is logged.
    if (root.done()) Log::Guard([&] { outermost->await_resume(); });
    if (root.done() || isOver) Stop();
  }

  void Poll(int64_t frame) {
    // A wait begun in this frame is first polled in the next: one from frame 7 is left alone until
    // frame 8.
    if (isOver || !wait || waitingSinceFrame == frame) return;
    bool goesOn = true;
    isInside = true;
    try {
      goesOn = wait->IsOver();
    } catch (...) {
      // `goesOn` is still true here, so the routine is resumed and meets the failure in
      // `Wait::await_resume`.
      conditionFailure = std::current_exception();
    }
    isInside = false;

    if (isOver) {
      Stop();
    } else if (goesOn) {
      Resume();
    }
  }

  void Stop() {
    isOver = true;
    // A coroutine must not be destroyed while its own code runs. If it stops itself, only the flag
    // is set, and `Resume` or `Poll` calls this again once outside.
    if (!isInside) outermost.reset();
  }

  /// What a wait's condition threw; it is thrown again inside the routine that waited.
  std::exception_ptr conditionFailure;

 private:
  std::optional<Coroutine> outermost;
  Coroutine::Handle next;
  Wait* wait = nullptr;
  int64_t waitingSinceFrame = 0;
  bool isInside = false;
  bool isOver = false;
};

namespace {

/// Frames add up in floating point, so a wait that is a whole number of them must not take one more.
constexpr double kTimeSlackSeconds = 1e-5;

/// Polls every waiting routine once a frame, in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : step(engine.During(Phase::Routines, [this] { PollAll(); })) {}

  void Add(std::shared_ptr<RunningRoutine> routine) { routines.push_back(std::move(routine)); }

 private:
  void PollAll() {
    const int64_t frame = Time::Frame();
    // Goes by index, since a polled routine may start another and make the vector reallocate.
    for (size_t i = 0; i < routines.size(); ++i) routines[i]->Poll(frame);
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
  }

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  Connection step;
};

}  // namespace

std::coroutine_handle<> Coroutine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // Passes control straight to the awaiting coroutine. The outermost one has no caller, and a
  // stopped chain must not go on, so both return to `Resume`.
  if (promise.caller && !promise.routine->IsOver()) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle caller) {
  RunningRoutine* routine = caller.promise().routine;
  if (routine->IsOver()) return std::noop_coroutine();
  handle.promise().routine = routine;
  handle.promise().caller = caller;
  return handle;
}

void Coroutine::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

bool Wait::await_suspend(Coroutine::Handle waiting) {
  routine = waiting.promise().routine;
  if (routine->IsOver()) return true;
  if (IsOverAtOnce()) return false;
  // Must come before `OnWaiting`, because `Wake` resumes at the handle recorded here.
  routine->Suspend(waiting, *this);
  OnWaiting();
  return true;
}

void Wait::await_resume() const {
  if (routine->conditionFailure) std::rethrow_exception(std::exchange(routine->conditionFailure, nullptr));
}

void Wait::Wake() { routine->Resume(); }

// Half a second from 10 ends at 10.49999, so a clock that has added up to 10.499999 is already
// enough.
WaitSeconds::WaitSeconds(float seconds) : endSeconds(Time::Now() + seconds - kTimeSlackSeconds) {}

bool WaitSeconds::IsOver() { return Time::Now() >= endSeconds; }

WaitRealSeconds::WaitRealSeconds(float seconds) : endSeconds(Time::RealNow() + seconds - kTimeSlackSeconds) {}

bool WaitRealSeconds::IsOver() { return Time::RealNow() >= endSeconds; }

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->Stop();
}

RoutineHandle Routines::Start(Coroutine coroutine) {
  const auto routine = std::make_shared<RunningRoutine>(std::move(coroutine));
  std::erase_if(started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  started.push_back(RoutineHandle(routine));
  Engine::Current().Get<RoutineScheduler>().Add(routine);
  routine->Resume();
  return RoutineHandle(routine);
}

void Routines::StopAll() {
  // The list is emptied first, because stopping destroys the coroutine's locals, whose destructors
  // may come back to this object.
  for (const RoutineHandle& handle : std::exchange(started, {})) handle.Stop();
}

}  // namespace Corvane
