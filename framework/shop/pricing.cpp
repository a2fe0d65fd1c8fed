#include "framework/shop/pricing.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Shops {

bool Pricing::Fits(const PricingState& state) const {
  if (!limitedQuantity) return true;
  return state.currentStack >= 0 && state.currentStack <= maxStack &&
         state.available == (state.currentStack > 0);
}

void Pricing::Restore(const PricingState& state) {
  lastBoughtTime = state.lastBoughtTime;
  nextStackTime = state.nextStackTime;
  SetCurrentStack(state.currentStack);
  SetAvailable(state.available);
}

void Pricing::Initialize() {
  if (limitedQuantity && currentStack != maxStack) return CatchUp();
  SetAvailable(true);
}

void Pricing::CatchUp() {
  const double periods = (Time::UtcNow() - lastBoughtTime) / Minutes(minutesToReload);
  if (periods < 1) return;

  const double wholePeriods = std::floor(periods);
  const int stack = static_cast<int>(std::min<double>(currentStack + wholePeriods, maxStack));
  // The part of a period that has passed counts towards the next unit.
  if (stack < maxStack) StartCountdown(1 - (periods - wholePeriods));
  SetCurrentStack(stack);
  SetAvailable(true);
}

void Pricing::Tick() {
  if (!limitedQuantity || currentStack >= maxStack) return;
  untilNextStack = nextStackTime - Time::UtcNow();
  if (untilNextStack.count() > 0) return;

  StartCountdown();
  SetAvailable(true);
  SetCurrentStack(currentStack + 1);
}

void Pricing::OnBought() {
  if (!limitedQuantity) return;
  StartCountdown();
  SetCurrentStack(currentStack - 1);
  if (currentStack <= 0) SetAvailable(false);
}

void Pricing::ResetToFullStack() {
  untilNextStack = {};
  SetCurrentStack(maxStack);
}

void Pricing::Validate() const {
  CheckField(price >= 0, "price", "must not be negative");
  if (!limitedQuantity) return;
  CheckField(minutesToReload > 0, "minutesToReload", "must be above 0 for a limited pricing");
  CheckField(maxStack > 0, "maxStack", "must be above 0 for a limited pricing");
  CheckField(currentStack >= 0 && currentStack <= maxStack, "currentStack", "must be from 0 to maxStack");
}

void Pricing::StartCountdown(double periods) {
  lastBoughtTime = Time::UtcNow();
  nextStackTime =
      lastBoughtTime + std::chrono::round<std::chrono::milliseconds>(periods * Minutes(minutesToReload));
}

void Pricing::SetCurrentStack(int stack) {
  currentStack = stack;
  CurrentStackChangedEvent.Raise();
}

void Pricing::SetAvailable(bool value) {
  available = value;
  AvailabilityChangedEvent.Raise();
}

}  // namespace Corvane::Shops
