#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/shop/shop_item.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/signals.h"

/// What the game sells. Items belong to the app and their rewards to the game scene, so an item grants its
/// reward only by firing a signal.
namespace Corvane::Tarnwick {

/// An item that reports its purchase to analytics, and then fires its reward.
class RewardItem : public Shops::ShopItem {
 public:
  void Init(SignalBus& bus, AnalyticsEvents& analyticsEvents);

 protected:
  void BoughtSucceeded() final;
  void BoughtFailed() override;

  virtual void TrackAnalyticEvent() { analytics->SendObjectAcquired(this); }
  virtual void FireReward() = 0;

  SignalBus* signalBus = nullptr;
  AnalyticsEvents* analytics = nullptr;

  FIELDS(RewardItem, (Shops::ShopItem), (), ());
};

/// An item that a slot of the shop panel can show.
class TWShopItem : public RewardItem {
 public:
  enum class ItemRarity { None, Rare, Legendary };
  NESTED_ENUM_NAMES(ItemRarity, None, Rare, Legendary);

  ItemRarity Rarity() const { return rarity; }
  /// A badge on its slot; may be empty.
  const Sprite& ProfitSprite() const { return profitSprite; }

 private:
  ItemRarity rarity = ItemRarity::None;
  Sprite profitSprite;

  FIELDS(TWShopItem, (RewardItem), (), (rarity, profitSprite));
};

/// One more pawn, who wears this skin.
class SkinItem : public TWShopItem {
 public:
  const Settings::PawnSkin* Skin() const { return skin; }

 private:
  void FireReward() override { signalBus->Fire(RewardSkinSignal{skin}); }

  const Settings::PawnSkin* skin = nullptr;

  FIELDS(SkinItem, (TWShopItem), (skin), ());
};

/// A supply drop. `AirdropSettings` says what its boxes hold.
class ResourceDropItem : public TWShopItem {
 public:
  int DropQuantity() const { return dropQuantity; }

  void Validate() const override;

 private:
  void FireReward() override { signalBus->Fire(RewardSuppliesSignal{dropQuantity, this}); }

  /// The number of boxes.
  int dropQuantity = 1;

  FIELDS(ResourceDropItem, (TWShopItem), (dropQuantity), ());
};

/// The expedition waits for the outcome, so it is told of a failure too.
class ExpeditionMultiplyItem : public TWShopItem {
  void FireReward() override { signalBus->Fire(ExpeditionMultiplySignal{.purchased = true}); }
  void BoughtFailed() override { signalBus->Fire(ExpeditionMultiplySignal{.purchased = false}); }

  FIELDS(ExpeditionMultiplyItem, (TWShopItem), (), ());
};

/// An item whose whole reward is an empty `Signal`.
template <class Signal>
class ACountedShopItem : public RewardItem {
  void FireReward() override { signalBus->Fire<Signal>(); }

  FIELDS(ACountedShopItem, (RewardItem), (), ());
};

class ReinforcementItem : public ACountedShopItem<RewardReinforcementSignal> {
  FIELDS(ReinforcementItem, (ACountedShopItem<RewardReinforcementSignal>), (), ());
};

class SpeedupItem : public ACountedShopItem<RewardSpeedupSignal> {
  FIELDS(SpeedupItem, (ACountedShopItem<RewardSpeedupSignal>), (), ());
};

/// The airdrop that the passing airplane offers.
class ResourceAdDropItem : public ACountedShopItem<RewardAdSuppliesSignal> {
  void TrackAnalyticEvent() override { analytics->SendObjectAcquiredWithZoneTracking(this); }

  FIELDS(ResourceAdDropItem, (ACountedShopItem<RewardAdSuppliesSignal>), (), ());
};

}  // namespace Corvane::Tarnwick
