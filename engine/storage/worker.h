#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/future.h"
#include "engine/scene/engine.h"

namespace Corvane {

/// Runs tasks on one other thread, in the order they were given, and hands over their results on the main
/// thread in that order. A result always arrives at the start of the next frame, which waits for it if need
/// be, so the speed of the thread never changes the game. Quitting waits for every task.
class Worker {
 public:
  explicit Worker(Engine& engine);

  static Worker& Current() { return Engine::Current().Get<Worker>(); }

  /// `task` returns a value and touches nothing of the engine, the log included. Its exception fails the
  /// result.
  template <class Task>
  Future<std::invoke_result_t<Task&>> Run(Task task) {
    using Result = std::invoke_result_t<Task&>;
    const auto job = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    const auto outcome = std::make_shared<std::future<Result>>(job->get_future());
    const Future<Result> result;
    Submit([job] { (*job)(); }, [outcome, result] { HandOver(*outcome, result); });
    return result;
  }

  /// Waits for every task and hands over the results now, also of tasks that those results lead to.
  void Drain();

 private:
  template <class Result>
  static void HandOver(std::future<Result>& outcome, const Future<Result>& result) {
    std::optional<Result> value;
    try {
      value.emplace(outcome.get());
    } catch (...) {
      return result.Fail(std::current_exception());
    }
    result.Complete(std::move(*value));
  }

  void Submit(std::function<void()> job, std::function<void()> handOver);
  void HandOverSubmitted();
  void Work(std::stop_token stop);

  std::deque<std::function<void()>> handOvers;
  Connections connections;

  std::mutex jobsMutex;
  std::condition_variable_any jobAdded;
  std::deque<std::function<void()>> jobs;
  /// Last, so that it is joined before what it uses goes.
  std::jthread thread;
};

}  // namespace Corvane
