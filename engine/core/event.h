#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane {

/// One subscription to an event. It ends with this object, and is safe whichever side dies first.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<bool> connected) : connected(std::move(connected)) {}
  Connection(Connection&&) = default;
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    connected = std::move(other.connected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  bool IsConnected() const { return connected && *connected; }
  void Disconnect() {
    if (connected) *std::exchange(connected, nullptr) = false;
  }

 private:
  std::shared_ptr<bool> connected;
};

/// Subscriptions that end together.
class Connections {
 public:
  void operator+=(Connection connection);
  void Clear();

 private:
  std::vector<Connection> connections;
};

/// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe or destroy things,
/// the event included: one added during a raise waits for the next, one removed is not called again.
/// An exception from a handler goes to whoever raised the event.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) = default;
  ~Event() {
    if (!state) return;
    for (const auto& slot : state->slots) slot->connected = false;
  }

  /// The handler takes the event's arguments, or none.
  template <class Handler>
  Connection Subscribe(Handler handler) const {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      return Add(std::move(handler));
    } else {
      return Add([handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }

  template <class Owner, class Method>
  Connection Subscribe(Owner* owner, Method method) const {
    if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
      return Add([owner, method](Args... args) { (owner->*method)(args...); });
    } else {
      return Add([owner, method](Args...) { (owner->*method)(); });
    }
  }

  void Raise(Args... args) {
    if (!state) return;
    const Raising raising(state);
    const auto& slots = raising.state->slots;
    for (size_t i = 0, count = slots.size(); i < count; ++i) {
      if (slots[i]->connected) slots[i]->handler(args...);
    }
  }

 private:
  struct Slot {
    std::function<void(Args...)> handler;
    bool connected = true;
  };

  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int raises = 0;

    void DropDisconnected() {
      if (raises == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
    }
  };

  /// Keeps the slots alive and in place while handlers run.
  struct Raising {
    explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raises; }
    ~Raising() {
      --state->raises;
      state->DropDisconnected();
    }
    std::shared_ptr<State> state;
  };

  Connection Add(std::function<void(Args...)> handler) const {
    if (!state) state = std::make_shared<State>();
    state->DropDisconnected();
    const auto& slot = state->slots.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    return Connection(std::shared_ptr<bool>(slot, &slot->connected));
  }

  mutable std::shared_ptr<State> state;
};

}  // namespace Corvane
