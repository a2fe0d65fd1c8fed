#pragma once

#include <vector>

#include "engine/inject/signal_bus.h"
#include "framework/shop/shop_item.h"
#include "game/economy/currencies/wallet.h"
#include "game/economy/shop_signals.h"

namespace Corvane::Tarnwick {

/// The current price of an available item, without its fraction: wallets hold whole units.
inline int IntegerPrice(const Shops::ShopItem& item) {
  return static_cast<int>(item.CurrentPricing()->Price());
}

/// A pack of the currency `T`.
template <class T>
class InGameCurrencyItem : public Shops::ShopItem {
 public:
  void Init(IInGameCurrencyWallet<T>& currencyWallet) { wallet = &currencyWallet; }

  int RewardCount() const { return rewardCount; }

 protected:
  virtual void GiveReward() { wallet->Put(rewardCount); }

 private:
  void BoughtSucceeded() override { GiveReward(); }
  void BoughtFailed() override {}

  int rewardCount = 0;
  IInGameCurrencyWallet<T>* wallet = nullptr;

  FIELDS(InGameCurrencyItem, (Shops::ShopItem), (rewardCount), ());
};

/// A currency that is kept in a wallet and sold in packs. `T` is the class that derives from this.
template <class T>
class InGameCurrency : public Shops::Currency {
 public:
  void Init(IInGameCurrencyWallet<T>& wallet, SignalBus& bus) {
    currencyWallet = &wallet;
    signalBus = &bus;
  }

  /// Offers the smallest available pack that covers what is lacking for `item`, if there is one.
  virtual void OnCurrencyNotEnough(Shops::ShopItem& item) {
    const int64_t deficit = int64_t{IntegerPrice(item)} - currencyWallet->Balance();
    if (deficit <= 0) return;

    InGameCurrencyItem<T>* smallest = nullptr;
    for (InGameCurrencyItem<T>* pack : items) {
      if (pack->RewardCount() < deficit || !pack->Available()) continue;
      if (!smallest || pack->RewardCount() < smallest->RewardCount()) smallest = pack;
    }
    if (smallest) signalBus->Fire(NotEnoughCurrencyForItem{&item, smallest});
  }

 private:
  std::vector<InGameCurrencyItem<T>*> items;
  IInGameCurrencyWallet<T>* currencyWallet = nullptr;
  SignalBus* signalBus = nullptr;

  FIELDS(InGameCurrency, (Shops::Currency), (), (items));
};

class GemsCurrency : public InGameCurrency<GemsCurrency> {
  FIELDS(GemsCurrency, (InGameCurrency<GemsCurrency>), (), ());
};

class GoldCurrency : public InGameCurrency<GoldCurrency> {
  FIELDS(GoldCurrency, (InGameCurrency<GoldCurrency>), (), ());
};

/// Paid by watching a rewarded ad, so its price has no number.
class AdCurrency : public Shops::Currency {
 public:
  std::string GetPriceTextFor(const Shops::ShopItem& /*item*/) const override { return Name(); }

  FIELDS(AdCurrency, (Shops::Currency), (), ());
};

class GemsItem : public InGameCurrencyItem<GemsCurrency> {
  FIELDS(GemsItem, (InGameCurrencyItem<GemsCurrency>), (), ());
};

class GoldItem : public InGameCurrencyItem<GoldCurrency> {
  FIELDS(GoldItem, (InGameCurrencyItem<GoldCurrency>), (), ());
};

}  // namespace Corvane::Tarnwick
