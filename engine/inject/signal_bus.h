#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"

namespace Corvane {

/// Delivers signals, plain payload structs, at once to their subscribers in the order they subscribed.
/// Subscribing to or firing a signal that nobody declared throws.
class SignalBus {
 public:
  /// Firing `Signal` also reaches the subscribers of each of `Interfaces`, its bases, once those are
  /// declared.
  template <class Signal, class... Interfaces>
  void Declare() {
    Channel& channel = channels[typeid(Signal)];
    channel.interfaces = {{&typeid(Interfaces), [](const void* signal) -> const void* {
                             return static_cast<const Interfaces*>(static_cast<const Signal*>(signal));
                           }}...};
  }

  /// The handler takes `const Signal&`, or nothing.
  template <class Signal, class Handler>
  Connection Subscribe(Handler handler) {
    return ChannelOf(typeid(Signal)).event.Subscribe([handler](const void* signal) mutable {
      if constexpr (std::is_invocable_v<Handler&, const Signal&>) {
        handler(*static_cast<const Signal*>(signal));
      } else {
        handler();
      }
    });
  }

  template <class Signal, class Owner, class Method>
  Connection Subscribe(Owner* owner, Method method) {
    if constexpr (std::is_invocable_v<Method, Owner*, const Signal&>) {
      return Subscribe<Signal>([=](const Signal& signal) { (owner->*method)(signal); });
    } else {
      return Subscribe<Signal>([=] { (owner->*method)(); });
    }
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Deliver(typeid(Signal), &signal);
  }

 private:
  struct Interface {
    const std::type_info* type;
    const void* (*cast)(const void*);
  };

  struct Channel {
    Event<const void*> event;
    std::vector<Interface> interfaces;
  };

  Channel& ChannelOf(const std::type_info& type);
  void Deliver(const std::type_info& type, const void* signal);

  std::unordered_map<std::type_index, Channel> channels;
};

}  // namespace Corvane
