#pragma once

#include <optional>

#include "engine/inject/signal_bus.h"
#include "framework/core/commands/sequencer.h"

namespace Corvane {

/// Runs one chain on every firing of `Signal`, from when its container is built until that is disposed.
template <class Signal>
class SignalCommandWrapper : public IDisposable {
 public:
  explicit SignalCommandWrapper(std::shared_ptr<const Chain> chain) : chain(std::move(chain)) {}

  void Init(Container& container, SignalBus& signalBus) {
    sequencer.emplace(container, *chain);
    subscription = signalBus.Subscribe<Signal>([this](const Signal& signal) {
      sequencer->Execute({&typeid(Signal), std::make_shared<Signal>(signal)});
    });
  }

  void Dispose() override { subscription.Disconnect(); }

 private:
  std::shared_ptr<const Chain> chain;
  std::optional<Sequencer> sequencer;
  Connection subscription;
};

/// A chain while its installer lists the commands.
template <class Signal>
class BindSignalCommandToBinder {
 public:
  explicit BindSignalCommandToBinder(Container& container) : container(container) {}

  template <std::derived_from<Commands::ICommand> T>
  BindSignalCommandToBinder& To() {
    if (chain->commands.empty()) container.Bind<SignalCommandWrapper<Signal>>(chain).NonLazy();
    chain->commands.push_back({&typeid(T), &Create<T>});
    return *this;
  }

  /// For a chain without which there is nothing to play.
  BindSignalCommandToBinder& Vital() {
    chain->isVital = true;
    return *this;
  }

 private:
  template <class T>
  static std::unique_ptr<Commands::ICommand> Create(Container& container, const ExtraArgument& signal) {
    return container.Instantiate<T>({&signal, 1});
  }

  Container& container;
  std::shared_ptr<Chain> chain = std::make_shared<Chain>();
};

/// Starts a chain: `BindSignalToCommand<LevelWon>(container).To<SaveLevel>().To<SignalWrapper<GoHome>>()`.
/// Some installer must declare the signal. A signal may have several chains.
template <class Signal>
BindSignalCommandToBinder<Signal> BindSignalToCommand(Container& container) {
  return BindSignalCommandToBinder<Signal>(container);
}

}  // namespace Corvane
