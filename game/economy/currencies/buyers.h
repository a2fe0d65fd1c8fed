#pragma once

#include "engine/scene/coroutine.h"
#include "framework/shop/buyer.h"
#include "game/economy/currencies/currencies.h"

namespace Corvane::Ads {
class IAdvertiser;
}

namespace Corvane::Tarnwick {

class PremiumAdsDisabler;

/// Pays from the wallet of `T`, after the reward is granted. When the wallet is short it has a pack offered.
template <class T>
class WalletBuyer : public Shops::Buyer<T> {
 public:
  void Init(IInGameCurrencyWallet<T>& currencyWallet) { wallet = &currencyWallet; }

  bool CanBuy(const Shops::ShopItem& item) override {
    return item.Available() && wallet->Balance() >= IntegerPrice(item);
  }

  void Buy(Shops::ShopItem& item) override {
    if (CanBuy(item)) {
      // The purchase may use up this pricing and make another the current one.
      const int price = IntegerPrice(item);
      this->OnItemBoughtSucceeded(item);
      wallet->Take(price);
    } else {
      this->OnItemBoughtFailed(item);
      if (item.Available()) wallet->GetCurrency().OnCurrencyNotEnough(item);
    }
  }

 private:
  IInGameCurrencyWallet<T>* wallet = nullptr;

  FIELDS(WalletBuyer, (Shops::Buyer<T>), (), ());
};

using GemsCurrencyBuyer = WalletBuyer<GemsCurrency>;
using GoldCurrencyBuyer = WalletBuyer<GoldCurrency>;

/// Grants an item for a rewarded ad that is watched to its end or clicked. `Buy` returns while it still
/// plays.
class AdCurrencyBuyer : public Shops::Buyer<AdCurrency> {
 public:
  void Init(Ads::IAdvertiser& injectedAdvertiser, const PremiumAdsDisabler& premiumDisabler);

  static std::string ToPlacement(const Shops::ShopItem& item) { return "get_" + item.Id(); }

  bool CanBuy(const Shops::ShopItem& item) override;
  void Buy(Shops::ShopItem& item) override;

 private:
  Coroutine WatchAdRoutine(Shops::ShopItem* item);

  Ads::IAdvertiser* advertiser = nullptr;
  const PremiumAdsDisabler* premium = nullptr;
  Routines purchases;

  FIELDS(AdCurrencyBuyer, (Shops::Buyer<AdCurrency>), (), ());
};

}  // namespace Corvane::Tarnwick
