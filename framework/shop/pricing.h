#pragma once

#include <chrono>

#include "engine/core/event.h"
#include "engine/scene/engine.h"
#include "framework/shop/currency.h"

namespace Corvane::Shops {

/// The part of a pricing that outlasts the app.
struct PricingState {
  int currentStack = 0;
  bool available = true;
  /// The start of the running refill period.
  UtcTime lastBoughtTime;
  UtcTime nextStackTime;
};

/// One way to pay for an item. A limited one has a stack of purchases that refills by the wall clock, also
/// while the app is closed, and is available exactly while that stack is above 0.
class Pricing {
 public:
  const Currency& GetCurrency() const { return *currency; }
  float Price() const { return price; }
  bool LimitedQuantity() const { return limitedQuantity; }
  int CurrentStack() const { return currentStack; }
  int MaxStack() const { return maxStack; }
  float MinutesToReload() const { return minutesToReload; }
  bool Available() const { return available; }

  /// The time until the next unit, as of the last `Tick`.
  std::chrono::milliseconds NextStackAvailableAtTimeSpan() const { return untilNextStack; }
  /// The same in seconds.
  float NextStackAvailableAt() const { return std::chrono::duration<float>(untilNextStack).count(); }

  PricingState State() const { return {currentStack, available, lastBoughtTime, nextStackTime}; }
  bool Fits(const PricingState& state) const;
  void Restore(const PricingState& state);

  /// Adds the units that came due while the app was closed.
  void Initialize();
  /// Adds at most one unit, however long ago the last frame was.
  void Tick();
  /// Takes a unit and restarts the countdown, even one that is running.
  void OnBought();
  void ResetToFullStack();

  void Validate() const;

  /// Both are raised whenever their value is set, changed or not.
  Event<> CurrentStackChangedEvent;
  Event<> AvailabilityChangedEvent;

 private:
  using Minutes = std::chrono::duration<double, std::ratio<60>>;

  void CatchUp();
  void StartCountdown(double periods = 1);
  void SetCurrentStack(int stack);
  void SetAvailable(bool value);

  const Currency* currency = nullptr;
  float price = 0;
  bool limitedQuantity = false;
  int currentStack = 0;
  int maxStack = 0;
  float minutesToReload = 0;

  bool available = true;
  UtcTime lastBoughtTime;
  UtcTime nextStackTime;
  std::chrono::milliseconds untilNextStack{0};

  FIELDS(Pricing, (), (currency), (price, limitedQuantity, currentStack, maxStack, minutesToReload));
};

}  // namespace Corvane::Shops
