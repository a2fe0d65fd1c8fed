#pragma once

#include "engine/core/event.h"
#include "engine/inject/hooks.h"

namespace Corvane {
class SignalBus;
}

namespace Corvane::Tarnwick {

/// Counts real seconds, also while the game clock is stopped.
class ITimeCounter {
 public:
  virtual ~ITimeCounter() = default;
  virtual double Seconds() const = 0;
  virtual bool IsPaused() const = 0;
  /// Starts again from 0.
  virtual void Initialize() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

/// Runs from the moment it is made.
class TimeCounter : public ITimeCounter {
 public:
  TimeCounter();

  double Seconds() const override { return seconds; }
  bool IsPaused() const override { return isPaused; }
  void Initialize() override;
  void Pause() override { isPaused = true; }
  void Resume() override { isPaused = false; }

 private:
  double seconds = 0;
  bool isPaused = false;
  Connection tick;
};

class ITimeCounterService {
 public:
  virtual ~ITimeCounterService() = default;
  /// Restarts when a level starts, and pauses when it is ending.
  virtual const ITimeCounter& LevelTimeCounter() const = 0;
  virtual const ITimeCounter& TotalTimeCounter() const = 0;
};

class TimeCounterService : public ITimeCounterService, public IInitializable {
 public:
  void Init(ITimeCounter& level, ITimeCounter& total, SignalBus& bus);
  void Initialize() override;

  const ITimeCounter& LevelTimeCounter() const override { return *levelTimeCounter; }
  const ITimeCounter& TotalTimeCounter() const override { return *totalTimeCounter; }

 private:
  ITimeCounter* levelTimeCounter = nullptr;
  ITimeCounter* totalTimeCounter = nullptr;
  SignalBus* signalBus = nullptr;
  Connections subscriptions;
};

}  // namespace Corvane::Tarnwick
