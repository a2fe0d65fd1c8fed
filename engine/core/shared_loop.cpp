/*
 * Publishes a loop under the mutex, then lets the caller and the helpers claim turn numbers from
 * one atomic counter. Run waits until each helper has checked out, even one that got no turn,
 * because the next loop rewrites the fields they read. There is state for one loop at a time, so
 * calls to Run must not overlap or nest.
 */
#include "engine/core/shared_loop.h"

#include <algorithm>
#include <utility>

namespace Corvane {

SharedLoop::SharedLoop(int helperCount) {
  for (int i = 0; i < helperCount; ++i) helpers.emplace_back([this](std::stop_token stop) { Help(stop); });
}

SharedLoop::~SharedLoop() {
  for (std::jthread& helper : helpers) helper.request_stop();
  helpers.clear();  // Joins them.
}

int SharedLoop::HelpersFor(int most) {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, most);
}

void SharedLoop::Run(int turns, Call turnCall, void* turnContext) {
  if (turns == 1 || helpers.empty()) {
    for (int turn = 0; turn < turns; ++turn) turnCall(turnContext, turn);
    return;
  }
  {
    const std::scoped_lock lock(mutex);
    call = turnCall;
    context = turnContext;
    count = turns;
    next = 0;
    failure = nullptr;
    working = static_cast<int>(helpers.size());
    ++loop;
  }
  started.notify_all();
  TakeTurns();

  std::unique_lock lock(mutex);
  finished.wait(lock, [&] { return working == 0; });
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void SharedLoop::Help(const std::stop_token& stop) {
  uint64_t seen = 0;
  while (true) {
    {
      std::unique_lock lock(mutex);
      // Comparing loop numbers, rather than trusting the signal alone, catches a loop published
      // before this helper began to wait.
      if (!started.wait(lock, stop, [&] { return loop != seen; })) return;
      seen = loop;
    }
    TakeTurns();
    bool last = false;
    {
      const std::scoped_lock lock(mutex);
      last = --working == 0;
    }
    if (last) finished.notify_one();
  }
}

void SharedLoop::TakeTurns() {
  for (int turn = next++; turn < count; turn = next++) {
    try {
      call(context, turn);
    } catch (...) {
      const std::scoped_lock lock(mutex);
      if (!failure) failure = std::current_exception();
      // Turns already claimed still run to their end; later claims find the counter used up.
      next = count;
    }
  }
}

}  // namespace Corvane
