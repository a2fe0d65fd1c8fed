/*
 * Keeps an item's pricings and bought count in step with the preferences. `Initialize` restores
 * the pricings, lets them catch up and creates `boughtCount` last; its presence is also the flag
 * that lets `OnPricingChanged` store. Between `Initialize` and `Dispose`, a change to a stack or
 * to availability therefore runs from the pricing's event through `OnPricingChanged` into
 * `Serialize`, and then on to the item's own listeners.
 */
#include "framework/shop/shop_item.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "framework/shop/pricing_text.h"

namespace Corvane::Shops {

const Pricing* ShopItem::CurrentPricing() const {
  const auto current = std::ranges::find_if(pricings, &Pricing::Available);
  return current == pricings.end() ? nullptr : &*current;
}

const Currency* ShopItem::CurrentCurrency() const {
  const Pricing* pricing = CurrentPricing();
  return pricing ? &pricing->GetCurrency() : nullptr;
}

const Pricing* ShopItem::ReloadingPricing() const {
  const auto reloading = std::ranges::find_if_not(pricings, &Pricing::Available);
  return reloading == pricings.end() ? nullptr : &*reloading;
}

std::vector<const Currency*> ShopItem::Currencies() const {
  std::vector<const Currency*> currencies;
  for (const Pricing& pricing : pricings) currencies.push_back(&pricing.GetCurrency());
  return currencies;
}

bool ShopItem::AvailableFor(const Currency& currency) const {
  // Currencies are compared by address, so two assets with equal contents still count as different
  // currencies.
  return std::ranges::any_of(pricings,
                             [&](const Pricing& pricing) { return &pricing.GetCurrency() == &currency; });
}

void ShopItem::OnItemBoughtSucceeded() {
  BoughtSucceeded();
  // The old count is capped one below the maximum before 1 is added, so 2147483647 stays as it is
  // instead of overflowing. `value()` throws when the item is not initialised.
  boughtCount.value().SetValue(std::min(BoughtCount(), std::numeric_limits<int>::max() - 1) + 1);
  if (const auto current = std::ranges::find_if(pricings, &Pricing::Available); current != pricings.end()) {
    current->OnBought();
  } else {
    Log::Error("Shop item {} was granted with no pricing available", Id());
  }
  ItemBoughtSucceededEvent.Raise();
}

void ShopItem::OnItemBoughtFailed() {
  BoughtFailed();
  ItemBoughtFailedEvent.Raise();
}

void ShopItem::ResetSavesToCurrentState() {
  Serialize();
  boughtCount.value().SetValue(0);
}

void ShopItem::Initialize() {
  const std::vector<PricingState> stored = Deserialize();
  for (size_t i = 0; i < pricings.size(); ++i) {
    Pricing& pricing = pricings[i];
    // `Deserialize` gives either nothing or one state for each pricing, so the index is in range
    // whenever the list is not empty.
    if (!stored.empty()) pricing.Restore(stored[i]);
    // Subscribing before the pricing's own `Initialize` lets listeners hear of units added for the
    // time the app was closed.
    pricingChanges += pricing.CurrentStackChangedEvent.Subscribe(this, &ShopItem::OnPricingChanged);
    pricingChanges += pricing.AvailabilityChangedEvent.Subscribe(this, &ShopItem::OnPricingChanged);
    pricing.Initialize();
  }
  Serialize();
  // The count has its own key beside the pricings, which are stored under the bare id: "Tent"
  // gives "TentBoughtCount".
  boughtCount.emplace(Id() + "BoughtCount", 0);
}

void ShopItem::Tick() {
  for (Pricing& pricing : pricings) pricing.Tick();
}

void ShopItem::Dispose() {
  // Makes a second `Dispose`, or one without `Initialize`, do nothing.
  if (!boughtCount) return;
  Serialize();
  // The count must go after the last store and before the refill, or the full stacks would
  // overwrite the saved ones. The subscriptions are cleared last, so listeners still hear of the
  // refill.
  boughtCount.reset();
  for (Pricing& pricing : pricings) pricing.ResetToFullStack();
  pricingChanges.Clear();
}

void ShopItem::OnPricingChanged() {
  // Half-restored pricings and the full stacks that `Dispose` leaves must not be stored.
  if (boughtCount) Serialize();
  PricingsChangedEvent.Raise();
}

void ShopItem::Serialize() const { Preferences::Current().Set(Id(), PricingsText(pricings)); }

std::vector<PricingState> ShopItem::Deserialize() const {
  const std::optional<std::string> text = Preferences::Current().Find(Id());
  if (!text) return {};
  try {
    std::vector<PricingState> states = ParsePricingStates(*text);
    // Lists of different length are never equal, so two pricings against three stored states are
    // rejected before any state is restored.
    if (std::ranges::equal(pricings, states, &Pricing::Fits)) return states;
    Log::Error("The stored pricings of {} do not fit the item and are replaced", Id());
  } catch (const std::exception& problem) {
    Log::Error("The stored pricings of {} cannot be read and are replaced: {}", Id(), problem.what());
  }
  return {};
}

}  // namespace Corvane::Shops
