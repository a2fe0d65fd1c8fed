#include "game/economy/tarnwick_shop_installer.h"

#include "framework/ads/advertiser.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/currencies/buyers.h"

namespace Corvane::Tarnwick {

void TarnwickShopInstaller::InstallBindings(Container& container) {
  SignalBus& signalBus = container.Resolve<SignalBus>();
  signalBus.Declare<SwitchToShop>();
  signalBus.Declare<ShowItemOffer>();
  signalBus.Declare<NotEnoughCurrencyForItem>();

  container.Bind<GemsWallet, IInGameCurrencyWallet<GemsCurrency>>();
  container.Bind<GoldWallet, IInGameCurrencyWallet<GoldCurrency>>();
  container.Bind<AdCurrencyBuyer, Shops::IBuyer>();
  container.Bind<GemsCurrencyBuyer, Shops::IBuyer>();
  container.Bind<GoldCurrencyBuyer, Shops::IBuyer>();
  container.Bind<PremiumAdsDisabler>();
}

}  // namespace Corvane::Tarnwick
