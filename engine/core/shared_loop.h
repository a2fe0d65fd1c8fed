#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane {

/// A few threads that share out the turns of a loop with the thread that runs it. They sleep between loops,
/// and a loop allocates nothing.
class SharedLoop {
 public:
  /// With no helpers, the calling thread takes every turn.
  explicit SharedLoop(int helpers);
  ~SharedLoop();

  SharedLoop(const SharedLoop&) = delete;
  SharedLoop& operator=(const SharedLoop&) = delete;

  /// Calls `turn(i)` once for each i below `count`, in no fixed order and on any of the threads, and returns
  /// when all are done. The first exception is thrown here, and the turns not yet begun are skipped. A single
  /// turn is taken here and now.
  template <class Turn>
  void Run(int count, Turn&& turn) {
    Run(count, [](void* context, int i) { (*static_cast<Turn*>(context))(i); }, &turn);
  }

  int Helpers() const { return static_cast<int>(helpers.size()); }

  /// A helper for every other core, but at most `most`.
  static int HelpersFor(int most);

 private:
  using Call = void (*)(void* context, int turn);

  void Run(int count, Call call, void* context);
  void Help(const std::stop_token& stop);
  /// Takes turns until none is left.
  void TakeTurns();

  std::mutex mutex;
  std::condition_variable_any started, finished;
  uint64_t loop = 0;  ///< Counts the loops run, so that a helper sees a new one.
  int working = 0;    ///< Helpers still in this loop.
  Call call = nullptr;
  void* context = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::vector<std::jthread> helpers;
};

}  // namespace Corvane
