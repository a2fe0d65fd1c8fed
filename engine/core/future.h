#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/core/event.h"

namespace Corvane {

/// A result that arrives later, once, on the main thread. Copies share it: whoever produces it keeps one
/// and calls `Complete`. A routine can `co_await` it, and then resumes inside that call.
template <class T = std::monostate>
class Future {
 public:
  static Future Completed(T value = {}) {
    Future future;
    future.Complete(std::move(value));
    return future;
  }

  bool IsDone() const { return state->value || state->failure; }

  /// The value; throws the failure instead if there was one.
  T& Result() const {
    if (state->failure) std::rethrow_exception(state->failure);
    if (!state->value) throw std::logic_error("The result has not arrived yet");
    return *state->value;
  }

  /// Returns false, and changes nothing, when it is already done.
  bool Complete(T value = {}) const {
    if (IsDone()) return false;
    state->value = std::move(value);
    Announce();
    return true;
  }

  void Fail(std::exception_ptr failure) const {
    if (IsDone()) return;
    state->failure = std::move(failure);
    Announce();
  }

  /// Calls `handler` when it is done, which may be at once.
  Connection WhenDone(std::function<void()> handler) const {
    if (!IsDone()) return state->done.Subscribe(std::move(handler));
    handler();
    return {};
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr failure;
    Event<> done;
  };

  void Announce() const { std::shared_ptr(state)->done.Raise(); }

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Corvane
