#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/inject/hooks.h"
#include "framework/core/utils/preference_stored_value.h"
#include "framework/shop/pricing.h"

namespace Corvane::Shops {

/// Something to buy. Each asset under "Shop/Items" is injected and gets the app container's hooks. Its first
/// available pricing decides currency and price. Its bought count and its stacks are stored as they change.
class ShopItem : public Asset, public IInitializable, public ITickable, public IDisposable {
 public:
  virtual const std::string& Id() const { return id; }
  virtual void SetId(std::string value) { id = std::move(value); }
  const std::string& Description() const { return description; }
  const Sprite& Icon() const { return icon; }

  bool LimitedBoughtCount() const { return limitedBoughtCount; }
  int MaxBoughtCount() const { return maxBoughtCount; }
  /// 0 until the item is initialised.
  int BoughtCount() const { return boughtCount ? boughtCount->Value() : 0; }
  bool BoughtLimitExhausted() const { return limitedBoughtCount && BoughtCount() >= maxBoughtCount; }

  std::span<const Pricing> Pricings() const { return pricings; }
  /// Null, like `CurrentCurrency`, while no pricing is available.
  const Pricing* CurrentPricing() const;
  const Currency* CurrentCurrency() const;
  /// The first pricing that is not available, or null.
  const Pricing* ReloadingPricing() const;
  bool Available() const { return CurrentPricing() != nullptr; }
  std::vector<const Currency*> Currencies() const;
  /// Whether any pricing has that currency, available or not.
  bool AvailableFor(const Currency& currency) const;

  /// For buyers. It grants the reward, then counts the purchase, then takes a unit off the current pricing.
  void OnItemBoughtSucceeded();
  void OnItemBoughtFailed();
  /// Stores the stacks as they are, and forgets every purchase.
  void ResetSavesToCurrentState();

  void Initialize() override;
  void Tick() override;
  void Dispose() override;
  void Validate() const override { CheckField(!id.empty(), "id", "must not be empty"); }

  Event<> PricingsChangedEvent;
  Event<> ItemBoughtSucceededEvent;
  Event<> ItemBoughtFailedEvent;

 protected:
  /// Grants the reward.
  virtual void BoughtSucceeded() = 0;
  virtual void BoughtFailed() = 0;

  /// Stores the state of the pricings under the item's id.
  virtual void Serialize() const;
  /// One stored state for each pricing; or none, when nothing is stored or what is stored cannot be used.
  virtual std::vector<PricingState> Deserialize() const;

 private:
  void OnPricingChanged();

  std::string id;
  bool limitedBoughtCount = false;
  int maxBoughtCount = 0;
  std::vector<Pricing> pricings;
  std::string description;
  Sprite icon;

  /// There from `Initialize` to `Dispose`.
  std::optional<PreferenceStoredValue<int>> boughtCount;
  Connections pricingChanges;

  FIELDS(ShopItem, (Asset), (id, pricings), (limitedBoughtCount, maxBoughtCount, description, icon));
};

}  // namespace Corvane::Shops
